#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/core/geometry.h"

TEST(CRectTest, PointsOnTheRightAndBottomEdgesAreOutside) {
  CRect r(0, 0, 10, 5);
  EXPECT_TRUE(r.PtInRect(CPoint(0, 0)));
  EXPECT_TRUE(r.PtInRect(CPoint(9, 4)));
  EXPECT_FALSE(r.PtInRect(CPoint(10, 4)));
  EXPECT_FALSE(r.PtInRect(CPoint(9, 5)));
  EXPECT_FALSE(r.PtInRect(CPoint(-1, 0)));
  CRect flipped(10, 5, 0, 0);  // not normalised: contains nothing
  EXPECT_TRUE(flipped.IsRectEmpty());
  EXPECT_FALSE(flipped.PtInRect(CPoint(5, 2)));
  flipped.NormalizeRect();
  EXPECT_EQ(flipped, r);
}

TEST(CRectTest, IntersectionAndUnion) {
  CRect a(0, 0, 10, 10), b(5, 5, 20, 20), c;
  EXPECT_TRUE(c.IntersectRect(a, b));
  EXPECT_EQ(c, CRect(5, 5, 10, 10));
  EXPECT_FALSE(c.IntersectRect(a, CRect(10, 0, 20, 10)));  // touching edges share no pixel
  EXPECT_TRUE(c.IsRectNull());
  EXPECT_TRUE(c.UnionRect(a, b));
  EXPECT_EQ(c, CRect(0, 0, 20, 20));
  EXPECT_TRUE(c.UnionRect(a, CRect(50, 50, 50, 60)));  // an empty rectangle adds nothing
  EXPECT_EQ(c, a);
  EXPECT_FALSE(c.UnionRect(CRect(), CRect(3, 3, 3, 3)));
  EXPECT_EQ(a & b, CRect(5, 5, 10, 10));
  EXPECT_EQ(a | b, CRect(0, 0, 20, 20));
}

TEST(CRectTest, InflateDeflateOffset) {
  CRect r(10, 20, 30, 40);
  r.InflateRect(2, 3);
  EXPECT_EQ(r, CRect(8, 17, 32, 43));
  r.DeflateRect(1, 2, 3, 4);
  EXPECT_EQ(r, CRect(9, 19, 29, 39));
  r.OffsetRect(-9, 1);
  EXPECT_EQ(r, CRect(0, 20, 20, 40));
  EXPECT_EQ(r.Size(), CSize(20, 20));
  EXPECT_EQ(r.CenterPoint(), CPoint(10, 30));
  r.MoveToXY(5, 5);
  EXPECT_EQ(r, CRect(5, 5, 25, 25));
  EXPECT_EQ(CPoint(7, 9) - CPoint(2, 4), CSize(5, 5));
}

TEST(DeviceCoord, TruncatesLikeACastAndSaturatesAtTheDeviceRange) {
  struct Case {
    double v;
    int device;
  };
  const Case cases[] = {
      {0.0, 0},        {2.9, 2},          {-2.9, -2},          {123456.5, 123456},
      {134217726.9, 134217726},           {134217727.0, kMaxDeviceCoord},          {1e300, kMaxDeviceCoord},
      {-1e300, -kMaxDeviceCoord},         {INFINITY, kMaxDeviceCoord},             {-INFINITY, -kMaxDeviceCoord},
      {NAN, 0},        {-NAN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DeviceCoord(c.v), c.device) << c.v;
  EXPECT_EQ(kMaxDeviceCoord, (1 << 27) - 1);
}

TEST(CRectTest, ArithmeticOnRectanglesAtTheIntLimitsSaturates) {
  CRect wide(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(wide.Width(), INT_MAX);
  EXPECT_EQ(wide.Height(), INT_MAX);
  EXPECT_EQ(wide.CenterPoint(), CPoint(0, 0));
  EXPECT_EQ(CRect(INT_MAX - 1, INT_MAX - 3, INT_MAX, INT_MAX).CenterPoint(), CPoint(INT_MAX - 1, INT_MAX - 2));
  CRect r(-10, -10, 10, 10);
  r.InflateRect(INT_MAX, INT_MAX);
  EXPECT_EQ(r, CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
  r.SetRect(0, 0, 10, 10);
  r.OffsetRect(INT_MAX, INT_MIN);
  EXPECT_EQ(r, CRect(INT_MAX, INT_MIN + 0, INT_MAX, INT_MIN + 10));
  r.SetRect(0, 0, 10, 10);
  r.DeflateRect(INT_MIN, INT_MIN);
  EXPECT_EQ(r, CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
  r.SetRect(5, 5, 10, 10);
  r.DeflateRect(INT_MAX, 0, INT_MAX, 0);
  EXPECT_EQ(r, CRect(INT_MAX, 5, -INT_MAX + 10, 10));
  r.SetRect(0, 0, 10, 10);
  r.MoveToXY(INT_MAX - 5, 0);
  EXPECT_EQ(r, CRect(INT_MAX - 5, 0, INT_MAX, 10));
}

TEST(WinTypes, WidthsAndColourMacros) {
  static_assert(sizeof(BOOL) == 4 && sizeof(LONG) == 4 && sizeof(DWORD) == 4 && sizeof(UINT) == 4);
  static_assert(sizeof(WORD) == 2 && sizeof(BYTE) == 1 && sizeof(COLORREF) == 4);
  static_assert(sizeof(WPARAM) == sizeof(void*) && sizeof(LPARAM) == sizeof(void*));
  static_assert(sizeof(DWORD_PTR) == sizeof(void*));
  COLORREF c = RGB(1, 2, 3);
  EXPECT_EQ(c, 0x030201u);
  EXPECT_EQ(GetRValue(c), 1);
  EXPECT_EQ(GetGValue(c), 2);
  EXPECT_EQ(GetBValue(c), 3);
  LPARAM lp = MAKELPARAM(-5, 7);
  EXPECT_EQ(GET_X_LPARAM(lp), -5);
  EXPECT_EQ(GET_Y_LPARAM(lp), 7);
}
