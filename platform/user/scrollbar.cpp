#include "platform/user/scrollbar.h"

#include <algorithm>

#include "platform/user/metrics.h"
#include "platform/user/paint.h"
#include "platform/user/windowtable.h"
#include "platform/user/wnd.h"

using lxuser::Find;
using lxuser::WindowRecord;

namespace {

DWORD StyleBit(int bar) { return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL; }

int MaxPos(const WindowRecord::ScrollBar& s) { return std::max(s.minimum, s.maximum - std::max(s.page - 1, 0)); }

// Shows or hides the bar as its range asks; the client area follows.
void Reconsider(HWND hwnd, int bar) {
  WindowRecord* w = Find(hwnd);
  if (!w) return;
  const WindowRecord::ScrollBar& s = w->scroll[bar];
  int span = s.maximum - s.minimum + 1;
  BOOL needed = s.keep || (s.maximum > s.minimum && (s.page == 0 || span > s.page));
  ShowScrollBar(hwnd, bar, needed);
}

void RedrawBar(HWND hwnd) {
  if (WindowRecord* w = Find(hwnd); w && lxuser::IsShown(*w)) {
    w->frameUpdate = TRUE;
  }
}

}  // namespace

namespace lxuser {

CRect ScrollBarRect(const WindowRecord& w, int bar) {
  if (!(w.style & StyleBit(bar))) return CRect();
  CRect insets = FrameInsets(w.style & ~(WS_HSCROLL | WS_VSCROLL), w.exStyle);
  CRect inner(insets.left, insets.top, w.rect.Width() - insets.right, w.rect.Height() - insets.bottom);
  int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
  BOOL both = (w.style & WS_HSCROLL) && (w.style & WS_VSCROLL);
  if (bar == SB_VERT) return CRect(inner.right - cx, inner.top, inner.right, inner.bottom - (both ? cy : 0));
  return CRect(inner.left, inner.bottom - cy, inner.right - (both ? cx : 0), inner.bottom);
}

BOOL PressScrollBar(HWND hwnd, POINT screenPoint) {
  WindowRecord* w = Find(hwnd);
  if (!w) return FALSE;
  CRect window;
  GetWindowRect(hwnd, &window);
  CPoint pt(screenPoint.x - window.left, screenPoint.y - window.top);
  for (int bar = SB_HORZ; bar <= SB_VERT; ++bar) {
    CRect r = ScrollBarRect(*w, bar);
    if (!r.PtInRect(pt)) continue;
    const WindowRecord::ScrollBar& s = w->scroll[bar];
    int length = bar == SB_VERT ? r.Height() : r.Width();
    int arrow = bar == SB_VERT ? r.Width() : r.Height();
    int at = bar == SB_VERT ? pt.y - r.top : pt.x - r.left;
    int code;
    if (at < arrow) {
      code = SB_LINEUP;
    } else if (at >= length - arrow) {
      code = SB_LINEDOWN;
    } else {
      // Page requests on either side of the thumb; a press on the thumb moves by a page towards it.
      int track = std::max(1, length - 2 * arrow);
      int range = std::max(1, MaxPos(s) - s.minimum);
      int thumb = arrow + (int)((long long)(s.pos - s.minimum) * (track - arrow) / range);
      code = at < thumb ? SB_PAGEUP : SB_PAGEDOWN;
    }
    UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    SendMessage(hwnd, message, MAKEWPARAM(code, 0), 0);
    SendMessage(hwnd, message, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    return TRUE;
  }
  return FALSE;
}

}  // namespace lxuser

int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw) {
  WindowRecord* w = Find(hwnd);
  if (!w || !info || (bar != SB_HORZ && bar != SB_VERT)) return 0;
  WindowRecord::ScrollBar& s = w->scroll[bar];
  if (info->fMask & SIF_RANGE) {
    s.minimum = info->nMin;
    s.maximum = std::max(info->nMin, info->nMax);
  }
  if (info->fMask & SIF_PAGE) s.page = (int)std::min<UINT>(info->nPage, (UINT)(s.maximum - s.minimum + 1));
  if (info->fMask & SIF_POS) s.pos = info->nPos;
  s.keep = (info->fMask & SIF_DISABLENOSCROLL) != 0;
  s.pos = std::clamp(s.pos, s.minimum, MaxPos(s));
  int pos = s.pos;
  if (info->fMask & (SIF_RANGE | SIF_PAGE)) Reconsider(hwnd, bar);
  if (redraw) RedrawBar(hwnd);
  return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
  WindowRecord* w = Find(hwnd);
  if (!w || !info || (bar != SB_HORZ && bar != SB_VERT)) return FALSE;
  const WindowRecord::ScrollBar& s = w->scroll[bar];
  if (info->fMask & SIF_RANGE) {
    info->nMin = s.minimum;
    info->nMax = s.maximum;
  }
  if (info->fMask & SIF_PAGE) info->nPage = (UINT)s.page;
  if (info->fMask & SIF_POS) info->nPos = s.pos;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s.pos;
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  int previous = GetScrollPos(hwnd, bar);
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
  SetScrollInfo(hwnd, bar, &info, redraw);
  return previous;
}

