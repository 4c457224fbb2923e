#pragma once
// The window system's own records, behind the handles. Internal to the
// platform library: hosts and the chart code see HWND and CWnd only.
#include <memory>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/user/messages.h"

class CWnd;

namespace lxuser {

struct WindowClass {
  CString name;
  UINT style = 0;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  HICON icon = nullptr;
  WNDPROC proc = nullptr;
};

// Per-window data of a built-in control class.
struct ControlState {
  virtual ~ControlState() = default;
};

struct WindowRecord {
  HWND hwnd = nullptr;
  CWnd* wnd = nullptr;                 // the object receiving the window's messages
  std::unique_ptr<CWnd> handleWnd;     // made by FromHandle for a window without one
  CWnd* attached = nullptr;            // an object attached without taking the messages
  const WindowClass* windowClass = nullptr;
  HWND parent = nullptr;               // the desktop for top-level windows
  HWND owner = nullptr;
  std::vector<HWND> children;          // top of the z-order first
  DWORD style = 0;
  DWORD exStyle = 0;
  CRect rect;                          // window rectangle in the parent's client coordinates
  CString text;
  UINT_PTR id = 0;
  HFONT font = nullptr;
  LONG_PTR userData = 0;
  std::unique_ptr<ControlState> control;
  CRect update;                        // invalid part of the client area
  BOOL erase = FALSE;                  // the invalid part needs WM_ERASEBKGND
  BOOL internalPaint = FALSE;
  BOOL frameUpdate = FALSE;            // the non-client area needs painting
  BOOL destroying = FALSE;
  HBITMAP surface = nullptr;           // top-level windows: the backing bitmap
  struct ScrollBar {
    int minimum = 0, maximum = 100, page = 0, pos = 0;
    BOOL keep = FALSE;  // SIF_DISABLENOSCROLL: shown even without a range
  } scroll[2];
};

// NULL for anything that is not a live window.
WindowRecord* Find(HWND hwnd);
WindowRecord& Desktop();
WindowRecord& Add(std::unique_ptr<WindowRecord> record);
void Remove(HWND hwnd);
const WindowClass* FindClass(LPCTSTR name);
const WindowClass& RegisterClass(WindowClass cls);

// Non-client insets of a window of these styles (left, top, right, bottom).
CRect FrameInsets(DWORD style, DWORD exStyle);
// The close button of a window's caption (window coordinates); empty for a
// window without a caption and system menu.
CRect CloseBoxRect(const WindowRecord& w);
// The client rectangle in the window's own client coordinates: origin 0, 0.
CRect ClientRect(const WindowRecord& w);
// Where the client area's origin lies on the screen.
CPoint ClientOrigin(const WindowRecord& w);
// TRUE when the window and all its ancestors are visible.
BOOL IsShown(const WindowRecord& w);
HWND TopLevelOf(HWND hwnd);
BOOL IsTopLevel(const WindowRecord& w);

// Sends a message through the window's procedure, keeping the current message
// for Default() and GetCurrentMessage.
LRESULT Deliver(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam);

// Called by the window system when a window goes away or loses its place.
void ForgetWindowInput(HWND hwnd);
void ForgetWindowTimers(HWND hwnd);
void ForgetWindowMessages(HWND hwnd);

}  // namespace lxuser

namespace lxuser {

// The first shown window (top-level windows front first, parents before
// their children) that needs WM_PAINT; NULL when none. A filter limits the
// search to that window and its descendants.
HWND FindWindowToPaint(HWND filter);

// The next input message, made from the oldest raw input event at the moment
// it is retrieved (hit-testing, capture and activation happen then).
BOOL NextInputMessage(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, BOOL remove);
// The character a key down gives with the current keyboard state; 0 for none.
UINT CharFromKey(UINT virtualKey);
POINT CursorPosition();

// Matches a message against a PeekMessage filter.
BOOL PassesFilter(const MSG& msg, HWND filter, UINT filterMin, UINT filterMax);

}  // namespace lxuser

namespace lxuser {

// Keeps focus, activation and capture out of a window that was hidden.
void WindowHidden(HWND hwnd);
// The presenter, when there is one, hears about a top-level window's change.
void NotifyWindowChanged(HWND hwnd);
// A window was created, shown or brought forward: the screen size it may use.
CRect ScreenRect();
void SetScreenSize(int width, int height);
HCURSOR StandardCursor(LPCTSTR id);

}  // namespace lxuser

namespace lxuser {
const MSG& CurrentMessage();
}  // namespace lxuser

namespace lxuser {
// Creates the window for an object (NULL: a window without one, whose
// messages go straight to its class procedure). NULL when creation failed; by
// then the object may have deleted itself.
HWND CreateWindowFor(CWnd* wnd, CREATESTRUCT& cs);
}  // namespace lxuser

namespace lxuser {
void RegisterBuiltinClasses();
// WM_PAINT and WM_ERASEBKGND as a window gets them by default: validate (the
// frame drawn), and fill with the class background brush.
LRESULT DefaultPaint(HWND hwnd);
LRESULT DefaultErase(HWND hwnd, HDC dc);
}  // namespace lxuser

namespace lxuser {
// The backing bitmap of a top-level window (or the desktop), made or resized
// to the window's size; NULL for an empty window.
HBITMAP SurfaceBitmap(HWND topLevel);
void DropSurface(WindowRecord& w);
}  // namespace lxuser

namespace lxuser {
void DrawFrame(HWND hwnd);
// The scroll bar rectangles in window coordinates (empty without the bar).
CRect ScrollBarRect(const WindowRecord& w, int bar);
// A press on a scroll bar (screen point): TRUE when it was one.
BOOL PressScrollBar(HWND hwnd, POINT screenPoint);
}  // namespace lxuser
