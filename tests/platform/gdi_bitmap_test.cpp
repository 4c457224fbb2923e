// Bitmaps: bits in and out, block transfers, device-independent bitmaps and
// bitmap resources, including damaged ones.
#include <gtest/gtest.h>

#include <climits>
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
  // Mirrored destination: pixels 7 and 8, the source's first column on 8.
  dst.Clear(kWhite);
  dst.dc.StretchBlt(8, 0, -2, 2, &src.dc, 0, 0, 2, 2, SRCCOPY);
  EXPECT_EQ(dst.At(8, 0), kRed);
  EXPECT_EQ(dst.At(7, 1), kBlue);
  EXPECT_EQ(dst.At(6, 0), kWhite);
}

// Every pixel of a surface a colour of its own.
void FillDistinct(MemorySurface& s) {
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) s.dc.SetPixel(x, y, RGB(x * 8, y * 8, 100));
}

TEST(GdiBlt, SourceCopiesWithinOneSurfaceReadThePixelsAsTheyWere) {
  // Overlapping copies in every direction, one partly outside the source,
  // and copies through a clip region of many bands.
  struct Case {
    int x, y, w, h, xs, ys;
    bool clipped;
  };
  const Case cases[] = {{5, 4, 9, 9, 2, 2, false},   {1, 1, 9, 9, 4, 3, false},  {2, 6, 10, 8, 2, 1, false},
                        {2, 1, 10, 8, 2, 6, false},  {6, 2, 8, 8, 1, 2, false},  {1, 2, 8, 8, 6, 2, false},
                        {4, 4, 12, 12, -3, 9, false}, {5, 4, 9, 9, 2, 2, true}, {1, 1, 12, 12, 3, 3, true}};
  for (const Case& k : cases) {
    MemorySurface s(16, 16);
    FillDistinct(s);
    std::vector<COLORREF> before;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) before.push_back(s.At(x, y));
    CRgn clip;
    clip.CreateEllipticRgn(0, 0, 15, 13);
    if (k.clipped) s.dc.SelectClipRgn(&clip);
    ASSERT_TRUE(s.dc.BitBlt(k.x, k.y, k.w, k.h, &s.dc, k.xs, k.ys, SRCCOPY));
    s.dc.SelectClipRgn(nullptr);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const int sx = x - k.x + k.xs, sy = y - k.y + k.ys;
        const bool copied = x >= k.x && x < k.x + k.w && y >= k.y && y < k.y + k.h && sx >= 0 && sx < 16 &&
                            sy >= 0 && sy < 16 && (!k.clipped || clip.PtInRegion(x, y));
        EXPECT_EQ(s.At(x, y), copied ? before[sy * 16 + sx] : before[y * 16 + x])
            << "case " << (&k - cases) << " at " << x << "," << y;
      }
  }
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

// 32-bit pixels as a memory context holds them, for exact values.
class Pixels32 {
public:
  Pixels32(int width, int height, std::vector<DWORD> px) : w(width), h(height) {
    bitmap.CreateBitmap(width, height, 1, 32, px.data());
    dc.CreateCompatibleDC(nullptr);
    old = dc.SelectObject(&bitmap);
  }
  ~Pixels32() { dc.SelectObject(old); }
  std::vector<DWORD> Bits() {
    std::vector<DWORD> out((size_t)w * h);
    bitmap.GetBitmapBits((DWORD)(out.size() * 4), out.data());
    return out;
  }
  int w, h;
  CBitmap bitmap;
  CDC dc;
  CBitmap* old = nullptr;
};

TEST(GdiStretch, NegativeExtentsMirrorOverTheirStart) {
  const DWORD a = 0x00FF0000, b = 0x0000FF00, c = 0x000000FF, d = 0x00000000, w = 0x00FFFFFF;
  struct Case { int x, y, cx, cy, xs, ys, cxs, cys; std::vector<DWORD> want; };
  const Case cases[] = {
      {0, 0, 2, 2, 0, 0, 2, 2, {a, b, w, c, d, w, w, w, w}},
      {1, 1, -2, -2, 0, 0, 2, 2, {d, c, w, b, a, w, w, w, w}},  // over pixels 0 and 1, the first source pixel on 1
      {0, 0, 2, 2, 1, 1, -2, -2, {d, c, w, b, a, w, w, w, w}},  // the source read from pixel 1 back to 0
      {1, 1, -2, -2, 1, 1, -2, -2, {a, b, w, c, d, w, w, w, w}},
      {2, 0, -2, 1, 0, 0, 2, 1, {w, b, a, w, w, w, w, w, w}},  // pixels 1 and 2
  };
  for (const Case& k : cases) {
    Pixels32 src(2, 2, {a, b, c, d});
    Pixels32 dst(3, 3, std::vector<DWORD>(9, w));
    ASSERT_TRUE(dst.dc.StretchBlt(k.x, k.y, k.cx, k.cy, &src.dc, k.xs, k.ys, k.cxs, k.cys, SRCCOPY));
    EXPECT_EQ(dst.Bits(), k.want) << k.x << "," << k.y << " " << k.cx << "," << k.cy << " from " << k.xs << ","
                                  << k.ys << " " << k.cxs << "," << k.cys;
  }
}

