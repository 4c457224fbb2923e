#pragma once
// Message boxes go through one replaceable handler. While a display shows the
// windows (LxOpenX11Display) the default handler shows the box as a window
// there and waits for its answer; headless it writes the text to standard
// error and answers the default button, so a host without a display never
// blocks on one.
#include <functional>

#include "platform/core/cstring.h"

#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_TYPEMASK 0x0000000Fu
#define MB_ICONHAND 0x00000010u
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040u
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000u
#define MB_DEFBUTTON2 0x00000100u
#define MB_DEFBUTTON3 0x00000200u
#define MB_DEFMASK 0x00000F00u
#define MB_APPLMODAL 0x00000000u
#define MB_SYSTEMMODAL 0x00001000u
#define MB_TASKMODAL 0x00002000u

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

struct MessageBoxRequest {
  HWND owner;
  CString text;
  CString caption;
  UINT type;
};

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Installs a handler and answers the previous one; an empty handler restores the default.
LXAPI MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
// The button a box of this type answers when nobody is asked.
LXAPI int DefaultMessageBoxButton(UINT type);

LXAPI int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
LXAPI int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
// Shows the string-table entry; an absent id shows an empty box.
LXAPI int AfxMessageBox(UINT stringId, UINT type = MB_OK, UINT helpId = (UINT)-1);
