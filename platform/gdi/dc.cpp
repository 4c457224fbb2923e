#include "platform/gdi/dc.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/gdi/engine/device.h"

using namespace lxgdi;

IMPLEMENT_DYNCREATE(CDC, CObject)

namespace {
bool IsPrinterDC(HDC h) {
  auto d = GetDevice(h);
  return d && d->device == DeviceKind::Printer;
}
}  // namespace

CDC::~CDC() {
  if (m_hDC) {
    auto d = GetDevice(m_hDC);
    if (d && d->owner == this) DeleteDC();
  }
}

CDC* CDC::FromHandle(HDC h) {
  auto d = GetDevice(h);
  if (!d) return nullptr;
  if (d->owner) return static_cast<CDC*>(d->owner);
  if (!d->temp) {
    auto w = std::make_unique<CDC>();
    w->m_hDC = w->m_hAttribDC = h;
    w->m_bPrinting = d->device == DeviceKind::Printer;
    d->temp = std::move(w);
  }
  return static_cast<CDC*>(d->temp.get());
}

BOOL CDC::Attach(HDC h) {
  auto d = GetDevice(h);
  if (!d) return FALSE;
  d->owner = this;
  SetBothDC(h);
  return TRUE;
}

HDC CDC::Detach() {
  HDC h = m_hDC;
  if (auto d = GetDevice(h); d && d->owner == this) d->owner = nullptr;
  m_hDC = m_hAttribDC = nullptr;
  m_bPrinting = FALSE;
  return h;
}

void CDC::SetBothDC(HDC h) {
  m_hDC = m_hAttribDC = h;
  m_bPrinting = IsPrinterDC(h);
}

void CDC::SetAttribDC(HDC h) { m_hAttribDC = h; }
void CDC::SetOutputDC(HDC h) { m_hDC = h; }
void CDC::ReleaseAttribDC() { m_hAttribDC = nullptr; }
void CDC::ReleaseOutputDC() { m_hDC = nullptr; }

BOOL CDC::CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* devMode) {
  return Attach(::CreateDC(driver, device, output, devMode));
}
BOOL CDC::CreateIC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* devMode) {
  return Attach(::CreateIC(driver, device, output, devMode));
}
BOOL CDC::CreateCompatibleDC(CDC* pDC) { return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr)); }
BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  return ::DeleteDC(Detach());
}

// State changes go to both contexts; the attribute context answers.
#define LX_BOTH(call) \
  do {                                            \
    if (m_hDC && m_hDC != m_hAttribDC) (void)::call; \
  } while (0)

int CDC::SaveDC() {
  int n = 0;
  if (m_hAttribDC) n = ::SaveDC(m_hAttribDC);
  if (m_hDC != m_hAttribDC && m_hDC) n = ::SaveDC(m_hDC);
  return n;
}
BOOL CDC::RestoreDC(int savedDC) {
  BOOL ok = TRUE;
  if (m_hDC != m_hAttribDC) ok = ::RestoreDC(m_hDC, savedDC);
  if (m_hAttribDC) ok = ::RestoreDC(m_hAttribDC, savedDC) && ok;
  return ok;
}
int CDC::GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hAttribDC, index); }

// ---- Objects --------------------------------------------------------------

HGDIOBJ CDC::SelectObject(HGDIOBJ h) {
  HGDIOBJ old = nullptr;
  if (m_hDC != m_hAttribDC) old = ::SelectObject(m_hDC, h);
  if (m_hAttribDC) old = ::SelectObject(m_hAttribDC, h);
  return old;
}
CGdiObject* CDC::SelectGdiObject(HGDIOBJ h) { return CGdiObject::FromHandle(SelectObject(h)); }
CGdiObject* CDC::SelectStockObject(int index) { return SelectGdiObject(::GetStockObject(index)); }
CPen* CDC::SelectObject(CPen* pen) {
  return pen ? CPen::FromHandle((HPEN)SelectObject(pen->m_hObject)) : nullptr;
}
CBrush* CDC::SelectObject(CBrush* brush) {
  return brush ? CBrush::FromHandle((HBRUSH)SelectObject(brush->m_hObject)) : nullptr;
}
CFont* CDC::SelectObject(CFont* font) {
  return font ? CFont::FromHandle((HFONT)SelectObject(font->m_hObject)) : nullptr;
}
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  return bitmap ? CBitmap::FromHandle((HBITMAP)::SelectObject(m_hDC, bitmap->m_hObject)) : nullptr;
}
int CDC::SelectObject(CRgn* rgn) { return SelectClipRgn(rgn); }

