/*
 * Runs the colour dialog from a template built as text. DoModal supplies the template,
 * OnInitDialog loads m_current from m_cc, and from then on m_current is the working colour that
 * grid clicks and typed values change and the swatch shows. Only OnOK copies a colour back to
 * m_cc.rgbResult, so cancelling leaves the starting colour there.
 */
#include "platform/user/dialogs/colordialog.h"

#include "platform/core/msgbox.h"
#include "platform/user/metrics.h"

IMPLEMENT_DYNAMIC(CColorDialog, CDialog)

BEGIN_MESSAGE_MAP(CColorDialog, CDialog)
  ON_WM_DRAWITEM()
  ON_CONTROL_RANGE(BN_CLICKED, COLOR_BOX1, COLOR_BOX1 + 47, OnBasicColor)
  ON_CONTROL_RANGE(EN_CHANGE, COLOR_RED, COLOR_BLUE, OnValueChanged)
END_MESSAGE_MAP()

namespace {

// The order is the grid's order, eight to a row, so a cell's index is its control id less
// COLOR_BOX1.
const COLORREF kBasicColors[48] = {
    RGB(255, 128, 128), RGB(255, 255, 128), RGB(128, 255, 128), RGB(0, 255, 128),
    RGB(128, 255, 255), RGB(0, 128, 255),   RGB(255, 128, 192), RGB(255, 128, 255),
    RGB(255, 0, 0),     RGB(255, 255, 0),   RGB(128, 255, 0),   RGB(0, 255, 64),
    RGB(0, 255, 255),   RGB(0, 128, 192),   RGB(128, 128, 192), RGB(255, 0, 255),
    RGB(128, 64, 64),   RGB(255, 128, 64),  RGB(0, 255, 0),     RGB(0, 128, 128),
    RGB(0, 64, 128),    RGB(128, 128, 255), RGB(128, 0, 64),    RGB(255, 0, 128),
    RGB(128, 0, 0),     RGB(255, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 64),
    RGB(0, 0, 255),     RGB(0, 0, 160),     RGB(128, 0, 128),   RGB(128, 0, 255),
    RGB(64, 0, 0),      RGB(128, 64, 0),    RGB(0, 64, 0),      RGB(0, 64, 64),
    RGB(0, 0, 128),     RGB(0, 0, 64),      RGB(64, 0, 64),     RGB(64, 0, 128),
    RGB(0, 0, 0),       RGB(128, 128, 0),   RGB(128, 128, 64),  RGB(128, 128, 128),
    RGB(64, 128, 128),  RGB(192, 192, 192), RGB(64, 0, 64),     RGB(255, 255, 255)};

// One array for the whole process: each dialog's m_cc.lpCustColors points at it, so changes made
// through that pointer outlive the dialog.
COLORREF g_customColors[16] = {
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};

// The ids 706 to 709 are written out in the text and must match COLOR_RED to COLOR_CURRENT in the
// header.
CString Template() {
  CString text =
      "DIALOG 0, 0, 190, 150\n"
      "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
      "CAPTION \"Color\"\n"
      "FONT 8, \"MS Sans Serif\"\n"
      "BEGIN\n"
      "  LTEXT \"&Basic colors:\", -1, 6, 4, 100, 9\n";
  for (int n = 0; n < 48; ++n) {
    CString line;
    // Cell 13 is column 5 of row 1, so it gets id 733 at 116, 31. The sixth row starts at 99 and
    // ends at 113, just above the value fields.
    line.Format("  CONTROL \"\", %d, \"Button\", BS_OWNERDRAW | WS_TABSTOP, %d, %d, 18, 14\n", COLOR_BOX1 + n,
                6 + (n % 8) * 22, 14 + (n / 8) * 17);
    text += line;
  }
  text +=
      "  LTEXT \"Color\", -1, 6, 122, 30, 9\n"
      "  CONTROL \"\", 709, \"Static\", SS_OWNERDRAW, 6, 132, 40, 14\n"
      "  LTEXT \"&Red:\", -1, 54, 117, 24, 9\n"
      "  EDITTEXT 706, 80, 115, 24, 12, ES_NUMBER | WS_TABSTOP\n"
      "  LTEXT \"&Green:\", -1, 54, 133, 24, 9\n"
      "  EDITTEXT 707, 80, 131, 24, 12, ES_NUMBER | WS_TABSTOP\n"
      "  LTEXT \"Bl&ue:\", -1, 110, 117, 20, 9\n"
      "  EDITTEXT 708, 132, 115, 24, 12, ES_NUMBER | WS_TABSTOP\n"
      "  DEFPUSHBUTTON \"OK\", IDOK, 110, 131, 36, 14\n"
      "  PUSHBUTTON \"Cancel\", IDCANCEL, 150, 131, 36, 14\n"
      "END\n";
  return text;
}

}  // namespace

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : CDialog((UINT)0, parent) {
  m_cc.lStructSize = sizeof m_cc;
  m_cc.hwndOwner = nullptr;
  m_cc.rgbResult = initial;
  m_cc.lpCustColors = g_customColors;
  // CC_RGBINIT is forced on so that OnInitDialog starts from the initial colour whatever flags the
  // caller gave.
  m_cc.Flags = flags | CC_RGBINIT;
}

