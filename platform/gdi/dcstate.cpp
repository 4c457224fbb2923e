// Device contexts: creation, the saved-state stack, capabilities, selected
// objects, coordinate mapping and the simple drawing modes.
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "platform/gdi/engine/device.h"
#include "platform/gdi/gdiapi.h"

using namespace lxgdi;

namespace {
// The screen: what the information context and windows report.
constexpr int kScreenWidth = 1280, kScreenHeight = 1024, kScreenDpi = 96;
// Sampled by ScreenCaps when a context is created. Changing it later leaves existing contexts as
// they were, and contexts made compatible with them copy the value they were created with.
std::atomic<bool> g_screenPalette{false};

// Replaces the whole drawing state, so it has to run before a creator stores anything of its own
// in st. CreateCompatibleDC sets its bitmap only afterwards, because this call would wipe it.
void SetDefaults(Device& d) {
  d.st = DCState();
  d.st.pen = Stock(BLACK_PEN)->self;
  d.st.brush = Stock(WHITE_BRUSH)->self;
  d.st.font = Stock(SYSTEM_FONT)->self;
  d.st.palette = Stock(DEFAULT_PALETTE)->self;
}

// The physical page fields are zeroed because a screen has no unprintable margin. GetDeviceCaps
// reports them only for printers in any case.
void ScreenCaps(Device& d) {
  d.dpiX = d.dpiY = kScreenDpi;
  d.horzRes = kScreenWidth;
  d.vertRes = kScreenHeight;
  d.physWidth = d.physHeight = d.physOffsetX = d.physOffsetY = 0;
  d.paletteDevice = g_screenPalette.load();
}

// Copies measurements and the palette flag only. The device kind, the mono flag and the drawing
// state are left to the caller, so a memory context can take a printer's resolution without
// becoming a printer.
void CopyCaps(Device& to, const Device& from) {
  to.dpiX = from.dpiX;
  to.dpiY = from.dpiY;
  to.horzRes = from.horzRes;
  to.vertRes = from.vertRes;
  to.physWidth = from.physWidth;
  to.physHeight = from.physHeight;
  to.physOffsetX = from.physOffsetX;
  to.physOffsetY = from.physOffsetY;
  to.paletteDevice = from.paletteDevice;
}

// A bitmap deleted while selected keeps its pixels for the context until
// another is selected.
void SetSelectedBitmap(Device& d, HGDIOBJ h) {
  // Releases the old bitmap before claiming the new one. The count is what SelectObject checks to
  // keep a bitmap out of two contexts at once, so each claim needs its release. Stock bitmaps are
  // not counted and can be selected in several contexts together. A null h only releases.
  if (BitmapObj* old = GetBitmap(d.st.bitmap); old && !old->stock) --old->selectedIn;
  BitmapObj* bm = GetBitmap(h);
  if (bm && !bm->stock) ++bm->selectedIn;
  d.st.bitmap = h;
  d.pixels = bm ? bm->surface : nullptr;
  // The drawing target was built for the previous pixels, so it has to be dropped whenever they
  // change.
  d.InvalidateTarget();
}

// The device's size in millimetres, as HORZSIZE and VERTSIZE report it.
int SizeMillimetres(int pixels, int dpi) { return (int)std::lround(pixels * 25.4 / dpi); }

// The fixed modes map the whole device onto its size in the mode's units,
// with the extents Windows NT reports; isotropic mapping starts from the
// 0.1 mm mode's.
void ApplyMapMode(const Device& d, DCState& s) {
  // A device under half a millimetre still maps onto one.
  int cx = std::max(1, SizeMillimetres(d.horzRes, d.dpiX)), cy = std::max(1, SizeMillimetres(d.vertRes, d.dpiY));
  // The window extent becomes the device size in the mode's units. On the 1280 x 1024 screen at 96
  // dpi the size is 339 x 271 mm, so MM_LOMETRIC gives 3390 x 2710, and MM_LOENGLISH gives 1335 x
  // 1067, since 1000/254 converts millimetres to hundredths of an inch.
  switch (s.mapMode) {
    case MM_LOMETRIC:
    case MM_ISOTROPIC: s.winExt = SIZE{cx * 10, cy * 10}; break;
    case MM_HIMETRIC: s.winExt = SIZE{cx * 100, cy * 100}; break;
    case MM_LOENGLISH: s.winExt = SIZE{MulDiv(1000, cx, 254), MulDiv(1000, cy, 254)}; break;
    case MM_HIENGLISH: s.winExt = SIZE{MulDiv(10000, cx, 254), MulDiv(10000, cy, 254)}; break;
    case MM_TWIPS: s.winExt = SIZE{MulDiv(14400, cx, 254), MulDiv(14400, cy, 254)}; break;
    // One unit is one pixel with y growing downwards, so this case sets both extents and returns
    // before the sign flip below.
    case MM_TEXT:
      s.winExt = SIZE{1, 1};
      s.vpExt = SIZE{1, 1};
      return;
    default: return;  // anisotropic mapping keeps its extents
  }
  // The negative height makes logical y grow upwards, as the metric, English and twips modes
  // require.
  s.vpExt = SIZE{d.horzRes, -d.vertRes};
}

// Isotropic mapping keeps one scale on both axes by shrinking the viewport.
void FixIsotropic(DCState& s) {
  // Called after each extent change. Both window extents must be nonzero here, because they are
  // divisors: SetExtent and ScaleExtent refuse zeros, and ApplyMapMode never goes below one
  // millimetre.
  if (s.mapMode != MM_ISOTROPIC) return;
  double sx = std::fabs((double)s.vpExt.cx / s.winExt.cx), sy = std::fabs((double)s.vpExt.cy / s.winExt.cy);
  // The axis with the larger scale is reduced to match the other, and its sign is kept so the axis
  // direction survives. After SetMapMode(MM_ISOTROPIC) on the default screen, a window extent of
  // 100 x 100 against a viewport of 1280 x -1024 gives scales 12.8 and 10.24, so the viewport
  // becomes 1024 x -1024.
  if (sx > sy) {
    LONG cx = (LONG)std::lround(std::fabs((double)s.winExt.cx) * sy);
    s.vpExt.cx = s.vpExt.cx < 0 ? -cx : cx;
  } else if (sy > sx) {
    LONG cy = (LONG)std::lround(std::fabs((double)s.winExt.cy) * sx);
    s.vpExt.cy = s.vpExt.cy < 0 ? -cy : cy;
  }
  // Rounding can shrink an extent to nothing: window 1 x 1000 with viewport 50 x 100 gives a width
  // of 0.1, which rounds to 0. One pixel is the least that still leaves a usable scale.
  if (s.vpExt.cx == 0) s.vpExt.cx = 1;
  if (s.vpExt.cy == 0) s.vpExt.cy = 1;
}
}  // namespace

