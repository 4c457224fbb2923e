// What creating pens and brushes answers, and what GetObject reports of them.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "gdi_testsupport.h"

namespace {
const COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0);

LOGPEN PenOf(HPEN pen) {
  LOGPEN lp{};
  EXPECT_EQ(::GetObject(pen, sizeof lp, &lp), (int)sizeof lp);
  return lp;
}

TEST(GdiObjects, CreatePenStylesAndWidths) {
  struct Case { int style, width; UINT keptStyle; LONG keptWidth; };
  const Case cases[] = {
      {PS_DASH, 1, PS_DASH, 1},          {PS_DASH, 5, PS_DASH, 5},       {PS_DASHDOTDOT, 3, PS_DASHDOTDOT, 3},
      {PS_SOLID, -3, PS_SOLID, 3},       {PS_INSIDEFRAME, -1, PS_INSIDEFRAME, 1},
      {PS_USERSTYLE, 1, PS_SOLID, 1},    {PS_ALTERNATE, 2, PS_SOLID, 2}, {9, 1, PS_SOLID, 1},
      {15, 4, PS_SOLID, 4},
  };
  for (const Case& c : cases) {
    HPEN pen = ::CreatePen(c.style, c.width, kRed);
    ASSERT_NE(pen, nullptr) << c.style;
    LOGPEN lp = PenOf(pen);
    EXPECT_EQ(lp.lopnStyle, c.keptStyle) << c.style;
    EXPECT_EQ(lp.lopnWidth.x, c.keptWidth) << c.style;
    EXPECT_EQ(lp.lopnColor, kRed);
    ::DeleteObject(pen);
  }
  EXPECT_EQ(::CreatePen(PS_NULL, 5, kRed), ::GetStockObject(NULL_PEN));
}

TEST(GdiObjects, AWideDashedPenDrawsSolid) {
  MemorySurface s(64, 16);
  s.dc.SetBkMode(TRANSPARENT);
  CPen pen(PS_DASH, 3, kRed);
  s.dc.SelectObject(&pen);
  s.dc.MoveTo(2, 8);
  s.dc.LineTo(60, 8);
  for (int x = 2; x < 60; ++x) EXPECT_EQ(s.At(x, 8), kRed) << x;
}

TEST(GdiObjects, ExtCreatePenRefusals) {
  const DWORD geometric = PS_GEOMETRIC | PS_SOLID;
  struct Case { DWORD style; UINT brushStyle; };
  const Case refused[] = {
      {PS_COSMETIC | PS_SOLID, BS_HATCHED}, {PS_COSMETIC | PS_SOLID, BS_NULL}, {PS_COSMETIC | PS_SOLID, BS_DIBPATTERN},
      {geometric, BS_INDEXED},              {geometric, BS_PATTERN8X8},      {geometric, BS_DIBPATTERN8X8},
      {geometric, 9},                       {geometric, 10},
  };
  for (const Case& c : refused) {
    LOGBRUSH lb{c.brushStyle, kRed, HS_CROSS};
    EXPECT_EQ(::ExtCreatePen(c.style, (c.style & PS_TYPE_MASK) == PS_GEOMETRIC ? 4 : 1, &lb, 0, nullptr), nullptr)
        << c.style << " " << c.brushStyle;
  }
  LOGBRUSH solid{BS_SOLID, kRed, 0};
  const std::vector<DWORD> badEntries[] = {{0}, {0, 0, 0}, {3, (DWORD)-1}, {0x80000000u, 2}};
  for (const auto& entries : badEntries)
    EXPECT_EQ(::ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, 4, &solid, (DWORD)entries.size(), entries.data()), nullptr)
        << entries[0];
  const DWORD zeroFirst[] = {0, 2};
  HPEN fine = ::ExtCreatePen(PS_COSMETIC | PS_USERSTYLE, 1, &solid, 2, zeroFirst);
  EXPECT_NE(fine, nullptr);
  ::DeleteObject(fine);
}

TEST(GdiObjects, ExtCreatePenWithANullBrushIsAPlainNullPen) {
  LOGBRUSH none{BS_NULL, kRed, 0};
  HPEN pen = ::ExtCreatePen(PS_GEOMETRIC | PS_DASH | PS_ENDCAP_FLAT, 10, &none, 0, nullptr);
  ASSERT_NE(pen, nullptr);
  EXPECT_EQ(::GetObjectType(pen), (DWORD)OBJ_PEN);
  LOGPEN lp = PenOf(pen);
  EXPECT_EQ(lp.lopnStyle, (UINT)PS_NULL);
  EXPECT_EQ(lp.lopnColor, 0u);
  MemorySurface s(32, 32);
  s.dc.SelectObject(CPen::FromHandle(pen));
  s.dc.MoveTo(2, 16);
  s.dc.LineTo(30, 16);
  EXPECT_EQ(s.Count([](COLORREF c) { return c != kWhite; }), 0);
  s.dc.SelectStockObject(BLACK_PEN);
  ::DeleteObject(pen);
}

TEST(GdiObjects, GetObjectOfAnExtendedPenCountsItsEntries) {
  LOGBRUSH lb{BS_SOLID, kRed, 0};
  const size_t head = offsetof(EXTLOGPEN, elpStyleEntry);
  HPEN plain = ::ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 4, &lb, 0, nullptr);
  EXPECT_EQ(::GetObject(plain, 0, nullptr), (int)head);
  std::vector<BYTE> buf(64);
  ASSERT_EQ(::GetObject(plain, (int)buf.size(), buf.data()), (int)head);
  EXPECT_EQ(reinterpret_cast<EXTLOGPEN*>(buf.data())->elpNumEntries, 0u);
  const DWORD entries[] = {3, 1, 2};
  HPEN user = ::ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, 4, &lb, 3, entries);
  ASSERT_EQ(::GetObject(user, (int)buf.size(), buf.data()), (int)(head + 3 * sizeof(DWORD)));
  auto* ep = reinterpret_cast<EXTLOGPEN*>(buf.data());
  EXPECT_EQ(ep->elpNumEntries, 3u);
  EXPECT_EQ(ep->elpStyleEntry[2], 2u);
  ::DeleteObject(plain);
  ::DeleteObject(user);
}

TEST(GdiObjects, BrushCreationAnswers) {
  for (int style = HS_DIAGCROSS + 1; style <= HS_DIAGCROSS + 6; ++style) {
    HBRUSH b = ::CreateHatchBrush(style, kRed);
    ASSERT_NE(b, nullptr) << style;
    LOGBRUSH lb{};
    ASSERT_EQ(::GetObject(b, sizeof lb, &lb), (int)sizeof lb);
    EXPECT_EQ(lb.lbStyle, (UINT)BS_SOLID) << style;
    EXPECT_EQ(lb.lbColor, kRed);
    ::DeleteObject(b);
  }
  EXPECT_EQ(::CreateHatchBrush(HS_DIAGCROSS + 7, kRed), nullptr);
  EXPECT_EQ(::CreateHatchBrush(-1, kRed), nullptr);
  LOGBRUSH none{BS_NULL, kRed, 0};
  EXPECT_EQ(::CreateBrushIndirect(&none), ::GetStockObject(NULL_BRUSH));
}
}  // namespace
