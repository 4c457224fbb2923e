// The window tree: creation, destruction, z-order, placement and visibility.
#include <algorithm>

#include "platform/user/input.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"
#include "platform/user/windowtable.h"
#include "platform/user/wnd.h"

using lxuser::Find;
using lxuser::WindowRecord;

namespace {

BOOL IsTopmostBand(const WindowRecord& w) { return (w.exStyle & WS_EX_TOPMOST) != 0; }

// Puts a window among its siblings: at the top of its band, at the bottom, or
// just below another sibling.
void PlaceInZOrder(WindowRecord& w, HWND after) {
  WindowRecord* parent = Find(w.parent);
  if (!parent) return;
  auto& list = parent->children;
  list.erase(std::remove(list.begin(), list.end(), w.hwnd), list.end());
  auto bandStart = [&]() {
    if (IsTopmostBand(w) || !lxuser::IsTopLevel(w)) return list.begin();
    return std::find_if(list.begin(), list.end(), [](HWND h) {
      WindowRecord* s = Find(h);
      return !s || !IsTopmostBand(*s);
    });
  };
  if (after == HWND_BOTTOM) {
    list.push_back(w.hwnd);
  } else if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
    list.insert(bandStart(), w.hwnd);
  } else {
    auto it = std::find(list.begin(), list.end(), after);
    list.insert(it == list.end() ? bandStart() : it + 1, w.hwnd);
  }
}

void SendSizeAndMove(WindowRecord& w) {
  HWND hwnd = w.hwnd;
  CRect client = lxuser::ClientRect(w);
  SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
  if (WindowRecord* again = Find(hwnd)) {
    CPoint origin = lxuser::ClientOrigin(*again);
    if (WindowRecord* parent = Find(again->parent)) origin -= lxuser::ClientOrigin(*parent);
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
  }
}

// The area a window covered in its parent's client area needs repainting there.
void ExposeUnder(const WindowRecord& w, const CRect& rectInParent) {
  if (lxuser::IsTopLevel(w)) return;  // top-level windows keep their own surfaces
  InvalidateRect(w.parent, &rectInParent, TRUE);
}

void SendDestroyDown(HWND hwnd) {
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  if (WindowRecord* w = Find(hwnd)) {
    std::vector<HWND> children = w->children;
    for (HWND child : children)
      if (Find(child)) SendDestroyDown(child);
  }
}

void FinishDestroyUp(HWND hwnd) {
  if (WindowRecord* w = Find(hwnd)) {
    std::vector<HWND> children = w->children;
    for (HWND child : children)
      if (WindowRecord* c = Find(child)) {
        c->destroying = TRUE;
        FinishDestroyUp(child);
      }
  }
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);
  WindowRecord* w = Find(hwnd);
  if (!w) return;
  lxuser::ForgetWindowTimers(hwnd);
  lxuser::ForgetWindowMessages(hwnd);
  lxuser::DropSurface(*w);
  if (WindowRecord* parent = Find(w->parent)) {
    auto& list = parent->children;
    list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
  }
  lxuser::Remove(hwnd);
}

}  // namespace

namespace lxuser {

HWND CreateWindowFor(CWnd* wnd, CREATESTRUCT& cs) {
  const WindowClass* cls = FindClass(cs.lpszClass ? cs.lpszClass : "AfxWnd");
  if (!cls) return nullptr;
  DWORD style = (DWORD)cs.style;
  WindowRecord& desktop = Desktop();
  HWND parent = desktop.hwnd;
  HWND owner = nullptr;
  if ((style & WS_CHILD) && !(style & WS_POPUP)) {
    if (!Find(cs.hwndParent) || cs.hwndParent == desktop.hwnd) return nullptr;
    parent = cs.hwndParent;
  } else if (cs.hwndParent && cs.hwndParent != desktop.hwnd) {
    if (!Find(cs.hwndParent)) return nullptr;
    owner = TopLevelOf(cs.hwndParent);
  }
  if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_CLIPSIBLINGS | WS_CAPTION;

  int x = cs.x, y = cs.y, cx = cs.cx, cy = cs.cy;
  if (parent == desktop.hwnd) {
    if (x == CW_USEDEFAULT) {
      static int stagger = 0;
      x = y = 40 + 24 * (stagger++ % 8);
    }
    if (cx == CW_USEDEFAULT) {
      cx = 640;
      cy = 480;
    }
  } else {
    if (x == CW_USEDEFAULT) x = y = 0;
    if (cx == CW_USEDEFAULT) cx = cy = 0;
  }

  auto record = std::make_unique<WindowRecord>();
  record->windowClass = cls;
  record->parent = parent;
  record->owner = owner;
  record->style = style & ~WS_VISIBLE;
  record->exStyle = cs.dwExStyle;
  record->rect = CRect(x, y, x + std::max(cx, 0), y + std::max(cy, 0));
  record->text = cs.lpszName ? cs.lpszName : "";
  record->id = (parent != desktop.hwnd) ? (UINT_PTR)cs.hMenu : 0;
  WindowRecord& w = Add(std::move(record));
  HWND hwnd = w.hwnd;
  PlaceInZOrder(w, HWND_TOP);
  if (wnd) {
    w.wnd = wnd;
    wnd->m_hWnd = hwnd;
  }

  cs.hwndParent = parent == desktop.hwnd ? owner : parent;
  if (!SendMessage(hwnd, WM_NCCREATE, 0, (LPARAM)&cs) || SendMessage(hwnd, WM_CREATE, 0, (LPARAM)&cs) == -1) {
    ::DestroyWindow(hwnd);
    return nullptr;
  }
  WindowRecord* created = Find(hwnd);
  if (!created) return nullptr;
  SendSizeAndMove(*created);
  if ((style & WS_VISIBLE) && Find(hwnd)) ::ShowWindow(hwnd, SW_SHOW);
  return Find(hwnd) ? hwnd : nullptr;
}

}  // namespace lxuser

