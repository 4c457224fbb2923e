/*
 * Wraps GDI device contexts in a class whose methods select objects, set the mapping and drawing
 * state, draw and print, with variants bound to a window. A new object holds null handles and
 * becomes usable once it is given a context. Inline overloads unpack points, rectangles and
 * strings and pass them to the integer or pointer form, so each pair shares one behaviour. Block
 * transfers hand the output handle to the global function of the same name. Their result depends
 * on state set beforehand: mapping, clipping, brush, colours and stretch mode.
 */
#pragma once
// CDC: a device context as the chart code sees it. It carries two handles:
// drawing goes to the output context (m_hDC), questions go to the attribute
// context (m_hAttribDC), and state changes go to both. Usually they are the
// same; print preview and banding make them differ.
#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/gdi/gdiobjects.h"

// A forward declaration is enough, because only pointers to CWnd appear below.
class CWnd;

class LXAPI CDC : public CObject {
  // Dynamic creation builds the object without arguments, so the default constructor has to stay.
  DECLARE_DYNCREATE(CDC)
public:
  CDC() = default;
  ~CDC() override;
  // A copy would hold the same pair of handles, with nothing to say which object gives them up.
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC m_hDC = nullptr;
  HDC m_hAttribDC = nullptr;
  // A stored answer: IsPrinting returns it without asking the device, so assigning the public
  // handles directly leaves it unchanged.
  BOOL m_bPrinting = FALSE;

  // Lets a CDC be passed where an HDC is expected. Only the output handle goes through, so a state
  // change made that way misses the attribute context whenever the two differ; use the methods for
  // state.
  operator HDC() const { return m_hDC; }
  HDC GetSafeHdc() const { return m_hDC; }
  static CDC* FromHandle(HDC h);
  BOOL Attach(HDC h);
  HDC Detach();
  // The two handles can be replaced separately, and these four are virtual so that a derived
  // context can react when one of them changes.
  virtual void SetAttribDC(HDC h);
  virtual void SetOutputDC(HDC h);
  virtual void ReleaseAttribDC();
  virtual void ReleaseOutputDC();
  BOOL IsPrinting() const { return m_bPrinting; }

