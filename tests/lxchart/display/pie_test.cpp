#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "display_fixture.h"
#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/model/qvgraphposition.h"

namespace {

// The fixture's data rectangle is (50, 50, 350, 250): without labels the pie
// has radius 0.4 * 200 = 80 around (200, 150).
constexpr int kCx = 200, kCy = 150;

BOOL Holds(const std::vector<POINT>& polygon, POINT p) {
  return std::any_of(polygon.begin(), polygon.end(), [&](POINT q) { return q.x == p.x && q.y == p.y; });
}

QVGraphLabelBlock* Labels(DisplayFixture& f) { return dynamic_cast<QVGraphLabelBlock*>(f.display->GetXScaleComponent()); }

CString LabelText(DisplayFixture& f, int n) { return Labels(f)->GetLabel(n)->GetText(1); }

TEST(Pie, WedgesRunClockwiseFromTheRightWithHitRecords) {
  DisplayFixture f;
  f.SetTypes(PIE, AXIS_NONE);
  f.SetData({{1, 3}});
  f.Draw();
  // A flat pie has no side faces: one top face per value.
  ASSERT_EQ(f.display->polygons.size(), 2u);
  const std::vector<POINT>& first = f.display->polygons[0];
  EXPECT_EQ(first.front().x, kCx);
  EXPECT_EQ(first.front().y, kCy);
  EXPECT_TRUE(Holds(first, POINT{280, 150}));  // its start at angle 0
  EXPECT_TRUE(Holds(first, POINT{200, 229}));  // its end a quarter turn on, below the centre
  EXPECT_EQ(f.display->polygonGroups, (std::vector<int>{0, 1}));  // wedges count as colour indexes
  QVGraphFeedback* lowerRight = f.chart.HitTest(230, 180);
  ASSERT_NE(lowerRight, nullptr);
  EXPECT_EQ(lowerRight->GetIndex(), 0);
  QVGraphFeedback* left = f.chart.HitTest(140, 150);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->GetIndex(), 1);
  EXPECT_EQ(f.chart.ClipDepth(), 0);
}

TEST(Pie, ASingleValueIsAWholeEllipseWithoutRadiusLine) {
  DisplayFixture f;
  f.SetTypes(PIE, AXIS_NONE);
  f.SetData({{NAN, 5}});
  f.Draw();
  ASSERT_EQ(f.display->polygons.size(), 1u);
  EXPECT_FALSE(Holds(f.display->polygons[0], POINT{kCx, kCy}));
  EXPECT_GT(f.display->polygons[0].size(), 70u);
}

TEST(Pie, SkipsNullsAndValuesThatAreNotNumbersAndCreatesNothing) {
  DisplayFixture f;
  f.SetTypes(PIE, AXIS_NONE);
  f.SetData({{2, NAN, 2}, {NAN}});
  f.chart.SetValue(3, 0, INFINITY);
  f.display->SetMaxIndex(2147483646);
  f.Draw();
  // Two halves: the second starts at angle pi, left of the centre.
  ASSERT_EQ(f.display->polygons.size(), 2u);
  EXPECT_TRUE(Holds(f.display->polygons[1], POINT{120, 150}));
  EXPECT_EQ(f.chart.GetGroupSize(0, FALSE), 4);
  EXPECT_EQ(f.chart.GetGroupCount(), 1);
}

TEST(Pie, NegativeDataTurnTheDisplayIntoABarChartForGood) {
  DisplayFixture f;
  f.SetTypes(ISO_PIE, AXIS_PIE);
  f.SetData({{4, -1, 2}});
  f.Draw();
  EXPECT_TRUE(f.display->polygons.empty());
  EXPECT_EQ(f.display->GetGraphType(), VBAR);
  EXPECT_EQ(f.display->GetAxisType(), AXIS_CLASSIC);
  EXPECT_EQ(f.display->GetStyle()->StyleB & 0xFF, 1u);
  f.Draw();
  EXPECT_EQ(f.display->objects.size(), 3u);
}

TEST(Pie, EmptyTotalDrawsNothing) {
  DisplayFixture f;
  f.SetTypes(PIE, AXIS_PIE);
  f.display->GetStyle()->SetLabelStyle(0x10);
  f.SetData({{0, 0}});
  f.Draw();
  EXPECT_TRUE(f.display->polygons.empty());
  EXPECT_TRUE(f.Feedback().empty());
}

