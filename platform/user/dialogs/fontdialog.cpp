/*
 * Runs the font box over two public structures: m_lf holds the font, m_cf the flags, limits,
 * colour and size. OnInitDialog turns them into list entries and selections, and OnOK turns the
 * controls back into them. OnOK checks the face and size before it writes either structure, so a
 * refused or cancelled box leaves both unchanged. Heights are converted to and from points with
 * the resolution of the printer DC, or of the screen if none was given.
 */
#include "platform/user/dialogs/fontdialog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/msgbox.h"
#include "platform/user/paint.h"

IMPLEMENT_DYNAMIC(CFontDialog, CDialog)

namespace {

const char kTemplate[] =
    "DIALOG 0, 0, 250, 150\n"
    "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
    "CAPTION \"Font\"\n"
    "FONT 8, \"MS Sans Serif\"\n"
    "BEGIN\n"
    "  LTEXT \"&Font:\", -1, 7, 7, 90, 9\n"
    "  COMBOBOX 1136, 7, 17, 94, 80, CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_TABSTOP\n"
    "  LTEXT \"Font st&yle:\", -1, 107, 7, 60, 9\n"
    "  COMBOBOX 1137, 107, 17, 64, 80, CBS_DROPDOWNLIST | WS_TABSTOP\n"
    "  LTEXT \"&Size:\", -1, 177, 7, 30, 9\n"
    "  COMBOBOX 1138, 177, 17, 30, 80, CBS_DROPDOWN | WS_TABSTOP\n"
    "  DEFPUSHBUTTON \"OK\", IDOK, 212, 17, 32, 14\n"
    "  PUSHBUTTON \"Cancel\", IDCANCEL, 212, 34, 32, 14\n"
    "  GROUPBOX \"Effects\", 1072, 7, 40, 94, 72\n"
    "  CONTROL \"Stri&keout\", 1040, \"Button\", BS_AUTOCHECKBOX | WS_TABSTOP, 13, 52, 80, 10\n"
    "  CONTROL \"&Underline\", 1041, \"Button\", BS_AUTOCHECKBOX | WS_TABSTOP, 13, 66, 80, 10\n"
    "  LTEXT \"&Color:\", 1140, 13, 82, 30, 9\n"
    "  COMBOBOX 1139, 13, 92, 82, 80, CBS_DROPDOWNLIST | WS_TABSTOP\n"
    "  GROUPBOX \"Sample\", -1, 107, 52, 100, 60\n"
    "  CTEXT \"AaBbYyZz\", 1092, 113, 64, 88, 42, SS_CENTERIMAGE\n"
    "END\n";

// Faces the font engine resolves on any system (directly or through its aliases).
const char* const kFaces[] = {"Arial", "Courier New", "MS Sans Serif", "Times New Roman", "Verdana", "Tahoma",
                              "Georgia", "Symbol"};
// The position is a code: 2 for bold plus 1 for italic. GetStyleName, OnInitDialog and OnOK rely
// on it, so the order must stay, and the style list must not be sorted.
const char* const kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};
const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

struct NamedColor {
  const char* name;
  COLORREF color;
};
// The first entry is also the selection when the caller's colour matches none of these.
const NamedColor kColors[] = {{"Black", RGB(0, 0, 0)},       {"Maroon", RGB(128, 0, 0)},
                              {"Green", RGB(0, 128, 0)},     {"Olive", RGB(128, 128, 0)},
                              {"Navy", RGB(0, 0, 128)},      {"Purple", RGB(128, 0, 128)},
                              {"Teal", RGB(0, 128, 128)},    {"Gray", RGB(128, 128, 128)},
                              {"Silver", RGB(192, 192, 192)}, {"Red", RGB(255, 0, 0)},
                              {"Lime", RGB(0, 255, 0)},      {"Yellow", RGB(255, 255, 0)},
                              {"Blue", RGB(0, 0, 255)},      {"Fuchsia", RGB(255, 0, 255)},
                              {"Aqua", RGB(0, 255, 255)},    {"White", RGB(255, 255, 255)}};

