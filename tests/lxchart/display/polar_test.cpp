#include <gtest/gtest.h>

#include <cmath>

#include "logged_family.h"
#include "lxchart/components/qvgdecimalscale.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/model/qvgraphexception.h"
#include "lxchart/model/qvgraphposition.h"

namespace {

// Lines in the grid colour: the spokes (the clip path draws in black).
int GridLines(FamilyFixture& f) {
  int n = 0;
  for (const LxRecordedCall* c : f.dc.Calls("LineTo")) n += c->penColor == f.display->GetStyle()->RGBGridColor;
  return n;
}

// The fixture's data rectangle (50, 50, 350, 250): centre (200, 150), plot
// radius 0.4 x 200 = 80, label ring 85. A 0..10 axis: 8 pixels a unit.
constexpr int kCx = 200, kCy = 150;

void FixRange(FamilyFixture& f, double lo = 0, double hi = 10) {
  f.display->SetMinRangeY(lo);
  f.display->SetMaxRangeY(hi);
  f.display->GetStyle()->SetManualRange(TRUE);
}

TEST(Polar, PointsByAngleClockwiseFromTheTopAndMagnitudeFromTheCentre) {
  FamilyFixture f;
  f.SetTypes(POLAR, AXIS_NONE);
  FixRange(f);
  // Angles 0, 90, 180; the third magnitude lies below the axis.
  f.SetData({{0, 90, 180}, {5, 10, -1}});
  f.Draw();
  // Markers at the points on or above the axis minimum only.
  ASSERT_EQ(f.display->wigets.size(), 2u);
  EXPECT_EQ(f.display->wigets[0].x, kCx);
  EXPECT_EQ(f.display->wigets[0].y, kCy - 40);
  EXPECT_EQ(f.display->wigets[1].x, kCx + 80);
  EXPECT_EQ(f.display->wigets[1].y, kCy);
  EXPECT_EQ(f.display->wigets[0].currentGroup, 0);
  // The line runs through the centre for the point below the axis and is
  // not closed back to the first point.
  ASSERT_EQ(f.display->styledLines.size(), 2u);
  const StyledLine& second = f.display->styledLines[1];
  EXPECT_EQ(second.x1, kCx + 80);
  EXPECT_EQ(second.x2, kCx);
  EXPECT_EQ(second.y2, kCy);
  // A solid line type asks for the automatic pen of the pair.
  EXPECT_EQ(second.type, 1);
  EXPECT_EQ(second.index, 0);
  // Hit records for the points drawn at their place, in the angle group.
  const std::vector<QVGraphFeedback*> hits = f.Feedback();
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1]->GetGroup(), 0);
  EXPECT_EQ(hits[1]->GetIndex(), 1);
  EXPECT_TRUE(f.display->polygons.empty());
}

TEST(Polar, PairsColourByPairAndRecordTheirAngleGroup) {
  FamilyFixture f;
  f.SetTypes(POLAR, AXIS_NONE);
  FixRange(f);
  f.SetData({{0}, {5}, {270}, {5}});
  f.Draw();
  ASSERT_EQ(f.display->wigets.size(), 2u);
  EXPECT_EQ(f.display->wigets[1].currentGroup, 1);
  EXPECT_EQ(f.display->wigets[1].x, kCx - 40);
  EXPECT_EQ(f.display->wigets[1].y, kCy);
  ASSERT_EQ(f.Feedback().size(), 2u);
  EXPECT_EQ(f.Feedback()[1]->GetGroup(), 2);
}

TEST(AreaPolar, FilledPolygonClosedWithItsFirstPoint) {
  FamilyFixture f;
  f.SetTypes(AREAPOLAR, AXIS_NONE);
  FixRange(f);
  f.SetData({{0, 120, 240}, {10, 10, 10}});
  f.Draw();
  ASSERT_EQ(f.display->polygons.size(), 1u);
  const std::vector<POINT>& p = f.display->polygons[0];
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].x, kCx);
  EXPECT_EQ(p[0].y, kCy - 80);
  EXPECT_EQ(p[3].x, p[0].x);
  EXPECT_EQ(p[3].y, p[0].y);
  // 120 degrees clockwise from the top: right of the centre and below it.
  EXPECT_EQ(p[1].x, (int)(std::cos(120 / 180.0 * 3.1415926 - 1.5707963) * 80 + kCx + 0.5));
  EXPECT_GT(p[1].y, kCy);
  EXPECT_EQ(f.display->polygonGroups[0], 0);
}

