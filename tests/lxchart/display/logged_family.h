#pragma once
// A chart with one display whose data primitives are logged together with
// the style each was given, for the families that draw with local styles
// (stock, candle, gantt, step, strata).
#include <cmath>
#include <vector>

#include "display_fixture.h"

struct StyledObject {
  LoggedObject box;
  DWORD style;
  COLORREF colorA, colorB;
  int currentGroup;
};
struct LoggedPoint {
  int x, y, currentGroup;
};
struct StyledLine {
  int x1, y1, x2, y2, index, type;
};

class StyledLoggingDisplay : public LoggingDisplay {
public:
  void DrawDataObject(int l, int t, int r, int b, int group, int index, QVGraphStyle* style, int type,
                      QVGraphData* item) override {
    LoggingDisplay::DrawDataObject(l, t, r, b, group, index, style, type, item);
    styled.push_back({{l, t, r, b, group, index, type}, style->Style, style->RGBColorA, style->RGBColorB, CurrentGroup});
    // What the primitive itself would record: families that keep the
    // recording off here are seen to do so.
    if (QVGraph* chart = GetParent()) chart->AddRectFeedback(l, t, r, b, group, index);
  }
  void DrawLine(int x1, int y1, int x2, int y2, QVGraphStyle* style, int index, int type,
                QVGraphData* item) override {
    LoggingDisplay::DrawLine(x1, y1, x2, y2, style, index, type, item);
    styledLines.push_back({x1, y1, x2, y2, index, type});
  }
  void DrawWiget(int x, int y, QVGraphStyle*, QVGraphData*) override { wigets.push_back({x, y, CurrentGroup}); }
  void FillPolygon(POINT* points, int count, QVGraphStyle* style, int code) override {
    LoggingDisplay::FillPolygon(points, count, style, code);
    polygonStyles.push_back(style->Style);
  }

  std::vector<StyledObject> styled;
  std::vector<StyledLine> styledLines;
  std::vector<LoggedPoint> wigets;
  std::vector<DWORD> polygonStyles;
};

struct FamilyFixture {
  FamilyFixture() {
    display = new StyledLoggingDisplay;
    chart.AddComponent(display);
    display->SetDataRect(50, 50, 350, 250, TRUE);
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
  int ItemCount() {
    int n = 0;
    for (int g = 0; g < chart.GetGroupCount(); ++g) n += chart.GetGroupSize(g, FALSE);
    return n;
  }

  ClipCountingGraph chart;
  StyledLoggingDisplay* display;
  CRecordingDC dc{400, 300};
};
