#include <gtest/gtest.h>

#include <cmath>

#include "lxchart/components/qvgdatescale.h"
#include "lxchart/components/qvglogscale.h"
#include "lxchart/lxchart.h"
#include "lxchart/model/qvgraphposition.h"
#include "xy_fixture.h"

namespace {

const double N = NAN;  // no item

CPoint PointOf(QVGraphFeedback* f) {
  CPoint p;
  f->GetPoint(&p);
  return p;
}

TEST(Scatter, GroupsOfPairsMapToTheFittedRanges) {
  XYFixture f;
  f.SetTypes(XYSCATTERA, AXIS_NONE);
  // Group 1 has an odd item count inside an even scope: its last item is unpaired.
  f.SetData({{1, 10, 2, 20, 3, 30}, {4, 5, 6, 7, 8}});
  ASSERT_EQ(f.Draw(), 0);
  const auto fb = f.Feedback();
  ASSERT_EQ(fb.size(), 5u);
  EXPECT_EQ(PointOf(fb[1]), CPoint(f.PixelX(2), f.PixelY(20)));
  EXPECT_EQ(fb[1]->GetGroup(), 0);
  EXPECT_EQ(fb[1]->GetIndex(), 2);  // the x item's index
  EXPECT_EQ(fb[4]->GetGroup(), 1);
  EXPECT_EQ(fb[4]->GetIndex(), 2);
  // Each group is a series: a marker first, then segments; coloured by group.
  const auto& lines = f.display->dataLines;
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].x1, lines[0].x2);
  EXPECT_EQ(lines[1].x1, lines[0].x2);
  EXPECT_EQ(lines[3].x1, lines[3].x2);
  EXPECT_EQ(f.display->colours, (std::vector<int>{0, 0, 0, 1, 1}));
}

TEST(Scatter, OddCountsAndHalfNullPairsRaise) {
  struct Case {
    int graph;
    std::vector<std::vector<double>> data;
    int code;
  };
  const Case cases[] = {
      {XYSCATTERA, {{1, 2, 3}}, QVGERR_ODD_PAIRS},
      {XYSCATTERI, {{1, 2, 3}, {1, 2, 3}}, QVGERR_ODD_PAIRS},
      {XYSCATTERG, {{1}, {2}, {3}}, QVGERR_ODD_PAIRS},
      {XYSCATTERA, {{1, N, 3, 4}}, QVGERR_NULL_ITEM},
      {XYSCATTERG_EX, {{1, 2}, {3, N, 5}}, QVGERR_NULL_ITEM},
      {XYSCATTERG, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}, 0},
  };
  for (const Case& c : cases) {
    XYFixture f;
    f.SetTypes(c.graph, AXIS_NONE);
    f.SetData(c.data);
    EXPECT_EQ(f.Draw(), c.code) << c.graph;
    EXPECT_EQ(f.chart.ClipDepth(), 0);
  }
}

