// Drawing a bar chart again asks the heap as often for twice the bars: its
// axes, labels and buffers cost what they cost, its bars nothing each.
#include <gtest/gtest.h>

#include <cmath>

#include "allocation_counter.h"
#include "lxchart/lxchart.h"
#include "platform/gdi_testsupport.h"

namespace {

// Allocations of the second draw of a bar chart of 100 groups by `indexes`,
// with or without hit-test records.
long RedrawAllocations(int indexes, BOOL feedback) {
  QVGraph chart;
  CRect r(0, 0, 800, 600);
  chart.CreateComponent(QVG_DISPLAY, 0, &r, 0, 0, 0, VBAR << 16, AXIS_AUTOMATIC << 24);
  chart.SetFeedback(feedback);
  for (int g = 0; g < 100; ++g)
    for (int i = 0; i < indexes; ++i) chart.SetValue(i, g, std::sin(i * 0.01 + g) * 100 + (i % 17));
  MemorySurface surface(800, 600);
  chart.DrawGraph(&surface.dc, nullptr);
  const long before = HeapAllocations();
  chart.DrawGraph(&surface.dc, nullptr);
  return HeapAllocations() - before;
}

TEST(ChartBarAllocations, TwiceTheBarsAllocateNoMore) {
  InitLXchart();
  for (BOOL feedback : {TRUE, FALSE}) {
    const long bars = RedrawAllocations(100, feedback), twice = RedrawAllocations(200, feedback);
    // Labels of other lengths may take a string or two more or less.
    EXPECT_LE(twice, bars + 50) << "feedback " << feedback;
    EXPECT_GT(bars, 0);
  }
}

}  // namespace