TEST(Polar, NullAngleDropsThePointNullMagnitudeKeepsItsValue) {
  FamilyFixture f;
  f.SetTypes(POLAR, AXIS_NONE);
  FixRange(f);
  f.SetData({{0, 90, 180}, {5, 5, 5}});
  f.chart.FindDataItem(1, 0)->SetNull(TRUE);
  f.chart.FindDataItem(2, 1)->SetNull(TRUE);
  f.Draw();
  ASSERT_EQ(f.display->wigets.size(), 2u);
  EXPECT_EQ(f.display->wigets[1].x, kCx);
  EXPECT_EQ(f.display->wigets[1].y, kCy + 40);
  // One segment, from the first point straight to the third.
  ASSERT_EQ(f.display->styledLines.size(), 1u);
  EXPECT_EQ(f.display->styledLines[0].y1, kCy - 40);
  EXPECT_EQ(f.display->styledLines[0].y2, kCy + 40);
}

TEST(Polar, ObjectTypesChooseMarkersAndLines) {
  struct Case {
    DWORD objectType;
    size_t markers, lines;
  } cases[] = {{0x000, 0, 0}, {0x200, 2, 0}, {0x400, 0, 1}, {0x100, 2, 1}};
  for (const Case& c : cases) {
    FamilyFixture f;
    f.SetTypes(POLAR, AXIS_NONE);
    FixRange(f);
    f.SetData({{0, 90}, {5, 5}});
    for (int i = 0; i < 2; ++i) {
      QVGraphStyle* s = f.chart.FindDataItem(i, 0)->GetStyle();
      s->Style = (s->Style & ~QVG_OBJECTTYPE_MASK) | c.objectType;
    }
    f.Draw();
    EXPECT_EQ(f.display->wigets.size(), c.markers) << c.objectType;
    EXPECT_EQ(f.display->styledLines.size(), c.lines) << c.objectType;
  }
}

TEST(Polar, OddGroupCountRaisesAndUnwindsTheClip) {
  FamilyFixture f;
  f.SetTypes(POLAR, AXIS_NONE);
  FixRange(f);
  f.SetData({{0}, {5}, {90}});
  try {
    f.Draw();
    ADD_FAILURE() << "three groups drew";
  } catch (QVGraphException* e) {
    EXPECT_EQ(e->GetErrorCode(), QVGERR_INCOMPATIBLE_TYPE);
    e->Delete();
  }
  EXPECT_TRUE(f.display->wigets.empty());
  EXPECT_EQ(f.chart.ClipDepth(), 0);
  f.chart.ClearDrawContext();
}

TEST(Polar, PaintCreatesNothingAndSkipsMissingOrUnreadableMagnitudes) {
  FamilyFixture f;
  f.SetTypes(POLAR, AXIS_NONE);
  FixRange(f);
  f.SetData({{0, 90, 180, 270}, {5, NAN, 5}});
  f.chart.SetValue(1, 1, NAN);
  f.display->SetScope(-1, 2147483646, -1, 2147483646);
  const int before = f.ItemCount();
  f.Draw();
  EXPECT_EQ(f.ItemCount(), before);
  EXPECT_EQ(f.display->wigets.size(), 2u);
}

TEST(Polar, EmptyOrFlatDataDrawNothing) {
  for (int groups : {0, 2}) {
    FamilyFixture f;
    f.SetTypes(POLAR, AXIS_NONE);
    if (groups) f.SetData({{0, 90}, {3, 3}});
    f.display->SetDataRect(50, 50, 51, 51, TRUE);
    f.Draw();
    EXPECT_TRUE(f.display->wigets.empty());
    EXPECT_TRUE(f.display->styledLines.empty());
  }
}

TEST(PolarRange, MagnitudesOnlyWithClampAndManualLimits) {
  struct Case {
    BOOL manual, clamp;
    double lo, hi;
    double expectMin, expectMax;
  } cases[] = {
      {FALSE, FALSE, 0, 0, 2, 6},    // the angles (up to 300) take no part
      {FALSE, TRUE, 3, 5, 3, 5},     // cut to the limits
      {TRUE, FALSE, -4, 20, -4, 20}, // the limits alone
      {TRUE, TRUE, 4, 9, 2, 9},      // data and limits
  };
  for (const Case& c : cases) {
    FamilyFixture f;
    f.SetTypes(POLAR, AXIS_NONE);
    f.SetData({{0, 300}, {2, 6}});
    f.display->GetStyle()->SetManualRange(c.manual);
    if (c.clamp) f.display->GetStyle()->StyleA |= QVG_A_CLAMP_RANGE;
    f.display->SetMinRangeY(c.lo);
    f.display->SetMaxRangeY(c.hi);
    // The scope resolved by a full range pass, then the raw magnitude range.
    f.display->CalcRanges();
    f.display->CalcPolarRange();
    EXPECT_DOUBLE_EQ(f.display->Scale.Min, c.expectMin) << c.manual << c.clamp;
    EXPECT_DOUBLE_EQ(f.display->Scale.Max, c.expectMax) << c.manual << c.clamp;
  }
}

