// The X11 presentation back-end (Xlib). Top-level windows become X windows
// at the same screen positions; their backing surfaces are copied to the
// screen whenever they hold new pixels; the display's events are turned
// into injected input. Pop-up windows are override-redirect so that no
// window manager decorates or moves them. Where a manager runs, it draws the
// caption and border of the other windows: their X windows show the rest,
// so that client areas keep the sizes and screen places the styles give.
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/gdi/gdiapi.h"
#include "platform/user/display.h"
#include "platform/user/input.h"
#include "platform/user/msgqueue.h"
#include "platform/user/presenter.h"
#include "platform/user/windowtable.h"
#include "platform/user/wnd.h"

// Xlib last: it defines macros (None, Bool, Status) our headers do not expect.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>

#include "platform/user/x11/x11manager.h"
#include "platform/user/x11/x11pixels.h"

namespace {

UINT VirtualKeyOf(KeySym sym) {
  if (sym >= XK_a && sym <= XK_z) return (UINT)('A' + (sym - XK_a));
  if (sym >= XK_A && sym <= XK_Z) return (UINT)('A' + (sym - XK_A));
  if (sym >= XK_0 && sym <= XK_9) return (UINT)('0' + (sym - XK_0));
  if (sym >= XK_F1 && sym <= XK_F12) return (UINT)(VK_F1 + (sym - XK_F1));
  if (sym >= XK_KP_0 && sym <= XK_KP_9) return (UINT)(VK_NUMPAD0 + (sym - XK_KP_0));
  switch (sym) {
    case XK_Left: return VK_LEFT;
    case XK_Right: return VK_RIGHT;
    case XK_Up: return VK_UP;
    case XK_Down: return VK_DOWN;
    case XK_Home: return VK_HOME;
    case XK_End: return VK_END;
    case XK_Prior: return VK_PRIOR;
    case XK_Next: return VK_NEXT;
    case XK_Insert: return VK_INSERT;
    case XK_Delete: return VK_DELETE;
    case XK_BackSpace: return VK_BACK;
    case XK_Tab: return VK_TAB;
    case XK_Return:
    case XK_KP_Enter: return VK_RETURN;
    case XK_Escape: return VK_ESCAPE;
    case XK_space: return VK_SPACE;
    case XK_Shift_L:
    case XK_Shift_R: return VK_SHIFT;
    case XK_Control_L:
    case XK_Control_R: return VK_CONTROL;
    case XK_Alt_L:
    case XK_Alt_R: return VK_MENU;
    case XK_Caps_Lock: return VK_CAPITAL;
    case XK_KP_Add: return VK_ADD;
    case XK_KP_Subtract: return VK_SUBTRACT;
    case XK_KP_Multiply: return VK_MULTIPLY;
    case XK_KP_Divide: return VK_DIVIDE;
    case XK_KP_Decimal: return VK_DECIMAL;
    default: return 0;
  }
}

unsigned int FontCursorOf(HCURSOR cursor) {
  struct Pair {
    LPCTSTR id;
    unsigned int shape;
  };
  static const Pair pairs[] = {{IDC_IBEAM, XC_xterm},           {IDC_WAIT, XC_watch},
                               {IDC_CROSS, XC_crosshair},       {IDC_UPARROW, XC_center_ptr},
                               {IDC_SIZENWSE, XC_bottom_right_corner}, {IDC_SIZENESW, XC_bottom_left_corner},
                               {IDC_SIZEWE, XC_sb_h_double_arrow}, {IDC_SIZENS, XC_sb_v_double_arrow},
                               {IDC_SIZEALL, XC_fleur},          {IDC_NO, XC_pirate},
                               {IDC_HAND, XC_hand2},             {IDC_APPSTARTING, XC_watch},
                               {IDC_HELP, XC_question_arrow}};
  for (const Pair& p : pairs)
    if (cursor && cursor == lxuser::StandardCursor(p.id)) return p.shape;
  return XC_left_ptr;
}

class X11Presenter : public lxuser::Presenter {
public:
  explicit X11Presenter(Display* display) : m_display(display) {
    m_screen = DefaultScreen(display);
    m_root = RootWindow(display, m_screen);
    m_protocols = XInternAtom(display, "WM_PROTOCOLS", 0);
    m_deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", 0);
    m_format = lxuser::x11::ChoosePixelFormat(display, m_screen);
    m_colormap = XCreateColormap(display, m_root, m_format.visual, AllocNone);
    // A screen of a palette (8 bits) shows its pixels through the installed
    // colormap: the windows' true-colour one has to be it.
    if (m_format.visual != DefaultVisual(display, m_screen)) XInstallColormap(display, m_colormap);
    lxuser::SetScreenSize(DisplayWidth(display, m_screen), DisplayHeight(display, m_screen));
  }

