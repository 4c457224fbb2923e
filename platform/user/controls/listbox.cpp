#include "platform/user/controls/controlbase.h"
#include "platform/user/input.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"

namespace lxuser {
namespace {

ListModel* ModelOf(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  return w ? static_cast<ListModel*>(w->control.get()) : nullptr;
}

DWORD StyleOf(HWND hwnd) { return (DWORD)GetWindowLong(hwnd, GWL_STYLE); }

int VisibleRows(HWND hwnd, const ListModel& m) {
  CRect client;
  GetClientRect(hwnd, &client);
  return std::max(1, client.Height() / std::max(1, m.itemHeight));
}

// A list made with WS_VSCROLL keeps its scroll bar telling which rows show:
// the bar appears while the rows do not all fit.
struct ListBoxState : ListModel {
  BOOL scrollBar = FALSE;
};

void SyncScrollBar(HWND hwnd, ListModel& m) {
  if (!static_cast<ListBoxState&>(m).scrollBar) return;
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, (int)m.items.size() - 1),
                  (UINT)VisibleRows(hwnd, m), m.top, 0};
  SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
}

void ScrollTo(HWND hwnd, ListModel& m, int top) {
  top = std::clamp(top, 0, std::max(0, (int)m.items.size() - VisibleRows(hwnd, m)));
  if (top == m.top) return;
  m.top = top;
  SyncScrollBar(hwnd, m);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void EnsureVisible(HWND hwnd, ListModel& m) {
  if (m.current < 0) return;
  int rows = VisibleRows(hwnd, m);
  if (m.current < m.top) m.top = m.current;
  if (m.current >= m.top + rows) m.top = m.current - rows + 1;
  SyncScrollBar(hwnd, m);
}

// A selection the user made: the parent hears of it when the list notifies.
void UserSelect(HWND hwnd, ListModel& m, int index) {
  if (m.items.empty()) return;
  index = std::clamp(index, 0, (int)m.items.size() - 1);
  if (index == m.current) return;
  m.current = index;
  EnsureVisible(hwnd, m);
  InvalidateRect(hwnd, nullptr, TRUE);
  if (StyleOf(hwnd) & LBS_NOTIFY) NotifyParent(hwnd, LBN_SELCHANGE);
}

int RowAt(const ListModel& m, POINT pt) { return m.top + pt.y / std::max(1, m.itemHeight); }

void Paint(HWND hwnd, ListModel& m) {
  BOOL enabled = IsWindowEnabled(hwnd);
  BOOL focused = GetFocus() == hwnd;
  WindowRecord* w = Find(hwnd);
  PaintControl(hwnd, [&](HDC dc, const CRect& client) {
    FillColor(dc, client, enabled ? COLOR_WINDOW : COLOR_3DFACE);
    for (int row = m.top; row < (int)m.items.size(); ++row) {
      CRect r(0, (row - m.top) * m.itemHeight, client.right, (row - m.top + 1) * m.itemHeight);
      if (r.top >= client.bottom) break;
      BOOL selected = row == m.current;
      if (w && (w->style & LBS_OWNERDRAWFIXED)) {
        DRAWITEMSTRUCT item{ODT_LISTBOX, (UINT)w->id, (UINT)row, ODA_DRAWENTIRE,
                            (selected ? ODS_SELECTED : 0u) | (focused && selected ? ODS_FOCUS : 0u),
                            hwnd, dc, r, m.items[row].data};
        SendMessage(w->parent, WM_DRAWITEM, w->id, (LPARAM)&item);
        continue;
      }
      if (selected) FillColor(dc, r, COLOR_HIGHLIGHT);
      SetTextColor(dc, GetSysColor(!enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
      CRect text = r;
      text.left += 2;
      DrawText(dc, m.items[row].text, m.items[row].text.GetLength(), &text,
               DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      if (selected && focused) DrawFocusRect(dc, &r);
    }
  });
}

}  // namespace

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    WindowRecord* w = Find(hwnd);
    auto model = std::make_unique<ListBoxState>();
    model->sorted = (w->style & LBS_SORT) != 0;
    model->scrollBar = (w->style & WS_VSCROLL) != 0;
    w->control = std::move(model);
    return TRUE;
  }
  ListModel* m = ModelOf(hwnd);
  if (!m) return DefWindowProc(hwnd, message, wParam, lParam);
  auto changed = [&](LRESULT result) {
    SyncScrollBar(hwnd, *m);
    if (!(StyleOf(hwnd) & LBS_NOREDRAW)) InvalidateRect(hwnd, nullptr, TRUE);
    return result;
  };
  switch (message) {
    case WM_CREATE:
      m->itemHeight = TextHeight(hwnd) + 3;
      SyncScrollBar(hwnd, *m);
      return 0;
    case WM_SIZE:
      SyncScrollBar(hwnd, *m);
      return 0;
    case WM_VSCROLL: {
      int rows = VisibleRows(hwnd, *m);
      switch (LOWORD(wParam)) {
        case SB_LINEUP: ScrollTo(hwnd, *m, m->top - 1); break;
        case SB_LINEDOWN: ScrollTo(hwnd, *m, m->top + 1); break;
        case SB_PAGEUP: ScrollTo(hwnd, *m, m->top - rows); break;
        case SB_PAGEDOWN: ScrollTo(hwnd, *m, m->top + rows); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: ScrollTo(hwnd, *m, (short)HIWORD(wParam)); break;
        case SB_TOP: ScrollTo(hwnd, *m, 0); break;
        case SB_BOTTOM: ScrollTo(hwnd, *m, (int)m->items.size()); break;
        default: break;
      }
      return 0;
    }
    case LB_ADDSTRING:
      return changed(m->Add((LPCTSTR)lParam));
    case LB_INSERTSTRING:
      return changed(m->Insert((int)wParam, (LPCTSTR)lParam));
    case LB_DELETESTRING:
      return changed(m->Delete((int)wParam));
    case LB_RESETCONTENT:
      m->Reset();
      return changed(0);
    case LB_SETCURSEL: {
      // -1 clears the selection and answers LB_ERR, as an error would.
      LRESULT result = m->Select((int)wParam);
      EnsureVisible(hwnd, *m);
      return changed(result);
    }
    case LB_GETCURSEL:
      return m->current;
    case LB_GETSEL:
      return m->Valid((int)wParam) ? (LRESULT)((int)wParam == m->current) : LB_ERR;
    case LB_SETSEL:
      if ((int)lParam == -1) {
        if (!wParam) m->current = -1;
        return changed(LB_OKAY);
      }
      if (!m->Valid((int)lParam)) return LB_ERR;
      if (wParam)
        m->current = (int)lParam;
      else if (m->current == (int)lParam)
        m->current = -1;
      return changed(LB_OKAY);
    case LB_GETSELCOUNT:
      return LB_ERR;  // single-selection lists only
    case LB_GETTEXT:
      return m->Text((int)wParam, (LPTSTR)lParam);
    case LB_GETTEXTLEN:
      return m->TextLength((int)wParam);
    case LB_GETCOUNT:
      return (LRESULT)m->items.size();
    case LB_FINDSTRING:
      return m->Find((int)wParam, (LPCTSTR)lParam, FALSE);
    case LB_FINDSTRINGEXACT:
      return m->Find((int)wParam, (LPCTSTR)lParam, TRUE);
    case LB_SELECTSTRING: {
      LRESULT found = m->Find((int)wParam, (LPCTSTR)lParam, FALSE);
      if (found == LB_ERR) return LB_ERR;
      m->current = (int)found;
      EnsureVisible(hwnd, *m);
      return changed(found);
    }
    case LB_GETITEMDATA:
      return m->Data((int)wParam);
    case LB_SETITEMDATA:
      return m->SetData((int)wParam, (DWORD_PTR)lParam);
    case LB_GETTOPINDEX:
      return m->top;
    case LB_SETTOPINDEX:
      if (!m->Valid((int)wParam)) return LB_ERR;
      m->top = (int)wParam;
      return changed(LB_OKAY);
    case LB_GETITEMHEIGHT:
      return m->itemHeight;
    case LB_SETITEMHEIGHT:
      if (lParam <= 0 || lParam > 255) return LB_ERR;
      m->itemHeight = (int)lParam;
      return changed(LB_OKAY);
    case LB_GETITEMRECT: {
      if (!m->Valid((int)wParam) || !lParam) return LB_ERR;
      CRect client;
      GetClientRect(hwnd, &client);
      *(RECT*)lParam = CRect(0, ((int)wParam - m->top) * m->itemHeight, client.right,
                             ((int)wParam - m->top + 1) * m->itemHeight);
      return LB_OKAY;
    }
    case LB_ITEMFROMPOINT: {
      POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      CRect client;
      GetClientRect(hwnd, &client);
      int row = RowAt(*m, pt);
      BOOL outside = !client.PtInRect(pt) || row >= (int)m->items.size();
      if (m->items.empty()) return MAKELONG(0, 1);
      row = std::clamp(row, 0, (int)m->items.size() - 1);
      return MAKELONG(row, outside ? 1 : 0);
    }
    case WM_PAINT:
      Paint(hwnd, *m);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN: {
      SetFocus(hwnd);
      int row = RowAt(*m, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      if (row < (int)m->items.size()) UserSelect(hwnd, *m, row);
      return 0;
    }
    case WM_LBUTTONDBLCLK:
      if (StyleOf(hwnd) & LBS_NOTIFY) NotifyParent(hwnd, LBN_DBLCLK);
      return 0;
    case WM_KEYDOWN: {
      int rows = VisibleRows(hwnd, *m);
      int at = m->current < 0 ? 0 : m->current;
      switch (wParam) {
        case VK_UP: UserSelect(hwnd, *m, m->current < 0 ? 0 : at - 1); break;
        case VK_DOWN: UserSelect(hwnd, *m, m->current < 0 ? 0 : at + 1); break;
        case VK_HOME: UserSelect(hwnd, *m, 0); break;
        case VK_END: UserSelect(hwnd, *m, (int)m->items.size() - 1); break;
        case VK_PRIOR: UserSelect(hwnd, *m, at - rows + 1); break;
        case VK_NEXT: UserSelect(hwnd, *m, at + rows - 1); break;
        default: break;
      }
      return 0;
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd, nullptr, TRUE);
      if (StyleOf(hwnd) & LBS_NOTIFY) NotifyParent(hwnd, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace lxuser