TEST(PolarAxes, SixteenAngleLabelsAroundAndAScaleUpTheRadius) {
  FamilyFixture f;
  f.SetTypes(POLAR, AXIS_POLAR);
  FixRange(f);
  f.SetData({{0, 90}, {5, 5}});
  f.Draw();
  auto* block = dynamic_cast<QVGraphLabelBlock*>(f.display->GetXScaleComponent());
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(block->GetLabelCount(), 16);
  EXPECT_EQ(CString(block->GetLabel(0)->GetText(1)), "0.0");
  EXPECT_EQ(CString(block->GetLabel(1)->GetText(1)), "22.5");
  EXPECT_EQ(CString(block->GetLabel(15)->GetText(1)), "337.5");
  // Each anchored on the side facing the plot: above, right, below, left.
  EXPECT_EQ(block->GetLabel(0)->GetLocationPoint(), QVG_ANCHOR_BOTTOM);
  EXPECT_EQ(block->GetLabel(4)->GetLocationPoint(), QVG_ANCHOR_LEFT);
  EXPECT_EQ(block->GetLabel(8)->GetLocationPoint(), QVG_ANCHOR_TOP);
  EXPECT_EQ(block->GetLabel(12)->GetLocationPoint(), QVG_ANCHOR_RIGHT);
  EXPECT_NEAR(block->GetLabel(0)->GetPosY(), kCy - 85, 1.0);
  EXPECT_NEAR(block->GetLabel(4)->GetPosX(), kCx + 85, 1.0);

  auto* scale = dynamic_cast<QVGDecimalScale*>(f.display->GetYScaleComponent());
  ASSERT_NE(scale, nullptr);
  EXPECT_EQ(scale->GetPointStart(), CPoint(kCx, kCy));
  EXPECT_EQ(scale->GetPointEnd(), CPoint(kCx, kCy - 80));
  EXPECT_GT(scale->GetLabelCount(), 1);
  // Circles at the ticks the scale recorded, 16 spokes.
  const int ticks = (int)f.display->GetYTickList()->GetCount();
  EXPECT_GT(ticks, 1);
  EXPECT_EQ(f.dc.Count("Ellipse"), ticks);
  EXPECT_EQ(GridLines(f), 16);
  // The axes never shrink the data rectangle.
  EXPECT_EQ(f.display->GetDataRect(), CRect(50, 50, 350, 250));
}

TEST(PolarAxes, StyleBitsTurnOffGridPartsAndFillTheDisk) {
  FamilyFixture f;
  f.SetTypes(POLAR, AXIS_POLAR);
  FixRange(f);
  f.SetData({{0, 90}, {5, 5}});
  f.display->GetStyle()->StyleA |= QVG_A_NO_Y_GRID | QVG_A_NO_X_GRID | QVG_A_FILL_DISPLAY_AREA;
  f.display->GetStyle()->RGBColorA = 0x00FF00;
  f.Draw();
  // Only the plot disk: no circles, no spokes.
  const auto ellipses = f.dc.Calls("Ellipse");
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0]->logical, (std::vector<LONG>{kCx - 80, kCy - 80, kCx + 81, kCy + 81}));
  EXPECT_EQ(ellipses[0]->brushColor, 0x00FF00u);
  EXPECT_EQ(GridLines(f), 0);
}

TEST(PolarPosition, AngleClockwiseFromTheTopAndMagnitudeFromTheCentre) {
  FamilyFixture f;
  f.SetTypes(POLAR, AXIS_NONE);
  FixRange(f);
  f.SetData({{0}, {5}});
  f.Draw();
  QVGraphPosition right(&f.chart, kCx + 40, kCy, nullptr);
  EXPECT_EQ(right.GetMappingKind(), (DWORD)QVG_POS_KIND_POLAR);
  ASSERT_TRUE(right.HasXValue());
  ASSERT_TRUE(right.HasYValue());
  EXPECT_NEAR(right.GetXValue(), 90.0, 1e-6);
  EXPECT_NEAR(right.GetYValue(), 5.0, 1e-9);
  QVGraphPosition up(&f.chart, kCx, kCy - 80, nullptr);
  EXPECT_NEAR(up.GetXValue(), 0.0, 1e-5);
  EXPECT_NEAR(up.GetYValue(), 10.0, 1e-9);
  EXPECT_FALSE(up.HasIndex());
}

TEST(PolarPosition, LogAxisReadsBackAValue) {
  FamilyFixture f;
  f.SetTypes(POLAR, AXIS_NONE);
  FixRange(f, 1, 100);
  f.display->GetStyle()->SetLogScale(TRUE);
  f.SetData({{0}, {10}});
  f.Draw();
  // Two decades over 80 pixels: 10 lies halfway out.
  ASSERT_EQ(f.display->wigets.size(), 1u);
  EXPECT_EQ(f.display->wigets[0].y, kCy - 40);
  QVGraphPosition p(&f.chart, kCx, kCy - 40, nullptr);
  ASSERT_TRUE(p.HasYValue());
  EXPECT_NEAR(p.GetYValue(), 10.0, 1e-6);
}

}  // namespace
