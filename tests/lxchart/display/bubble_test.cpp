#include <gtest/gtest.h>

#include <cmath>

#include "xy_fixture.h"

namespace {

constexpr DWORD kAxisUnits = 1u << 25;  // StyleB: sizes and lengths in axis units

CPoint PointOf(QVGraphFeedback* f) {
  CPoint p;
  f->GetPoint(&p);
  return p;
}

void SetFixedRanges(XYFixture& f, double minX, double maxX, double minY, double maxY) {
  f.display->GetStyle()->StyleA |= QVG_A_MANUAL_RANGE;
  f.display->SetMinRangeX(minX);
  f.display->SetMaxRangeX(maxX);
  f.display->SetMinRangeY(minY);
  f.display->SetMaxRangeY(maxY);
}

TEST(Bubble, TriplesDrawnLargestFirst) {
  XYFixture f;
  f.SetTypes(BUBBLE, AXIS_NONE);
  // Two triples; the seventh group is ignored.
  f.SetData({{1}, {1}, {1}, {5}, {5}, {2}, {100}});
  ASSERT_EQ(f.Draw(), 0);
  EXPECT_LT(f.display->LastXScale.Max, 100);
  const auto& o = f.display->objects;
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0].group, 3);
  EXPECT_EQ(o[1].group, 0);
  EXPECT_GT(o[0].right - o[0].left, o[1].right - o[1].left);
  EXPECT_EQ(o[0].type, 0x1100);
  // Centred on the point, radius in axis units.
  const int px = f.PixelX(5), rx = (int)(2 * 300 / f.display->LastXScale.GetRange() + 0.5);
  EXPECT_EQ(o[0].left, px - rx);
  EXPECT_EQ(o[0].right, px + rx);
}

TEST(Bubble, AreaSizesAndSquares) {
  for (BOOL square : {FALSE, TRUE}) {
    XYFixture f;
    f.SetTypes(BUBBLE_AREA, AXIS_NONE);
    SetFixedRanges(f, 0, 10, 0, 10);
    f.SetData({{5}, {5}, {4}});
    if (square) f.chart.FindDataItem(0, 0)->GetStyle()->SetObjectType(0x500);
    ASSERT_EQ(f.Draw(), 0);
    ASSERT_EQ(f.display->objects.size(), 1u);
    const LoggedObject& o = f.display->objects[0];
    EXPECT_EQ(o.type, square ? 0x500 : 0x1100);
    const double r = square ? 2.0 : std::sqrt(4 / 3.1415926);
    EXPECT_EQ(o.right - f.PixelX(5), (int)(r * 30 + 0.5));
  }
}

TEST(Bubble, OutsideTheDataRectangleNothing) {
  XYFixture f;
  f.SetTypes(BUBBLE, AXIS_NONE);
  SetFixedRanges(f, 0, 10, 0, 10);
  f.SetData({{5, 100}, {5, 5}, {1, 1}});
  ASSERT_EQ(f.Draw(), 0);
  ASSERT_EQ(f.display->objects.size(), 1u);
  EXPECT_EQ(f.display->objects[0].index, 0);
  EXPECT_TRUE(f.Feedback().empty());
  EXPECT_EQ(f.CrossLines().size(), 0);
}

TEST(Bubble, PixelSizesAndCrosses) {
  XYFixture f;
  f.SetTypes(BUBBLE, AXIS_NONE);
  f.display->GetStyle()->SetExplicitSize(TRUE);
  f.display->GetStyle()->SetMaxWidth(0);  // the basis is then 20 pixels
  SetFixedRanges(f, 0, 10, 0, 10);
  f.SetData({{2, 8}, {2, 8}, {3, 0.03}});
  ASSERT_EQ(f.Draw(), 0);
  ASSERT_EQ(f.display->objects.size(), 1u);
  const LoggedObject& o = f.display->objects[0];
  EXPECT_EQ(o.right - o.left, 40);
  // The bubble too small to show is a cross with a hit record at its point.
  const auto fb = f.Feedback();
  ASSERT_EQ(fb.size(), 1u);
  EXPECT_EQ(PointOf(fb[0]), CPoint(f.PixelX(8), f.PixelY(8)));
  EXPECT_EQ(fb[0]->GetIndex(), 1);
  const auto lines = f.CrossLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->penWidth, 2);
}

