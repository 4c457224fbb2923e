/*
 * Checks the pixel geometry, drawing order and hit records of bars, stacks, lines, areas and
 * freestyle items, then the clipping and frame steps around them. A typical test builds a fixture,
 * chooses graph and axis types, stores values, calls Draw and reads what the display logged; frame
 * tests read the calls recorded by the device context instead. Types, flags and data have to be in
 * place before Draw. The logs only grow, so cases in a loop each build their own fixture. Unless a
 * test sets another data rectangle, coordinates refer to 300 by 200 pixels starting at (50, 50),
 * with y growing downwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "display_fixture.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/model/qvgraphexception.h"

namespace {

TEST(VBar, GroupsSideBySideInTheirSlot) {
  DisplayFixture f;
  f.SetTypes(VBAR, AXIS_NONE);
  f.SetData({{1, 2, 3}, {4, 5, 6}});
  f.Draw();
  // Range [0, 7] over 200 pixels; slots of 100, bars of 50 / 1.1.
  ASSERT_EQ(f.display->objects.size(), 6u);
  const LoggedObject& a = f.display->objects[0];
  EXPECT_EQ(a.group, 0);
  EXPECT_EQ(a.index, 0);
  EXPECT_EQ(a.left, 54);
  EXPECT_EQ(a.right, 99);
  EXPECT_EQ(a.top, 221);
  EXPECT_EQ(a.bottom, 250);
  EXPECT_EQ(a.type, 0);
  const LoggedObject& b = f.display->objects[1];  // index outer, group inner
  EXPECT_EQ(b.group, 1);
  EXPECT_EQ(b.index, 0);
  // The second bar starts where the first ends; one pixel either way is allowed for rounding.
  EXPECT_NEAR(b.left, 99, 1);
}

TEST(VBar, BaselineFollowsTheRange) {
  struct Case {
    std::vector<double> values;
    DWORD styleA;
    int expectedBottom;  // where the first bar starts
  };
  // -5..10 rounds to -6..12 (zero line at 250 - 6 * 200 / 18); -10..0 hangs from the top; log from the bottom.
  const Case cases[] = {{{-5, 10}, 0, 183}, {{-10, -2}, 0, 50}, {{5, 50}, QVG_A_LOG_SCALE, 250}};
  for (const Case& c : cases) {
    DisplayFixture f;
    f.SetTypes(VBAR, AXIS_NONE);
    f.display->GetStyle()->StyleA |= c.styleA;
    f.SetData({c.values});
    f.Draw();
    ASSERT_EQ(f.display->objects.size(), 2u);
    // With mixed signs the zero line lies inside the rectangle, so the expectation is worked out
    // from the range the display chose: a minimum of -6 and a span of 18 give 250 - 66.7 + 0.5,
    // cut to 183.
    if (c.styleA == 0 && c.values[0] < 0 && c.values[1] > 0) {
      const double p = 200.0 / f.display->YSpan;
      EXPECT_EQ(f.display->objects[0].bottom, (int)(250 + f.display->Scale.Min * p + 0.5));
    } else {
      EXPECT_EQ(f.display->objects[0].bottom, c.expectedBottom);
    }
  }
}

// The depth comes off the width before slots are made: the centre of the 290 pixel slot is 145
// from the left edge, and going back half of the bar's 263.6 gives x 63.
TEST(VBar, PseudoThreeDShrinksAndUsesBoxes) {
  DisplayFixture f;
  f.SetTypes(EX_VBAR, AXIS_AUTOMATIC);
  f.SetData({{1}});
  f.Draw();
  ASSERT_EQ(f.display->objects.size(), 1u);
  EXPECT_EQ(f.display->objects[0].type, 0x600);
  // One slot of 290 pixels after the depth of 10.
  EXPECT_EQ(f.display->objects[0].left, (int)(145 - 290 / 1.1 / 2 + 50));
}

// Indexes 1 and 2 have no item in group 1, so four bars are drawn and entry 2 is the first bar of
// index 1. The group size must stay 1: looking up a missing item while drawing may not create it.
TEST(HBar, RaggedGroupsDrawAsVerticalBarsDo) {
  DisplayFixture f;
  f.SetTypes(HBAR, AXIS_NONE);
  f.SetData({{1, 2, 3}, {4}});
  EXPECT_NO_THROW(f.Draw());
  ASSERT_EQ(f.display->objects.size(), 4u);
  // Index 0 at the bottom: its bars lie below those of index 1.
  EXPECT_GT(f.display->objects[0].bottom, f.display->objects[2].bottom);
  EXPECT_EQ(f.display->objects[0].left, 50);
  EXPECT_EQ(f.chart.GetGroupSize(1, FALSE), 1);
}

// A stacked segment in pixels; lowY is the edge nearer the bottom of the chart and therefore the
// larger number.
struct Segment {
  int group, lowY, highY;
};

std::vector<Segment> Segments(const LoggingDisplay* d) {
  std::vector<Segment> out;
  for (const LoggedObject& o : d->objects) out.push_back({o.group, o.bottom, o.top});
  return out;
}

// A segment ends at its group's own value, not at a running total. The values are therefore taken
// in ascending order, 3, 5, 7, which puts group 2 before group 1; in group order the 5 would end
// below the 7 already reached.
TEST(StackVBar, LevelsNotSums) {
  DisplayFixture f;
  f.SetTypes(STACK_VBAR, AXIS_NONE);
  f.SetData({{3}, {7}, {5}});
  f.Draw();
  const double p = 200.0 / f.display->YSpan;
  // Holds only while the axis starts at 0, as the range minimum is not subtracted.
  auto y = [&](double v) { return (int)(250 - p * v + 0.5); };
  const auto s = Segments(f.display);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].group, 0);
  EXPECT_EQ(s[0].lowY, y(0));
  EXPECT_EQ(s[0].highY, y(3));
  EXPECT_EQ(s[1].group, 2);
  EXPECT_EQ(s[1].highY, y(5));
  EXPECT_EQ(s[2].group, 1);
  EXPECT_EQ(s[2].highY, y(7));
  // One index slot spans the whole width of 300: the bar is 300 / 1.1 wide.
  EXPECT_EQ(f.display->objects[0].left, 63);
  EXPECT_EQ(f.display->objects[0].right, 335);
}

TEST(StackVBar, NegativeValuesHangBelowTheZeroLine) {
  DisplayFixture f;
  f.SetTypes(STACK_VBAR, AXIS_NONE);
  f.SetData({{-2}, {4}, {6}});
  f.Draw();
  const auto s = Segments(f.display);
  ASSERT_EQ(s.size(), 3u);
  const double p = 200.0 / f.display->YSpan;
  // The range starts below zero here, so a value is measured from Scale.Min and the zero line lies
  // above the bottom edge.
  auto y = [&](double v) { return (int)(250 - p * (v - f.display->Scale.Min) + 0.5); };
  EXPECT_EQ(s[0].group, 0);
  EXPECT_EQ(s[0].lowY, y(-2));
  EXPECT_EQ(s[0].highY, y(0));
  EXPECT_EQ(s[1].group, 1);
  EXPECT_EQ(s[2].group, 2);
  EXPECT_EQ(s[2].highY, y(6));
}

// Group 1 ends after index 0, so index 1 yields a segment for group 0 alone. A lookup that made
// the missing item would raise the group size to 2.
TEST(StackVBar, NullItemsGetNoSegmentAndAreNotCreated) {
  DisplayFixture f;
  f.SetTypes(STACK_VBAR, AXIS_NONE);
  f.SetData({{-3, -1}, {-2}});  // all negative: index 1 of group 1 is missing
  f.Draw();
  int forIndex1 = 0;
  for (const LoggedObject& o : f.display->objects) {
    if (o.index == 1) {
      ++forIndex1;
      EXPECT_EQ(o.group, 0);
    }
  }
  EXPECT_EQ(forIndex1, 1);
  EXPECT_EQ(f.chart.GetGroupSize(1, FALSE), 1);
}

TEST(StackHBar, SegmentsRunAlongX) {
  DisplayFixture f;
  f.SetTypes(STACK_HBAR, AXIS_NONE);
  f.SetData({{3}, {7}});
  f.Draw();
  ASSERT_EQ(f.display->objects.size(), 2u);
  EXPECT_EQ(f.display->objects[0].left, 50);
  EXPECT_LT(f.display->objects[0].right, f.display->objects[1].right);
  EXPECT_EQ(f.display->objects[1].group, 1);
  // One index slot spans the whole height of 200: the bar is 200 / 1.1 thick.
  EXPECT_EQ(f.display->objects[0].bottom, 240);
  EXPECT_EQ(f.display->objects[0].top, 58);
}

// Points stand at the ends of intervals, not in slot centres: three indexes span two intervals of
// 150, giving x 50, 200 and 350. Each item logs one call, and from the second item on the call
// starts at the point before.
TEST(Line, PointsAtNodesWithHitRecords) {
  DisplayFixture f;
  f.SetTypes(LINE, AXIS_NONE);
  f.SetData({{1, 2, 3}});
  f.Draw();
  ASSERT_EQ(f.display->dataLines.size(), 3u);
  EXPECT_EQ(f.display->dataLines[0].x1, 50);
  EXPECT_EQ(f.display->dataLines[1].x1, 50);
  EXPECT_EQ(f.display->dataLines[1].x2, 200);
  EXPECT_EQ(f.display->dataLines[2].x2, 350);
  const auto records = f.Feedback();
  ASSERT_EQ(records.size(), 3u);
  CPoint p;
  records[2]->GetPoint(&p);
  EXPECT_EQ(p.x, 350);
  EXPECT_EQ(records[2]->GetIndex(), 2);
}

// Object type 0 suppresses the drawing but not the hit records, so undrawn points can still be
// found.
TEST(Line, ItemsWithoutObjectTypeStillRecordHits) {
  DisplayFixture f;
  f.SetTypes(LINE, AXIS_NONE);
  f.SetData({{1, 2, 3}});
  for (int i = 0; i < 3; ++i) f.chart.FindDataItem(i, 0)->GetStyle()->SetObjectType(0);
  f.Draw();
  EXPECT_TRUE(f.display->dataLines.empty());
  EXPECT_EQ(f.Feedback().size(), 3u);
}

// With index 2 null, the default draws 0-1, 1-3 and 3-4, bridging the gap. The flag drops the
// bridge and leaves two lines. SetNull keeps the item in its place, whereas a NaN given to SetData
// makes none.
TEST(LineOnly, NullBreaksTheLineOnlyWithTheFlag) {
  for (BOOL breaks : {FALSE, TRUE}) {
    DisplayFixture f;
    f.SetTypes(LINEONLY, AXIS_NONE);
    f.SetData({{1, 2, 3, 4, 5}});
    f.chart.FindDataItem(2, 0)->SetNull(TRUE);
    if (breaks) f.display->GetStyle()->StyleA |= QVG_A_BIT18;
    f.Draw();
    EXPECT_EQ(f.display->lines.size(), breaks ? 2u : 3u);
  }
}

// 5000 points on 500 pixels are ten to a column. The hit records are thinned along with the
// drawing, so 500 remain.
TEST(Line, ThinningDrawsAboutOnePointPerColumn) {
  DisplayFixture f;
  f.SetTypes(LINE, AXIS_NONE);
  f.display->SetDataRect(0, 0, 500, 200, TRUE);
  f.display->GetStyle()->StyleB |= QVG_B_THIN_OUT_POINTS;
  for (int i = 0; i < 5000; ++i) f.chart.SetValue(i, 0, i % 7);
  f.Draw();
  EXPECT_EQ(f.Feedback().size(), 500u);
}

// Averages of 2, 9 and 5 give the order 1, 2, 0, since a large area filled late would cover the
// smaller ones. The logged group is CurrentGroup at the time of the fill, so the display has to
// set it before each FillPolygon.
TEST(Area, LargestAverageFilledFirst) {
  for (BOOL stored : {FALSE, TRUE}) {
    DisplayFixture f;
    f.SetTypes(AREA, AXIS_NONE);
    f.SetData({{2, 2}, {9, 9}, {5, 5}});
    if (stored) f.display->GetStyle()->StyleA |= QVG_A_AREAS_STORED_ORDER;
    f.Draw();
    const std::vector<int> expected = stored ? std::vector<int>{0, 1, 2} : std::vector<int>{1, 2, 0};
    EXPECT_EQ(f.display->polygonGroups, expected);
    ASSERT_EQ(f.display->polygons[0].size(), 5u);
    EXPECT_EQ(f.display->polygons[0][2].y, 250);  // closed along the baseline
  }
}

// The null items still exist, so group 1 has a size but no point to draw, and it must be passed
// over.
TEST(Area, GroupWithoutPointsHasNoPolygon) {
  DisplayFixture f;
  f.SetTypes(AREA, AXIS_NONE);
  f.SetData({{1, 2}, {3, 4}});
  f.chart.FindDataItem(0, 1)->SetNull(TRUE);
  f.chart.FindDataItem(1, 1)->SetNull(TRUE);
  f.Draw();
  EXPECT_EQ(f.display->polygons.size(), 1u);
}

TEST(Freestyle, EachItemAsItsStyleSays) {
  DisplayFixture f;
  f.SetTypes(FREESTYLE, AXIS_NONE);
  f.SetData({{1, 2, 3}});
  f.chart.FindDataItem(0, 0)->GetStyle()->SetObjectType(0x500);
  f.chart.FindDataItem(1, 0)->GetStyle()->SetObjectType(0x200);
  f.chart.FindDataItem(2, 0)->GetStyle()->SetObjectType(0x200);
  f.Draw();
  ASSERT_EQ(f.display->objects.size(), 1u);
  EXPECT_EQ(f.display->objects[0].bottom, 250);
  EXPECT_EQ(f.display->lines.size(), 2u);  // from the bar's point on
  // The bar goes to the logging DrawDataObject, which records no hit, so the two line items
  // account for both records.
  EXPECT_EQ(f.Feedback().size(), 2u);
  EXPECT_EQ(f.display->lines[0].x1, 100);  // slot centres of 100 pixel slots
}

// On a 0 to 10 axis, 1e300 scales to far more than an int can hold, and converting such a double
// is undefined in C++. It has to be limited before the cast, to a result within the signed 16-bit
// range.
TEST(Clamping, FarValuesStayInsideTheDeviceRange) {
  DisplayFixture f;
  f.SetTypes(VBAR, AXIS_NONE);
  f.SetData({{1e300, -1e300, 5}});
  f.display->SetMinRangeY(0);
  f.display->SetMaxRangeY(10);
  f.display->GetStyle()->SetManualRange(TRUE);
  f.Draw();
  ASSERT_EQ(f.display->objects.size(), 3u);
  for (const LoggedObject& o : f.display->objects) {
    EXPECT_GT(o.top, -32768);
    EXPECT_LT(o.top, 32768);
  }
}

class ThrowingDisplay : public QVGraphDisplay {
public:
  void DrawVBar() override { ThrowGraphException(QVGERR_INCOMPATIBLE_TYPE); }
};

// Draw must let the exception out and still pop every clip it pushed, or later drawing on the same
// chart would stay clipped.
TEST(Draw, ClipStackUnwoundWhenAFamilyRaises) {
  ClipCountingGraph chart;
  auto* d = new ThrowingDisplay;
  chart.AddComponent(d);
  QVGraph::ApplyDisplayTypes(d->GetStyle(), VBAR << 16, AXIS_NONE << 24);
  d->SetDataRect(10, 10, 100, 100, TRUE);
  chart.SetValue(0, 0, 1.0);
  CRecordingDC dc(200, 200);
  chart.PrepareSurface(&dc, nullptr);
  d->DrawPass = 1;
  try {
    d->Draw(&dc, nullptr);
    ADD_FAILURE() << "no exception";
  } catch (QVGraphException* e) {
    // The exception is caught by pointer, so the handler has to release it.
    e->Delete();
  }
  EXPECT_EQ(chart.ClipDepth(), 0);
  chart.ClearDrawContext();
}

// Data primitives are logged and never reach the device, so LineTo calls come from the frame and
// axes, while the last SelectClipPath stands for the data step. Comparing their positions shows
// which came first.
TEST(Draw, FrameAndDataOrder) {
  for (BOOL dataFirst : {FALSE, TRUE}) {
    DisplayFixture f;
    f.SetTypes(VBAR, AXIS_CLASSIC);
    f.SetData({{1}});
    if (dataFirst) f.display->GetStyle()->StyleA |= QVG_A_DATA_BEFORE_FRAME;
    f.Draw();
    // The frame is the last four LineTo calls when the frame lies on top.
    const auto& calls = f.dc.GetCalls();
    int lastLine = -1, clip = -1;
    for (int i = 0; i < (int)calls.size(); ++i) {
      if (calls[i].name == "LineTo") lastLine = i;
      if (calls[i].name == "SelectClipPath") clip = i;
    }
    ASSERT_GE(lastLine, 0);
    ASSERT_GE(clip, 0);
    EXPECT_EQ(lastLine > clip, dataFirst != FALSE);
  }
}

TEST(Draw, NoAxesFlagDrawsNoFrame) {
  int lines[2] = {};
  for (BOOL noAxes : {FALSE, TRUE}) {
    DisplayFixture f;
    f.SetTypes(VBAR, AXIS_CLASSIC);
    f.display->GetStyle()->SetNoAxes(noAxes);
    f.display->GetStyle()->StyleC &= ~(DWORD)QVG_LABELSTYLE_MASK;  // no axis labels, so no ticks or grid
    f.SetData({{1}});
    f.Draw();
    lines[noAxes ? 1 : 0] = f.dc.Count("LineTo");
    EXPECT_EQ(f.display->objects.size(), 1u);
  }
  EXPECT_EQ(lines[0] - lines[1], 4);  // the four sides of the frame
}

// The depth is 10, so the back wall starts at x 60 and ends at y 240. It is passed as 241 because
// GDI's Rectangle leaves out the right and bottom edges.
TEST(Frame, IsoFrameHasWallsAndFloor) {
  DisplayFixture f;
  f.SetTypes(VBAR, AXIS_ISO_CLASSIC);
  f.SetData({{1}});
  f.Draw();
  EXPECT_EQ(f.dc.Count("Polygon"), 2);
  const auto rects = f.dc.Calls("Rectangle");
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects.back()->logical[0], 60);  // back wall moved right by the depth
  EXPECT_EQ(rects.back()->logical[3], 241);
}

// The frame is drawn alone between BeginDraw and EndDraw, with one tick added by hand. Tick marks
// are switched off so that the first MoveTo belongs to the grid line.
TEST(Frame, FillAndGridFromTickLists) {
  DisplayFixture f;
  f.SetTypes(VBAR, AXIS_CLASSIC);
  f.display->GetStyle()->StyleA |= QVG_A_FILL_DISPLAY_AREA | QVG_A_NO_Y_TICKS | QVG_A_NO_X_TICKS;
  f.display->GetYTickList()->AddTail(new POINT{50, 150});
  f.SetData({{1}});
  f.display->DrawPass = 1;
  f.chart.PrepareSurface(&f.dc, nullptr);
  f.display->BeginDraw(&f.dc, nullptr);
  f.display->DrawClassicFrame();
  f.display->EndDraw();
  f.chart.ClearDrawContext();
  const auto rects = f.dc.Calls("Rectangle");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0]->logical[2], 351);
  const auto moves = f.dc.Calls("MoveTo");
  ASSERT_GE(moves.size(), 2u);
  EXPECT_EQ(moves[0]->logical[1], 150);  // the grid line at the tick
}

}  // namespace
