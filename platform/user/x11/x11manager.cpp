// A top-level window as the window manager reads it (ICCCM and EWMH
// properties, with the Motif hints most managers honour for which buttons and
// functions a frame offers).
#include <cstdio>

#include "platform/user/messages.h"
#include "platform/user/windowtable.h"

// Xlib last: it defines macros (None, Bool, Status) our headers do not expect.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/user/x11/x11manager.h"

namespace lxuser::x11 {
namespace {

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// The window a WINDOW property names; 0 when there is none (or the window has gone).
::Window WindowProperty(Display* display, ::Window on, Atom property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  ::Window named = 0;
  if (XGetWindowProperty(display, on, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
          Success &&
      type == XA_WINDOW && format == 32 && count == 1)
    named = *(::Window*)data;
  if (data) XFree(data);
  return named;
}

// The functions and decorations of the Motif window manager hints.
constexpr long kMotifFunctions = 1, kMotifDecorations = 2;
constexpr long kFunctionResize = 2, kFunctionMove = 4, kFunctionMinimize = 8, kFunctionMaximize = 16,
               kFunctionClose = 32;
constexpr long kDecorBorder = 2, kDecorResizeHandle = 4, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32,
               kDecorMaximize = 64;

void SetMotifHints(Display* display, ::Window id, DWORD style) {
  long functions = kFunctionMove, decorations = kDecorBorder | kDecorTitle;
  if (style & WS_THICKFRAME) {
    functions |= kFunctionResize;
    decorations |= kDecorResizeHandle;
  }
  if (style & WS_MINIMIZEBOX) {
    functions |= kFunctionMinimize;
    decorations |= kDecorMinimize;
  }
  if (style & WS_MAXIMIZEBOX) {
    functions |= kFunctionMaximize;
    decorations |= kDecorMaximize;
  }
  if (style & WS_SYSMENU) {
    functions |= kFunctionClose;
    decorations |= kDecorMenu;
  }
  long hints[5] = {kMotifFunctions | kMotifDecorations, functions, decorations, 0, 0};
  Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display, id, motif, motif, 32, PropModeReplace, (unsigned char*)hints, 5);
}

}  // namespace

bool ManagerRuns(Display* display, int screen) {
  char selection[32];
  snprintf(selection, sizeof selection, "WM_S%d", screen);
  if (XGetSelectionOwner(display, XInternAtom(display, selection, False)) != 0) return true;
  // An older manager only names a check window of its own, which names itself;
  // a name left behind by a manager that has gone names no window.
  Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  ::Window named = WindowProperty(display, RootWindow(display, screen), check);
  if (!named) return false;
  XSync(display, False);
  auto previous = XSetErrorHandler(IgnoreErrors);
  bool alive = WindowProperty(display, named, check) == named;
  XSync(display, False);
  XSetErrorHandler(previous);
  return alive;
}

CRect DecorationInsets(const lxuser::WindowRecord& w) {
  return lxuser::FrameInsets(w.style & ~(WS_HSCROLL | WS_VSCROLL), w.exStyle & ~(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
}

void DescribeToManager(Display* display, ::Window id, const lxuser::WindowRecord& w, ::Window owner,
                       Atom deleteWindow) {
  SetTitle(display, id, w.text);
  XSetWMProtocols(display, id, &deleteWindow, 1);
  XWMHints hints{};
  hints.flags = InputHint | StateHint;
  hints.input = True;
  hints.initial_state = NormalState;
  XSetWMHints(display, id, &hints);
  SetMotifHints(display, id, w.style);
  if (owner) XSetTransientForHint(display, id, owner);
}

void SetSizeHints(Display* display, ::Window id, const lxuser::WindowRecord& w, const CRect& client) {
  XSizeHints hints{};
  // The window system placed the window; the manager keeps the client area
  // where it was put (static gravity) and its frame goes around it.
  hints.flags = USPosition | PPosition | PSize | PWinGravity;
  hints.x = client.left;
  hints.y = client.top;
  hints.width = client.Width();
  hints.height = client.Height();
  hints.win_gravity = StaticGravity;
  if (!(w.style & WS_THICKFRAME)) {
    hints.flags |= PMinSize | PMaxSize;
    hints.min_width = hints.max_width = client.Width();
    hints.min_height = hints.max_height = client.Height();
  }
  XSetWMNormalHints(display, id, &hints);
}

void SetTitle(Display* display, ::Window id, const CString& text) {
  char* list[] = {const_cast<char*>((const char*)text)};
  XTextProperty property{};
  if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &property) >= Success) {
    XSetWMName(display, id, &property);
    XFree(property.value);
  }
  Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  XChangeProperty(display, id, XInternAtom(display, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                  (const unsigned char*)(const char*)text, text.GetLength());
}

}  // namespace lxuser::x11
