// The chart's hit-test records, in the order of registration.
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphfeedback.h"

void QVGraph::AddPolygonFeedback(POINT* points, int count, int group, int index) {
  if (m_feedbackEnabled) m_feedback.AddPolygon(points, count, group, index);
}

void QVGraph::AddRectFeedback(int left, int top, int right, int bottom, int group, int index) {
  if (m_feedbackEnabled) m_feedback.AddRect(left, top, right, bottom, group, index);
}

void QVGraph::AddPointFeedback(int x, int y, int group, int index) { AddPointFeedbackEx(x, y, group, index, 5); }

void QVGraph::AddPointFeedbackEx(int x, int y, int group, int index, int tolerance) {
  if (m_feedbackEnabled) m_feedback.AddPoint(x, y, tolerance, group, index);
}

QVGraphFeedback* QVGraph::HitTest(int x, int y) { return m_feedback.HitTest(x, y); }

CObList* QVGraph::GetFeedbackList() { return m_feedback.GetList(); }

void QVGraph::DeleteFeedback() { m_feedback.Clear(); }
