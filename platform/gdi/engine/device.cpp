/*
 * Turns a device's state into what drawing code needs: a clipped target, device coordinates, pixel
 * colours and brush paints. Drawing calls map their logical points, resolve colours through the
 * selected palette, and fetch a target that is cached in the device until it is invalidated or the
 * surface changes. Selected objects are looked up by handle at each use, with stock objects
 * standing in for those not found. When a log is attached, the recording functions store each call
 * together with a snapshot of the state.
 */
#include "platform/gdi/engine/device.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>

namespace lxgdi {

uint64_t NextClipId() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

HDC RegisterDevice(std::shared_ptr<Device> d) { return (HDC)Register(std::move(d)); }

// Can answer null: a printer has a surface only within a page, and a display context has none. The
// device keeps ownership of the surface.
Surface* Device::CurrentSurface() {
  switch (device) {
    case DeviceKind::Memory:
    case DeviceKind::Surface: return pixels.get();
    case DeviceKind::Printer: return inPage ? page.get() : nullptr;
    case DeviceKind::Display: return nullptr;
  }
  return nullptr;
}

Target& Device::DrawTarget() {
  Surface* s = CurrentSurface();
  // A new surface is noticed here by its address, but a change to the clip, the origin or the
  // visible region is not; code that makes one has to call InvalidateTarget.
  if (!targetValid || targetSurface != s) {
    Region limit;
    const Region* use = nullptr;
    if (st.hasClip) {
      limit = st.clip;
      // The clip is kept in device coordinates and the visible region in surface coordinates, so
      // the clip is shifted by the origin before the two are intersected.
      limit.Offset(origin.x, origin.y);
      use = &limit;
    }
    if (hasVisible) {
      limit = use ? Region::Combine(limit, visible, RegionOp::And) : visible;
      use = &limit;
    }
    target.Reset(s, use);
    targetSurface = s;
    targetValid = true;
  }
  return target;
}

namespace {
// a * b / c rounded half away from zero, in 64 bits.
int64_t ScaleRound(int64_t a, int64_t b, int64_t c) {
  if (c == 0) return 0;
  __int128 n = (__int128)a * b;
  __int128 q = n / c, r = n % c;
  // Division truncates toward zero, and a remainder of at least half the divisor moves the result
  // one step outwards: 5 / 2 gives 3 and -5 / 2 gives -3. The direction comes from the operands'
  // signs because the quotient may be 0, as for -1 / 2.
  if (2 * (r < 0 ? -r : r) >= (c < 0 ? -c : c)) q += ((n < 0) != (c < 0)) ? -1 : 1;
  return (int64_t)q;
}
LONG ClampLong64(int64_t v) { return (LONG)std::clamp<int64_t>(v, INT_MIN, INT_MAX); }
}  // namespace

PointD ToDevice(const DCState& s, double x, double y) {
  return PointD{(x - s.winOrg.x) * s.vpExt.cx / s.winExt.cx + s.vpOrg.x,
                (y - s.winOrg.y) * s.vpExt.cy / s.winExt.cy + s.vpOrg.y};
}

POINT ToDeviceInt(const DCState& s, int x, int y) {
  // MM_TEXT ignores the extents and only shifts by the origins. The sums are done in 64 bits and
  // clamped, so extreme coordinates stick at the limits instead of wrapping.
  if (s.mapMode == MM_TEXT)
    return POINT{ClampLong64((int64_t)x - s.winOrg.x + s.vpOrg.x), ClampLong64((int64_t)y - s.winOrg.y + s.vpOrg.y)};
  // With a window extent of 1000, a viewport extent of 500 and a viewport origin of 10, x = 101
  // scales to 50.5, rounds to 51 and lands on 61.
  return POINT{ClampLong64(ScaleRound((int64_t)x - s.winOrg.x, s.vpExt.cx, s.winExt.cx) + s.vpOrg.x),
               ClampLong64(ScaleRound((int64_t)y - s.winOrg.y, s.vpExt.cy, s.winExt.cy) + s.vpOrg.y)};
}

// Inverse of ToDeviceInt up to rounding: a point rounded on the way out need not come back exact.
// In that function's example, 61 returns as 51 * 1000 / 500 = 102, not 101.
POINT ToLogicalInt(const DCState& s, int x, int y) {
  if (s.mapMode == MM_TEXT)
    return POINT{ClampLong64((int64_t)x - s.vpOrg.x + s.winOrg.x), ClampLong64((int64_t)y - s.vpOrg.y + s.winOrg.y)};
  return POINT{ClampLong64(ScaleRound((int64_t)x - s.vpOrg.x, s.winExt.cx, s.vpExt.cx) + s.winOrg.x),
               ClampLong64(ScaleRound((int64_t)y - s.vpOrg.y, s.winExt.cy, s.vpExt.cy) + s.winOrg.y)};
}

double ScaleX(const DCState& s) { return std::fabs((double)s.vpExt.cx / s.winExt.cx); }
double ScaleY(const DCState& s) { return std::fabs((double)s.vpExt.cy / s.winExt.cy); }

uint32_t ResolveColor(Device& d, COLORREF c) {
  // A high byte of 1 marks a palette index, held in the low 16 bits. Without a palette, or with an
  // index past its end, the colour is black.
  if ((c & 0xFF000000) == 0x01000000) {
    const PaletteObj* pal = GetPalette(d.st.palette);
    size_t i = c & 0xFFFF;
    if (!pal || i >= pal->entries.size()) return 0;
    const PALETTEENTRY& e = pal->entries[i];
    return ((uint32_t)e.peRed << 16) | ((uint32_t)e.peGreen << 8) | e.peBlue;
  }
  return ToPixel(c & 0xFFFFFF);
}

const PenObj* CurrentPen(Device& d) {
  const PenObj* p = GetPen(d.st.pen);
  return p ? p : static_cast<const PenObj*>(Stock(BLACK_PEN));
}

const BrushObj* CurrentBrush(Device& d) {
  const BrushObj* b = GetBrush(d.st.brush);
  return b ? b : static_cast<const BrushObj*>(Stock(WHITE_BRUSH));
}

const FontObj* CurrentFont(Device& d) {
  const FontObj* f = GetFont(d.st.font);
  return f ? f : static_cast<const FontObj*>(Stock(SYSTEM_FONT));
}

namespace {
// The 8x8 hatch cells: the horizontal line on row 3, the vertical one on
// column 4; bit x of byte y is the pixel (x, y).
constexpr uint64_t HatchCell(int hatch) {
  uint64_t cell = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      bool on = false;
      switch (hatch) {
        case HS_HORIZONTAL: on = y == 3; break;
        case HS_VERTICAL: on = x == 4; break;
        case HS_FDIAGONAL: on = x == y; break;
        case HS_BDIAGONAL: on = x == 7 - y; break;
        case HS_CROSS: on = x == 4 || y == 3; break;
        case HS_DIAGCROSS: on = x == y || x == 7 - y; break;
      }
      // Pixel (4, 2) is bit 8 * 2 + 4 = 20.
      if (on) cell |= uint64_t{1} << (8 * y + x);
    }
  return cell;
}
}  // namespace

