// A line of far more points than pixel columns, stroked with a thin solid
// pen through every point and through each column's first, lowest, highest
// and last point, sets the same pixels; a line chart of plain items strokes
// the fewer points and draws what a chart of item objects draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "lxchart/display/qvgcolumnreducer.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/lxchart.h"
#include "lxchart/model/feedback_records.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "platform/gdi/recordingdc.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

// A slow wave with noise of up to 120 pixels a point.
double Noisy(int i, uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return 300.0 + 200.0 * std::sin(i * 2e-5) + ((int)(state >> 24) - 128) * (120.0 / 256.0);
}

std::vector<uint32_t> Pixels(CRecordingDC& dc) {
  std::vector<uint32_t> pixels((size_t)kWidth * kHeight);
  dc.GetBitmap().GetBitmapBits((DWORD)(pixels.size() * 4), pixels.data());
  return pixels;
}

std::vector<uint32_t> Stroked(const std::vector<POINT>& points, int penWidth) {
  CRecordingDC dc(kWidth, kHeight);
  dc.PatBlt(0, 0, kWidth, kHeight, WHITENESS);
  CPen pen(PS_SOLID, penWidth, RGB(0, 0, 255));
  CPen* old = dc.SelectObject(&pen);
  dc.Polyline(points.data(), (int)points.size());
  dc.SelectObject(old);
  return Pixels(dc);
}

TEST(ColumnReducer, ANoisyMillionPointLineSetsTheSamePixels) {
  constexpr int kPoints = 1000000;
  std::vector<POINT> points;
  points.reserve(kPoints);
  uint32_t state = 7;
  for (int i = 0; i < kPoints; ++i)
    points.push_back({(LONG)((long long)i * kWidth / kPoints), (LONG)std::lround(Noisy(i, state))});
  // A last column that reaches its lowest point only at its very end.
  points.push_back({kWidth - 1, 590});

  std::vector<POINT> reduced;
  QVGColumnReducer columns(reduced);
  for (const POINT& p : points) columns.Add(p);
  columns.End();
  EXPECT_LT(reduced.size(), (size_t)5 * kWidth + kPoints / kWidth);
  for (int width : {0, 1}) EXPECT_EQ(Stroked(points, width), Stroked(reduced, width)) << "pen width " << width;

  // Points added in ranges that end anywhere in a column reduce alike.
  std::vector<POINT> ranged;
  QVGColumnReducer inRanges(ranged);
  for (size_t at = 0, step = 1; at < points.size(); at += step, step = step % 2999 + 7)
    inRanges.Add(points.data() + at, std::min(step, points.size() - at));
  inRanges.End();
  EXPECT_TRUE(std::equal(ranged.begin(), ranged.end(), reduced.begin(), reduced.end(),
                         [](POINT a, POINT b) { return a.x == b.x && a.y == b.y; }));
}


class Chart : public QVGraph {
public:
  using QVGraph::DeleteFeedback;
};

// A line-only display with nothing else drawn, over 200000 noisy values
// with a few nulls.
QVGraphDisplay* AddNoisyLine(QVGraph& chart, BOOL breakAtNull) {
  auto* display = new QVGraphDisplay;
  chart.AddComponent(display);
  display->SetDataRect(20, 20, kWidth - 20, kHeight - 20, TRUE);
  display->GetStyle()->SetComponentStyle(0);
  display->GetStyle()->SetNoAxes(TRUE);
  QVGraph::ApplyDisplayTypes(display->GetStyle(), LINEONLY << 16, AXIS_NONE << 24);
  if (breakAtNull) display->GetStyle()->StyleA |= QVG_A_BIT18;
  uint32_t state = 11;
  for (int i = 0; i < 200000; ++i) chart.SetValue(i, 0, Noisy(i * 5, state));
  QVGraphDataList* list = chart.GetGroup(0, FALSE);
  for (int i = 1000; i < 200000; i += 15013) list->SetNullAt(i, TRUE);
  return display;
}

