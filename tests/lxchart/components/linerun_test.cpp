// Runs of line segments drawn in one call: the same pixels as the segments
// drawn one by one, one polyline only where the pen allows it.
#include <gtest/gtest.h>

#include <vector>

#include "lxchart/lxchart.h"

namespace {

constexpr int kWidth = 120, kHeight = 80;

// A zigzag with steep, flat, repeated and backtracking points.
const std::vector<POINT> kZigzag = {{5, 70}, {20, 10}, {20, 10}, {35, 60}, {36, 60}, {60, 5},
                                    {58, 40}, {90, 41}, {115, 75}, {100, 2}};

class LineRunTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }

  struct Surface {
    Surface() : dc(kWidth, kHeight) {
      CRect all(0, 0, kWidth, kHeight);
      CBrush white(RGB(255, 255, 255));
      dc.FillRect(&all, &white);
    }
    CRecordingDC dc;
  };

  // The zigzag drawn on a fresh surface, as one run or segment by segment.
  void Draw(Surface& s, bool asRun, QVGraphStyle& style, int index, CRgn* clip) {
    QVGraph chart;
    chart.PrepareSurface(&s.dc, nullptr);
    auto* component = new QVGraphComponent;
    chart.AddComponent(component);
    component->SetParent(&chart);
    component->DrawPass = 1;
    component->BeginDraw(&s.dc, nullptr);
    if (clip) s.dc.SelectClipRgn(clip);
    s.dc.ClearCalls();
    std::vector<POINT> points = kZigzag;
    if (asRun) {
      component->DrawLines(points.data(), (int)points.size(), &style, index, 0, nullptr);
    } else {
      for (size_t i = 1; i < points.size(); ++i)
        component->DrawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, &style, index, 0, nullptr);
    }
    chart.ClearDrawContext();
  }

  static int DifferentPixels(Surface& a, Surface& b) {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) n += a.dc.GetPixel(x, y) != b.dc.GetPixel(x, y);
    return n;
  }
};

TEST_F(LineRunTest, SetsTheSamePixelsAsTheSegmentsOneByOne) {
  CRgn ellipse;
  ellipse.CreateEllipticRgn(10, 5, 110, 75);
  const struct Case {
    const char* name;
    DWORD lineType;
    int width;
    int index;
    CRgn* clip;
    int polylines;  // 1: one call for the run; 0: the segments one by one
  } cases[] = {
      {"index pen", QVG_LINE_AUTO, 1, 2, nullptr, 1},
      {"index pen under a clip region", QVG_LINE_AUTO, 1, 2, &ellipse, 1},
      {"frame colour", QVG_LINE_FRAMECOLOR, 1, 0, nullptr, 1},
      {"dashed index pen", QVG_LINE_AUTO, 1, 9, nullptr, 0},
      {"dotted frame colour", QVG_LINE_DOT, 1, 0, nullptr, 0},
      {"wide pen", QVG_LINE_FRAMECOLOR, 4, 0, nullptr, 0},
      {"wide dashed pen", QVG_LINE_DASH, 3, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    QVGraphStyle style;
    style.Style = c.lineType;
    style.FrameWidth = c.width;
    style.RGBFrameColor = RGB(200, 0, 50);
    Surface run, segments;
    Draw(run, true, style, c.index, c.clip);
    Draw(segments, false, style, c.index, c.clip);
    EXPECT_EQ(DifferentPixels(run, segments), 0) << c.name;
    EXPECT_EQ(run.dc.Count("PolylineTo"), c.polylines) << c.name;
    EXPECT_EQ(run.dc.Count("LineTo"), c.polylines ? 0 : segments.dc.Count("LineTo")) << c.name;
    if (c.polylines) {
      const auto moves = run.dc.Calls("MoveTo");
      const auto polyline = run.dc.Calls("PolylineTo");
      ASSERT_EQ(moves.size(), 1u) << c.name;
      EXPECT_EQ(moves[0]->logical, (std::vector<LONG>{5, 70})) << c.name;
      std::vector<LONG> rest;
      for (size_t i = 1; i < kZigzag.size(); ++i) {
        rest.push_back(kZigzag[i].x);
        rest.push_back(kZigzag[i].y);
      }
      EXPECT_EQ(polyline[0]->logical, rest) << c.name;
      EXPECT_EQ(polyline[0]->bkMode, TRANSPARENT) << c.name;
      // The line leaves the current position at its end, as the segments do.
      EXPECT_EQ(run.dc.GetCurrentPosition(), CPoint(100, 2)) << c.name;
    }
  }
}

TEST_F(LineRunTest, NoLineTypeDrawsNothing) {
  QVGraphStyle style;
  style.Style = QVG_LINE_NONE;
  Surface s;
  Draw(s, true, style, 0, nullptr);
  EXPECT_EQ(s.dc.Count("PolylineTo") + s.dc.Count("LineTo") + s.dc.Count("Polyline"), 0);
}

}  // namespace
