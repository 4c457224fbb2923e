#include "platform/gdi/gdiobjects.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/engine/objects.h"

using namespace lxgdi;

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {
// The owner of a handle, or a wrapper of the handle's own class that lives
// as long as the handle.
CGdiObject* WrapperFor(HGDIOBJ h, Kind want, bool anyKind) {
  auto p = FindAny(h);
  if (!p || p->kind == Kind::DC || (!anyKind && p->kind != want)) return nullptr;
  if (p->owner) return static_cast<CGdiObject*>(p->owner);
  if (!p->temp) {
    std::unique_ptr<CGdiObject> w;
    switch (p->kind) {
      case Kind::Pen: w = std::make_unique<CPen>(); break;
      case Kind::Brush: w = std::make_unique<CBrush>(); break;
      case Kind::Font: w = std::make_unique<CFont>(); break;
      case Kind::Bitmap: w = std::make_unique<CBitmap>(); break;
      case Kind::Palette: w = std::make_unique<CPalette>(); break;
      case Kind::Region: w = std::make_unique<CRgn>(); break;
      default: return nullptr;
    }
    w->m_hObject = h;
    p->temp = std::move(w);
  }
  return static_cast<CGdiObject*>(p->temp.get());
}
}  // namespace

CGdiObject::~CGdiObject() {
  auto p = FindAny(m_hObject);
  if (p && p->owner == this) DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ h) { return WrapperFor(h, Kind::Pen, true); }

BOOL CGdiObject::Attach(HGDIOBJ h) {
  auto p = FindAny(h);
  if (!p || p->kind == Kind::DC) return FALSE;
  if (!p->stock) p->owner = this;
  m_hObject = h;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  if (auto p = FindAny(h); p && p->owner == this) p->owner = nullptr;
  m_hObject = nullptr;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int size, LPVOID out) const { return ::GetObject(m_hObject, size, out); }
UINT CGdiObject::GetObjectType() const { return ::GetObjectType(m_hObject); }
BOOL CGdiObject::CreateStockObject(int index) { return Attach(::GetStockObject(index)); }
BOOL CGdiObject::UnrealizeObject() { return ::UnrealizeObject(m_hObject); }

// ---- CPen -----------------------------------------------------------------

CPen::CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
CPen::CPen(int style, int width, const LOGBRUSH* brush, int styleCount, const DWORD* styles) {
  CreatePen(style, width, brush, styleCount, styles);
}
CPen* CPen::FromHandle(HPEN h) { return static_cast<CPen*>(WrapperFor(h, Kind::Pen, false)); }
BOOL CPen::CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
BOOL CPen::CreatePen(int style, int width, const LOGBRUSH* brush, int styleCount, const DWORD* styles) {
  return Attach(::ExtCreatePen((DWORD)style, (DWORD)width, brush, (DWORD)styleCount, styles));
}
BOOL CPen::CreatePenIndirect(LPLOGPEN lp) { return Attach(::CreatePenIndirect(lp)); }
int CPen::GetLogPen(LOGPEN* lp) const { return ::GetObject(m_hObject, sizeof(LOGPEN), lp); }
int CPen::GetExtLogPen(EXTLOGPEN* lp) const {
  int need = ::GetObject(m_hObject, 0, nullptr);
  return need ? ::GetObject(m_hObject, need, lp) : 0;
}

// ---- CBrush ---------------------------------------------------------------

CBrush::CBrush(COLORREF color) { CreateSolidBrush(color); }
CBrush::CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }
CBrush::CBrush(CBitmap* pattern) { CreatePatternBrush(pattern); }
CBrush* CBrush::FromHandle(HBRUSH h) { return static_cast<CBrush*>(WrapperFor(h, Kind::Brush, false)); }
BOOL CBrush::CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color) { return Attach(::CreateHatchBrush(hatch, color)); }
BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lb) { return Attach(::CreateBrushIndirect(lb)); }
BOOL CBrush::CreatePatternBrush(CBitmap* pattern) {
  return pattern ? Attach(::CreatePatternBrush((HBITMAP)pattern->m_hObject)) : FALSE;
}
int CBrush::GetLogBrush(LOGBRUSH* lb) const { return ::GetObject(m_hObject, sizeof(LOGBRUSH), lb); }

// ---- CFont ----------------------------------------------------------------

CFont* CFont::FromHandle(HFONT h) { return static_cast<CFont*>(WrapperFor(h, Kind::Font, false)); }
BOOL CFont::CreateFontIndirect(const LOGFONT* lf) { return Attach(::CreateFontIndirect(lf)); }
BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCSTR faceName) {
  return Attach(::CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                             outPrecision, clipPrecision, quality, pitchAndFamily, faceName));
}
BOOL CFont::CreatePointFont(int pointSize, LPCSTR faceName, CDC* pDC) {
  LOGFONT lf{};
  lf.lfHeight = pointSize;
  lf.lfCharSet = DEFAULT_CHARSET;
  if (faceName) snprintf(lf.lfFaceName, LF_FACESIZE, "%s", faceName);
  return CreatePointFontIndirect(&lf, pDC);
}
BOOL CFont::CreatePointFontIndirect(const LOGFONT* lf, CDC* pDC) {
  if (!lf) return FALSE;
  LOGFONT copy = *lf;
  // Tenths of a point to the context's logical units, through its resolution.
  HDC hdc = pDC ? (pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC) : nullptr;
  HDC screen = hdc ? nullptr : ::CreateIC("DISPLAY", nullptr, nullptr, nullptr);
  HDC use = hdc ? hdc : screen;
  POINT p{0, MulDiv(::GetDeviceCaps(use, LOGPIXELSY), lf->lfHeight, 720)};
  POINT origin{0, 0};
  ::DPtoLP(use, &p, 1);
  ::DPtoLP(use, &origin, 1);
  copy.lfHeight = -std::abs(p.y - origin.y);
  if (screen) ::DeleteDC(screen);
  return CreateFontIndirect(&copy);
}
int CFont::GetLogFont(LOGFONT* lf) const { return ::GetObject(m_hObject, sizeof(LOGFONT), lf); }

