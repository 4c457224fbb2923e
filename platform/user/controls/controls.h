#pragma once
// The standard controls in the plain classic look: buttons (push, check,
// radio, group box, owner-drawn), static text and frames, single-line edit
// fields, list boxes and drop-down combo boxes. Each is a window class of the
// window system ("BUTTON", "STATIC", "EDIT", "LISTBOX", "COMBOBOX") driven by
// its messages; the classes below wrap those messages. Controls tell their
// parent about user actions with WM_COMMAND notifications.
#include "platform/user/wnd.h"

// Buttons.
inline constexpr auto BS_PUSHBUTTON = 0x0000u;
inline constexpr auto BS_DEFPUSHBUTTON = 0x0001u;
inline constexpr auto BS_CHECKBOX = 0x0002u;
inline constexpr auto BS_AUTOCHECKBOX = 0x0003u;
inline constexpr auto BS_RADIOBUTTON = 0x0004u;
inline constexpr auto BS_3STATE = 0x0005u;
inline constexpr auto BS_AUTO3STATE = 0x0006u;
inline constexpr auto BS_GROUPBOX = 0x0007u;
inline constexpr auto BS_AUTORADIOBUTTON = 0x0009u;
inline constexpr auto BS_OWNERDRAW = 0x000Bu;
inline constexpr auto BS_TYPEMASK = 0x000Fu;
inline constexpr auto BS_LEFTTEXT = 0x0020u;
inline constexpr auto BM_GETCHECK = 0x00F0;
inline constexpr auto BM_SETCHECK = 0x00F1;
inline constexpr auto BM_GETSTATE = 0x00F2;
inline constexpr auto BM_SETSTATE = 0x00F3;
inline constexpr auto BM_SETSTYLE = 0x00F4;
inline constexpr auto BM_CLICK = 0x00F5;
inline constexpr auto BST_UNCHECKED = 0x0000;
inline constexpr auto BST_CHECKED = 0x0001;
inline constexpr auto BST_INDETERMINATE = 0x0002;
inline constexpr auto BST_PUSHED = 0x0004;
inline constexpr auto BST_FOCUS = 0x0008;
inline constexpr auto BN_CLICKED = 0;
inline constexpr auto BN_DOUBLECLICKED = 5;

// Static controls.
inline constexpr auto SS_LEFT = 0x0000u;
inline constexpr auto SS_CENTER = 0x0001u;
inline constexpr auto SS_RIGHT = 0x0002u;
inline constexpr auto SS_BLACKRECT = 0x0004u;
inline constexpr auto SS_GRAYRECT = 0x0005u;
inline constexpr auto SS_WHITERECT = 0x0006u;
inline constexpr auto SS_BLACKFRAME = 0x0007u;
inline constexpr auto SS_GRAYFRAME = 0x0008u;
inline constexpr auto SS_WHITEFRAME = 0x0009u;
inline constexpr auto SS_SIMPLE = 0x000Bu;
inline constexpr auto SS_LEFTNOWORDWRAP = 0x000Cu;
inline constexpr auto SS_OWNERDRAW = 0x000Du;
inline constexpr auto SS_ETCHEDFRAME = 0x0012u;
inline constexpr auto SS_TYPEMASK = 0x001Fu;
inline constexpr auto SS_NOPREFIX = 0x0080u;
inline constexpr auto SS_NOTIFY = 0x0100u;
inline constexpr auto SS_CENTERIMAGE = 0x0200u;
inline constexpr auto SS_SUNKEN = 0x1000u;
inline constexpr auto STN_CLICKED = 0;
inline constexpr auto STN_DBLCLK = 1;

