#pragma once
// The handle-level drawing interface. The classes (CDC, CPen, ...) are thin
// wrappers over these; code that holds only a handle calls them directly.
//
// Handles of deleted objects are recognised and refused: a call with one
// fails, and a device context whose selected object was deleted draws with
// the stock object of that kind instead.
#include "platform/gdi/gditypes.h"

// ---- Objects --------------------------------------------------------------
LXAPI HGDIOBJ GetStockObject(int index);
LXAPI BOOL DeleteObject(HGDIOBJ h);
LXAPI int GetObject(HGDIOBJ h, int size, LPVOID out);
LXAPI DWORD GetObjectType(HGDIOBJ h);
LXAPI BOOL UnrealizeObject(HGDIOBJ h);

LXAPI HPEN CreatePen(int style, int width, COLORREF color);
LXAPI HPEN CreatePenIndirect(const LOGPEN* lp);
LXAPI HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles);
LXAPI HBRUSH CreateSolidBrush(COLORREF color);
LXAPI HBRUSH CreateHatchBrush(int hatch, COLORREF color);
LXAPI HBRUSH CreatePatternBrush(HBITMAP bitmap);
LXAPI HBRUSH CreateBrushIndirect(const LOGBRUSH* lb);
LXAPI HFONT CreateFontIndirect(const LOGFONT* lf);
LXAPI HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                       DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                       DWORD quality, DWORD pitchAndFamily, LPCSTR faceName);

// Bitmaps: bitsPerPixel 1 makes a monochrome bitmap, anything else a 32-bit
// one. Rows of bitmap bits are padded to 16 bits, as they always were.
LXAPI HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
LXAPI HBITMAP CreateBitmapIndirect(const BITMAP* bm);
LXAPI HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
LXAPI LONG GetBitmapBits(HBITMAP h, LONG bytes, LPVOID bits);
LXAPI LONG SetBitmapBits(HBITMAP h, DWORD bytes, const void* bits);
LXAPI HBITMAP LoadBitmap(HINSTANCE hInstance, LPCSTR name);

// Device-independent bitmaps: BI_RGB with 1, 4, 8, 24 or 32 bits per pixel.
// Sizes and colour tables are checked against what the header claims.
inline constexpr auto CBM_INIT = 0x04;
LXAPI HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                             const BITMAPINFO* info, UINT usage);
LXAPI int SetDIBits(HDC hdc, HBITMAP h, UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info,
                    UINT usage);
LXAPI int GetDIBits(HDC hdc, HBITMAP h, UINT startScan, UINT scanLines, LPVOID bits, BITMAPINFO* info, UINT usage);
LXAPI int StretchDIBits(HDC hdc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                        int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
LXAPI int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc,
                            UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage);

// ---- Regions --------------------------------------------------------------
LXAPI HRGN CreateRectRgn(int left, int top, int right, int bottom);
LXAPI HRGN CreateRectRgnIndirect(LPCRECT rect);
LXAPI HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
LXAPI HRGN CreateEllipticRgnIndirect(LPCRECT rect);
LXAPI HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
LXAPI HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
LXAPI HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int fillMode);
LXAPI int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);
LXAPI BOOL SetRectRgn(HRGN h, int left, int top, int right, int bottom);
LXAPI BOOL PtInRegion(HRGN h, int x, int y);
LXAPI BOOL RectInRegion(HRGN h, LPCRECT rect);
LXAPI int GetRgnBox(HRGN h, LPRECT rect);
LXAPI int OffsetRgn(HRGN h, int dx, int dy);
LXAPI BOOL EqualRgn(HRGN a, HRGN b);

// ---- Palettes -------------------------------------------------------------
LXAPI HPALETTE CreatePalette(const LOGPALETTE* lp);
LXAPI UINT GetPaletteEntries(HPALETTE h, UINT start, UINT count, LPPALETTEENTRY entries);
LXAPI UINT SetPaletteEntries(HPALETTE h, UINT start, UINT count, const PALETTEENTRY* entries);
LXAPI UINT GetNearestPaletteIndex(HPALETTE h, COLORREF color);
LXAPI BOOL ResizePalette(HPALETTE h, UINT entries);
LXAPI HPALETTE SelectPalette(HDC hdc, HPALETTE h, BOOL forceBackground);
LXAPI UINT RealizePalette(HDC hdc);
// Whether screen contexts (and memory contexts made from them) report a
// palette device in RASTERCAPS. Off by default; tests turn it on.
LXAPI void LxSetScreenPaletteDevice(BOOL palette);