int GetScrollPos(HWND hwnd, int bar) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
  return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minimum, int maximum, BOOL redraw) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, minimum, maximum, 0, 0, 0};
  return IsWindow(hwnd) && (SetScrollInfo(hwnd, bar, &info, redraw), TRUE);
}

BOOL GetScrollRange(HWND hwnd, int bar, LPINT minimum, LPINT maximum) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
  if (!GetScrollInfo(hwnd, bar, &info)) return FALSE;
  if (minimum) *minimum = info.nMin;
  if (maximum) *maximum = info.nMax;
  return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  WindowRecord* w = Find(hwnd);
  if (!w) return FALSE;
  DWORD bits = bar == SB_BOTH ? (WS_HSCROLL | WS_VSCROLL) : bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
  DWORD style = show ? (w->style | bits) : (w->style & ~bits);
  if (style == w->style) return TRUE;
  CRect before = lxuser::ClientRect(*w);
  w->style = style;
  CRect after = lxuser::ClientRect(*w);
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  if (after.Size() != before.Size()) SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(after.Width(), after.Height()));
  return TRUE;
}

BOOL ScrollWindow(HWND hwnd, int dx, int dy, LPCRECT scroll, LPCRECT clip) {
  WindowRecord* w = Find(hwnd);
  if (!w) return FALSE;
  if (!scroll) {
    // Children move with the picture.
    for (HWND child : w->children)
      if (WindowRecord* c = Find(child))
        SetWindowPos(child, nullptr, c->rect.left + dx, c->rect.top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The picture is painted again rather than moved.
  CRect area = scroll ? CRect(scroll) : lxuser::ClientRect(*w);
  if (clip) area &= *clip;
  InvalidateRect(hwnd, &area, TRUE);
  return TRUE;
}

int CWnd::SetScrollPos(int bar, int pos, BOOL redraw) { return ::SetScrollPos(m_hWnd, bar, pos, redraw); }
int CWnd::GetScrollPos(int bar) const { return ::GetScrollPos(m_hWnd, bar); }
void CWnd::SetScrollRange(int bar, int minimum, int maximum, BOOL redraw) {
  ::SetScrollRange(m_hWnd, bar, minimum, maximum, redraw);
}
void CWnd::GetScrollRange(int bar, LPINT minimum, LPINT maximum) const {
  ::GetScrollRange(m_hWnd, bar, minimum, maximum);
}
BOOL CWnd::SetScrollInfo(int bar, LPCSCROLLINFO info, BOOL redraw) {
  return ::IsWindow(m_hWnd) && (::SetScrollInfo(m_hWnd, bar, info, redraw), TRUE);
}
BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) {
  if (!info) return FALSE;
  info->fMask = mask;
  return ::GetScrollInfo(m_hWnd, bar, info);
}
void CWnd::ShowScrollBar(UINT bar, BOOL show) { ::ShowScrollBar(m_hWnd, (int)bar, show); }
void CWnd::ScrollWindow(int dx, int dy, LPCRECT scroll, LPCRECT clip) { ::ScrollWindow(m_hWnd, dx, dy, scroll, clip); }
void CWnd::OnHScroll(UINT, UINT, CWnd*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CWnd*) { Default(); }