// Edit fields.
inline constexpr auto ES_LEFT = 0x0000u;
inline constexpr auto ES_CENTER = 0x0001u;
inline constexpr auto ES_RIGHT = 0x0002u;
inline constexpr auto ES_MULTILINE = 0x0004u;
inline constexpr auto ES_UPPERCASE = 0x0008u;
inline constexpr auto ES_LOWERCASE = 0x0010u;
inline constexpr auto ES_PASSWORD = 0x0020u;
inline constexpr auto ES_AUTOVSCROLL = 0x0040u;
inline constexpr auto ES_AUTOHSCROLL = 0x0080u;
inline constexpr auto ES_NOHIDESEL = 0x0100u;
inline constexpr auto ES_READONLY = 0x0800u;
inline constexpr auto ES_WANTRETURN = 0x1000u;
inline constexpr auto ES_NUMBER = 0x2000u;
// The rich-edit class, a multi-line edit field here; it exists once
// AfxInitRichEdit has registered it.
inline constexpr char RICHEDIT_CLASS10A[] = "RICHEDIT";
LXAPI BOOL AfxInitRichEdit();
inline constexpr auto EM_GETSEL = 0x00B0;
inline constexpr auto EM_SETSEL = 0x00B1;
inline constexpr auto EM_GETMODIFY = 0x00B8;
inline constexpr auto EM_SETMODIFY = 0x00B9;
inline constexpr auto EM_REPLACESEL = 0x00C2;
inline constexpr auto EM_LIMITTEXT = 0x00C5;
inline constexpr auto EM_SETLIMITTEXT = EM_LIMITTEXT;
#define EM_SETREADONLY 0x00CF
inline constexpr auto EN_SETFOCUS = 0x0100;
inline constexpr auto EN_KILLFOCUS = 0x0200;
inline constexpr auto EN_CHANGE = 0x0300;
inline constexpr auto EN_UPDATE = 0x0400;
inline constexpr auto EN_MAXTEXT = 0x0501;

// List boxes.
inline constexpr auto LBS_NOTIFY = 0x0001u;
inline constexpr auto LBS_SORT = 0x0002u;
inline constexpr auto LBS_NOREDRAW = 0x0004u;
inline constexpr auto LBS_MULTIPLESEL = 0x0008u;
inline constexpr auto LBS_OWNERDRAWFIXED = 0x0010u;
inline constexpr auto LBS_HASSTRINGS = 0x0040u;
inline constexpr auto LBS_USETABSTOPS = 0x0080u;
inline constexpr auto LBS_NOINTEGRALHEIGHT = 0x0100u;
inline constexpr auto LBS_EXTENDEDSEL = 0x0800u;
inline constexpr auto LBS_DISABLENOSCROLL = 0x1000u;
inline constexpr auto LBS_STANDARD = (LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER);
inline constexpr auto LB_ADDSTRING = 0x0180;
inline constexpr auto LB_INSERTSTRING = 0x0181;
inline constexpr auto LB_DELETESTRING = 0x0182;
inline constexpr auto LB_RESETCONTENT = 0x0184;
inline constexpr auto LB_SETSEL = 0x0185;
inline constexpr auto LB_SETCURSEL = 0x0186;
inline constexpr auto LB_GETSEL = 0x0187;
inline constexpr auto LB_GETCURSEL = 0x0188;
inline constexpr auto LB_GETTEXT = 0x0189;
inline constexpr auto LB_GETTEXTLEN = 0x018A;
inline constexpr auto LB_GETCOUNT = 0x018B;
inline constexpr auto LB_SELECTSTRING = 0x018C;
inline constexpr auto LB_GETTOPINDEX = 0x018E;
#define LB_FINDSTRING 0x018F
inline constexpr auto LB_GETSELCOUNT = 0x0190;
inline constexpr auto LB_SETTOPINDEX = 0x0197;
inline constexpr auto LB_GETITEMRECT = 0x0198;
inline constexpr auto LB_GETITEMDATA = 0x0199;
inline constexpr auto LB_SETITEMDATA = 0x019A;
inline constexpr auto LB_SETITEMHEIGHT = 0x01A0;
inline constexpr auto LB_GETITEMHEIGHT = 0x01A1;
inline constexpr auto LB_FINDSTRINGEXACT = 0x01A2;
inline constexpr auto LB_ITEMFROMPOINT = 0x01A9;
inline constexpr auto LB_OKAY = 0;
inline constexpr auto LB_ERR = (-1);
inline constexpr auto LB_ERRSPACE = (-2);
inline constexpr auto LBN_ERRSPACE = (-2);
inline constexpr auto LBN_SELCHANGE = 1;
inline constexpr auto LBN_DBLCLK = 2;
inline constexpr auto LBN_SELCANCEL = 3;
inline constexpr auto LBN_SETFOCUS = 4;
inline constexpr auto LBN_KILLFOCUS = 5;

