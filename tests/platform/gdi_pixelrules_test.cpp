// GDI's pixel rules: which pixels shapes, lines and fills cover.
#include <gtest/gtest.h>

#include "gdi_testsupport.h"

namespace {
const COLORREF kWhite = RGB(255, 255, 255), kBlack = 0, kRed = RGB(255, 0, 0);

TEST(GdiPixelRules, RectangleWithPenCoversRightAndBottomMinusOne) {
  MemorySurface s;
  CBrush red(kRed);
  s.dc.SelectObject(&red);
  s.dc.Rectangle(0, 0, 10, 10);
  RECT box = s.BoxNot(kWhite);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, 9);
  EXPECT_EQ(box.bottom, 9);
  EXPECT_EQ(s.At(0, 0), kBlack);   // outline
  EXPECT_EQ(s.At(9, 5), kBlack);
  EXPECT_EQ(s.At(5, 9), kBlack);
  EXPECT_EQ(s.At(5, 5), kRed);     // interior
  EXPECT_EQ(s.At(1, 1), kRed);
  EXPECT_EQ(s.At(8, 8), kRed);
}

TEST(GdiPixelRules, RectangleWithNullPenIsOnePixelSmaller) {
  MemorySurface s;
  CBrush red(kRed);
  s.dc.SelectObject(&red);
  s.dc.SelectStockObject(NULL_PEN);
  s.dc.Rectangle(0, 0, 10, 10);
  RECT box = s.BoxNot(kWhite);
  EXPECT_EQ(box.right, 8);
  EXPECT_EQ(box.bottom, 8);
  EXPECT_EQ(s.Count([](COLORREF c) { return c == kRed; }), 81);
}

TEST(GdiPixelRules, FillRectExcludesRightAndBottom) {
  MemorySurface s;
  CBrush red(kRed);
  CRect r(2, 3, 7, 9);
  s.dc.FillRect(&r, &red);
  EXPECT_EQ(s.Count([](COLORREF c) { return c == kRed; }), 5 * 6);
  EXPECT_EQ(s.At(6, 8), kRed);
  EXPECT_EQ(s.At(7, 8), kWhite);
  EXPECT_EQ(s.At(6, 9), kWhite);
}

TEST(GdiPixelRules, LineToLeavesOutItsEndPoint) {
  struct Case { int x0, y0, x1, y1, pixels; };
  const Case cases[] = {{0, 0, 10, 0, 10}, {0, 0, 0, 10, 10}, {10, 10, 0, 0, 10}, {0, 0, 10, 4, 10}, {5, 5, 5, 5, 0}};
  for (const Case& c : cases) {
    MemorySurface s(32, 32);
    s.dc.MoveTo(c.x0, c.y0);
    s.dc.LineTo(c.x1, c.y1);
    EXPECT_EQ(s.Count([](COLORREF v) { return v == kBlack; }), c.pixels) << c.x1 << "," << c.y1;
    EXPECT_EQ(s.At(c.x1, c.y1), kWhite);
    if (c.pixels) {
      EXPECT_EQ(s.At(c.x0, c.y0), kBlack);
    }
    EXPECT_EQ(s.dc.GetCurrentPosition(), CPoint(c.x1, c.y1));
  }
}

TEST(GdiPixelRules, ClosedPolygonOutlineDrawsEveryCornerOnce) {
  MemorySurface s;
  s.dc.SetROP2(R2_XORPEN);
  s.dc.SelectStockObject(NULL_BRUSH);
  s.dc.SelectStockObject(WHITE_PEN);
  POINT pts[] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
  s.dc.Polygon(pts, 4);
  // XOR with white turns white to black; a pixel drawn twice would be white again.
  EXPECT_EQ(s.Count([](COLORREF c) { return c == kBlack; }), 40);
  for (const POINT& p : pts) EXPECT_EQ(s.At(p.x, p.y), kBlack);
}

TEST(GdiPixelRules, ViewportOriginMovesDrawingOnTheDevice) {
  MemorySurface s(64, 256);
  CBrush red(kRed);
  s.dc.SetViewportOrg(0, -128);
  s.dc.FillRect(CRect(0, 128, 10, 138), &red);
  POINT p{0, 0};
  s.dc.LPtoDP(&p);
  EXPECT_EQ(p.y, -128);
  s.dc.SetViewportOrg(0, 0);
  EXPECT_EQ(s.At(5, 5), kRed);
  EXPECT_EQ(s.At(5, 133), kWhite);
}