// A size in points as typed ("10", "10.5"); 0 for anything else.
int TenthsOfPoint(const CString& text) {
  CString t = text;
  t.Trim();
  if (t.IsEmpty() || t.GetLength() > 8) return 0;
  char* end = nullptr;
  // strtod stops at the first character it cannot use, so "10pt" leaves end on the "p" and is
  // refused.
  double points = strtod(t, &end);
  if (!end || *end || points <= 0 || points > 1638) return 0;
  // Rounds to the nearest tenth: "10.5" gives 105. A size such as "0.04" rounds to 0 and so counts
  // as invalid too.
  return (int)(points * 10 + 0.5);
}

}  // namespace

CFontDialog::CFontDialog(LPLOGFONT initial, DWORD flags, CDC* printer, CWnd* parent) : CDialog((UINT)0, parent) {
  memset(&m_lf, 0, sizeof m_lf);
  memset(&m_cf, 0, sizeof m_cf);
  m_cf.lStructSize = sizeof m_cf;
  // Points into this object, so it is valid only as long as the dialog lives. The caller's LOGFONT
  // is copied below and is not updated on OK; the result has to be fetched from m_lf or the
  // getters.
  m_cf.lpLogFont = &m_lf;
  m_cf.Flags = flags;
  m_cf.hDC = printer ? printer->GetSafeHdc() : nullptr;
  if (initial) {
    m_lf = *initial;
    m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
  }
}

// Only a DC obtained here is released; the printer's stays with the caller. The fallback of 96
// keeps a zero resolution from becoming the divisor in OnInitDialog.
int CFontDialog::LogPixelsY() const {
  HDC dc = m_cf.hDC ? m_cf.hDC : ::GetDC(nullptr);
  int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  if (!m_cf.hDC) ::ReleaseDC(nullptr, dc);
  return dpi > 0 ? dpi : 96;
}

CString CFontDialog::GetStyleName() const { return kStyles[(IsBold() ? 2 : 0) + (IsItalic() ? 1 : 0)]; }

INT_PTR CFontDialog::DoModal() {
  InitModalIndirect(kTemplate, m_pParentWnd);
  return CDialog::DoModal();
}

BOOL CFontDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  BOOL fromFont = (m_cf.Flags & CF_INITTOLOGFONTSTRUCT) != 0;
  // The length is bounded because a face name may fill the whole array without a terminating zero.
  CString face = fromFont ? CString(m_lf.lfFaceName, (int)strnlen(m_lf.lfFaceName, LF_FACESIZE)) : CString();
  BOOL listed = FALSE;
  for (const char* f : kFaces) {
    SendDlgItemMessage(IDC_FONT_FACE, CB_ADDSTRING, 0, (LPARAM)f);
    listed |= face.CompareNoCase(f) == 0;
  }
  // A face outside the built-in list is added, so that the selection below can find it and the
  // caller's font is not lost.
  if (!face.IsEmpty() && !listed) SendDlgItemMessage(IDC_FONT_FACE, CB_ADDSTRING, 0, (LPARAM)(const char*)face);
  SendDlgItemMessage(IDC_FONT_FACE, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)(face.IsEmpty() ? kFaces[0] : (const char*)face));
  for (const char* s : kStyles) SendDlgItemMessage(IDC_FONT_STYLE, CB_ADDSTRING, 0, (LPARAM)s);
  // Any weight from FW_SEMIBOLD up is shown as bold, and OnOK then writes FW_BOLD, so intermediate
  // weights do not survive an OK.
  int style = fromFont ? (m_lf.lfWeight >= FW_SEMIBOLD ? 2 : 0) + (m_lf.lfItalic ? 1 : 0) : 0;
  SendDlgItemMessage(IDC_FONT_STYLE, CB_SETCURSEL, (WPARAM)style);
  for (int size : kSizes) {
    CString text;
    text.Format("%d", size);
    SendDlgItemMessage(IDC_FONT_SIZE, CB_ADDSTRING, 0, (LPARAM)(const char*)text);
  }
  int points = 10;
  // The sign of lfHeight is dropped and pixels become points: -13 at 96 dpi is 13 * 72 / 96 =
  // 9.75, rounded to 10. A height of 0 leaves the default of 10.
  if (fromFont && m_lf.lfHeight != 0) points = MulDiv(abs((int)m_lf.lfHeight), 72, LogPixelsY());
  CString size;
  size.Format("%d", points > 0 ? points : 10);
  SetDlgItemText(IDC_FONT_SIZE, size);
  BOOL effects = (m_cf.Flags & CF_EFFECTS) != 0;
  int colorIndex = 0;
  for (size_t n = 0; n < sizeof kColors / sizeof kColors[0]; ++n) {
    // The colour travels with its entry as item data, so OnOK needs no lookup in kColors. The
    // comparison masks the high byte, which is not part of the RGB value.
    int at = (int)SendDlgItemMessage(IDC_FONT_COLOR, CB_ADDSTRING, 0, (LPARAM)kColors[n].name);
    SendDlgItemMessage(IDC_FONT_COLOR, CB_SETITEMDATA, (WPARAM)at, (LPARAM)kColors[n].color);
    if (kColors[n].color == (m_cf.rgbColors & 0xFFFFFF)) colorIndex = at;
  }
  SendDlgItemMessage(IDC_FONT_COLOR, CB_SETCURSEL, (WPARAM)colorIndex);
  if (effects && fromFont) {
    CheckDlgButton(IDC_FONT_STRIKEOUT, m_lf.lfStrikeOut ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_FONT_UNDERLINE, m_lf.lfUnderline ? BST_CHECKED : BST_UNCHECKED);
  }
  // 1140 is the label of the colour list, which has no named constant and must be hidden along
  // with it.
  for (int id : {IDC_FONT_EFFECTS, IDC_FONT_STRIKEOUT, IDC_FONT_UNDERLINE, IDC_FONT_COLOR, 1140})
    if (!effects) ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
  return TRUE;
}