COLORREF* CColorDialog::GetSavedCustomColors() { return g_customColors; }

// An index outside the grid answers 0, which is black.
COLORREF CColorDialog::BasicColor(int index) { return index >= 0 && index < 48 ? kBasicColors[index] : 0; }

INT_PTR CColorDialog::DoModal() {
  // Must come before the base DoModal, because the constructor gave the base class template id 0.
  InitModalIndirect(Template(), m_pParentWnd);
  return CDialog::DoModal();
}

BOOL CColorDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_current = (m_cc.Flags & CC_RGBINIT) ? (m_cc.rgbResult & 0xFFFFFF) : RGB(0, 0, 0);
  ShowValues();
  return TRUE;
}

void CColorDialog::SetCurrentColor(COLORREF color) {
  m_current = color & 0xFFFFFF;
  if (m_hWnd) ShowValues();
}

// Writing a field raises EN_CHANGE, which calls OnValueChanged at once. Without m_bSetting, going
// from 10, 20, 30 to 255, 0, 0 would go wrong after the first write: m_current would become 255,
// 20, 30 and the old green would be written back.
void CColorDialog::ShowValues() {
  m_bSetting = TRUE;
  SetDlgItemInt(m_hWnd, COLOR_RED, GetRValue(m_current), FALSE);
  SetDlgItemInt(m_hWnd, COLOR_GREEN, GetGValue(m_current), FALSE);
  SetDlgItemInt(m_hWnd, COLOR_BLUE, GetBValue(m_current), FALSE);
  m_bSetting = FALSE;
  if (CWnd* preview = GetDlgItem(COLOR_CURRENT)) preview->Invalidate();
}

void CColorDialog::OnBasicColor(UINT id) {
  // Needs no bounds check, as the message map passes on only the 48 grid ids.
  m_current = kBasicColors[id - COLOR_BOX1];
  ShowValues();
}

void CColorDialog::OnValueChanged(UINT) {
  if (m_bSetting) return;
  BOOL ok[3];
  UINT value[3];
  // Relies on the red, green and blue ids being consecutive. An empty field sets its ok to FALSE,
  // so m_current and the swatch keep the last complete colour while the user is typing.
  for (int n = 0; n < 3; ++n) value[n] = GetDlgItemInt(m_hWnd, COLOR_RED + n, &ok[n], FALSE);
  if (!ok[0] || !ok[1] || !ok[2] || value[0] > 255 || value[1] > 255 || value[2] > 255) return;
  m_current = RGB(value[0], value[1], value[2]);
  if (CWnd* preview = GetDlgItem(COLOR_CURRENT)) preview->Invalidate();
}

void CColorDialog::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
  COLORREF color;
  if (id == COLOR_CURRENT)
    color = m_current;
  else if (id >= COLOR_BOX1 && id < COLOR_BOX1 + 48)
    color = kBasicColors[id - COLOR_BOX1];
  else
    return CDialog::OnDrawItem(id, item);
  CDC* dc = CDC::FromHandle(item->hDC);
  CRect r = item->rcItem;
  dc->Draw3dRect(&r, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHIGHLIGHT));
  // Shrinks by the one-pixel edge just drawn so the fill does not cover it.
  r.DeflateRect(1, 1);
  dc->FillSolidRect(&r, color);
  if (item->itemState & ODS_FOCUS) {
    CRect focus = item->rcItem;
    dc->DrawFocusRect(&focus);
  }
}

// Reads the fields again because m_current may lag behind them: after typing 300 for red it still
// holds the previous colour. A bad value brings up the message, moves to that field and leaves the
// dialog open with rgbResult untouched.
void CColorDialog::OnOK() {
  UINT value[3];
  for (int n = 0; n < 3; ++n) {
    BOOL ok = FALSE;
    value[n] = GetDlgItemInt(m_hWnd, COLOR_RED + n, &ok, FALSE);
    if (!ok || value[n] > 255) {
      AfxMessageBox("Enter an integer between 0 and 255.", MB_OK | MB_ICONEXCLAMATION);
      if (CWnd* edit = GetDlgItem(COLOR_RED + n)) GotoDlgCtrl(edit);
      return;
    }
  }
  m_cc.rgbResult = RGB(value[0], value[1], value[2]);
  EndDialog(IDOK);
}
