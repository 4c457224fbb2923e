#pragma once
// Window scroll bars (WS_HSCROLL, WS_VSCROLL): their range, page and
// position. A bar appears when its range is larger than its page and goes
// when it is not (the client area changes, with WM_SIZE), unless
// SIF_DISABLENOSCROLL keeps it. Clicks on its arrows and track send
// WM_HSCROLL / WM_VSCROLL line and page requests, then SB_ENDSCROLL.
#include "platform/user/messages.h"

#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3

#define SB_LINEUP 0
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8

#define SIF_RANGE 0x0001u
#define SIF_PAGE 0x0002u
#define SIF_POS 0x0004u
#define SIF_DISABLENOSCROLL 0x0008u
#define SIF_TRACKPOS 0x0010u
#define SIF_ALL (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)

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
