/*
 * Runs the print box, or answers with the default printer without showing one. m_pd carries the
 * caller's flags and page limits in and the choices out, while m_strDevice names the printer that
 * CreatePrinterDC opens. OnInitDialog loads the controls from both, UpdateRangeControls keeps the
 * page fields in step with the radio buttons, and OnOK checks and stores what was entered.
 */
#include "platform/user/dialogs/printdialog.h"

#include <algorithm>

#include "platform/gdi/gdi.h"

namespace {

const char kPrintTemplate[] = R"(DIALOG 0, 0, 220, 130
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Print"
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT "&Printer:", -1, 7, 9, 40, 8
    COMBOBOX 1139, 50, 7, 163, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
    AUTOCHECKBOX "Print to fi&le", 1040, 50, 24, 100, 10
    GROUPBOX "Print range", -1, 7, 40, 206, 46
    CONTROL "&All", 1056, "Button", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 14, 52, 60, 10
    CONTROL "Pa&ges", 1058, "Button", BS_AUTORADIOBUTTON, 14, 68, 40, 10
    LTEXT "&from:", -1, 60, 69, 20, 8
    EDITTEXT 1152, 82, 67, 30, 12, ES_NUMBER
    LTEXT "&to:", -1, 118, 69, 14, 8
    EDITTEXT 1153, 134, 67, 30, 12, ES_NUMBER
    LTEXT "&Copies:", -1, 7, 94, 40, 8
    EDITTEXT 1154, 50, 92, 30, 12, ES_NUMBER
    DEFPUSHBUTTON "OK", IDOK, 109, 110, 50, 14
    PUSHBUTTON "Cancel", IDCANCEL, 163, 110, 50, 14
END
)";

}  // namespace

BEGIN_MESSAGE_MAP(CPrintDialog, CDialog)
  ON_BN_CLICKED(IDC_PRINT_ALL, OnRangeClicked)
  ON_BN_CLICKED(IDC_PRINT_PAGES, OnRangeClicked)
END_MESSAGE_MAP()

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent) {
  m_pParentWnd = parent;
  m_pd.Flags = flags | (printSetupOnly ? PD_PRINTSETUP : 0);
}

// Without a page range both getters answer -1, so the page numbers left in m_pd are not mistaken
// for a choice.
int CPrintDialog::GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }
int CPrintDialog::GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }

// Makes a new DC on each call, which whoever receives it must delete; nullptr while no printer is
// known.
HDC CPrintDialog::CreatePrinterDC() {
  return m_strDevice.IsEmpty() ? nullptr : ::CreateDC(nullptr, m_strDevice, nullptr, nullptr);
}

// Fails when there is no default printer, or when a DC was asked for and cannot be made; DoModal
// reports either as IDCANCEL.
BOOL CPrintDialog::GetDefaults() {
  m_strDevice = LxGetDefaultPrinter();
  if (m_strDevice.IsEmpty()) return FALSE;
  if (m_pd.Flags & PD_RETURNDC) {
    m_pd.hDC = CreatePrinterDC();
    if (!m_pd.hDC) return FALSE;
  }
  return TRUE;
}

INT_PTR CPrintDialog::DoModal() {
  if (m_pd.Flags & PD_RETURNDEFAULT) return GetDefaults() ? IDOK : IDCANCEL;
  // -1 tells a box that could not be built from one the user cancelled.
  if (!InitModalIndirect(kPrintTemplate, m_pParentWnd)) return -1;
  return CDialog::DoModal();
}

BOOL CPrintDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // A printer chosen earlier goes before the system default. If it is no longer in the list
  // nothing is selected, and OnOK asks for a printer.
  const CString current = m_strDevice.IsEmpty() ? LxGetDefaultPrinter() : m_strDevice;
  for (const CString& name : LxGetPrinterNames()) {
    const int item = (int)SendDlgItemMessage(IDC_PRINT_PRINTER, CB_ADDSTRING, 0, (LPARAM)(LPCSTR)name);
    if (name == current) SendDlgItemMessage(IDC_PRINT_PRINTER, CB_SETCURSEL, (WPARAM)item);
  }
  CheckDlgButton(IDC_PRINT_TO_FILE, (m_pd.Flags & PD_PRINTTOFILE) ? BST_CHECKED : BST_UNCHECKED);
  if (m_pd.Flags & PD_HIDEPRINTTOFILE) GetDlgItem(IDC_PRINT_TO_FILE)->ShowWindow(SW_HIDE);
  if (m_pd.Flags & PD_DISABLEPRINTTOFILE) GetDlgItem(IDC_PRINT_TO_FILE)->EnableWindow(FALSE);
  // Clears the other button of the group as it checks one. It must come before
  // UpdateRangeControls, which reads the buttons.
  CheckRadioButton(IDC_PRINT_ALL, IDC_PRINT_PAGES, (m_pd.Flags & PD_PAGENUMS) ? IDC_PRINT_PAGES : IDC_PRINT_ALL);
  ::SetDlgItemInt(m_hWnd, IDC_PRINT_FROM, m_pd.nFromPage, FALSE);
  ::SetDlgItemInt(m_hWnd, IDC_PRINT_TO, m_pd.nToPage, FALSE);
  ::SetDlgItemInt(m_hWnd, IDC_PRINT_COPIES, std::max<WORD>(m_pd.nCopies, 1), FALSE);
  UpdateRangeControls();
  return TRUE;
}