// Shrinking merges the source pixels that land on one destination pixel as
// the stretch mode says; a one-pixel destination takes all but the last.
TEST(GdiStretch, ShrinkingFollowsTheStretchMode) {
  const DWORD c0 = 0x00F00FFF, c1 = 0x003CFF00, c2 = 0x00814218, c3 = 0x002499E7;
  struct Case { int mode; std::vector<DWORD> half, one; };
  const Case cases[] = {
      {BLACKONWHITE, {c0 & c1, c2 & c3}, {c0 & c1 & c2}},
      {WHITEONBLACK, {c0 | c1, c2 | c3}, {c0 | c1 | c2}},
      {COLORONCOLOR, {c0, c2}, {c0}},
      {HALFTONE, {0x00968780, 0x00536E80}, {0x008F705D}},
  };
  for (const Case& k : cases) {
    for (bool across : {true, false}) {  // a row shrunk across, or a column shrunk down
      Pixels32 src(across ? 4 : 1, across ? 1 : 4, {c0, c1, c2, c3});
      Pixels32 half(across ? 2 : 1, across ? 1 : 2, {0, 0});
      Pixels32 one(1, 1, {0});
      for (Pixels32* p : {&half, &one}) p->dc.SetStretchBltMode(k.mode);
      EXPECT_EQ(half.dc.GetStretchBltMode(), k.mode);
      half.dc.StretchBlt(0, 0, half.w, half.h, &src.dc, 0, 0, src.w, src.h, SRCCOPY);
      one.dc.StretchBlt(0, 0, 1, 1, &src.dc, 0, 0, src.w, src.h, SRCCOPY);
      EXPECT_EQ(half.Bits(), k.half) << k.mode << " " << across;
      EXPECT_EQ(one.Bits(), k.one) << k.mode << " " << across;
    }
  }
  // A monochrome source merges its bits, but averages the colours it paints in.
  BYTE bits[2] = {0x40, 0};  // black, white, black, black
  CBitmap mono;
  mono.CreateBitmap(4, 1, 1, 1, bits);
  CDC monoDC;
  monoDC.CreateCompatibleDC(nullptr);
  CBitmap* oldMono = monoDC.SelectObject(&mono);
  for (int mode : {BLACKONWHITE, WHITEONBLACK, HALFTONE}) {
    Pixels32 painted(2, 1, {0, 0});
    painted.dc.SetTextColor(RGB(0, 0, 255));
    painted.dc.SetBkColor(RGB(255, 255, 0));
    painted.dc.SetStretchBltMode(mode);
    painted.dc.StretchBlt(0, 0, 2, 1, &monoDC, 0, 0, 4, 1, SRCCOPY);
    const DWORD blue = 0x000000FF, yellow = 0x00FFFF00;
    EXPECT_EQ(painted.Bits()[0], mode == BLACKONWHITE ? blue : mode == WHITEONBLACK ? yellow : 0x00808080) << mode;
    EXPECT_EQ(painted.Bits()[1], blue) << mode;
  }
  monoDC.SelectObject(oldMono);
  // The default keeps a thin black line on white through a shrink by half.
  MemorySurface lines(8, 8), shrunk(4, 4);
  lines.dc.SetPixel(3, 5, RGB(0, 0, 0));
  EXPECT_EQ(shrunk.dc.GetStretchBltMode(), BLACKONWHITE);
  shrunk.dc.StretchBlt(0, 0, 4, 4, &lines.dc, 0, 0, 8, 8, SRCCOPY);
  EXPECT_EQ(shrunk.Picture(0, 0, 4, 4), (std::vector<std::string>{"....", "....", ".#..", "...."}));
  shrunk.Clear(kWhite);
  shrunk.dc.SetStretchBltMode(COLORONCOLOR);
  shrunk.dc.StretchBlt(0, 0, 4, 4, &lines.dc, 0, 0, 8, 8, SRCCOPY);
  EXPECT_EQ(shrunk.Count([](COLORREF v) { return v != kWhite; }), 0);
}

