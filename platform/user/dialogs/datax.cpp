#include "platform/user/dialogs/datax.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <string>
#include <cfloat>
#include <cstdlib>
#include <cstring>

#include "platform/core/exceptions.h"
#include "platform/user/controls/controls.h"
#include "platform/user/input.h"
#include "platform/user/windowtable.h"

namespace {

CString ControlText(HWND control) {
  int length = GetWindowTextLength(control);
  std::string buffer((size_t)std::max(length, 0) + 1, '\0');
  int got = GetWindowText(control, buffer.data(), length + 1);
  return CString(buffer.data(), got);
}

CString Trimmed(HWND control) {
  CString text = ControlText(control);
  text.Trim();
  return text;
}

[[noreturn]] void FailWith(CDataExchange* dx, const char* message) {
  AfxMessageBox(message, MB_ICONEXCLAMATION);
  dx->Fail();
}

bool ParseLong(const CString& text, bool allowSign, long long& out) {
  const char* p = text;
  if (!*p) return false;
  const char* digits = p;
  if (*digits == '-' || *digits == '+') {
    if (!allowSign && *digits == '-') return false;
    ++digits;
  }
  if (!*digits) return false;
  for (const char* q = digits; *q; ++q)
    if (!isdigit((unsigned char)*q)) return false;
  errno = 0;
  out = strtoll(p, nullptr, 10);
  return errno == 0;
}

// Decimal numbers only: digits, one point, an exponent; no names or hex.
bool ParseDouble(const CString& text, double& out) {
  const char* p = text;
  if (!*p) return false;
  for (const char* q = p; *q; ++q)
    if (!isdigit((unsigned char)*q) && !strchr("+-.eE", *q)) return false;
  char* end = nullptr;
  out = strtod(p, &end);
  return end && *end == 0;
}

template <class T>
void ExchangeInteger(CDataExchange* dx, int id, T& value, long long minimum, long long maximum, bool isSigned) {
  HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    long long parsed;
    if (!ParseLong(Trimmed(control), isSigned, parsed) || parsed < minimum || parsed > maximum)
      FailWith(dx, "Please enter an integer.");
    value = (T)parsed;
  } else {
    CString text;
    if (isSigned)
      text.Format("%lld", (long long)value);
    else
      text.Format("%llu", (unsigned long long)value);
    SetWindowText(control, text);
  }
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
  if (!control) {
    // A template without the control is a programming fault; the exchange stops.
    AfxThrowNotSupportedException();
  }
  m_hWndLastControl = control;
  return control;
}

void CDataExchange::Fail() {
  if (m_hWndLastControl && m_bSaveAndValidate) {
    ::SetFocus(m_hWndLastControl);
    if (lxuser::WindowRecord* w = lxuser::Find(m_hWndLastControl);
        w && lxuser::FindClass("EDIT") == w->windowClass)
      SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
  }
  AfxThrowUserException();
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate)
    value = ControlText(control);
  else
    SetWindowText(control, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) { ExchangeInteger(dx, id, value, INT32_MIN, INT32_MAX, true); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { ExchangeInteger(dx, id, value, 0, UINT32_MAX, false); }
void DDX_Text(CDataExchange* dx, int id, long& value) { ExchangeInteger(dx, id, value, INT32_MIN, INT32_MAX, true); }

void DDX_Text(CDataExchange* dx, int id, double& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    double parsed;
    if (!ParseDouble(Trimmed(control), parsed)) FailWith(dx, "Please enter a number.");
    value = parsed;
  } else {
    CString text;
    text.Format("%.*g", DBL_DIG, value);
    SetWindowText(control, text);
  }
}

void DDX_Text(CDataExchange* dx, int id, float& value) {
  double wide = value;
  HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    if (!ParseDouble(Trimmed(control), wide) || wide > FLT_MAX || wide < -FLT_MAX) FailWith(dx, "Please enter a number.");
    value = (float)wide;
  } else {
    CString text;
    text.Format("%.*g", FLT_DIG, wide);
    SetWindowText(control, text);
  }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate)
    value = (int)SendMessage(control, BM_GETCHECK, 0, 0);
  else
    SendMessage(control, BM_SETCHECK, (WPARAM)std::clamp(value, 0, 2), 0);
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
  HWND first = dx->PrepareCtrl(id);
  lxuser::WindowRecord* w = lxuser::Find(first);
  lxuser::WindowRecord* parent = w ? lxuser::Find(w->parent) : nullptr;
  if (!parent) return;
  if (dx->m_bSaveAndValidate) value = -1;
  const auto& order = parent->children;
  auto it = std::find(order.begin(), order.end(), first);
  int index = 0;
  for (; it != order.end(); ++it) {
    if (it != order.begin() && *it != first && (GetWindowLong(*it, GWL_STYLE) & WS_GROUP)) break;
    UINT type = (DWORD)GetWindowLong(*it, GWL_STYLE) & BS_TYPEMASK;
    if (type != BS_RADIOBUTTON && type != BS_AUTORADIOBUTTON) continue;
    if (dx->m_bSaveAndValidate) {
      if (SendMessage(*it, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
    } else {
      SendMessage(*it, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    ++index;
  }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate)
    index = (int)SendMessage(control, CB_GETCURSEL, 0, 0);
  else
    SendMessage(control, CB_SETCURSEL, (WPARAM)index, 0);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    value = ControlText(control);
  } else if (SendMessage(control, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)(const char*)value) == CB_ERR) {
    SetWindowText(control, value);
  }
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate)
    index = (int)SendMessage(control, LB_GETCURSEL, 0, 0);
  else
    SendMessage(control, LB_SETCURSEL, (WPARAM)index, 0);
}