// Affects only screen contexts created from now on, since each context keeps its own copy of the
// flag.
void LxSetScreenPaletteDevice(BOOL palette) { g_screenPalette = palette != FALSE; }

// With a null hdc the new context takes the screen's measurements; an invalid handle fails instead
// of falling back to the screen. Only measurements are inherited: pens, colours, mapping and the
// rest start from the defaults.
HDC CreateCompatibleDC(HDC hdc) {
  auto d = std::make_shared<Device>();
  if (hdc) {
    auto ref = GetDevice(hdc);
    if (!ref) return nullptr;
    CopyCaps(*d, *ref);
    // Only a display context passes on its mono flag. A memory or printer source leaves the new
    // context's flag at its initial value.
    if (ref->device == DeviceKind::Display) d->monoDevice = ref->monoDevice;
  } else {
    ScreenCaps(*d);
  }
  d->device = DeviceKind::Memory;
  SetDefaults(*d);
  // A memory context starts with the default bitmap rather than none, so SelectObject has a
  // previous handle to return for the first real bitmap, and callers can put it back later.
  d->st.bitmap = DefaultBitmap()->self;
  d->pixels = DefaultBitmap()->surface;
  return RegisterDevice(d);
}

namespace lxgdi {
HDC CreatePrinterDevice(LPCSTR deviceName, LPCSTR output);
}

HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void*) {
  // Naming DISPLAY in either argument, in any letter case, selects the screen, and so does passing
  // null for both. Any other combination goes to the printer path, including a null driver with a
  // device name.
  bool display = (!driver && !device) || (driver && strcasecmp(driver, "DISPLAY") == 0) ||
                 (device && strcasecmp(device, "DISPLAY") == 0);
  if (!display) return lxgdi::CreatePrinterDevice(device, output);
  auto d = std::make_shared<Device>();
  d->device = DeviceKind::Display;
  ScreenCaps(*d);
  SetDefaults(*d);
  return RegisterDevice(d);
}

// An information context is an ordinary context here, with the same capabilities and the same need
// for DeleteDC.
HDC CreateIC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* devMode) {
  return CreateDC(driver, device, output, devMode);
}

// Draws straight into the bitmap's surface without selecting the bitmap: st.bitmap and the
// selection count stay untouched, so the bitmap can still be selected into a memory context
// meanwhile. A null visible rectangle sets no visible region.
HDC LxCreateSurfaceDC(HBITMAP surface, POINT origin, LPCRECT visible) {
  auto bm = GetBitmap(surface);
  if (!bm) return nullptr;
  auto d = std::make_shared<Device>();
  d->device = DeviceKind::Surface;
  ScreenCaps(*d);
  SetDefaults(*d);
  d->pixels = bm->surface;
  d->origin = origin;
  if (visible) {
    d->hasVisible = true;
    d->visible = Region::FromRect(visible->left, visible->top, visible->right, visible->bottom);
  }
  return RegisterDevice(d);
}

BOOL LxExcludeSurfaceRect(HDC hdc, LPCRECT rect) {
  auto d = GetDevice(hdc);
  if (!d || d->device != DeviceKind::Surface || !d->pixels || !rect) return FALSE;
  // Without a visible region the whole surface counts as visible, so that is what the rectangle is
  // cut from. On a 100 x 80 surface, excluding (0,0)-(100,20) leaves (0,20)-(100,80). Repeated
  // calls keep removing area.
  if (!d->hasVisible) d->visible = Region::FromRect(0, 0, d->pixels->width, d->pixels->height);
  d->visible = Region::Combine(d->visible, Region::FromRect(rect->left, rect->top, rect->right, rect->bottom),
                               RegionOp::Diff);
  d->hasVisible = true;
  // The visible region limits drawing, so a target built with the old one has to be rebuilt.
  d->InvalidateTarget();
  return TRUE;
}

BOOL DeleteDC(HDC hdc) {
  auto d = GetDevice(hdc);
  if (!d) return FALSE;
  // Gives up the claim on the selected bitmap; otherwise its count would stay above zero and
  // SelectObject would refuse it in every other context.
  if (d->device == DeviceKind::Memory) SetSelectedBitmap(*d, nullptr);
  // An unfinished document has to be aborted while the handle is still registered, because
  // AbortDoc is given the handle, not the device.
  if (d->inDoc) AbortDoc(hdc);
  return Unregister(hdc);
}

// Returns the new level, counted from 1, which RestoreDC accepts directly. Zero means failure.
int SaveDC(HDC hdc) {
  auto d = GetDevice(hdc);
  if (!d) return 0;
  Record(*d, "SaveDC", {}, {});
  // depth counts the live levels, while saved may be longer, because RestoreDC lowers depth
  // without shrinking the vector. Left-over slots are overwritten, and the vector grows only when
  // all of them are in use.
  if (d->depth == d->saved.size()) d->saved.emplace_back();
  d->saved[d->depth++].Assign(d->st);
  return (int)d->depth;
}

BOOL RestoreDC(HDC hdc, int savedDC) {
  auto d = GetDevice(hdc);
  if (!d) return FALSE;
  Record(*d, "RestoreDC", {savedDC}, {});
  int n = (int)d->depth;
  // A negative argument counts back from the newest level, a positive one names a level. With
  // three saved, -1 gives 3 + (-1) + 1 = 3 and -3 gives 1. Zero falls below level 1 and fails.
  int level = savedDC < 0 ? n + savedDC + 1 : savedDC;
  if (level < 1 || level > n) return FALSE;
  const DCState& s = d->saved[level - 1];
  HGDIOBJ bitmap = s.bitmap, current = d->st.bitmap;
  // Rebuilding the drawing target costs a region combine; charts restore a
  // state around every bar, mostly with the clip unchanged.
  const bool sameClip = s.clipId == d->st.clipId;
  d->st.Assign(s);
  // Puts the current bitmap back after the copy so that SetSelectedBitmap releases the bitmap that
  // is really selected. Left with the saved handle, it would lower the wrong count.
  d->st.bitmap = current;
  // The restored level and those above it are dropped: restoring level 2 of 3 leaves one saved
  // state.
  d->depth = (size_t)level - 1;
  if (d->device == DeviceKind::Memory && bitmap != current) SetSelectedBitmap(*d, bitmap);
  if (!sameClip) d->InvalidateTarget();
  return TRUE;
}