TEST(GdiPixelRules, AlternateAndWindingDifferOnAStar) {
  // A five-pointed star drawn in one stroke: its centre is inside only by winding.
  POINT star[] = {{32, 2}, {50, 60}, {2, 22}, {62, 22}, {14, 60}};
  for (int mode : {ALTERNATE, WINDING}) {
    MemorySurface s;
    CBrush red(kRed);
    s.dc.SelectObject(&red);
    s.dc.SelectStockObject(NULL_PEN);
    s.dc.SetPolyFillMode(mode);
    s.dc.Polygon(star, 5);
    EXPECT_EQ(s.At(32, 35), mode == WINDING ? kRed : kWhite) << mode;
    EXPECT_EQ(s.At(32, 12), kRed);  // a point of the star
  }
}

TEST(GdiPixelRules, PolygonRegionAgreesWithPolygonFill) {
  POINT pts[] = {{3, 5}, {40, 2}, {60, 30}, {33, 61}, {20, 20}, {5, 50}};
  for (int mode : {ALTERNATE, WINDING}) {
    MemorySurface s;
    CBrush red(kRed);
    s.dc.SelectObject(&red);
    s.dc.SelectStockObject(NULL_PEN);
    s.dc.SetPolyFillMode(mode);
    s.dc.Polygon(pts, 6);
    CRgn rgn;
    ASSERT_TRUE(rgn.CreatePolygonRgn(pts, 6, mode));
    int mismatches = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) mismatches += (s.At(x, y) == kRed) != (rgn.PtInRegion(x, y) != FALSE);
    EXPECT_EQ(mismatches, 0);
  }
}

// A rectangle given as a polygon is one band however tall: the region of one
// reaching millions of rows past any device is a simple region of the
// rectangle's own pixels.
TEST(GdiPixelRules, APolygonRegionOfARectangleIsOneRectangle) {
  POINT pts[] = {{-3, -3000000}, {40, -3000000}, {40, 3000000}, {-3, 3000000}};
  CRgn rgn;
  ASSERT_TRUE(rgn.CreatePolygonRgn(pts, 4, ALTERNATE));
  CRect box;
  EXPECT_EQ(rgn.GetRgnBox(&box), SIMPLEREGION);
  EXPECT_EQ(box, CRect(-3, -3000000, 40, 3000000));
  EXPECT_TRUE(rgn.PtInRegion(39, 2999999));
  EXPECT_FALSE(rgn.PtInRegion(40, 0));
  EXPECT_FALSE(rgn.PtInRegion(0, 3000000));
}

TEST(GdiPixelRules, EllipseStaysInsideItsBox) {
  MemorySurface s;
  CBrush red(kRed);
  s.dc.SelectObject(&red);
  s.dc.Ellipse(10, 10, 30, 20);
  RECT box = s.BoxNot(kWhite);
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.top, 10);
  EXPECT_EQ(box.right, 29);
  EXPECT_EQ(box.bottom, 19);
  EXPECT_EQ(s.At(20, 15), kRed);
  EXPECT_EQ(s.At(10, 10), kWhite);  // corners stay out
}

TEST(GdiPixelRules, DegenerateAndHugeShapesDrawNothingOrClip) {
  MemorySurface s;
  CBrush red(kRed);
  s.dc.SelectObject(&red);
  s.dc.Rectangle(5, 5, 5, 20);
  POINT one[] = {{3, 3}};
  EXPECT_FALSE(s.dc.Polygon(one, 1));
  s.dc.Ellipse(10, 10, 10, 10);
  EXPECT_EQ(s.Count([](COLORREF c) { return c != kWhite; }), 0);
  s.dc.MoveTo(-2000000000, 10);
  s.dc.LineTo(2000000000, 10);
  EXPECT_EQ(s.Count([](COLORREF c) { return c == kBlack; }), 64);
  s.Clear(kWhite);
  POINT huge[] = {{-2147483647, -2147483647}, {2147483647, -2147483647}, {2147483647, 2147483647}};
  s.dc.SelectStockObject(NULL_PEN);
  s.dc.Polygon(huge, 3);
  s.dc.Rectangle(-2147483647, -2147483647, 2147483647, 2147483647);
  EXPECT_EQ(s.At(63, 0), kRed);
  EXPECT_EQ(s.At(0, 63), kRed);
  // Extreme sizes elsewhere clip as well.
  const int big = 2147483647;
  s.dc.FillSolidRect(-big, -big, big, big, kRed);
  s.dc.Draw3dRect(-big, 0, big, big, kRed, kRed);
  s.dc.PatBlt(-big, -big, big, big, PATCOPY);
  s.dc.BitBlt(big - 5, 0, big, big, &s.dc, -big, 0, SRCCOPY);
  CRect all(-big, -big, big, big);
  s.dc.DrawText("wide", -1, &all, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  s.dc.DrawText("wide", -1, &all, DT_CALCRECT | DT_WORDBREAK);
  s.dc.Arc(-big, -big, big, big, 0, 0, 1, 1);
  CPen wide(PS_SOLID, 9, kRed);
  s.dc.SelectObject(&wide);
  POINT far[] = {{-big, 5}, {big, 40}, {big, -big}};
  s.dc.Polyline(far, 3);
  s.dc.SelectStockObject(BLACK_PEN);
}
}  // namespace