void DDX_LBString(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    int index = (int)SendMessage(control, LB_GETCURSEL, 0, 0);
    int length = index < 0 ? -1 : (int)SendMessage(control, LB_GETTEXTLEN, (WPARAM)index, 0);
    if (length < 0) {
      value.Empty();
      return;
    }
    std::string buffer((size_t)length + 1, '\0');
    SendMessage(control, LB_GETTEXT, (WPARAM)index, (LPARAM)buffer.data());
    value = CString(buffer.data(), length);
  } else {
    SendMessage(control, LB_SELECTSTRING, (WPARAM)-1, (LPARAM)(const char*)value);
  }
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd) return;
  HWND hwnd = dx->PrepareCtrl(id);
  if (!control.SubclassWindow(hwnd)) AfxThrowNotSupportedException();
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum) {
  if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  CString message;
  message.Format("Please enter an integer between %d and %d.", minimum, maximum);
  FailWith(dx, message);
}

void DDV_MinMaxDouble(CDataExchange* dx, double value, double minimum, double maximum) {
  if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  CString message;
  message.Format("Please enter a number between %g and %g.", minimum, maximum);
  FailWith(dx, message);
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int count) {
  if (dx->m_bSaveAndValidate && value.GetLength() > count) {
    CString message;
    message.Format("Please enter no more than %d characters.", count);
    FailWith(dx, message);
  }
  if (!dx->m_bSaveAndValidate && dx->m_hWndLastControl) SendMessage(dx->m_hWndLastControl, EM_LIMITTEXT, (WPARAM)count, 0);
}

BOOL SetDlgItemText(HWND dialog, int id, LPCTSTR text) { return SetWindowText(GetDlgItem(dialog, id), text); }

UINT GetDlgItemText(HWND dialog, int id, LPTSTR buffer, int size) {
  return (UINT)GetWindowText(GetDlgItem(dialog, id), buffer, size);
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  CString text;
  if (isSigned)
    text.Format("%d", (int)value);
  else
    text.Format("%u", value);
  return SetDlgItemText(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  HWND control = GetDlgItem(dialog, id);
  long long parsed = 0;
  bool ok = control && ParseLong(Trimmed(control), isSigned, parsed) &&
            (isSigned ? parsed >= INT32_MIN && parsed <= INT32_MAX : parsed >= 0 && parsed <= UINT32_MAX);
  if (translated) *translated = ok;
  return ok ? (UINT)parsed : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND control = GetDlgItem(dialog, id);
  if (!control) return FALSE;
  SendMessage(control, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) { return (UINT)SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0); }

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
  for (int id = first; id <= last; ++id) CheckDlgButton(dialog, id, id == check ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  lxuser::WindowRecord* d = lxuser::Find(dialog);
  if (!d || d->children.empty()) return nullptr;
  const auto& order = d->children;
  int count = (int)order.size();
  int at = (int)(std::find(order.begin(), order.end(), control) - order.begin());
  if (at == count) at = previous ? 0 : count - 1;
  for (int step = 1; step <= count; ++step) {
    HWND candidate = order[(size_t)((at + (previous ? count - step : step)) % count)];
    DWORD style = (DWORD)GetWindowLong(candidate, GWL_STYLE);
    if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) return candidate;
  }
  return nullptr;
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    DoDataExchange(&dx);
    return TRUE;
  } catch (CUserException* e) {
    e->Delete();
    return FALSE;
  }
}

void CWnd::DoDataExchange(CDataExchange*) {}
void CWnd::SetDlgItemText(int id, LPCTSTR text) { ::SetDlgItemText(m_hWnd, id, text); }

int CWnd::GetDlgItemText(int id, CString& text) const {
  HWND control = ::GetDlgItem(m_hWnd, id);
  text = control ? ControlText(control) : CString();
  return text.GetLength();
}

void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
void CWnd::CheckRadioButton(int first, int last, int check) { ::CheckRadioButton(m_hWnd, first, last, check); }
