// Creating, querying and deleting pens, brushes, fonts, bitmaps and palettes.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>

#include "platform/gdi/engine/device.h"
#include "platform/gdi/gdiapi.h"

using namespace lxgdi;

// The handle is the object's own self field, so a stock object goes out under the handle it
// already has and nothing new is registered. A null from Stock becomes a null handle.
HGDIOBJ GetStockObject(int index) {
  auto h = Stock(index);
  return h ? h->self : nullptr;
}

// Device contexts are refused. Stock objects report success but stay registered, so a caller may
// delete what CreatePen or CreateBrushIndirect returned without knowing whether it was a shared
// null object.
BOOL DeleteObject(HGDIOBJ h) {
  auto p = FindAny(h);
  if (!p || p->kind == Kind::DC) return FALSE;
  if (p->stock) return TRUE;
  return Unregister(h);
}

// The kind tag decides which downcast is valid, so it must match the object's real type. An
// unknown handle gives 0.
DWORD GetObjectType(HGDIOBJ h) {
  auto p = FindAny(h);
  if (!p) return 0;
  switch (p->kind) {
    case Kind::Pen: return static_cast<PenObj*>(p)->extended ? OBJ_EXTPEN : OBJ_PEN;
    case Kind::Brush: return OBJ_BRUSH;
    case Kind::Font: return OBJ_FONT;
    case Kind::Bitmap: return OBJ_BITMAP;
    case Kind::Region: return OBJ_REGION;
    case Kind::Palette: return OBJ_PAL;
    case Kind::DC: return static_cast<Device*>(p)->device == DeviceKind::Memory ? OBJ_MEMDC : OBJ_DC;
  }
  return 0;
}

// Changes nothing in the object; the result tells whether the handle is known.
BOOL UnrealizeObject(HGDIOBJ h) { return FindAny(h) ? TRUE : FALSE; }

// Returns the number of bytes the record takes, or 0 on failure. With a null out it returns the
// size needed, which callers want for extended pens because their length varies with the dashes.
int GetObject(HGDIOBJ h, int size, LPVOID out) {
  auto p = FindAny(h);
  if (!p || size < 0) return 0;
  // Writes the whole record or nothing: a buffer that is too small gives 0 and stays untouched,
  // and a larger one is filled just up to need.
  auto give = [&](const void* data, int need) {
    if (!out) return need;
    if (size < need) return 0;
    std::memcpy(out, data, need);
    return need;
  };
  switch (p->kind) {
    case Kind::Pen: {
      auto* pen = static_cast<PenObj*>(p);
      if (!pen->extended) {
        LOGPEN lp{pen->style, {pen->width, 0}, pen->color};
        return give(&lp, sizeof lp);
      }
      size_t entries = pen->dashes.size();
      // Counts from offsetof because sizeof already includes one entry and padding. Without dashes
      // the buffer ends right after elpNumEntries, which is still enough for the fields set below.
      std::vector<BYTE> buf(offsetof(EXTLOGPEN, elpStyleEntry) + entries * sizeof(DWORD));
      auto* ep = reinterpret_cast<EXTLOGPEN*>(buf.data());
      ep->elpPenStyle = pen->style;
      ep->elpWidth = (DWORD)pen->width;
      ep->elpBrushStyle = pen->brush.lbStyle;
      ep->elpColor = pen->color;
      ep->elpHatch = pen->brush.lbHatch;
      ep->elpNumEntries = (DWORD)entries;
      for (size_t i = 0; i < entries; ++i) ep->elpStyleEntry[i] = pen->dashes[i];
      return give(buf.data(), (int)buf.size());
    }
    case Kind::Brush: {
      auto* b = static_cast<BrushObj*>(p);
      LOGBRUSH lb{b->style, b->color, (ULONG_PTR)b->hatch};
      return give(&lb, sizeof lb);
    }
    case Kind::Font: return give(&static_cast<FontObj*>(p)->lf, sizeof(LOGFONT));
    case Kind::Bitmap: {
      const Surface& s = *static_cast<BitmapObj*>(p)->surface;
      BITMAP bm{};
      bm.bmWidth = s.width;
      bm.bmHeight = s.height;
      bm.bmPlanes = 1;
      bm.bmBitsPixel = s.mono ? 1 : 32;
      // These match the row lengths GetBitmapBits produces: 17 pixels take 4 bytes in monochrome
      // and 68 in colour.
      bm.bmWidthBytes = s.mono ? ((s.width + 15) / 16) * 2 : s.width * 4;
      return give(&bm, sizeof bm);
    }
    case Kind::Palette: {
      // A palette reports its entry count alone, as a WORD; GetPaletteEntries gives the colours.
      // The cast loses nothing, since CreatePalette takes a WORD count and ResizePalette stops at
      // 65535.
      WORD n = (WORD)static_cast<PaletteObj*>(p)->entries.size();
      return give(&n, sizeof n);
    }
    // Regions and device contexts have no record to give.
    default: return 0;
  }
}