// Combo boxes.
inline constexpr auto CBS_SIMPLE = 0x0001u;
inline constexpr auto CBS_DROPDOWN = 0x0002u;
inline constexpr auto CBS_DROPDOWNLIST = 0x0003u;
inline constexpr auto CBS_OWNERDRAWFIXED = 0x0010u;
inline constexpr auto CBS_AUTOHSCROLL = 0x0040u;
inline constexpr auto CBS_SORT = 0x0100u;
inline constexpr auto CBS_HASSTRINGS = 0x0200u;
inline constexpr auto CBS_NOINTEGRALHEIGHT = 0x0400u;
inline constexpr auto CB_LIMITTEXT = 0x0141;
inline constexpr auto CB_ADDSTRING = 0x0143;
inline constexpr auto CB_DELETESTRING = 0x0144;
inline constexpr auto CB_GETCOUNT = 0x0146;
inline constexpr auto CB_GETCURSEL = 0x0147;
inline constexpr auto CB_GETLBTEXT = 0x0148;
inline constexpr auto CB_GETLBTEXTLEN = 0x0149;
inline constexpr auto CB_INSERTSTRING = 0x014A;
inline constexpr auto CB_RESETCONTENT = 0x014B;
inline constexpr auto CB_FINDSTRING = 0x014C;
inline constexpr auto CB_SELECTSTRING = 0x014D;
inline constexpr auto CB_SETCURSEL = 0x014E;
#define CB_SHOWDROPDOWN 0x014F
inline constexpr auto CB_GETITEMDATA = 0x0150;
inline constexpr auto CB_SETITEMDATA = 0x0151;
inline constexpr auto CB_GETDROPPEDCONTROLRECT = 0x0152;
inline constexpr auto CB_SETITEMHEIGHT = 0x0153;
inline constexpr auto CB_GETITEMHEIGHT = 0x0154;
inline constexpr auto CB_GETDROPPEDSTATE = 0x0157;
inline constexpr auto CB_FINDSTRINGEXACT = 0x0158;
inline constexpr auto CB_OKAY = 0;
inline constexpr auto CB_ERR = (-1);
inline constexpr auto CB_ERRSPACE = (-2);
inline constexpr auto CBN_ERRSPACE = (-1);
inline constexpr auto CBN_SELCHANGE = 1;
inline constexpr auto CBN_DBLCLK = 2;
inline constexpr auto CBN_SETFOCUS = 3;
inline constexpr auto CBN_KILLFOCUS = 4;
inline constexpr auto CBN_EDITCHANGE = 5;
inline constexpr auto CBN_EDITUPDATE = 6;
inline constexpr auto CBN_DROPDOWN = 7;
inline constexpr auto CBN_CLOSEUP = 8;
inline constexpr auto CBN_SELENDOK = 9;
inline constexpr auto CBN_SELENDCANCEL = 10;

// Answers to WM_GETDLGCODE.
inline constexpr auto DLGC_WANTARROWS = 0x0001;
inline constexpr auto DLGC_WANTTAB = 0x0002;
inline constexpr auto DLGC_WANTALLKEYS = 0x0004;
inline constexpr auto DLGC_HASSETSEL = 0x0008;
inline constexpr auto DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr auto DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr auto DLGC_RADIOBUTTON = 0x0040;
inline constexpr auto DLGC_WANTCHARS = 0x0080;
inline constexpr auto DLGC_STATIC = 0x0100;
inline constexpr auto DLGC_BUTTON = 0x2000;

// Notification macros for message maps: void handler().
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)

class LXAPI CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)
public:
  BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
};

class LXAPI CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)
public:
  BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCheck() const { return (int)SendMessage(BM_GETCHECK); }
  void SetCheck(int check) { SendMessage(BM_SETCHECK, (WPARAM)check); }
  UINT GetState() const { return (UINT)SendMessage(BM_GETSTATE); }
  void SetState(BOOL highlight) { SendMessage(BM_SETSTATE, (WPARAM)highlight); }
  UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
  void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }
  // Owner-drawn buttons draw themselves here; the parent passes WM_DRAWITEM on.
  virtual void DrawItem(LPDRAWITEMSTRUCT item);
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class LXAPI CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)
public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetSel(int start, int end, BOOL noScroll = FALSE) { SendMessage(EM_SETSEL, (WPARAM)start, end); (void)noScroll; }
  DWORD GetSel() const { return (DWORD)SendMessage(EM_GETSEL); }
  void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE) { SendMessage(EM_REPLACESEL, canUndo, (LPARAM)text); }
  void SetLimitText(UINT max) { SendMessage(EM_LIMITTEXT, max); }
  void LimitText(int max = 0) { SendMessage(EM_LIMITTEXT, (WPARAM)max); }
  BOOL SetReadOnly(BOOL readOnly = TRUE) { return (BOOL)SendMessage(EM_SETREADONLY, readOnly); }
  BOOL GetModify() const { return (BOOL)SendMessage(EM_GETMODIFY); }
  void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, modified); }
};

