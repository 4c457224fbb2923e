#pragma once
// Dialog templates as text, in the resource-script form the original
// templates were written in:
//
//   DIALOG 0, 0, 186, 95
//   STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
//   CAPTION "Selecting"
//   FONT 8, "MS Sans Serif"
//   BEGIN
//     LTEXT "Would you like to use...", -1, 7, 7, 172, 20
//     CONTROL "&Indices only", 21502, "Button", BS_AUTORADIOBUTTON | WS_GROUP, 7, 30, 100, 10
//     DEFPUSHBUTTON "OK", IDOK, 129, 74, 50, 14
//   END
//
// (DIALOGEX, EXSTYLE, CLASS, NOT and numbers in decimal or 0x hex are
// accepted too.) Positions and sizes are dialog units. Templates are
// resources of type RT_DIALOG; a damaged one is refused with a reason, never
// half used, and sizes are bounded.
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/geometry.h"

// Dialog styles.
inline constexpr auto DS_ABSALIGN = 0x01u;
inline constexpr auto DS_SYSMODAL = 0x02u;
inline constexpr auto DS_SETFONT = 0x40u;
inline constexpr auto DS_MODALFRAME = 0x80u;
inline constexpr auto DS_NOIDLEMSG = 0x100u;
inline constexpr auto DS_SETFOREGROUND = 0x200u;
inline constexpr auto DS_3DLOOK = 0x0004u;
inline constexpr auto DS_FIXEDSYS = 0x0008u;
inline constexpr auto DS_CONTROL = 0x0400u;
inline constexpr auto DS_CENTER = 0x0800u;
inline constexpr auto DS_CENTERMOUSE = 0x1000u;
inline constexpr auto DS_CONTEXTHELP = 0x2000u;
inline constexpr auto DS_SHELLFONT = (DS_SETFONT | DS_FIXEDSYS);

struct LXAPI LxDialogItem {
  CString className;
  CString text;
  int id = -1;
  DWORD style = 0;
  DWORD exStyle = 0;
  CRect rect;  // dialog units
};

struct LXAPI LxDialogTemplate {
  DWORD style = 0;
  DWORD exStyle = 0;
  CRect rect;  // dialog units
  CString caption;
  CString fontName;
  int pointSize = 0;
  std::vector<LxDialogItem> items;
};

// FALSE (with the reason in error) for a template that cannot be read.
LXAPI BOOL LxParseDialogTemplate(const char* text, size_t length, LxDialogTemplate& out, CString* error = nullptr);
