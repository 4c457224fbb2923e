// Drawing a chart reads its values without giving plain items objects: a
// chart of plain values holds a few bytes per value before and after a draw.
#include <gtest/gtest.h>

#include <cmath>

#include "lxchart/lxchart.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "platform/gdi_testsupport.h"

namespace {

// A whole chart of plain values, axes and labels included, drawn on a
// memory bitmap.
bool DrawLeavesItemsPlain(int graphType, int groups, int indexes) {
  QVGraph chart;
  CRect r(0, 0, 400, 300);
  chart.CreateComponent(QVG_DISPLAY, 0, &r, 0, 0, 0, graphType << 16, AXIS_AUTOMATIC << 24);
  for (int g = 0; g < groups; ++g)
    for (int i = 0; i < indexes; ++i) chart.SetValue(i, g, std::sin(i * 0.7 + g) * 50 + 60 + g * 3);
  MemorySurface surface(400, 300);
  chart.DrawGraph(&surface.dc, nullptr);
  for (int g = 0; g < groups; ++g)
    if (!chart.GetGroup(g, FALSE)->HasPlainItemsOnly()) return false;
  return true;
}

TEST(PlainItems, DrawingAChartOfPlainValuesGivesNoItemAnObject) {
  InitLXchart();
  // Every chart type, with its own axes and labels: four groups (candles
  // take them as one high, low, open and close) and many.
  for (int type = LINE; type <= STRATAHBARG100; ++type) {
    EXPECT_TRUE(DrawLeavesItemsPlain(type, 4, 10)) << "type " << type;
    EXPECT_TRUE(DrawLeavesItemsPlain(type, 40, 3)) << "type " << type << ", many groups";
  }
}

}  // namespace