TEST(Bubble, HugeBubblesStayInTheDeviceRange) {
  XYFixture f;
  f.SetTypes(BUBBLE, AXIS_NONE);
  f.display->GetStyle()->SetExplicitSize(TRUE);
  f.display->GetStyle()->SetMaxWidth(1e12);
  SetFixedRanges(f, 0, 10, 0, 10);
  f.SetData({{5}, {5}, {1}});
  ASSERT_EQ(f.Draw(), 0);
  ASSERT_EQ(f.display->objects.size(), 1u);
  const LoggedObject& o = f.display->objects[0];
  const int limit = 32767 - f.dc.GetDeviceCaps(LOGPIXELSX) / 2;
  EXPECT_GE(o.left, -limit);
  EXPECT_LE(o.right, limit);
  EXPECT_GT(o.right - o.left, 60000);
}

TEST(BubbleRange, SizesInAxisUnitsWidenTheRanges) {
  XYFixture f;
  f.SetTypes(BUBBLE, AXIS_NONE);
  f.display->GetStyle()->StyleB |= kAxisUnits;
  f.SetData({{10}, {20}, {3}});
  f.CalcRawRanges();
  EXPECT_DOUBLE_EQ(f.display->ScaleX.Min, 7);
  EXPECT_DOUBLE_EQ(f.display->ScaleX.Max, 13);
  EXPECT_DOUBLE_EQ(f.display->Scale.Min, 17);
  EXPECT_DOUBLE_EQ(f.display->Scale.Max, 23);
  // With X fixed, a bubble counts for Y when its extent overlaps the fixed range.
  XYFixture g;
  g.SetTypes(BUBBLE, AXIS_NONE);
  g.display->GetStyle()->StyleB |= kAxisUnits;
  SetFixedRanges(g, 0, 8, 0, 0);
  g.SetData({{10, 20}, {20, 100}, {3, 1}});
  g.CalcRawRanges();
  EXPECT_DOUBLE_EQ(g.display->Scale.Min, 17);
  EXPECT_DOUBLE_EQ(g.display->Scale.Max, 23);
}

TEST(BubbleAndVector, WrongDataRaise) {
  struct Case {
    int graph;
    int groups;
    DWORD styleA;
    int code;
  };
  const Case cases[] = {
      {BUBBLE, 2, 0, QVGERR_INCOMPATIBLE_TYPE},
      {BUBBLE_AREA, 3, QVG_A_LOG_SCALE, QVGERR_NOT_LOGARITHMIC},
      {VECTOR_TAIL, 3, 0, QVGERR_INCOMPATIBLE_TYPE},
      {VECTOR_OFFSET, 4, QVG_A_LOG_SCALE, QVGERR_NOT_LOGARITHMIC},
      {VECTOR_CENTER, 4, 0, 0},
  };
  for (const Case& c : cases) {
    XYFixture f;
    f.SetTypes(c.graph, AXIS_NONE);
    f.display->GetStyle()->StyleA |= c.styleA;
    f.SetData(std::vector<std::vector<double>>((size_t)c.groups, {1, 2}));
    EXPECT_EQ(f.Draw(), c.code) << c.graph;
    EXPECT_EQ(f.chart.ClipDepth(), 0);
  }
}

