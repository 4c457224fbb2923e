/*
 * Checks how pairs of groups become Gantt bars and how step charts join their points, by comparing
 * logged boxes, lines and hit records with computed pixels. In a Gantt chart, group 2r holds the
 * starts and group 2r + 1 the ends of row r, and each index with both values adds a bar to that
 * row. Values run along x and rows are stacked upwards. Drawing, the mapping of a point back to
 * its data and the axis labels must agree on this layout, so each is tested against it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logged_family.h"
#include "lxchart/components/qvgdatescale.h"
#include "lxchart/components/qvggroupscale.h"
#include "lxchart/lxchart.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/model/qvgraphposition.h"

namespace {

// A 0..10 axis: 30 pixels a unit along the fixture's 300-pixel width, 20
// along its 200-pixel height.
void FixRange(FamilyFixture& f) {
  f.display->SetMinRangeY(0);
  f.display->SetMaxRangeY(10);
  f.display->GetStyle()->SetManualRange(TRUE);
}
// X serves the Gantt tests, whose values run to the right, and Y the step tests, where 0 lies at
// the bottom. Adding 0.5 before the cast rounds to the nearest pixel: X(5) is 200 and Y(6) is 130.
int X(double v) { return (int)(50 + 30 * v + 0.5); }
int Y(double v) { return (int)(250 - 20 * v + 0.5); }

// Row 0 has two indexes and so two bars, which makes entry 2 the first bar of row 1. A box carries
// the number of its start group, here 2, while CurrentGroup is the row number, 1. Row 0 is centred
// on y 200; half of 90.9 above that is 154.5, cut to 154.
TEST(Gantt, RowsOfGroupPairsFromTheBottom) {
  FamilyFixture f;
  f.SetTypes(GANTT, AXIS_NONE);
  FixRange(f);
  // Rows: groups 0/1 and 2/3; a fifth group has no partner and no row.
  f.SetData({{2, 1}, {6, 4}, {3}, {9}, {5}});
  f.Draw();
  ASSERT_EQ(f.display->styled.size(), 3u);
  const StyledObject& a = f.display->styled[0];
  // Rows of 100 pixels, bars 100 / 1.1 thick in their middle.
  EXPECT_EQ(a.box.left, X(2));
  EXPECT_EQ(a.box.right, X(6));
  EXPECT_EQ(a.box.bottom, 154);  // the top edge, passed last
  EXPECT_EQ(a.box.top, 244);
  EXPECT_EQ(a.box.group, 0);
  EXPECT_EQ(a.currentGroup, 0);
  const StyledObject& c = f.display->styled[2];
  EXPECT_EQ(c.box.bottom, 54);
  EXPECT_EQ(c.box.group, 2);
  EXPECT_EQ(c.currentGroup, 1);
}

// A start of 8 and an end of 3 are swapped for drawing, yet each half answers for the item whose
// value lies on its side: the left half for group 1, the right half for group 0. The halves share
// an edge, so no gap is left between them.
TEST(Gantt, ReversedBarReportsTheEndGroupOnItsLeftHalf) {
  FamilyFixture f;
  f.SetTypes(GANTT, AXIS_NONE);
  FixRange(f);
  f.SetData({{8}, {3}});
  f.Draw();
  ASSERT_EQ(f.display->styled.size(), 1u);
  EXPECT_EQ(f.display->styled[0].box.left, X(3));
  EXPECT_EQ(f.display->styled[0].box.right, X(8));
  // Two halves recorded; the drawn bar itself records nothing.
  const std::vector<QVGraphFeedback*> records = f.Feedback();
  ASSERT_EQ(records.size(), 2u);
  CRect left, right;
  records[0]->GetRect(&left);
  records[1]->GetRect(&right);
  EXPECT_EQ(records[0]->GetGroup(), 1);
  EXPECT_EQ(records[1]->GetGroup(), 0);
  EXPECT_EQ(left.left, X(3));
  EXPECT_EQ(left.right, right.left);
  EXPECT_EQ(right.right, X(8));
  // Recording has to be on again after the draw, although the bar itself left no record.
  EXPECT_TRUE(f.chart.GetFeedback());
}

// Values -5 and 20 would map to x -100 and 650, so both ends are brought back to the edges at 50
// and 350.
TEST(Gantt, BarsAreCutAtTheDataRectangle) {
  FamilyFixture f;
  f.SetTypes(GANTT, AXIS_NONE);
  FixRange(f);
  f.SetData({{-5, 1}, {20, 2}});
  f.chart.FindDataItem(1, 1)->SetNull(TRUE);  // no end: no bar
  f.Draw();
  ASSERT_EQ(f.display->styled.size(), 1u);
  EXPECT_EQ(f.display->styled[0].box.left, 50);
  EXPECT_EQ(f.display->styled[0].box.right, 350);
}

// Two groups make a row, so a single group gives none, and both drawing and mapping have to cope
// with a row count of 0.
TEST(Gantt, OneGroupHasNoRow) {
  FamilyFixture f;
  f.SetTypes(GANTT, AXIS_NONE);
  FixRange(f);
  f.SetData({{1, 2}});
  f.Draw();
  EXPECT_TRUE(f.display->styled.empty());
  // The mapping has no row either.
  QVGraphPosition p(&f.chart, 100, 100, nullptr);
  EXPECT_FALSE(p.HasGroup());
}

// The bars of several indexes can share a row, so a point yields a row, named by its start group,
// and a value but no index. One pixel is 1 / 30 = 0.033 of a unit, so the tolerance of 0.05 admits
// an error of about one pixel.
TEST(Gantt, PointMappingFindsTheRowAndValue) {
  FamilyFixture f;
  f.SetTypes(GANTT, AXIS_NONE);
  FixRange(f);
  f.SetData({{2}, {6}, {3}, {9}});
  f.Draw();
  const StyledObject& upper = f.display->styled[1];
  QVGraphPosition p(&f.chart, X(5), (upper.box.top + upper.box.bottom) / 2, nullptr);
  ASSERT_TRUE(p.HasGroup());
  EXPECT_EQ(p.GetGroup(), 2);
  EXPECT_FALSE(p.HasIndex());
  ASSERT_TRUE(p.HasYValue());
  EXPECT_NEAR(p.GetYValue(), 5.0, 0.05);
}

// The upper bar covers about y 54 to 144, which puts the tested point near 99. If the mapping took
// the depth of 60 off the top, two rows of 70 would end at y 110 and the point would miss them.
TEST(Gantt, MappingTakesNoDepthOnIsoAxes) {
  FamilyFixture f;
  f.SetTypes(GANTT, AXIS_ISO_YX);
  f.display->GetStyle()->StyleC &= ~QVG_LABELSTYLE_MASK;  // no labels: the rectangle stays
  f.display->GetStyle()->StyleA |= QVG_A_EXPLICIT_SIZE;
  f.display->GetStyle()->MaxDepth = 60;
  FixRange(f);
  f.SetData({{2}, {6}, {3}, {9}});
  f.Draw();
  ASSERT_EQ(f.display->styled.size(), 2u);
  // The bars fill the whole height, so the upper row is found in the upper half.
  const StyledObject& upper = f.display->styled[1];
  QVGraphPosition p(&f.chart, X(5), (upper.box.top + upper.box.bottom) / 2, nullptr);
  ASSERT_TRUE(p.HasGroup());
  EXPECT_EQ(p.GetGroup(), 2);
}

class GanttAxesTest : public ::testing::Test {
protected:
  // Runs once, before the first fixture and its chart are constructed; each test then has a chart
  // of its own.
  static void SetUpTestSuite() { InitLXchart(); }
  FamilyFixture f;
};

// The scales trade places: the X scale component labels the rows at the left and the Y scale
// component the values below the data. Four groups make two rows, each labelled with the text of
// its start group, so the "-" texts of groups 1 and 3 do not appear.
TEST_F(GanttAxesTest, GroupScaleNamesTheRowsAndValuesRunAlongTheBottom) {
  f.SetTypes(GANTT, AXIS_AUTOMATIC);
  FixRange(f);
  f.SetData({{2}, {6}, {3}, {9}});
  const char* names[] = {"Design", "-", "Build", "-"};
  for (int g = 0; g < 4; ++g) f.chart.SetGroupText(g, names[g], 0);
  // Through the chart's draw loop, where the scale finds the display it labels.
  f.chart.DrawGraph(&f.dc, nullptr);
  auto* groups = dynamic_cast<QVGGroupScale*>(f.display->GetXScaleComponent());
  ASSERT_TRUE(groups);
  ASSERT_EQ(groups->GetLabelCount(), 2);
  EXPECT_EQ(std::string(groups->GetLabel(0)->GetText(1).str()), "Design");
  EXPECT_EQ(std::string(groups->GetLabel(1)->GetText(1).str()), "Build");
  // The first row's label lies below the second's, both left of the data.
  POINT first, second, value;
  groups->GetLabel(0)->GetTextPosition(&first);
  groups->GetLabel(1)->GetTextPosition(&second);
  EXPECT_GT(first.y, second.y);
  EXPECT_LT(first.x, f.display->DisplayRect.left);
  auto* values = dynamic_cast<QVGDecimalScale*>(f.display->GetYScaleComponent());
  ASSERT_TRUE(values);
  EXPECT_FALSE(dynamic_cast<QVGDateScale*>(values));
  values->GetLabel(0)->GetTextPosition(&value);
  EXPECT_GT(value.y, f.display->DisplayRect.bottom);
}

// The axis type changes the kind of value scale, while the rows keep their group scale. A plain
// Draw is enough, as no label position is read.
TEST_F(GanttAxesTest, DateAxisTypeTakesADateScale) {
  f.SetTypes(GANTT, AXIS_GANTT_DATE);
  f.SetData({{45000}, {45030}});
  f.Draw();
  EXPECT_TRUE(dynamic_cast<QVGDateScale*>(f.display->GetYScaleComponent()));
  EXPECT_TRUE(dynamic_cast<QVGGroupScale*>(f.display->GetXScaleComponent()));
}

// Nodes lie at x 50, 200 and 350, the middle one without an item. The stroke stays level at value
// 2, y 210, across the full width, then rises to value 6, y 130, at x 350. Markers and hit records
// come from the two existing items.
TEST(Step, HorizontalThenVerticalStrokes) {
  FamilyFixture f;
  f.SetTypes(STEP, AXIS_NONE);
  FixRange(f);
  f.SetData({{2, NAN, 6}});  // the missing middle item is bridged
  f.Draw();
  ASSERT_EQ(f.display->styledLines.size(), 2u);
  const StyledLine& across = f.display->styledLines[0];
  const StyledLine& up = f.display->styledLines[1];
  EXPECT_EQ(across.x1, 50);
  EXPECT_EQ(across.y1, Y(2));
  EXPECT_EQ(across.x2, 350);
  EXPECT_EQ(across.y2, Y(2));
  EXPECT_EQ(up.x1, 350);
  EXPECT_EQ(up.y2, Y(6));
  EXPECT_EQ(f.display->wigets.size(), 2u);
  EXPECT_EQ(f.Feedback().size(), 2u);
  EXPECT_EQ(f.chart.GetGroupSize(0, FALSE), 3);  // nothing made for the gap... nor beyond
}

TEST(Step, ObjectTypeChoosesMarkersAndLines) {
  struct Case {
    int graph;
    DWORD object;
    size_t markers, lines;
  };
  // The same object type can differ by graph: 0x100 gives markers and lines for STEP but lines
  // alone for STEPLO. Two lines are one step, across and then up.
  const Case cases[] = {
      {STEP, 0x000, 0, 0}, {STEP, 0x200, 2, 0},   {STEP, 0x400, 0, 2},
      {STEP, 0x100, 2, 2}, {STEPLO, 0x200, 2, 0}, {STEPLO, 0x100, 0, 2},
  };
  for (const Case& c : cases) {
    FamilyFixture f;
    f.SetTypes(c.graph, AXIS_NONE);
    FixRange(f);
    f.SetData({{2, 6}});
    for (int i = 0; i < 2; ++i) {
      QVGraphStyle* s = f.chart.FindDataItem(i, 0)->GetStyle();
      s->Style = (s->Style & ~QVG_OBJECTTYPE_MASK) | c.object | QVG_LINE_SOLID;
    }
    f.Draw();
    EXPECT_EQ(f.display->wigets.size(), c.markers) << c.graph << " " << c.object;
    ASSERT_EQ(f.display->styledLines.size(), c.lines) << c.graph << " " << c.object;
    if (c.lines) {
      EXPECT_EQ(f.display->styledLines[0].type, 1);  // solid lines take the group's pen
    }
  }
}

// With one index there is no interval to divide the width by, so the point goes to the left edge.
// Its hit is recorded although there is no second point to join.
TEST(Step, SingleIndexStandsAtTheLeftEdge) {
  FamilyFixture f;
  f.SetTypes(STEPLO, AXIS_NONE);
  FixRange(f);
  f.SetData({{4}});
  f.Draw();
  const std::vector<QVGraphFeedback*> records = f.Feedback();
  ASSERT_EQ(records.size(), 1u);
  CPoint p;
  records[0]->GetPoint(&p);
  EXPECT_EQ(p.x, 50);
  EXPECT_EQ(p.y, Y(4));
}

}  // namespace