TEST(Scatter, PairingsOfIndexesAndGroupsAndTheirColours) {
  {
    // Four groups: two series, groups 0/1 and 2/3, coloured 0 and 1.
    XYFixture f;
    f.SetTypes(XYSCATTERG, AXIS_NONE);
    f.SetData({{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    ASSERT_EQ(f.Draw(), 0);
    EXPECT_EQ(f.display->colours, (std::vector<int>{0, 0, 1, 1}));
    const auto fb = f.Feedback();
    ASSERT_EQ(fb.size(), 4u);
    EXPECT_EQ(PointOf(fb[3]), CPoint(f.PixelX(6), f.PixelY(8)));
    EXPECT_EQ(fb[3]->GetGroup(), 2);
  }
  {
    // Index pairs: one point per group, one series per pair; a short group
    // has no pair there and nothing is created for it.
    XYFixture f;
    f.SetTypes(XYSCATTERI, AXIS_NONE);
    f.SetData({{1, 2, 3, 4}, {5, 6}});
    ASSERT_EQ(f.Draw(), 0);
    EXPECT_EQ(f.display->colours, (std::vector<int>{0, 0, 1}));
    const auto fb = f.Feedback();
    ASSERT_EQ(fb.size(), 3u);
    EXPECT_EQ(PointOf(fb[1]), CPoint(f.PixelX(5), f.PixelY(6)));
    EXPECT_EQ(fb[2]->GetIndex(), 2);
    EXPECT_EQ(f.chart.GetGroupSize(1, FALSE), 2);
  }
}

TEST(Scatter, NullPairsBreakTheLineOnlyWhenAsked) {
  for (BOOL breakLine : {FALSE, TRUE}) {
    XYFixture f;
    f.SetTypes(XYSCATTERA, AXIS_NONE);
    if (breakLine) f.display->GetStyle()->StyleA |= QVG_A_BIT18;
    f.SetData({{1, 1, N, N, 3, 3, 4, 4}});
    ASSERT_EQ(f.Draw(), 0);
    const auto& lines = f.display->dataLines;
    ASSERT_EQ(lines.size(), 3u);
    // The second drawn point joins the first, or starts a line of its own.
    EXPECT_EQ(lines[1].x1 == lines[1].x2, breakLine);
    EXPECT_EQ(lines[1].x1, breakLine ? f.PixelX(3) : f.PixelX(1));
  }
}

TEST(Scatter, ValuesThatAreNotNumbersAreGaps) {
  XYFixture f;
  f.SetTypes(XYSCATTERA, AXIS_NONE);
  f.SetData({{1, 1, 2, 2, 3, 3}});
  f.chart.SetValue(2, 0, INFINITY);
  ASSERT_EQ(f.Draw(), 0);
  EXPECT_EQ(f.Feedback().size(), 2u);
  EXPECT_TRUE(std::isfinite(f.display->LastXScale.Max));
}

TEST(ScatterRange, FixedLimitsAndClamping) {
  struct Case {
    DWORD styleA;
    double minX, maxX, minY, maxY;
    double xLo, xHi, yLo, yHi;  // raw ranges expected
  };
  // Points (2, 1), (8, 1000), (4, 3).
  const Case cases[] = {
      // Fixed X: the point outside it does not widen the automatic Y range.
      {QVG_A_MANUAL_RANGE, 0, 5, 0, 0, 0, 5, 1, 3},
      // Fixed Y: only the points inside it count for X.
      {QVG_A_MANUAL_RANGE, 0, 0, 0, 10, 2, 4, 0, 10},
      // Clamp with manual range: data and limits together.
      {QVG_A_MANUAL_RANGE | QVG_A_CLAMP_RANGE, 0, 5, 0, 0, 0, 8, 1, 1000},
      // Clamp alone: the data range cut to the limits.
      {QVG_A_CLAMP_RANGE, 3, 5, 0, 0, 3, 5, 1, 1000},
  };
  for (const Case& c : cases) {
    XYFixture f;
    f.SetTypes(XYSCATTERA, AXIS_NONE);
    f.SetData({{2, 1, 8, 1000, 4, 3}});
    f.display->GetStyle()->StyleA |= c.styleA;
    f.display->SetMinRangeX(c.minX);
    f.display->SetMaxRangeX(c.maxX);
    f.display->SetMinRangeY(c.minY);
    f.display->SetMaxRangeY(c.maxY);
    f.CalcRawRanges();
    EXPECT_DOUBLE_EQ(f.display->ScaleX.Min, c.xLo) << c.styleA;
    EXPECT_DOUBLE_EQ(f.display->ScaleX.Max, c.xHi) << c.styleA;
    EXPECT_DOUBLE_EQ(f.display->Scale.Min, c.yLo) << c.styleA;
    EXPECT_DOUBLE_EQ(f.display->Scale.Max, c.yHi) << c.styleA;
  }
}

TEST(Scatter, LogarithmicAxes) {
  {
    // The _EX form: a log X axis beside a linear Y axis; 10 lies half-way between 1 and 100.
    XYFixture f;
    f.SetTypes(XYSCATTERA_EX, AXIS_NONE);
    f.display->GetStyle()->StyleB |= QVG_B_LOG_X;
    f.SetData({{1, 1, 10, 2, 100, 3}});
    ASSERT_EQ(f.Draw(), 0);
    ASSERT_DOUBLE_EQ(f.display->LastXScale.Min, 1.0);
    ASSERT_DOUBLE_EQ(f.display->LastXScale.Max, 100.0);
    const auto fb = f.Feedback();
    ASSERT_EQ(fb.size(), 3u);
    EXPECT_EQ(PointOf(fb[1]).x, 200);
    EXPECT_EQ(PointOf(fb[1]).y, f.PixelY(2));
  }
  {
    // A value at or below zero on a log axis maps from log value -99: at the device bound.
    XYFixture f;
    f.SetTypes(XYSCATTERA, AXIS_NONE);
    f.display->GetStyle()->StyleA |= QVG_A_LOG_SCALE;
    CScale y;
    y.Include(10.0);
    y.Include(20.0);
    f.display->SetYScale(y);
    f.SetData({{1, 10, 10, -5, 100, 20}});
    ASSERT_EQ(f.Draw(), 0);
    const auto fb = f.Feedback();
    ASSERT_EQ(fb.size(), 3u);
    EXPECT_EQ(PointOf(fb[1]).y, 32767 - f.dc.GetDeviceCaps(LOGPIXELSX) / 2);
  }
}

class ScatterAxesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
};

TEST_F(ScatterAxesTest, ScaleKindsFollowAxisTypeAndLogFlags) {
  struct Case {
    int graph, axis;
    DWORD styleA, styleB;
    int xType, yType;  // 0 decimal, 1 log, 2 date
  };
  const Case cases[] = {
      {XYSCATTERA, AXIS_SCATTER, 0, 0, 0, 0},
      {XYSCATTERA, AXIS_SCATTER_DATE_X, 0, 0, 2, 0},
      {XYSCATTERI, AXIS_SCATTER_DATE_Y, 0, 0, 0, 2},
      {XYSCATTERA, AXIS_AUTOMATIC, QVG_A_LOG_SCALE, 0, 1, 1},
      {XYSCATTERA_EX, AXIS_SCATTER, 0, QVG_B_LOG_X, 1, 0},
      {BUBBLE, AXIS_AUTOMATIC, 0, 0, 0, 0},
  };
  auto kind = [](QVGraphComponent* c) {
    if (dynamic_cast<QVGLogScale*>(c)) return 1;
    if (dynamic_cast<QVGDateScale*>(c)) return 2;
    return dynamic_cast<QVGDecimalScale*>(c) ? 0 : -1;
  };
  for (const Case& c : cases) {
    XYFixture f;
    f.SetTypes(c.graph, c.axis);
    f.display->GetStyle()->StyleA |= c.styleA;
    f.display->GetStyle()->StyleB |= c.styleB;
    f.SetData({{1, 10, 40000, 20, 41000, 30}, {1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1}});
    ASSERT_EQ(f.Draw(), 0) << c.graph << " " << c.axis;
    EXPECT_EQ(kind(f.display->GetXScaleComponent()), c.xType) << c.axis;
    EXPECT_EQ(kind(f.display->GetYScaleComponent()), c.yType) << c.axis;
    EXPECT_FALSE(f.display->GetXTickList()->IsEmpty());
    EXPECT_FALSE(f.display->GetYTickList()->IsEmpty());
  }
}

TEST_F(ScatterAxesTest, LabelsTakeRoomFromTheDataRectangle) {
  XYFixture f;
  f.SetTypes(XYSCATTERA, AXIS_SCATTER);
  f.SetData({{0, 0, 100, 50}});
  f.display->GetStyle()->SetFixedDisplayRect(FALSE);
  CRect r(50, 50, 350, 250);
  f.display->SetRect(&r);
  ASSERT_EQ(f.Draw(), 0);
  const CRect d = f.display->DisplayRect;
  EXPECT_GT(d.left, 50);
  EXPECT_LT(d.bottom, 250);
  EXPECT_GT(d.Width(), 150);
  // The X ticks stand on the final bottom edge.
  const POINT* tick = (const POINT*)f.display->GetXTickList()->GetHead();
  EXPECT_EQ(tick->y, d.bottom);
  EXPECT_GE(tick->x, d.left);
}

TEST_F(ScatterAxesTest, EqualScaling) {
  {
    // Manual range 30 x 10 units on 300 x 200 pixels: the rectangle keeps its
    // width and gets the height that gives 10 units an inch on both axes.
    XYFixture f;
    f.SetTypes(XYSCATTERA, AXIS_SCATTER);
    f.SetData({{5, 5}});
    QVGraphStyle* s = f.display->GetStyle();
    s->StyleA |= QVG_A_MANUAL_RANGE | QVG_A_EQUAL_SCALING | QVG_A_NO_X_LABELS | QVG_A_NO_Y_LABELS;
    f.display->SetMinRangeX(0);
    f.display->SetMaxRangeX(30);
    f.display->SetMinRangeY(0);
    f.display->SetMaxRangeY(10);
    ASSERT_EQ(f.Draw(), 0);
    const int dpi = f.dc.GetDeviceCaps(LOGPIXELSY);
    const int h = (int)(10.0 / 30.0 * 300.0 / f.dc.GetDeviceCaps(LOGPIXELSX) * dpi + 0.5);
    EXPECT_EQ(f.display->DisplayRect.Height(), h);
    EXPECT_EQ(f.display->DisplayRect.Width(), 300);
    EXPECT_EQ(f.display->DisplayRect.top + f.display->DisplayRect.bottom, 300);  // centred
  }
  {
    // Automatic range: the axis with fewer units per inch is stretched instead.
    XYFixture f;
    f.SetTypes(XYSCATTERA, AXIS_SCATTER);
    f.SetData({{0, 0, 100, 10}});
    f.display->GetStyle()->StyleA |= QVG_A_EQUAL_SCALING | QVG_A_NO_X_LABELS | QVG_A_NO_Y_LABELS;
    ASSERT_EQ(f.Draw(), 0);
    EXPECT_EQ(f.display->DisplayRect, CRect(50, 50, 350, 250));
    const double ux = f.display->LastXScale.GetRange() / 300.0, uy = f.display->LastYScale.GetRange() / 200.0;
    EXPECT_NEAR(ux, uy, 1e-9);
  }
}

TEST(ScatterPosition, PointsMapBackToValues) {
  {
    XYFixture f;
    f.SetTypes(XYSCATTERA, AXIS_NONE);
    f.SetData({{0, 0, 7, 30, 10, 50}});
    ASSERT_EQ(f.Draw(), 0);
    QVGraphPosition pos(&f.chart, f.PixelX(7), f.PixelY(30), nullptr);
    EXPECT_EQ(pos.GetMappingKind(), (DWORD)QVG_POS_KIND_XY);
    ASSERT_TRUE(pos.HasXValue());
    ASSERT_TRUE(pos.HasYValue());
    EXPECT_NEAR(pos.GetXValue(), 7, 0.1);
    EXPECT_NEAR(pos.GetYValue(), 30, 0.5);
    EXPECT_FALSE(pos.HasIndex());
  }
  {
    // The _EX form reads its own log X flag.
    XYFixture f;
    f.SetTypes(XYSCATTERA_EX, AXIS_NONE);
    f.display->GetStyle()->StyleB |= QVG_B_LOG_X;
    f.SetData({{1, 1, 10, 2, 100, 3}});
    ASSERT_EQ(f.Draw(), 0);
    QVGraphPosition pos(&f.chart, 200, 150, nullptr);
    ASSERT_TRUE(pos.HasXValue());
    EXPECT_NEAR(pos.GetXValue(), 10.0, 1e-9);
  }
}

TEST(Scatter, ScopeBeyondTheDataCreatesNothing) {
  XYFixture f;
  f.SetTypes(XYSCATTERG, AXIS_NONE);
  f.SetData({{1, 2}, {3, 4}});
  f.display->SetScope(0, 1000, 0, 50);
  ASSERT_EQ(f.Draw(), 0);
  EXPECT_EQ(f.chart.GetGroupCount(), 2);
  EXPECT_EQ(f.chart.GetGroupSize(1, FALSE), 2);
  EXPECT_EQ(f.Feedback().size(), 2u);
  // A reversed scope is empty.
  XYFixture g;
  g.SetTypes(XYSCATTERA, AXIS_NONE);
  g.SetData({{1, 2}});
  g.display->SetScope(3, 1, -1, -1);
  EXPECT_EQ(g.Draw(), 0);
  EXPECT_TRUE(g.Feedback().empty());
}

}  // namespace