CGdiObject* CDC::GetCurrentObject(UINT type) const { return CGdiObject::FromHandle(::GetCurrentObject(m_hDC, type)); }
CPen* CDC::GetCurrentPen() const { return CPen::FromHandle((HPEN)::GetCurrentObject(m_hDC, OBJ_PEN)); }
CBrush* CDC::GetCurrentBrush() const { return CBrush::FromHandle((HBRUSH)::GetCurrentObject(m_hDC, OBJ_BRUSH)); }
CFont* CDC::GetCurrentFont() const { return CFont::FromHandle((HFONT)::GetCurrentObject(m_hDC, OBJ_FONT)); }
CBitmap* CDC::GetCurrentBitmap() const {
  return CBitmap::FromHandle((HBITMAP)::GetCurrentObject(m_hDC, OBJ_BITMAP));
}
CPalette* CDC::GetCurrentPalette() const {
  return CPalette::FromHandle((HPALETTE)::GetCurrentObject(m_hDC, OBJ_PAL));
}
CPalette* CDC::SelectPalette(CPalette* palette, BOOL forceBackground) {
  if (!palette) return nullptr;
  return CPalette::FromHandle(::SelectPalette(m_hDC, (HPALETTE)palette->m_hObject, forceBackground));
}
UINT CDC::RealizePalette() { return ::RealizePalette(m_hDC); }
COLORREF CDC::GetNearestColor(COLORREF color) const {
  if ((color & 0xFF000000) == 0x01000000) {
    PALETTEENTRY e{};
    HPALETTE pal = (HPALETTE)::GetCurrentObject(m_hAttribDC, OBJ_PAL);
    if (::GetPaletteEntries(pal, color & 0xFFFF, 1, &e) == 1) return RGB(e.peRed, e.peGreen, e.peBlue);
    return 0;
  }
  return color & 0xFFFFFF;
}

// ---- Coordinates ----------------------------------------------------------

int CDC::SetMapMode(int mode) {
  LX_BOTH(SetMapMode(m_hDC, mode));
  return m_hAttribDC ? ::SetMapMode(m_hAttribDC, mode) : 0;
}
int CDC::GetMapMode() const { return ::GetMapMode(m_hAttribDC); }

#define LX_POINT_SETTER(Method, Api)                     \
  CPoint CDC::Method(int x, int y) {                     \
    POINT old{0, 0};                                     \
    LX_BOTH(Api(m_hDC, x, y, nullptr));                  \
    if (m_hAttribDC) ::Api(m_hAttribDC, x, y, &old);     \
    return CPoint(old);                                  \
  }
LX_POINT_SETTER(SetWindowOrg, SetWindowOrgEx)
LX_POINT_SETTER(OffsetWindowOrg, OffsetWindowOrgEx)
LX_POINT_SETTER(SetViewportOrg, SetViewportOrgEx)
LX_POINT_SETTER(OffsetViewportOrg, OffsetViewportOrgEx)
#undef LX_POINT_SETTER

CPoint CDC::GetWindowOrg() const {
  POINT p{0, 0};
  ::GetWindowOrgEx(m_hAttribDC, &p);
  return CPoint(p);
}
CPoint CDC::GetViewportOrg() const {
  POINT p{0, 0};
  ::GetViewportOrgEx(m_hAttribDC, &p);
  return CPoint(p);
}

#define LX_SIZE_SETTER(Method, Api)                      \
  CSize CDC::Method(int cx, int cy) {                    \
    SIZE old{0, 0};                                      \
    LX_BOTH(Api(m_hDC, cx, cy, nullptr));                \
    if (m_hAttribDC) ::Api(m_hAttribDC, cx, cy, &old);   \
    return CSize(old);                                   \
  }
LX_SIZE_SETTER(SetWindowExt, SetWindowExtEx)
LX_SIZE_SETTER(SetViewportExt, SetViewportExtEx)
#undef LX_SIZE_SETTER

