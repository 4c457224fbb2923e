#include "platform/user/dialogs/dialog.h"

#include "platform/core/exceptions.h"
#include "platform/core/resources.h"
#include "platform/user/input.h"
#include "platform/user/metrics.h"
#include "platform/user/msgqueue.h"
#include "platform/user/paint.h"
#include "platform/user/windowtable.h"
#include "platform/user/winapp.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

BOOL IsClass(HWND hwnd, LPCTSTR name) {
  lxuser::WindowRecord* w = lxuser::Find(hwnd);
  return w && w->windowClass == lxuser::FindClass(name);
}

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_pParentWnd(parent), m_nIDHelp(templateId), m_nTemplateId(templateId) {}

CDialog::CDialog(LPCTSTR templateName, CWnd* parent) : m_pParentWnd(parent) {
  if (IS_INTRESOURCE(templateName))
    m_nTemplateId = (UINT)(ULONG_PTR)templateName;
  else
    m_strTemplateName = templateName;
}

CDialog::~CDialog() {
  if (m_hWnd) DestroyWindow();
  if (m_hFont) DeleteObject(m_hFont);
}

BOOL CDialog::InitModalIndirect(const char* templateText, CWnd* parent) {
  m_strTemplateText = templateText ? templateText : "";
  m_nTemplateId = 0;
  m_strTemplateName.Empty();
  if (parent) m_pParentWnd = parent;
  return !m_strTemplateText.IsEmpty();
}

BOOL CDialog::LoadTemplate(LxDialogTemplate& out) const {
  CString error;
  if (!m_strTemplateText.IsEmpty())
    return LxParseDialogTemplate(m_strTemplateText, (size_t)m_strTemplateText.GetLength(), out, &error);
  LPCSTR name = m_nTemplateId ? MAKEINTRESOURCE(m_nTemplateId) : (LPCSTR)m_strTemplateName;
  if (!m_nTemplateId && m_strTemplateName.IsEmpty()) return FALSE;
  HINSTANCE module = AfxFindResourceHandle(name, RT_DIALOG);
  HRSRC found = FindResource(module, name, RT_DIALOG);
  if (!found) return FALSE;
  const char* text = (const char*)LockResource(LoadResource(module, found));
  return text && LxParseDialogTemplate(text, SizeofResource(module, found), out, &error);
}

HWND CDialog::OwnerWindow() const {
  CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  if (!parent || !parent->m_hWnd || parent == this) return nullptr;
  HWND top = lxuser::TopLevelOf(parent->m_hWnd);
  return top ? top : parent->m_hWnd;
}

