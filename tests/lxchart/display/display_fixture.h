#pragma once
// A chart with one display drawn on a recording context, the display's data
// primitives logged instead of drawn so that tests see what each family asks
// for.
#include <cmath>
#include <vector>

#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphfeedback.h"
#include "platform/gdi/recordingdc.h"

struct LoggedObject {
  int left, top, right, bottom, group, index, type;
};
struct LoggedLine {
  int x1, y1, x2, y2;
};

class LoggingDisplay : public QVGraphDisplay {
public:
  void DrawDataObject(int l, int t, int r, int b, int group, int index, QVGraphStyle*, int type,
                      QVGraphData*) override {
    objects.push_back({l, t, r, b, group, index, type});
  }
  void DrawDataLine(int x1, int y1, int x2, int y2, QVGraphStyle*, int, QVGraphData*) override {
    dataLines.push_back({x1, y1, x2, y2});
  }
  void DrawLine(int x1, int y1, int x2, int y2, QVGraphStyle*, int, int, QVGraphData*) override {
    lines.push_back({x1, y1, x2, y2});
  }
  void DrawLines(POINT* points, int count, QVGraphStyle*, int, int, QVGraphData*) override {
    for (int i = 1; i < count; ++i) lines.push_back({points[i - 1].x, points[i - 1].y, points[i].x, points[i].y});
  }
  void DrawTag(int, int, QVGraphData*) override {}
  void DrawWiget(int, int, QVGraphStyle*, QVGraphData*) override {}
  void FillPolygon(POINT* points, int count, QVGraphStyle*, int) override {
    polygons.emplace_back(points, points + count);
    polygonGroups.push_back(CurrentGroup);
  }
  void DrawPolyline(POINT*, int, QVGraphStyle*, int) override {}
  void DrawBackground() override {}

  std::vector<LoggedObject> objects;
  std::vector<LoggedLine> dataLines, lines;
  std::vector<std::vector<POINT>> polygons;
  std::vector<int> polygonGroups;
};

class ClipCountingGraph : public QVGraph {
public:
  INT_PTR ClipDepth() { return m_clipStack.GetCount(); }
};

// A chart drawing one display of kind D on a 400 x 300 recording context,
// its data rectangle fixed at (50, 50, 350, 250).
template <class D>
struct BasicDisplayFixture {
  BasicDisplayFixture() {
    display = new D;
    chart.AddComponent(display);
    display->SetDataRect(50, 50, 350, 250, TRUE);
    // No background, border or shadow: only the display's own drawing is seen.
    display->GetStyle()->SetComponentStyle(0);
  }
  void SetTypes(int graph, int axis) { QVGraph::ApplyDisplayTypes(display->GetStyle(), graph << 16, axis << 24); }
  // values[g][i]; NaN makes no item at all.
  void SetData(const std::vector<std::vector<double>>& values) {
    for (size_t g = 0; g < values.size(); ++g)
      for (size_t i = 0; i < values[g].size(); ++i)
        if (!std::isnan(values[g][i])) chart.SetValue((int)i, (int)g, values[g][i]);
  }
  void Draw() {
    chart.PrepareSurface(&dc, nullptr);
    display->DrawPass = 1;
    display->Draw(&dc, nullptr);
    chart.ClearDrawContext();
  }
  std::vector<QVGraphFeedback*> Feedback() {
    std::vector<QVGraphFeedback*> out;
    CObList* list = chart.GetFeedbackList();
    for (POSITION pos = list->GetHeadPosition(); pos;) out.push_back((QVGraphFeedback*)list->GetNext(pos));
    return out;
  }

  ClipCountingGraph chart;
  D* display;
  CRecordingDC dc{400, 300};
};

using DisplayFixture = BasicDisplayFixture<LoggingDisplay>;