// A source rectangle far larger than its bitmap costs only the pixels it has.
TEST(GdiStretch, AHugeSourceReadsOnlyItsBitmap) {
  const DWORD a = 0x00F0F0F0, b = 0x003C3C3C, c = 0x00FF00FF, d = 0x0000FFFF, w = 0x00FFFFFF;
  Pixels32 src(2, 2, {a, b, c, d});
  Pixels32 dst(2, 2, {w, w, w, w});
  ASSERT_TRUE(dst.dc.StretchBlt(0, 0, 2, 2, &src.dc, 0, 0, INT_MAX, INT_MAX, SRCCOPY));
  EXPECT_EQ(dst.Bits(), (std::vector<DWORD>{a & b & c & d, w, w, w}));
  ASSERT_TRUE(dst.dc.StretchBlt(0, 0, 2, 2, &src.dc, 1, 1, -INT_MAX, -INT_MAX, SRCCOPY));
  EXPECT_EQ(dst.Bits(), (std::vector<DWORD>{a & b & c & d, w, w, w}));
}

TEST(GdiBitmap, TheTopByteOfThirtyTwoBitPixelsSurvives) {
  const DWORD px[4] = {0xAB123456, 0x01FFFFFF, 0xFF000000, 0x80808080};
  Pixels32 s(2, 2, {px[0], px[1], px[2], px[3]});
  EXPECT_EQ(s.Bits(), (std::vector<DWORD>{px[0], px[1], px[2], px[3]}));
  EXPECT_EQ(s.dc.GetPixel(0, 0), RGB(0x12, 0x34, 0x56));  // a colour has none
  std::vector<DWORD> more = {0x11000000, 0x22000000, 0x33000000, 0x44000000};
  ::SetBitmapBits((HBITMAP)s.bitmap.m_hObject, 16, more.data());
  EXPECT_EQ(s.Bits(), more);

  struct Case { DWORD rop; DWORD want; };
  const DWORD S = 0xAB123456, D = 0x5C0F0F0F, P = 0x00020100;  // the brush RGB(2, 1, 0) as a pixel
  const Case cases[] = {{SRCCOPY, S}, {SRCPAINT, S | D}, {SRCAND, S & D}, {SRCINVERT, S ^ D}, {PATINVERT, P ^ D}};
  for (const Case& k : cases) {
    Pixels32 src(1, 1, {S}), dst(1, 1, {D});
    CBrush brush(RGB(2, 1, 0));
    dst.dc.SelectObject(&brush);
    dst.dc.BitBlt(0, 0, 1, 1, &src.dc, 0, 0, k.rop);
    EXPECT_EQ(dst.Bits()[0], k.want) << std::hex << k.rop;
  }
  // Stretching and pen mixes carry it as well.
  Pixels32 src(1, 1, {S}), big(2, 2, {0, 0, 0, 0});
  big.dc.StretchBlt(0, 0, 2, 2, &src.dc, 0, 0, 1, 1, SRCCOPY);
  EXPECT_EQ(big.Bits(), (std::vector<DWORD>(4, S)));
  big.dc.SetROP2(R2_XORPEN);
  CPen pen(PS_SOLID, 1, RGB(0xFF, 0, 0));
  big.dc.SelectObject(&pen);
  big.dc.MoveTo(0, 0);
  big.dc.LineTo(2, 0);
  EXPECT_EQ(big.Bits(), (std::vector<DWORD>{S ^ 0xFF0000, S ^ 0xFF0000, S, S}));
  big.dc.SelectStockObject(BLACK_PEN);
}

// A bottom-up image counts its rows from the bottom, and negative extents
// mirror it there as a bitmap's do.
TEST(GdiStretch, StretchDIBitsMirrorsLikeStretchBlt) {
  std::vector<BYTE> file = BmpFile(4, 3, 24);  // the bottom row red, the rest blue
  const auto* info = reinterpret_cast<const BITMAPINFO*>(file.data() + sizeof(BITMAPFILEHEADER));
  BITMAPFILEHEADER fh;
  std::memcpy(&fh, file.data(), sizeof fh);
  const BYTE* bits = file.data() + fh.bfOffBits;
  struct Case { int yd, dh, ys, sh; int redRow; };
  const Case cases[] = {{0, 3, 0, 3, 2}, {2, -3, 0, 3, 0}, {0, 3, 2, -3, 0}, {2, -3, 2, -3, 2}};
  for (const Case& c : cases) {
    MemorySurface s(4, 4);
    ::StretchDIBits(s.dc.m_hDC, 0, c.yd, 4, c.dh, 0, c.ys, 4, c.sh, bits, info, DIB_RGB_COLORS, SRCCOPY);
    for (int y = 0; y < 3; ++y) EXPECT_EQ(s.At(1, y), y == c.redRow ? kRed : kBlue) << c.dh << " " << c.sh << " row " << y;
    EXPECT_EQ(s.At(1, 3), kWhite);
  }
}
}  // namespace