void CPrintDialog::UpdateRangeControls() {
  const BOOL pages = !(m_pd.Flags & PD_NOPAGENUMS);
  GetDlgItem(IDC_PRINT_PAGES)->EnableWindow(pages);
  // The page fields need both: ranges allowed by the caller and the Pages button checked.
  const BOOL range = pages && IsDlgButtonChecked(IDC_PRINT_PAGES) == BST_CHECKED;
  GetDlgItem(IDC_PRINT_FROM)->EnableWindow(range);
  GetDlgItem(IDC_PRINT_TO)->EnableWindow(range);
}

void CPrintDialog::OnRangeClicked() { UpdateRangeControls(); }

void CPrintDialog::OnOK() {
  const int item = (int)SendDlgItemMessage(IDC_PRINT_PRINTER, CB_GETCURSEL);
  // -1 covers a missing selection as well as a failed length query (CB_ERR is negative), so one
  // test handles both.
  const int length = item < 0 ? -1 : (int)SendDlgItemMessage(IDC_PRINT_PRINTER, CB_GETLBTEXTLEN, (WPARAM)item);
  if (length < 0) {
    AfxMessageBox("Select a printer.", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CString name;
  // The length leaves out the terminating zero, hence the extra character. ReleaseBuffer then sets
  // the string's length from what was written.
  SendDlgItemMessage(IDC_PRINT_PRINTER, CB_GETLBTEXT, (WPARAM)item, (LPARAM)name.GetBuffer(length + 1));
  name.ReleaseBuffer();

  BOOL ok = FALSE;
  const UINT copies = ::GetDlgItemInt(m_hWnd, IDC_PRINT_COPIES, &ok, FALSE);
  // An odd number of copies is corrected, not refused: 0 or an empty field gives 1, and 70000
  // gives 65535, the most a WORD holds.
  m_pd.nCopies = (WORD)(ok ? std::clamp<UINT>(copies, 1, 0xFFFF) : 1);
  // Both flags are rebuilt from the controls, so a choice from an earlier run does not linger.
  m_pd.Flags &= ~(PD_PRINTTOFILE | PD_PAGENUMS);
  // A hidden check box cannot set the flag, even if the caller passed PD_PRINTTOFILE and it was
  // checked at the start.
  if (IsDlgButtonChecked(IDC_PRINT_TO_FILE) == BST_CHECKED && !(m_pd.Flags & PD_HIDEPRINTTOFILE))
    m_pd.Flags |= PD_PRINTTOFILE;
  if (!(m_pd.Flags & PD_NOPAGENUMS) && IsDlgButtonChecked(IDC_PRINT_PAGES) == BST_CHECKED) {
    BOOL okFrom = FALSE, okTo = FALSE;
    const UINT from = ::GetDlgItemInt(m_hWnd, IDC_PRINT_FROM, &okFrom, FALSE), to = ::GetDlgItemInt(m_hWnd, IDC_PRINT_TO, &okTo, FALSE);
    // The limits themselves are allowed. Checking before the casts below also keeps a number too
    // large for a WORD from wrapping into range, since nMaxPage bounds it.
    if (!okFrom || !okTo || from < m_pd.nMinPage || to < m_pd.nMinPage || from > m_pd.nMaxPage ||
        to > m_pd.nMaxPage) {
      CString text;
      text.Format("Enter page numbers from %u to %u.", m_pd.nMinPage, m_pd.nMaxPage);
      AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    m_pd.Flags |= PD_PAGENUMS;
    m_pd.nFromPage = (WORD)from;
    m_pd.nToPage = (WORD)to;
  }
  // Must come before CreatePrinterDC, which opens the printer named here.
  m_strDevice = name;
  if (m_pd.Flags & PD_RETURNDC) {
    // The DC of an earlier run is deleted first, since overwriting the handle would leak it. A
    // caller must therefore not keep using the old handle after another OK.
    if (m_pd.hDC) ::DeleteDC(m_pd.hDC);
    m_pd.hDC = CreatePrinterDC();
  }
  CDialog::OnOK();
}
