#pragma once
// Invalidation and painting. A window's invalid area collects every
// invalidation until the window paints; the message loop then sends one
// WM_PAINT for it, parents before their children.
#include "platform/user/messages.h"

// A NULL rectangle means the whole client area; a NULL window, every window.
LXAPI BOOL InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase);
LXAPI BOOL ValidateRect(HWND hwnd, LPCRECT rect);
// Paints the window and its children now when they are invalid.
LXAPI BOOL UpdateWindow(HWND hwnd);
LXAPI BOOL RedrawWindow(HWND hwnd, LPCRECT rect, HRGN region, UINT flags);
// The bounding rectangle of the invalid area; FALSE when it is empty.
LXAPI BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);