  BOOL CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* devMode);
  BOOL CreateIC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* devMode);
  BOOL CreateCompatibleDC(CDC* pDC);
  BOOL DeleteDC();
  int SaveDC();
  BOOL RestoreDC(int savedDC);
  int GetDeviceCaps(int index) const;

  // ---- Objects ----
  CGdiObject* SelectStockObject(int index);
  // The argument's type picks the overload, and the result has the same type, ready to be selected
  // back later. A bare nullptr matches several overloads and does not compile.
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  int SelectObject(CRgn* rgn);  // the region type, as SelectClipRgn answers
  CGdiObject* SelectGdiObject(HGDIOBJ h);
  HGDIOBJ SelectObject(HGDIOBJ h);
  CGdiObject* GetCurrentObject(UINT type) const;
  CPen* GetCurrentPen() const;
  CBrush* GetCurrentBrush() const;
  CFont* GetCurrentFont() const;
  CBitmap* GetCurrentBitmap() const;
  CPalette* GetCurrentPalette() const;
  CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
  UINT RealizePalette();
  COLORREF GetNearestColor(COLORREF color) const;

  // ---- Coordinates ----
  int SetMapMode(int mode);
  int GetMapMode() const;
  CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(POINT p) { return SetWindowOrg(p.x, p.y); }
  CPoint GetWindowOrg() const;
  CPoint OffsetWindowOrg(int dx, int dy);
  CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
  CPoint GetViewportOrg() const;
  CPoint OffsetViewportOrg(int dx, int dy);
  CSize SetWindowExt(int cx, int cy);
  CSize SetWindowExt(SIZE s) { return SetWindowExt(s.cx, s.cy); }
  CSize GetWindowExt() const;
  CSize ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom);
  CSize SetViewportExt(int cx, int cy);
  CSize SetViewportExt(SIZE s) { return SetViewportExt(s.cx, s.cy); }
  CSize GetViewportExt() const;
  CSize ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom);
  // The count defaults to one: passing an array without it converts the first point and leaves the
  // rest in their old units.
  void LPtoDP(LPPOINT points, int count = 1) const;
  void LPtoDP(LPRECT rect) const;
  void LPtoDP(LPSIZE size) const;
  void DPtoLP(LPPOINT points, int count = 1) const;
  void DPtoLP(LPRECT rect) const;
  void DPtoLP(LPSIZE size) const;

  // ---- Drawing state ----
  int SetROP2(int mode);
  int GetROP2() const;
  int SetBkMode(int mode);
  int GetBkMode() const;
  // Also steers transfers between monochrome and colour surfaces. Drawing a monochrome source, the
  // destination's background colour replaces the 1 bits. Going to monochrome, source pixels equal
  // to the source context's background colour become white and the others black.
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
  // When a monochrome source is drawn on a colour surface, its 0 bits take this colour from the
  // destination context.
  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const;
  UINT SetTextAlign(UINT align);
  UINT GetTextAlign() const;
  int SetTextCharacterExtra(int extra);
  int GetTextCharacterExtra() const;
  int SetPolyFillMode(int mode);
  int GetPolyFillMode() const;
  // Read from the destination context when a transfer shrinks an image. COLORONCOLOR keeps the
  // first source pixel, BLACKONWHITE ANDs them, WHITEONBLACK ORs them, and HALFTONE averages each
  // byte with rounding: 10 and 21 give (31 + 1) / 2 = 16.
  int SetStretchBltMode(int mode);
  int GetStretchBltMode() const;
  CPoint SetBrushOrg(int x, int y);
  CPoint SetBrushOrg(POINT p) { return SetBrushOrg(p.x, p.y); }
  CPoint GetBrushOrg() const;
  int SetArcDirection(int direction);
  int GetArcDirection() const;
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  CPoint GetCurrentPosition() const;

  // ---- Lines and shapes ----
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
  BOOL Polyline(const POINT* points, int count);
  BOOL PolylineTo(const POINT* points, int count);
  BOOL PolyPolyline(const POINT* points, const DWORD* counts, int polylines);
  BOOL PolyBezier(const POINT* points, int count);
  BOOL PolyBezierTo(const POINT* points, int count);
  BOOL Polygon(const POINT* points, int count);
  // The counts are INT here but DWORD in PolyPolyline, so one array cannot serve both without a
  // cast.
  BOOL PolyPolygon(const POINT* points, const INT* counts, int polygons);
  BOOL Rectangle(int left, int top, int right, int bottom);
  // The rectangle is dereferenced at once, so it must not be null; its edges are passed on as they
  // stand, without being put in order.
  BOOL Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
  BOOL RoundRect(int left, int top, int right, int bottom, int width, int height);
  BOOL RoundRect(LPCRECT rect, POINT corner) {
    return RoundRect(rect->left, rect->top, rect->right, rect->bottom, corner.x, corner.y);
  }
  BOOL Ellipse(int left, int top, int right, int bottom);
  BOOL Ellipse(LPCRECT rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
  BOOL Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4);
  BOOL Arc(LPCRECT rect, POINT start, POINT end) {
    return Arc(rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
  }
  BOOL ArcTo(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4);
  BOOL Chord(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4);
  BOOL Chord(LPCRECT rect, POINT start, POINT end) {
    return Chord(rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
  }
  BOOL Pie(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4);
  BOOL Pie(LPCRECT rect, POINT start, POINT end) {
    return Pie(rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
  }
  void FillRect(LPCRECT rect, CBrush* brush);
  void FrameRect(LPCRECT rect, CBrush* brush);
  void InvertRect(LPCRECT rect);
  void DrawFocusRect(LPCRECT rect);
  BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags);
  void FillSolidRect(LPCRECT rect, COLORREF color);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
  BOOL FillRgn(CRgn* rgn, CBrush* brush);
  BOOL FrameRgn(CRgn* rgn, CBrush* brush, int width, int height);
  BOOL InvertRgn(CRgn* rgn);
  BOOL PaintRgn(CRgn* rgn);
  COLORREF SetPixel(int x, int y, COLORREF color);
  COLORREF SetPixel(POINT p, COLORREF color) { return SetPixel(p.x, p.y, color); }
  BOOL SetPixelV(int x, int y, COLORREF color);
  COLORREF GetPixel(int x, int y) const;
  COLORREF GetPixel(POINT p) const { return GetPixel(p.x, p.y); }

  // ---- Block transfers ----
  BOOL BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop);
  // Negative extents run backwards: in device pixels, start 10 with width -4 covers 10, 9, 8, 7,
  // so opposite signs on the two sides mirror the image. Halving 4 pixels gives the first result
  // pixel sources 0 and 1, the second 2 and 3. Source and destination may overlap on one surface,
  // since the old pixels are what gets read. TRUE is returned even when clipping or a zero size
  // leaves nothing to draw.
  BOOL StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth, int srcHeight,
                  DWORD rop);
  // Combines the current brush with the destination, and returns FALSE for an operation that needs
  // a source. A tiled brush repeats in both directions from its origin: with a tile 8 wide, the
  // pixel 3 to the left of the origin takes column 5.
  BOOL PatBlt(int x, int y, int width, int height, DWORD rop);

  // ---- Paths ----
  BOOL BeginPath();
  BOOL EndPath();
  BOOL AbortPath();
  BOOL CloseFigure();
  BOOL FlattenPath();
  BOOL FillPath();
  BOOL StrokePath();
  BOOL StrokeAndFillPath();
  BOOL SelectClipPath(int mode);

  // ---- Clipping ----
  int SelectClipRgn(CRgn* rgn);
  int SelectClipRgn(CRgn* rgn, int mode);
  int GetClipBox(LPRECT rect) const;
  int IntersectClipRect(int left, int top, int right, int bottom);
  int IntersectClipRect(LPCRECT rect) { return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom); }
  int ExcludeClipRect(int left, int top, int right, int bottom);
  int ExcludeClipRect(LPCRECT rect) { return ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom); }
  int OffsetClipRgn(int dx, int dy);
  BOOL PtVisible(int x, int y) const;
  BOOL PtVisible(POINT p) const { return PtVisible(p.x, p.y); }
  BOOL RectVisible(LPCRECT rect) const;

  // ---- Text ----
  BOOL TextOut(int x, int y, LPCSTR text, int count);
  // Passes the stored length, so the text is not measured again up to a terminator.
  BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCSTR text, UINT count, LPINT dx);
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, LPINT dx) {
    return ExtTextOut(x, y, options, rect, text, text.GetLength(), dx);
  }
  int DrawText(LPCSTR text, int count, LPRECT rect, UINT format);
  int DrawText(const CString& text, LPRECT rect, UINT format) {
    return DrawText(text, text.GetLength(), rect, format);
  }
  CSize GetTextExtent(LPCSTR text, int count) const;
  CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
  CSize GetOutputTextExtent(LPCSTR text, int count) const;
  CSize GetOutputTextExtent(const CString& text) const { return GetOutputTextExtent(text, text.GetLength()); }
  BOOL GetTextMetrics(LPTEXTMETRIC tm) const;
  BOOL GetOutputTextMetrics(LPTEXTMETRIC tm) const;
  int GetTextFace(int count, LPSTR face) const;
  int GetTextFace(CString& face) const;
  BOOL GetCharWidth(UINT first, UINT last, LPINT widths) const;

  // ---- Printing ----
  int StartDoc(LPDOCINFO info);
  int StartDoc(LPCSTR docName);
  int EndDoc();
  int AbortDoc();
  int StartPage();
  int EndPage();
  int SetAbortProc(BOOL(CALLBACK* proc)(HDC, int));

protected:
  void SetBothDC(HDC h);  // both handles, printing flag from the device
};

// A device context for a whole window (frame included), its client area, or
// the client area while answering a paint message. They draw into the
// window's backing surface; the window system provides their constructors.
struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};
typedef PAINTSTRUCT* LPPAINTSTRUCT;

class LXAPI CWindowDC : public CDC {
public:
  explicit CWindowDC(CWnd* wnd);
  ~CWindowDC() override;
protected:
  // Kept beside the inherited handles because a device context handle alone does not name the
  // window it was obtained for.
  HWND m_hWnd = nullptr;
};

class LXAPI CClientDC : public CDC {
public:
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;
protected:
  HWND m_hWnd = nullptr;
};

class LXAPI CPaintDC : public CDC {
public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;
  // Zeroed before the constructor body runs, and public so that a paint handler can read the area
  // to redraw while the object lives.
  PAINTSTRUCT m_ps{};
protected:
  HWND m_hWnd = nullptr;
};
