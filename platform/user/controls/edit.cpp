// Single-line edit fields: typing, selection, a caret, read-only fields and
// digit-only fields. Multi-line fields keep their text but edit it as one line.
#include <cctype>

#include "platform/user/controls/controlbase.h"
#include "platform/user/input.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"

namespace lxuser {
namespace {

struct EditState : ControlState {
  int selStart = 0;
  int selEnd = 0;
  BOOL modified = FALSE;
  UINT limit = 30000;
};

EditState* StateOf(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  return w ? static_cast<EditState*>(w->control.get()) : nullptr;
}

void Changed(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, TRUE);
  NotifyParent(hwnd, EN_UPDATE);
  NotifyParent(hwnd, EN_CHANGE);
}

void Normalise(EditState& s, int length) {
  s.selStart = std::clamp(s.selStart, 0, length);
  s.selEnd = std::clamp(s.selEnd, 0, length);
}

// Replaces the selection with text the user (or EM_REPLACESEL) gave.
void Replace(HWND hwnd, EditState& s, const CString& insert) {
  WindowRecord* w = Find(hwnd);
  if (!w) return;
  CString text = w->text;
  Normalise(s, text.GetLength());
  int from = std::min(s.selStart, s.selEnd), to = std::max(s.selStart, s.selEnd);
  CString piece = insert;
  int room = (int)s.limit - (text.GetLength() - (to - from));
  if (room < piece.GetLength()) {
    piece = piece.Left(std::max(room, 0));
    NotifyParent(hwnd, EN_MAXTEXT);
  }
  w->text = text.Left(from) + piece + text.Mid(to);
  s.selStart = s.selEnd = from + piece.GetLength();
  s.modified = TRUE;
  Changed(hwnd);
}

void Paint(HWND hwnd, EditState& s) {
  WindowRecord* w = Find(hwnd);
  if (!w) return;
  BOOL enabled = IsWindowEnabled(hwnd);
  BOOL focused = GetFocus() == hwnd;
  BOOL readOnly = (w->style & ES_READONLY) != 0;
  CString text = w->text;
  if (w->style & ES_PASSWORD) text = CString('*', text.GetLength());
  PaintControl(hwnd, [&](HDC dc, const CRect& client) {
    FillColor(dc, client, enabled && !readOnly ? COLOR_WINDOW : COLOR_3DFACE);
    Normalise(s, text.GetLength());
    int from = std::min(s.selStart, s.selEnd), to = std::max(s.selStart, s.selEnd);
    auto widthOf = [&](int count) {
      SIZE size{0, 0};
      GetTextExtentPoint32(dc, text, count, &size);
      return (int)size.cx;
    };
    int x = 2;
    if (w->style & ES_RIGHT) x = client.right - 2 - widthOf(text.GetLength());
    if (w->style & ES_CENTER) x = (client.Width() - widthOf(text.GetLength())) / 2;
    if (focused && from != to) {
      CRect sel(x + widthOf(from), client.top + 1, x + widthOf(to), client.bottom - 1);
      FillColor(dc, sel, COLOR_HIGHLIGHT);
    }
    SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    CRect line(x, client.top, client.right + 10000, client.bottom);
    DrawText(dc, text, text.GetLength(), &line, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (focused && from == to) {
      int caret = x + widthOf(s.selEnd);
      FillColor(dc, CRect(caret, client.top + 2, caret + 1, client.bottom - 2), COLOR_WINDOWTEXT);
    }
  });
}

}  // namespace

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    Find(hwnd)->control = std::make_unique<EditState>();
    return TRUE;
  }
  EditState* s = StateOf(hwnd);
  WindowRecord* w = Find(hwnd);
  if (!s || !w) return DefWindowProc(hwnd, message, wParam, lParam);
  int length = w->text.GetLength();
  switch (message) {
    case WM_SETTEXT: {
      CString text = lParam ? (LPCTSTR)lParam : "";
      if ((UINT)text.GetLength() > s->limit) text = text.Left((int)s->limit);
      w->text = text;
      s->selStart = s->selEnd = 0;
      s->modified = FALSE;
      Changed(hwnd);
      return TRUE;
    }
    case EM_GETSEL:
      Normalise(*s, length);
      if (wParam) *(DWORD*)wParam = (DWORD)std::min(s->selStart, s->selEnd);
      if (lParam) *(DWORD*)lParam = (DWORD)std::max(s->selStart, s->selEnd);
      return MAKELONG(std::min(s->selStart, s->selEnd), std::max(s->selStart, s->selEnd));
    case EM_SETSEL: {
      int start = (int)wParam, end = (int)lParam;
      if (start == -1) {
        s->selStart = s->selEnd = std::clamp(s->selEnd, 0, length);
      } else {
        s->selStart = start;
        s->selEnd = end < 0 ? length : end;
        Normalise(*s, length);
      }
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case EM_REPLACESEL:
      Replace(hwnd, *s, lParam ? (LPCTSTR)lParam : "");
      return 0;
    case EM_GETMODIFY:
      return s->modified;
    case EM_SETMODIFY:
      s->modified = (BOOL)wParam;
      return 0;
    case EM_LIMITTEXT:
      s->limit = wParam ? (UINT)wParam : 0x7FFFFFFE;
      return 0;
    case EM_SETREADONLY:
      if (wParam)
        w->style |= ES_READONLY;
      else
        w->style &= ~ES_READONLY;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case WM_CHAR: {
      if (w->style & ES_READONLY) return 0;
      UINT ch = (UINT)wParam;
      if (ch == '\b') {
        Normalise(*s, length);
        if (s->selStart == s->selEnd && s->selStart > 0) --s->selStart;
        if (s->selStart != s->selEnd) Replace(hwnd, *s, "");
        return 0;
      }
      if (ch < 0x20 || ch == 0x7F) return 0;
      if ((w->style & ES_NUMBER) && !isdigit((int)ch)) return 0;
      if (w->style & ES_UPPERCASE) ch = (UINT)toupper((int)ch);
      if (w->style & ES_LOWERCASE) ch = (UINT)tolower((int)ch);
      Replace(hwnd, *s, CString((char)ch));
      return 0;
    }
    case WM_KEYDOWN: {
      Normalise(*s, length);
      BOOL shift = GetKeyState(VK_SHIFT) < 0;
      int caret = s->selEnd;
      switch (wParam) {
        case VK_LEFT: caret = std::max(0, caret - 1); break;
        case VK_RIGHT: caret = std::min(length, caret + 1); break;
        case VK_HOME: caret = 0; break;
        case VK_END: caret = length; break;
        case VK_DELETE:
          if (w->style & ES_READONLY) return 0;
          if (s->selStart == s->selEnd && s->selEnd < length) ++s->selEnd;
          if (s->selStart != s->selEnd) Replace(hwnd, *s, "");
          return 0;
        default:
          return 0;
      }
      s->selEnd = caret;
      if (!shift) s->selStart = caret;
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      return 0;
    case WM_PAINT:
      Paint(hwnd, *s);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd, nullptr, TRUE);
      NotifyParent(hwnd, message == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// A rich-edit control is a multi-line edit field here: its text without
// character formats.
LRESULT CALLBACK RichEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE)
    if (WindowRecord* w = Find(hwnd)) w->style |= ES_MULTILINE;
  return EditProc(hwnd, message, wParam, lParam);
}

}  // namespace lxuser

BOOL AfxInitRichEdit() {
  lxuser::RegisterClass(lxuser::WindowClass{RICHEDIT_CLASS10A, CS_DBLCLKS, lxuser::StandardCursor(IDC_IBEAM), nullptr,
                                            nullptr, &lxuser::RichEditProc});
  return TRUE;
}
