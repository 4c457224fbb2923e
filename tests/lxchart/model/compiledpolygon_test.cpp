#include <gtest/gtest.h>

#include <vector>

#include "lxchart/model/qvgcompiledpolygon.h"

namespace {

std::vector<std::pair<int, int>> Points(const POINT* p, int n) {
  std::vector<std::pair<int, int>> out;
  for (int i = 0; i < n; ++i) out.emplace_back(p[i].x, p[i].y);
  return out;
}

using PointList = std::vector<std::pair<int, int>>;

}  // namespace

TEST(CompiledPolygon, ReservesBuffersInBlocksOf128) {
  const struct {
    int vertices;
    int capacity;
  } cases[] = {{3, 128}, {128, 128}, {129, 256}, {256, 256}, {257, 384}};
  for (const auto& c : cases) {
    QVGCompiledPolygon poly;
    for (int i = 0; i < c.vertices; ++i) poly.AddPoint(i, -i);
    poly.ReserveBuffer();
    EXPECT_EQ(poly.GetBufferCapacity(), c.capacity) << c.vertices;
  }
}

TEST(CompiledPolygon, CompilesWithoutAnExplicitReserve) {
  // Polygons read from text are built point by point; every compile path must
  // make room for the points itself, also after vertices were added later.
  QVGCompiledPolygon poly;
  for (int i = 0; i < 3; ++i) poly.AddPoint(i, i);
  EXPECT_EQ(Points(poly.CompileAt(0, 0), 3), (PointList{{0, 0}, {1, 1}, {2, 2}}));
  for (int i = 3; i < 300; ++i) poly.AddPoint(i, i);
  POINT* p = poly.CompileAt(10, 0);
  EXPECT_EQ(poly.GetBufferCapacity(), 384);
  EXPECT_EQ(p[299].x, 309);
  RECT r = {0, 0, 299, 299};
  p = poly.CompileToRect(&r);
  EXPECT_EQ(p[299].x, 299);
  EXPECT_EQ(p[299].y, 0);
}

TEST(CompiledPolygon, CompileAtScalesRoundsAndMoves) {
  QVGCompiledPolygon box(QVG_SHAPE_BOX);
  box.SetScaleX(2.0);
  box.SetScaleY(2.0);
  EXPECT_EQ(Points(box.CompileAt(100, 200), 5), (PointList{{91, 191}, {110, 191}, {110, 210}, {91, 210}, {91, 191}}));
  EXPECT_FALSE(box.IsDirty());
}

TEST(CompiledPolygon, CompileAtRotatesOnlyWhileAnAngleIsSet) {
  QVGCompiledPolygon poly;
  poly.AddPoint(10, 0);
  poly.SetAngle(90);
  EXPECT_TRUE(poly.GetRotate());
  // y' = trunc(y cos a - x sin a) = -9, then trunc(-9 + 0.5) = -8.
  EXPECT_EQ(Points(poly.CompileAt(0, 0), 1), (PointList{{0, -8}}));
  poly.SetAngleValue(45);
  poly.SetAngle(0);
  EXPECT_FALSE(poly.GetRotate());
  EXPECT_EQ(Points(poly.CompileAt(0, 0), 1), (PointList{{10, 0}}));
}

TEST(CompiledPolygon, CompileToRectFitsTheExtentWithYUp) {
  QVGCompiledPolygon triangle(QVG_SHAPE_TRIANGLE);
  RECT r = {0, 0, 50, 100};
  EXPECT_EQ(Points(triangle.CompileToRect(&r), 4), (PointList{{25, 100}, {50, 0}, {0, 0}, {25, 100}}));
}

TEST(CompiledPolygon, CompileToRectOfAFlatPolygonLiesOnTheMiddle) {
  QVGCompiledPolygon line;
  line.AddPoint(5, 0);
  line.AddPoint(5, 10);
  RECT r = {0, 0, 40, 100};
  EXPECT_EQ(Points(line.CompileToRect(&r), 2), (PointList{{20, 100}, {20, 0}}));
  QVGCompiledPolygon empty;
  EXPECT_EQ(empty.CompileToRect(&r), nullptr);
}

TEST(CompiledPolygon, MakeRegularStepsInWholeDegreesAndCloses) {
  QVGCompiledPolygon poly;
  poly.MakeRegular(7);
  ASSERT_EQ(poly.GetPointCount(), 9);  // 0, 51, ... 357 and the closing copy
  POINT* p = poly.GetPoints();
  // trunc(v + 0.5): -50 compiles to -49.
  EXPECT_EQ(p[0].x, -49);
  EXPECT_EQ(p[0].y, 50);
  EXPECT_EQ(p[8].x, p[0].x);
  EXPECT_EQ(p[8].y, p[0].y);
  // 357 degrees: sin is -0.0523, cos 0.9986.
  EXPECT_EQ(p[7].x, -54);
  EXPECT_EQ(p[7].y, 50);
}

TEST(CompiledPolygon, MakeRegularRefusesSideCountsWithoutAStep) {
  for (int sides : {0, -3, 361, 1000}) {
    QVGCompiledPolygon poly;
    poly.MakeRegular(sides);
    EXPECT_EQ(poly.GetPointCount(), 0) << sides;
  }
}

TEST(CompiledPolygon, StockShapes) {
  const struct {
    unsigned code;
    int points;
  } cases[] = {{QVG_SHAPE_BOX, 5},     {QVG_SHAPE_CIRCLE, 19},   {QVG_SHAPE_TRIANGLE, 4}, {QVG_SHAPE_FLASH, 17},
               {QVG_SHAPE_HEXAGON, 7}, {QVG_SHAPE_PENTAGON, 6}, {QVG_SHAPE_DIAMOND, 5}, {7, 5},
               {99, 5}};
  for (const auto& c : cases) {
    QVGCompiledPolygon poly(c.code);
    EXPECT_EQ(poly.GetPointCount(), c.points) << c.code;
    EXPECT_FALSE(poly.IsDirty()) << c.code;
  }
  QVGCompiledPolygon other(42);
  EXPECT_EQ(Points(other.GetPoints(), 5), (PointList{{-4, -4}, {5, -4}, {5, 5}, {-4, 5}, {-4, -4}}));
}

TEST(CompiledPolygon, AddingVerticesRecompilesGetPoints) {
  QVGCompiledPolygon poly;
  poly.AddPoint(1.4f, 2.6f);
  EXPECT_EQ(Points(poly.GetPoints(), 1), (PointList{{1, 3}}));
  poly.AddPoint(-1.4f, -2.6f);
  EXPECT_TRUE(poly.IsDirty());
  // trunc(v + 0.5) rounds negative halves toward zero, as the device mapping does.
  EXPECT_EQ(Points(poly.GetPoints(), 2), (PointList{{1, 3}, {-0, -2}}));
}