class LXAPI CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)
public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCount() const { return (int)SendMessage(LB_GETCOUNT); }
  int GetCurSel() const { return (int)SendMessage(LB_GETCURSEL); }
  int SetCurSel(int index) { return (int)SendMessage(LB_SETCURSEL, (WPARAM)index); }
  int GetTopIndex() const { return (int)SendMessage(LB_GETTOPINDEX); }
  int SetTopIndex(int index) { return (int)SendMessage(LB_SETTOPINDEX, (WPARAM)index); }
  int AddString(LPCTSTR text) { return (int)SendMessage(LB_ADDSTRING, 0, (LPARAM)text); }
  int InsertString(int index, LPCTSTR text) { return (int)SendMessage(LB_INSERTSTRING, (WPARAM)index, (LPARAM)text); }
  int DeleteString(UINT index) { return (int)SendMessage(LB_DELETESTRING, index); }
  void ResetContent() { SendMessage(LB_RESETCONTENT); }
  int GetText(int index, LPTSTR buffer) const { return (int)SendMessage(LB_GETTEXT, (WPARAM)index, (LPARAM)buffer); }
  void GetText(int index, CString& text) const;
  int GetTextLen(int index) const { return (int)SendMessage(LB_GETTEXTLEN, (WPARAM)index); }
  DWORD_PTR GetItemData(int index) const { return (DWORD_PTR)SendMessage(LB_GETITEMDATA, (WPARAM)index); }
  int SetItemData(int index, DWORD_PTR data) { return (int)SendMessage(LB_SETITEMDATA, (WPARAM)index, (LPARAM)data); }
  int FindString(int startAfter, LPCTSTR text) const {
    return (int)SendMessage(LB_FINDSTRING, (WPARAM)startAfter, (LPARAM)text);
  }
  int FindStringExact(int startAfter, LPCTSTR text) const {
    return (int)SendMessage(LB_FINDSTRINGEXACT, (WPARAM)startAfter, (LPARAM)text);
  }
  int SelectString(int startAfter, LPCTSTR text) {
    return (int)SendMessage(LB_SELECTSTRING, (WPARAM)startAfter, (LPARAM)text);
  }
  int GetItemRect(int index, LPRECT rect) const { return (int)SendMessage(LB_GETITEMRECT, (WPARAM)index, (LPARAM)rect); }
  int GetItemHeight(int index) const { return (int)SendMessage(LB_GETITEMHEIGHT, (WPARAM)index); }
  // The row under a client point; the high word is 1 when the point is outside every row.
  UINT ItemFromPoint(CPoint point, BOOL& outside) const;
};

class LXAPI CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)
public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCount() const { return (int)SendMessage(CB_GETCOUNT); }
  int GetCurSel() const { return (int)SendMessage(CB_GETCURSEL); }
  int SetCurSel(int index) { return (int)SendMessage(CB_SETCURSEL, (WPARAM)index); }
  int AddString(LPCTSTR text) { return (int)SendMessage(CB_ADDSTRING, 0, (LPARAM)text); }
  int InsertString(int index, LPCTSTR text) { return (int)SendMessage(CB_INSERTSTRING, (WPARAM)index, (LPARAM)text); }
  int DeleteString(UINT index) { return (int)SendMessage(CB_DELETESTRING, index); }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
  int GetLBText(int index, LPTSTR buffer) const {
    return (int)SendMessage(CB_GETLBTEXT, (WPARAM)index, (LPARAM)buffer);
  }
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const { return (int)SendMessage(CB_GETLBTEXTLEN, (WPARAM)index); }
  DWORD_PTR GetItemData(int index) const { return (DWORD_PTR)SendMessage(CB_GETITEMDATA, (WPARAM)index); }
  int SetItemData(int index, DWORD_PTR data) { return (int)SendMessage(CB_SETITEMDATA, (WPARAM)index, (LPARAM)data); }
  int FindString(int startAfter, LPCTSTR text) const {
    return (int)SendMessage(CB_FINDSTRING, (WPARAM)startAfter, (LPARAM)text);
  }
  int FindStringExact(int startAfter, LPCTSTR text) const {
    return (int)SendMessage(CB_FINDSTRINGEXACT, (WPARAM)startAfter, (LPARAM)text);
  }
  int SelectString(int startAfter, LPCTSTR text) {
    return (int)SendMessage(CB_SELECTSTRING, (WPARAM)startAfter, (LPARAM)text);
  }
  void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, show); }
  BOOL GetDroppedState() const { return (BOOL)SendMessage(CB_GETDROPPEDSTATE); }
  int GetItemHeight(int index) const { return (int)SendMessage(CB_GETITEMHEIGHT, (WPARAM)index); }
};
