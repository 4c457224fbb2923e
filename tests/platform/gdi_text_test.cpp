// Text through fontconfig and FreeType: faces, extents, alignment, rotation
// and DrawText's formatting.
#include <gtest/gtest.h>

#include <cstring>

#include "gdi_testsupport.h"

namespace {
const COLORREF kWhite = RGB(255, 255, 255);

LOGFONT Face(const char* name, LONG height, LONG escapement = 0) {
  LOGFONT lf{};
  lf.lfHeight = height;
  lf.lfEscapement = escapement;
  lf.lfWeight = FW_NORMAL;
  std::snprintf(lf.lfFaceName, LF_FACESIZE, "%s", name);
  return lf;
}

TEST(GdiText, WindowsFacesResolveToMetricCompatibleFonts) {
  MemorySurface s;
  CFont arial, liberation;
  LOGFONT a = Face("Arial", -16), l = Face("Liberation Sans", -16);
  arial.CreateFontIndirect(&a);
  liberation.CreateFontIndirect(&l);
  s.dc.SelectObject(&arial);
  CString face;
  s.dc.GetTextFace(face);
  EXPECT_STREQ(face, "Arial");
  CSize arialSize = s.dc.GetTextExtent("Quarterly revenue 2024");
  TEXTMETRIC tm{};
  s.dc.GetTextMetrics(&tm);
  s.dc.SelectObject(&liberation);
  EXPECT_EQ(s.dc.GetTextExtent("Quarterly revenue 2024"), arialSize);
  EXPECT_GT(arialSize.cx, 100);
  EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
  EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 16);  // negative heights are character heights
  EXPECT_EQ(arialSize.cy, tm.tmHeight);
}

TEST(GdiText, PositiveHeightIsTheCellHeightAndUnknownFacesFallBack) {
  MemorySurface s;
  CFont cell, unknown;
  LOGFONT c = Face("Times New Roman", 20), u = Face("No Such Face Anywhere", -12);
  cell.CreateFontIndirect(&c);
  unknown.CreateFontIndirect(&u);
  s.dc.SelectObject(&cell);
  TEXTMETRIC tm{};
  s.dc.GetTextMetrics(&tm);
  EXPECT_NEAR(tm.tmHeight, 20, 1);
  s.dc.SelectObject(&unknown);
  EXPECT_GT(s.dc.GetTextExtent("abc").cx, 0);
  CString face;
  s.dc.GetTextFace(face);
  EXPECT_FALSE(face.IsEmpty());
}

TEST(GdiText, TextOutCoversWhatGetTextExtentReports) {
  MemorySurface s(200, 60);
  CFont f;
  LOGFONT lf = Face("Arial", -20);
  f.CreateFontIndirect(&lf);
  s.dc.SelectObject(&f);
  s.dc.SetBkMode(TRANSPARENT);
  const char* text = "Hello, World";
  CSize ext = s.dc.GetTextExtent(text, (int)strlen(text));
  s.dc.TextOut(10, 10, text, (int)strlen(text));
  RECT ink = s.BoxNot(kWhite);
  EXPECT_GE(ink.left, 10);
  EXPECT_GE(ink.top, 10);
  EXPECT_LE(ink.right, 10 + ext.cx);
  EXPECT_LE(ink.bottom, 10 + ext.cy);
  EXPECT_GT(ink.right - ink.left, ext.cx * 8 / 10);
}

TEST(GdiText, AlignmentAndUpdateCP) {
  MemorySurface s(200, 60);
  s.dc.SetBkMode(TRANSPARENT);
  CSize ext = s.dc.GetTextExtent("Right", 5);
  s.dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
  s.dc.TextOut(150, 40, "Right", 5);
  RECT ink = s.BoxNot(kWhite);
  EXPECT_LE(ink.right, 150);
  EXPECT_GE(ink.left, 150 - ext.cx);
  EXPECT_LT(ink.top, 40);
  EXPECT_LE(ink.bottom, 40 + ext.cy / 3);
  s.dc.SetTextAlign(TA_LEFT | TA_TOP | TA_UPDATECP);
  s.dc.MoveTo(5, 5);
  s.dc.TextOut(0, 0, "ab", 2);
  EXPECT_EQ(s.dc.GetCurrentPosition(), CPoint(5 + s.dc.GetTextExtent("ab", 2).cx, 5));
}

TEST(GdiText, EscapementNineHundredDrawsUpward) {
  MemorySurface s(100, 200);
  CFont f;
  LOGFONT lf = Face("Arial", -16, 900);
  f.CreateFontIndirect(&lf);
  s.dc.SelectObject(&f);
  s.dc.SetBkMode(TRANSPARENT);
  s.dc.SetTextAlign(TA_LEFT | TA_BASELINE);
  s.dc.TextOut(50, 180, "Upward text", 11);
  RECT ink = s.BoxNot(kWhite);
  EXPECT_LT(ink.top, 100);
  EXPECT_LE(ink.bottom, 181);
  EXPECT_LT(ink.right - ink.left, 25);
  EXPECT_LE(ink.right, 56);  // only descenders reach right of the upward baseline
  EXPECT_LT(ink.left, 45);
}

