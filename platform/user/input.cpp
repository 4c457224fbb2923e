/*
 * Turns injected mouse and keyboard events into window messages and keeps the input state they
 * depend on: capture, focus, active window, cursor, clip and key table. The Inject functions only
 * put events in a raw queue; NextInputMessage later passes them through Cook, which picks the
 * target, updates the key table and may send activation and cursor messages. Cooking waits until a
 * message is asked for, so an event meets the focus and capture in force at that moment. Handlers
 * run by those sends can change the same state, so parts of it are checked again after them.
 */
#include "platform/user/input.h"

#include <algorithm>
#include <cstring>
#include <deque>

#include "platform/core/resources.h"
#include "platform/user/metrics.h"
#include "platform/user/msgqueue.h"
#include "platform/user/presenter.h"
#include "platform/user/windowtable.h"
#include "platform/user/wnd.h"

using lxuser::Find;
using lxuser::WindowRecord;

namespace {

enum class RawKind { Move, Button, Key };

struct RawInput {
  RawKind kind;
  UINT code;  // button or virtual key
  BOOL down;
  POINT pt;
  DWORD time;
};

// The address of a record serves as its HCURSOR, so a record must not move or go away while its
// handle is in use.
struct CursorRecord {
  ULONG_PTR standardId;  // the IDC_ number, or 0 for a module cursor
  const void* data;      // the module's cursor resource
};

struct InputState {
  HWND capture = nullptr;
  HWND focus = nullptr;
  HWND active = nullptr;
  // Changes as soon as a move is injected, before its message is cooked, and is already kept
  // inside the clip or the screen.
  POINT cursor{0, 0};
  BOOL clipped = FALSE;
  CRect clip;
  HCURSOR currentCursor = nullptr;
  int cursorShowCount = 0;
  // Bit 0x80 means down and bit 0x01 toggled; Cook updates them as it takes events from the raw
  // queue.
  BYTE keys[256] = {};
  std::deque<RawInput> raw;
  // Messages ready for delivery; one that a filter refuses or a peek leaves behind stays at the
  // front.
  std::deque<MSG> cooked;
  // The last button press, for double clicks.
  HWND clickWindow = nullptr;
  UINT clickMessage = 0;
  DWORD clickTime = 0;
  POINT clickPoint{0, 0};
};

InputState& State() {
  static InputState state;
  return state;
}

POINT Clamp(POINT pt) {
  InputState& s = State();
  CRect bounds = s.clipped ? s.clip : lxuser::ScreenRect();
  if (bounds.IsRectEmpty()) return pt;
  // The right and bottom edges lie outside a rectangle, hence the - 1: a clip from 100 to 200
  // allows 100 to 199. An empty rectangle has returned above, since std::clamp needs ordered
  // bounds.
  pt.x = std::clamp<LONG>(pt.x, bounds.left, bounds.right - 1);
  pt.y = std::clamp<LONG>(pt.y, bounds.top, bounds.bottom - 1);
  return pt;
}

WPARAM MouseKeyFlags() {
  const BYTE* k = State().keys;
  WPARAM flags = 0;
  if (k[VK_LBUTTON] & 0x80) flags |= MK_LBUTTON;
  if (k[VK_RBUTTON] & 0x80) flags |= MK_RBUTTON;
  if (k[VK_MBUTTON] & 0x80) flags |= MK_MBUTTON;
  if (k[VK_SHIFT] & 0x80) flags |= MK_SHIFT;
  if (k[VK_CONTROL] & 0x80) flags |= MK_CONTROL;
  return flags;
}

UINT ButtonMessage(UINT button, BOOL down) {
  switch (button) {
    case VK_RBUTTON:
      return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case VK_MBUTTON:
      return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    default:
      return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
  }
}

BOOL IsSameOrInside(HWND hwnd, HWND root) { return hwnd && (hwnd == root || IsChild(root, hwnd)); }

// Which window gets the mouse at a point, and whether the point is in its client area.
// A press on a caption's close button asks the window to close, as the
// window's system menu would.
void PressCloseBox(HWND hwnd, POINT screenPoint) {
  WindowRecord* w = Find(hwnd);
  if (!w || !lxuser::IsTopLevel(*w) || !IsWindowEnabled(hwnd)) return;
  CPoint at(screenPoint.x - w->rect.left, screenPoint.y - w->rect.top);
  // Posted rather than sent, so the window closes when the message is dispatched and not in the
  // middle of Cook.
  if (lxuser::CloseBoxRect(*w).PtInRect(at)) PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, MAKELPARAM(screenPoint.x, screenPoint.y));
}

