// The chart's hit-test records, in the order of registration.
#include <utility>

#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphfeedback.h"

void QVGraph::AddPolygonFeedback(POINT* points, int count, int group, int index) {
  if (m_feedbackEnabled) m_feedback.AddTail(new QVGraphFeedback(points, count, group, index, this));
}

void QVGraph::AddRectFeedback(int left, int top, int right, int bottom, int group, int index) {
  if (!m_feedbackEnabled) return;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  m_feedback.AddTail(new QVGraphFeedback(left, top, right, bottom, group, index, this));
}

void QVGraph::AddPointFeedback(int x, int y, int group, int index) { AddPointFeedbackEx(x, y, group, index, 5); }

void QVGraph::AddPointFeedbackEx(int x, int y, int group, int index, int tolerance) {
  if (m_feedbackEnabled) m_feedback.AddTail(new QVGraphFeedback(x, y, tolerance, group, index, this));
}

QVGraphFeedback* QVGraph::HitTest(int x, int y) {
  // The item drawn last lies on top: the last record that holds the point wins.
  QVGraphFeedback* found = nullptr;
  for (POSITION pos = m_feedback.GetHeadPosition(); pos;) {
    auto* record = static_cast<QVGraphFeedback*>(m_feedback.GetNext(pos));
    if (record->HitTest(x, y)) found = record;
  }
  return found;
}