TEST(Pie, TiltedPieDrawsSideFacesFartherOnesFirst) {
  DisplayFixture f;
  f.SetTypes(ISO_PIE, AXIS_NONE);
  f.display->GetStyle()->XAngle = 30.0;
  f.SetData({{1, 3}});
  f.Draw();
  // Two cut faces, two front rims (both wedges reach into the front half), two tops.
  ASSERT_EQ(f.display->polygons.size(), 6u);
  const auto& p = f.display->polygons;
  // Cut faces first, ordered by the y of their outer point: the one at angle
  // pi / 2 lies nearest the viewer.
  EXPECT_LE(p[0][1].y, p[1][1].y);
  // ry = 40, depth 20, side height 17: the centre moves up by half of it.
  const int cy = (int)(100 - 17.3205 * 0.5 + 50);
  EXPECT_EQ(p[4].front().y, cy);
  EXPECT_EQ(p[0].front().y, cy);
  EXPECT_EQ(p[0][2].y - p[0][1].y, 17);
  // The rims of the front half are bands hanging below the top ellipse.
  for (int k : {2, 3}) {
    const auto lowest = std::max_element(p[k].begin(), p[k].end(), [](POINT a, POINT b) { return a.y < b.y; });
    EXPECT_GT(lowest->y, cy + 40);
  }
  // A flat pie of the same data has no side faces.
  DisplayFixture flat;
  flat.SetTypes(PIE, AXIS_NONE);
  flat.display->GetStyle()->XAngle = 30.0;
  flat.SetData({{1, 3}});
  flat.Draw();
  EXPECT_EQ(flat.display->polygons.size(), 2u);
}

TEST(Pie, ExplodedWedgeMovesOutAlongItsMiddle) {
  DisplayFixture f;
  f.SetTypes(PIE, AXIS_NONE);
  f.SetData({{1, 1}});
  f.chart.FindDataItem(1, 0)->GetStyle()->SetHighlight(4 << 8);  // 20 %
  f.Draw();
  ASSERT_EQ(f.display->polygons.size(), 2u);
  EXPECT_EQ(f.display->polygons[0].front().x, kCx);
  // The second wedge's middle is straight up (angle 3 pi / 2): 20 % of 80 upward.
  EXPECT_EQ(f.display->polygons[1].front().x, kCx);
  EXPECT_EQ(f.display->polygons[1].front().y, kCy - 15);
}

TEST(Pie, ValuesNearTheLargestDoubleShareThePieAsSmallOnesDo) {
  // Their total overflows: the wedges, rims and shares still come out as for 1 and 3.
  for (int type : {PIE, ISO_PIE}) {
    DisplayFixture huge, small;
    for (DisplayFixture* f : {&huge, &small}) {
      f->SetTypes(type, AXIS_NONE);
      f->display->GetStyle()->XAngle = 30.0;
    }
    huge.SetData({{DBL_MAX / 3, DBL_MAX}});
    small.SetData({{1, 3}});
    huge.Draw();
    small.Draw();
    ASSERT_EQ(huge.display->polygons.size(), small.display->polygons.size()) << type;
    for (size_t k = 0; k < small.display->polygons.size(); ++k) {
      const auto& a = huge.display->polygons[k];
      const auto& b = small.display->polygons[k];
      ASSERT_EQ(a.size(), b.size()) << type << " polygon " << k;
      for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 1) << type << " polygon " << k << " point " << i;
        EXPECT_NEAR(a[i].y, b[i].y, 1) << type << " polygon " << k << " point " << i;
      }
    }
    DisplayFixture labelled;
    labelled.SetTypes(type, AXIS_PIE);
    labelled.display->GetStyle()->SetLabelStyle(0x10);
    labelled.SetData({{DBL_MAX / 3, DBL_MAX}});
    labelled.Draw();
    ASSERT_NE(Labels(labelled), nullptr);
    ASSERT_EQ(Labels(labelled)->GetLabelCount(), 2);
    EXPECT_STREQ(LabelText(labelled, 1), "1.79769e+308 (75.00%)") << type;
  }
}

TEST(PieLabels, TextByEachItemsLabelMode) {
  struct Case {
    DWORD mode;
    const char* format;
    const char* text;
  };
  const Case cases[] = {
      {0x00, "", ""},
      {0x10, "", "1 (25.00%)"},
      {0x20, "%.1f", "1.0"},
      {0x30, "", "25.00%"},
      {0x40, "", "1 (25.00%)"},
      {0x50, "", "North"},
      {0x60, "", "North (1)"},
      {0x70, "", "North=1 (25.00%)"},
      {0x80, "", "North (25.00%)"},
      {0x90, "", "1 (25.00%)"},
      // A format that is not one of a double never reaches printf.
      {0x20, "%s%n", "1"},
  };
  for (const Case& c : cases) {
    DisplayFixture f;
    f.SetTypes(PIE, AXIS_PIE);
    f.display->GetStyle()->SetLabelStyle(0x10);
    f.display->SetXLabelFormat(c.format);
    f.SetData({{1, 3}});
    QVGraphData* item = f.chart.FindDataItem(0, 0);
    item->GetStyle()->SetLabelStyle(c.mode);
    item->SetAnnotation(1, "North");
    f.Draw();
    ASSERT_NE(Labels(f), nullptr);
    ASSERT_EQ(Labels(f)->GetLabelCount(), 2);
    EXPECT_STREQ(LabelText(f, 0), c.text) << c.mode;
  }
}