CSize CDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) {
  SIZE old{0, 0};
  LX_BOTH(ScaleWindowExtEx(m_hDC, xNum, xDenom, yNum, yDenom, nullptr));
  if (m_hAttribDC) ::ScaleWindowExtEx(m_hAttribDC, xNum, xDenom, yNum, yDenom, &old);
  return CSize(old);
}
CSize CDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) {
  SIZE old{0, 0};
  LX_BOTH(ScaleViewportExtEx(m_hDC, xNum, xDenom, yNum, yDenom, nullptr));
  if (m_hAttribDC) ::ScaleViewportExtEx(m_hAttribDC, xNum, xDenom, yNum, yDenom, &old);
  return CSize(old);
}
CSize CDC::GetWindowExt() const {
  SIZE s{0, 0};
  ::GetWindowExtEx(m_hAttribDC, &s);
  return CSize(s);
}
CSize CDC::GetViewportExt() const {
  SIZE s{0, 0};
  ::GetViewportExtEx(m_hAttribDC, &s);
  return CSize(s);
}

void CDC::LPtoDP(LPPOINT points, int count) const { ::LPtoDP(m_hAttribDC, points, count); }
void CDC::LPtoDP(LPRECT rect) const { ::LPtoDP(m_hAttribDC, reinterpret_cast<LPPOINT>(rect), 2); }
void CDC::LPtoDP(LPSIZE size) const {
  CSize vp = GetViewportExt(), win = GetWindowExt();
  size->cx = MulDiv(size->cx, std::abs(vp.cx), std::abs(win.cx));
  size->cy = MulDiv(size->cy, std::abs(vp.cy), std::abs(win.cy));
}
void CDC::DPtoLP(LPPOINT points, int count) const { ::DPtoLP(m_hAttribDC, points, count); }
void CDC::DPtoLP(LPRECT rect) const { ::DPtoLP(m_hAttribDC, reinterpret_cast<LPPOINT>(rect), 2); }
void CDC::DPtoLP(LPSIZE size) const {
  CSize vp = GetViewportExt(), win = GetWindowExt();
  size->cx = MulDiv(size->cx, std::abs(win.cx), std::abs(vp.cx));
  size->cy = MulDiv(size->cy, std::abs(win.cy), std::abs(vp.cy));
}

// ---- Drawing state --------------------------------------------------------

#define LX_STATE(type, Set, Get, Api, GetApi)                 \
  type CDC::Set(type v) {                                     \
    type old = 0;                                             \
    LX_BOTH(Api(m_hDC, v));                                   \
    if (m_hAttribDC) old = ::Api(m_hAttribDC, v);             \
    return old;                                               \
  }                                                           \
  type CDC::Get() const { return ::GetApi(m_hAttribDC); }
LX_STATE(int, SetROP2, GetROP2, SetROP2, GetROP2)
LX_STATE(int, SetBkMode, GetBkMode, SetBkMode, GetBkMode)
LX_STATE(COLORREF, SetBkColor, GetBkColor, SetBkColor, GetBkColor)
LX_STATE(COLORREF, SetTextColor, GetTextColor, SetTextColor, GetTextColor)
LX_STATE(UINT, SetTextAlign, GetTextAlign, SetTextAlign, GetTextAlign)
LX_STATE(int, SetTextCharacterExtra, GetTextCharacterExtra, SetTextCharacterExtra, GetTextCharacterExtra)
LX_STATE(int, SetPolyFillMode, GetPolyFillMode, SetPolyFillMode, GetPolyFillMode)
LX_STATE(int, SetStretchBltMode, GetStretchBltMode, SetStretchBltMode, GetStretchBltMode)
LX_STATE(int, SetArcDirection, GetArcDirection, SetArcDirection, GetArcDirection)
#undef LX_STATE

CPoint CDC::SetBrushOrg(int x, int y) {
  POINT old{0, 0};
  LX_BOTH(SetBrushOrgEx(m_hDC, x, y, nullptr));
  if (m_hAttribDC) ::SetBrushOrgEx(m_hAttribDC, x, y, &old);
  return CPoint(old);
}
CPoint CDC::GetBrushOrg() const {
  POINT p{0, 0};
  ::GetBrushOrgEx(m_hAttribDC, &p);
  return CPoint(p);
}

CPoint CDC::MoveTo(int x, int y) {
  POINT old{0, 0};
  LX_BOTH(MoveToEx(m_hDC, x, y, nullptr));
  if (m_hAttribDC) ::MoveToEx(m_hAttribDC, x, y, &old);
  return CPoint(old);
}
CPoint CDC::GetCurrentPosition() const {
  POINT p{0, 0};
  ::GetCurrentPositionEx(m_hAttribDC, &p);
  return CPoint(p);
}

// ---- Lines and shapes -----------------------------------------------------

