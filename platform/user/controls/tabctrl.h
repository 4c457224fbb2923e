#pragma once
// Tab controls ("SysTabControl32"): one row of tabs above a display area.
// Clicking a tab asks the parent first (TCN_SELCHANGING, nonzero refuses),
// then selects it and tells the parent (TCN_SELCHANGE).
#include "platform/user/wnd.h"

inline constexpr char WC_TABCONTROL[] = "SysTabControl32";

inline constexpr auto TCIF_TEXT = 0x0001u;
inline constexpr auto TCIF_IMAGE = 0x0002u;
inline constexpr auto TCIF_PARAM = 0x0008u;

inline constexpr auto TCM_GETITEMCOUNT = 0x1304;
inline constexpr auto TCM_GETITEM = 0x1305;
inline constexpr auto TCM_SETITEM = 0x1306;
inline constexpr auto TCM_INSERTITEM = 0x1307;
inline constexpr auto TCM_DELETEITEM = 0x1308;
inline constexpr auto TCM_DELETEALLITEMS = 0x1309;
inline constexpr auto TCM_GETITEMRECT = 0x130A;
inline constexpr auto TCM_GETCURSEL = 0x130B;
inline constexpr auto TCM_SETCURSEL = 0x130C;
inline constexpr auto TCM_HITTEST = 0x130D;
inline constexpr auto TCM_ADJUSTRECT = 0x1328;

inline constexpr auto TCN_KEYDOWN = ((UINT)-550);
inline constexpr auto TCN_SELCHANGE = ((UINT)-551);
inline constexpr auto TCN_SELCHANGING = ((UINT)-552);

inline constexpr auto TCHT_NOWHERE = 0x0001u;
inline constexpr auto TCHT_ONITEM = 0x0006u;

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