namespace {
const COLORREF kInk = RGB(0, 0, 0), kPaper = RGB(255, 255, 255);

// Half-way points go to the smaller minor coordinate, whichever way the line runs.
TEST(GdiLines, TiesGoToTheSmallerMinorCoordinate) {
  struct Case { POINT from, to; std::vector<POINT> pixels; };
  const Case cases[] = {
      {{2, 2}, {6, 4}, {{2, 2}, {3, 2}, {4, 3}, {5, 3}}},  // x-major, +x +y: no step on a tie
      {{6, 4}, {2, 2}, {{6, 4}, {5, 3}, {4, 3}, {3, 2}}},  // -x -y: steps
      {{6, 2}, {2, 4}, {{6, 2}, {5, 2}, {4, 3}, {3, 3}}},  // -x +y: no step
      {{2, 4}, {6, 2}, {{2, 4}, {3, 3}, {4, 3}, {5, 2}}},  // +x -y: steps
      {{2, 2}, {4, 6}, {{2, 2}, {2, 3}, {3, 4}, {3, 5}}},  // y-major, +x +y: no step
      {{4, 2}, {2, 6}, {{4, 2}, {3, 3}, {3, 4}, {2, 5}}},  // -x +y: steps
      {{2, 6}, {4, 2}, {{2, 6}, {2, 5}, {3, 4}, {3, 3}}},  // +x -y: no step
      {{4, 6}, {2, 2}, {{4, 6}, {3, 5}, {3, 4}, {2, 3}}},  // -x -y: steps
  };
  // Plain, clipped (the first column cut away) and through a mix mode: the
  // fast and the general line both follow the rule.
  for (int way = 0; way < 3; ++way)
    for (const Case& c : cases) {
      MemorySurface s(8, 8);
      if (way == 1) s.dc.IntersectClipRect(3, 0, 8, 8);
      if (way == 2) s.dc.SetROP2(R2_MASKPEN);
      s.dc.MoveTo(c.from.x, c.from.y);
      s.dc.LineTo(c.to.x, c.to.y);
      s.dc.SelectClipRgn(nullptr);
      std::vector<std::string> want(8, std::string(8, '.'));
      for (POINT p : c.pixels)
        if (way != 1 || p.x >= 3) want[p.y][p.x] = '#';
      EXPECT_EQ(s.Picture(0, 0, 8, 8), want) << way << ": " << c.from.x << "," << c.from.y << " to " << c.to.x << ","
                                             << c.to.y;
    }
}

TEST(GdiLines, ALineCoversTheSamePixelsDrawnEitherWay) {
  const POINT ends[][2] = {{{100, 100}, {200, 150}}, {{100, 100}, {150, 200}},
                           {{100, 100}, {0, 150}},   {{100, 100}, {150, 0}}};
  for (const auto& e : ends) {
    MemorySurface forward(256, 256), backward(256, 256);
    forward.dc.MoveTo(e[0]);
    forward.dc.LineTo(e[1]);
    backward.dc.MoveTo(e[1]);
    backward.dc.LineTo(e[0]);
    forward.dc.SetPixel(e[1], kInk);  // each leaves out its own end point
    backward.dc.SetPixel(e[0], kInk);
    int diff = 0;
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) diff += forward.At(x, y) != backward.At(x, y);
    EXPECT_EQ(diff, 0) << e[1].x << "," << e[1].y;
  }
  MemorySurface s(256, 256);
  s.dc.MoveTo(100, 100);
  s.dc.LineTo(200, 150);
  EXPECT_EQ(s.At(101, 100), kInk);
  EXPECT_EQ(s.At(101, 101), kPaper);
  EXPECT_EQ(s.At(103, 101), kInk);
}

// A dotted frame (3 on, 3 off) starts at the top-right corner and runs
// counter-clockwise; each rectangle starts the pattern again.
TEST(GdiLines, StyledRectangleOutlineStartsTopRightCounterClockwise) {
  MemorySurface s(24, 8);
  s.dc.SetBkMode(TRANSPARENT);
  s.dc.SelectStockObject(NULL_BRUSH);
  CPen dot(PS_DOT, 1, kInk);
  s.dc.SelectObject(&dot);
  s.dc.Rectangle(0, 0, 10, 8);
  s.dc.Rectangle(12, 0, 22, 8);
  const std::vector<std::string> frame = {
      ".###...###", ".........#", ".........#", "#.........",
      "#.........", "#.........", ".........#", "..###...##",
  };
  EXPECT_EQ(s.Picture(0, 0, 10, 8), frame);
  EXPECT_EQ(s.Picture(12, 0, 10, 8), frame);
}