  ~X11Presenter() override {
    for (auto& [hwnd, window] : m_windows) XDestroyWindow(m_display, window.id);
    for (auto& [shape, cursor] : m_cursors) XFreeCursor(m_display, cursor);
    XFreeColormap(m_display, m_colormap);
    XCloseDisplay(m_display);
  }

  int EventDescriptor() const override { return ConnectionNumber(m_display); }

  void ReadEvents() override {
    while (XPending(m_display)) {
      XEvent ev;
      XNextEvent(m_display, &ev);
      Handle(ev);
    }
  }

  void WindowChanged(HWND hwnd) override {
    lxuser::WindowRecord* w = lxuser::Find(hwnd);
    auto it = m_windows.find(hwnd);
    if (!w || w->destroying) {
      if (it != m_windows.end()) {
        m_handles.erase(it->second.id);
        XDestroyWindow(m_display, it->second.id);
        m_windows.erase(it);
        XFlush(m_display);
      }
      return;
    }
    BOOL visible = (w->style & WS_VISIBLE) && w->rect.Width() > 0 && w->rect.Height() > 0;
    if (it == m_windows.end()) {
      if (!visible) return;
      it = m_windows.emplace(hwnd, Create(*w)).first;
    }
    Shown& shown = it->second;
    if (w->rect != shown.rect) {
      shown.rect = w->rect;
      CRect placed = Placement(shown);
      if (shown.managed) lxuser::x11::SetSizeHints(m_display, shown.id, *w, placed);
      shown.requested = NextRequest(m_display);
      XMoveResizeWindow(m_display, shown.id, placed.left, placed.top, (unsigned)placed.Width(),
                        (unsigned)placed.Height());
    }
    if (w->text != shown.title) {
      lxuser::x11::SetTitle(m_display, shown.id, w->text);
      shown.title = w->text;
    }
    if (visible && !shown.mapped) {
      XMapRaised(m_display, shown.id);
      shown.mapped = true;
      Put(hwnd, CRect(0, 0, w->rect.Width(), w->rect.Height()));
    } else if (!visible && shown.mapped) {
      XUnmapWindow(m_display, shown.id);
      shown.mapped = false;
    }
    XFlush(m_display);
  }

  void SurfaceChanged(HWND topLevel, const CRect& area) override {
    auto it = m_windows.find(topLevel);
    if (it == m_windows.end() || !it->second.mapped) return;
    Put(topLevel, area);
    XFlush(m_display);
  }

  void CursorChanged(HCURSOR cursor) override {
    unsigned int shape = FontCursorOf(cursor);
    auto it = m_cursors.find(shape);
    if (it == m_cursors.end()) it = m_cursors.emplace(shape, XCreateFontCursor(m_display, shape)).first;
    for (auto& [hwnd, window] : m_windows) XDefineCursor(m_display, window.id, it->second);
    XFlush(m_display);
  }

private:
  struct Shown {
    ::Window id = 0;
    CRect rect;           // the window rectangle the X window was last given
    CRect insets;         // the part of it the manager's frame stands in for
    bool managed = false;
    ::Window parent = 0;  // the manager's frame once it reparents the window
    unsigned long requested = 0;  // the request that last placed the window
    CString title;
    bool mapped = false;
  };