BOOL IsWindow(HWND hwnd) { return Find(hwnd) != nullptr; }

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = Find(hwnd);
  return w ? lxuser::Deliver(*w, message, wParam, lParam) : 0;
}

HWND GetDesktopWindow() { return lxuser::Desktop().hwnd; }

BOOL DestroyWindow(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  if (!w || w == &lxuser::Desktop()) return FALSE;
  if (w->destroying) return TRUE;
  w->destroying = TRUE;
  if (lxuser::IsTopLevel(*w)) {
    // Owned windows go first, as they cannot outlive their owner.
    std::vector<HWND> owned;
    for (HWND h : lxuser::Desktop().children)
      if (WindowRecord* o = Find(h); o && o->owner == hwnd) owned.push_back(h);
    for (HWND h : owned) DestroyWindow(h);
  }
  if ((w = Find(hwnd)) && (w->style & WS_VISIBLE))
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  lxuser::ForgetWindowInput(hwnd);
  if (Find(hwnd)) SendDestroyDown(hwnd);
  if (Find(hwnd)) FinishDestroyUp(hwnd);
  lxuser::NotifyWindowChanged(hwnd);
  return TRUE;
}

HWND GetParent(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  if (!w) return nullptr;
  if (w->style & WS_CHILD) return w->parent == lxuser::Desktop().hwnd ? nullptr : w->parent;
  return w->owner;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  WindowRecord* w = Find(hwnd);
  if (!w) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (relation == GW_OWNER) return w->owner;
  WindowRecord* parent = Find(w->parent);
  if (!parent) return nullptr;
  const auto& list = parent->children;
  auto it = std::find(list.begin(), list.end(), hwnd);
  switch (relation) {
    case GW_HWNDFIRST:
      return list.front();
    case GW_HWNDLAST:
      return list.back();
    case GW_HWNDNEXT:
      return (it == list.end() || it + 1 == list.end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV:
      return (it == list.begin() || it == list.end()) ? nullptr : *(it - 1);
    default:
      return nullptr;
  }
}

HWND GetDlgItem(HWND parent, int id) {
  WindowRecord* w = Find(parent);
  if (!w) return nullptr;
  for (HWND child : w->children)
    if (WindowRecord* c = Find(child); c && c->id == (UINT_PTR)(UINT)id) return child;
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  return w ? (int)w->id : 0;
}

BOOL IsChild(HWND parent, HWND hwnd) {
  if (!parent) return FALSE;
  for (WindowRecord* w = Find(hwnd); w && (w->style & WS_CHILD); w = Find(w->parent))
    if (w->parent == parent) return TRUE;
  return FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  return w && lxuser::IsShown(*w);
}

BOOL IsWindowEnabled(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  return w && !(w->style & WS_DISABLED);
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  WindowRecord* w = Find(hwnd);
  if (!w) return FALSE;
  BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
  if (wasDisabled == !enable) return wasDisabled;
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
    HWND focus = GetFocus();
    if (focus == hwnd || IsChild(hwnd, focus)) SetFocus(nullptr);
    if (GetCapture() == hwnd) ReleaseCapture();
  }
  SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  InvalidateRect(hwnd, nullptr, TRUE);
  return wasDisabled;
}

BOOL ShowWindow(HWND hwnd, int command) {
  WindowRecord* w = Find(hwnd);
  if (!w) return FALSE;
  BOOL wasVisible = (w->style & WS_VISIBLE) != 0;
  UINT flags = SWP_NOMOVE | SWP_NOSIZE;
  switch (command) {
    case SW_HIDE:
      flags |= SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER;
      break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
    case SW_SHOWMINNOACTIVE:
      flags |= SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER;
      break;
    default:
      flags |= SWP_SHOWWINDOW;
      if (w->style & WS_CHILD) flags |= SWP_NOACTIVATE | SWP_NOZORDER;
      break;
  }
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, flags);
  return wasVisible;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : (UINT)SWP_NOREDRAW));
}

BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  WindowRecord* w = Find(hwnd);
  if (!w || w == &lxuser::Desktop()) return FALSE;
  const CRect oldRect = w->rect;
  const CRect oldClient = lxuser::ClientRect(*w);
  const BOOL wasVisible = (w->style & WS_VISIBLE) != 0;
  const BOOL redraw = !(flags & SWP_NOREDRAW);

  CRect rect = oldRect;
  if (!(flags & SWP_NOMOVE)) rect.MoveToXY(x, y);
  if (!(flags & SWP_NOSIZE)) {
    rect.right = rect.left + std::max(cx, 0);
    rect.bottom = rect.top + std::max(cy, 0);
  }
  w->rect = rect;
  if (!(flags & SWP_NOZORDER)) {
    if (after == HWND_TOPMOST) w->exStyle |= WS_EX_TOPMOST;
    if (after == HWND_NOTOPMOST) w->exStyle &= ~WS_EX_TOPMOST;
    PlaceInZOrder(*w, after);
  }
  const BOOL show = (flags & SWP_SHOWWINDOW) && !wasVisible;
  const BOOL hide = (flags & SWP_HIDEWINDOW) && wasVisible;
  if (show) {
    SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
    if (!(w = Find(hwnd))) return FALSE;
    w->style |= WS_VISIBLE;
  }
  if (hide) {
    SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
    if (!(w = Find(hwnd))) return FALSE;
    w->style &= ~WS_VISIBLE;
  }
  const BOOL moved = rect.TopLeft() != oldRect.TopLeft();
  const CRect newClient = lxuser::ClientRect(*w);
  const BOOL sized = newClient.Size() != oldClient.Size() || rect.Size() != oldRect.Size();

  if (redraw) {
    if (wasVisible && (hide || moved || sized)) ExposeUnder(*w, oldRect);
    if (w->style & WS_VISIBLE) {
      if (show || (flags & SWP_FRAMECHANGED) || (moved && !lxuser::IsTopLevel(*w))) {
        RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
      } else if (sized) {
        UINT classStyle = w->windowClass->style;
        BOOL whole = ((classStyle & CS_HREDRAW) && newClient.Width() != oldClient.Width()) ||
                     ((classStyle & CS_VREDRAW) && newClient.Height() != oldClient.Height());
        if (whole) {
          RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        } else {
          // Only what the window gained needs painting.
          if (newClient.right > oldClient.right) {
            CRect strip(oldClient.right, 0, newClient.right, newClient.bottom);
            InvalidateRect(hwnd, &strip, TRUE);
          }
          if (newClient.bottom > oldClient.bottom) {
            CRect strip(0, oldClient.bottom, newClient.right, newClient.bottom);
            InvalidateRect(hwnd, &strip, TRUE);
          }
          if (!lxuser::FrameInsets(w->style, w->exStyle).IsRectNull()) w->frameUpdate = TRUE;
        }
      } else if (!(flags & SWP_NOZORDER) && !lxuser::IsTopLevel(*w)) {
        RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      }
    }
  }
  if (hide) lxuser::WindowHidden(hwnd);
  if (sized) {
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(newClient.Width(), newClient.Height()));
    if (!(w = Find(hwnd))) return TRUE;
  }
  if (moved) {
    CPoint origin = lxuser::ClientOrigin(*w);
    if (WindowRecord* parent = Find(w->parent)) origin -= lxuser::ClientOrigin(*parent);
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
    if (!(w = Find(hwnd))) return TRUE;
  }
  if (lxuser::IsTopLevel(*w) && (w->style & WS_VISIBLE) && !(flags & SWP_NOACTIVATE) &&
      !(w->exStyle & WS_EX_NOACTIVATE))
    SetActiveWindow(hwnd);
  lxuser::NotifyWindowChanged(hwnd);
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  WindowRecord* w = Find(hwnd);
  if (!w || !rect) return FALSE;
  CRect r = w->rect;
  if (WindowRecord* parent = Find(w->parent)) r.OffsetRect(lxuser::ClientOrigin(*parent));
  *rect = r;
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  WindowRecord* w = Find(hwnd);
  if (!w || !rect) return FALSE;
  *rect = lxuser::ClientRect(*w);
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  WindowRecord* w = Find(hwnd);
  if (!w || !point) return FALSE;
  CPoint origin = lxuser::ClientOrigin(*w);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  WindowRecord* w = Find(hwnd);
  if (!w || !point) return FALSE;
  CPoint origin = lxuser::ClientOrigin(*w);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  CPoint offset(0, 0);
  if (WindowRecord* f = Find(from)) offset += lxuser::ClientOrigin(*f);
  if (WindowRecord* t = Find(to)) offset -= lxuser::ClientOrigin(*t);
  for (UINT i = 0; i < count; ++i) {
    points[i].x += offset.x;
    points[i].y += offset.y;
  }
  return MAKELONG(offset.x, offset.y);
}

