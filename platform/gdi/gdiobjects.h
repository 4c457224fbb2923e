#pragma once
// The drawing objects: each wraps one handle and deletes it with itself.
// FromHandle gives the object that owns a handle, or a wrapper that lives as
// long as the handle does.
#include "platform/core/geometry.h"
#include "platform/core/object.h"
#include "platform/gdi/gdiapi.h"

class CDC;

class LXAPI CGdiObject : public CObject {
  DECLARE_DYNCREATE(CGdiObject)
public:
  CGdiObject() = default;
  ~CGdiObject() override;
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  HGDIOBJ m_hObject = nullptr;
  operator HGDIOBJ() const { return m_hObject; }
  HGDIOBJ GetSafeHandle() const { return m_hObject; }

  static CGdiObject* FromHandle(HGDIOBJ h);
  BOOL Attach(HGDIOBJ h);
  HGDIOBJ Detach();
  BOOL DeleteObject();
  int GetObject(int size, LPVOID out) const;
  UINT GetObjectType() const;
  BOOL CreateStockObject(int index);
  BOOL UnrealizeObject();
  BOOL operator==(const CGdiObject& o) const { return m_hObject == o.m_hObject; }
  BOOL operator!=(const CGdiObject& o) const { return m_hObject != o.m_hObject; }

};

class LXAPI CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)
public:
  CPen() = default;
  CPen(int style, int width, COLORREF color);
  CPen(int style, int width, const LOGBRUSH* brush, int styleCount = 0, const DWORD* styles = nullptr);
  static CPen* FromHandle(HPEN h);
  operator HPEN() const { return (HPEN)m_hObject; }

  BOOL CreatePen(int style, int width, COLORREF color);
  BOOL CreatePen(int style, int width, const LOGBRUSH* brush, int styleCount = 0, const DWORD* styles = nullptr);
  BOOL CreatePenIndirect(LPLOGPEN lp);
  int GetLogPen(LOGPEN* lp) const;
  int GetExtLogPen(EXTLOGPEN* lp) const;
};

class LXAPI CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)
public:
  CBrush() = default;
  explicit CBrush(COLORREF color);
  CBrush(int hatch, COLORREF color);
  explicit CBrush(class CBitmap* pattern);
  static CBrush* FromHandle(HBRUSH h);
  operator HBRUSH() const { return (HBRUSH)m_hObject; }

  BOOL CreateSolidBrush(COLORREF color);
  BOOL CreateHatchBrush(int hatch, COLORREF color);
  BOOL CreateBrushIndirect(const LOGBRUSH* lb);
  BOOL CreatePatternBrush(class CBitmap* pattern);
  BOOL CreateStockObject(int index) { return CGdiObject::CreateStockObject(index); }
  int GetLogBrush(LOGBRUSH* lb) const;
};

class LXAPI CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)
public:
  static CFont* FromHandle(HFONT h);
  operator HFONT() const { return (HFONT)m_hObject; }

  BOOL CreateFontIndirect(const LOGFONT* lf);
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                  BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                  BYTE pitchAndFamily, LPCSTR faceName);
  // pointSize in tenths of a point, converted by the vertical resolution of
  // pDC (the screen when it is NULL).
  BOOL CreatePointFont(int pointSize, LPCSTR faceName, CDC* pDC = nullptr);
  BOOL CreatePointFontIndirect(const LOGFONT* lf, CDC* pDC = nullptr);
  int GetLogFont(LOGFONT* lf) const;
};

class LXAPI CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)
public:
  static CBitmap* FromHandle(HBITMAP h);
  operator HBITMAP() const { return (HBITMAP)m_hObject; }

  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
  BOOL CreateBitmapIndirect(LPBITMAP bm);
  BOOL CreateCompatibleBitmap(CDC* pDC, int width, int height);
  // A bitmap resource (a DIB) of the resource chain; an integer id goes
  // through MAKEINTRESOURCE.
  BOOL LoadBitmap(LPCSTR resourceName);
  BOOL LoadBitmap(UINT id);
  int GetBitmap(BITMAP* bm) const;
  DWORD SetBitmapBits(DWORD bytes, const void* bits);
  DWORD GetBitmapBits(DWORD bytes, LPVOID bits) const;
  CSize GetBitmapDimension() const;
};

class LXAPI CPalette : public CGdiObject {
  DECLARE_DYNAMIC(CPalette)
public:
  static CPalette* FromHandle(HPALETTE h);
  operator HPALETTE() const { return (HPALETTE)m_hObject; }

  BOOL CreatePalette(LPLOGPALETTE lp);
  int GetEntryCount() const;
  UINT GetPaletteEntries(UINT start, UINT count, LPPALETTEENTRY entries) const;
  UINT SetPaletteEntries(UINT start, UINT count, LPPALETTEENTRY entries);
  UINT GetNearestPaletteIndex(COLORREF color) const;
  BOOL ResizePalette(UINT entries);
};

class LXAPI CRgn : public CGdiObject {
  DECLARE_DYNAMIC(CRgn)
public:
  static CRgn* FromHandle(HRGN h);
  operator HRGN() const { return (HRGN)m_hObject; }

  BOOL CreateRectRgn(int left, int top, int right, int bottom);
  BOOL CreateRectRgnIndirect(LPCRECT rect);
  BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
  BOOL CreateEllipticRgnIndirect(LPCRECT rect);
  BOOL CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height);
  BOOL CreatePolygonRgn(LPPOINT points, int count, int fillMode);
  BOOL CreatePolyPolygonRgn(LPPOINT points, LPINT counts, int polygons, int fillMode);
  BOOL CreateFromPath(CDC* pDC);
  void SetRectRgn(int left, int top, int right, int bottom);
  void SetRectRgn(LPCRECT rect);
  int CombineRgn(const CRgn* a, const CRgn* b, int mode);
  int CopyRgn(const CRgn* src);
  BOOL EqualRgn(const CRgn* other) const;
  int OffsetRgn(int dx, int dy);
  int OffsetRgn(POINT p);
  int GetRgnBox(LPRECT rect) const;
  BOOL PtInRegion(int x, int y) const;
  BOOL PtInRegion(POINT p) const;
  BOOL RectInRegion(LPCRECT rect) const;
};