void CFontDialog::OnOK() {
  CString face;
  GetDlgItemText(IDC_FONT_FACE, face);
  face.Trim();
  // LF_FACESIZE includes the terminating zero, so a name of exactly that length is refused too;
  // the snprintf below therefore never cuts a name.
  if (face.IsEmpty() || face.GetLength() >= LF_FACESIZE) {
    AfxMessageBox("Choose a font from the list of fonts.", MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* combo = GetDlgItem(IDC_FONT_FACE)) GotoDlgCtrl(combo);
    return;
  }
  CString sizeText;
  GetDlgItemText(IDC_FONT_SIZE, sizeText);
  int tenths = TenthsOfPoint(sizeText);
  BOOL limited = (m_cf.Flags & CF_LIMITSIZE) && m_cf.nSizeMax > 0;
  // The limits are whole points while the typed size is in tenths: with nSizeMin 8, "7.5" compares
  // as 75 < 80 and is refused.
  if (!tenths || (limited && (tenths < m_cf.nSizeMin * 10 || tenths > m_cf.nSizeMax * 10))) {
    CString message;
    if (limited)
      message.Format("Size must be between %d and %d points.", m_cf.nSizeMin, m_cf.nSizeMax);
    else
      message = "Size must be a number between 1 and 1638 points.";
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* combo = GetDlgItem(IDC_FONT_SIZE)) GotoDlgCtrl(combo);
    return;
  }
  int style = (int)SendDlgItemMessage(IDC_FONT_STYLE, CB_GETCURSEL);
  // With no style selected the font becomes Regular.
  if (style < 0) style = 0;
  BOOL effects = (m_cf.Flags & CF_EFFECTS) != 0;
  // 720 is 72 points per inch times 10 tenths: 105 tenths at 96 dpi give 14, stored as -14. The
  // negative sign asks for character height rather than cell height.
  m_lf.lfHeight = -MulDiv(tenths, LogPixelsY(), 720);
  m_lf.lfWidth = 0;
  m_lf.lfWeight = (style & 2) ? FW_BOLD : FW_NORMAL;
  m_lf.lfItalic = (style & 1) ? 1 : 0;
  // Without CF_EFFECTS both are cleared, even if the initial font had them set.
  m_lf.lfUnderline = effects && IsDlgButtonChecked(IDC_FONT_UNDERLINE) ? 1 : 0;
  m_lf.lfStrikeOut = effects && IsDlgButtonChecked(IDC_FONT_STRIKEOUT) ? 1 : 0;
  m_lf.lfCharSet = DEFAULT_CHARSET;
  snprintf(m_lf.lfFaceName, LF_FACESIZE, "%s", (const char*)face);
  m_cf.iPointSize = tenths;
  if (effects) {
    int color = (int)SendDlgItemMessage(IDC_FONT_COLOR, CB_GETCURSEL);
    m_cf.rgbColors = color >= 0 ? (COLORREF)SendDlgItemMessage(IDC_FONT_COLOR, CB_GETITEMDATA, (WPARAM)color) : 0;
  }
  EndDialog(IDOK);
}