namespace {

// The deepest visible, enabled window under a point in the parent's client area.
HWND HitChild(const WindowRecord& parent, POINT clientPoint) {
  for (HWND child : parent.children) {
    WindowRecord* c = Find(child);
    if (!c || !(c->style & WS_VISIBLE) || (c->exStyle & WS_EX_TRANSPARENT) || !c->rect.PtInRect(clientPoint))
      continue;
    if (c->style & WS_DISABLED) return parent.hwnd;
    CPoint inner(clientPoint);
    inner -= c->rect.TopLeft();
    CRect insets = lxuser::FrameInsets(c->style, c->exStyle);
    inner.Offset(-insets.left, -insets.top);
    return HitChild(*c, inner);
  }
  return parent.hwnd;
}

}  // namespace

HWND WindowFromPoint(POINT screenPoint) {
  for (HWND top : lxuser::Desktop().children) {
    WindowRecord* w = Find(top);
    if (!w || !(w->style & WS_VISIBLE) || (w->exStyle & WS_EX_TRANSPARENT) || !w->rect.PtInRect(screenPoint))
      continue;
    // Input for a disabled window (an owner under a modal dialog) is dropped.
    if (w->style & WS_DISABLED) return nullptr;
    CPoint inner = screenPoint;
    inner -= lxuser::ClientOrigin(*w);
    return HitChild(*w, inner);
  }
  return nullptr;
}

HWND ChildWindowFromPoint(HWND parent, POINT clientPoint) {
  WindowRecord* w = Find(parent);
  if (!w || !lxuser::ClientRect(*w).PtInRect(clientPoint)) return nullptr;
  for (HWND child : w->children) {
    WindowRecord* c = Find(child);
    if (c && c->rect.PtInRect(clientPoint)) return child;
  }
  return parent;
}

BOOL SetWindowText(HWND hwnd, LPCTSTR text) {
  return IsWindow(hwnd) && SendMessage(hwnd, WM_SETTEXT, 0, (LPARAM)(text ? text : ""));
}

int GetWindowText(HWND hwnd, LPTSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = 0;
  return (int)SendMessage(hwnd, WM_GETTEXT, (WPARAM)size, (LPARAM)buffer);
}

int GetWindowTextLength(HWND hwnd) { return (int)SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0); }

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  WindowRecord* w = Find(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_STYLE:
      return (LONG_PTR)(LONG)w->style;
    case GWL_EXSTYLE:
      return (LONG_PTR)(LONG)w->exStyle;
    case GWL_ID:
      return (LONG_PTR)w->id;
    case GWLP_USERDATA:
      return w->userData;
    default:
      return 0;
  }
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  WindowRecord* w = Find(hwnd);
  if (!w) return 0;
  LONG_PTR previous = GetWindowLongPtr(hwnd, index);
  switch (index) {
    case GWL_STYLE:
      // Visibility changes go through ShowWindow so that painting follows.
      w->style = ((DWORD)value & ~WS_VISIBLE) | (w->style & WS_VISIBLE);
      break;
    case GWL_EXSTYLE:
      w->exStyle = (DWORD)value;
      break;
    case GWL_ID:
      w->id = (UINT_PTR)value;
      break;
    case GWLP_USERDATA:
      w->userData = value;
      break;
    default:
      return 0;
  }
  return previous;
}

LONG GetWindowLong(HWND hwnd, int index) { return (LONG)GetWindowLongPtr(hwnd, index); }
LONG SetWindowLong(HWND hwnd, int index, LONG value) { return (LONG)SetWindowLongPtr(hwnd, index, value); }

BOOL GetClassInfo(LPCTSTR className, UINT* classStyle, HCURSOR* cursor, HBRUSH* background) {
  const lxuser::WindowClass* cls = lxuser::FindClass(className);
  if (!cls) return FALSE;
  if (classStyle) *classStyle = cls->style;
  if (cursor) *cursor = cls->cursor;
  if (background) *background = cls->background;
  return TRUE;
}

LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
  CString name;
  name.Format("Afx:%x:%p:%p:%p", classStyle, (void*)cursor, (void*)background, (void*)icon);
  return lxuser::RegisterClass(lxuser::WindowClass{name, classStyle, cursor, background, icon, &::DefWindowProc})
      .name;
}