// ---- Pens -----------------------------------------------------------------

HPEN CreatePen(int style, int width, COLORREF color) {
  int s = style & PS_STYLE_MASK;
  // Gives out the shared stock pen, so width and colour play no part and nothing is registered.
  if (s == PS_NULL) return (HPEN)GetStockObject(NULL_PEN);
  // The styles only extended pens know, and those past them, draw solid.
  if (s > PS_INSIDEFRAME) s = PS_SOLID;
  auto pen = std::make_shared<PenObj>();
  pen->style = (DWORD)s;
  // A negative width counts by its size, so -3 becomes 3. INT_MIN has no positive counterpart and
  // negating it would overflow, hence INT_MAX.
  pen->width = width < 0 ? (width == INT_MIN ? INT_MAX : -width) : width;
  pen->color = color;
  pen->brush = LOGBRUSH{BS_SOLID, color, 0};
  return (HPEN)Register(pen);
}

HPEN CreatePenIndirect(const LOGPEN* lp) {
  return lp ? CreatePen((int)lp->lopnStyle, lp->lopnWidth.x, lp->lopnColor) : nullptr;
}

// Checks the arguments in turn and gives null at the first that does not fit. Register comes last,
// so a refusal leaves no handle behind.
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles) {
  if (!brush) return nullptr;
  DWORD s = style & PS_STYLE_MASK;
  bool geometric = (style & PS_TYPE_MASK) == PS_GEOMETRIC;
  // A cosmetic pen must be one unit wide; other widths need PS_GEOMETRIC.
  if (s > PS_ALTERNATE || (!geometric && width != 1)) return nullptr;
  // A cosmetic pen is one solid colour; indexed and 8x8 brushes make no pen.
  UINT b = brush->lbStyle;
  // BS_NULL is not solid either, so a cosmetic pen with that brush is refused here and the
  // null-pen branch below serves geometric pens alone.
  if ((!geometric && b != BS_SOLID) || b == BS_INDEXED || (b >= BS_PATTERN8X8 && b <= 10)) return nullptr;
  if (s == PS_USERSTYLE) {
    if (styleCount == 0 || styleCount > 16 || !styles) return nullptr;
    // Entries are lengths: none negative, and not all of them zero.
    if (std::any_of(styles, styles + styleCount, [](DWORD v) { return (LONG)v < 0; }) ||
        std::all_of(styles, styles + styleCount, [](DWORD v) { return v == 0; }))
      return nullptr;
  } else if (styleCount != 0) {
    return nullptr;
  }
  if (b == BS_NULL) {
    // An invisible brush makes an ordinary null pen, whatever was asked for.
    auto pen = std::make_shared<PenObj>();
    pen->style = PS_NULL;
    return (HPEN)Register(pen);
  }
  auto pen = std::make_shared<PenObj>();
  pen->extended = true;
  // Keeps the cap, join and type bits, unlike CreatePen, so readers must mask with PS_STYLE_MASK
  // to get the line style.
  pen->style = style;
  // Capped at 1048576 before the cast, because a DWORD above INT_MAX would turn negative as an
  // int.
  pen->width = (int)std::min<DWORD>(width, 1u << 20);
  pen->color = brush->lbColor;
  pen->brush = *brush;
  if (brush->lbStyle == BS_PATTERN) {
    auto bm = GetBitmap((const void*)brush->lbHatch);
    if (!bm) return nullptr;
    // A copy, so the pen holds no reference to the bitmap's own surface.
    pen->pattern = std::make_shared<Surface>(*bm->surface);
  }
  if (s == PS_USERSTYLE) pen->dashes.assign(styles, styles + styleCount);
  return (HPEN)Register(pen);
}

// ---- Brushes --------------------------------------------------------------

HBRUSH CreateSolidBrush(COLORREF color) {
  auto b = std::make_shared<BrushObj>();
  // Sets the colour alone and relies on the style that a new BrushObj starts with being the solid
  // one.
  b->color = color;
  return (HBRUSH)Register(b);
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  // The six styles past the hatches (the solid and dithered colour fills) make a solid brush.
  if (hatch > HS_DIAGCROSS && hatch <= HS_DIAGCROSS + 6) return CreateSolidBrush(color);
  // Numbers 6 to 11 have already become solid brushes, so this refuses negatives and anything from
  // 12 up.
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
  auto b = std::make_shared<BrushObj>();
  b->style = BS_HATCHED;
  b->hatch = hatch;
  b->color = color;
  return (HBRUSH)Register(b);
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  auto bm = GetBitmap(bitmap);
  if (!bm) return nullptr;
  auto b = std::make_shared<BrushObj>();
  b->style = BS_PATTERN;
  b->pattern = std::make_shared<Surface>(*bm->surface);
  return (HBRUSH)Register(b);
}

