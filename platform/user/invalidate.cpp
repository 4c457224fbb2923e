#include "platform/user/paint.h"
#include "platform/user/windowtable.h"
#include "platform/user/wnd.h"

using lxuser::Find;
using lxuser::WindowRecord;

namespace {

void Invalidate(WindowRecord& w, const CRect& area, BOOL erase, UINT flags) {
  if (!lxuser::IsShown(w)) return;
  if ((flags & RDW_FRAME) && !lxuser::FrameInsets(w.style, w.exStyle).IsRectNull()) w.frameUpdate = TRUE;
  CRect part = area & lxuser::ClientRect(w);
  if (part.IsRectEmpty()) return;
  if (w.update.IsRectEmpty())
    w.update = part;
  else
    w.update |= part;
  if (erase) w.erase = TRUE;
  BOOL children = (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w.style & WS_CLIPCHILDREN));
  if (!children) return;
  // The invalid area is one rectangle, and the window repaints all of it:
  // a child under any of it, not only under this part, paints itself again.
  for (HWND child : w.children) {
    WindowRecord* c = Find(child);
    if (!c || !(c->style & WS_VISIBLE)) continue;
    CRect inChild = w.update & c->rect;
    if (inChild.IsRectEmpty()) continue;
    CRect insets = lxuser::FrameInsets(c->style, c->exStyle);
    inChild.OffsetRect(-c->rect.left - insets.left, -c->rect.top - insets.top);
    // A child's frame is painted when any of the child's area is.
    Invalidate(*c, inChild, erase, flags | RDW_FRAME);
  }
}

void Validate(WindowRecord& w, const CRect* area, BOOL children) {
  if (!area) {
    w.update.SetRectEmpty();
    w.erase = FALSE;
    w.internalPaint = FALSE;
  } else if (!w.update.IsRectEmpty()) {
    // Only a part that covers the invalid area along a whole side shrinks it.
    CRect remaining;
    if (remaining.SubtractRect(&w.update, area))
      w.update = remaining;
    else if ((CRect(w.update) & *area) == w.update)
      w.update.SetRectEmpty();
    if (w.update.IsRectEmpty()) w.erase = FALSE;
  }
  if (!children) return;
  for (HWND child : w.children)
    if (WindowRecord* c = Find(child)) Validate(*c, nullptr, TRUE);
}

BOOL NeedsPaint(const WindowRecord& w) {
  return lxuser::IsShown(w) && (!w.update.IsRectEmpty() || w.internalPaint || w.frameUpdate);
}

HWND FindIn(const WindowRecord& w) {
  if (NeedsPaint(w)) return w.hwnd;
  for (HWND child : w.children)
    if (WindowRecord* c = Find(child); c && (c->style & WS_VISIBLE))
      if (HWND found = FindIn(*c)) return found;
  return nullptr;
}

void UpdateTree(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  if (!w) return;
  if (NeedsPaint(*w)) SendMessage(hwnd, WM_PAINT, 0, 0);
  if (!(w = Find(hwnd))) return;
  std::vector<HWND> children = w->children;
  for (HWND child : children) UpdateTree(child);
}

}  // namespace

namespace lxuser {

HWND FindWindowToPaint(HWND filter) {
  if (filter) {
    WindowRecord* w = Find(filter);
    return w ? FindIn(*w) : nullptr;
  }
  for (HWND top : Desktop().children)
    if (WindowRecord* w = Find(top); w && (w->style & WS_VISIBLE))
      if (HWND found = FindIn(*w)) return found;
  return nullptr;
}

}  // namespace lxuser

BOOL RedrawWindow(HWND hwnd, LPCRECT rect, HRGN region, UINT flags) {
  (void)region;  // callers pass regions only as NULL; a rectangle bounds the area
  std::vector<HWND> targets;
  if (hwnd) {
    if (!Find(hwnd)) return FALSE;
    targets.push_back(hwnd);
  } else {
    targets = lxuser::Desktop().children;
  }
  for (HWND target : targets) {
    WindowRecord* w = Find(target);
    if (!w) continue;
    CRect area = rect ? CRect(rect) : lxuser::ClientRect(*w);
    if (flags & RDW_INVALIDATE) {
      Invalidate(*w, area, (flags & RDW_ERASE) != 0, flags);
      if ((flags & RDW_INTERNALPAINT) && lxuser::IsShown(*w)) w->internalPaint = TRUE;
    }
    if (flags & RDW_VALIDATE) Validate(*w, rect ? &area : nullptr, (flags & RDW_ALLCHILDREN) != 0);
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) UpdateTree(target);
  }
  return TRUE;
}

BOOL InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase) {
  return RedrawWindow(hwnd, rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0u));
}

BOOL ValidateRect(HWND hwnd, LPCRECT rect) {
  return RedrawWindow(hwnd, rect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL UpdateWindow(HWND hwnd) {
  if (!Find(hwnd)) return FALSE;
  UpdateTree(hwnd);
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
  WindowRecord* w = Find(hwnd);
  if (!w) return FALSE;
  (void)erase;  // the background is erased by BeginPaint, which every paint goes through
  if (rect) *rect = w->update;
  return !w->update.IsRectEmpty();
}
