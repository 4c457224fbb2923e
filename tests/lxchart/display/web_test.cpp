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
// radius 80, label ring 85. A 0..10 axis: 8 pixels a unit.
constexpr int kCx = 200, kCy = 150;

void FixRange(FamilyFixture& f) {
  f.display->SetMinRangeY(0);
  f.display->SetMaxRangeY(10);
  f.display->GetStyle()->SetManualRange(TRUE);
}

POINT Spoke(int k, int count, double value) {
  const double a = k * (6.2831852 / count) - 1.5707963;
  return POINT{(int)(std::cos(a) * value * 8 + kCx + 0.5), (int)(std::sin(a) * value * 8 + kCy + 0.5)};
}

TEST(AreaWeb, ThreeIndicesGiveATriangleWithSpokeZeroUp) {
  FamilyFixture f;
  f.SetTypes(AREAWEB, AXIS_NONE);
  FixRange(f);
  f.SetData({{10, 5, 0}, {2, 2, 2}});
  f.Draw();
  ASSERT_EQ(f.display->polygons.size(), 2u);
  const std::vector<POINT>& p = f.display->polygons[0];
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].x, kCx);
  EXPECT_EQ(p[0].y, kCy - 80);
  EXPECT_EQ(p[1].x, Spoke(1, 3, 5).x);
  EXPECT_EQ(p[1].y, Spoke(1, 3, 5).y);
  EXPECT_GT(p[1].x, kCx);  // clockwise: the second spoke lies right of the centre
  // A value at the axis minimum lies in the centre.
  EXPECT_EQ(p[2].x, kCx);
  EXPECT_EQ(p[2].y, kCy);
  EXPECT_EQ(p[3].x, p[0].x);
  EXPECT_EQ(p[3].y, p[0].y);
  EXPECT_EQ(f.display->polygonGroups, (std::vector<int>{0, 1}));
  // One hit record per point, the closing one not repeated.
  const std::vector<QVGraphFeedback*> hits = f.Feedback();
  ASSERT_EQ(hits.size(), 6u);
  EXPECT_EQ(hits[4]->GetGroup(), 1);
  EXPECT_EQ(hits[4]->GetIndex(), 1);
}

TEST(Web, LineClosesBackToTheFirstPointStyledByTheFirstItem) {
  FamilyFixture f;
  f.SetTypes(WEB, AXIS_NONE);
  FixRange(f);
  f.SetData({{10, 10, 10, 10}});
  QVGraphStyle* first = f.chart.FindDataItem(0, 0)->GetStyle();
  first->Style = (first->Style & ~QVG_LINETYPE_MASK) | QVG_LINE_DASH;
  f.Draw();
  // Markers at the four points, not again at the closing one.
  ASSERT_EQ(f.display->wigets.size(), 4u);
  ASSERT_EQ(f.display->styledLines.size(), 4u);
  const StyledLine& closing = f.display->styledLines[3];
  EXPECT_EQ(closing.x1, kCx - 80);
  EXPECT_EQ(closing.y1, kCy);
  EXPECT_EQ(closing.x2, kCx);
  EXPECT_EQ(closing.y2, kCy - 80);
  // The dashed first item: no automatic pen for the closing segment only.
  EXPECT_EQ(closing.type, 0);
  EXPECT_EQ(f.display->styledLines[1].type, 1);
  EXPECT_TRUE(f.display->polygons.empty());
}

TEST(Web, ObjectTypesChooseMarkersAndLines) {
  struct Case {
    DWORD objectType;
    size_t markers, lines;
  } cases[] = {{0x000, 0, 0}, {0x200, 3, 0}, {0x400, 0, 3}, {0x100, 3, 3}};
  for (const Case& c : cases) {
    FamilyFixture f;
    f.SetTypes(WEB, AXIS_NONE);
    FixRange(f);
    f.SetData({{4, 5, 6}});
    for (int i = 0; i < 3; ++i) {
      QVGraphStyle* s = f.chart.FindDataItem(i, 0)->GetStyle();
      s->Style = (s->Style & ~QVG_OBJECTTYPE_MASK) | c.objectType;
    }
    f.Draw();
    EXPECT_EQ(f.display->wigets.size(), c.markers) << c.objectType;
    EXPECT_EQ(f.display->styledLines.size(), c.lines) << c.objectType;
  }
}

