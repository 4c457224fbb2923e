// Block transfers with ternary raster operations, and device-independent
// bitmaps in and out.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/resources.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/engine/device.h"

using namespace lxgdi;

namespace {
// A ternary operation over pattern, source and destination, bit by bit:
// bit i of the operation code is the result for P, S, D = i's bits 2, 1, 0.
// All 32 bits take part, so the top byte of a pixel survives; blackness and
// whiteness are the colours.
uint32_t Rop3(BYTE code, uint32_t P, uint32_t S, uint32_t D) {
  switch (code) {
    case 0xCC: return S;
    case 0xF0: return P;
    case 0x00: return 0;
    case 0xFF: return 0xFFFFFF;
    case 0x55: return ~D;
    case 0x88: return S & D;
    case 0xEE: return S | D;
    case 0x66: return S ^ D;
    case 0x5A: return P ^ D;
    default: break;
  }
  uint32_t r = 0;
  for (int i = 0; i < 8; ++i)
    if (code & (1 << i)) r |= ((i & 4) ? P : ~P) & ((i & 2) ? S : ~S) & ((i & 1) ? D : ~D);
  return r;
}

bool UsesSource(BYTE code) { return (((code >> 2) ^ code) & 0x33) != 0; }
bool UsesPattern(BYTE code) { return (((code >> 4) ^ code) & 0x0F) != 0; }

uint32_t PatternAt(const Paint& p, int64_t x, int64_t y) {
  if (p.none) return 0xFFFFFF;
  if (p.tile == Paint::Tile::None) return p.color;
  int px = (int)((x - p.ox) % p.pw), py = (int)((y - p.oy) % p.ph);
  if (px < 0) px += p.pw;
  if (py < 0) py += p.ph;
  return p.TileAt(px, py);
}

// A run of pixel indices along one axis of a transfer.
struct Take {
  int64_t first = 0, count = 1;
};

// One axis of a transfer rectangle. A negative extent runs backwards from
// its start, over start + extent + 1 .. start, and so mirrors the image.
struct Span {
  int64_t start = 0, extent = 0;
  int64_t Size() const { return extent < 0 ? -extent : extent; }
  int64_t Lowest() const { return extent < 0 ? start + extent + 1 : start; }
  int64_t At(int64_t k) const { return extent < 0 ? start - k : start + k; }  // the k-th pixel
  int64_t IndexOf(int64_t v) const { return extent < 0 ? start - v : v - start; }
  // The part of a run whose pixels lie in [0, limit).
  Take Within(Take t, int64_t limit) const {
    int64_t lo = extent < 0 ? start - limit + 1 : -start, hi = extent < 0 ? start + 1 : limit - start;
    int64_t a = std::max(t.first, lo), b = std::min(t.first + t.count, hi);
    return Take{a, std::max<int64_t>(b - a, 0)};
  }
};

// The source pixels one destination pixel takes. Enlarging takes the pixel
// under the destination pixel's centre. Shrinking gives each destination
// pixel the source pixels whose centres land on it (half a destination pixel
// rounded up, so a one-pixel destination takes all but the last); unless
// merged, only the first counts.
Take SourceFor(int64_t i, int64_t dst, int64_t src, bool merge) {
  if (dst >= src) return Take{(int64_t)(((__int128)2 * i + 1) * src / (2 * dst)), 1};
  const int64_t half = (dst + 1) / 2;
  auto firstOf = [&](int64_t k) {  // the first source pixel landing on destination pixel k or later
    __int128 n = (__int128)k * src - half;
    return n <= 0 ? (int64_t)0 : (int64_t)((n + dst - 1) / dst);
  };
  int64_t a = firstOf(i), b = std::min(firstOf(i + 1), src);
  return Take{a, merge ? b - a : 1};
}

// Merges the source pixels one destination pixel takes, as the stretch mode
// says: BLACKONWHITE keeps black (AND), WHITEONBLACK keeps white (OR),
// HALFTONE averages, COLORONCOLOR keeps the first.
class Merger {
public:
  explicit Merger(int mode) : m_mode(mode) {}
  void Add(uint32_t v) {
    if (m_count++ == 0) m_value = v;
    else if (m_mode == WHITEONBLACK) m_value |= v;
    else if (m_mode != HALFTONE) m_value &= v;
    if (m_mode == HALFTONE)
      for (int c = 0; c < 4; ++c) m_sum[c] += (v >> (8 * c)) & 0xFF;
  }
  bool Any() const { return m_count > 0; }
  uint32_t Result() const {
    if (m_mode != HALFTONE || m_count == 1) return m_value;
    uint32_t r = 0;
    for (int c = 0; c < 4; ++c) r |= (uint32_t)((m_sum[c] + m_count / 2) / m_count) << (8 * c);
    return r;
  }

private:
  int m_mode;
  int64_t m_count = 0;
  uint32_t m_value = 0;
  uint64_t m_sum[4] = {};
};

struct Source {
  const Surface* surface = nullptr;
  int64_t x = 0, y = 0, w = 0, h = 0;  // surface coordinates; a negative size mirrors
  uint32_t bk = 0xFFFFFF;              // the source's background: white on a monochrome destination
};

// A source copy between surfaces of one format at one size: whole rows, in
// an order that reads every source row before it is overwritten when source
// and destination are one surface. [x0, x1) x [y0, y1) is the destination
// already within the clip's bounds; (dx, dy) takes it to the source.
void CopyRows(Target& t, const Surface& ss, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t dx, int64_t dy) {
  x0 = std::max(x0, -dx);
  x1 = std::min(x1, ss.width - dx);
  y0 = std::max(y0, -dy);
  y1 = std::min(y1, ss.height - dy);
  if (x0 >= x1 || y0 >= y1) return;
  Surface& ds = *t.surface;
  const bool same = &ss == &ds;
  const bool upward = same && dy < 0;
  size_t hint = 0;
  for (int64_t i = 0; i < y1 - y0; ++i) {
    const int y = (int)(upward ? y1 - 1 - i : y0 + i);
    // Only a copy within one surface can overlap.
    auto copy = [&](int64_t a, int64_t b) {
      if (a >= b) return;
      uint32_t* to = ds.Row(y) + a;
      const uint32_t* from = ss.Row((int)(y + dy)) + a + dx;
      const size_t bytes = (size_t)(b - a) * sizeof(uint32_t);
      if (same) std::memmove(to, from, bytes);
      else std::memcpy(to, from, bytes);
    };
    if (t.clipIsRect) {
      copy(x0, x1);
      continue;
    }
    const Band* band = t.clip.BandAt(y, hint);
    if (!band) continue;
    for (size_t k = 0; k + 1 < band->xs.size(); k += 2)
      copy(std::max<int64_t>(x0, band->xs[k]), std::min<int64_t>(x1, band->xs[k + 1]));
  }
}

// Transfers a source rectangle onto a destination rectangle (device
// coordinates of dest, a negative size mirroring), stretching by the
// destination's stretch mode.
void Transfer(Device& dest, int64_t x, int64_t y, int64_t w, int64_t h, const Source* src, DWORD rop) {
  BYTE code = (BYTE)((rop >> 16) & 0xFF);
  Target& t = dest.DrawTarget();
  if (!t.Visible() || w == 0 || h == 0) return;
  const Span dx{x + dest.origin.x, w}, dy{y + dest.origin.y, h};
  int64_t x0 = std::max<int64_t>(dx.Lowest(), t.cl), x1 = std::min<int64_t>(dx.Lowest() + dx.Size(), t.cr);
  int64_t y0 = std::max<int64_t>(dy.Lowest(), t.ct), y1 = std::min<int64_t>(dy.Lowest() + dy.Size(), t.cb);
  if (x0 >= x1 || y0 >= y1) return;
  Surface& ds = *t.surface;
  if (code == 0xCC && src && src->surface->mono == ds.mono && w > 0 && h > 0 && src->w == w && src->h == h) {
    CopyRows(t, *src->surface, x0, y0, x1, y1, src->x - dx.Lowest(), src->y - dy.Lowest());
    return;
  }
  Paint pat = UsesPattern(code) ? BrushPaint(dest, CurrentBrush(dest)) : Paint();
  const Surface* ss = src ? src->surface : nullptr;
  PixelBuffer copy;
  if (ss == &ds) copy = ds.px;  // overlapping transfers read the pixels as they were
  const uint32_t* spx = ss ? (copy.empty() ? ss->px.data() : copy.data()) : nullptr;
  const Span sx = src ? Span{src->x, src->w} : Span{}, sy = src ? Span{src->y, src->h} : Span{};
  const int mode = dest.st.stretchMode;
  const bool merge = mode != COLORONCOLOR;
  std::vector<Take> cols;  // per visible column, the source pixels inside the source surface
  if (ss)
    for (int64_t xx = x0; xx < x1; ++xx)
      cols.push_back(sx.Within(SourceFor(dx.IndexOf(xx), dx.Size(), sx.Size(), merge), ss->width));
  uint32_t fg = ResolveColor(dest, dest.st.textColor), bg = ResolveColor(dest, dest.st.bkColor);
  auto convert = [&](uint32_t S) {
    if (ss->mono && !ds.mono) return S ? bg : fg;  // 0 bits: text colour, 1 bits: background
    if (!ss->mono && ds.mono) return (S & 0xFFFFFF) == src->bk ? 0xFFFFFFu : 0u;  // the background becomes white
    return S;
  };
  // Averages are of the colours drawn; the other modes merge in the source's own format.
  const bool convertFirst = mode == HALFTONE;
  size_t hint = 0;
  for (int64_t yy = y0; yy < y1; ++yy) {
    const Band* band = t.clipIsRect ? nullptr : t.clip.BandAt((int)yy, hint);
    if (!t.clipIsRect && !band) continue;
    Take rowsTaken = ss ? sy.Within(SourceFor(dy.IndexOf(yy), dy.Size(), sy.Size(), merge), ss->height) : Take{};
    if (ss && rowsTaken.count == 0) continue;
    uint32_t* row = ds.Row((int)yy);
    for (int64_t xx = x0; xx < x1; ++xx) {
      if (band) {
        auto it = std::upper_bound(band->xs.begin(), band->xs.end(), (int)xx);
        if (((it - band->xs.begin()) & 1) == 0) continue;
      }
      uint32_t S = 0;
      if (ss) {
        const Take& c = cols[(size_t)(xx - x0)];
        Merger merged(mode);
        for (int64_t r = 0; r < rowsTaken.count; ++r) {
          const uint32_t* srow = spx + (size_t)sy.At(rowsTaken.first + r) * ss->width;
          for (int64_t k = 0; k < c.count; ++k) {
            uint32_t v = srow[sx.At(c.first + k)];
            merged.Add(convertFirst ? convert(v) : v);
          }
        }
        if (!merged.Any()) continue;
        S = convertFirst ? merged.Result() : convert(merged.Result());
      }
      uint32_t P = UsesPattern(code) ? PatternAt(pat, xx, yy) : 0;
      if (ds.mono) P = ToMono(P);
      uint32_t r = Rop3(code, P, S, row[xx]);
      row[xx] = ds.mono ? ToMono(r) : r;
    }
  }
}

int ClampInt(int64_t v) { return (int)std::clamp<int64_t>(v, INT32_MIN, INT32_MAX); }
LONG Extent(LONG a, LONG b) { return ClampInt((int64_t)b - a); }

RECT DeviceBox(Device& d, int x, int y, int w, int h) {
  POINT a = ToDeviceInt(d.st, x, y), b = ToDeviceInt(d.st, ClampInt((int64_t)x + w), ClampInt((int64_t)y + h));
  return RECT{a.x, a.y, b.x, b.y};  // kept signed: a negative size mirrors
}
}  // namespace