  // Where the X window lies on the screen: the window rectangle less what the manager draws.
  static CRect Placement(const Shown& shown) {
    CRect r(shown.rect.left + shown.insets.left, shown.rect.top + shown.insets.top,
            shown.rect.right - shown.insets.right, shown.rect.bottom - shown.insets.bottom);
    r.right = std::max(r.right, r.left + 1);
    r.bottom = std::max(r.bottom, r.top + 1);
    return r;
  }

  Shown Create(const lxuser::WindowRecord& w) {
    XSetWindowAttributes attributes{};
    attributes.colormap = m_colormap;
    attributes.border_pixel = 0;
    attributes.background_pixel = m_format.Pixel(0xFFFFFF);
    // Pop-ups (tips, menus, dialogs without a caption) are placed exactly where the window system puts them.
    attributes.override_redirect = (w.style & WS_POPUP) && (w.style & WS_CAPTION) != WS_CAPTION;
    attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                            KeyReleaseMask | StructureNotifyMask | FocusChangeMask;
    Shown shown;
    shown.rect = w.rect;
    shown.parent = m_root;
    shown.managed = !attributes.override_redirect;
    if (shown.managed && lxuser::x11::ManagerRuns(m_display, m_screen)) shown.insets = lxuser::x11::DecorationInsets(w);
    CRect placed = Placement(shown);
    shown.id = XCreateWindow(m_display, m_root, placed.left, placed.top, (unsigned)placed.Width(),
                             (unsigned)placed.Height(), 0, m_format.depth, InputOutput, m_format.visual,
                             CWColormap | CWBorderPixel | CWBackPixel | CWOverrideRedirect | CWEventMask, &attributes);
    if (shown.managed) {
      auto owner = m_windows.find(w.owner);
      lxuser::x11::DescribeToManager(m_display, shown.id, w, owner == m_windows.end() ? 0 : owner->second.id,
                                     m_deleteWindow);
      lxuser::x11::SetSizeHints(m_display, shown.id, w, placed);
    } else {
      lxuser::x11::SetTitle(m_display, shown.id, w.text);
    }
    shown.title = w.text;
    m_handles[shown.id] = w.hwnd;
    return shown;
  }

  // Copies part of a top-level window's surface (window coordinates) to its X window.
  void Put(HWND hwnd, CRect area) {
    HBITMAP surface = lxuser::SurfaceBitmap(hwnd);
    BITMAP bm{};
    if (!surface || !GetObject(surface, sizeof bm, &bm)) return;
    const Shown& shown = m_windows[hwnd];
    area &= CRect(shown.insets.left, shown.insets.top, bm.bmWidth - shown.insets.right,
                  bm.bmHeight - shown.insets.bottom);
    if (area.IsRectEmpty()) return;
    std::vector<uint32_t> pixels((size_t)bm.bmWidth * bm.bmHeight);
    GetBitmapBits(surface, (LONG)(pixels.size() * 4), pixels.data());
    XImage* image = lxuser::x11::MakeImage(m_display, m_format, pixels.data(), bm.bmWidth, area);
    if (!image) return;
    GC gc = XCreateGC(m_display, shown.id, 0, nullptr);
    XPutImage(m_display, shown.id, gc, image, 0, 0, area.left - shown.insets.left, area.top - shown.insets.top,
              (unsigned)area.Width(), (unsigned)area.Height());
    XFreeGC(m_display, gc);
    XDestroyImage(image);
  }

  HWND HandleOf(::Window id) const {
    auto it = m_handles.find(id);
    return it == m_handles.end() ? nullptr : it->second;
  }

