#pragma once
// The clipboard of the process. Data handed to SetClipboardData belongs to
// the clipboard from then on: it is deleted when the clipboard is emptied or
// the format is set again. Bitmaps and palettes are GDI objects; other
// formats are global memory handles.
#include "platform/user/messages.h"

// Fails while another window has the clipboard open.
LXAPI BOOL OpenClipboard(HWND owner);
LXAPI BOOL CloseClipboard();
// Deletes everything on the clipboard; the window that opened it becomes its owner.
LXAPI BOOL EmptyClipboard();
// Needs the clipboard open; answers the handle, or NULL when it is not open.
LXAPI HANDLE SetClipboardData(UINT format, HANDLE data);
// The clipboard keeps the handle; NULL when closed or the format is absent.
LXAPI HANDLE GetClipboardData(UINT format);
LXAPI BOOL IsClipboardFormatAvailable(UINT format);
LXAPI int CountClipboardFormats();
LXAPI UINT EnumClipboardFormats(UINT format);
LXAPI HWND GetClipboardOwner();
LXAPI HWND GetOpenClipboardWindow();