BOOL StretchBlt(HDC hdest, int x, int y, int w, int h, HDC hsrc, int xs, int ys, int ws, int hs, DWORD rop) {
  auto d = GetDevice(hdest);
  if (!d) return FALSE;
  BYTE code = (BYTE)((rop >> 16) & 0xFF);
  RECT r = DeviceBox(*d, x, y, w, h);
  Record(*d, "StretchBlt", {x, y, w, h, xs, ys, ws, hs, (LONG)rop}, {r.left, r.top, Extent(r.left, r.right), Extent(r.top, r.bottom)});
  if (!UsesSource(code)) {
    Transfer(*d, r.left, r.top, (int64_t)r.right - r.left, (int64_t)r.bottom - r.top, nullptr, rop);
    return TRUE;
  }
  auto s = GetDevice(hsrc);
  if (!s) return FALSE;
  Surface* ss = s->CurrentSurface();
  if (!ss) return FALSE;
  RECT sr = DeviceBox(*s, xs, ys, ws, hs);
  Source src;
  src.surface = ss;
  src.x = (int64_t)sr.left + s->origin.x;
  src.y = (int64_t)sr.top + s->origin.y;
  src.w = (int64_t)sr.right - sr.left;
  src.h = (int64_t)sr.bottom - sr.top;
  src.bk = ResolveColor(*s, s->st.bkColor);
  Transfer(*d, r.left, r.top, (int64_t)r.right - r.left, (int64_t)r.bottom - r.top, &src, rop);
  return TRUE;
}