// Unknown indexes and invalid handles both give 0, which is also a valid answer for some indexes.
int GetDeviceCaps(HDC hdc, int index) {
  auto d = GetDevice(hdc);
  if (!d) return 0;
  bool printer = d->device == DeviceKind::Printer;
  switch (index) {
    case DRIVERVERSION: return 0x400;
    case TECHNOLOGY: return printer ? DT_RASPRINTER : DT_RASDISPLAY;
    // For example, 1280 pixels at 96 dpi is 338.67 mm, reported as 339.
    case HORZSIZE: return SizeMillimetres(d->horzRes, d->dpiX);
    case VERTSIZE: return SizeMillimetres(d->vertRes, d->dpiY);
    case HORZRES: return d->horzRes;
    case VERTRES: return d->vertRes;
    case BITSPIXEL: return d->monoDevice ? 1 : (d->paletteDevice ? 8 : 32);
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS:
    // A device with neither a palette nor the mono flag reports -1, the GDI convention for more
    // colours than the count can express.
    case NUMCOLORS: return d->paletteDevice ? 20 : (d->monoDevice ? 2 : -1);
    case NUMFONTS: return 0;
    case CURVECAPS: return 0xFF;
    case LINECAPS: return 0xFE;
    case POLYGONALCAPS: return 0xFF;
    case TEXTCAPS: return 0x7E07;
    case CLIPCAPS: return 1;
    case RASTERCAPS: {
      int caps = RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB | RC_FLOODFILL;
      if (d->paletteDevice) caps |= RC_PALETTE;
      return caps;
    }
    case ASPECTX:
    case ASPECTY: return 36;
    case ASPECTXY: return 51;
    case LOGPIXELSX: return d->dpiX;
    case LOGPIXELSY: return d->dpiY;
    case SIZEPALETTE: return d->paletteDevice ? 256 : 0;
    case NUMRESERVED: return d->paletteDevice ? 20 : 0;
    case COLORRES: return d->paletteDevice ? 18 : 24;
    // The page size and offsets can be present in a memory context too, copied from a printer, but
    // only the printer context itself reports them.
    case PHYSICALWIDTH: return printer ? d->physWidth : 0;
    case PHYSICALHEIGHT: return printer ? d->physHeight : 0;
    case PHYSICALOFFSETX: return printer ? d->physOffsetX : 0;
    case PHYSICALOFFSETY: return printer ? d->physOffsetY : 0;
    default: return 0;
  }
}

// The object's kind decides which slot it goes to, and the handle it displaces is returned so the
// caller can restore it later. The call is recorded before the kind is examined, so refused
// selections are recorded as well.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h) {
  auto d = GetDevice(hdc);
  auto o = FindAny(h);
  if (!d || !o) return nullptr;
  Record(*d, "SelectObject", {(LONG)GetObjectType(h)}, {});
  HGDIOBJ old = nullptr;
  switch (o->kind) {
    case Kind::Pen: old = std::exchange(d->st.pen, h); break;
    case Kind::Brush: old = std::exchange(d->st.brush, h); break;
    case Kind::Font: old = std::exchange(d->st.font, h); break;
    case Kind::Bitmap: {
      auto* bm = static_cast<BitmapObj*>(o);
      if (d->device != DeviceKind::Memory) return nullptr;
      // A bitmap may be selected in one context at a time. Selecting the one already held is
      // allowed and returns the same handle without touching its count. Stock bitmaps are never
      // counted, so they pass this test in any context.
      if (h != d->st.bitmap && bm->selectedIn > 0) return nullptr;  // selected elsewhere
      old = d->st.bitmap;
      if (h != d->st.bitmap) SetSelectedBitmap(*d, h);
      break;
    }
    // Regions have no slot to swap. The result is SelectClipRgn's region code cast to a handle, so
    // it must not be selected back or deleted.
    case Kind::Region: return (HGDIOBJ)(INT_PTR)SelectClipRgn(hdc, (HRGN)h);
    default: return nullptr;
  }
  return old;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
  auto d = GetDevice(hdc);
  if (!d) return nullptr;
  HGDIOBJ h;
  switch (type) {
    case OBJ_PEN:
    case OBJ_EXTPEN: h = d->st.pen; break;
    case OBJ_BRUSH: h = d->st.brush; break;
    case OBJ_FONT: h = d->st.font; break;
    case OBJ_BITMAP: h = d->st.bitmap; break;
    case OBJ_PAL: h = d->st.palette; break;
    default: return nullptr;
  }
  // The slot may still hold the handle of an object deleted since it was selected; such a handle
  // is reported as null.
  return FindAny(h) ? h : nullptr;
}

