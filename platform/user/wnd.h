#pragma once
// CWnd: a window of our own window system, its place in the window tree and
// its messages. A CWnd receives the messages of the window it created or
// subclassed through its message map; what the map does not handle goes to the
// window class's own procedure (DefWindowProc).
#include "platform/core/msgbox.h"
#include "platform/gdi/gdi.h"
#include "platform/user/msgmap.h"
#include "platform/user/scrollbar.h"

#define afx_msg

struct CCreateContext;
class CDataExchange;

LXAPI BOOL IsWindow(HWND hwnd);
LXAPI LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LXAPI LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LXAPI BOOL DestroyWindow(HWND hwnd);
LXAPI HWND GetDesktopWindow();
LXAPI HWND GetParent(HWND hwnd);
LXAPI HWND GetWindow(HWND hwnd, UINT relation);
LXAPI HWND GetDlgItem(HWND parent, int id);
LXAPI int GetDlgCtrlID(HWND hwnd);
LXAPI BOOL IsChild(HWND parent, HWND hwnd);
LXAPI BOOL IsWindowVisible(HWND hwnd);
LXAPI BOOL IsWindowEnabled(HWND hwnd);
LXAPI BOOL EnableWindow(HWND hwnd, BOOL enable);
LXAPI BOOL ShowWindow(HWND hwnd, int command);
LXAPI BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
LXAPI BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags);
LXAPI BOOL GetWindowRect(HWND hwnd, LPRECT rect);
LXAPI BOOL GetClientRect(HWND hwnd, LPRECT rect);
LXAPI BOOL ClientToScreen(HWND hwnd, LPPOINT point);
LXAPI BOOL ScreenToClient(HWND hwnd, LPPOINT point);
LXAPI int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
LXAPI HWND WindowFromPoint(POINT screenPoint);
LXAPI HWND ChildWindowFromPoint(HWND parent, POINT clientPoint);
LXAPI BOOL SetWindowText(HWND hwnd, LPCTSTR text);
LXAPI int GetWindowText(HWND hwnd, LPTSTR buffer, int size);
LXAPI int GetWindowTextLength(HWND hwnd);
LXAPI LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
LXAPI LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
LXAPI LONG GetWindowLong(HWND hwnd, int index);
LXAPI LONG SetWindowLong(HWND hwnd, int index, LONG value);
// A window without an object of its own: its messages go straight to its
// class's procedure (controls a page makes from a template at run time).
LXAPI HWND CreateWindowEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                          int height, HWND parent, HMENU idOrMenu, HINSTANCE instance, LPVOID param);
LXAPI BOOL GetClassInfo(LPCTSTR className, UINT* classStyle, HCURSOR* cursor, HBRUSH* background);

// Registers (once per distinct set of values) a window class and answers its
// name, which stays valid for the life of the process.
LXAPI LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                  HICON icon = nullptr);