// ---- Device contexts and their state --------------------------------------
LXAPI HDC CreateCompatibleDC(HDC hdc);
// "DISPLAY" (or a null driver and device) gives a screen context; any other
// device names a printer made with LxAddPrinter (printer.h), else a print
// queue of the system (printqueue.h), else, with an output (the port), a PDF
// file of that name.
LXAPI HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* devMode);
LXAPI HDC CreateIC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* devMode);
LXAPI BOOL DeleteDC(HDC hdc);
// A context drawing into a window's backing bitmap: device (0, 0) sits at
// origin in the bitmap and nothing outside visible (bitmap coordinates, the
// whole bitmap when NULL) is touched. The window system makes its contexts so.
LXAPI HDC LxCreateSurfaceDC(HBITMAP surface, POINT origin, LPCRECT visible);
// Takes a rectangle (bitmap coordinates) out of what a surface context may
// touch, as a sibling window above the context's window covers it.
LXAPI BOOL LxExcludeSurfaceRect(HDC hdc, LPCRECT rect);
LXAPI int SaveDC(HDC hdc);
LXAPI BOOL RestoreDC(HDC hdc, int savedDC);
LXAPI int GetDeviceCaps(HDC hdc, int index);
LXAPI HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h);
LXAPI HGDIOBJ GetCurrentObject(HDC hdc, UINT type);

LXAPI int SetMapMode(HDC hdc, int mode);
LXAPI int GetMapMode(HDC hdc);
LXAPI BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT old);
LXAPI BOOL GetWindowOrgEx(HDC hdc, LPPOINT out);
LXAPI BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, LPPOINT old);
LXAPI BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT old);
LXAPI BOOL GetViewportOrgEx(HDC hdc, LPPOINT out);
LXAPI BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT old);
LXAPI BOOL SetWindowExtEx(HDC hdc, int cx, int cy, LPSIZE old);
LXAPI BOOL GetWindowExtEx(HDC hdc, LPSIZE out);
LXAPI BOOL ScaleWindowExtEx(HDC hdc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE old);
LXAPI BOOL SetViewportExtEx(HDC hdc, int cx, int cy, LPSIZE old);
LXAPI BOOL GetViewportExtEx(HDC hdc, LPSIZE out);
LXAPI BOOL ScaleViewportExtEx(HDC hdc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE old);
LXAPI BOOL LPtoDP(HDC hdc, LPPOINT points, int count);
LXAPI BOOL DPtoLP(HDC hdc, LPPOINT points, int count);

LXAPI int SetROP2(HDC hdc, int mode);
LXAPI int GetROP2(HDC hdc);
LXAPI int SetBkMode(HDC hdc, int mode);
LXAPI int GetBkMode(HDC hdc);
LXAPI COLORREF SetBkColor(HDC hdc, COLORREF color);
LXAPI COLORREF GetBkColor(HDC hdc);
LXAPI COLORREF SetTextColor(HDC hdc, COLORREF color);
LXAPI COLORREF GetTextColor(HDC hdc);
LXAPI UINT SetTextAlign(HDC hdc, UINT align);
LXAPI UINT GetTextAlign(HDC hdc);
LXAPI int SetTextCharacterExtra(HDC hdc, int extra);
LXAPI int GetTextCharacterExtra(HDC hdc);
LXAPI int SetPolyFillMode(HDC hdc, int mode);
LXAPI int GetPolyFillMode(HDC hdc);
LXAPI int SetStretchBltMode(HDC hdc, int mode);
LXAPI int GetStretchBltMode(HDC hdc);
LXAPI BOOL SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT old);
LXAPI BOOL GetBrushOrgEx(HDC hdc, LPPOINT out);
LXAPI int SetArcDirection(HDC hdc, int direction);
LXAPI int GetArcDirection(HDC hdc);
LXAPI BOOL SetMiterLimit(HDC hdc, FLOAT limit, FLOAT* old);
LXAPI BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT old);
LXAPI BOOL GetCurrentPositionEx(HDC hdc, LPPOINT out);

