// Tool tips: which tool the mouse rests over, and the pop-up that shows its
// text after the initial delay until the auto-pop delay has passed.
#include "platform/user/controls/tooltipctrl.h"

#include <algorithm>
#include <cstring>

#include "platform/core/module.h"
#include "platform/core/resources.h"
#include "platform/user/controls/commonctrls.h"
#include "platform/user/controls/controlbase.h"
#include "platform/user/input.h"
#include "platform/user/metrics.h"
#include "platform/user/msgqueue.h"
#include "platform/user/paint.h"

namespace lxuser {
namespace {

constexpr size_t kMaxTools = 4096;
constexpr int kMaxTextLength = 1024;
constexpr UINT_PTR kShowTimer = 1;
constexpr UINT_PTR kPopTimer = 2;
constexpr UINT_PTR kWatchTimer = 3;
constexpr UINT kWatchInterval = 100;

struct Tool {
  UINT flags = 0;
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  RECT rect{};
  HINSTANCE instance = nullptr;
  CString text;
  LPARAM data = 0;
};

struct TipModel : ControlState {
  std::vector<Tool> tools;
  BOOL active = TRUE;
  BOOL shown = FALSE;
  int current = -1;  // the tool under the mouse
  UINT initial = 500;
  UINT autopop = 5000;
  UINT reshow = 100;
  BOOL watching = FALSE;
};

TipModel* ModelOf(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  return w ? static_cast<TipModel*>(w->control.get()) : nullptr;
}

CString ToolText(const TOOLINFO& ti) {
  if (!ti.lpszText) return CString();
  if (IS_INTRESOURCE(ti.lpszText)) {
    CString text;
    UINT id = (UINT)(ULONG_PTR)ti.lpszText;
    LxLoadModuleString(ti.hinst ? ti.hinst : AfxFindStringResourceHandle(id), id, text);
    return text.Left(kMaxTextLength);
  }
  return CString(ti.lpszText, (int)strnlen(ti.lpszText, kMaxTextLength));
}

int FindTool(const TipModel& m, HWND hwnd, UINT_PTR id) {
  for (size_t n = 0; n < m.tools.size(); ++n)
    if (m.tools[n].hwnd == hwnd && m.tools[n].id == id) return (int)n;
  return -1;
}

int FindTool(const TipModel& m, const TOOLINFO* ti) {
  return ti && ti->cbSize >= sizeof(TOOLINFO) ? FindTool(m, ti->hwnd, ti->uId) : -1;
}

void Describe(const Tool& tool, TOOLINFO& ti) {
  ti.uFlags = tool.flags;
  ti.hwnd = tool.hwnd;
  ti.uId = tool.id;
  ti.rect = tool.rect;
  ti.hinst = tool.instance;
  ti.lParam = tool.data;
}

// The screen area a tool covers; empty for a window that is gone or hidden.
CRect ToolArea(const Tool& tool) {
  CRect area;
  if (tool.flags & TTF_IDISHWND) {
    HWND window = (HWND)tool.id;
    if (!IsWindow(window) || !IsWindowVisible(window)) return CRect();
    GetWindowRect(window, &area);
    return area;
  }
  if (!IsWindow(tool.hwnd) || !IsWindowVisible(tool.hwnd)) return CRect();
  area = tool.rect;
  POINT origin{0, 0};
  ClientToScreen(tool.hwnd, &origin);
  area.OffsetRect(origin.x, origin.y);
  return area;
}

int ToolAt(const TipModel& m, POINT screen, BOOL watchedOnly) {
  // Later tools lie over earlier ones, as windows added later usually do.
  for (int n = (int)m.tools.size() - 1; n >= 0; --n) {
    const Tool& tool = m.tools[(size_t)n];
    if (watchedOnly && !(tool.flags & TTF_SUBCLASS)) continue;
    if (ToolArea(tool).PtInRect(screen)) return n;
  }
  return -1;
}

void Hide(HWND hwnd, TipModel& m) {
  KillTimer(hwnd, kShowTimer);
  KillTimer(hwnd, kPopTimer);
  if (!m.shown) return;
  m.shown = FALSE;
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Show(HWND hwnd, TipModel& m) {
  KillTimer(hwnd, kShowTimer);
  if (!m.active || m.current < 0 || m.current >= (int)m.tools.size()) return;
  const CString& text = m.tools[(size_t)m.current].text;
  if (text.IsEmpty()) return;
  SetWindowText(hwnd, text);
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(dc, ControlFont(hwnd));
  CRect measure(0, 0, 300, 0);
  DrawText(dc, text, text.GetLength(), &measure, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  POINT cursor;
  GetCursorPos(&cursor);
  CRect screen = ScreenRect();
  int width = measure.Width() + 8;
  int height = measure.Height() + 6;
  int x = std::clamp((int)cursor.x, (int)screen.left, std::max((int)screen.left, (int)screen.right - width));
  int y = cursor.y + 20;
  if (y + height > screen.bottom) y = std::max((int)screen.top, (int)cursor.y - height - 2);
  m.shown = TRUE;
  SetWindowPos(hwnd, HWND_TOPMOST, x, y, width, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  InvalidateRect(hwnd, nullptr, TRUE);
  SetTimer(hwnd, kPopTimer, m.autopop, nullptr);
}

void Track(HWND hwnd, TipModel& m, POINT screen, BOOL watchedOnly) {
  int tool = m.active ? ToolAt(m, screen, watchedOnly) : -1;
  if (tool == m.current) return;
  BOOL wasShown = m.shown;
  Hide(hwnd, m);
  m.current = tool;
  if (tool >= 0) SetTimer(hwnd, kShowTimer, wasShown ? m.reshow : m.initial, nullptr);
}

void UpdateWatch(HWND hwnd, TipModel& m) {
  BOOL any = m.active && std::any_of(m.tools.begin(), m.tools.end(),
                                     [](const Tool& t) { return (t.flags & TTF_SUBCLASS) != 0; });
  if (any == m.watching) return;
  m.watching = any;
  if (any)
    SetTimer(hwnd, kWatchTimer, kWatchInterval, nullptr);
  else
    KillTimer(hwnd, kWatchTimer);
}

void Relay(HWND hwnd, TipModel& m, const MSG* msg) {
  if (!msg) return;
  switch (msg->message) {
    case WM_MOUSEMOVE: {
      POINT pt{GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)};
      ClientToScreen(msg->hwnd, &pt);
      Track(hwnd, m, pt, FALSE);
      break;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      Hide(hwnd, m);
      break;
    default:
      break;
  }
}

}  // namespace

LRESULT CALLBACK ToolTipProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    Find(hwnd)->control = std::make_unique<TipModel>();
    return TRUE;
  }
  TipModel* m = ModelOf(hwnd);
  if (!m) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case TTM_ADDTOOL: {
      const TOOLINFO* ti = (const TOOLINFO*)lParam;
      if (!ti || ti->cbSize < sizeof(TOOLINFO) || m->tools.size() >= kMaxTools) return FALSE;
      Tool tool;
      tool.flags = ti->uFlags;
      tool.hwnd = ti->hwnd;
      tool.id = ti->uId;
      tool.rect = ti->rect;
      tool.instance = ti->hinst;
      tool.text = ToolText(*ti);
      tool.data = ti->lParam;
      m->tools.push_back(tool);
      UpdateWatch(hwnd, *m);
      return TRUE;
    }
    case TTM_DELTOOL: {
      int at = FindTool(*m, (const TOOLINFO*)lParam);
      if (at < 0) return 0;
      if (at == m->current) {
        Hide(hwnd, *m);
        m->current = -1;
      } else if (at < m->current) {
        --m->current;
      }
      m->tools.erase(m->tools.begin() + at);
      UpdateWatch(hwnd, *m);
      return 0;
    }
    case TTM_NEWTOOLRECT: {
      int at = FindTool(*m, (const TOOLINFO*)lParam);
      if (at >= 0) m->tools[(size_t)at].rect = ((const TOOLINFO*)lParam)->rect;
      return 0;
    }
    case TTM_UPDATETIPTEXT: {
      int at = FindTool(*m, (const TOOLINFO*)lParam);
      if (at < 0) return 0;
      m->tools[(size_t)at].text = ToolText(*(const TOOLINFO*)lParam);
      if (at == m->current && m->shown) Show(hwnd, *m);
      return 0;
    }
    case TTM_GETTEXT: {
      TOOLINFO* ti = (TOOLINFO*)lParam;
      int at = FindTool(*m, ti);
      if (!ti || !ti->lpszText) return 0;
      size_t size = wParam ? (size_t)wParam : 80;
      const CString& text = at >= 0 ? m->tools[(size_t)at].text : CString();
      size_t n = std::min((size_t)text.GetLength(), size - 1);
      memcpy(ti->lpszText, (const char*)text, n);
      ti->lpszText[n] = 0;
      return 0;
    }
    case TTM_GETTOOLINFO: {
      TOOLINFO* ti = (TOOLINFO*)lParam;
      int at = FindTool(*m, ti);
      if (at < 0) return FALSE;
      Describe(m->tools[(size_t)at], *ti);
      return TRUE;
    }
    case TTM_HITTEST: {
      TTHITTESTINFO* info = (TTHITTESTINFO*)lParam;
      if (!info) return FALSE;
      POINT pt = info->pt;
      ClientToScreen(info->hwnd, &pt);
      int at = ToolAt(*m, pt, FALSE);
      if (at < 0) return FALSE;
      info->ti.cbSize = sizeof(TOOLINFO);
      Describe(m->tools[(size_t)at], info->ti);
      return TRUE;
    }
    case TTM_GETCURRENTTOOL: {
      if (m->current < 0) return FALSE;
      if (TOOLINFO* ti = (TOOLINFO*)lParam) Describe(m->tools[(size_t)m->current], *ti);
      return TRUE;
    }
    case TTM_GETTOOLCOUNT:
      return (LRESULT)m->tools.size();
    case TTM_ACTIVATE:
      m->active = wParam != 0;
      if (!m->active) {
        Hide(hwnd, *m);
        m->current = -1;
      }
      UpdateWatch(hwnd, *m);
      return 0;
    case TTM_SETDELAYTIME: {
      int delay = (int)(short)LOWORD(lParam);
      switch (wParam) {
        case TTDT_AUTOMATIC: {
          UINT base = delay < 0 ? 500u : (UINT)delay;
          m->initial = base;
          m->autopop = base * 10;
          m->reshow = base / 5;
          break;
        }
        case TTDT_INITIAL: m->initial = delay < 0 ? 500u : (UINT)delay; break;
        case TTDT_AUTOPOP: m->autopop = delay < 0 ? 5000u : (UINT)delay; break;
        case TTDT_RESHOW: m->reshow = delay < 0 ? 100u : (UINT)delay; break;
        default: break;
      }
      return 0;
    }
    case TTM_RELAYEVENT:
      Relay(hwnd, *m, (const MSG*)lParam);
      return 0;
    case TTM_POP:
      Hide(hwnd, *m);
      return 0;
    case WM_TIMER:
      if (wParam == kShowTimer) {
        Show(hwnd, *m);
      } else if (wParam == kPopTimer) {
        Hide(hwnd, *m);
      } else if (wParam == kWatchTimer) {
        POINT cursor;
        GetCursorPos(&cursor);
        // Only the watched tools follow the mouse on their own; a tip shown by
        // RelayEvent stays until the relayed events move it.
        int under = ToolAt(*m, cursor, TRUE);
        if (under >= 0 || (m->current >= 0 && (m->tools[(size_t)m->current].flags & TTF_SUBCLASS)))
          Track(hwnd, *m, cursor, TRUE);
      }
      return 0;
    case WM_PAINT: {
      CString text = Find(hwnd)->text;
      PaintControl(hwnd, [&](HDC dc, const CRect& client) {
        FillColor(dc, client, COLOR_INFOBK);
        FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
        SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
        CRect r = client;
        r.DeflateRect(4, 3);
        DrawText(dc, text, text.GetLength(), &r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
      });
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace lxuser

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TOOLTIPS_CLASS, nullptr, WS_POPUP | style, 0, 0, 0, 0,
                  parent ? parent->GetSafeHwnd() : nullptr, nullptr);
}

void CToolTipCtrl::FillInToolInfo(TOOLINFO& ti, CWnd* wnd, UINT_PTR toolId) const {
  memset(&ti, 0, sizeof ti);
  ti.cbSize = sizeof ti;
  if (toolId == 0 && wnd) {
    ti.hwnd = ::GetParent(wnd->GetSafeHwnd());
    ti.uFlags = TTF_IDISHWND;
    ti.uId = (UINT_PTR)wnd->GetSafeHwnd();
  } else {
    ti.hwnd = wnd ? wnd->GetSafeHwnd() : nullptr;
    ti.uId = toolId;
  }
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCTSTR text, LPCRECT rect, UINT_PTR toolId) {
  TOOLINFO ti;
  FillInToolInfo(ti, wnd, toolId);
  if (rect && toolId) ti.rect = *rect;
  ti.uFlags |= TTF_SUBCLASS;
  ti.hinst = AfxGetResourceHandle();
  ti.lpszText = (LPSTR)text;
  return (BOOL)SendMessage(TTM_ADDTOOL, 0, (LPARAM)&ti);
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, UINT textId, LPCRECT rect, UINT_PTR toolId) {
  return AddTool(wnd, MAKEINTRESOURCE(textId), rect, toolId);
}

void CToolTipCtrl::DelTool(CWnd* wnd, UINT_PTR toolId) {
  TOOLINFO ti;
  FillInToolInfo(ti, wnd, toolId);
  SendMessage(TTM_DELTOOL, 0, (LPARAM)&ti);
}

void CToolTipCtrl::GetText(CString& text, CWnd* wnd, UINT_PTR toolId) const {
  TOOLINFO ti;
  FillInToolInfo(ti, wnd, toolId);
  char buffer[1025] = {};
  ti.lpszText = buffer;
  SendMessage(TTM_GETTEXT, sizeof buffer, (LPARAM)&ti);
  text = buffer;
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* wnd, UINT_PTR toolId) {
  TOOLINFO ti;
  FillInToolInfo(ti, wnd, toolId);
  ti.hinst = AfxGetResourceHandle();
  ti.lpszText = (LPSTR)text;
  SendMessage(TTM_UPDATETIPTEXT, 0, (LPARAM)&ti);
}

void CToolTipCtrl::SetToolRect(CWnd* wnd, UINT_PTR toolId, LPCRECT rect) {
  TOOLINFO ti;
  FillInToolInfo(ti, wnd, toolId);
  if (rect) ti.rect = *rect;
  SendMessage(TTM_NEWTOOLRECT, 0, (LPARAM)&ti);
}