BOOL CDialog::CreateFromTemplate(const LxDialogTemplate& t, HWND owner) {
  // The font and the dialog units it gives.
  if (m_hFont) DeleteObject(m_hFont);
  m_hFont = nullptr;
  if (t.pointSize > 0)
    m_hFont = CreateFont(-MulDiv(t.pointSize, 96, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                         t.fontName);
  HFONT font = m_hFont ? m_hFont : (HFONT)GetStockObject(DEFAULT_GUI_FONT);
  HDC screen = ::GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, font);
  SIZE extent{0, 0};
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  GetTextExtentPoint32(screen, kAlphabet, 52, &extent);
  TEXTMETRIC tm{};
  GetTextMetrics(screen, &tm);
  SelectObject(screen, old);
  ::ReleaseDC(nullptr, screen);
  m_baseUnits.cx = extent.cx > 0 ? (extent.cx / 26 + 1) / 2 : 6;
  m_baseUnits.cy = tm.tmHeight > 0 ? tm.tmHeight : 13;

  DWORD style = t.style & ~WS_VISIBLE;
  CRect client = t.rect;
  MapDialogRect(&client);
  CRect insets = lxuser::FrameInsets(style, t.exStyle);
  int width = client.Width() + insets.left + insets.right;
  int height = client.Height() + insets.top + insets.bottom;
  CPoint at(client.left, client.top);
  if (owner && (style & WS_CHILD)) {
    // A dialog inside another window (a page) sits at its template position.
  } else if (HWND around = owner) {
    CRect area;
    ::GetWindowRect(around, &area);
    at = CPoint(area.left + (area.Width() - width) / 2, area.top + (area.Height() - height) / 2);
  } else {
    CRect area = lxuser::ScreenRect();
    at = CPoint((area.Width() - width) / 2, (area.Height() - height) / 2);
  }
  CREATESTRUCT cs{nullptr, nullptr, nullptr, owner, height, width, at.y, at.x, (LONG)style, t.caption, "#32770",
                  t.exStyle};
  if (!lxuser::CreateWindowFor(this, cs)) return FALSE;
  HWND dialog = m_hWnd;
  SendMessage(WM_SETFONT, (WPARAM)font, FALSE);

  m_nDefId = IDOK;
  for (const LxDialogItem& item : t.items) {
    CRect r = item.rect;
    MapDialogRect(&r);
    DWORD itemStyle = item.style | WS_CHILD;
    DWORD itemEx = item.exStyle;
    // Framed fields get the sunken edge of the 3-D look instead of a flat border.
    if ((itemStyle & WS_BORDER) && (item.className.CompareNoCase("EDIT") == 0 ||
                                    item.className.CompareNoCase("LISTBOX") == 0 ||
                                    item.className.CompareNoCase("COMBOBOX") == 0)) {
      itemStyle &= ~WS_BORDER;
      itemEx |= WS_EX_CLIENTEDGE;
    }
    CREATESTRUCT ics{nullptr, nullptr, (HMENU)(UINT_PTR)(UINT)(WORD)item.id, dialog, r.Height(), r.Width(), r.top,
                     r.left, (LONG)itemStyle, item.text, item.className, itemEx};
    HWND control = lxuser::CreateWindowFor(nullptr, ics);
    if (!control) {
      ::DestroyWindow(dialog);
      return FALSE;
    }
    // Controls keep the template's order in the z-order, which is the tab order.
    ::SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SendMessage(control, WM_SETFONT, (WPARAM)font, FALSE);
    if (IsClass(control, "BUTTON") && (itemStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON) m_nDefId = (UINT)(WORD)item.id;
  }
  HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  if (SendMessage(WM_INITDIALOG, (WPARAM)first, 0) && first && ::IsWindow(first)) ::SetFocus(first);
  return ::IsWindow(dialog);
}

INT_PTR CDialog::DoModal() {
  LxDialogTemplate t;
  if (!LoadTemplate(t)) return -1;
  HWND owner = OwnerWindow();
  BOOL disabledOwner = owner && ::IsWindowEnabled(owner);
  if (disabledOwner) ::EnableWindow(owner, FALSE);
  m_bModal = TRUE;
  m_nModalResult = -1;
  if (!CreateFromTemplate(t, owner)) {
    m_bModal = FALSE;
    if (disabledOwner) ::EnableWindow(owner, TRUE);
    return -1;
  }
  // The owner takes the activation back before the dialog goes.
  if (m_bModal && m_nModalResult == -1) {
    ShowWindow(SW_SHOW);
    RunModalLoop();
  }
  if (disabledOwner) ::EnableWindow(owner, TRUE);
  if (owner && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(owner);
  if (m_hWnd) {
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    DestroyWindow();
  }
  m_bModal = FALSE;
  return m_nModalResult;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_nTemplateId = templateId;
  m_strTemplateText.Empty();
  if (parent) m_pParentWnd = parent;
  LxDialogTemplate t;
  if (!LoadTemplate(t) || !CreateFromTemplate(t, OwnerWindow())) return FALSE;
  if (t.style & WS_VISIBLE) ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CDialog::Create(LPCTSTR templateName, CWnd* parent) {
  if (IS_INTRESOURCE(templateName)) return Create((UINT)(ULONG_PTR)templateName, parent);
  m_nTemplateId = 0;
  m_strTemplateName = templateName;
  m_strTemplateText.Empty();
  if (parent) m_pParentWnd = parent;
  LxDialogTemplate t;
  if (!LoadTemplate(t) || !CreateFromTemplate(t, OwnerWindow())) return FALSE;
  if (t.style & WS_VISIBLE) ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CDialog::CreateIndirect(const char* templateText, CWnd* parent) {
  if (!InitModalIndirect(templateText, parent)) return FALSE;
  LxDialogTemplate t;
  if (!LoadTemplate(t) || !CreateFromTemplate(t, OwnerWindow())) return FALSE;
  if (t.style & WS_VISIBLE) ShowWindow(SW_SHOW);
  return TRUE;
}

void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  if (m_bModal)
    EndModalLoop(result);
  else
    ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnClose() { SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (!control || !control->m_hWnd) return;
  control->SetFocus();
  if (IsClass(control->m_hWnd, "EDIT")) control->SendMessage(EM_SETSEL, 0, -1);
}

void CDialog::NextDlgCtrl() {
  if (HWND next = GetNextDlgTabItem(m_hWnd, ::GetFocus(), FALSE)) GotoDlgCtrl(CWnd::FromHandle(next));
}

void CDialog::PrevDlgCtrl() {
  if (HWND previous = GetNextDlgTabItem(m_hWnd, ::GetFocus(), TRUE)) GotoDlgCtrl(CWnd::FromHandle(previous));
}

void CDialog::SetDefID(UINT id) { m_nDefId = id; }
DWORD CDialog::GetDefID() const { return MAKELONG(m_nDefId, 0x534B); }

void CDialog::MapDialogRect(LPRECT rect) const {
  rect->left = MulDiv(rect->left, m_baseUnits.cx, 4);
  rect->right = MulDiv(rect->right, m_baseUnits.cx, 4);
  rect->top = MulDiv(rect->top, m_baseUnits.cy, 8);
  rect->bottom = MulDiv(rect->bottom, m_baseUnits.cy, 8);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN || !m_hWnd) return FALSE;
  if (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd)) return FALSE;
  UINT code = msg->hwnd != m_hWnd ? (UINT)::SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, (LPARAM)msg) : 0;
  if (code & DLGC_WANTALLKEYS) return FALSE;
  switch (msg->wParam) {
    case VK_RETURN: {
      // A focused push button is the one Enter presses; otherwise the default one.
      UINT id = m_nDefId;
      if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) id = (UINT)::GetDlgCtrlID(msg->hwnd);
      HWND button = ::GetDlgItem(m_hWnd, (int)id);
      if (button && !::IsWindowEnabled(button)) return TRUE;
      SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)button);
      return TRUE;
    }
    case VK_ESCAPE:
      SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)::GetDlgItem(m_hWnd, IDCANCEL));
      return TRUE;
    case VK_TAB:
      if (code & DLGC_WANTTAB) return FALSE;
      if (GetKeyState(VK_SHIFT) < 0)
        PrevDlgCtrl();
      else
        NextDlgCtrl();
      return TRUE;
    default:
      return FALSE;
  }
}