  // The manager (or another client) moved or resized a window: the window
  // system follows, so the window gets WM_MOVE and WM_SIZE. Events older
  // than the window system's last placement of the window are stale.
  void Configured(HWND hwnd, const XConfigureEvent& ev) {
    Shown& shown = m_windows[hwnd];
    if (ev.serial < shown.requested) return;
    int x = ev.x, y = ev.y;
    // A real event of a reparented window is relative to the manager's
    // frame; a synthetic one, as the manager sends it, is on the root.
    if (!ev.send_event && shown.parent != m_root) {
      ::Window child;
      if (!XTranslateCoordinates(m_display, shown.id, m_root, 0, 0, &x, &y, &child)) return;
    }
    CRect placed(x, y, x + ev.width, y + ev.height);
    if (placed == Placement(shown)) return;
    CRect now(placed.left - shown.insets.left, placed.top - shown.insets.top, placed.right + shown.insets.right,
              placed.bottom + shown.insets.bottom);
    shown.rect = now;
    SetWindowPos(hwnd, nullptr, now.left, now.top, now.Width(), now.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void Handle(XEvent& ev) {
    HWND hwnd = HandleOf(ev.xany.window);
    switch (ev.type) {
      case Expose:
        if (hwnd) {
          CRect area(ev.xexpose.x, ev.xexpose.y, ev.xexpose.x + ev.xexpose.width, ev.xexpose.y + ev.xexpose.height);
          area.OffsetRect(m_windows[hwnd].insets.TopLeft());
          Put(hwnd, area);
        }
        break;
      case MotionNotify:
        InjectMouseMove(ev.xmotion.x_root, ev.xmotion.y_root);
        break;
      case ButtonPress:
      case ButtonRelease: {
        UINT button = ev.xbutton.button == Button1   ? VK_LBUTTON
                      : ev.xbutton.button == Button2 ? VK_MBUTTON
                      : ev.xbutton.button == Button3 ? VK_RBUTTON
                                                     : 0;
        // Synthetic events may leave the root position out; the window position is then the guide.
        int x = ev.xbutton.x_root, y = ev.xbutton.y_root;
        if (ev.xbutton.send_event && hwnd) {
          CRect placed = Placement(m_windows[hwnd]);
          x = placed.left + ev.xbutton.x;
          y = placed.top + ev.xbutton.y;
        }
        if (button) InjectMouseButton(button, ev.type == ButtonPress, x, y);
        break;
      }
      case KeyPress:
      case KeyRelease:
        if (UINT vk = VirtualKeyOf(XLookupKeysym(&ev.xkey, 0))) InjectKey(vk, ev.type == KeyPress);
        break;
      case ConfigureNotify:
        if (hwnd && !ev.xconfigure.override_redirect) Configured(hwnd, ev.xconfigure);
        break;
      case ReparentNotify:
        if (hwnd) m_windows[hwnd].parent = ev.xreparent.parent;
        break;
      case ClientMessage:
        // The manager's close asks as the caption's close button does; a
        // window disabled under a modal dialog ignores it.
        if (hwnd && ev.xclient.message_type == m_protocols && (Atom)ev.xclient.data.l[0] == m_deleteWindow &&
            IsWindowEnabled(hwnd))
          PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
      case FocusIn:
        if (hwnd && GetActiveWindow() != hwnd) SetActiveWindow(hwnd);
        break;
      default:
        break;
    }
  }

  Display* m_display;
  int m_screen = 0;
  ::Window m_root = 0;
  lxuser::x11::PixelFormat m_format;
  Colormap m_colormap = 0;
  Atom m_protocols = 0;
  Atom m_deleteWindow = 0;
  std::map<HWND, Shown> m_windows;
  std::map<::Window, HWND> m_handles;
  std::map<unsigned int, ::Cursor> m_cursors;
};

X11Presenter* g_presenter = nullptr;

}  // namespace

BOOL LxOpenX11Display(const char* name) {
  if (g_presenter) return TRUE;
  Display* display = XOpenDisplay(name);
  if (!display) return FALSE;
  auto presenter = std::make_unique<X11Presenter>(display);
  g_presenter = presenter.get();
  lxuser::SetPresenter(std::move(presenter));
  for (HWND top : lxuser::Desktop().children) g_presenter->WindowChanged(top);
  return TRUE;
}

void LxCloseDisplay() {
  if (!g_presenter) return;
  g_presenter = nullptr;
  lxuser::SetPresenter(nullptr);
  lxuser::SetScreenSize(1280, 1024);
}

BOOL LxHasDisplay() { return g_presenter != nullptr; }