TEST(GdiText, OpaqueBackgroundUnderlineAndClipping) {
  MemorySurface s(200, 60);
  s.dc.SetBkColor(RGB(0, 0, 255));
  s.dc.TextOut(0, 0, "x", 1);
  EXPECT_EQ(s.At(0, 0), RGB(0, 0, 255));  // opaque mode fills the text cell
  s.Clear(kWhite);
  s.dc.SetBkMode(TRANSPARENT);
  s.dc.SetTextAlign(TA_BASELINE);
  auto inkBelowBaseline = [&] {
    int n = 0;
    for (int y = 31; y < 40; ++y)
      for (int x = 0; x < 60; ++x) n += s.At(x, y) != kWhite;
    return n;
  };
  LOGFONT lf = Face("Arial", -20);
  CFont plain;
  plain.CreateFontIndirect(&lf);
  s.dc.SelectObject(&plain);
  s.dc.TextOut(10, 30, "o", 1);
  int plainInk = inkBelowBaseline();
  s.Clear(kWhite);
  lf.lfUnderline = TRUE;
  CFont u;
  u.CreateFontIndirect(&lf);
  s.dc.SelectObject(&u);
  s.dc.TextOut(10, 30, "o", 1);
  EXPECT_GT(inkBelowBaseline(), plainInk + 5);  // the underline runs below the baseline
  s.Clear(kWhite);
  CRect clip(0, 0, 14, 60);
  s.dc.ExtTextOut(10, 30, ETO_CLIPPED, &clip, "MMMM", 4, nullptr);
  RECT ink = s.BoxNot(kWhite);
  EXPECT_LE(ink.right, 13);
}

TEST(GdiDrawText, WordBreakCalcRectIsWholeLinesAndBreaksBetweenWords) {
  MemorySurface s(300, 200);
  CFont mono;
  LOGFONT lf = Face("Courier New", -14);
  mono.CreateFontIndirect(&lf);
  s.dc.SelectObject(&mono);
  TEXTMETRIC tm{};
  s.dc.GetTextMetrics(&tm);
  const char* text = "aaaa bbbb cccc dddd eeee";
  int wordW = s.dc.GetTextExtent("aaaa bbbb", 9).cx;
  CRect r(0, 0, wordW + 2, 0);
  int h = s.dc.DrawText(text, -1, &r, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(h % tm.tmHeight, 0);
  EXPECT_EQ(h, 3 * tm.tmHeight);  // "aaaa bbbb" / "cccc dddd" / "eeee"
  EXPECT_EQ(r.Height(), h);
  EXPECT_LE(r.Width(), wordW + 2);
  // A word wider than the rectangle keeps a line of its own, unbroken.
  CRect narrow(0, 0, 5, 0);
  int hn = s.dc.DrawText("one two", -1, &narrow, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(hn, 2 * tm.tmHeight);
  EXPECT_GE(narrow.Width(), s.dc.GetTextExtent("one", 3).cx);
  // Hard breaks always end lines.
  CRect any(0, 0, 1000, 0);
  EXPECT_EQ(s.dc.DrawText("a\r\nb\nc", -1, &any, DT_CALCRECT), 3 * tm.tmHeight);
  EXPECT_EQ(s.dc.DrawText("a\r\nb\nc", -1, &any, DT_CALCRECT | DT_SINGLELINE), tm.tmHeight);
}

TEST(GdiDrawText, AlignmentPrefixAndClip) {
  MemorySurface s(200, 60);
  s.dc.SetBkMode(TRANSPARENT);
  CRect r(0, 0, 200, 60);
  s.dc.DrawText("Mid", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  RECT ink = s.BoxNot(kWhite);
  EXPECT_NEAR((ink.left + ink.right) / 2, 100, 3);
  EXPECT_NEAR((ink.top + ink.bottom) / 2, 30, 4);
  s.Clear(kWhite);
  s.dc.DrawText("Right", -1, &r, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
  ink = s.BoxNot(kWhite);
  EXPECT_GT(ink.left, 150);
  EXPECT_GT(ink.top, 40);
  // '&' marks a prefix unless DT_NOPREFIX; both forms measure differently.
  CRect a(0, 0, 1000, 0), b(0, 0, 1000, 0);
  s.dc.DrawText("&File", -1, &a, DT_CALCRECT | DT_SINGLELINE);
  s.dc.DrawText("&File", -1, &b, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(a.Width(), s.dc.GetTextExtent("File", 4).cx);
  EXPECT_EQ(b.Width(), s.dc.GetTextExtent("&File", 5).cx);
  s.Clear(kWhite);
  CRect small(10, 10, 20, 20);
  s.dc.DrawText("WWWWWWWW", -1, &small, DT_SINGLELINE);
  ink = s.BoxNot(kWhite);
  EXPECT_LE(ink.right, 19);
  EXPECT_LE(ink.bottom, 19);
  s.Clear(kWhite);
  s.dc.DrawText("WWWWWWWW", -1, &small, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(s.BoxNot(kWhite).right, 30);
}

TEST(GdiDrawText, ExpandTabsAndEmptyText) {
  MemorySurface s;
  TEXTMETRIC tm{};
  s.dc.GetTextMetrics(&tm);
  CRect r(0, 0, 1000, 0);
  s.dc.DrawText("a\tb", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
  EXPECT_GE(r.Width(), 8 * tm.tmAveCharWidth);
  CRect e(5, 5, 50, 50);
  EXPECT_EQ(s.dc.DrawText("", -1, &e, DT_CALCRECT), 0);
}
}  // namespace