// Sends each style to its own creating function. BS_NULL yields the stock brush, a pattern needs a
// valid bitmap handle in lbHatch, and styles not listed give null.
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
  if (!lb) return nullptr;
  switch (lb->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(lb->lbColor);
    case BS_HATCHED: return CreateHatchBrush((int)lb->lbHatch, lb->lbColor);
    case BS_PATTERN:
    case BS_PATTERN8X8: return CreatePatternBrush((HBITMAP)lb->lbHatch);
    case BS_NULL: return (HBRUSH)GetStockObject(NULL_BRUSH);
    default: return nullptr;
  }
}

// ---- Fonts ----------------------------------------------------------------

HFONT CreateFontIndirect(const LOGFONT* lf) {
  if (!lf) return nullptr;
  auto f = std::make_shared<FontObj>();
  f->lf = *lf;
  // The caller's array may be full without a terminator; this cuts such a name to 31 characters so
  // that it can be read as a string.
  f->lf.lfFaceName[LF_FACESIZE - 1] = 0;
  return (HFONT)Register(f);
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, LPCSTR faceName) {
  LOGFONT lf{};
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  // The casts keep the low byte, so flags must have a bit set there to count.
  lf.lfItalic = (BYTE)italic;
  lf.lfUnderline = (BYTE)underline;
  lf.lfStrikeOut = (BYTE)strikeOut;
  lf.lfCharSet = (BYTE)charSet;
  lf.lfOutPrecision = (BYTE)outPrecision;
  lf.lfClipPrecision = (BYTE)clipPrecision;
  lf.lfQuality = (BYTE)quality;
  lf.lfPitchAndFamily = (BYTE)pitchAndFamily;
  // Cuts longer names to 31 characters. A null name leaves the empty one from the cleared record.
  if (faceName) snprintf(lf.lfFaceName, LF_FACESIZE, "%s", faceName);
  return CreateFontIndirect(&lf);
}

// ---- Bitmaps --------------------------------------------------------------

namespace {
// Bytes in a monochrome row, rounded up to 16 bits: widths 1 to 16 give 2, and 17 gives 4.
int MonoStride(int width) { return ((width + 15) / 16) * 2; }

// Copies as many whole monochrome rows or whole 32-bit pixels as both the input and the surface
// hold; the rest of the surface keeps its contents. In monochrome the leftmost pixel is the
// highest bit, so pixel 10 is bit 0x20 of byte 1, and a set bit becomes white.
void PutBits(Surface& s, const BYTE* bits, size_t bytes) {
  if (s.mono) {
    size_t stride = (size_t)MonoStride(s.width);
    // A row is read only if it lies wholly within the input: with a stride of 4, 22 bytes give 5
    // rows.
    for (int y = 0; y < s.height && (size_t)(y + 1) * stride <= bytes; ++y)
      for (int x = 0; x < s.width; ++x)
        s.Row(y)[x] = (bits[y * stride + x / 8] & (0x80 >> (x & 7))) ? 0xFFFFFF : 0;
  } else {
    std::memcpy(s.px.data(), bits, std::min(bytes / 4, s.px.size()) * 4);
  }
}
}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (planes != 1 || width < 0 || height < 0) return nullptr;
  auto bm = std::make_shared<BitmapObj>();
  bm->surface = std::make_shared<Surface>();
  bool mono = bitsPerPixel == 1;
  // An empty size still yields a usable object, a monochrome bitmap of one pixel.
  if (width == 0 || height == 0) {
    width = height = 1;
    mono = true;
  }
  if (!bm->surface->Allocate(width, height, mono, mono ? 0 : 0)) return nullptr;
  if (bits) {
    size_t bytes = mono ? (size_t)MonoStride(width) * height : (size_t)width * height * 4;
    // Depths other than 1 and 32 get a 32-bit surface, but their bits are not read, because
    // PutBits knows just those two layouts.
    if (mono || bitsPerPixel == 32) PutBits(*bm->surface, (const BYTE*)bits, bytes);
  }
  return (HBITMAP)Register(bm);
}

// bmWidthBytes is not consulted, so the rows must already have the padding PutBits expects.
HBITMAP CreateBitmapIndirect(const BITMAP* bm) {
  if (!bm) return nullptr;
  return CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  auto d = GetDevice(hdc);
  if (!d) return nullptr;
  bool mono = d->monoDevice;
  // A memory context follows the bitmap selected into it, not its device: with a monochrome one
  // selected, the new bitmap is monochrome too.
  if (d->device == DeviceKind::Memory) {
    Surface* s = d->CurrentSurface();
    mono = s && s->mono;
  }
  if (width == 0 || height == 0) return CreateBitmap(0, 0, 1, 1, nullptr);
  auto bm = std::make_shared<BitmapObj>();
  bm->surface = std::make_shared<Surface>();
  if (!bm->surface->Allocate(width, height, mono, 0)) return nullptr;
  return (HBITMAP)Register(bm);
}