struct LineChart {
  explicit LineChart(BOOL breakAtNull) : display(AddNoisyLine(chart, breakAtNull)) {}
  // The pixels drawn, and the points stroked.
  std::vector<uint32_t> Draw(size_t* stroked) {
    CRecordingDC dc(kWidth, kHeight);
    dc.PatBlt(0, 0, kWidth, kHeight, WHITENESS);
    chart.DeleteFeedback();
    chart.PrepareSurface(&dc, nullptr);
    display->DrawPass = 1;
    display->Draw(&dc, nullptr);
    chart.ClearDrawContext();
    *stroked = 0;
    for (const LxRecordedCall* call : dc.Calls("PolylineTo")) *stroked += call->logical.size() / 2;
    return Pixels(dc);
  }
  Chart chart;
  QVGraphDisplay* display;
};

TEST(ColumnReducer, APlainLineChartDrawsWhatItemObjectsDraw) {
  InitLXchart();
  for (BOOL breakAtNull : {FALSE, TRUE}) {
    LineChart plain(breakAtNull), objects(breakAtNull);
    // Walked as an object list, every item has its object.
    objects.chart.GetGroup(0, FALSE)->GetHeadPosition();
    ASSERT_TRUE(plain.chart.GetGroup(0, FALSE)->HasPlainItemsOnly());
    size_t fewer = 0, all = 0;
    EXPECT_EQ(plain.Draw(&fewer), objects.Draw(&all)) << "break at null " << breakAtNull;
    EXPECT_GT(all, (size_t)190000);
    EXPECT_LT(fewer, all / 10);
  }
}

// Groups of different lengths: each line ends with its own values, drawn
// and recorded as item objects are.
TEST(ColumnReducer, GroupsOfDifferentLengthsDrawAsItemObjectsDo) {
  InitLXchart();
  for (BOOL breakAtNull : {FALSE, TRUE}) {
    LineChart plain(breakAtNull), objects(breakAtNull);
    for (LineChart* line : {&plain, &objects})
      for (int i = 0; i < 230000; ++i) line->chart.SetValue(i, 1, 100.0 + i % 50);
    for (int g : {0, 1}) objects.chart.GetGroup(g, FALSE)->GetHeadPosition();
    size_t fewer = 0, all = 0;
    EXPECT_EQ(plain.Draw(&fewer), objects.Draw(&all)) << "break at null " << breakAtNull;
    EXPECT_EQ(FeedbackRecords(plain.chart), FeedbackRecords(objects.chart)) << "break at null " << breakAtNull;
    EXPECT_LT(fewer, all / 10);
  }
}

// The points of a plain line are recorded for hit tests as a chart of item
// objects records them, one call a point for a chart that takes them itself:
// runs of nulls, with and without breaks, and points thinned out.
TEST(ColumnReducer, APlainLineChartRecordsEveryPointForHitTests) {
  InitLXchart();
  for (BOOL breakAtNull : {FALSE, TRUE})
    for (BOOL thinOut : {FALSE, TRUE}) {
      QVGraph plain;
      CountingFeedbackGraph counting, objects;
      for (QVGraph* chart : {(QVGraph*)&plain, (QVGraph*)&counting, (QVGraph*)&objects}) {
        QVGraphDisplay* display = AddNoisyLine(*chart, breakAtNull);
        if (thinOut) display->GetStyle()->StyleB |= QVG_B_THIN_OUT_POINTS;
        QVGraphDataList* list = chart->GetGroup(0, FALSE);
        for (int i = 5000; i < 5100; ++i) list->SetNullAt(i, TRUE);
      }
      objects.GetGroup(0, FALSE)->GetHeadPosition();
      ASSERT_TRUE(plain.GetGroup(0, FALSE)->HasPlainItemsOnly());
      CRecordingDC dc(kWidth, kHeight);
      for (QVGraph* chart : {(QVGraph*)&plain, (QVGraph*)&counting, (QVGraph*)&objects}) chart->DrawGraph(&dc, nullptr);
      const auto expected = FeedbackRecords(objects);
      EXPECT_EQ(FeedbackRecords(plain), expected) << "break at null " << breakAtNull << ", thin out " << thinOut;
      EXPECT_EQ(FeedbackRecords(counting), expected) << "break at null " << breakAtNull << ", thin out " << thinOut;
      EXPECT_EQ(counting.calls, (int)expected.size());
      EXPECT_EQ(objects.calls, (int)expected.size());
      EXPECT_GT(expected.size(), thinOut ? (size_t)500 : (size_t)199000);
    }
}

}  // namespace
