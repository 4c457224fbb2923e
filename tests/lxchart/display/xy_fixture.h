#pragma once
// The display fixture for the XY charts: the logged display also notes the
// colour index of each data line and the symbols drawn, and a draw reports
// the chart error it raised.
#include <vector>

#include "display_fixture.h"
#include "lxchart/model/qvgraphexception.h"

class XYDisplay : public LoggingDisplay {
public:
  void DrawDataLine(int x1, int y1, int x2, int y2, QVGraphStyle* style, int mode, QVGraphData* item) override {
    LoggingDisplay::DrawDataLine(x1, y1, x2, y2, style, mode, item);
    colours.push_back(CurrentGroup);
    lineObjectTypes.push_back((int)style->GetObjectType());
  }
  void DrawSymbol(int x, int y, QVGraphStyle*, QVGraphData*) override { symbols.push_back({x, y}); }

  std::vector<int> colours, lineObjectTypes;
  std::vector<POINT> symbols;
};

// Draw reports the code of the chart error it raised instead of passing it on.
struct XYFixture : BasicDisplayFixture<XYDisplay> {
  // 0, or the code of the chart error the draw raised.
  int Draw() {
    chart.PrepareSurface(&dc, nullptr);
    display->DrawPass = 1;
    int code = 0;
    try {
      display->Draw(&dc, nullptr);
    } catch (QVGraphException* e) {
      code = e->GetErrorCode();
      e->Delete();
    }
    chart.ClearDrawContext();
    return code;
  }
  // The ranges as the data give them, before the nice rounding.
  void CalcRawRanges() {
    display->CalcRanges();
    display->SetRangesComputed(FALSE);
    display->CalcDataRange();
  }
  // The lines drawn on the context once the data's clip path is selected.
  std::vector<const LxRecordedCall*> CrossLines() const {
    const auto& calls = dc.GetCalls();
    size_t start = 0;
    for (size_t i = 0; i < calls.size(); ++i)
      if (calls[i].name == "SelectClipPath") start = i;
    std::vector<const LxRecordedCall*> out;
    for (size_t i = start; i < calls.size(); ++i)
      if (calls[i].name == "LineTo") out.push_back(&calls[i]);
    return out;
  }
  // The pixel of a value over the ranges of the last draw.
  int PixelX(double x) const {
    const CScale& s = display->LastXScale;
    const CRect& r = display->DisplayRect;
    return (int)((x - s.Min) * r.Width() / s.GetRange() + r.left + 0.5);
  }
  int PixelY(double y) const {
    const CScale& s = display->LastYScale;
    const CRect& r = display->DisplayRect;
    return (int)(r.bottom - (y - s.Min) * r.Height() / s.GetRange() + 0.5);
  }
};
