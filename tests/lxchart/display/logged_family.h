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

struct FamilyFixture : BasicDisplayFixture<StyledLoggingDisplay> {
  int ItemCount() {
    int n = 0;
    for (int g = 0; g < chart.GetGroupCount(); ++g) n += chart.GetGroupSize(g, FALSE);
    return n;
  }
};
