// Tab controls in the classic look: raised tabs, the selected one a little
// taller and joined to the panel below it.
#include "platform/user/controls/tabctrl.h"

#include <algorithm>
#include <cstring>

#include "platform/user/controls/commonctrls.h"
#include "platform/user/controls/controlbase.h"
#include "platform/user/input.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"

namespace lxuser {
namespace {

constexpr size_t kMaxTabs = 1024;

struct TabModel : ControlState {
  struct Tab {
    CString text;
    int image = -1;
    LPARAM data = 0;
  };
  std::vector<Tab> tabs;
  int current = -1;
  int height = 20;
};

TabModel* ModelOf(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  return w ? static_cast<TabModel*>(w->control.get()) : nullptr;
}

int TextWidth(HWND hwnd, const CString& text) {
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(dc, ControlFont(hwnd));
  SIZE extent{0, 0};
  GetTextExtentPoint32(dc, text, text.GetLength(), &extent);
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  return extent.cx;
}

// The tab in control coordinates, before the selected one is raised.
CRect TabRect(HWND hwnd, const TabModel& m, int index) {
  int x = 2;
  for (int n = 0; n < index; ++n) x += TextWidth(hwnd, m.tabs[(size_t)n].text) + 12;
  return CRect(x, 2, x + TextWidth(hwnd, m.tabs[(size_t)index].text) + 12, 2 + m.height);
}

void Paint(HWND hwnd, const TabModel& m) {
  BOOL enabled = IsWindowEnabled(hwnd);
  PaintControl(hwnd, [&](HDC dc, const CRect& client) {
    FillColor(dc, client, COLOR_3DFACE);
    CRect panel(client.left, 2 + m.height, client.right, client.bottom);
    CRect edge = panel;
    DrawRaisedEdge(dc, edge);
    SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    for (int n = 0; n < (int)m.tabs.size(); ++n) {
      CRect r = TabRect(hwnd, m, n);
      BOOL selected = n == m.current;
      if (selected) r = CRect(r.left - 2, r.top - 2, r.right + 2, r.bottom + 1);
      FillColor(dc, CRect(r.left, r.top, r.left + 1, r.bottom), COLOR_3DHIGHLIGHT);
      FillColor(dc, CRect(r.left + 1, r.top, r.right - 1, r.top + 1), COLOR_3DHIGHLIGHT);
      FillColor(dc, CRect(r.right - 1, r.top + 1, r.right, r.bottom), COLOR_3DDKSHADOW);
      FillColor(dc, CRect(r.right - 2, r.top + 1, r.right - 1, r.bottom), COLOR_3DSHADOW);
      if (selected) FillColor(dc, CRect(r.left + 1, r.bottom - 1, r.right - 2, r.bottom + 1), COLOR_3DFACE);
      CRect text = r;
      DrawText(dc, m.tabs[(size_t)n].text, m.tabs[(size_t)n].text.GetLength(), &text,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
  });
}

int HitTab(HWND hwnd, const TabModel& m, POINT pt) {
  for (int n = 0; n < (int)m.tabs.size(); ++n)
    if (TabRect(hwnd, m, n).PtInRect(pt)) return n;
  return -1;
}

// A selection the user made, which the parent may refuse.
void UserSelect(HWND hwnd, TabModel& m, int index) {
  if (index < 0 || index >= (int)m.tabs.size() || index == m.current) return;
  NMHDR hdr{};
  if (NotifyParentOf(hwnd, TCN_SELCHANGING, &hdr)) return;
  m.current = index;
  InvalidateRect(hwnd, nullptr, TRUE);
  NotifyParentOf(hwnd, TCN_SELCHANGE, &hdr);
}

void CopyOut(const TabModel::Tab& tab, TCITEM& item) {
  if ((item.mask & TCIF_TEXT) && item.pszText && item.cchTextMax > 0) {
    size_t n = std::min((size_t)tab.text.GetLength(), (size_t)item.cchTextMax - 1);
    memcpy(item.pszText, (const char*)tab.text, n);
    item.pszText[n] = 0;
  }
  if (item.mask & TCIF_IMAGE) item.iImage = tab.image;
  if (item.mask & TCIF_PARAM) item.lParam = tab.data;
}

void CopyIn(const TCITEM& item, TabModel::Tab& tab) {
  if (item.mask & TCIF_TEXT) tab.text = item.pszText ? item.pszText : "";
  if (item.mask & TCIF_IMAGE) tab.image = item.iImage;
  if (item.mask & TCIF_PARAM) tab.data = item.lParam;
}

}  // namespace

LRESULT CALLBACK TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    Find(hwnd)->control = std::make_unique<TabModel>();
    return TRUE;
  }
  TabModel* m = ModelOf(hwnd);
  if (!m) return DefWindowProc(hwnd, message, wParam, lParam);
  int index = (int)wParam;
  BOOL valid = index >= 0 && index < (int)m->tabs.size();
  switch (message) {
    case WM_CREATE:
      m->height = TextHeight(hwnd) + 6;
      return 0;
    case TCM_GETITEMCOUNT:
      return (LRESULT)m->tabs.size();
    case TCM_INSERTITEM: {
      if (!lParam || index < 0 || m->tabs.size() >= kMaxTabs) return -1;
      index = std::min(index, (int)m->tabs.size());
      TabModel::Tab tab;
      CopyIn(*(const TCITEM*)lParam, tab);
      m->tabs.insert(m->tabs.begin() + index, tab);
      if (m->current >= index) ++m->current;
      if (m->current < 0) m->current = 0;
      InvalidateRect(hwnd, nullptr, TRUE);
      return index;
    }
    case TCM_GETITEM:
      if (!valid || !lParam) return FALSE;
      CopyOut(m->tabs[(size_t)index], *(TCITEM*)lParam);
      return TRUE;
    case TCM_SETITEM:
      if (!valid || !lParam) return FALSE;
      CopyIn(*(const TCITEM*)lParam, m->tabs[(size_t)index]);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case TCM_DELETEITEM:
      if (!valid) return FALSE;
      m->tabs.erase(m->tabs.begin() + index);
      if (m->current == index)
        m->current = -1;
      else if (m->current > index)
        --m->current;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case TCM_DELETEALLITEMS:
      m->tabs.clear();
      m->current = -1;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case TCM_GETITEMRECT:
      if (!valid || !lParam) return FALSE;
      *(RECT*)lParam = TabRect(hwnd, *m, index);
      return TRUE;
    case TCM_GETCURSEL:
      return m->current;
    case TCM_SETCURSEL: {
      if (!valid) return -1;
      int old = m->current;
      m->current = index;
      InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case TCM_HITTEST: {
      TCHITTESTINFO* info = (TCHITTESTINFO*)lParam;
      if (!info) return -1;
      int hit = HitTab(hwnd, *m, info->pt);
      info->flags = hit < 0 ? TCHT_NOWHERE : TCHT_ONITEM;
      return hit;
    }
    case TCM_ADJUSTRECT: {
      RECT* r = (RECT*)lParam;
      if (!r) return 0;
      int top = 2 + m->height + 2;
      if (wParam) {
        r->left -= 4;
        r->top -= top;
        r->right += 4;
        r->bottom += 4;
      } else {
        r->left += 4;
        r->top += top;
        r->right -= 4;
        r->bottom -= 4;
      }
      return 0;
    }
    case WM_SETFONT: {
      LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
      m->height = TextHeight(hwnd) + 6;
      InvalidateRect(hwnd, nullptr, TRUE);
      return result;
    }
    case WM_PAINT:
      Paint(hwnd, *m);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
      UserSelect(hwnd, *m, HitTab(hwnd, *m, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_LEFT) UserSelect(hwnd, *m, m->current - 1);
      if (wParam == VK_RIGHT) UserSelect(hwnd, *m, m->current + 1);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace lxuser

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_TABCONTROL, nullptr, style, rect, parent, id);
}

int CTabCtrl::InsertItem(int index, LPCTSTR text) {
  TCITEM item{};
  item.mask = TCIF_TEXT;
  item.pszText = (LPSTR)text;
  return InsertItem(index, &item);
}
