#pragma once
// Dialog data exchange: DoDataExchange moves values between members and the
// dialog's controls, to the controls with UpdateData(FALSE) and back, with
// checks, by UpdateData(TRUE). A value that does not convert shows a message
// and fails the exchange (the focus goes to that control).
#include "platform/user/wnd.h"

class LXAPI CDataExchange {
public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  // The control the next exchange works on; a missing control fails the exchange.
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
  // Shows nothing itself: the focus goes to the last control and CUserException is thrown.
  [[noreturn]] void Fail();

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  HWND m_hWndLastControl = nullptr;
};

LXAPI void DDX_Text(CDataExchange* dx, int id, CString& value);
LXAPI void DDX_Text(CDataExchange* dx, int id, int& value);
LXAPI void DDX_Text(CDataExchange* dx, int id, UINT& value);
LXAPI void DDX_Text(CDataExchange* dx, int id, long& value);
LXAPI void DDX_Text(CDataExchange* dx, int id, double& value);
LXAPI void DDX_Text(CDataExchange* dx, int id, float& value);
LXAPI void DDX_Check(CDataExchange* dx, int id, int& value);
// The radio group starting at id: the index of the checked button, -1 for none.
LXAPI void DDX_Radio(CDataExchange* dx, int id, int& value);
LXAPI void DDX_CBIndex(CDataExchange* dx, int id, int& index);
LXAPI void DDX_CBString(CDataExchange* dx, int id, CString& value);
LXAPI void DDX_LBIndex(CDataExchange* dx, int id, int& index);
LXAPI void DDX_LBString(CDataExchange* dx, int id, CString& value);
// Subclasses the control with the object the first time.
LXAPI void DDX_Control(CDataExchange* dx, int id, CWnd& control);
LXAPI void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum);
LXAPI void DDV_MinMaxDouble(CDataExchange* dx, double value, double minimum, double maximum);
LXAPI void DDV_MaxChars(CDataExchange* dx, const CString& value, int count);

LXAPI BOOL SetDlgItemText(HWND dialog, int id, LPCTSTR text);
LXAPI UINT GetDlgItemText(HWND dialog, int id, LPTSTR buffer, int size);
LXAPI BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
LXAPI UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
LXAPI BOOL CheckDlgButton(HWND dialog, int id, UINT check);
LXAPI UINT IsDlgButtonChecked(HWND dialog, int id);
LXAPI BOOL CheckRadioButton(HWND dialog, int first, int last, int check);
// The next (or previous) control that takes Tab, in z-order, wrapping round.
LXAPI HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