// Line drawing moves the current position of both contexts.
BOOL CDC::LineTo(int x, int y) {
  if (m_hAttribDC && m_hAttribDC != m_hDC) ::MoveToEx(m_hAttribDC, x, y, nullptr);
  return ::LineTo(m_hDC, x, y);
}
BOOL CDC::Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
BOOL CDC::PolylineTo(const POINT* points, int count) {
  if (m_hAttribDC && m_hAttribDC != m_hDC && count > 0)
    ::MoveToEx(m_hAttribDC, points[count - 1].x, points[count - 1].y, nullptr);
  return ::PolylineTo(m_hDC, points, count < 0 ? 0 : (DWORD)count);
}
BOOL CDC::PolyPolyline(const POINT* points, const DWORD* counts, int polylines) {
  return ::PolyPolyline(m_hDC, points, counts, polylines < 0 ? 0 : (DWORD)polylines);
}
BOOL CDC::PolyBezier(const POINT* points, int count) { return ::PolyBezier(m_hDC, points, count < 0 ? 0 : (DWORD)count); }
BOOL CDC::PolyBezierTo(const POINT* points, int count) {
  return ::PolyBezierTo(m_hDC, points, count < 0 ? 0 : (DWORD)count);
}
BOOL CDC::Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
BOOL CDC::PolyPolygon(const POINT* points, const INT* counts, int polygons) {
  return ::PolyPolygon(m_hDC, points, counts, polygons);
}
BOOL CDC::Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
BOOL CDC::RoundRect(int l, int t, int r, int b, int w, int h) { return ::RoundRect(m_hDC, l, t, r, b, w, h); }
BOOL CDC::Ellipse(int l, int t, int r, int b) { return ::Ellipse(m_hDC, l, t, r, b); }
BOOL CDC::Arc(int l, int t, int r, int b, int x3, int y3, int x4, int y4) {
  return ::Arc(m_hDC, l, t, r, b, x3, y3, x4, y4);
}
BOOL CDC::ArcTo(int l, int t, int r, int b, int x3, int y3, int x4, int y4) {
  return ::ArcTo(m_hDC, l, t, r, b, x3, y3, x4, y4);
}
BOOL CDC::Chord(int l, int t, int r, int b, int x3, int y3, int x4, int y4) {
  return ::Chord(m_hDC, l, t, r, b, x3, y3, x4, y4);
}
BOOL CDC::Pie(int l, int t, int r, int b, int x3, int y3, int x4, int y4) {
  return ::Pie(m_hDC, l, t, r, b, x3, y3, x4, y4);
}
void CDC::FillRect(LPCRECT rect, CBrush* brush) { ::FillRect(m_hDC, rect, brush ? (HBRUSH)brush->m_hObject : nullptr); }
void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
  ::FrameRect(m_hDC, rect, brush ? (HBRUSH)brush->m_hObject : nullptr);
}
void CDC::InvertRect(LPCRECT rect) { ::InvertRect(m_hDC, rect); }
void CDC::DrawFocusRect(LPCRECT rect) { ::DrawFocusRect(m_hDC, rect); }
BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, rect, edge, flags); }

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  // As it always did: the background colour and an opaque ExtTextOut, which
  // orders the rectangle (Draw3dRect passes negative sizes).
  COLORREF old = ::SetBkColor(m_hDC, color);
  ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
  ::SetBkColor(m_hDC, old);
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  auto end = [](int a, int b) { return (LONG)std::clamp<int64_t>((int64_t)a + b, INT32_MIN, INT32_MAX); };
  RECT r{x, y, end(x, cx), end(y, cy)};
  FillSolidRect(&r, color);
}
void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
  auto extent = [](LONG a, LONG b) { return (int)std::clamp<int64_t>((int64_t)b - a, INT32_MIN, INT32_MAX); };
  Draw3dRect(rect->left, rect->top, extent(rect->left, rect->right), extent(rect->top, rect->bottom), topLeft,
             bottomRight);
}
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
  auto at = [](int a, int b) { return (int)std::clamp<int64_t>((int64_t)a + b, INT32_MIN, INT32_MAX); };
  FillSolidRect(x, y, at(cx, -1), 1, topLeft);
  FillSolidRect(x, y, 1, at(cy, -1), topLeft);
  FillSolidRect(at(x, cx), y, -1, cy, bottomRight);
  FillSolidRect(x, at(y, cy), cx, -1, bottomRight);
}
BOOL CDC::FillRgn(CRgn* rgn, CBrush* brush) {
  return rgn && brush ? ::FillRgn(m_hDC, (HRGN)rgn->m_hObject, (HBRUSH)brush->m_hObject) : FALSE;
}
BOOL CDC::FrameRgn(CRgn* rgn, CBrush* brush, int width, int height) {
  return rgn && brush ? ::FrameRgn(m_hDC, (HRGN)rgn->m_hObject, (HBRUSH)brush->m_hObject, width, height) : FALSE;
}
BOOL CDC::InvertRgn(CRgn* rgn) { return rgn ? ::InvertRgn(m_hDC, (HRGN)rgn->m_hObject) : FALSE; }
BOOL CDC::PaintRgn(CRgn* rgn) { return rgn ? ::PaintRgn(m_hDC, (HRGN)rgn->m_hObject) : FALSE; }
COLORREF CDC::SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
BOOL CDC::SetPixelV(int x, int y, COLORREF color) { return ::SetPixelV(m_hDC, x, y, color); }
COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }

// ---- Paths ----------------------------------------------------------------

BOOL CDC::BeginPath() { return ::BeginPath(m_hDC); }
BOOL CDC::EndPath() { return ::EndPath(m_hDC); }
BOOL CDC::AbortPath() { return ::AbortPath(m_hDC); }
BOOL CDC::CloseFigure() { return ::CloseFigure(m_hDC); }
BOOL CDC::FlattenPath() { return ::FlattenPath(m_hDC); }
BOOL CDC::FillPath() { return ::FillPath(m_hDC); }
BOOL CDC::StrokePath() { return ::StrokePath(m_hDC); }
BOOL CDC::StrokeAndFillPath() { return ::StrokeAndFillPath(m_hDC); }
BOOL CDC::SelectClipPath(int mode) {
  // The path lives in the output context; the attribute context's clip follows it.
  if (m_hAttribDC && m_hAttribDC != m_hDC) {
    HRGN clip = ::CreateRectRgn(0, 0, 0, 0);
    BOOL ok = ::SelectClipPath(m_hDC, mode);
    if (ok && ::GetClipRgn(m_hDC, clip) == 1) ::SelectClipRgn(m_hAttribDC, clip);
    ::DeleteObject(clip);
    return ok;
  }
  return ::SelectClipPath(m_hDC, mode);
}

// ---- Clipping -------------------------------------------------------------

int CDC::SelectClipRgn(CRgn* rgn) {
  HRGN h = rgn ? (HRGN)rgn->m_hObject : nullptr;
  int r = ERROR;
  if (m_hDC != m_hAttribDC) r = ::SelectClipRgn(m_hDC, h);
  if (m_hAttribDC) r = ::SelectClipRgn(m_hAttribDC, h);
  return r;
}
int CDC::SelectClipRgn(CRgn* rgn, int mode) {
  HRGN h = rgn ? (HRGN)rgn->m_hObject : nullptr;
  int r = ERROR;
  if (m_hDC != m_hAttribDC) r = ::ExtSelectClipRgn(m_hDC, h, mode);
  if (m_hAttribDC) r = ::ExtSelectClipRgn(m_hAttribDC, h, mode);
  return r;
}
int CDC::GetClipBox(LPRECT rect) const { return ::GetClipBox(m_hDC, rect); }
int CDC::IntersectClipRect(int l, int t, int r, int b) {
  int res = ERROR;
  if (m_hDC != m_hAttribDC) res = ::IntersectClipRect(m_hDC, l, t, r, b);
  if (m_hAttribDC) res = ::IntersectClipRect(m_hAttribDC, l, t, r, b);
  return res;
}
int CDC::ExcludeClipRect(int l, int t, int r, int b) {
  int res = ERROR;
  if (m_hDC != m_hAttribDC) res = ::ExcludeClipRect(m_hDC, l, t, r, b);
  if (m_hAttribDC) res = ::ExcludeClipRect(m_hAttribDC, l, t, r, b);
  return res;
}
int CDC::OffsetClipRgn(int dx, int dy) {
  int res = ERROR;
  if (m_hDC != m_hAttribDC) res = ::OffsetClipRgn(m_hDC, dx, dy);
  if (m_hAttribDC) res = ::OffsetClipRgn(m_hAttribDC, dx, dy);
  return res;
}
BOOL CDC::PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
BOOL CDC::RectVisible(LPCRECT rect) const { return ::RectVisible(m_hDC, rect); }
