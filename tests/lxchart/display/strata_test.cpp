#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logged_family.h"
#include "lxchart/components/qvggroupscale.h"
#include "lxchart/lxchart.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/model/qvgraphposition.h"

namespace {

void FixRange(FamilyFixture& f, double lo = 0, double hi = 10) {
  f.display->SetMinRangeY(lo);
  f.display->SetMaxRangeY(hi);
  f.display->GetStyle()->SetManualRange(TRUE);
}
// On 0..10 over the fixture's 200-pixel height.
int Y(double v) { return (int)(250 - 20 * v + 0.5); }

TEST(StrataRange, RunningTotalsOfTheGroups) {
  FamilyFixture f;
  f.SetTypes(STRATA, AXIS_NONE);
  f.SetData({{1, 2}, {3, 4}, {NAN, -1}});
  f.display->CalcRanges();
  f.display->CalcStrataRange();
  EXPECT_DOUBLE_EQ(f.display->Scale.Min, 1.0);
  EXPECT_DOUBLE_EQ(f.display->Scale.Max, 6.0);
}

TEST(StrataRange, UserLimits) {
  struct Case {
    BOOL manual;
    DWORD clamp;
    double min, max;
  };
  // Totals 1..6 against the limits 2..5.
  const Case cases[] = {
      {TRUE, 0, 2, 5},                  // fixed: the limits alone
      {FALSE, QVG_A_CLAMP_RANGE, 2, 5},  // clamped to the limits
      {TRUE, QVG_A_CLAMP_RANGE, 1, 6},  // widened by them
  };
  for (int graph : {STRATA, STRATAVBAR}) {
    for (const Case& c : cases) {
      FamilyFixture f;
      f.SetTypes(graph, AXIS_NONE);
      f.SetData({{1, 2}, {3, 4}});
      f.display->SetMinRangeY(2);
      f.display->SetMaxRangeY(5);
      f.display->GetStyle()->SetManualRange(c.manual);
      f.display->GetStyle()->StyleA |= c.clamp;
      f.display->CalcRanges();
      graph == STRATA ? f.display->CalcStrataRange() : f.display->CalcStrataBarRange();
      EXPECT_DOUBLE_EQ(f.display->Scale.Min, c.min) << graph << " " << c.manual << " " << c.clamp;
      EXPECT_DOUBLE_EQ(f.display->Scale.Max, c.max) << graph << " " << c.manual << " " << c.clamp;
    }
  }
}

TEST(StrataRange, PercentFormsFixTheirRangeInTheStyle) {
  for (int graph : {STRATAVBAR100, STRATAHBAR100, STRATAVBARG100, STRATAHBARG100}) {
    FamilyFixture f;
    f.SetTypes(graph, AXIS_NONE);
    f.SetData({{1, 2}, {3, 4}});
    f.display->CalcRanges();
    EXPECT_DOUBLE_EQ(f.display->Scale.Min, 0.0);
    EXPECT_DOUBLE_EQ(f.display->Scale.Max, 100.0);
    EXPECT_TRUE(f.display->GetStyle()->GetManualRange());
    EXPECT_DOUBLE_EQ(f.display->GetMinRangeY(), 0.0);
    EXPECT_DOUBLE_EQ(f.display->GetMaxRangeY(), 100.0);
  }
}

TEST(StrataRange, NegativeValuesTurnTheDisplayIntoBars) {
  for (int graph : {STRATAVBAR, STRATAHBARG100}) {
    FamilyFixture f;
    f.SetTypes(graph, AXIS_AUTOMATIC);
    f.SetData({{1, -2}, {3, 4}});
    f.Draw();
    EXPECT_EQ(f.display->GetGraphType(), VBAR);
    EXPECT_EQ(f.display->GetAxisType(), AXIS_CLASSIC);
    EXPECT_TRUE(f.display->GetStyle()->Modified);
    EXPECT_LT(f.display->Scale.Min, 0.0);  // the bars' own range
    EXPECT_FALSE(f.display->GetStyle()->GetManualRange());
  }
}

TEST(Strata, BandsLieOnTheTotalsBelowThem) {
  FamilyFixture f;
  f.SetTypes(STRATA, AXIS_NONE);
  FixRange(f);
  f.SetData({{2, 4}, {3, 1}});
  f.Draw();
  ASSERT_EQ(f.display->polygons.size(), 2u);
  const std::vector<POINT>& first = f.display->polygons[0];
  const std::vector<POINT>& second = f.display->polygons[1];
  ASSERT_EQ(first.size(), 5u);
  const POINT expectedFirst[5] = {{50, 250}, {350, 250}, {350, Y(4)}, {50, Y(2)}, {50, 250}};
  const POINT expectedSecond[5] = {{50, Y(2)}, {350, Y(4)}, {350, Y(5)}, {50, Y(5)}, {50, Y(2)}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(first[k].x, expectedFirst[k].x) << k;
    EXPECT_EQ(first[k].y, expectedFirst[k].y) << k;
    EXPECT_EQ(second[k].x, expectedSecond[k].x) << k;
    EXPECT_EQ(second[k].y, expectedSecond[k].y) << k;
  }
  EXPECT_EQ(f.display->polygonGroups[1], 1);
  EXPECT_EQ(f.Feedback().size(), 4u);  // the upper points
}

TEST(Strata, TotalBelowTheAxisStartsAtTheBottomEdge) {
  FamilyFixture f;
  f.SetTypes(STRATA, AXIS_NONE);
  FixRange(f, 5, 10);  // 40 pixels a unit
  f.SetData({{2}, {6}});
  f.Draw();
  ASSERT_EQ(f.display->polygons.size(), 2u);
  const std::vector<POINT>& second = f.display->polygons[1];
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second[0].x, 50);  // a single index stands at the left edge
  EXPECT_EQ(second[0].y, 250);
  EXPECT_EQ(second[1].y, 250 - 3 * 40);
}

