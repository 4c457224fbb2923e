#include <gtest/gtest.h>

#include "logged_family.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/model/qvgraphexception.h"

namespace {

// A 0..10 axis over the 200 pixels of the fixture: 20 pixels a unit.
void FixRange(FamilyFixture& f) {
  f.display->SetMinRangeY(0);
  f.display->SetMaxRangeY(10);
  f.display->GetStyle()->SetManualRange(TRUE);
}
int Y(double v) { return (int)(250 - 20 * v + 0.5); }

// An item that has held lo and hi and now holds value.
void SetHiLo(FamilyFixture& f, int index, int group, double lo, double hi, double value) {
  f.chart.SetValue(index, group, lo);
  f.chart.SetValue(index, group, hi);
  f.chart.SetValue(index, group, value);
}

TEST(Stock, BoxesFromTheHighDownToTheLowSplitAtTheValue) {
  FamilyFixture f;
  f.SetTypes(STOCK, AXIS_NONE);
  FixRange(f);
  SetHiLo(f, 0, 0, 2, 8, 5);
  SetHiLo(f, 1, 0, 1, 4, 4);  // at its high: an empty upper box
  f.Draw();
  ASSERT_EQ(f.display->styled.size(), 4u);
  // Slots of 150, bars of 150 / 1.1 centred in them.
  const StyledObject& upper = f.display->styled[0];
  EXPECT_EQ(upper.box.left, 56);
  EXPECT_EQ(upper.box.right, 192);
  EXPECT_EQ(upper.box.top, Y(8));
  EXPECT_EQ(upper.box.bottom, Y(5));
  EXPECT_EQ(upper.style & QVG_INTERIOR_MASK, 0x10u);
  EXPECT_EQ(upper.currentGroup, 0);
  const StyledObject& lower = f.display->styled[1];
  EXPECT_EQ(lower.box.top, Y(5));
  EXPECT_EQ(lower.box.bottom, Y(2));
  EXPECT_EQ(lower.currentGroup, 1);
  EXPECT_EQ(f.display->styled[2].box.top, f.display->styled[2].box.bottom);
  ASSERT_EQ(f.display->wigets.size(), 2u);
  EXPECT_EQ(f.display->wigets[0].x, 124);
  EXPECT_EQ(f.display->wigets[0].y, Y(5));
  // The point is recorded, the boxes are drawn through the primitive.
  EXPECT_EQ(f.Feedback().size(), 6u);
}

TEST(Stock, SolidListStyleColoursTheBoxesWithItsTwoColours) {
  FamilyFixture f;
  f.SetTypes(STOCK, AXIS_NONE);
  FixRange(f);
  SetHiLo(f, 0, 0, 2, 8, 5);
  QVGraphStyle* list = f.chart.GetGroup(0, FALSE)->GetStyle();
  list->Style = (list->Style & ~QVG_INTERIOR_MASK) | 0x20;
  list->RGBColorA = 0x0000FF;
  list->RGBColorB = 0x00FF00;
  f.Draw();
  ASSERT_EQ(f.display->styled.size(), 2u);
  EXPECT_EQ(f.display->styled[0].style & QVG_INTERIOR_MASK, 0x20u);
  EXPECT_EQ(f.display->styled[0].colorA, 0x0000FFu);
  EXPECT_EQ(f.display->styled[1].colorA, 0x00FF00u);
  // The item's own style is not touched.
  EXPECT_EQ(f.chart.FindDataItem(0, 0)->GetStyle()->Style, QVGraphStyle().Style);
}

TEST(Stock, PaintCreatesNothingAndSkipsGaps) {
  FamilyFixture f;
  f.SetTypes(STOCK, AXIS_NONE);
  FixRange(f);
  f.SetData({{1, NAN, 3}, {2}});
  f.display->SetScope(-1, 2147483646, -1, -1);
  const int before = f.ItemCount();
  f.Draw();
  EXPECT_EQ(f.ItemCount(), before);
  EXPECT_EQ(f.display->wigets.size(), 3u);
}

TEST(AreaStock, TwoBandsPerGroupAroundTheValues) {
  FamilyFixture f;
  f.SetTypes(AREASTOCK, AXIS_NONE);
  FixRange(f);
  SetHiLo(f, 0, 0, 2, 8, 5);
  SetHiLo(f, 1, 0, 3, 9, 6);
  SetHiLo(f, 2, 0, 1, 7, 4);
  f.Draw();
  ASSERT_EQ(f.display->polygons.size(), 2u);
  const std::vector<POINT>& upper = f.display->polygons[0];
  const std::vector<POINT>& lower = f.display->polygons[1];
  ASSERT_EQ(upper.size(), 7u);
  ASSERT_EQ(lower.size(), 7u);
  // Forward along the values, back along the highs (lows), closed.
  EXPECT_EQ(upper[0].x, 50);
  EXPECT_EQ(upper[0].y, Y(5));
  EXPECT_EQ(upper[2].x, 350);
  EXPECT_EQ(upper[3].x, 350);
  EXPECT_EQ(upper[3].y, Y(7));
  EXPECT_EQ(lower[3].y, Y(1));
  EXPECT_EQ(upper[5].y, Y(8));
  EXPECT_EQ(upper[6].x, upper[0].x);
  EXPECT_EQ(upper[6].y, upper[0].y);
  EXPECT_EQ(f.display->polygonGroups[0], 0);
  EXPECT_EQ(f.display->polygonGroups[1], 1);
}

TEST(AreaStock, SingleIndexStaysAtTheLeftEdge) {
  FamilyFixture f;
  f.SetTypes(AREASTOCK, AXIS_NONE);
  FixRange(f);
  SetHiLo(f, 0, 0, 2, 8, 5);
  f.Draw();
  ASSERT_EQ(f.display->polygons.size(), 2u);
  for (const POINT& p : f.display->polygons[0]) EXPECT_EQ(p.x, 50);
}

// Quadruples of groups: high, low, open, close.
void SetCandle(FamilyFixture& f, int index, int firstGroup, double hi, double lo, double open, double close) {
  f.chart.SetValue(index, firstGroup, hi);
  f.chart.SetValue(index, firstGroup + 1, lo);
  f.chart.SetValue(index, firstGroup + 2, open);
  f.chart.SetValue(index, firstGroup + 3, close);
}

TEST(Candle, TwoQuadruplesSideBySideInTheirTableColours) {
  FamilyFixture f;
  f.SetTypes(CANDLE, AXIS_NONE);
  FixRange(f);
  SetCandle(f, 0, 0, 9, 1, 3, 7);  // rising
  SetCandle(f, 0, 4, 8, 2, 6, 4);  // falling
  f.Draw();
  ASSERT_EQ(f.display->styled.size(), 2u);
  const StyledObject& a = f.display->styled[0];
  const StyledObject& b = f.display->styled[1];
  // One slot of 300, candles of 300 / 2 / 1.1.
  EXPECT_EQ(a.box.left, 63);
  EXPECT_EQ(b.box.left, 200);  // the slot centre
  EXPECT_EQ(a.box.top, Y(3));
  EXPECT_EQ(a.box.bottom, Y(7));
  EXPECT_EQ(a.box.group, 0);
  EXPECT_EQ(b.box.group, 1);
  EXPECT_EQ(a.style & QVG_INTERIOR_MASK, 0x20u);
  EXPECT_EQ(a.colorA, 0xFF0000u);  // rising, table 0
  EXPECT_EQ(b.colorA, 0x008000u);  // falling, table 1
  ASSERT_EQ(f.display->styledLines.size(), 2u);  // the wicks
  EXPECT_EQ(f.display->styledLines[0].y1, Y(9));
  EXPECT_EQ(f.display->styledLines[0].y2, Y(1));
  EXPECT_EQ(f.display->styledLines[1].index, 1);
}

TEST(Candle, HitRecordsAreTheFourValuePointsOnly) {
  FamilyFixture f;
  f.SetTypes(CANDLE, AXIS_NONE);
  FixRange(f);
  SetCandle(f, 0, 0, 9, 1, 3, 7);
  f.Draw();
  const std::vector<QVGraphFeedback*> records = f.Feedback();
  ASSERT_EQ(records.size(), 4u);
  const int groups[4] = {0, 2, 1, 3};  // high, open, low, close
  const int ys[4] = {Y(9), Y(3), Y(1), Y(7)};
  for (int q = 0; q < 4; ++q) {
    CPoint p;
    records[q]->GetPoint(&p);
    EXPECT_EQ(records[q]->GetGroup(), groups[q]);
    EXPECT_EQ(p.y, ys[q]);
  }
  EXPECT_TRUE(f.chart.GetFeedback());  // recording back on
  EXPECT_EQ(f.chart.HitTest(200, Y(5)), nullptr);  // the body itself
}

TEST(Candle, MissingHighSkipsTheCandle) {
  FamilyFixture f;
  f.SetTypes(SHADED_CANDLE, AXIS_NONE);
  FixRange(f);
  SetCandle(f, 0, 0, 9, 1, 3, 7);
  SetCandle(f, 1, 0, 9, 1, 3, 7);
  f.chart.FindDataItem(1, 0)->SetNull(TRUE);
  f.Draw();
  ASSERT_EQ(f.display->styled.size(), 1u);
  EXPECT_EQ(f.display->styled[0].box.index, 0);
}

TEST(Candle, ShadedBodiesByDirection) {
  struct Case {
    double open, close;
    DWORD interior;
    COLORREF a, b;
  };
  const Case cases[] = {
      {3, 7, 0x30, 0xFF0000, 0x800000},  // rising: A then B
      {7, 3, 0x30, 0x800000, 0xFF0000},  // falling: swapped
      {5, 5, 0x20, 0x800000, 0},         // flat: solid table B
  };
  for (const Case& c : cases) {
    FamilyFixture f;
    f.SetTypes(SHADED_CANDLE, AXIS_NONE);
    FixRange(f);
    SetCandle(f, 0, 0, 9, 1, c.open, c.close);
    f.Draw();
    ASSERT_EQ(f.display->styled.size(), 1u);
    EXPECT_EQ(f.display->styled[0].style & QVG_INTERIOR_MASK, c.interior);
    EXPECT_EQ(f.display->styled[0].colorA, c.a);
    if (c.interior == 0x30) {
      EXPECT_EQ(f.display->styled[0].colorB, c.b);
    }
  }
}

TEST(Candle, HighLowOpenCloseTicks) {
  FamilyFixture f;
  f.SetTypes(HILO_OPENCLOSE, AXIS_NONE);
  FixRange(f);
  SetCandle(f, 0, 0, 9, 1, 3, 7);
  f.Draw();
  EXPECT_TRUE(f.display->styled.empty());
  ASSERT_EQ(f.display->styledLines.size(), 3u);
  const StyledLine& bar = f.display->styledLines[0];
  const StyledLine& open = f.display->styledLines[1];
  const StyledLine& close = f.display->styledLines[2];
  EXPECT_EQ(bar.x1, bar.x2);
  EXPECT_EQ(open.y1, Y(3));
  EXPECT_LT(open.x1, open.x2);
  EXPECT_EQ(open.x2, bar.x1);  // left of the bar
  EXPECT_EQ(close.x1, bar.x1);  // right of it
  EXPECT_EQ(close.y1, Y(7));
}

TEST(Candle, GroupsNotInQuadruplesRaise) {
  for (int groups : {3, 6}) {
    FamilyFixture f;
    f.SetTypes(CANDLE, AXIS_NONE);
    FixRange(f);
    for (int g = 0; g < groups; ++g) f.chart.SetValue(0, g, 5);
    try {
      f.Draw();
      ADD_FAILURE() << groups << " groups drew";
    } catch (QVGraphException* e) {
      EXPECT_EQ(e->GetErrorCode(), QVGERR_INCOMPATIBLE_TYPE);
      e->Delete();
    }
    EXPECT_TRUE(f.display->styled.empty());
    EXPECT_EQ(f.chart.ClipDepth(), 0);
    f.chart.ClearDrawContext();
  }
}

}  // namespace
