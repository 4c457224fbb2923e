#pragma once
// Tool tips ("tooltips_class32"): a small pop-up that shows a tool's text when
// the mouse rests over it. A tool is a window (TTF_IDISHWND: the identifier is
// the window's handle) or a rectangle of a window's client area. The control
// learns where the mouse is from RelayEvent, and on its own for tools added
// with TTF_SUBCLASS, whose windows it watches while it is active.
#include "platform/user/wnd.h"

#define TOOLTIPS_CLASS "tooltips_class32"

#define TTS_ALWAYSTIP 0x01u
#define TTS_NOPREFIX 0x02u

#define TTF_IDISHWND 0x0001u
#define TTF_CENTERTIP 0x0002u
#define TTF_SUBCLASS 0x0010u
#define TTF_TRANSPARENT 0x0100u

#define TTDT_AUTOMATIC 0
#define TTDT_RESHOW 1
#define TTDT_AUTOPOP 2
#define TTDT_INITIAL 3

#define TTM_ACTIVATE (WM_USER + 1)
#define TTM_SETDELAYTIME (WM_USER + 3)
#define TTM_ADDTOOL (WM_USER + 4)
#define TTM_DELTOOL (WM_USER + 5)
#define TTM_NEWTOOLRECT (WM_USER + 6)
#define TTM_RELAYEVENT (WM_USER + 7)
#define TTM_GETTOOLINFO (WM_USER + 8)
#define TTM_HITTEST (WM_USER + 10)
#define TTM_GETTEXT (WM_USER + 11)  // wParam: buffer size in characters; 0 for the classic 80
#define TTM_UPDATETIPTEXT (WM_USER + 12)
#define TTM_GETTOOLCOUNT (WM_USER + 13)
#define TTM_GETCURRENTTOOL (WM_USER + 15)
#define TTM_POP (WM_USER + 28)

struct TOOLINFO {
  UINT cbSize;  // sizeof(TOOLINFO); a smaller record is refused
  UINT uFlags;
  HWND hwnd;
  UINT_PTR uId;
  RECT rect;
  HINSTANCE hinst;
  LPSTR lpszText;  // a string, or a string-table identifier (MAKEINTRESOURCE) of hinst
  LPARAM lParam;
};
typedef TOOLINFO* LPTOOLINFO;
typedef TOOLINFO TTTOOLINFO;

struct TTHITTESTINFO {
  HWND hwnd;
  POINT pt;  // client coordinates of hwnd
  TOOLINFO ti;
};

class LXAPI CToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolTipCtrl)
public:
  // A pop-up owned by the parent; it starts active.
  virtual BOOL Create(CWnd* parent, DWORD style = 0);

  // Tool 0 is the window itself; any other identifier names a rectangle of
  // the window's client area. Tools added here are watched (TTF_SUBCLASS).
  BOOL AddTool(CWnd* wnd, LPCTSTR text, LPCRECT rect = nullptr, UINT_PTR toolId = 0);
  BOOL AddTool(CWnd* wnd, UINT textId, LPCRECT rect = nullptr, UINT_PTR toolId = 0);
  void DelTool(CWnd* wnd, UINT_PTR toolId = 0);
  void GetText(CString& text, CWnd* wnd, UINT_PTR toolId = 0) const;
  void UpdateTipText(LPCTSTR text, CWnd* wnd, UINT_PTR toolId = 0);
  void SetToolRect(CWnd* wnd, UINT_PTR toolId, LPCRECT rect);
  int GetToolCount() const { return (int)SendMessage(TTM_GETTOOLCOUNT); }
  void Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, (WPARAM)activate); }
  void SetDelayTime(UINT delay) { SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, (LPARAM)delay); }
  void SetDelayTime(DWORD which, int delay) { SendMessage(TTM_SETDELAYTIME, which, (LPARAM)delay); }
  void RelayEvent(LPMSG msg) { SendMessage(TTM_RELAYEVENT, 0, (LPARAM)msg); }
  void Pop() { SendMessage(TTM_POP); }

private:
  void FillInToolInfo(TOOLINFO& ti, CWnd* wnd, UINT_PTR toolId) const;
};
