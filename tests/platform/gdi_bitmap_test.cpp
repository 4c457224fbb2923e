// Bitmaps: bits in and out, block transfers, device-independent bitmaps and
// bitmap resources, including damaged ones.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gdi_testsupport.h"
#include "platform/core/resources.h"

namespace {
const COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

TEST(GdiBitmap, BitsRoundTripAndGetObjectDescribesTheBitmap) {
  DWORD px[6] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00123456, 0, 0x00FFFFFF};
  CBitmap bm;
  ASSERT_TRUE(bm.CreateBitmap(3, 2, 1, 32, px));
  BITMAP info{};
  ASSERT_EQ(bm.GetBitmap(&info), (int)sizeof(BITMAP));
  EXPECT_EQ(info.bmWidth, 3);
  EXPECT_EQ(info.bmHeight, 2);
  EXPECT_EQ(info.bmBitsPixel, 32);
  EXPECT_EQ(info.bmWidthBytes, 12);
  DWORD back[6] = {};
  EXPECT_EQ(bm.GetBitmapBits(sizeof back, back), sizeof back);
  EXPECT_EQ(std::memcmp(px, back, sizeof px), 0);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap* old = dc.SelectObject(&bm);
  EXPECT_EQ(dc.GetPixel(0, 0), RGB(255, 0, 0));  // pixels are 0x00RRGGBB, colours 0x00BBGGRR
  EXPECT_EQ(dc.GetPixel(2, 0), RGB(0, 0, 255));
  BITMAP cur{};
  dc.GetCurrentBitmap()->GetBitmap(&cur);
  EXPECT_EQ(cur.bmWidth, 3);
  dc.SelectObject(old);

  BYTE mono[4] = {0xA0, 0, 0x50, 0};
  CBitmap m;
  ASSERT_TRUE(m.CreateBitmap(4, 2, 1, 1, mono));
  m.GetBitmap(&info);
  EXPECT_EQ(info.bmBitsPixel, 1);
  EXPECT_EQ(info.bmWidthBytes, 2);
  BYTE monoBack[4] = {};
  m.GetBitmapBits(4, monoBack);
  EXPECT_EQ(monoBack[0], 0xA0);
  EXPECT_EQ(monoBack[2], 0x50);
}

TEST(GdiBitmap, CompatibleBitmapFollowsTheContextsBitmap) {
  CDC mem;
  mem.CreateCompatibleDC(nullptr);
  CBitmap fromMem;  // a fresh memory context holds a 1x1 monochrome bitmap
  fromMem.CreateCompatibleBitmap(&mem, 8, 8);
  BITMAP b{};
  fromMem.GetBitmap(&b);
  EXPECT_EQ(b.bmBitsPixel, 1);
  CDC screen;
  screen.CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  CBitmap colour;
  colour.CreateCompatibleBitmap(&screen, 8, 8);
  colour.GetBitmap(&b);
  EXPECT_EQ(b.bmBitsPixel, 32);
  CBitmap huge;
  EXPECT_FALSE(huge.CreateCompatibleBitmap(&screen, 1 << 20, 1 << 20));
}

TEST(GdiBlt, RasterOperationsCombineSourceAndDestination) {
  MemorySurface src(8, 8, RGB(0xF0, 0x0F, 0x33));
  const COLORREF D = RGB(0xAA, 0x55, 0xCC), S = RGB(0xF0, 0x0F, 0x33);
  auto c = [](DWORD v) { return v & 0xFFFFFF; };
  struct Case { DWORD rop; COLORREF expect; };
  const Case cases[] = {{SRCCOPY, S},       {SRCAND, S & D},           {SRCPAINT, S | D}, {SRCINVERT, S ^ D},
                        {DSTINVERT, c(~D)}, {BLACKNESS, 0},            {WHITENESS, kWhite},
                        {NOTSRCCOPY, c(~S)}, {PATCOPY, RGB(1, 2, 3)}, {PATINVERT, RGB(1, 2, 3) ^ D}};
  for (const Case& k : cases) {
    MemorySurface dst(8, 8, D);
    CBrush brush(RGB(1, 2, 3));
    dst.dc.SelectObject(&brush);
    ASSERT_TRUE(dst.dc.BitBlt(2, 2, 4, 4, &src.dc, 0, 0, k.rop));
    EXPECT_EQ(dst.At(3, 3), k.expect) << std::hex << k.rop;
    EXPECT_EQ(dst.At(0, 0), D);
    EXPECT_EQ(dst.At(6, 6), D);
  }
}

