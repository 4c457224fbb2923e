// The window system's own handling of messages a window does not handle.
#include <cstring>

#include "platform/user/input.h"
#include "platform/user/metrics.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"
#include "platform/user/controls/controlbase.h"
#include "platform/user/windowtable.h"
#include "platform/user/wnd.h"

using lxuser::Find;
using lxuser::WindowRecord;

namespace {

// Sorts a screen point by exclusion: outside the window, then the client area, then the caption,
// and whatever remains is border. The later tests rely on the earlier ones having returned.
LRESULT HitTest(const WindowRecord& w, POINT screenPoint) {
  CRect window;
  GetWindowRect(w.hwnd, &window);
  if (!window.PtInRect(screenPoint)) return HTNOWHERE;
  CPoint local = screenPoint;
  local -= lxuser::ClientOrigin(w);
  if (lxuser::ClientRect(w).PtInRect(local)) return HTCLIENT;
  CRect insets = lxuser::FrameInsets(w.style, w.exStyle);
  // local.y is negative above the client area. The top inset less the side border leaves the
  // caption's height: with insets of 22 and 3, rows -19 to -1 are caption and -20 is border.
  // WS_CAPTION is made of two bits, so both must be present.
  if ((w.style & WS_CAPTION) == WS_CAPTION && local.y < 0 && local.y >= -(insets.top - insets.left)) return HTCAPTION;
  return HTBORDER;
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = Find(hwnd);
  if (!w) return 0;
  switch (message) {
    case WM_NCCREATE:
      return TRUE;
    case WM_SETTEXT:
      w->text = (LPCTSTR)lParam;
      // Only marks the frame as needing an update; nothing is drawn here.
      if ((w->style & WS_CAPTION) == WS_CAPTION && lxuser::IsShown(*w)) w->frameUpdate = TRUE;
      // A window manager shows the title of a top-level window too.
      lxuser::NotifyWindowChanged(hwnd);
      return TRUE;
    case WM_GETTEXT: {
      if (!lParam || wParam == 0) return 0;
      // wParam counts the ending zero: with a size of 4, "Hello" gives "Hel" and the answer 3.
      // Size 0 has returned above, since subtracting 1 from it would wrap to a huge count.
      size_t count = std::min<size_t>((size_t)w->text.GetLength(), (size_t)wParam - 1);
      memcpy((char*)lParam, (const char*)w->text, count);
      ((char*)lParam)[count] = 0;
      return (LRESULT)count;
    }
    case WM_GETTEXTLENGTH:
      return w->text.GetLength();
    case WM_CLOSE:
      // The record w may be gone after this call, so nothing may use it afterwards.
      DestroyWindow(hwnd);
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits of the command are reserved for the system and must be masked off.
      // Sending WM_CLOSE gives the window the chance to refuse or ask first.
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_SETCURSOR: {
      // A parent may decide the cursor for its children.
      if ((w->style & WS_CHILD) && SendMessage(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      if ((short)LOWORD(lParam) == HTCLIENT) {
        if (!w->windowClass->cursor) return FALSE;
        SetCursor(w->windowClass->cursor);
        return TRUE;
      }
      SetCursor(LoadCursor(nullptr, IDC_ARROW));
      return FALSE;
    }
    case WM_MOUSEACTIVATE:
      if (w->style & WS_CHILD) {
        // If the parent passes the message here too, the question climbs to the top-level window;
        // the first nonzero answer wins.
        LRESULT answer = SendMessage(w->parent, WM_MOUSEACTIVATE, wParam, lParam);
        if (answer) return answer;
      }
      return MA_ACTIVATE;
    case WM_ACTIVATE:
      // The caption shows whether the window is active.
      if ((w->style & WS_CAPTION) == WS_CAPTION && lxuser::IsShown(*w)) w->frameUpdate = TRUE;
      if (LOWORD(wParam) != WA_INACTIVE) {
        HWND focus = GetFocus();
        // Focus that is already on the window or one of its children stays where it is.
        if (focus != hwnd && !IsChild(hwnd, focus)) SetFocus(hwnd);
      }
      return 0;
    case WM_SETFONT:
      w->font = (HFONT)wParam;
      if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return (LRESULT)w->font;
    case WM_CONTEXTMENU:
      if (w->style & WS_CHILD) SendMessage(w->parent, WM_CONTEXTMENU, wParam, lParam);
      return 0;
    case WM_NCHITTEST:
      // The macros keep the sign, which matters for screen points left of or above the primary
      // monitor.
      return HitTest(*w, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_PAINT:
      return lxuser::DefaultPaint(hwnd);
    case WM_NCPAINT:
      lxuser::DrawFrame(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return lxuser::DefaultErase(hwnd, (HDC)wParam);
    default:
      return 0;
  }
}

namespace lxuser {

// The dialog class gives its background as a colour index plus one, cast to a brush, so that index
// 0 cannot be mistaken for no brush.
void RegisterBuiltinClasses() {
  HCURSOR arrow = StandardCursor(IDC_ARROW);
  RegisterClass(WindowClass{"AfxWnd", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, arrow, nullptr, nullptr, &::DefWindowProc});
  RegisterControlClasses();
  // Dialogs: the 3-D face colour behind their controls.
  RegisterClass(WindowClass{"#32770", CS_DBLCLKS | CS_SAVEBITS, arrow, (HBRUSH)(UINT_PTR)(COLOR_3DFACE + 1), nullptr,
                            &::DefWindowProc});
}

}  // namespace lxuser
