// Buttons: push buttons, check boxes, radio buttons, group boxes and
// owner-drawn buttons, pressed with the mouse or the space bar.
#include "platform/user/controls/controlbase.h"
#include "platform/user/input.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"

namespace lxuser {
namespace {

struct ButtonState : ControlState {
  int check = BST_UNCHECKED;
  BOOL pushed = FALSE;
  BOOL tracking = FALSE;  // the mouse pressed the button and is held
};

ButtonState* StateOf(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  return w ? static_cast<ButtonState*>(w->control.get()) : nullptr;
}

UINT TypeOf(HWND hwnd) { return (DWORD)GetWindowLong(hwnd, GWL_STYLE) & BS_TYPEMASK; }

BOOL IsRadio(UINT type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }
BOOL IsCheck(UINT type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

// Checks this radio button and clears the other automatic ones of its group.
void CheckInGroup(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  WindowRecord* parent = w ? Find(w->parent) : nullptr;
  if (!parent) return;
  // Groups run in z-order (the tab order), each starting at a WS_GROUP control.
  const std::vector<HWND> order = parent->children;
  auto self = std::find(order.begin(), order.end(), hwnd);
  if (self == order.end()) return;
  auto first = self;
  while (first != order.begin() && !(GetWindowLong(*first, GWL_STYLE) & WS_GROUP)) --first;
  for (auto it = first; it != order.end(); ++it) {
    if (it != first && (GetWindowLong(*it, GWL_STYLE) & WS_GROUP)) break;
    if (*it != hwnd && TypeOf(*it) == BS_AUTORADIOBUTTON) SendMessage(*it, BM_SETCHECK, BST_UNCHECKED, 0);
  }
  SendMessage(hwnd, BM_SETCHECK, BST_CHECKED, 0);
}

void Click(HWND hwnd, ButtonState& s) {
  switch (TypeOf(hwnd)) {
    case BS_AUTOCHECKBOX:
      SendMessage(hwnd, BM_SETCHECK, s.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
      break;
    case BS_AUTO3STATE:
      SendMessage(hwnd, BM_SETCHECK, (s.check + 1) % 3, 0);
      break;
    case BS_AUTORADIOBUTTON:
      CheckInGroup(hwnd);
      break;
    default:
      break;
  }
  NotifyParent(hwnd, BN_CLICKED);
}

// A disc set into the face: its upper left rim in shadow, its lower right
// lit, and a dot in the well when the button is checked.
void DrawRadioMark(HDC dc, const CRect& mark, int well, BOOL checked) {
  auto disc = [&](CRect r, int upperLeft, int lowerRight) {
    HGDIOBJ oldPen = SelectObject(dc, CreatePen(PS_SOLID, 1, GetSysColor(lowerRight)));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Arc(dc, r.left, r.top, r.right, r.bottom, r.left, r.bottom, r.right, r.top);
    DeleteObject(SelectObject(dc, CreatePen(PS_SOLID, 1, GetSysColor(upperLeft))));
    Arc(dc, r.left, r.top, r.right, r.bottom, r.right, r.top, r.left, r.bottom);
    DeleteObject(SelectObject(dc, oldPen));
    SelectObject(dc, oldBrush);
  };
  CRect r = mark;
  disc(r, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
  r.DeflateRect(1, 1);
  disc(r, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
  r.DeflateRect(1, 1);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  HGDIOBJ oldBrush = SelectObject(dc, GetSysColorBrush(well));
  Ellipse(dc, r.left, r.top, r.right + 1, r.bottom + 1);
  if (checked) {
    SelectObject(dc, GetSysColorBrush(COLOR_WINDOWTEXT));
    CPoint c = mark.CenterPoint();
    Ellipse(dc, c.x - 2, c.y - 2, c.x + 3, c.y + 3);
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
}

void Paint(HWND hwnd, ButtonState& s) {
  WindowRecord* w = Find(hwnd);
  if (!w) return;
  UINT type = TypeOf(hwnd);
  BOOL enabled = IsWindowEnabled(hwnd);
  BOOL focused = GetFocus() == hwnd;
  if (type == BS_OWNERDRAW) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    CRect client;
    GetClientRect(hwnd, &client);
    DRAWITEMSTRUCT item{ODT_BUTTON, (UINT)w->id, 0, ODA_DRAWENTIRE,
                        (s.pushed ? ODS_SELECTED : 0u) | (focused ? ODS_FOCUS : 0u) | (enabled ? 0u : ODS_DISABLED),
                        hwnd, dc, client, 0};
    SendMessage(w->parent, WM_DRAWITEM, w->id, (LPARAM)&item);
    EndPaint(hwnd, &ps);
    return;
  }
  CString text = w->text;
  PaintControl(hwnd, [&](HDC dc, const CRect& client) {
    SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    if (type == BS_GROUPBOX) {
      int half = TextHeight(hwnd) / 2;
      CRect frame(client.left, client.top + half, client.right, client.bottom);
      FillColor(dc, CRect(frame.left, frame.top, frame.right, frame.top + 1), COLOR_3DSHADOW);
      FillColor(dc, CRect(frame.left, frame.top, frame.left + 1, frame.bottom), COLOR_3DSHADOW);
      FillColor(dc, CRect(frame.right - 1, frame.top, frame.right, frame.bottom), COLOR_3DSHADOW);
      FillColor(dc, CRect(frame.left, frame.bottom - 1, frame.right, frame.bottom), COLOR_3DSHADOW);
      CRect label(client.left + 8, client.top, client.right - 8, client.top + 2 * half);
      CRect measured = label;
      DrawText(dc, text, text.GetLength(), &measured, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
      measured.InflateRect(2, 0);
      FillColor(dc, measured, COLOR_3DFACE);
      DrawText(dc, text, text.GetLength(), &label, DT_LEFT | DT_SINGLELINE);
      return;
    }
    FillColor(dc, client, COLOR_3DFACE);
    if (IsCheck(type) || IsRadio(type)) {
      int box = 13;
      CRect mark(client.left, client.top + (client.Height() - box) / 2, client.left + box,
                 client.top + (client.Height() - box) / 2 + box);
      if (w->style & BS_LEFTTEXT) mark.OffsetRect(client.Width() - box, 0);
      int well = s.pushed || !enabled ? COLOR_3DFACE : COLOR_WINDOW;
      if (IsRadio(type)) {
        DrawRadioMark(dc, mark, well, s.check != BST_UNCHECKED);
      } else {
        CRect inner = mark;
        DrawSunkenEdge(dc, inner);
        FillColor(dc, inner, well);
        if (s.check) {
          CRect dot = inner;
          dot.DeflateRect(2, 2);
          FillColor(dc, dot, s.check == BST_INDETERMINATE ? COLOR_3DSHADOW : COLOR_WINDOWTEXT);
        }
      }
      CRect label = client;
      if (w->style & BS_LEFTTEXT)
        label.right = mark.left - 4;
      else
        label.left = mark.right + 4;
      DrawText(dc, text, text.GetLength(), &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
      if (focused) DrawFocusRect(dc, &label);
      return;
    }
    CRect face = client;
    BOOL isDefault = type == BS_DEFPUSHBUTTON;
    if (isDefault) {
      FillColor(dc, CRect(face.left, face.top, face.right, face.top + 1), COLOR_WINDOWFRAME);
      FillColor(dc, CRect(face.left, face.bottom - 1, face.right, face.bottom), COLOR_WINDOWFRAME);
      FillColor(dc, CRect(face.left, face.top, face.left + 1, face.bottom), COLOR_WINDOWFRAME);
      FillColor(dc, CRect(face.right - 1, face.top, face.right, face.bottom), COLOR_WINDOWFRAME);
      face.DeflateRect(1, 1);
    }
    if (s.pushed) {
      DrawSunkenEdge(dc, face);
    } else {
      DrawRaisedEdge(dc, face);
    }
    CRect label = face;
    if (s.pushed) label.OffsetRect(1, 1);
    DrawText(dc, text, text.GetLength(), &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (focused) {
      CRect ring = face;
      ring.DeflateRect(2, 2);
      DrawFocusRect(dc, &ring);
    }
  });
}

}  // namespace

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    Find(hwnd)->control = std::make_unique<ButtonState>();
    return TRUE;
  }
  ButtonState* s = StateOf(hwnd);
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  UINT type = TypeOf(hwnd);
  switch (message) {
    case BM_GETCHECK:
      return s->check;
    case BM_SETCHECK: {
      int check = (int)wParam;
      if (type == BS_3STATE || type == BS_AUTO3STATE) check = std::clamp(check, 0, 2);
      else check = check ? BST_CHECKED : BST_UNCHECKED;
      if (check != s->check) {
        s->check = check;
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    }
    case BM_GETSTATE:
      return s->check | (s->pushed ? BST_PUSHED : 0) | (GetFocus() == hwnd ? BST_FOCUS : 0);
    case BM_SETSTATE:
      if (s->pushed != (wParam != 0)) {
        s->pushed = wParam != 0;
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    case BM_SETSTYLE:
      if (WindowRecord* w = Find(hwnd)) w->style = (w->style & ~0xFFFFu) | ((DWORD)wParam & 0xFFFF);
      if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case BM_CLICK:
      if (IsWindowEnabled(hwnd)) Click(hwnd, *s);
      return 0;
    case WM_PAINT:
      Paint(hwnd, *s);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (type == BS_GROUPBOX) return 0;
      SetFocus(hwnd);
      SetCapture(hwnd);
      s->tracking = TRUE;
      SendMessage(hwnd, BM_SETSTATE, TRUE, 0);
      return 0;
    case WM_MOUSEMOVE:
      if (s->tracking) {
        CRect client;
        GetClientRect(hwnd, &client);
        SendMessage(hwnd, BM_SETSTATE, client.PtInRect(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}), 0);
      }
      return 0;
    case WM_LBUTTONUP:
      if (s->tracking) {
        s->tracking = FALSE;
        BOOL inside = s->pushed;
        SendMessage(hwnd, BM_SETSTATE, FALSE, 0);
        ReleaseCapture();
        if (inside) Click(hwnd, *s);
      }
      return 0;
    case WM_CAPTURECHANGED:
      if (s->tracking && (HWND)lParam != hwnd) {
        s->tracking = FALSE;
        SendMessage(hwnd, BM_SETSTATE, FALSE, 0);
      }
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && type != BS_GROUPBOX) SendMessage(hwnd, BM_SETSTATE, TRUE, 0);
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE && s->pushed) {
        SendMessage(hwnd, BM_SETSTATE, FALSE, 0);
        Click(hwnd, *s);
      }
      return 0;
    case WM_GETDLGCODE:
      if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      if (type == BS_PUSHBUTTON || type == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      if (IsRadio(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
      if (type == BS_GROUPBOX) return DLGC_STATIC;
      return DLGC_BUTTON;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SETTEXT: {
      LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return result;
    }
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace lxuser