TEST(GdiBlt, StretchAndMonochromeConversions) {
  MemorySurface src(2, 2);
  src.dc.SetPixel(0, 0, kRed);
  src.dc.SetPixel(1, 1, kBlue);
  MemorySurface dst(16, 16);
  dst.dc.StretchBlt(0, 0, 8, 8, &src.dc, 0, 0, 2, 2, SRCCOPY);
  EXPECT_EQ(dst.At(3, 3), kRed);
  EXPECT_EQ(dst.At(4, 4), kBlue);
  EXPECT_EQ(dst.At(5, 2), kWhite);
  // A monochrome source paints 0 bits in the text colour and 1 bits in the background.
  BYTE bits[2] = {0x40, 0};  // pixel 1 set
  CBitmap mono;
  mono.CreateBitmap(2, 1, 1, 1, bits);
  CDC monoDC;
  monoDC.CreateCompatibleDC(nullptr);
  CBitmap* old = monoDC.SelectObject(&mono);
  dst.dc.SetTextColor(kRed);
  dst.dc.SetBkColor(kBlue);
  dst.dc.BitBlt(10, 10, 2, 1, &monoDC, 0, 0, SRCCOPY);
  EXPECT_EQ(dst.At(10, 10), kRed);
  EXPECT_EQ(dst.At(11, 10), kBlue);
  // Colour to monochrome: the source's background colour becomes white.
  src.dc.SetBkColor(kRed);
  monoDC.BitBlt(0, 0, 2, 1, &src.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(monoDC.GetPixel(0, 0), kWhite);
  EXPECT_EQ(monoDC.GetPixel(1, 0), 0u);
  monoDC.SelectObject(old);
  // Mirrored destination.
  dst.Clear(kWhite);
  dst.dc.StretchBlt(8, 0, -2, 2, &src.dc, 0, 0, 2, 2, SRCCOPY);
  EXPECT_EQ(dst.At(7, 0), kRed);
  EXPECT_EQ(dst.At(6, 1), kBlue);
}

TEST(GdiBlt, PatBltAndClippedBlt) {
  MemorySurface s(16, 16);
  CBrush red(kRed);
  s.dc.SelectObject(&red);
  s.dc.IntersectClipRect(0, 0, 5, 16);
  s.dc.PatBlt(0, 0, 10, 10, PATCOPY);
  s.dc.SelectClipRgn(nullptr);
  EXPECT_EQ(s.At(4, 4), kRed);
  EXPECT_EQ(s.At(6, 4), kWhite);
  s.dc.PatBlt(0, 0, 16, 16, DSTINVERT);
  EXPECT_EQ(s.At(6, 4), 0u);
}

std::vector<BYTE> BmpFile(int w, int h, int bpp) {
  int stride = ((w * bpp + 31) / 32) * 4;
  int table = bpp <= 8 ? (1 << bpp) : 0;
  BITMAPFILEHEADER fh{};
  BITMAPINFOHEADER ih{};
  ih.biSize = sizeof ih;
  ih.biWidth = w;
  ih.biHeight = h;
  ih.biPlanes = 1;
  ih.biBitCount = (WORD)bpp;
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof fh + sizeof ih + table * 4;
  fh.bfSize = fh.bfOffBits + stride * h;
  std::vector<BYTE> out(fh.bfSize);
  std::memcpy(out.data(), &fh, sizeof fh);
  std::memcpy(out.data() + sizeof fh, &ih, sizeof ih);
  BYTE* t = out.data() + sizeof fh + sizeof ih;
  for (int i = 0; i < table; ++i) {  // a grey ramp, index 1 white for 1 bit
    BYTE v = (BYTE)(i * 255 / (table - 1));
    t[i * 4] = t[i * 4 + 1] = t[i * 4 + 2] = v;
  }
  BYTE* bits = out.data() + fh.bfOffBits;
  if (bpp == 24) {  // bottom row red, the rest blue
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        BYTE* p = bits + y * stride + x * 3;
        p[0] = y == 0 ? 0 : 255;
        p[2] = y == 0 ? 255 : 0;
      }
  } else if (bpp == 1) {
    for (int y = 0; y < h; ++y) bits[y * stride] = 0x80;  // first column white
  }
  return out;
}