HWND MouseTarget(POINT pt, BOOL* inClient) {
  InputState& s = State();
  // A capture whose window is gone is ignored, and the window under the pointer is used instead.
  HWND target = s.capture && IsWindow(s.capture) ? s.capture : WindowFromPoint(pt);
  *inClient = FALSE;
  if (WindowRecord* w = Find(target)) {
    CPoint local = pt;
    local -= lxuser::ClientOrigin(*w);
    *inClient = lxuser::ClientRect(*w).PtInRect(local);
  }
  return target;
}

BOOL Cook(const RawInput& in, MSG* out) {
  InputState& s = State();
  if (in.kind == RawKind::Key) {
    BYTE& k = s.keys[in.code & 0xFF];
    BOOL wasDown = (k & 0x80) != 0;
    if (in.down) {
      // Only the first press flips the toggle bit; repeats while the key is held would otherwise
      // switch Caps Lock back and forth.
      if (!wasDown) k ^= 0x01;
      k |= 0x80;
    } else {
      k &= (BYTE)~0x80;
    }
    // The key table is already updated here, so a key pressed with no window to receive it still
    // counts as down.
    HWND target = s.focus && IsWindow(s.focus) ? s.focus : s.active;
    if (!target) return FALSE;
    // Bit 30 tells that the key was down before and bit 31 that it is going up: a first press
    // gives 1, a repeat 0x40000001 and the release 0xC0000001.
    LPARAM lParam = 1 | (wasDown ? (1 << 30) : 0) | (in.down ? 0 : (LPARAM)(1u << 31));
    *out = MSG{target, (UINT)(in.down ? WM_KEYDOWN : WM_KEYUP), in.code, (LPARAM)(DWORD)lParam, in.time, in.pt};
    return TRUE;
  }

  UINT message = WM_MOUSEMOVE;
  if (in.kind == RawKind::Button) {
    message = ButtonMessage(in.code, in.down);
    if (in.down)
      s.keys[in.code] |= 0x80;
    else
      s.keys[in.code] &= (BYTE)~0x80;
  }
  BOOL inClient;
  HWND target = MouseTarget(in.pt, &inClient);
  if (!target) return FALSE;
  // The capture window gets its messages wherever the pointer is, so activation, cursor and frame
  // handling are skipped for it.
  BOOL captured = target == s.capture;

  if (!captured) {
    if (in.kind == RawKind::Button && in.down) {
      HWND top = lxuser::TopLevelOf(target);
      if (top && top != s.active) {
        // The clicked window decides by its answer: the NOACTIVATE answers leave the active window
        // alone, and the EAT answers drop the press.
        LRESULT answer = SendMessage(target, WM_MOUSEACTIVATE, (WPARAM)top,
                                     MAKELPARAM(inClient ? HTCLIENT : HTBORDER, message));
        if (answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT) SetActiveWindow(top);
        if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT) return FALSE;
      }
    }
    if (IsWindow(target))
      SendMessage(target, WM_SETCURSOR, (WPARAM)target, MAKELPARAM(inClient ? HTCLIENT : HTBORDER, message));
    if (!inClient && in.kind == RawKind::Button && in.down && IsWindow(target)) {
      lxuser::PressScrollBar(target, in.pt);
      PressCloseBox(target, in.pt);
    }
    if (!inClient || !IsWindow(target)) return FALSE;  // the frame is the window system's own
  }

  // Looked up only now, as handlers of the messages sent above may have destroyed the window.
  WindowRecord* w = Find(target);
  if (!w) return FALSE;
  if (in.kind == RawKind::Button && in.down) {
    // The second press must hit the same window with the same button. The unsigned time difference
    // stays right when the clock wraps. The metrics give the full width and height of the allowed
    // area, hence the halves: a width of 4 allows 2 pixels to either side.
    BOOL doubleClick = (w->windowClass->style & CS_DBLCLKS) && s.clickWindow == target && s.clickMessage == message &&
                       (DWORD)(in.time - s.clickTime) <= GetDoubleClickTime() &&
                       std::abs(in.pt.x - s.clickPoint.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                       std::abs(in.pt.y - s.clickPoint.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    if (doubleClick) {
      // One step fits all three buttons, as each double-click message comes two after its down
      // message: 0x0201 becomes 0x0203 for the left button, 0x0204 becomes 0x0206 for the right.
      message += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
      // Forgotten, so that a third quick press starts a new click instead of making a second
      // double click.
      s.clickWindow = nullptr;
    } else {
      s.clickWindow = target;
      s.clickMessage = message;
      s.clickTime = in.time;
      s.clickPoint = in.pt;
    }
  }
  CPoint local = in.pt;
  local -= lxuser::ClientOrigin(*w);
  *out = MSG{target, message, MouseKeyFlags(), MAKELPARAM(local.x, local.y), in.time, in.pt};
  return TRUE;
}

void Queue(RawInput in) {
  InputState& s = State();
  // Moves in a row collapse into the latest, but a move before a press is kept: move, move, press,
  // move leaves the second, third and fourth.
  if (in.kind == RawKind::Move && !s.raw.empty() && s.raw.back().kind == RawKind::Move)
    s.raw.back() = in;
  else
    s.raw.push_back(in);
}

// The window to activate when the active one goes away.
HWND NextActive(HWND leaving) {
  WindowRecord* w = Find(leaving);
  // The owner comes first, so that closing a dialog returns to the window it belongs to; failing
  // that, the first visible, enabled top-level window that is neither a tool window nor barred
  // from activation.
  if (w && w->owner && IsWindowVisible(w->owner) && IsWindowEnabled(w->owner)) return w->owner;
  for (HWND top : lxuser::Desktop().children) {
    WindowRecord* t = Find(top);
    if (top != leaving && t && (t->style & WS_VISIBLE) && !(t->style & WS_DISABLED) &&
        !(t->exStyle & (WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW)) && !(t->style & WS_CHILD))
      return top;
  }
  return nullptr;
}

const CursorRecord* StandardCursors() {
  static const CursorRecord cursors[] = {{32512, nullptr}, {32513, nullptr}, {32514, nullptr}, {32515, nullptr},
                                         {32516, nullptr}, {32642, nullptr}, {32643, nullptr}, {32644, nullptr},
                                         {32645, nullptr}, {32646, nullptr}, {32648, nullptr}, {32649, nullptr},
                                         {32650, nullptr}, {32651, nullptr}, {0, nullptr}};
  return cursors;
}

}  // namespace