TEST(Web, ValuesBelowTheAxisStayInTheCentreAndGapsAreLeftOut) {
  FamilyFixture f;
  f.SetTypes(AREAWEB, AXIS_NONE);
  FixRange(f);
  f.SetData({{-5, 5, 5, 5}});
  f.chart.SetValue(2, 0, NAN);
  const int before = f.ItemCount();
  f.display->SetScope(-1, 2147483646, -1, 2147483646);
  f.Draw();
  EXPECT_EQ(f.ItemCount(), before);
  ASSERT_EQ(f.display->polygons.size(), 1u);
  const std::vector<POINT>& p = f.display->polygons[0];
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].x, kCx);
  EXPECT_EQ(p[0].y, kCy);
  EXPECT_EQ(p[2].x, kCx - 40);  // index 3, the left spoke
}

TEST(Web, FewerThanThreeIndicesRaiseAndDrawNoGrid) {
  FamilyFixture f;
  f.SetTypes(WEB, AXIS_WEB);
  FixRange(f);
  f.SetData({{4, 5}});
  try {
    f.Draw();
    ADD_FAILURE() << "two indices drew";
  } catch (QVGraphException* e) {
    EXPECT_EQ(e->GetErrorCode(), QVGERR_INCOMPATIBLE_TYPE);
    e->Delete();
  }
  EXPECT_TRUE(f.display->styledLines.empty());
  // The grid, drawn before the data, has nothing either.
  EXPECT_EQ(GridLines(f) + f.dc.Count("Ellipse"), 0);
  EXPECT_EQ(f.chart.ClipDepth(), 0);
  f.chart.ClearDrawContext();
}

TEST(WebAxes, OneLabelPerSpokeFromTheAnnotationsAndAScaleUpTheRadius) {
  FamilyFixture f;
  f.SetTypes(WEB, AXIS_WEB);
  FixRange(f);
  f.SetData({{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}});
  const char* names[] = {"North", "Hills", "Coast", "Plain", "Lakes"};
  for (int i = 0; i < 5; ++i) f.chart.SetDataText(i, 0, names[i]);
  f.display->SetScope(1, 4, -1, -1);
  f.Draw();
  auto* block = dynamic_cast<QVGraphLabelBlock*>(f.display->GetXScaleComponent());
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(block->GetLabelCount(), 4);
  EXPECT_EQ(CString(block->GetLabel(0)->GetText(1)), "Hills");
  EXPECT_EQ(CString(block->GetLabel(3)->GetText(1)), "Lakes");
  EXPECT_EQ(block->GetLabel(0)->GetLocationPoint(), QVG_ANCHOR_BOTTOM);
  EXPECT_EQ(block->GetLabel(1)->GetLocationPoint(), QVG_ANCHOR_LEFT);
  EXPECT_NEAR(block->GetLabel(2)->GetPosY(), kCy + 85, 1.0);
  auto* scale = dynamic_cast<QVGDecimalScale*>(f.display->GetYScaleComponent());
  ASSERT_NE(scale, nullptr);
  EXPECT_EQ(scale->GetPointEnd(), CPoint(kCx, kCy - 80));
  const int ticks = (int)f.display->GetYTickList()->GetCount();
  EXPECT_GT(ticks, 1);
  EXPECT_EQ(f.dc.Count("Ellipse"), ticks);
  EXPECT_EQ(GridLines(f), 4);

  // Fewer spokes in a later draw leave no stale labels.
  f.display->SetScope(2, 4, -1, -1);
  f.Draw();
  EXPECT_EQ(block->GetLabelCount(), 3);
  EXPECT_EQ(CString(block->GetLabel(0)->GetText(1)), "Coast");
}

TEST(WebPosition, DirectionGivesTheIndexDistanceTheValue) {
  FamilyFixture f;
  f.SetTypes(WEB, AXIS_NONE);
  FixRange(f);
  f.SetData({{1, 2, 3, 4, 5}});
  f.display->SetScope(1, 4, -1, -1);
  f.Draw();
  // Straight above the centre: the first index of the scope.
  QVGraphPosition up(&f.chart, kCx, kCy - 40, nullptr);
  EXPECT_EQ(up.GetMappingKind(), (DWORD)QVG_POS_KIND_WEB);
  ASSERT_TRUE(up.HasIndex());
  EXPECT_EQ(up.GetIndex(), 1);
  ASSERT_TRUE(up.HasYValue());
  EXPECT_NEAR(up.GetYValue(), 5.0, 1e-9);
  // Four spokes: right is the second, a little left of straight up still the first.
  EXPECT_EQ(QVGraphPosition(&f.chart, kCx + 30, kCy, nullptr).GetIndex(), 2);
  EXPECT_EQ(QVGraphPosition(&f.chart, kCx - 10, kCy - 30, nullptr).GetIndex(), 1);
  EXPECT_EQ(QVGraphPosition(&f.chart, kCx - 30, kCy - 10, nullptr).GetIndex(), 4);
  EXPECT_FALSE(up.HasXValue());
}

}  // namespace