const char kBitmapModuleAnchor = 0;
HMODULE BitmapModule() { return (HMODULE)const_cast<char*>(&kBitmapModuleAnchor); }

TEST(GdiBitmap, LoadBitmapFromResourcesAndRefuseDamagedOnes) {
  std::vector<BYTE> colour = BmpFile(4, 3, 24), mono = BmpFile(8, 8, 1);
  std::vector<BYTE> truncated(colour.begin(), colour.begin() + colour.size() - 5);
  auto patch = [&](std::vector<BYTE> file, size_t field, DWORD value, size_t size) {
    std::memcpy(file.data() + sizeof(BITMAPFILEHEADER) + field, &value, size);
    return file;
  };
  std::vector<BYTE> badHeader = patch(colour, offsetof(BITMAPINFOHEADER, biBitCount), 7, sizeof(WORD));
  std::vector<BYTE> hugeSize = patch(colour, offsetof(BITMAPINFOHEADER, biWidth), 1u << 30, sizeof(LONG));
  std::vector<BYTE> tiny(colour.begin(), colour.begin() + 20);
  const LX_RESOURCE_ENTRY entries[] = {
      {RT_BITMAP, MAKEINTRESOURCE(101), colour.data(), (DWORD)colour.size()},
      {RT_BITMAP, MAKEINTRESOURCE(102), mono.data(), (DWORD)mono.size()},
      {RT_BITMAP, "TRUNCATED", truncated.data(), (DWORD)truncated.size()},
      {RT_BITMAP, "BADHEADER", badHeader.data(), (DWORD)badHeader.size()},
      {RT_BITMAP, "HUGE", hugeSize.data(), (DWORD)hugeSize.size()},
      {RT_BITMAP, "TINY", tiny.data(), (DWORD)tiny.size()},
  };
  const LX_RESOURCE_TABLE table = {entries, 6, nullptr, 0};
  LxRegisterModuleResources(BitmapModule(), &table);
  HBITMAP h = ::LoadBitmap(BitmapModule(), MAKEINTRESOURCE(101));
  ASSERT_NE(h, nullptr);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc.m_hDC, h);
  EXPECT_EQ(dc.GetPixel(0, 2), kRed);  // the file's first row is the bottom one
  EXPECT_EQ(dc.GetPixel(0, 0), kBlue);
  ::SelectObject(dc.m_hDC, old);
  ::DeleteObject(h);
  HBITMAP m = ::LoadBitmap(BitmapModule(), MAKEINTRESOURCE(102));
  ASSERT_NE(m, nullptr);
  BITMAP b{};
  ::GetObject(m, sizeof b, &b);
  EXPECT_EQ(b.bmBitsPixel, 1);  // two-colour resources stay monochrome for pattern brushes
  ::DeleteObject(m);
  for (const char* bad : {"TRUNCATED", "BADHEADER", "HUGE", "TINY", "MISSING"})
    EXPECT_EQ(::LoadBitmap(BitmapModule(), bad), nullptr) << bad;
  LxUnregisterModuleResources(BitmapModule());
}

TEST(GdiBitmap, StretchDIBitsDrawsBottomUpImages) {
  std::vector<BYTE> file = BmpFile(4, 3, 24);
  // A file image read whole: the header sits at an odd offset, as it does in memory-mapped files.
  const auto* info = reinterpret_cast<const BITMAPINFO*>(file.data() + sizeof(BITMAPFILEHEADER));
  BITMAPFILEHEADER fh;
  std::memcpy(&fh, file.data(), sizeof fh);
  const BYTE* bits = file.data() + fh.bfOffBits;
  MemorySurface s(16, 16);
  EXPECT_EQ(::StretchDIBits(s.dc.m_hDC, 0, 0, 8, 6, 0, 0, 4, 3, bits, info, DIB_RGB_COLORS, SRCCOPY), 3);
  EXPECT_EQ(s.At(1, 5), kRed);
  EXPECT_EQ(s.At(1, 0), kBlue);
  EXPECT_EQ(s.At(9, 0), kWhite);
  BITMAPINFO bad;
  std::memcpy(&bad, info, sizeof bad);
  bad.bmiHeader.biCompression = BI_RLE8;
  EXPECT_EQ(::StretchDIBits(s.dc.m_hDC, 0, 0, 8, 6, 0, 0, 4, 3, bits, &bad, DIB_RGB_COLORS, SRCCOPY), 0);
}
}  // namespace