namespace lxuser {

BOOL NextInputMessage(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, BOOL remove) {
  InputState& s = State();
  while (s.cooked.empty() && !s.raw.empty()) {
    RawInput in = s.raw.front();
    // Taken off the queue before Cook, whose sends can run handlers that call back into this
    // function.
    s.raw.pop_front();
    MSG cooked;
    if (Cook(in, &cooked)) s.cooked.push_back(cooked);
  }
  // Only the front message is tested, so a filter does not change the order of input.
  if (s.cooked.empty() || !PassesFilter(s.cooked.front(), filter, filterMin, filterMax)) return FALSE;
  *msg = s.cooked.front();
  if (remove) s.cooked.pop_front();
  return TRUE;
}

POINT CursorPosition() { return State().cursor; }

UINT CharFromKey(UINT vk) {
  const BYTE* k = State().keys;
  BOOL shift = (k[VK_SHIFT] & 0x80) != 0;
  BOOL control = (k[VK_CONTROL] & 0x80) != 0;
  if (vk >= 'A' && vk <= 'Z') {
    // Control with a letter gives the codes 1 to 26: Ctrl+C gives 3.
    if (control) return vk - 'A' + 1;
    BOOL upper = shift != ((k[VK_CAPITAL] & 0x01) != 0);
    return upper ? vk : vk - 'A' + 'a';
  }
  if (control) return 0;
  // The string starts at the 0 key, as on a US keyboard: Shift+0 gives ) and Shift+2 gives @.
  if (vk >= '0' && vk <= '9') return shift ? (UINT)")!@#$%^&*("[vk - '0'] : vk;
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return '0' + (vk - VK_NUMPAD0);
  switch (vk) {
    case VK_SPACE:
      return ' ';
    case VK_RETURN:
      return '\r';
    case VK_BACK:
      return '\b';
    case VK_TAB:
      return '\t';
    case VK_ESCAPE:
      return 0x1B;
    case VK_ADD:
      return '+';
    case VK_SUBTRACT:
      return '-';
    case VK_MULTIPLY:
      return '*';
    case VK_DIVIDE:
      return '/';
    case VK_DECIMAL:
      return '.';
    default:
      return 0;
  }
}

void WindowHidden(HWND hwnd) {
  InputState& s = State();
  if (IsSameOrInside(s.capture, hwnd)) ReleaseCapture();
  if (IsSameOrInside(s.focus, hwnd)) {
    WindowRecord* w = Find(hwnd);
    // A hidden control hands the focus to its parent; a hidden top-level window to nobody.
    SetFocus(w && (w->style & WS_CHILD) && IsWindowVisible(w->parent) ? w->parent : nullptr);
  }
  if (s.active == hwnd) SetActiveWindow(NextActive(hwnd));
}

// The lines after WindowHidden clear whatever its handlers may have put back, so that no handle to
// the dying window stays in the state. It must run while the window is still in the window tree,
// as IsSameOrInside asks IsChild.
void ForgetWindowInput(HWND hwnd) {
  InputState& s = State();
  WindowHidden(hwnd);
  if (IsSameOrInside(s.capture, hwnd)) s.capture = nullptr;
  if (IsSameOrInside(s.focus, hwnd)) s.focus = nullptr;
  if (s.active == hwnd) s.active = nullptr;
  if (IsSameOrInside(s.clickWindow, hwnd)) s.clickWindow = nullptr;
}

HCURSOR StandardCursor(LPCTSTR id) {
  for (const CursorRecord* c = StandardCursors(); c->standardId; ++c)
    if (c->standardId == (ULONG_PTR)id) return (HCURSOR)c;
  return nullptr;
}

}  // namespace lxuser