class LXAPI CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)
public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  operator HWND() const { return m_hWnd; }
  HWND GetSafeHwnd() const { return m_hWnd; }

  // The object behind a handle; a window without one gets an object that the
  // window system owns and deletes with the window. NULL for a NULL handle.
  static CWnd* FromHandle(HWND hwnd);
  // Only an object that created or subclassed the window; NULL otherwise.
  static CWnd* FromHandlePermanent(HWND hwnd);
  BOOL Attach(HWND hwnd);
  HWND Detach();
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  // A child window: WS_CHILD is added and the parent is required.
  virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                      CCreateContext* context = nullptr);
  // Any window: a WS_CHILD window's parent, or the owner of a pop-up or overlapped window.
  virtual BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                        int height, HWND parent, HMENU idOrMenu, LPVOID param = nullptr);
  BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id, LPVOID param = nullptr);
  virtual BOOL DestroyWindow();
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  // Called after the last message of the window; self-deleting windows delete themselves here.
  virtual void PostNcDestroy();

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  // A message the parent passed back to this control; TRUE when handled.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // Called by the message loop before a message is dispatched; TRUE eats it.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // The window class's handling of the message being handled now.
  LRESULT Default();
  // The message being handled now on this thread (the last one dispatched or sent).
  static const MSG* GetCurrentMessage();

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int id);

  CWnd* GetParent() const;
  CWnd* GetOwner() const;
  void SetOwner(CWnd* owner);
  CWnd* GetTopLevelParent() const;
  CWnd* GetDlgItem(int id) const;
  CWnd* GetWindow(UINT relation) const;
  CWnd* GetNextWindow(UINT relation = GW_HWNDNEXT) const { return GetWindow(relation); }
  BOOL IsChild(const CWnd* wnd) const;
  CWnd* ChildWindowFromPoint(POINT clientPoint) const;
  static CWnd* WindowFromPoint(POINT screenPoint);
  static CWnd* GetDesktopWindow();

  BOOL IsWindowVisible() const;
  BOOL IsWindowEnabled() const;
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL ShowWindow(int command);
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags);
  BOOL BringWindowToTop();
  void CenterWindow(CWnd* alternateOwner = nullptr);
  void GetWindowRect(LPRECT rect) const;
  void GetClientRect(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const;
  void ScreenToClient(LPRECT rect) const;
  void MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const;
  void MapWindowPoints(CWnd* to, LPRECT rect) const;

  void SetWindowText(LPCTSTR text);
  int GetWindowText(LPTSTR buffer, int size) const;
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;

  CWnd* SetFocus();
  static CWnd* GetFocus();
  CWnd* SetActiveWindow();
  static CWnd* GetActiveWindow();
  BOOL SetForegroundWindow();
  static CWnd* GetForegroundWindow();
  CWnd* SetCapture();
  static CWnd* GetCapture();

  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
  void ValidateRect(LPCRECT rect);
  void UpdateWindow();
  BOOL RedrawWindow(LPCRECT rect = nullptr, HRGN region = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  BOOL GetUpdateRect(LPRECT rect, BOOL erase = FALSE);

  // Contexts of the window's backing surface; GetDC and GetWindowDC are given back with ReleaseDC.
  CDC* GetDC();
  CDC* GetWindowDC();
  int ReleaseDC(CDC* dc);
  CDC* BeginPaint(LPPAINTSTRUCT ps);
  void EndPaint(LPPAINTSTRUCT ps);

  BOOL OpenClipboard();

  int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
  int GetScrollPos(int bar) const;
  void SetScrollRange(int bar, int minimum, int maximum, BOOL redraw = TRUE);
  void GetScrollRange(int bar, LPINT minimum, LPINT maximum) const;
  BOOL SetScrollInfo(int bar, LPCSCROLLINFO info, BOOL redraw = TRUE);
  BOOL GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask = SIF_ALL);
  void ShowScrollBar(UINT bar, BOOL show = TRUE);
  void ScrollWindow(int dx, int dy, LPCRECT scroll = nullptr, LPCRECT clip = nullptr);
  afx_msg void OnHScroll(UINT code, UINT pos, CWnd* scrollBar);
  afx_msg void OnVScroll(UINT code, UINT pos, CWnd* scrollBar);

  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc);
  BOOL KillTimer(UINT_PTR id);

  // Runs messages until EndModalLoop; answers its result.
  int RunModalLoop(DWORD flags = 0);
  virtual BOOL ContinueModal();
  virtual void EndModalLoop(int result);

  int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = 0);

  // Runs DoDataExchange to the controls (FALSE) or from them with checks
  // (TRUE); FALSE when a check failed.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* dx);
  void SetDlgItemText(int id, LPCTSTR text);
  int GetDlgItemText(int id, CString& text) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int first, int last, int check);

  static const CWnd wndTop;
  static const CWnd wndBottom;
  static const CWnd wndTopMost;
  static const CWnd wndNoTopMost;

protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnDestroy();
  afx_msg void OnNcDestroy();
  afx_msg void OnClose();
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnMove(int x, int y);
  afx_msg void OnShowWindow(BOOL show, UINT status);
  afx_msg void OnEnable(BOOL enable);
  afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg void OnKillFocus(CWnd* newWnd);
  afx_msg void OnTimer(UINT_PTR id);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
  afx_msg void OnRButtonDown(UINT flags, CPoint point);
  afx_msg void OnRButtonUp(UINT flags, CPoint point);
  afx_msg void OnRButtonDblClk(UINT flags, CPoint point);
  afx_msg void OnMButtonDown(UINT flags, CPoint point);
  afx_msg void OnMButtonUp(UINT flags, CPoint point);
  afx_msg void OnCaptureChanged(CWnd* wnd);
  afx_msg void OnCancelMode();
  afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  afx_msg int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg void OnKeyUp(UINT key, UINT repeat, UINT flags);
  afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
  afx_msg UINT OnGetDlgCode();
  afx_msg BOOL OnQueryNewPalette();
  afx_msg void OnPaletteChanged(CWnd* focusWnd);
  afx_msg void OnContextMenu(CWnd* wnd, CPoint point);
  // Passes an owner-drawn control's request on to the control (OnChildNotify).
  afx_msg void OnDrawItem(int id, LPDRAWITEMSTRUCT item);

  int m_nModalResult = 0;
  BOOL m_bContinueModal = FALSE;

  DECLARE_MESSAGE_MAP()

private:
  explicit CWnd(HWND placement) : m_hWnd(placement) {}
};