TEST(Vector, TailArrowsFromThePoint) {
  XYFixture f;
  f.SetTypes(VECTOR_TAIL, AXIS_NONE);
  SetFixedRanges(f, 0, 10, 0, 10);
  // Direction 90 points right, 0 points up; lengths in axis units.
  f.SetData({{2, 6}, {2, 6}, {90, 0}, {3, 2}});
  ASSERT_EQ(f.Draw(), 0);
  const auto& lines = f.display->dataLines;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].x1, f.PixelX(2));
  EXPECT_EQ(lines[0].y1, f.PixelY(2));
  EXPECT_EQ(lines[0].x2, f.PixelX(5));
  EXPECT_EQ(lines[0].y2, lines[0].y1);
  EXPECT_EQ(lines[1].x2, lines[1].x1);
  EXPECT_EQ(lines[1].y2, f.PixelY(8));
  EXPECT_EQ(f.display->lineObjectTypes[0], 0x1200);
  EXPECT_EQ(f.display->colours, (std::vector<int>{0, 1}));
  ASSERT_EQ(f.display->symbols.size(), 2u);
  // A hit record at the point (x group) and one at the arrow's end (third group).
  const auto fb = f.Feedback();
  ASSERT_EQ(fb.size(), 4u);
  EXPECT_EQ(fb[0]->GetGroup(), 0);
  EXPECT_EQ(fb[1]->GetGroup(), 2);
  EXPECT_EQ(PointOf(fb[1]), CPoint(lines[0].x2, lines[0].y2));
}

TEST(Vector, ZeroLengthShowsACross) {
  XYFixture f;
  f.SetTypes(VECTOR_TAIL, AXIS_NONE);
  SetFixedRanges(f, 0, 10, 0, 10);
  f.SetData({{5}, {5}, {45}, {0}});
  ASSERT_EQ(f.Draw(), 0);
  EXPECT_TRUE(f.display->dataLines.empty());
  EXPECT_EQ(f.Feedback().size(), 1u);
  EXPECT_EQ(f.CrossLines().size(), 2);
}

TEST(Vector, CentredAndOffsetArrows) {
  {
    XYFixture f;
    f.SetTypes(VECTOR_CENTER, AXIS_NONE);
    SetFixedRanges(f, 0, 10, 0, 10);
    f.SetData({{5}, {5}, {90}, {4}});
    ASSERT_EQ(f.Draw(), 0);
    ASSERT_EQ(f.display->dataLines.size(), 1u);
    const LoggedLine& l = f.display->dataLines[0];
    EXPECT_EQ(l.x1, f.PixelX(3));
    EXPECT_EQ(l.x2, f.PixelX(7));
  }
  {
    XYFixture f;
    f.SetTypes(VECTOR_OFFSET, AXIS_NONE);
    SetFixedRanges(f, 0, 10, 0, 10);
    f.SetData({{2}, {3}, {4}, {5}});
    ASSERT_EQ(f.Draw(), 0);
    ASSERT_EQ(f.display->dataLines.size(), 1u);
    const LoggedLine& l = f.display->dataLines[0];
    EXPECT_EQ(CPoint(l.x2, l.y2), CPoint(f.PixelX(6), f.PixelY(8)));
  }
  {
    // An offset vector's end widens the automatic ranges.
    XYFixture f;
    f.SetTypes(VECTOR_OFFSET, AXIS_NONE);
    f.SetData({{2}, {3}, {4}, {-5}});
    f.CalcRawRanges();
    EXPECT_DOUBLE_EQ(f.display->ScaleX.Max, 6);
    EXPECT_DOUBLE_EQ(f.display->Scale.Min, -2);
  }
}

TEST(Vector, PixelLengthsRelativeToTheLongest) {
  XYFixture f;
  f.SetTypes(VECTOR_TAIL, AXIS_NONE);
  f.display->GetStyle()->SetExplicitSize(TRUE);
  f.display->GetStyle()->SetMaxWidth(40);
  SetFixedRanges(f, 0, 10, 0, 10);
  f.SetData({{2, 2}, {2, 6}, {90, 90}, {1, 2}});
  ASSERT_EQ(f.Draw(), 0);
  const auto& lines = f.display->dataLines;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].x2 - lines[0].x1, 20);
  EXPECT_EQ(lines[1].x2 - lines[1].x1, 40);
}

}  // namespace