HWND SetCapture(HWND hwnd) {
  InputState& s = State();
  HWND previous = s.capture;
  // Null or a dead handle changes nothing; ReleaseCapture is the way to let go.
  if (!IsWindow(hwnd)) return previous;
  s.capture = hwnd;
  if (previous && previous != hwnd) SendMessage(previous, WM_CAPTURECHANGED, 0, (LPARAM)hwnd);
  return previous;
}

BOOL ReleaseCapture() {
  InputState& s = State();
  HWND previous = s.capture;
  // Cleared before the send, so that a handler calling GetCapture sees the mouse already free.
  s.capture = nullptr;
  if (previous) SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return State().capture; }

HWND SetFocus(HWND hwnd) {
  InputState& s = State();
  HWND previous = s.focus;
  if (hwnd) {
    if (!IsWindow(hwnd)) return nullptr;
    HWND top = lxuser::TopLevelOf(hwnd);
    if (top && top != s.active) SetActiveWindow(top);
    // Read again, because activating the window may have moved the focus.
    previous = s.focus;
  }
  if (previous == hwnd) return previous;
  s.focus = hwnd;
  if (previous && IsWindow(previous)) SendMessage(previous, WM_KILLFOCUS, (WPARAM)hwnd, 0);
  // Skipped when the WM_KILLFOCUS handler gave the focus to another window.
  if (hwnd && s.focus == hwnd) SendMessage(hwnd, WM_SETFOCUS, (WPARAM)previous, 0);
  return previous;
}

HWND GetFocus() { return State().focus; }

HWND SetActiveWindow(HWND hwnd) {
  InputState& s = State();
  if (hwnd) {
    if (!IsWindow(hwnd)) return nullptr;
    hwnd = lxuser::TopLevelOf(hwnd);
  }
  HWND previous = s.active;
  if (previous == hwnd) return previous;
  // Set before the calls below, so that a handler that puts the focus in this window does not
  // activate it a second time.
  s.active = hwnd;
  if (hwnd) SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (previous && IsWindow(previous)) {
    if (IsSameOrInside(s.focus, previous)) SetFocus(nullptr);
    SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, (LPARAM)hwnd);
  }
  if (hwnd && s.active == hwnd) SendMessage(hwnd, WM_ACTIVATE, WA_ACTIVE, (LPARAM)previous);
  return previous;
}

