#pragma once
// Command targets and message maps. A message map is a static table of
// entries, each carrying a small function that unpacks the message parameters
// and calls the handler of the class that wrote the map. Handlers are named as
// in a call: `ON_WM_PAINT()` calls `OnPaint`, `ON_COMMAND(ID_X, OnX)` calls
// `OnX`, and `ON_COMMAND(ID_X, CView::OnFilePrint)` calls that base version.
#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/core/object.h"
#include "platform/user/messages.h"

class CCmdTarget;
class CCmdUI;

// Unpacks wParam and lParam for one handler and calls it.
typedef LRESULT (*AFX_MSGTHUNK)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // the window message; WM_COMMAND and WM_NOTIFY for commands and notifications
  UINT nCode;     // notification code, or CN_COMMAND / CN_UPDATE_COMMAND_UI
  UINT nID;       // first command or control identifier
  UINT nLastID;   // last identifier of a range
  AFX_MSGTHUNK pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Answers which target would handle a command without calling the handler.
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget;
  AFX_MSGTHUNK pfn;
};

inline constexpr auto CN_COMMAND = 0;
inline constexpr auto CN_UPDATE_COMMAND_UI = ((UINT)-1);
// Messages reflected from a parent back to the control that sent them.
inline constexpr auto WM_REFLECT_BASE = 0xBC00;

class LXAPI CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
public:
  CCmdTarget() = default;

  // Routes a command (nCode CN_COMMAND, a control notification code, or
  // CN_UPDATE_COMMAND_UI with pExtra the CCmdUI*) through this target's map.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

  // The first entry of this class's map chain that matches; NULL when none.
  const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;

protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
};

// The state of one user-interface item (menu entry, toolbar button) while its
// update handler runs; the framework reads the result back.
class LXAPI CCmdUI {
public:
  CCmdUI() = default;
  virtual ~CCmdUI() = default;

  virtual void Enable(BOOL on = TRUE);
  virtual void SetCheck(int check = 1);
  virtual void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
  virtual void SetText(LPCTSTR text);

  // Asks the target's update handler; with no handler and no command handler
  // the item is disabled when disableIfNoHandler is set. TRUE when handled.
  BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

  UINT m_nID = 0;
  BOOL m_bEnabled = TRUE;
  int m_nCheck = 0;
  CString m_strText;
  BOOL m_bEnableChanged = FALSE;
};

#define DECLARE_MESSAGE_MAP()                          \
protected:                                             \
  static const AFX_MSGMAP* GetThisMessageMap();        \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    typedef theClass ThisClass;                                                     \
    typedef baseClass TheBaseClass;                                                 \
    static_assert(sizeof(ThisClass) > 0);                                           \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                          \
  {0, 0, 0, 0, nullptr}};                                                                          \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};   \
  return &messageMap;                                                                              \
  }

#define LX_MSG_THUNK(body) [](CCmdTarget* lx_t, WPARAM wParam, LPARAM lParam) -> LRESULT { \
    ThisClass* self = static_cast<ThisClass*>(lx_t); (void)self; (void)wParam; (void)lParam; body }
#define LX_MSG_ENTRY(msg, body) {(UINT)(msg), 0, 0, 0, LX_MSG_THUNK(body)},
#define LX_MOUSE_ENTRY(msg, fn) \
  LX_MSG_ENTRY(msg, self->fn((UINT)wParam, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); return 0;)

// Window messages.
#define ON_WM_CREATE() LX_MSG_ENTRY(WM_CREATE, return (LRESULT)self->OnCreate((LPCREATESTRUCT)lParam);)
#define ON_WM_DESTROY() LX_MSG_ENTRY(WM_DESTROY, self->OnDestroy(); return 0;)
#define ON_WM_NCDESTROY() LX_MSG_ENTRY(WM_NCDESTROY, self->OnNcDestroy(); return 0;)
#define ON_WM_CLOSE() LX_MSG_ENTRY(WM_CLOSE, self->OnClose(); return 0;)
#define ON_WM_PAINT() LX_MSG_ENTRY(WM_PAINT, self->OnPaint(); return 0;)
#define ON_WM_ERASEBKGND() LX_MSG_ENTRY(WM_ERASEBKGND, return (LRESULT)self->OnEraseBkgnd(CDC::FromHandle((HDC)wParam));)
#define ON_WM_SIZE() LX_MSG_ENTRY(WM_SIZE, self->OnSize((UINT)wParam, (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam)); return 0;)
#define ON_WM_MOVE() LX_MSG_ENTRY(WM_MOVE, self->OnMove((int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam)); return 0;)
#define ON_WM_SHOWWINDOW() LX_MSG_ENTRY(WM_SHOWWINDOW, self->OnShowWindow((BOOL)wParam, (UINT)lParam); return 0;)
#define ON_WM_ENABLE() LX_MSG_ENTRY(WM_ENABLE, self->OnEnable((BOOL)wParam); return 0;)
#define ON_WM_ACTIVATE() \
  LX_MSG_ENTRY(WM_ACTIVATE, self->OnActivate(LOWORD(wParam), CWnd::FromHandle((HWND)lParam), (BOOL)HIWORD(wParam)); return 0;)