BOOL BitBlt(HDC hdest, int x, int y, int w, int h, HDC hsrc, int xs, int ys, DWORD rop) {
  auto d = GetDevice(hdest);
  if (!d) return FALSE;
  if (auto s = GetDevice(hsrc); s && UsesSource((BYTE)((rop >> 16) & 0xFF))) {
    // The source keeps the destination's size in device pixels.
    RECT r = DeviceBox(*d, x, y, w, h);
    POINT sp = ToDeviceInt(s->st, xs, ys);
    POINT sl = ToLogicalInt(s->st, ClampInt((int64_t)sp.x + Extent(r.left, r.right)), ClampInt((int64_t)sp.y + Extent(r.top, r.bottom)));
    return StretchBlt(hdest, x, y, w, h, hsrc, xs, ys, Extent(xs, sl.x), Extent(ys, sl.y), rop);
  }
  return StretchBlt(hdest, x, y, w, h, hsrc, xs, ys, w, h, rop);
}

BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
  BYTE code = (BYTE)((rop >> 16) & 0xFF);
  if (UsesSource(code)) return FALSE;
  return StretchBlt(hdc, x, y, w, h, nullptr, 0, 0, 0, 0, rop);
}

// ---- Device-independent bitmaps -------------------------------------------

namespace {
struct DibFormat {
  int width = 0, height = 0;  // height > 0
  bool bottomUp = true;
  int bpp = 0;
  size_t stride = 0;
  std::vector<uint32_t> colors;  // pixels
  size_t headerBytes = 0;        // header plus colour table
};

// Reads the header and colour table; false for anything malformed or
// unbounded. infoBytes bounds what may be read (SIZE_MAX when unknown).
bool ParseDib(const BITMAPINFO* info, size_t infoBytes, UINT usage, Device* paletteOf, DibFormat& f) {
  if (!info || infoBytes < sizeof(BITMAPINFOHEADER)) return false;
  // Headers often sit inside a file image at an odd offset: read a copy.
  BITMAPINFOHEADER h;
  std::memcpy(&h, info, sizeof h);
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > 1024 || h.biSize > infoBytes) return false;
  if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN || h.biPlanes != 1) return false;
  f.width = h.biWidth;
  f.height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  f.bottomUp = h.biHeight > 0;
  f.bpp = h.biBitCount;
  if ((int64_t)f.width * f.height > kMaxSurfacePixels) return false;
  bool bitfields = h.biCompression == BI_BITFIELDS && f.bpp == 32;
  if (h.biCompression != BI_RGB && !bitfields) return false;
  if (f.bpp != 1 && f.bpp != 4 && f.bpp != 8 && f.bpp != 24 && f.bpp != 32) return false;
  f.stride = (((size_t)f.width * f.bpp + 31) / 32) * 4;
  size_t table = 0;
  if (f.bpp <= 8) {
    table = h.biClrUsed ? h.biClrUsed : (1u << f.bpp);
    if (table > 256) return false;
  }
  size_t entry = usage == DIB_PAL_COLORS ? sizeof(WORD) : sizeof(RGBQUAD);
  size_t masks = bitfields && h.biSize == sizeof(BITMAPINFOHEADER) ? 12 : 0;
  f.headerBytes = h.biSize + masks + table * entry;
  if (f.headerBytes > infoBytes) return false;
  const BYTE* t = (const BYTE*)info + h.biSize + masks;
  for (size_t i = 0; i < table; ++i) {
    if (usage == DIB_PAL_COLORS) {
      WORD idx;
      std::memcpy(&idx, t + i * 2, 2);
      f.colors.push_back(paletteOf ? ResolveColor(*paletteOf, PALETTEINDEX(idx)) : 0);
    } else {
      const BYTE* q = t + i * 4;
      f.colors.push_back(((uint32_t)q[2] << 16) | ((uint32_t)q[1] << 8) | q[0]);
    }
  }
  return true;
}

