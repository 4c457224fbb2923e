#pragma once
// Pictures of surfaces for people to look at: a bitmap, or whatever a
// device context draws on, written as a PNG file.
#include "platform/gdi/gdiapi.h"

LXAPI BOOL LxSaveBitmapPng(HBITMAP bitmap, LPCSTR path);
// The surface under the context: its selected bitmap, window surface or the
// printer page in progress. FALSE when it has none.
LXAPI BOOL LxSaveDCPng(HDC hdc, LPCSTR path);
