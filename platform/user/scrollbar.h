#pragma once
// Window scroll bars (WS_HSCROLL, WS_VSCROLL): their range, page and
// position. A bar appears when its range is larger than its page and goes
// when it is not (the client area changes, with WM_SIZE), unless
// SIF_DISABLENOSCROLL keeps it. Clicks on its arrows and track send
// WM_HSCROLL / WM_VSCROLL line and page requests, then SB_ENDSCROLL.
#include "platform/user/messages.h"

inline constexpr auto SB_HORZ = 0;
inline constexpr auto SB_VERT = 1;
inline constexpr auto SB_CTL = 2;
inline constexpr auto SB_BOTH = 3;

inline constexpr auto SB_LINEUP = 0;
inline constexpr auto SB_LINELEFT = 0;
inline constexpr auto SB_LINEDOWN = 1;
inline constexpr auto SB_LINERIGHT = 1;
inline constexpr auto SB_PAGEUP = 2;
inline constexpr auto SB_PAGELEFT = 2;
inline constexpr auto SB_PAGEDOWN = 3;
inline constexpr auto SB_PAGERIGHT = 3;
inline constexpr auto SB_THUMBPOSITION = 4;
inline constexpr auto SB_THUMBTRACK = 5;
inline constexpr auto SB_TOP = 6;
inline constexpr auto SB_LEFT = 6;
inline constexpr auto SB_BOTTOM = 7;
inline constexpr auto SB_RIGHT = 7;
inline constexpr auto SB_ENDSCROLL = 8;

inline constexpr auto SIF_RANGE = 0x0001u;
inline constexpr auto SIF_PAGE = 0x0002u;
inline constexpr auto SIF_POS = 0x0004u;
inline constexpr auto SIF_DISABLENOSCROLL = 0x0008u;
inline constexpr auto SIF_TRACKPOS = 0x0010u;
inline constexpr auto SIF_ALL = (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS);

struct SCROLLINFO {
  UINT cbSize;
  UINT fMask;
  int nMin;
  int nMax;
  UINT nPage;
  int nPos;
  int nTrackPos;
};
typedef SCROLLINFO* LPSCROLLINFO;
typedef const SCROLLINFO* LPCSCROLLINFO;

// Answers the position after the change.
LXAPI int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw);
LXAPI BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info);
// Answers the previous position.
LXAPI int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
LXAPI int GetScrollPos(HWND hwnd, int bar);
LXAPI BOOL SetScrollRange(HWND hwnd, int bar, int minimum, int maximum, BOOL redraw);
LXAPI BOOL GetScrollRange(HWND hwnd, int bar, LPINT minimum, LPINT maximum);
LXAPI BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);
// Moves the client area's picture and its children; the uncovered part is invalidated.
LXAPI BOOL ScrollWindow(HWND hwnd, int dx, int dy, LPCRECT scroll, LPCRECT clip);