// ---- CBitmap --------------------------------------------------------------

CBitmap* CBitmap::FromHandle(HBITMAP h) { return static_cast<CBitmap*>(WrapperFor(h, Kind::Bitmap, false)); }
BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}
BOOL CBitmap::CreateBitmapIndirect(LPBITMAP bm) { return Attach(::CreateBitmapIndirect(bm)); }
BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int width, int height) {
  return pDC ? Attach(::CreateCompatibleBitmap(pDC->m_hDC, width, height)) : FALSE;
}
int CBitmap::GetBitmap(BITMAP* bm) const { return ::GetObject(m_hObject, sizeof(BITMAP), bm); }
DWORD CBitmap::SetBitmapBits(DWORD bytes, const void* bits) { return (DWORD)::SetBitmapBits((HBITMAP)m_hObject, bytes, bits); }
DWORD CBitmap::GetBitmapBits(DWORD bytes, LPVOID bits) const {
  return (DWORD)::GetBitmapBits((HBITMAP)m_hObject, (LONG)bytes, bits);
}
CSize CBitmap::GetBitmapDimension() const { return CSize(0, 0); }

// ---- CPalette -------------------------------------------------------------

CPalette* CPalette::FromHandle(HPALETTE h) { return static_cast<CPalette*>(WrapperFor(h, Kind::Palette, false)); }
BOOL CPalette::CreatePalette(LPLOGPALETTE lp) { return Attach(::CreatePalette(lp)); }
int CPalette::GetEntryCount() const {
  WORD n = 0;
  return ::GetObject(m_hObject, sizeof n, &n) ? n : 0;
}
UINT CPalette::GetPaletteEntries(UINT start, UINT count, LPPALETTEENTRY entries) const {
  return ::GetPaletteEntries((HPALETTE)m_hObject, start, count, entries);
}
UINT CPalette::SetPaletteEntries(UINT start, UINT count, LPPALETTEENTRY entries) {
  return ::SetPaletteEntries((HPALETTE)m_hObject, start, count, entries);
}
UINT CPalette::GetNearestPaletteIndex(COLORREF color) const {
  return ::GetNearestPaletteIndex((HPALETTE)m_hObject, color);
}
BOOL CPalette::ResizePalette(UINT entries) { return ::ResizePalette((HPALETTE)m_hObject, entries); }

// ---- CRgn -----------------------------------------------------------------

CRgn* CRgn::FromHandle(HRGN h) { return static_cast<CRgn*>(WrapperFor(h, Kind::Region, false)); }
BOOL CRgn::CreateRectRgn(int l, int t, int r, int b) { return Attach(::CreateRectRgn(l, t, r, b)); }
BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect) { return Attach(::CreateRectRgnIndirect(rect)); }
BOOL CRgn::CreateEllipticRgn(int l, int t, int r, int b) { return Attach(::CreateEllipticRgn(l, t, r, b)); }
BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT rect) { return Attach(::CreateEllipticRgnIndirect(rect)); }
BOOL CRgn::CreateRoundRectRgn(int l, int t, int r, int b, int w, int h) {
  return Attach(::CreateRoundRectRgn(l, t, r, b, w, h));
}
BOOL CRgn::CreatePolygonRgn(LPPOINT points, int count, int fillMode) {
  return Attach(::CreatePolygonRgn(points, count, fillMode));
}
BOOL CRgn::CreatePolyPolygonRgn(LPPOINT points, LPINT counts, int polygons, int fillMode) {
  return Attach(::CreatePolyPolygonRgn(points, counts, polygons, fillMode));
}
BOOL CRgn::CreateFromPath(CDC* pDC) { return pDC ? Attach(::PathToRegion(pDC->m_hDC)) : FALSE; }
void CRgn::SetRectRgn(int l, int t, int r, int b) { ::SetRectRgn((HRGN)m_hObject, l, t, r, b); }
void CRgn::SetRectRgn(LPCRECT rect) { ::SetRectRgn((HRGN)m_hObject, rect->left, rect->top, rect->right, rect->bottom); }
int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode) {
  return ::CombineRgn((HRGN)m_hObject, a ? (HRGN)a->m_hObject : nullptr, b ? (HRGN)b->m_hObject : nullptr, mode);
}
int CRgn::CopyRgn(const CRgn* src) { return CombineRgn(src, nullptr, RGN_COPY); }
BOOL CRgn::EqualRgn(const CRgn* other) const {
  return other ? ::EqualRgn((HRGN)m_hObject, (HRGN)other->m_hObject) : FALSE;
}
int CRgn::OffsetRgn(int dx, int dy) { return ::OffsetRgn((HRGN)m_hObject, dx, dy); }
int CRgn::OffsetRgn(POINT p) { return ::OffsetRgn((HRGN)m_hObject, p.x, p.y); }
int CRgn::GetRgnBox(LPRECT rect) const { return ::GetRgnBox((HRGN)m_hObject, rect); }
BOOL CRgn::PtInRegion(int x, int y) const { return ::PtInRegion((HRGN)m_hObject, x, y); }
BOOL CRgn::PtInRegion(POINT p) const { return ::PtInRegion((HRGN)m_hObject, p.x, p.y); }
BOOL CRgn::RectInRegion(LPCRECT rect) const { return ::RectInRegion((HRGN)m_hObject, rect); }