LONG GetBitmapBits(HBITMAP h, LONG bytes, LPVOID bits) {
  auto bm = GetBitmap(h);
  if (!bm || bytes <= 0 || !bits) return 0;
  const Surface& s = *bm->surface;
  BYTE* out = (BYTE*)bits;
  if (s.mono) {
    int stride = MonoStride(s.width);
    // Whole rows only: a 10-byte buffer with a stride of 4 receives 2 rows, and 8 is returned.
    LONG rows = std::min<LONG>(s.height, bytes / stride);
    // The loop below sets bits with OR and never clears any, so the buffer must start at zero.
    // This also zeroes the padding.
    std::memset(out, 0, (size_t)rows * stride);
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < s.width; ++x)
        if (s.Row(y)[x] & 0xFFFFFF) out[y * stride + x / 8] |= (BYTE)(0x80 >> (x & 7));
    return rows * stride;
  }
  size_t n = std::min<size_t>((size_t)bytes / 4, s.px.size());
  std::memcpy(out, s.px.data(), n * 4);
  return (LONG)(n * 4);
}

LONG SetBitmapBits(HBITMAP h, DWORD bytes, const void* bits) {
  auto bm = GetBitmap(h);
  if (!bm || !bits) return 0;
  PutBits(*bm->surface, (const BYTE*)bits, bytes);
  const Surface& s = *bm->surface;
  // The result is capped at what the surface holds: a monochrome bitmap of 17 by 2 holds 8 bytes,
  // so an offer of 100 returns 8.
  size_t total = s.mono ? (size_t)MonoStride(s.width) * s.height : s.px.size() * 4;
  return (LONG)std::min<size_t>(bytes, total);
}

// ---- Palettes -------------------------------------------------------------

HPALETTE CreatePalette(const LOGPALETTE* lp) {
  if (!lp || lp->palNumEntries == 0) return nullptr;
  auto p = std::make_shared<PaletteObj>();
  p->entries.assign(lp->palPalEntry, lp->palPalEntry + lp->palNumEntries);
  return (HPALETTE)Register(p);
}

UINT GetPaletteEntries(HPALETTE h, UINT start, UINT count, LPPALETTEENTRY entries) {
  auto p = GetPalette(h);
  if (!p) return 0;
  // A null buffer asks for the size of the palette.
  if (!entries) return (UINT)p->entries.size();
  UINT n = 0;
  // Stops at the palette's end: with 16 entries, start 14 and count 5 copy 2.
  for (; n < count && start + n < p->entries.size(); ++n) entries[n] = p->entries[start + n];
  return n;
}

UINT SetPaletteEntries(HPALETTE h, UINT start, UINT count, const PALETTEENTRY* entries) {
  auto p = GetPalette(h);
  // Stock palettes are shared, so they cannot be changed here or resized below.
  if (!p || !entries || p->stock) return 0;
  UINT n = 0;
  for (; n < count && start + n < p->entries.size(); ++n) p->entries[start + n] = entries[n];
  return n;
}

// Compares squared distances in red, green and blue. With black at 0 and white at 1, a grey of 100
// is 30000 from black and 72075 from white, so 0 wins.
UINT GetNearestPaletteIndex(HPALETTE h, COLORREF c) {
  auto p = GetPalette(h);
  if (!p || p->entries.empty()) return CLR_INVALID;
  UINT best = 0;
  long bestDist = -1;
  for (UINT i = 0; i < p->entries.size(); ++i) {
    const PALETTEENTRY& e = p->entries[i];
    long dr = e.peRed - (long)GetRValue(c), dg = e.peGreen - (long)GetGValue(c), db = e.peBlue - (long)GetBValue(c);
    long dist = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the lowest index on a tie; the initial -1 means nothing has been
    // measured yet.
    if (bestDist < 0 || dist < bestDist) {
      bestDist = dist;
      best = i;
    }
  }
  return best;
}

BOOL ResizePalette(HPALETTE h, UINT entries) {
  auto p = GetPalette(h);
  // The upper limit keeps the count within the WORD that GetObject reports.
  if (!p || p->stock || entries == 0 || entries > 65535) return FALSE;
  // Growing appends black entries, and shrinking drops those at the end.
  p->entries.resize(entries, PALETTEENTRY{0, 0, 0, 0});
  return TRUE;
}
