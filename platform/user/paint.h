#pragma once
// Invalidation and painting. A window's invalid area collects every
// invalidation until the window paints; the message loop then sends one
// WM_PAINT for it, parents before their children.
#include "platform/gdi/gdi.h"
#include "platform/user/messages.h"

// A NULL rectangle means the whole client area; a NULL window, every window.
LXAPI BOOL InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase);
LXAPI BOOL ValidateRect(HWND hwnd, LPCRECT rect);
// Paints the window and its children now when they are invalid.
LXAPI BOOL UpdateWindow(HWND hwnd);
LXAPI BOOL RedrawWindow(HWND hwnd, LPCRECT rect, HRGN region, UINT flags);
// The bounding rectangle of the invalid area; FALSE when it is empty.
LXAPI BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);

// Device contexts of a window's backing surface: the client area (GetDC),
// the whole window with its frame (GetWindowDC), or the invalid part while
// answering WM_PAINT (BeginPaint, which erases it first when asked to and
// validates it). A NULL window means the screen. Each must be given back.
LXAPI HDC GetDC(HWND hwnd);
LXAPI HDC GetWindowDC(HWND hwnd);
LXAPI int ReleaseDC(HWND hwnd, HDC dc);
LXAPI HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps);
LXAPI BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);

// A copy of what a window shows (frame included), or of the whole screen for
// the desktop window: top-level windows composed in their z-order. The
// caller deletes the bitmap.
LXAPI HBITMAP LxCaptureWindow(HWND hwnd);