TEST(StrataBars, GroupsStackedPerIndex) {
  FamilyFixture f;
  f.SetTypes(STRATAVBAR, AXIS_NONE);
  FixRange(f);
  f.SetData({{1, 2}, {3, NAN}, {2, 5}});
  f.display->SetScope(-1, 2147483646, -1, -1);
  const int before = f.ItemCount();
  f.Draw();
  EXPECT_EQ(f.ItemCount(), before);
  ASSERT_EQ(f.display->styled.size(), 6u);
  const StyledObject& second = f.display->styled[1];
  EXPECT_EQ(second.box.left, 56);  // slots of 150, bars of 150 / 1.1
  EXPECT_EQ(second.box.right, 192);
  EXPECT_EQ(second.box.top, Y(4));
  EXPECT_EQ(second.box.bottom, Y(1));
  EXPECT_EQ(second.box.group, 1);
  EXPECT_EQ(second.currentGroup, 1);
  // The missing item of index 1 reads as the chart's null item: a flat
  // segment on the first, and the next one starts there too.
  const StyledObject& missing = f.display->styled[4];
  EXPECT_EQ(missing.box.group, 1);
  EXPECT_EQ(missing.box.top, Y(2));
  EXPECT_EQ(missing.box.bottom, Y(2));
  const StyledObject& last = f.display->styled[5];
  EXPECT_EQ(last.box.index, 1);
  EXPECT_EQ(last.box.bottom, Y(2));
  EXPECT_EQ(last.box.top, Y(7));
}

TEST(StrataBars, ANullItemIsAFlatSegmentOfItsOwn) {
  FamilyFixture f;
  f.SetTypes(STRATAVBAR, AXIS_NONE);
  FixRange(f);
  f.SetData({{2}, {5}, {3}});
  f.chart.GetDataItem(0, 1)->SetNull(TRUE);
  f.Draw();
  ASSERT_EQ(f.display->styled.size(), 3u);
  const int groups[] = {0, 1, 2}, tops[] = {Y(2), Y(2), Y(5)}, bottoms[] = {Y(0), Y(2), Y(2)};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(f.display->styled[k].box.group, groups[k]);
    EXPECT_EQ(f.display->styled[k].box.top, tops[k]) << k;
    EXPECT_EQ(f.display->styled[k].box.bottom, bottoms[k]) << k;
  }
}

TEST(StrataBars, PercentBarsReachTheTopAndEmptyOnesAreLeftOut) {
  FamilyFixture f;
  f.SetTypes(STRATAVBAR100, AXIS_NONE);
  f.SetData({{1, 0}, {3, 0}});
  f.Draw();
  ASSERT_EQ(f.display->styled.size(), 2u);
  EXPECT_EQ(f.display->styled[0].box.top, 200);
  EXPECT_EQ(f.display->styled[1].box.top, 50);
  EXPECT_EQ(f.display->styled[1].box.bottom, 200);
}

TEST(StrataBars, HorizontalPerGroupBars) {
  FamilyFixture f;
  f.SetTypes(STRATAHBARG, AXIS_NONE);
  FixRange(f);
  f.SetData({{1, 2, 3}, {4}});
  QVGraphStyle* own = f.chart.FindDataItem(1, 0)->GetStyle();
  own->Style &= ~0xFFu;  // no style of its own: the display's
  f.Draw();
  ASSERT_EQ(f.display->styled.size(), 4u);
  // Group 0 in the lower slot of 100 pixels, bars 100 / 1.1 thick; 30 pixels a unit.
  const StyledObject& a = f.display->styled[1];
  EXPECT_EQ(a.box.left, 80);
  EXPECT_EQ(a.box.right, 140);
  EXPECT_EQ(a.box.bottom, 245);
  EXPECT_EQ(a.box.top, 154);
  EXPECT_EQ(a.currentGroup, 1);  // the stacked index
  EXPECT_EQ((a.style & QVG_GRAPHTYPE_MASK) >> 16, (DWORD)STRATAHBARG);
  EXPECT_NE((f.display->styled[0].style & QVG_GRAPHTYPE_MASK) >> 16, (DWORD)STRATAHBARG);
  EXPECT_LT(f.display->styled[3].box.top, a.box.top);  // group 1 above
}

