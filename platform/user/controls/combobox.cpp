// Combo boxes: a closed field showing the selection (or, for CBS_DROPDOWN,
// text the user types) with a drop button, and a pop-up list of the rows
// while dropped down.
#include "platform/user/controls/controlbase.h"

#include <algorithm>
#include <cstring>
#include "platform/user/input.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"

namespace lxuser {
namespace {

struct ComboState : ListModel {
  BOOL dropped = FALSE;
  HWND list = nullptr;
  // Pixels from the top of the field to the bottom of the open list, which is why DropDown takes
  // the field's height off it.
  int droppedHeight = 0;
  int hot = -1;  // the row under the mouse in the dropped list
};

// The cast is unchecked, so the handle must be a combo box or a window without control state. The
// result is null for an unknown handle, and for a combo box until WM_NCCREATE has stored its
// state.
ComboState* StateOf(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  return w ? static_cast<ComboState*>(w->control.get()) : nullptr;
}

// The low two bits of the style hold the kind of combo box as a number, not as separate flags:
// CBS_DROPDOWN is 2 and CBS_DROPDOWNLIST is 3, so testing a single bit would confuse them.
BOOL Editable(HWND hwnd) { return ((DWORD)GetWindowLong(hwnd, GWL_STYLE) & 3) != CBS_DROPDOWNLIST; }

// An editable field paints the window text, so the row's text has to be copied there. A drop-down
// list reads the row itself when it paints and needs only the repaint.
void ShowSelectionText(HWND hwnd, ComboState& s) {
  if (Editable(hwnd) && s.Valid(s.current)) {
    if (WindowRecord* w = Find(hwnd)) w->text = s.items[s.current].text;
  }
  InvalidateRect(hwnd, nullptr, TRUE);
}

void CloseUp(HWND hwnd, ComboState& s, BOOL accept) {
  if (!s.dropped) return;
  // The state is cleared before the capture and the window go, because both calls can send
  // messages back into ComboListProc. With list already null that procedure no longer acts on
  // them, and a nested CloseUp returns at once.
  s.dropped = FALSE;
  HWND list = s.list;
  s.list = nullptr;
  // Another window may have taken the capture meanwhile; it must not lose it here.
  if (GetCapture() == list) ReleaseCapture();
  DestroyWindow(list);
  NotifyParent(hwnd, accept ? CBN_SELENDOK : CBN_SELENDCANCEL);
  NotifyParent(hwnd, CBN_CLOSEUP);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void DropDown(HWND hwnd, ComboState& s) {
  if (s.dropped) return;
  // The parent hears of the drop before the rows are counted, so it can still fill the list in its
  // handler. The record is looked up afterwards because that handler may also destroy the combo
  // box.
  NotifyParent(hwnd, CBN_DROPDOWN);
  WindowRecord* w = Find(hwnd);
  if (!w) return;
  CRect field;
  GetWindowRect(hwnd, &field);
  // An empty list still opens one row high and a long one stops at twelve. The 2 added below is
  // the border, one pixel above and one below.
  int rows = std::clamp((int)s.items.size(), 1, 12);
  int height = std::max(rows * s.itemHeight + 2, s.droppedHeight - field.Height());
  // With 5 rows of 16 pixels, a dropped height of 200 and a field of 22, the line above gives
  // max(82, 178) = 178. CBS_NOINTEGRALHEIGHT keeps that; otherwise the list is cut back to the 82
  // its rows need.
  if (!(w->style & CBS_NOINTEGRALHEIGHT)) height = std::min(height, rows * s.itemHeight + 2);
  // CREATESTRUCT puts height before width and y before x. The list hangs from the field's bottom
  // left corner and is as wide as the field.
  CREATESTRUCT cs{nullptr, nullptr, nullptr, hwnd, height, field.Width(), field.bottom, field.left,
                  (LONG)(WS_POPUP | WS_BORDER), "", "ComboLBox", WS_EX_TOOLWINDOW | WS_EX_TOPMOST};
  HWND list = CreateWindowFor(nullptr, cs);
  if (!list) return;
  // ComboListProc finds its combo box through this handle. Messages sent during creation get
  // default handling, since s.list is not set until below.
  if (WindowRecord* l = Find(list)) l->userData = (LONG_PTR)hwnd;
  s.list = list;
  s.dropped = TRUE;
  s.hot = s.current;
  // Shown without activation: if the field lost the focus, WM_KILLFOCUS would close the list
  // again. The capture then brings mouse presses outside the list to it, so that they can close
  // it.
  ShowWindow(list, SW_SHOWNA);
  SetCapture(list);
}

// Selection by key or mouse, as opposed to CB_SETCURSEL, which sends no CBN_SELCHANGE. Clamping
// makes the keys stop at the ends: Up on row 0 asks for -1, becomes 0, equals the current row and
// notifies nobody.
void UserSelect(HWND hwnd, ComboState& s, int index) {
  if (s.items.empty()) return;
  index = std::clamp(index, 0, (int)s.items.size() - 1);
  if (index == s.current) return;
  s.current = index;
  ShowSelectionText(hwnd, s);
  NotifyParent(hwnd, CBN_SELCHANGE);
}

void PaintField(HWND hwnd, ComboState& s) {
  BOOL enabled = IsWindowEnabled(hwnd);
  BOOL focused = GetFocus() == hwnd;
  WindowRecord* w = Find(hwnd);
  PaintControl(hwnd, [&](HDC dc, const CRect& client) {
    CRect r = client;
    DrawSunkenEdge(dc, r);
    FillColor(dc, r, enabled ? COLOR_WINDOW : COLOR_3DFACE);
    int button = GetSystemMetrics(SM_CXVSCROLL);
    // The sunken edge has already shrunk r by two pixels a side, so the button lies inside it.
    CRect arrow(r.right - button, r.top, r.right, r.bottom);
    FillColor(dc, arrow, COLOR_3DFACE);
    // DrawRaisedEdge shrinks the rectangle it is given. It gets a copy because arrow still serves
    // for the triangle's centre and the text's right limit.
    CRect edge = arrow;
    DrawRaisedEdge(dc, edge);
    // The drop arrow: a small downward triangle of rows.
    CPoint c = arrow.CenterPoint();
    // Each row is one pixel high and loses a pixel at both ends: 7, 5, 3, then 1 wide.
    for (int i = 0; i < 4; ++i)
      FillColor(dc, CRect(c.x - 3 + i, c.y - 1 + i, c.x + 4 - i, c.y + i), enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    CRect text(r.left, r.top, arrow.left, r.bottom);
    CString shown = Editable(hwnd) ? (w ? w->text : CString()) : (s.Valid(s.current) ? s.items[s.current].text : "");
    // Only a closed drop-down list shows the focus by highlighting its text; once open, the list
    // carries the highlight.
    BOOL highlight = focused && !Editable(hwnd) && !s.dropped;
    if (highlight) FillColor(dc, CRect(text.left + 1, text.top + 1, text.right - 1, text.bottom - 1), COLOR_HIGHLIGHT);
    SetTextColor(dc, GetSysColor(!enabled ? COLOR_GRAYTEXT : highlight ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    text.left += 3;
    DrawText(dc, shown, shown.GetLength(), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  });
}

}  // namespace

// The combo box's own window procedure. WM_NCCREATE creates the state, and any message that finds
// none gets default handling. List messages go to the ListModel, while the mouse, the keys and the
// focus work through DropDown, CloseUp and UserSelect.
LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    WindowRecord* w = Find(hwnd);
    auto state = std::make_unique<ComboState>();
    state->sorted = (w->style & CBS_SORT) != 0;
    // The height given at creation is the dropped height; the field itself is one row high.
    state->droppedHeight = w->rect.Height();
    // Scroll bar styles are meant for the drop-down list: the field itself
    // has its drop arrow and no scroll bar gutter beside it.
    w->style &= ~(WS_VSCROLL | WS_HSCROLL);
    w->control = std::move(state);
    return TRUE;
  }
  ComboState* s = StateOf(hwnd);
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  // The argument is evaluated before the body runs, so the rows have already changed when the
  // repaint is requested.
  auto changed = [&](LRESULT result) {
    InvalidateRect(hwnd, nullptr, TRUE);
    return result;
  };
  switch (message) {
    case WM_CREATE: {
      // A text height of 13 gives rows of 16 and a field of 22 pixels. This overwrites the height
      // given at creation, which WM_NCCREATE has saved by now.
      s->itemHeight = TextHeight(hwnd) + 3;
      WindowRecord* w = Find(hwnd);
      w->rect.bottom = w->rect.top + s->itemHeight + 6;
      return 0;
    }
    case CB_ADDSTRING:
      return changed(s->Add((LPCTSTR)lParam));
    case CB_INSERTSTRING:
      return changed(s->Insert((int)wParam, (LPCTSTR)lParam));
    case CB_DELETESTRING:
      return changed(s->Delete((int)wParam));
    case CB_RESETCONTENT:
      s->Reset();
      // Typed text lives in the window record, not in the model, so Reset does not reach it.
      if (WindowRecord* w = Find(hwnd); w && Editable(hwnd)) w->text.Empty();
      return changed(0);
    case CB_SETCURSEL: {
      LRESULT result = s->Select((int)wParam);
      ShowSelectionText(hwnd, *s);
      return result;
    }
    case CB_GETCURSEL:
      return s->current;
    case CB_GETLBTEXT:
      return s->Text((int)wParam, (LPTSTR)lParam);
    case CB_GETLBTEXTLEN:
      return s->TextLength((int)wParam);
    case CB_GETCOUNT:
      return (LRESULT)s->items.size();
    case CB_FINDSTRING:
      return s->Find((int)wParam, (LPCTSTR)lParam, FALSE);
    case CB_FINDSTRINGEXACT:
      return s->Find((int)wParam, (LPCTSTR)lParam, TRUE);
    case CB_SELECTSTRING: {
      LRESULT found = s->Find((int)wParam, (LPCTSTR)lParam, FALSE);
      // A failed search leaves the selection alone, whereas CB_SETCURSEL with a bad index clears
      // it.
      if (found == CB_ERR) return CB_ERR;
      s->current = (int)found;
      ShowSelectionText(hwnd, *s);
      return found;
    }
    case CB_GETITEMDATA:
      return s->Data((int)wParam);
    case CB_SETITEMDATA:
      return s->SetData((int)wParam, (DWORD_PTR)lParam);
    case CB_GETITEMHEIGHT:
      return s->itemHeight;
    case CB_SETITEMHEIGHT:
      if (lParam <= 0 || lParam > 255) return CB_ERR;
      s->itemHeight = (int)lParam;
      return changed(CB_OKAY);
    case CB_SHOWDROPDOWN:
      if (wParam)
        DropDown(hwnd, *s);
      else
        CloseUp(hwnd, *s, FALSE);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return s->dropped;
    case CB_GETDROPPEDCONTROLRECT: {
      if (!lParam) return CB_ERR;
      CRect r;
      GetWindowRect(hwnd, &r);
      // The answer includes the field at the top and is never shorter than the field, even if the
      // creation height was.
      r.bottom = r.top + std::max(s->droppedHeight, r.Height());
      *(RECT*)lParam = r;
      return CB_OKAY;
    }
    case CB_LIMITTEXT:
      return TRUE;
    case WM_PAINT:
      PaintField(hwnd, *s);
      return 0;
    case WM_ERASEBKGND:
      // PaintField covers the whole client area, so erasing first would only add flicker.
      return 1;
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      if (s->dropped)
        CloseUp(hwnd, *s, FALSE);
      else
        DropDown(hwnd, *s);
      return 0;
    case WM_KEYDOWN:
      switch (wParam) {
        // With nothing selected, Up and Down both start at row 0.
        case VK_UP: UserSelect(hwnd, *s, s->current < 0 ? 0 : s->current - 1); break;
        case VK_DOWN: UserSelect(hwnd, *s, s->current < 0 ? 0 : s->current + 1); break;
        case VK_HOME: UserSelect(hwnd, *s, 0); break;
        // On an empty list this passes -1, but UserSelect returns before using it.
        case VK_END: UserSelect(hwnd, *s, (int)s->items.size() - 1); break;
        case VK_F4: s->dropped ? CloseUp(hwnd, *s, TRUE) : DropDown(hwnd, *s); break;
        case VK_ESCAPE: CloseUp(hwnd, *s, FALSE); break;
        case VK_RETURN: CloseUp(hwnd, *s, TRUE); break;
        default: break;
      }
      return 0;
    case WM_CHAR:
      if (Editable(hwnd) && wParam >= 0x20) {
        if (WindowRecord* w = Find(hwnd)) w->text += (char)wParam;
        InvalidateRect(hwnd, nullptr, TRUE);
        NotifyParent(hwnd, CBN_EDITUPDATE);
        NotifyParent(hwnd, CBN_EDITCHANGE);
      }
      return 0;
    case WM_SETTEXT:
      if (!Editable(hwnd)) {
        // A drop-down list shows only its rows: setting text selects the matching row.
        LRESULT found = s->Find(-1, (LPCTSTR)lParam, TRUE);
        // Without an equal row, or with null text, the selection stays as it was.
        if (found == CB_ERR) return CB_ERR;
        s->current = (int)found;
        return changed(TRUE);
      }
      return changed(DefWindowProc(hwnd, message, wParam, lParam));
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      if (!Editable(hwnd)) {
        CString text = s->Valid(s->current) ? s->items[s->current].text : "";
        if (message == WM_GETTEXTLENGTH) return text.GetLength();
        if (!lParam || wParam == 0) return 0;
        // wParam counts the terminator: a buffer of 5 takes 4 characters of a longer text. Zero
        // was turned away above, as wParam - 1 would wrap round to a huge count.
        size_t count = std::min<size_t>((size_t)text.GetLength(), wParam - 1);
        memcpy((char*)lParam, (const char*)text, count);
        ((char*)lParam)[count] = 0;
        return (LRESULT)count;
      }
      return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_GETDLGCODE:
      // Keeps a dialog from using the arrow keys and characters for its own navigation.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // The list closes first, so the parent gets CBN_CLOSEUP before CBN_KILLFOCUS.
      if (message == WM_KILLFOCUS) CloseUp(hwnd, *s, FALSE);
      InvalidateRect(hwnd, nullptr, TRUE);
      NotifyParent(hwnd, message == WM_SETFOCUS ? CBN_SETFOCUS : CBN_KILLFOCUS);
      return 0;
    case WM_DESTROY:
      // The list is a separate pop-up that depends on this state, so it has to go while the state
      // still exists.
      CloseUp(hwnd, *s, FALSE);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// The list window keeps no rows of its own: it draws and changes the state of the combo box named
// in its userData. The check against s->list shuts out a list that is still being created or
// already closing.
LRESULT CALLBACK ComboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = Find(hwnd);
  HWND combo = w ? (HWND)w->userData : nullptr;
  ComboState* s = StateOf(combo);
  if (!s || s->list != hwnd) return DefWindowProc(hwnd, message, wParam, lParam);
  // With rows of 16 pixels, y = 40 gives row 2. Division rounds toward zero, so y = -5 gives row 0
  // as well; the callers therefore test the client rectangle too.
  auto rowAt = [&](LPARAM point) { return GET_Y_LPARAM(point) / std::max(1, s->itemHeight); };
  switch (message) {
    case WM_PAINT:
      PaintControl(hwnd, [&](HDC dc, const CRect& client) {
        FillColor(dc, client, COLOR_WINDOW);
        for (int row = 0; row < (int)s->items.size(); ++row) {
          CRect r(0, row * s->itemHeight, client.right, (row + 1) * s->itemHeight);
          if (r.top >= client.bottom) break;
          if (row == s->hot) FillColor(dc, r, COLOR_HIGHLIGHT);
          SetTextColor(dc, GetSysColor(row == s->hot ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
          r.left += 2;
          DrawText(dc, s->items[row].text, s->items[row].text.GetLength(), &r,
                   DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
      });
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEACTIVATE:
      // A click in the list must not take the focus from the field.
      return MA_NOACTIVATE;
    case WM_MOUSEMOVE: {
      CRect client;
      GetClientRect(hwnd, &client);
      // Because of the capture, moves outside the list arrive here too; they clear the highlight,
      // as does the blank space below the last row.
      int row = client.PtInRect(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) ? rowAt(lParam) : -1;
      if (row >= (int)s->items.size()) row = -1;
      if (row != s->hot) {
        s->hot = row;
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    }
    case WM_LBUTTONUP: {
      CRect client;
      GetClientRect(hwnd, &client);
      POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      int row = rowAt(lParam);
      if (!client.PtInRect(pt)) {
        // A release outside the list (the press that opened it, most often) keeps the list open;
        // a press outside closes it, below.
        return 0;
      }
      // A release below the last row selects nothing but still closes the list.
      if (row < (int)s->items.size()) UserSelect(combo, *s, row);
      CloseUp(combo, *s, TRUE);
      return 0;
    }
    case WM_LBUTTONDOWN: {
      CRect client;
      GetClientRect(hwnd, &client);
      if (!client.PtInRect(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) CloseUp(combo, *s, FALSE);
      return 0;
    }
    case WM_CAPTURECHANGED:
      // lParam is the window gaining the capture. Without the capture the list would miss presses
      // outside it, so it closes.
      if ((HWND)lParam != hwnd) CloseUp(combo, *s, FALSE);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace lxuser