TEST(PieLabels, ThresholdLeavesSmallWedgesUnlabelled) {
  struct Case {
    double minRangeX;
    BOOL manual;
    int labels;
  };
  // Total 200: -10 is 10 % (20), 50 is absolute, below -100 and without the manual range there is none.
  const Case cases[] = {{-10, TRUE, 2}, {50, TRUE, 1}, {-150, TRUE, 3}, {50, FALSE, 3}};
  for (const Case& c : cases) {
    DisplayFixture f;
    f.SetTypes(PIE, AXIS_PIE);
    f.display->GetStyle()->SetLabelStyle(0x10);
    f.display->GetStyle()->SetManualRange(c.manual);
    f.display->SetMinRangeX(c.minRangeX);
    f.SetData({{10, 30, 160}});
    f.Draw();
    EXPECT_EQ(Labels(f)->GetLabelCount(), c.labels) << c.minRangeX;
  }
}

TEST(PieLabels, LabelsFaceThePieAndSizeIt) {
  DisplayFixture f;
  f.SetTypes(PIE, AXIS_AUTOMATIC);
  f.display->GetStyle()->SetLabelStyle(0x10);
  f.SetData({{1, 1, 1, 1}});
  f.Draw();
  QVGraphLabelBlock* block = Labels(f);
  ASSERT_EQ(block->GetLabelCount(), 4);
  // Middles at 45, 135, 225 and 315 degrees: top-left, top-right, bottom-right and bottom-left anchors.
  EXPECT_EQ(block->GetLabel(0)->GetLocationPoint(), QVG_ANCHOR_TOPLEFT);
  EXPECT_EQ(block->GetLabel(1)->GetLocationPoint(), QVG_ANCHOR_TOPRIGHT);
  EXPECT_EQ(block->GetLabel(2)->GetLocationPoint(), QVG_ANCHOR_BOTTOMRIGHT);
  EXPECT_EQ(block->GetLabel(3)->GetLocationPoint(), QVG_ANCHOR_BOTTOMLEFT);
  // The settled radius is the one the wedges take, and the labels stay in the data rectangle.
  const double r = f.display->GetXSpan();
  EXPECT_GE(r, 1.0);
  EXPECT_TRUE(Holds(f.display->polygons[0], POINT{(int)(kCx + r), kCy}));
  RECT b{};
  block->GetBlockRect(&b);
  EXPECT_GE(b.left, 50);
  EXPECT_LE(b.right, 350);
  EXPECT_GE(b.top, 50);
  EXPECT_LE(b.bottom, 250);
}

TEST(PieLabels, PieGrowsIntoRoomAndShrinksForWideLabels) {
  DisplayFixture small;
  small.SetTypes(PIE, AXIS_PIE);
  small.display->GetStyle()->SetLabelStyle(0x30);
  small.SetData({{1, 1, 1, 1}});
  small.Draw();
  // Short labels around a pie in a wide rectangle: it grows past its first 60.
  EXPECT_GT(small.display->GetXSpan(), 60.0);

  DisplayFixture wide;
  wide.SetTypes(PIE, AXIS_PIE);
  wide.display->GetStyle()->SetLabelStyle(0x10);
  wide.display->SetXLabelFormat("%.12f");
  wide.SetData({{1, 1, 1, 1}});
  wide.Draw();
  EXPECT_LT(wide.display->GetXSpan(), small.display->GetXSpan());
  EXPECT_GE(wide.display->GetXSpan(), 1.0);
}

TEST(PieLabels, InsideLabelsAreDrawnAfterTheWedges) {
  DisplayFixture f;
  f.SetTypes(PIE, AXIS_PIE);
  f.display->GetStyle()->SetLabelStyle(0x20);
  f.display->GetStyle()->SetPieLabelsInside(TRUE);
  f.SetData({{1, 1}});
  f.Draw();
  QVGraphLabelBlock* block = Labels(f);
  ASSERT_EQ(block->GetLabelCount(), 2);
  // Inside: the first label sits on its wedge, below the centre and within the radius.
  const QVGraphLabel* label = block->GetLabel(0);
  EXPECT_GT(label->GetPosY(), kCy);
  EXPECT_LT(label->GetPosY(), kCy + f.display->GetXSpan());
  EXPECT_EQ(block->GetOccupiedRegion(), nullptr);
  EXPECT_TRUE(block->GetDrawEnabled());
}

TEST(PieMapping, APieHasNoDataPosition) {
  DisplayFixture f;
  f.SetTypes(PIE, AXIS_PIE);
  f.SetData({{1, 3}});
  f.Draw();
  QVGraphPosition p(&f.chart, kCx + 10, kCy + 10, nullptr);
  EXPECT_EQ(p.GetHitMode(), 1);
  EXPECT_FALSE(p.HasIndex());
  EXPECT_FALSE(p.HasGroup());
  EXPECT_FALSE(p.HasYValue());
  EXPECT_FALSE(p.HasXValue());
}

}  // namespace