uint32_t DibPixel(const DibFormat& f, const BYTE* row, int x) {
  switch (f.bpp) {
    case 1: {
      size_t i = (row[x / 8] >> (7 - (x & 7))) & 1;
      return i < f.colors.size() ? f.colors[i] : 0;
    }
    case 4: {
      size_t i = (row[x / 2] >> ((x & 1) ? 0 : 4)) & 0xF;
      return i < f.colors.size() ? f.colors[i] : 0;
    }
    case 8: return row[x] < f.colors.size() ? f.colors[row[x]] : 0;
    case 24: return ((uint32_t)row[x * 3 + 2] << 16) | ((uint32_t)row[x * 3 + 1] << 8) | row[x * 3];
    default: {
      uint32_t v;
      std::memcpy(&v, row + x * 4, 4);
      return v;  // the top byte too
    }
  }
}

// Rows [start, start + lines) in DIB order (from the bottom for bottom-up
// images) written into a surface of the DIB's size.
void DecodeRows(const DibFormat& f, const BYTE* bits, UINT start, UINT lines, Surface& out) {
  UINT end = std::min<UINT>(start + lines, (UINT)f.height);
  for (UINT r = start; r < end; ++r) {
    const BYTE* row = bits + (size_t)(r - start) * f.stride;
    int y = f.bottomUp ? f.height - 1 - (int)r : (int)r;
    uint32_t* dst = out.Row(y);
    for (int x = 0; x < f.width; ++x) {
      uint32_t v = DibPixel(f, row, x);
      dst[x] = out.mono ? ToMono(v) : v;
    }
  }
}