HWND GetActiveWindow() { return State().active; }
BOOL SetForegroundWindow(HWND hwnd) { return IsWindow(hwnd) && (SetActiveWindow(hwnd), TRUE); }
HWND GetForegroundWindow() { return State().active; }

BOOL ClipCursor(LPCRECT rect) {
  InputState& s = State();
  if (!rect) {
    s.clipped = FALSE;
    return TRUE;
  }
  CRect screen = lxuser::ScreenRect();
  // The clip is cut to the screen; when nothing is left of it, the cursor may go anywhere on the
  // screen.
  s.clip = CRect(rect) & screen;
  s.clipped = !s.clip.IsRectEmpty();
  POINT inside = Clamp(s.cursor);
  if (inside.x != s.cursor.x || inside.y != s.cursor.y) SetCursorPos(inside.x, inside.y);
  return TRUE;
}

BOOL GetClipCursor(LPRECT rect) {
  if (!rect) return FALSE;
  InputState& s = State();
  *rect = s.clipped ? s.clip : lxuser::ScreenRect();
  return TRUE;
}

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  *point = State().cursor;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  // Goes through the input queue, so the move is clamped and leads to a mouse message like an
  // injected one.
  InjectMouseMove(x, y);
  return TRUE;
}

HCURSOR LoadCursor(HINSTANCE instance, LPCTSTR name) {
  if (!instance) return IS_INTRESOURCE(name) ? lxuser::StandardCursor(name) : nullptr;
  HRSRC found = FindResource(instance, name, RT_GROUP_CURSOR);
  if (!found) found = FindResource(instance, name, RT_CURSOR);
  if (!found) return nullptr;
  // One record per resource: loading the same cursor twice gives the same handle.
  static std::deque<CursorRecord> loaded;
  const void* data = LockResource(LoadResource(instance, found));
  for (const CursorRecord& c : loaded)
    if (c.data == data) return (HCURSOR)&c;
  // A deque keeps its elements in place on push_back, so handles already given out stay valid.
  loaded.push_back(CursorRecord{0, data});
  return (HCURSOR)&loaded.back();
}

HCURSOR SetCursor(HCURSOR cursor) {
  InputState& s = State();
  HCURSOR previous = s.currentCursor;
  s.currentCursor = cursor;
  if (previous != cursor)
    if (lxuser::Presenter* presenter = lxuser::CurrentPresenter()) presenter->CursorChanged(cursor);
  return previous;
}

HCURSOR GetCursor() { return State().currentCursor; }

int ShowCursor(BOOL show) { return State().cursorShowCount += show ? 1 : -1; }

SHORT GetKeyState(int virtualKey) {
  BYTE k = State().keys[virtualKey & 0xFF];
  // A key that is down makes the result negative, which is the usual test for it.
  return (SHORT)(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

SHORT GetAsyncKeyState(int virtualKey) { return (SHORT)(GetKeyState(virtualKey) & 0x8000); }

BOOL GetKeyboardState(BYTE* state) {
  if (!state) return FALSE;
  memcpy(state, State().keys, 256);
  return TRUE;
}

BOOL SetKeyboardState(const BYTE* state) {
  if (!state) return FALSE;
  memcpy(State().keys, state, 256);
  return TRUE;
}

void InjectMouseMove(int x, int y) {
  InputState& s = State();
  s.cursor = Clamp(POINT{x, y});
  Queue(RawInput{RawKind::Move, 0, FALSE, s.cursor, GetMessageClock()});
}

void InjectMouseButton(UINT button, BOOL down, int x, int y) {
  InputState& s = State();
  if (button != VK_LBUTTON && button != VK_RBUTTON && button != VK_MBUTTON) return;
  POINT pt = Clamp(POINT{x, y});
  // The move goes first, so that the pointer arrives before the press; it also updates the
  // s.cursor used below.
  if (pt.x != s.cursor.x || pt.y != s.cursor.y) InjectMouseMove(x, y);
  Queue(RawInput{RawKind::Button, button, down, s.cursor, GetMessageClock()});
}

void InjectKey(UINT virtualKey, BOOL down) {
  InputState& s = State();
  Queue(RawInput{RawKind::Key, virtualKey & 0xFF, down, s.cursor, GetMessageClock()});
}
