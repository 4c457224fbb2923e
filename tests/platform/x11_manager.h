#pragma once
// What tests under a window manager share: the manager (openbox) on a
// server of their own, the frame it puts around a window, the close button
// in its title bar, and clicks through the server's test input (XTest), as
// a person's would come. Include the window system's headers first.
#include <cstring>
#include <string>
#include <vector>

#include "x11_server.h"

#include <X11/extensions/XTest.h>

namespace x11test {

// A window manager (openbox) on a server, started before any window is
// shown, with the configuration its package installs (not the user's own).
class WindowManager {
public:
  static constexpr const char* kProgram = "openbox";

  bool Start(const std::string& display) {
    std::string program = FindProgram(kProgram);
    if (program.empty()) return false;
    std::vector<const char*> argv = {program.c_str(), "--sm-disable"};
    const char* config = "/etc/xdg/openbox/rc.xml";
    if (access(config, R_OK) == 0) argv.insert(argv.end(), {"--config-file", config});
    m_pid = SpawnOnDisplay(display, argv, true);
    return m_pid > 0 && WaitUntilRunning(display);
  }
  ~WindowManager() {
    if (m_pid > 0) {
      kill(m_pid, SIGTERM);
      waitpid(m_pid, nullptr, 0);
    }
  }

private:
  // It runs once it owns the screen's manager selection, and it is ready once
  // it frames a window (map requests that reach it while it starts are lost,
  // so the test window asks again until it is framed).
  static bool WaitUntilRunning(const std::string& name) {
    Display* display = XOpenDisplay(name.c_str());
    if (!display) return false;
    Atom selection = XInternAtom(display, "WM_S0", False);
    ::Window root = DefaultRootWindow(display);
    ::Window test = XCreateSimpleWindow(display, root, 0, 0, 8, 8, 0, 0, 0);
    XSelectInput(display, test, StructureNotifyMask);
    bool framed = false;
    for (int i = 0; i < 500 && !framed; ++i) {
      XEvent ev;
      while (XCheckTypedWindowEvent(display, test, ReparentNotify, &ev)) framed = framed || ev.xreparent.parent != root;
      if (framed) break;
      if (i % 10 == 0 && XGetSelectionOwner(display, selection) != 0) XMapWindow(display, test);
      XFlush(display);
      usleep(10000);
    }
    XDestroyWindow(display, test);
    XCloseDisplay(display);
    return framed;
  }

  pid_t m_pid = -1;
};

// The X window with a title, anywhere under a window (the root by default).
inline ::Window FindNamed(Display* display, const char* title, ::Window under = 0) {
  if (!under) under = DefaultRootWindow(display);
  ::Window root, parent, *children = nullptr;
  unsigned count = 0;
  ::Window found = 0;
  if (!XQueryTree(display, under, &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) && name) {
      if (strcmp(name, title) == 0) found = children[i];
      XFree(name);
    }
    if (!found) found = FindNamed(display, title, children[i]);
  }
  XFree(children);
  return found;
}

// The manager's frame around a window: its ancestor just below the root
// (the window itself while it is not framed).
inline ::Window FrameOf(Display* display, ::Window id) {
  for (;;) {
    ::Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, id, &root, &parent, &children, &count)) return 0;
    if (children) XFree(children);
    if (parent == root) return id;
    id = parent;
  }
}

// A window's rectangle on the screen; empty for one that has gone.
inline CRect OnScreen(Display* display, ::Window id) {
  XWindowAttributes a;
  int x = 0, y = 0;
  ::Window child;
  if (!XGetWindowAttributes(display, id, &a) ||
      !XTranslateCoordinates(display, id, DefaultRootWindow(display), 0, 0, &x, &y, &child))
    return CRect();
  return CRect(x, y, x + a.width, y + a.height);
}

// The close button of a frame's title bar: the right-most square button
// shown at its top (the manager's default layout ends with it).
inline CRect CloseButton(Display* display, ::Window frame) {
  CRect best;
  std::vector<::Window> open = {frame};
  CRect title = OnScreen(display, frame);
  while (!open.empty()) {
    ::Window at = open.back(), root, parent, *children = nullptr;
    open.pop_back();
    unsigned count = 0;
    if (!XQueryTree(display, at, &root, &parent, &children, &count)) continue;
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a;
      if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
      CRect r = OnScreen(display, children[i]);
      if (r.Width() == r.Height() && r.Width() >= 8 && r.bottom < title.top + 30 && r.left > best.left) best = r;
      open.push_back(children[i]);
    }
    XFree(children);
  }
  return best;
}

// A click of the first button at a screen point, through the server's input.
inline void FakeClick(Display* display, CPoint at) {
  XTestFakeMotionEvent(display, -1, at.x, at.y, 0);
  XTestFakeButtonEvent(display, 1, True, 0);
  XTestFakeButtonEvent(display, 1, False, 0);
  XFlush(display);
}

}  // namespace x11test