// A bottom-up image counts its source rows from the bottom: the row of the
// surface where a source span of rows starts, mirrored as the span is.
int64_t SourceRowStart(const DibFormat& f, int64_t ys, int64_t sh) {
  if (!f.bottomUp) return ys;
  return f.height - ys - sh - (sh < 0 ? 2 : 0);
}

bool MonoTable(const DibFormat& f) {
  return f.bpp == 1 && f.colors.size() == 2 && f.colors[0] == 0 && f.colors[1] == 0xFFFFFF;
}

HBITMAP BitmapFromDib(const BITMAPINFO* info, size_t infoBytes, const BYTE* bits, size_t bitsBytes, bool keepMono) {
  DibFormat f;
  if (!ParseDib(info, infoBytes, DIB_RGB_COLORS, nullptr, f)) return nullptr;
  if (bitsBytes < f.stride * f.height) return nullptr;
  auto bm = std::make_shared<BitmapObj>();
  bm->surface = std::make_shared<Surface>();
  if (!bm->surface->Allocate(f.width, f.height, keepMono && MonoTable(f), 0)) return nullptr;
  DecodeRows(f, bits, 0, (UINT)f.height, *bm->surface);
  return (HBITMAP)Register(bm);
}
}  // namespace

HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                       UINT usage) {
  if (!header || header->biWidth <= 0 || header->biHeight == 0 || header->biHeight == INT32_MIN) return nullptr;
  int h = header->biHeight < 0 ? -header->biHeight : header->biHeight;
  HBITMAP bm = CreateCompatibleBitmap(hdc, header->biWidth, h);
  if (bm && (init & CBM_INIT) && bits && info) SetDIBits(hdc, bm, 0, (UINT)h, bits, info, usage);
  return bm;
}

