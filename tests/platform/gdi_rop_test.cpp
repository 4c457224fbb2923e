// Binary raster operations, pattern brushes and inversion.
#include <gtest/gtest.h>

#include "gdi_testsupport.h"

namespace {
const COLORREF kWhite = RGB(255, 255, 255);

void FillWith(MemorySurface& s, int rop, COLORREF brushColor, COLORREF dest) {
  s.Clear(dest);
  CBrush b(brushColor);
  s.dc.SelectObject(&b);
  s.dc.SelectStockObject(NULL_PEN);
  s.dc.SetROP2(rop);
  s.dc.Rectangle(0, 0, 9, 9);
  s.dc.SetROP2(R2_COPYPEN);
  s.dc.SelectStockObject(WHITE_BRUSH);
}

TEST(GdiRop2, AllSixteenModesCombinePenAndDestination) {
  const COLORREF P = RGB(0xF0, 0x0F, 0x3C), D = RGB(0xAA, 0x55, 0xCC);
  auto c = [](DWORD v) { return v & 0xFFFFFF; };
  const DWORD expect[17] = {0,           c(0),        c(~(D | P)), c(D & ~P),   c(~P),      c(P & ~D),
                            c(~D),       c(D ^ P),    c(~(D & P)), c(D & P),    c(~(D ^ P)), c(D),
                            c(D | ~P),   c(P),        c(P | ~D),   c(D | P),    0xFFFFFF};
  MemorySurface s(16, 16);
  for (int rop = R2_BLACK; rop <= R2_WHITE; ++rop) {
    FillWith(s, rop, P, D);
    EXPECT_EQ(s.At(4, 4), expect[rop]) << "rop " << rop;
    EXPECT_EQ(s.At(12, 12), D);
  }
}

TEST(GdiRop2, NotXorPenTwiceRestoresThePixels) {
  MemorySurface s;
  CBrush b(RGB(10, 200, 30));
  s.dc.FillRect(CRect(0, 0, 32, 64), &b);
  s.dc.SetROP2(R2_NOTXORPEN);
  CPen pen(PS_SOLID, 1, RGB(90, 40, 220));
  s.dc.SelectObject(&pen);
  s.dc.SelectStockObject(NULL_BRUSH);
  std::vector<COLORREF> before;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) before.push_back(s.At(x, y));
  for (int pass = 0; pass < 2; ++pass) {
    s.dc.MoveTo(3, 60);
    s.dc.LineTo(60, 2);
    s.dc.Rectangle(10, 10, 50, 40);
  }
  int changed = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) changed += s.At(x, y) != before[y * 64 + x];
  EXPECT_EQ(changed, 0);
}

TEST(GdiRop2, InvertRectTwiceRestoresAndIgnoresTheMixMode) {
  MemorySurface s;
  s.dc.SetPixel(5, 5, RGB(1, 2, 3));
  s.dc.SetROP2(R2_NOP);
  CRect r(0, 0, 10, 10);
  s.dc.InvertRect(&r);
  EXPECT_EQ(s.At(5, 5), RGB(254, 253, 252));
  EXPECT_EQ(s.At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(s.At(10, 10), kWhite);
  s.dc.InvertRect(&r);
  EXPECT_EQ(s.At(5, 5), RGB(1, 2, 3));
  EXPECT_EQ(s.At(0, 0), kWhite);
}

TEST(GdiPatternBrush, MonochromePatternTakesTextAndBackgroundColours) {
  // Rows (two bytes each) alternate 0 bits and 1 bits.
  BYTE rows[16] = {0x00, 0, 0xFF, 0, 0x00, 0, 0xFF, 0, 0x00, 0, 0xFF, 0, 0x00, 0, 0xFF, 0};
  CBitmap pattern;
  ASSERT_TRUE(pattern.CreateBitmap(8, 8, 1, 1, rows));
  CBrush brush;
  ASSERT_TRUE(brush.CreatePatternBrush(&pattern));
  MemorySurface s(16, 16);
  s.dc.SetTextColor(RGB(200, 0, 0));
  s.dc.SetBkColor(RGB(0, 0, 200));
  s.dc.FillRect(CRect(0, 0, 8, 8), &brush);
  EXPECT_EQ(s.At(3, 0), RGB(200, 0, 0));  // 0 bits: text colour
  EXPECT_EQ(s.At(3, 1), RGB(0, 0, 200));  // 1 bits: background colour
}

TEST(GdiPatternBrush, MaskPenAndMergePenOverPatternMakeShadowsAndOverlays) {
  BYTE rows[16] = {};
  for (int i = 0; i < 8; ++i) rows[2 * i] = (i & 1) ? 0xAA : 0x55;  // a checkerboard
  CBitmap pattern;
  pattern.CreateBitmap(8, 8, 1, 1, rows);
  CBrush brush(&pattern);
  for (int rop : {R2_MASKPEN, R2_MERGEPEN}) {
    MemorySurface s(16, 16, RGB(100, 150, 200));
    s.dc.SetTextColor(RGB(0, 0, 0));
    s.dc.SetBkColor(RGB(255, 255, 255));
    s.dc.SelectObject(&brush);
    s.dc.SelectStockObject(NULL_PEN);
    s.dc.SetROP2(rop);
    s.dc.Rectangle(0, 0, 9, 9);
    int dark = 0, kept = 0, white = 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        COLORREF c = s.At(x, y);
        dark += c == 0;
        kept += c == RGB(100, 150, 200);
        white += c == kWhite;
      }
    if (rop == R2_MASKPEN) {
      EXPECT_EQ(dark, 32);  // black (0) pattern bits darken, white ones keep
      EXPECT_EQ(kept, 32);
    } else {
      EXPECT_EQ(white, 32);
      EXPECT_EQ(kept, 32);
    }
  }
}

TEST(GdiPatternBrush, HatchBrushLeavesGapsInTransparentMode) {
  CBrush hatch(HS_CROSS, RGB(255, 0, 0));
  MemorySurface s(16, 16, RGB(0, 255, 0));
  s.dc.SetBkMode(TRANSPARENT);
  s.dc.FillRect(CRect(0, 0, 16, 16), &hatch);
  int red = s.Count([](COLORREF c) { return c == RGB(255, 0, 0); });
  int green = s.Count([](COLORREF c) { return c == RGB(0, 255, 0); });
  EXPECT_EQ(red + green, 256);
  EXPECT_EQ(red, 4 * 15);
  s.dc.SetBkMode(OPAQUE);
  s.dc.SetBkColor(RGB(0, 0, 255));
  s.dc.FillRect(CRect(0, 0, 16, 16), &hatch);
  EXPECT_EQ(s.Count([](COLORREF c) { return c == RGB(0, 0, 255); }), 256 - 60);
}
}  // namespace
