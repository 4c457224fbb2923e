#pragma once
// What the X11 back-end tells a window manager about a top-level window, and
// how it finds out that one runs. Include after the platform's headers and
// then Xlib's.
#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/user/windowtable.h"

namespace lxuser::x11 {

// TRUE when a window manager runs on the screen: it owns the screen's
// WM_S<n> selection or names its check window on the root.
bool ManagerRuns(Display* display, int screen);

// The part of a window's rectangle that a manager's frame stands in for:
// border and caption. Scroll bars and edges stay the window's own.
CRect DecorationInsets(const lxuser::WindowRecord& w);

// Everything a manager reads before the window is mapped: title, close
// protocol, placement and size, the functions its styles allow, its owner.
void DescribeToManager(Display* display, ::Window id, const lxuser::WindowRecord& w, ::Window owner,
                       Atom deleteWindow);
// The client area the manager is to keep: a window without a sizing frame
// keeps its size.
void SetSizeHints(Display* display, ::Window id, const lxuser::WindowRecord& w, const CRect& client);
// WM_NAME and _NET_WM_NAME from the window text (UTF-8).
void SetTitle(Display* display, ::Window id, const CString& text);

}  // namespace lxuser::x11
