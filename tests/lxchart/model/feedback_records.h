#pragma once
// A chart's hit-test records as plain values to compare, and a chart that
// takes each point record itself.
#include <vector>

#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphfeedback.h"

// Every record as its kind, point, group, index and tolerance.
inline std::vector<std::vector<int>> FeedbackRecords(QVGraph& chart) {
  std::vector<std::vector<int>> out;
  CObList* list = chart.GetFeedbackList();
  for (POSITION pos = list->GetHeadPosition(); pos;) {
    auto* f = static_cast<QVGraphFeedback*>(list->GetNext(pos));
    CPoint p;
    f->GetPoint(&p);
    out.push_back({f->GetType(), (int)p.x, (int)p.y, f->GetGroup(), f->GetIndex(), f->GetTolerance()});
  }
  return out;
}

class CountingFeedbackGraph : public QVGraph {
public:
  void AddPointFeedback(int x, int y, int group, int index) override {
    ++calls;
    QVGraph::AddPointFeedback(x, y, group, index);
  }
  int calls = 0;
};
