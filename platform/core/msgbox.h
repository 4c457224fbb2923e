#pragma once
// Message boxes go through one replaceable handler. While a display shows the
// windows (LxOpenX11Display) the default handler shows the box as a window
// there and waits for its answer; headless it writes the text to standard
// error and answers the default button, so a host without a display never
// blocks on one.
#include <functional>

#include "platform/core/cstring.h"

inline constexpr auto MB_OK = 0x00000000u;
inline constexpr auto MB_OKCANCEL = 0x00000001u;
inline constexpr auto MB_ABORTRETRYIGNORE = 0x00000002u;
inline constexpr auto MB_YESNOCANCEL = 0x00000003u;
inline constexpr auto MB_YESNO = 0x00000004u;
inline constexpr auto MB_RETRYCANCEL = 0x00000005u;
inline constexpr auto MB_TYPEMASK = 0x0000000Fu;
inline constexpr auto MB_ICONHAND = 0x00000010u;
inline constexpr auto MB_ICONERROR = MB_ICONHAND;
inline constexpr auto MB_ICONSTOP = MB_ICONHAND;
inline constexpr auto MB_ICONQUESTION = 0x00000020u;
inline constexpr auto MB_ICONEXCLAMATION = 0x00000030u;
inline constexpr auto MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr auto MB_ICONASTERISK = 0x00000040u;
inline constexpr auto MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr auto MB_DEFBUTTON1 = 0x00000000u;
inline constexpr auto MB_DEFBUTTON2 = 0x00000100u;
inline constexpr auto MB_DEFBUTTON3 = 0x00000200u;
inline constexpr auto MB_DEFMASK = 0x00000F00u;
inline constexpr auto MB_APPLMODAL = 0x00000000u;
inline constexpr auto MB_SYSTEMMODAL = 0x00001000u;
inline constexpr auto MB_TASKMODAL = 0x00002000u;

inline constexpr auto IDOK = 1;
inline constexpr auto IDCANCEL = 2;
inline constexpr auto IDABORT = 3;
inline constexpr auto IDRETRY = 4;
inline constexpr auto IDIGNORE = 5;
inline constexpr auto IDYES = 6;
inline constexpr auto IDNO = 7;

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