// ---- Lines and shapes -----------------------------------------------------
LXAPI BOOL LineTo(HDC hdc, int x, int y);
LXAPI BOOL Polyline(HDC hdc, const POINT* points, int count);
LXAPI BOOL PolylineTo(HDC hdc, const POINT* points, DWORD count);
LXAPI BOOL PolyPolyline(HDC hdc, const POINT* points, const DWORD* counts, DWORD polylines);
LXAPI BOOL PolyBezier(HDC hdc, const POINT* points, DWORD count);
LXAPI BOOL PolyBezierTo(HDC hdc, const POINT* points, DWORD count);
LXAPI BOOL Polygon(HDC hdc, const POINT* points, int count);
LXAPI BOOL PolyPolygon(HDC hdc, const POINT* points, const INT* counts, int polygons);
LXAPI BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
LXAPI BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height);
LXAPI BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
LXAPI BOOL Arc(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
LXAPI BOOL ArcTo(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
LXAPI BOOL Chord(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
LXAPI BOOL Pie(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
LXAPI int FillRect(HDC hdc, LPCRECT rect, HBRUSH brush);
LXAPI int FrameRect(HDC hdc, LPCRECT rect, HBRUSH brush);
LXAPI BOOL InvertRect(HDC hdc, LPCRECT rect);
LXAPI BOOL DrawFocusRect(HDC hdc, LPCRECT rect);
LXAPI BOOL DrawEdge(HDC hdc, LPRECT rect, UINT edge, UINT flags);
LXAPI BOOL FillRgn(HDC hdc, HRGN rgn, HBRUSH brush);
LXAPI BOOL FrameRgn(HDC hdc, HRGN rgn, HBRUSH brush, int width, int height);
LXAPI BOOL InvertRgn(HDC hdc, HRGN rgn);
LXAPI BOOL PaintRgn(HDC hdc, HRGN rgn);
LXAPI COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
LXAPI BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color);
LXAPI COLORREF GetPixel(HDC hdc, int x, int y);

// ---- Block transfers ------------------------------------------------------
LXAPI BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop);
LXAPI BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth,
                      int srcHeight, DWORD rop);
LXAPI BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);

// ---- Paths ----------------------------------------------------------------
LXAPI BOOL BeginPath(HDC hdc);
LXAPI BOOL EndPath(HDC hdc);
LXAPI BOOL AbortPath(HDC hdc);
LXAPI BOOL CloseFigure(HDC hdc);
LXAPI BOOL FlattenPath(HDC hdc);
LXAPI BOOL FillPath(HDC hdc);
LXAPI BOOL StrokePath(HDC hdc);
LXAPI BOOL StrokeAndFillPath(HDC hdc);
LXAPI HRGN PathToRegion(HDC hdc);
LXAPI BOOL SelectClipPath(HDC hdc, int mode);

// ---- Clipping -------------------------------------------------------------
LXAPI int SelectClipRgn(HDC hdc, HRGN rgn);
LXAPI int ExtSelectClipRgn(HDC hdc, HRGN rgn, int mode);
// 1 and a copy of the clip region (device coordinates) in rgn; 0 when the
// context has none; -1 on error.
LXAPI int GetClipRgn(HDC hdc, HRGN rgn);
LXAPI int GetClipBox(HDC hdc, LPRECT rect);
LXAPI int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
LXAPI int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
LXAPI int OffsetClipRgn(HDC hdc, int dx, int dy);
LXAPI BOOL PtVisible(HDC hdc, int x, int y);
LXAPI BOOL RectVisible(HDC hdc, LPCRECT rect);

// ---- Text -----------------------------------------------------------------
LXAPI BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count);
LXAPI BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, LPCRECT rect, LPCSTR text, UINT count, const INT* dx);
// count -1 takes the text up to its NUL.
LXAPI int DrawText(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format);
LXAPI BOOL GetTextExtentPoint32(HDC hdc, LPCSTR text, int count, LPSIZE size);
LXAPI BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int count, LPSIZE size);
LXAPI BOOL GetTextMetrics(HDC hdc, LPTEXTMETRIC tm);
LXAPI int GetTextFace(HDC hdc, int count, LPSTR face);
LXAPI BOOL GetCharWidth32(HDC hdc, UINT first, UINT last, LPINT widths);
inline BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, LPSIZE size) {
  return GetTextExtentPoint32(hdc, text, count, size);
}
inline BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int count) { return TextOut(hdc, x, y, text, count); }
inline int DrawTextA(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format) {
  return DrawText(hdc, text, count, rect, format);
}

// ---- Printing -------------------------------------------------------------
LXAPI int StartDoc(HDC hdc, const DOCINFO* info);
LXAPI int EndDoc(HDC hdc);
LXAPI int AbortDoc(HDC hdc);
LXAPI int StartPage(HDC hdc);
LXAPI int EndPage(HDC hdc);
// Called after each page once the page is out; a FALSE answer aborts the
// job (AbortDoc) and EndPage answers SP_APPABORT.
LXAPI int SetAbortProc(HDC hdc, ABORTPROC proc);