TEST(StrataBars, DepthOnTheIsoAxisTypesOfTheirDirection) {
  struct Case {
    int graph, axis, type;
  };
  const Case cases[] = {{STRATAVBAR, AXIS_ISO_CLASSIC, 0x600}, {STRATAVBARG, AXIS_ISO_DATE, 0x600},
                        {STRATAHBAR, AXIS_ISO_YX, 0x600},      {STRATAHBAR, AXIS_YX, 0},
                        {STRATAVBAR, AXIS_CLASSIC, 0}};
  for (const Case& c : cases) {
    FamilyFixture f;
    f.SetTypes(c.graph, c.axis);
    f.display->GetStyle()->StyleC &= ~QVG_LABELSTYLE_MASK;  // no labels: the rectangle stays
    FixRange(f);
    f.SetData({{1}});
    f.Draw();
    ASSERT_EQ(f.display->styled.size(), 1u) << c.graph << " " << c.axis;
    EXPECT_EQ(f.display->styled[0].box.type, c.type) << c.graph << " " << c.axis;
  }
}

TEST(StrataBars, PointMappingFollowsTheBars) {
  FamilyFixture f;
  f.SetTypes(STRATAVBARG, AXIS_NONE);
  FixRange(f);
  f.SetData({{1, 2}, {3, 4}, {5, 6}});
  f.Draw();
  ASSERT_EQ(f.display->styled.size(), 6u);
  for (const StyledObject& o : f.display->styled) {
    QVGraphPosition p(&f.chart, (o.box.left + o.box.right) / 2, (o.box.top + o.box.bottom) / 2, nullptr);
    ASSERT_TRUE(p.HasGroup());
    EXPECT_EQ(p.GetGroup(), o.box.group);
  }
}

class StrataAxesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  static void Prepare(FamilyFixture& f, int graph) {
    f.SetTypes(graph, AXIS_AUTOMATIC);
    f.SetData({{1, 2}, {3, 4}, {5, 6}});
    const char* names[] = {"Alpha", "Beta", "Gamma"};
    for (int g = 0; g < 3; ++g) f.chart.SetGroupText(g, names[g], 0);
  }
};

TEST_F(StrataAxesTest, GroupFormsLabelTheGroupsInTheMiddleOfTheirBars) {
  for (int graph : {STRATAVBARG, STRATAHBARG100}) {
    FamilyFixture f;
    Prepare(f, graph);
    f.chart.DrawGraph(&f.dc, nullptr);
    auto* groups = dynamic_cast<QVGGroupScale*>(f.display->GetXScaleComponent());
    ASSERT_TRUE(groups) << graph;
    EXPECT_EQ(groups->GetNodeAdjust(), 0);
    ASSERT_EQ(groups->GetLabelCount(), 3) << graph;
    EXPECT_EQ(std::string(groups->GetLabel(2)->GetText(1).str()), "Gamma");
    auto* values = dynamic_cast<QVGDecimalScale*>(f.display->GetYScaleComponent());
    ASSERT_TRUE(values);
    if (graph == STRATAHBARG100) {
      EXPECT_DOUBLE_EQ(values->GetMaxValue(), 100.0);
      EXPECT_DOUBLE_EQ(values->GetResolution(), 5.0);
    }
  }
}

TEST_F(StrataAxesTest, GroupLabelsHiddenByTheirOwnFlag) {
  FamilyFixture f;
  Prepare(f, STRATAVBARG);
  f.display->GetStyle()->StyleA |= QVG_A_NO_X_LABELS;  // not theirs: labels stay
  f.chart.DrawGraph(&f.dc, nullptr);
  auto* groups = dynamic_cast<QVGGroupScale*>(f.display->GetXScaleComponent());
  ASSERT_TRUE(groups);
  EXPECT_EQ(groups->GetLabelCount(), 3);
  groups->RemoveAllLabels();
  f.display->GetStyle()->StyleA |= QVG_A_HIDDEN_NO_Z_LABELS;
  f.chart.DrawGraph(&f.dc, nullptr);
  EXPECT_EQ(groups->GetLabelCount(), 0);
}

}  // namespace