#define ON_WM_SETFOCUS() LX_MSG_ENTRY(WM_SETFOCUS, self->OnSetFocus(CWnd::FromHandle((HWND)wParam)); return 0;)
#define ON_WM_KILLFOCUS() LX_MSG_ENTRY(WM_KILLFOCUS, self->OnKillFocus(CWnd::FromHandle((HWND)wParam)); return 0;)
#define ON_WM_TIMER() LX_MSG_ENTRY(WM_TIMER, self->OnTimer((UINT_PTR)wParam); return 0;)
#define ON_WM_MOUSEMOVE() LX_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() LX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() LX_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() LX_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() LX_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() LX_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() LX_MOUSE_ENTRY(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() LX_MOUSE_ENTRY(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() LX_MOUSE_ENTRY(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_CAPTURECHANGED() LX_MSG_ENTRY(WM_CAPTURECHANGED, self->OnCaptureChanged(CWnd::FromHandle((HWND)lParam)); return 0;)
#define ON_WM_CANCELMODE() LX_MSG_ENTRY(WM_CANCELMODE, self->OnCancelMode(); return 0;)
#define ON_WM_SETCURSOR()                                                                             \
  LX_MSG_ENTRY(WM_SETCURSOR, return (LRESULT)self->OnSetCursor(CWnd::FromHandle((HWND)wParam),         \
                                                               (UINT)(short)LOWORD(lParam), HIWORD(lParam));)
#define ON_WM_MOUSEACTIVATE()                                                                          \
  LX_MSG_ENTRY(WM_MOUSEACTIVATE, return (LRESULT)self->OnMouseActivate(CWnd::FromHandle((HWND)wParam), \
                                                                       (UINT)(short)LOWORD(lParam), HIWORD(lParam));)
#define ON_WM_KEYDOWN() LX_MSG_ENTRY(WM_KEYDOWN, self->OnKeyDown((UINT)wParam, LOWORD(lParam), HIWORD(lParam)); return 0;)
#define ON_WM_KEYUP() LX_MSG_ENTRY(WM_KEYUP, self->OnKeyUp((UINT)wParam, LOWORD(lParam), HIWORD(lParam)); return 0;)
#define ON_WM_CHAR() LX_MSG_ENTRY(WM_CHAR, self->OnChar((UINT)wParam, LOWORD(lParam), HIWORD(lParam)); return 0;)
#define ON_WM_GETDLGCODE() LX_MSG_ENTRY(WM_GETDLGCODE, return (LRESULT)self->OnGetDlgCode();)
#define ON_WM_QUERYNEWPALETTE() LX_MSG_ENTRY(WM_QUERYNEWPALETTE, return (LRESULT)self->OnQueryNewPalette();)
#define ON_WM_PALETTECHANGED() LX_MSG_ENTRY(WM_PALETTECHANGED, self->OnPaletteChanged(CWnd::FromHandle((HWND)wParam)); return 0;)
#define ON_WM_CONTEXTMENU() \
  LX_MSG_ENTRY(WM_CONTEXTMENU, self->OnContextMenu(CWnd::FromHandle((HWND)wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); return 0;)
#define ON_WM_HSCROLL() \
  LX_MSG_ENTRY(WM_HSCROLL, self->OnHScroll(LOWORD(wParam), (UINT)(short)HIWORD(wParam), CWnd::FromHandle((HWND)lParam)); return 0;)
#define ON_WM_VSCROLL() \
  LX_MSG_ENTRY(WM_VSCROLL, self->OnVScroll(LOWORD(wParam), (UINT)(short)HIWORD(wParam), CWnd::FromHandle((HWND)lParam)); return 0;)
#define ON_WM_DRAWITEM() LX_MSG_ENTRY(WM_DRAWITEM, self->OnDrawItem((int)wParam, (LPDRAWITEMSTRUCT)lParam); return TRUE;)

// Any message, registered or WM_USER + n: LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) LX_MSG_ENTRY(message, return self->memberFxn(wParam, lParam);)

// Commands: void handler(); ranges pass the identifier.
#define ON_COMMAND(id, memberFxn) \
  {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), LX_MSG_THUNK(self->memberFxn(); return TRUE;)},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), LX_MSG_THUNK(self->memberFxn((UINT)wParam); return TRUE;)},
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
  {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id), LX_MSG_THUNK(self->memberFxn((CCmdUI*)lParam); return TRUE;)},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(idLast), LX_MSG_THUNK(self->memberFxn((CCmdUI*)lParam); return TRUE;)},

// Control notifications arriving at the parent as WM_COMMAND: void handler().
#define ON_CONTROL(code, id, memberFxn) \
  {WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(id), LX_MSG_THUNK(self->memberFxn(); return TRUE;)},
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn) \
  {WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(idLast), LX_MSG_THUNK(self->memberFxn((UINT)wParam); return TRUE;)},
// WM_NOTIFY: void handler(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, memberFxn)                                                    \
  {WM_NOTIFY, (UINT)(code), (UINT)(id), (UINT)(id),                                       \
   LX_MSG_THUNK(self->memberFxn((NMHDR*)wParam, (LRESULT*)lParam); return TRUE;)},
// Notifications the parent reflects back to the control itself: void handler().
#define ON_CONTROL_REFLECT(code, memberFxn) \
  {WM_REFLECT_BASE + WM_COMMAND, (UINT)(code), 0, 0, LX_MSG_THUNK(self->memberFxn(); return TRUE;)},
