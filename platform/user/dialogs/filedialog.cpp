/*
 * Runs the open and save box: a text template makes the controls, and the typed name is completed
 * and checked before the box may close. The constructor splits the filter into pairs of
 * description and pattern, OnInitDialog fills the controls from the members, and OnOK reads them
 * back. m_strPathName is both the text shown first and the result; OnOK writes it only after its
 * checks pass, so a cancelled box leaves it as it was.
 */
#include "platform/user/dialogs/filedialog.h"

#include <sys/stat.h>

#include "platform/core/msgbox.h"

namespace {

const char kTemplate[] =
    "DIALOG 0, 0, 260, 62\n"
    "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
    "FONT 8, \"MS Sans Serif\"\n"
    "BEGIN\n"
    "  LTEXT \"File &name:\", -1, 7, 9, 50, 8\n"
    "  EDITTEXT 1152, 60, 7, 136, 12\n"
    "  LTEXT \"Save as &type:\", -1, 7, 27, 50, 8\n"
    "  COMBOBOX 1136, 60, 25, 136, 60, CBS_DROPDOWNLIST | WS_TABSTOP\n"
    "  DEFPUSHBUTTON \"OK\", IDOK, 203, 7, 50, 14\n"
    "  PUSHBUTTON \"Cancel\", IDCANCEL, 203, 25, 50, 14\n"
    "END\n";

bool IsFolder(const CString& path) {
  struct stat st {};
  // An empty path stands for the current directory, which is how OnOK asks about a name typed
  // without a folder.
  return stat(path.IsEmpty() ? "." : (const char*)path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const CString& path) {
  struct stat st {};
  return stat(path, &st) == 0;
}

// The extension of a filter pattern such as "*.bmp"; empty for "*.*".
CString PatternExtension(const CString& pattern) {
  // The last dot counts, so "*.bmp;*.dib" gives "dib".
  const int dot = pattern.ReverseFind('.');
  CString ext = dot < 0 ? CString() : pattern.Mid(dot + 1);
  return ext == "*" ? CString() : ext;
}

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* parent)
    : CDialog((UINT)0, parent), m_ofnFlags(flags), m_bOpen(openFileDialog), m_strDefExt(defaultExt ? defaultExt : ""),
      m_strPathName(fileName ? fileName : "") {
  // "Description|pattern|...||": pairs up to the empty description.
  const CString text = filter ? filter : "";
  // "Text|*.txt|All|*.*||" gives ("Text", "*.txt") and ("All", "*.*"); start then stands on the
  // last bar, Find returns that same position, and the loop ends. A filter without the closing
  // bars still keeps its last pair, because a missing end takes the rest of the text.
  int start = 0;
  while (start < text.GetLength()) {
    const int bar = text.Find('|', start);
    if (bar <= start) break;
    const int end = text.Find('|', bar + 1);
    const CString pattern = end < 0 ? text.Mid(bar + 1) : text.Mid(bar + 1, end - bar - 1);
    m_types.emplace_back(text.Mid(start, bar - start), pattern);
    if (end < 0) break;
    start = end + 1;
  }
}

INT_PTR CFileDialog::DoModal() {
  InitModalIndirect(kTemplate, m_pParentWnd);
  return CDialog::DoModal();
}

BOOL CFileDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_bOpen ? "Open" : "Save As");
  SetDlgItemText(IDC_FILE_NAME, m_strPathName);
  // The type list is talked to by messages: the dialog made it as a plain window.
  for (const auto& type : m_types) SendDlgItemMessage(IDC_FILE_TYPE, CB_ADDSTRING, 0, (LPARAM)(const char*)type.first);
  SendDlgItemMessage(IDC_FILE_TYPE, CB_SETCURSEL, 0);
  return TRUE;
}

void CFileDialog::OnOK() {
  CString path;
  GetDlgItemText(IDC_FILE_NAME, path);
  path.Trim();
  if (path.IsEmpty()) return;
  const int slash = path.ReverseFind('/');
  const CString name = path.Mid(slash + 1);
  // A dot anywhere in the name counts as an extension. Otherwise "report" becomes "report.txt"
  // when "*.txt" is chosen, while "*.*" has no extension to offer and leaves the default one. Only
  // the end of path grows, so slash stays valid for the folder check.
  if (name.Find('.') < 0) {
    CString ext = m_strDefExt;
    const int chosen = (int)SendDlgItemMessage(IDC_FILE_TYPE, CB_GETCURSEL);
    if (chosen >= 0 && chosen < (int)m_types.size() && !PatternExtension(m_types[chosen].second).IsEmpty())
      ext = PatternExtension(m_types[chosen].second);
    if (!ext.IsEmpty()) path += "." + ext;
  }
  // For "/a" the slash is at 0 and Left(1) keeps "/", the root; Left(0) would wrongly mean the
  // current directory.
  if ((m_ofnFlags & OFN_PATHMUSTEXIST) && !IsFolder(slash < 0 ? CString() : path.Left(slash > 0 ? slash : 1))) {
    AfxMessageBox(path + "\nPath does not exist.\nCheck the path and try again.", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // Tested after the extension is added, so the questions below concern the file that will be
  // returned.
  const bool exists = Exists(path);
  if (m_bOpen && (m_ofnFlags & OFN_FILEMUSTEXIST) && !exists) {
    AfxMessageBox(path + "\nFile not found.\nCheck the file name and try again.", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (!m_bOpen && (m_ofnFlags & OFN_OVERWRITEPROMPT) && exists &&
      AfxMessageBox(path + " already exists.\nDo you want to replace it?", MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
    return;
  m_strPathName = path;
  CDialog::OnOK();
}

CString CFileDialog::GetFileName() const { return m_strPathName.Mid(m_strPathName.ReverseFind('/') + 1); }

CString CFileDialog::GetFileExt() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind('.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}