int SetDIBits(HDC hdc, HBITMAP h, UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage) {
  auto bm = GetBitmap(h);
  auto d = GetDevice(hdc);
  DibFormat f;
  if (!bm || !bits || !ParseDib(info, SIZE_MAX, usage, d, f)) return 0;
  Surface& s = *bm->surface;
  if (f.width != s.width || f.height != s.height || startScan >= (UINT)f.height) return 0;
  DecodeRows(f, (const BYTE*)bits, startScan, scanLines, s);
  return (int)std::min<UINT>(scanLines, (UINT)f.height - startScan);
}

int GetDIBits(HDC, HBITMAP h, UINT startScan, UINT scanLines, LPVOID bits, BITMAPINFO* info, UINT) {
  auto bm = GetBitmap(h);
  if (!bm || !info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return 0;
  const Surface& s = *bm->surface;
  BITMAPINFOHEADER& hd = info->bmiHeader;
  if (!bits) {
    hd.biWidth = s.width;
    hd.biHeight = s.height;
    hd.biPlanes = 1;
    hd.biBitCount = 32;
    hd.biCompression = BI_RGB;
    hd.biSizeImage = (DWORD)((size_t)s.width * s.height * 4);
    return s.height;
  }
  if (hd.biWidth != s.width || (hd.biBitCount != 24 && hd.biBitCount != 32) || hd.biCompression != BI_RGB) return 0;
  bool bottomUp = hd.biHeight > 0;
  size_t stride = (((size_t)s.width * hd.biBitCount + 31) / 32) * 4;
  UINT end = std::min<UINT>(startScan + scanLines, (UINT)s.height);
  if (startScan >= end) return 0;
  for (UINT r = startScan; r < end; ++r) {
    int y = bottomUp ? s.height - 1 - (int)r : (int)r;
    BYTE* out = (BYTE*)bits + (size_t)(r - startScan) * stride;
    std::memset(out, 0, stride);
    const uint32_t* row = s.Row(y);
    for (int x = 0; x < s.width; ++x) {
      uint32_t v = row[x];
      if (hd.biBitCount == 32) std::memcpy(out + x * 4, &v, 4);
      else {
        out[x * 3] = v & 0xFF;
        out[x * 3 + 1] = (v >> 8) & 0xFF;
        out[x * 3 + 2] = (v >> 16) & 0xFF;
      }
    }
  }
  return (int)(end - startScan);
}

int StretchDIBits(HDC hdc, int xd, int yd, int dw, int dh, int xs, int ys, int sw, int sh, const void* bits,
                  const BITMAPINFO* info, UINT usage, DWORD rop) {
  auto d = GetDevice(hdc);
  DibFormat f;
  if (!d || !bits || !ParseDib(info, SIZE_MAX, usage, d, f)) return 0;
  RECT r = DeviceBox(*d, xd, yd, dw, dh);
  Record(*d, "StretchDIBits", {xd, yd, dw, dh, xs, ys, sw, sh, (LONG)rop}, {r.left, r.top, Extent(r.left, r.right), Extent(r.top, r.bottom)});
  Surface s;
  if (!s.Allocate(f.width, f.height, false, 0)) return 0;
  DecodeRows(f, (const BYTE*)bits, 0, (UINT)f.height, s);
  Source src;
  src.surface = &s;
  src.x = xs;
  src.y = SourceRowStart(f, ys, sh);
  src.w = sw;
  src.h = sh;
  Transfer(*d, r.left, r.top, (int64_t)r.right - r.left, (int64_t)r.bottom - r.top, &src, rop);
  return f.height;
}

int SetDIBitsToDevice(HDC hdc, int xd, int yd, DWORD w, DWORD h, int xs, int ys, UINT startScan, UINT scanLines,
                      const void* bits, const BITMAPINFO* info, UINT usage) {
  auto d = GetDevice(hdc);
  DibFormat f;
  if (!d || !bits || !ParseDib(info, SIZE_MAX, usage, d, f) || startScan >= (UINT)f.height) return 0;
  Surface s;
  if (!s.Allocate(f.width, f.height, false, 0)) return 0;
  DecodeRows(f, (const BYTE*)bits, startScan, scanLines, s);
  int ww = (int)std::min<DWORD>(w, 1u << 30), hh = (int)std::min<DWORD>(h, 1u << 30);
  POINT p = ToDeviceInt(d->st, xd, yd);
  Record(*d, "SetDIBitsToDevice", {xd, yd, ww, hh, xs, ys}, {p.x, p.y});
  Source src;
  src.surface = &s;
  src.x = xs;
  src.y = SourceRowStart(f, ys, hh);
  src.w = ww;
  src.h = hh;
  Transfer(*d, p.x, p.y, ww, hh, &src, SRCCOPY);
  return (int)std::min<UINT>(scanLines, (UINT)f.height - startScan);
}

HBITMAP LoadBitmap(HINSTANCE hInstance, LPCSTR name) {
  HRSRC res = FindResource(hInstance, name, RT_BITMAP);
  if (!res) return nullptr;
  const BYTE* data = (const BYTE*)LockResource(LoadResource(hInstance, res));
  size_t size = SizeofResource(hInstance, res);
  if (!data) return nullptr;
  // Stored either as a bitmap file or, as resource compilers did, without its file header.
  size_t bitsAt = 0;
  if (size >= sizeof(BITMAPFILEHEADER) && data[0] == 'B' && data[1] == 'M') {
    BITMAPFILEHEADER fh;
    std::memcpy(&fh, data, sizeof fh);
    data += sizeof fh;
    size -= sizeof fh;
    if (fh.bfOffBits < sizeof fh) return nullptr;
    bitsAt = fh.bfOffBits - sizeof fh;
  }
  if (size < sizeof(BITMAPINFOHEADER)) return nullptr;
  std::vector<BYTE> header(data, data + std::min<size_t>(size, 1024 + 1024 + 12));
  DibFormat f;
  if (!ParseDib((const BITMAPINFO*)header.data(), header.size(), DIB_RGB_COLORS, nullptr, f)) return nullptr;
  if (!bitsAt) bitsAt = f.headerBytes;
  if (bitsAt > size) return nullptr;
  return BitmapFromDib((const BITMAPINFO*)header.data(), header.size(), data + bitsAt, size - bitsAt, true);
}

// ---- CDC and CBitmap ------------------------------------------------------

BOOL CDC::BitBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, DWORD rop) {
  return ::BitBlt(m_hDC, x, y, w, h, src ? src->m_hDC : nullptr, xs, ys, rop);
}
BOOL CDC::StretchBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, int ws, int hs, DWORD rop) {
  return ::StretchBlt(m_hDC, x, y, w, h, src ? src->m_hDC : nullptr, xs, ys, ws, hs, rop);
}
BOOL CDC::PatBlt(int x, int y, int w, int h, DWORD rop) { return ::PatBlt(m_hDC, x, y, w, h, rop); }

BOOL CBitmap::LoadBitmap(LPCSTR resourceName) {
  return Attach(::LoadBitmap(AfxFindResourceHandle(resourceName, RT_BITMAP), resourceName));
}
BOOL CBitmap::LoadBitmap(UINT id) { return LoadBitmap(MAKEINTRESOURCE(id)); }
