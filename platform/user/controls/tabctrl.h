#pragma once
// Tab controls ("SysTabControl32"): one row of tabs above a display area.
// Clicking a tab asks the parent first (TCN_SELCHANGING, nonzero refuses),
// then selects it and tells the parent (TCN_SELCHANGE).
#include "platform/user/wnd.h"

#define WC_TABCONTROL "SysTabControl32"

#define TCIF_TEXT 0x0001u
#define TCIF_IMAGE 0x0002u
#define TCIF_PARAM 0x0008u

#define TCM_GETITEMCOUNT 0x1304
#define TCM_GETITEM 0x1305
#define TCM_SETITEM 0x1306
#define TCM_INSERTITEM 0x1307
#define TCM_DELETEITEM 0x1308
#define TCM_DELETEALLITEMS 0x1309
#define TCM_GETITEMRECT 0x130A
#define TCM_GETCURSEL 0x130B
#define TCM_SETCURSEL 0x130C
#define TCM_HITTEST 0x130D
#define TCM_ADJUSTRECT 0x1328

#define TCN_KEYDOWN ((UINT)-550)
#define TCN_SELCHANGE ((UINT)-551)
#define TCN_SELCHANGING ((UINT)-552)

#define TCHT_NOWHERE 0x0001u
#define TCHT_ONITEM 0x0006u

struct TCITEM {
  UINT mask;
  DWORD dwState;
  DWORD dwStateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
};

struct TCHITTESTINFO {
  POINT pt;
  UINT flags;
};

class LXAPI CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)
public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetItemCount() const { return (int)SendMessage(TCM_GETITEMCOUNT); }
  BOOL GetItem(int index, TCITEM* item) const { return (BOOL)SendMessage(TCM_GETITEM, (WPARAM)index, (LPARAM)item); }
  BOOL SetItem(int index, TCITEM* item) { return (BOOL)SendMessage(TCM_SETITEM, (WPARAM)index, (LPARAM)item); }
  int InsertItem(int index, TCITEM* item) { return (int)SendMessage(TCM_INSERTITEM, (WPARAM)index, (LPARAM)item); }
  int InsertItem(int index, LPCTSTR text);
  BOOL DeleteItem(int index) { return (BOOL)SendMessage(TCM_DELETEITEM, (WPARAM)index); }
  BOOL DeleteAllItems() { return (BOOL)SendMessage(TCM_DELETEALLITEMS); }
  BOOL GetItemRect(int index, LPRECT rect) const {
    return (BOOL)SendMessage(TCM_GETITEMRECT, (WPARAM)index, (LPARAM)rect);
  }
  int GetCurSel() const { return (int)SendMessage(TCM_GETCURSEL); }
  // Selects without notifying; answers the previous selection (-1 on failure).
  int SetCurSel(int index) { return (int)SendMessage(TCM_SETCURSEL, (WPARAM)index); }
  int HitTest(TCHITTESTINFO* info) const { return (int)SendMessage(TCM_HITTEST, 0, (LPARAM)info); }
  // larger FALSE: the display area inside a control rectangle; TRUE: the reverse.
  void AdjustRect(BOOL larger, LPRECT rect) { SendMessage(TCM_ADJUSTRECT, (WPARAM)larger, (LPARAM)rect); }
};
