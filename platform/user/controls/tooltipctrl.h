#pragma once
// Tool tips ("tooltips_class32"): a small pop-up that shows a tool's text when
// the mouse rests over it. A tool is a window (TTF_IDISHWND: the identifier is
// the window's handle) or a rectangle of a window's client area. The control
// learns where the mouse is from RelayEvent, and on its own for tools added
// with TTF_SUBCLASS, whose windows it watches while it is active.
#include "platform/user/wnd.h"

inline constexpr char TOOLTIPS_CLASS[] = "tooltips_class32";

inline constexpr auto TTS_ALWAYSTIP = 0x01u;
inline constexpr auto TTS_NOPREFIX = 0x02u;

inline constexpr auto TTF_IDISHWND = 0x0001u;
inline constexpr auto TTF_CENTERTIP = 0x0002u;
inline constexpr auto TTF_SUBCLASS = 0x0010u;
inline constexpr auto TTF_TRANSPARENT = 0x0100u;

inline constexpr auto TTDT_AUTOMATIC = 0;
inline constexpr auto TTDT_RESHOW = 1;
inline constexpr auto TTDT_AUTOPOP = 2;
inline constexpr auto TTDT_INITIAL = 3;

inline constexpr auto TTM_ACTIVATE = (WM_USER + 1);
inline constexpr auto TTM_SETDELAYTIME = (WM_USER + 3);
inline constexpr auto TTM_ADDTOOL = (WM_USER + 4);
inline constexpr auto TTM_DELTOOL = (WM_USER + 5);
inline constexpr auto TTM_NEWTOOLRECT = (WM_USER + 6);
inline constexpr auto TTM_RELAYEVENT = (WM_USER + 7);
inline constexpr auto TTM_GETTOOLINFO = (WM_USER + 8);
inline constexpr auto TTM_HITTEST = (WM_USER + 10);
inline constexpr auto TTM_GETTEXT = (WM_USER + 11);  // wParam: buffer size in characters; 0 for the classic 80
inline constexpr auto TTM_UPDATETIPTEXT = (WM_USER + 12);
inline constexpr auto TTM_GETTOOLCOUNT = (WM_USER + 13);
inline constexpr auto TTM_GETCURRENTTOOL = (WM_USER + 15);
inline constexpr auto TTM_POP = (WM_USER + 28);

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
