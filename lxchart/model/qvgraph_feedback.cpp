// The chart's hit-test records, in the order of registration.
#include <typeinfo>

#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphfeedback.h"

namespace {
// The tolerance of a point record made without one.
constexpr int kPointTolerance = 5;
}  // namespace

void QVGraph::AddPolygonFeedback(POINT* points, int count, int group, int index) {
  if (m_feedbackEnabled) m_feedback.AddPolygon(points, count, group, index);
}

void QVGraph::AddRectFeedback(int left, int top, int right, int bottom, int group, int index) {
  if (m_feedbackEnabled) m_feedback.AddRect(left, top, right, bottom, group, index);
}

void QVGraph::AddPointFeedback(int x, int y, int group, int index) { AddPointFeedbackEx(x, y, group, index, kPointTolerance); }

void QVGraph::AddPointFeedbackEx(int x, int y, int group, int index, int tolerance) {
  if (m_feedbackEnabled) m_feedback.AddPoint(x, y, tolerance, group, index);
}

void QVGraph::AddPointFeedbacks(const POINT* points, const int* indexes, int count, int group) {
  // A class derived from the chart may take the records itself, one call a
  // point; the chart's own records go into the store in one step.
  if (typeid(*this) != typeid(QVGraph)) {
    for (int k = 0; k < count; ++k) AddPointFeedback(points[k].x, points[k].y, group, indexes[k]);
    return;
  }
  if (m_feedbackEnabled) m_feedback.AddPoints(points, indexes, count, kPointTolerance, group);
}

QVGraphFeedback* QVGraph::HitTest(int x, int y) { return m_feedback.HitTest(x, y); }

CObList* QVGraph::GetFeedbackList() { return m_feedback.GetList(); }

void QVGraph::DeleteFeedback() { m_feedback.Clear(); }