TEST(GdiHatch, HatchCellsOfEightByEight) {
  struct Case { int hatch; std::vector<std::string> cell; };
  const Case cases[] = {
      {HS_HORIZONTAL, {"........", "........", "........", "########", "........", "........", "........", "........"}},
      {HS_VERTICAL, {"....#...", "....#...", "....#...", "....#...", "....#...", "....#...", "....#...", "....#..."}},
      {HS_CROSS, {"....#...", "....#...", "....#...", "########", "....#...", "....#...", "....#...", "....#..."}},
      {HS_FDIAGONAL, {"#.......", ".#......", "..#.....", "...#....", "....#...", ".....#..", "......#.", ".......#"}},
      {HS_BDIAGONAL, {".......#", "......#.", ".....#..", "....#...", "...#....", "..#.....", ".#......", "#......."}},
  };
  for (const Case& c : cases) {
    MemorySurface s(16, 16);
    CBrush hatch(c.hatch, kInk);
    s.dc.FillRect(CRect(0, 0, 16, 16), &hatch);
    EXPECT_EQ(s.Picture(0, 0, 8, 8), c.cell) << c.hatch;
    EXPECT_EQ(s.Picture(8, 8, 8, 8), c.cell) << c.hatch;
  }
}
// A hatch repeats its cell from the brush origin; in transparent mode only
// its lines go through the raster operation, in opaque mode the gaps too.
TEST(GdiHatch, CellFollowsTheBrushOriginModeAndRasterOperation) {
  const std::vector<std::string> cross = {"#......#", ".#....#.", "..#..#..", "...##...",
                                          "...##...", "..#..#..", ".#....#.", "#......#"};
  const COLORREF paper = RGB(0, 200, 0), ink = RGB(0, 0, 255), back = RGB(255, 255, 0);
  struct Case { int ox, oy, mode, rop; };
  const Case cases[] = {{0, 0, OPAQUE, R2_COPYPEN}, {3, 2, OPAQUE, R2_COPYPEN}, {5, 7, TRANSPARENT, R2_COPYPEN},
                        {1, 4, TRANSPARENT, R2_XORPEN}, {2, 1, OPAQUE, R2_MASKPEN}};
  auto rop = [](int code, COLORREF pen, COLORREF dst) {
    return code == R2_XORPEN ? pen ^ dst : code == R2_MASKPEN ? pen & dst : pen;
  };
  for (const Case& c : cases) {
    MemorySurface s(16, 16, paper);
    CBrush hatch(HS_DIAGCROSS, ink);
    s.dc.SetBkMode(c.mode);
    s.dc.SetBkColor(back);
    s.dc.SetBrushOrg(c.ox, c.oy);
    s.dc.SelectObject(&hatch);
    s.dc.SelectStockObject(NULL_PEN);
    s.dc.SetROP2(c.rop);
    s.dc.Rectangle(0, 0, 17, 17);
    int wrong = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const bool line = cross[(size_t)((y - c.oy + 8) % 8)][(size_t)((x - c.ox + 8) % 8)] == '#';
        const COLORREF want = line ? rop(c.rop, ink, paper) : c.mode == OPAQUE ? rop(c.rop, back, paper) : paper;
        wrong += s.At(x, y) != want;
      }
    EXPECT_EQ(wrong, 0) << c.ox << "," << c.oy << " mode " << c.mode << " rop " << c.rop;
  }
}

// A user style runs on from segment to segment and from pixels cut off by
// the clip; a zero length is a dash or gap of no pixels.
TEST(GdiPens, UserStyleRunsAcrossSegmentsAndTheClip) {
  LOGBRUSH lb{BS_SOLID, kBlack, 0};
  DWORD style[] = {3, 0, 2, 1, 1};  // on 3, off 0, on 2, off 1, on 1
  CPen pen(PS_COSMETIC | PS_USERSTYLE, 1, &lb, 5, style);
  const std::string period = "#####.#";
  auto expected = [&](int skip, int n) {
    std::string row;
    for (int x = 0; x < n; ++x) row += period[(size_t)((x + skip) % 7)];
    return row;
  };
  MemorySurface s(40, 8);
  s.dc.SetBkMode(TRANSPARENT);
  s.dc.SelectObject(&pen);
  POINT line[3] = {{0, 2}, {10, 2}, {30, 2}};
  s.dc.Polyline(line, 3);
  EXPECT_EQ(s.Picture(0, 2, 30, 1)[0], expected(0, 30));
  s.dc.MoveTo(-5, 5);
  s.dc.LineTo(20, 5);
  EXPECT_EQ(s.Picture(0, 5, 20, 1)[0], expected(5, 20));
}
}  // namespace