Paint BrushPaint(Device& d, const BrushObj* b) {
  Paint p;
  p.rop = d.st.rop2;
  if (!b) b = static_cast<const BrushObj*>(Stock(WHITE_BRUSH));
  // The pattern's anchor is moved to surface coordinates, where the target's pixels lie.
  p.ox = d.st.brushOrg.x + d.origin.x;
  p.oy = d.st.brushOrg.y + d.origin.y;
  switch (b->style) {
    case BS_NULL: p.none = true; break;
    case BS_HATCHED: {
      // The table is indexed by hatch value minus HS_HORIZONTAL, so its order has to follow the
      // HS_ constants. A value outside the range gets an empty cell.
      static constexpr uint64_t cells[] = {HatchCell(HS_HORIZONTAL), HatchCell(HS_VERTICAL), HatchCell(HS_FDIAGONAL),
                                           HatchCell(HS_BDIAGONAL),  HatchCell(HS_CROSS),    HatchCell(HS_DIAGCROSS)};
      p.tile = Paint::Tile::Hatch;
      p.pw = p.ph = 8;
      p.hatch = b->hatch >= HS_HORIZONTAL && b->hatch <= HS_DIAGCROSS ? cells[b->hatch - HS_HORIZONTAL] : 0;
      p.color = ResolveColor(d, b->color);
      p.back = ResolveColor(d, d.st.bkColor);
      p.clearGaps = d.st.bkMode != OPAQUE;
      break;
    }
    case BS_PATTERN: {
      p.tile = Paint::Tile::Bitmap;
      // Borrowed from the brush, so the paint must not be used after the pattern is gone.
      p.bitmap = b->pattern.get();
      p.pw = p.bitmap->width;
      p.ph = p.bitmap->height;
      // Monochrome patterns: 0 bits take the text colour, 1 bits the background.
      p.color = ResolveColor(d, d.st.textColor);
      p.back = ResolveColor(d, d.st.bkColor);
      break;
    }
    default: p.color = ResolveColor(d, b->color); break;
  }
  return p;
}

void Record(Device& d, const char* name, std::vector<LONG> logical, std::vector<LONG> device, const char* text,
            int textLength) {
  if (!d.log) return;
  LxRecordedCall c;
  c.name = name;
  c.logical = std::move(logical);
  c.device = std::move(device);
  // A negative length means the text is NUL-terminated.
  if (text) c.text = textLength < 0 ? CString(text) : CString(text, textLength);
  const PenObj* pen = CurrentPen(d);
  c.penStyle = pen->style;
  c.penWidth = pen->width;
  c.penColor = pen->color;
  const BrushObj* brush = CurrentBrush(d);
  c.brushStyle = brush->style;
  c.brushColor = brush->color;
  c.brushHatch = brush->hatch;
  c.rop2 = d.st.rop2;
  c.bkMode = d.st.bkMode;
  c.bkColor = d.st.bkColor;
  c.textColor = d.st.textColor;
  c.textAlign = d.st.textAlign;
  c.polyFillMode = d.st.polyFill;
  const FontObj* font = CurrentFont(d);
  c.fontFace = font->lf.lfFaceName;
  c.fontHeight = font->lf.lfHeight;
  c.fontEscapement = font->lf.lfEscapement;
  c.fontWeight = font->lf.lfWeight;
  d.log->push_back(std::move(c));
}

// The extra values lead both lists unconverted, followed by the points: extra 7 and point (3, 4),
// under a shift of 10, record 7, 3, 4 and 7, 13, 14.
void RecordPoints(Device& d, const char* name, const POINT* pts, size_t n, std::vector<LONG> extra) {
  if (!d.log) return;
  std::vector<LONG> lg = extra, dv = extra;
  for (size_t i = 0; i < n; ++i) {
    POINT p = ToDeviceInt(d.st, pts[i].x, pts[i].y);
    lg.push_back(pts[i].x);
    lg.push_back(pts[i].y);
    dv.push_back(p.x);
    dv.push_back(p.y);
  }
  Record(d, name, std::move(lg), std::move(dv));
}

}  // namespace lxgdi