// The background flag is ignored. Null can also mean that the previous palette no longer exists,
// although the new one was selected.
HPALETTE SelectPalette(HDC hdc, HPALETTE h, BOOL) {
  auto d = GetDevice(hdc);
  auto p = GetPalette(h);
  if (!d || !p) return nullptr;
  Record(*d, "SelectPalette", {}, {});
  HGDIOBJ old = std::exchange(d->st.palette, h);
  return GetPalette(old) ? (HPALETTE)old : nullptr;
}

UINT RealizePalette(HDC hdc) {
  auto d = GetDevice(hdc);
  if (!d) return GDI_ERROR;
  Record(*d, "RealizePalette", {}, {});
  const PaletteObj* p = GetPalette(d->st.palette);
  // Only a palette device maps entries; true-colour devices have nothing to realise.
  if (!d->paletteDevice || !p || p->stock) return 0;
  // Every entry of the palette is reported as mapped, whether or not it was realised before.
  return (UINT)p->entries.size();
}

// ---- Coordinates ----------------------------------------------------------

int SetMapMode(HDC hdc, int mode) {
  auto d = GetDevice(hdc);
  // Valid modes start at 1, so a return of 0 is unambiguous as failure.
  if (!d || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  Record(*d, "SetMapMode", {mode}, {});
  int old = d->st.mapMode;
  d->st.mapMode = mode;
  // The mode has to be stored first, because ApplyMapMode reads it from the state. Setting a mode
  // resets the extents even if it was already active, so extents must be set after the mode.
  // MM_ANISOTROPIC is the exception: it starts from the extents of the mode before it.
  ApplyMapMode(*d, d->st);
  return old;
}

int GetMapMode(HDC hdc) {
  auto d = GetDevice(hdc);
  return d ? d->st.mapMode : 0;
}

// Generates the set, get and offset functions for one origin. The old value is written out before
// the field changes, and offsets add to the current origin: from (10, 5), an offset of (3, -2)
// gives (13, 3).
#define LX_POINT_STATE(SetName, GetName, OffsetName, field)                \
  BOOL SetName(HDC hdc, int x, int y, LPPOINT old) {                       \
    auto d = GetDevice(hdc);                                               \
    if (!d) return FALSE;                                                  \
    Record(*d, #SetName, {x, y}, {});                                      \
    if (old) *old = d->st.field;                                           \
    d->st.field = POINT{x, y};                                             \
    return TRUE;                                                           \
  }                                                                        \
  BOOL GetName(HDC hdc, LPPOINT out) {                                     \
    auto d = GetDevice(hdc);                                               \
    if (!d || !out) return FALSE;                                          \
    *out = d->st.field;                                                    \
    return TRUE;                                                           \
  }                                                                        \
  BOOL OffsetName(HDC hdc, int dx, int dy, LPPOINT old) {                  \
    auto d = GetDevice(hdc);                                               \
    if (!d) return FALSE;                                                  \
    Record(*d, #OffsetName, {dx, dy}, {});                                 \
    if (old) *old = d->st.field;                                           \
    d->st.field.x += dx;                                                   \
    d->st.field.y += dy;                                                   \
    return TRUE;                                                           \
  }
LX_POINT_STATE(SetWindowOrgEx, GetWindowOrgEx, OffsetWindowOrgEx, winOrg)
LX_POINT_STATE(SetViewportOrgEx, GetViewportOrgEx, OffsetViewportOrgEx, vpOrg)
#undef LX_POINT_STATE

namespace {
// Shared by the window and viewport setters. The old extent is handed back before the mode and the
// zero check are looked at, so it is filled in even when nothing changes or the call fails.
BOOL SetExtent(HDC hdc, int cx, int cy, LPSIZE old, bool window, const char* name) {
  auto d = GetDevice(hdc);
  if (!d) return FALSE;
  Record(*d, name, {cx, cy}, {});
  SIZE& e = window ? d->st.winExt : d->st.vpExt;
  if (old) *old = e;
  // The fixed modes own their extents: the request is ignored but still counts as success.
  if (d->st.mapMode != MM_ISOTROPIC && d->st.mapMode != MM_ANISOTROPIC) return TRUE;
  if (cx == 0 || cy == 0) return FALSE;
  e = SIZE{cx, cy};
  // In isotropic mode this may shrink the viewport just set, so the extent read back can differ
  // from the one requested. It also means the window extent should be set before the viewport
  // extent.
  FixIsotropic(d->st);
  return TRUE;
}
BOOL ScaleExtent(HDC hdc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE old, bool window) {
  auto d = GetDevice(hdc);
  if (!d) return FALSE;
  SIZE& e = window ? d->st.winExt : d->st.vpExt;
  if (old) *old = e;
  if (d->st.mapMode != MM_ISOTROPIC && d->st.mapMode != MM_ANISOTROPIC) return TRUE;
  if (xDenom == 0 || yDenom == 0) return FALSE;
  // Both results are computed before either is stored, so a refused call leaves the extent whole.
  // MulDiv rounds to nearest: an extent of 1 scaled by 1/3 becomes 0 and is refused below, since a
  // zero window extent would later be a divisor.
  SIZE n{MulDiv(e.cx, xNum, xDenom), MulDiv(e.cy, yNum, yDenom)};
  if (n.cx == 0 || n.cy == 0) return FALSE;
  e = n;
  FixIsotropic(d->st);
  return TRUE;
}
}  // namespace

BOOL SetWindowExtEx(HDC hdc, int cx, int cy, LPSIZE old) { return SetExtent(hdc, cx, cy, old, true, "SetWindowExtEx"); }
BOOL SetViewportExtEx(HDC hdc, int cx, int cy, LPSIZE old) {
  return SetExtent(hdc, cx, cy, old, false, "SetViewportExtEx");
}
BOOL GetWindowExtEx(HDC hdc, LPSIZE out) {
  auto d = GetDevice(hdc);
  if (!d || !out) return FALSE;
  *out = d->st.winExt;
  return TRUE;
}
BOOL GetViewportExtEx(HDC hdc, LPSIZE out) {
  auto d = GetDevice(hdc);
  if (!d || !out) return FALSE;
  *out = d->st.vpExt;
  return TRUE;
}
BOOL ScaleWindowExtEx(HDC hdc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE old) {
  return ScaleExtent(hdc, xNum, xDenom, yNum, yDenom, old, true);
}
BOOL ScaleViewportExtEx(HDC hdc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE old) {
  return ScaleExtent(hdc, xNum, xDenom, yNum, yDenom, old, false);
}

// Converts in place with the mapping in force now. A null array is accepted when count is zero or
// less, as nothing is read.
BOOL LPtoDP(HDC hdc, LPPOINT points, int count) {
  auto d = GetDevice(hdc);
  if (!d || (!points && count > 0)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = ToDeviceInt(d->st, points[i].x, points[i].y);
  return TRUE;
}

// The inverse of LPtoDP, also in place. Both work in whole numbers, so a round trip need not
// return the starting point when the scale is not one to one.
BOOL DPtoLP(HDC hdc, LPPOINT points, int count) {
  auto d = GetDevice(hdc);
  if (!d || (!points && count > 0)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = ToLogicalInt(d->st, points[i].x, points[i].y);
  return TRUE;
}

// ---- Modes ----------------------------------------------------------------

namespace {
// Both ends are included. The wide type lets int and UINT values share one test: a UINT of
// 0xFFFFFFFF stays a large positive number instead of turning into -1 and slipping under an upper
// limit.
bool InRange(long long v, long long lo, long long hi) { return lo <= v && v <= hi; }
}  // namespace

// Generates a setter and getter for one number in the state. An out-of-range value is rejected
// before it is recorded or stored, and the setter returns the previous value. The failure value is
// chosen per field to lie outside its range: 0 is a legal character spacing and a legal text
// alignment, so those two use other values.
#define LX_INT_STATE(SetName, GetName, field, type, lo, hi, failure) \
  type SetName(HDC hdc, type v) {                                    \
    auto d = GetDevice(hdc);                                         \
    if (!d) return failure;                                          \
    if (!InRange((long long)v, (lo), (hi))) return failure;          \
    Record(*d, #SetName, {(LONG)v}, {});                             \
    type old = (type)d->st.field;                                    \
    d->st.field = v;                                                 \
    return old;                                                      \
  }                                                                  \
  type GetName(HDC hdc) {                                            \
    auto d = GetDevice(hdc);                                         \
    return d ? (type)d->st.field : failure;                          \
  }
LX_INT_STATE(SetROP2, GetROP2, rop2, int, R2_BLACK, R2_WHITE, 0)
LX_INT_STATE(SetBkMode, GetBkMode, bkMode, int, TRANSPARENT, OPAQUE, 0)
LX_INT_STATE(SetPolyFillMode, GetPolyFillMode, polyFill, int, ALTERNATE, WINDING, 0)
LX_INT_STATE(SetStretchBltMode, GetStretchBltMode, stretchMode, int, BLACKONWHITE, HALFTONE, 0)
LX_INT_STATE(SetArcDirection, GetArcDirection, arcDirection, int, AD_COUNTERCLOCKWISE, AD_CLOCKWISE, 0)
LX_INT_STATE(SetTextCharacterExtra, GetTextCharacterExtra, charExtra, int, -(1 << 20), 1 << 20, (int)0x80000000)
LX_INT_STATE(SetTextAlign, GetTextAlign, textAlign, UINT, 0, TA_MASK, GDI_ERROR)
#undef LX_INT_STATE

COLORREF SetBkColor(HDC hdc, COLORREF c) {
  auto d = GetDevice(hdc);
  if (!d) return CLR_INVALID;
  Record(*d, "SetBkColor", {(LONG)c}, {});
  COLORREF old = d->st.bkColor;
  d->st.bkColor = c;
  return old;
}
COLORREF GetBkColor(HDC hdc) {
  auto d = GetDevice(hdc);
  return d ? d->st.bkColor : CLR_INVALID;
}
COLORREF SetTextColor(HDC hdc, COLORREF c) {
  auto d = GetDevice(hdc);
  if (!d) return CLR_INVALID;
  Record(*d, "SetTextColor", {(LONG)c}, {});
  COLORREF old = d->st.textColor;
  d->st.textColor = c;
  return old;
}
COLORREF GetTextColor(HDC hdc) {
  auto d = GetDevice(hdc);
  return d ? d->st.textColor : CLR_INVALID;
}

// Stored as given, and saved and restored with the rest of the state. The old origin is written
// out before it is replaced.
BOOL SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT old) {
  auto d = GetDevice(hdc);
  if (!d) return FALSE;
  if (old) *old = d->st.brushOrg;
  d->st.brushOrg = POINT{x, y};
  return TRUE;
}
BOOL GetBrushOrgEx(HDC hdc, LPPOINT out) {
  auto d = GetDevice(hdc);
  if (!d || !out) return FALSE;
  *out = d->st.brushOrg;
  return TRUE;
}

BOOL SetMiterLimit(HDC hdc, FLOAT limit, FLOAT* old) {
  auto d = GetDevice(hdc);
  // Written as a negated comparison so that NaN is refused too; limit < 1.0f would let it through.
  // A limit of exactly 1 is accepted.
  if (!d || !(limit >= 1.0f)) return FALSE;
  if (old) *old = d->st.miterLimit;
  d->st.miterLimit = limit;
  return TRUE;
}

// Reads the current position in the state, which SaveDC and RestoreDC carry along with everything
// else.
BOOL GetCurrentPositionEx(HDC hdc, LPPOINT out) {
  auto d = GetDevice(hdc);
  if (!d || !out) return FALSE;
  *out = d->st.cp;
  return TRUE;
}
