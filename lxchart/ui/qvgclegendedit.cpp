/*
 * Shows the legend and key codes as rows of two lists that are filled once, when the page is
 * created. OnSetActive turns the stored codes into selections and OnKillActive turns the
 * selections back into codes. The data scope travels separately, by the ordinary data exchange.
 */
#include "lxchart/ui/qvgclegendedit.h"

IMPLEMENT_DYNCREATE(QVGCLegendEdit, CPropertyPage)

BEGIN_MESSAGE_MAP(QVGCLegendEdit, CPropertyPage)
END_MESSAGE_MAP()

namespace {

// Row n stands for code n.
const char* const kKeyStyles[] = {"No Key",      "Automatic keys", "Line only",   "Box ",
                                  "Wiget symbol", "Reserved #5",    "Reserved #6", "Reserved #7",
                                  "Reserved #8", "Reserved #9",    "Reserved #A", "Reserved #B",
                                  "Custom #C",   "Custom #D",      "Custom #E",   "Custom #F"};
const char* const kLegendTypes[] = {"No legend", "Automatic line legend", "Legend from Indeces", "Legend from Groups",
                                    "Legend from Rectangle (group and index)"};

}  // namespace

QVGCLegendEdit::QVGCLegendEdit() : CPropertyPage(IDD_LEGEND_PAGE) {}

void QVGCLegendEdit::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, 21516, KeyCombo);
  DDX_Control(dx, 21515, LegendCombo);
  DDX_Text(dx, 21510, FirstGroup);
  DDX_Text(dx, 21511, LastGroup);
  DDX_Text(dx, 21512, FirstIndex);
  DDX_Text(dx, 21519, LastIndex);
}

BOOL QVGCLegendEdit::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  KeyCombo.ResetContent();
  // The lists must not sort their rows: a row's position is its code, and a sorted combo would
  // place them by text.
  for (const char* row : kKeyStyles) KeyCombo.AddString(row);
  LegendCombo.ResetContent();
  for (const char* row : kLegendTypes) LegendCombo.AddString(row);
  return TRUE;
}

BOOL QVGCLegendEdit::OnSetActive() {
  if (!CPropertyPage::OnSetActive()) return FALSE;
  LegendCombo.SetCurSel(LegendType);
  // The code is shifted down to a row number: 0x3000 selects row 3, "Box ".
  KeyCombo.SetCurSel((int)((KeyStyle >> 12) & 0xF));
  return TRUE;
}

BOOL QVGCLegendEdit::OnKillActive() {
  if (!CPropertyPage::OnKillActive()) return FALSE;
  // A legend style the list does not name is kept as it is.
  if (LegendCombo.GetCurSel() >= 0) LegendType = LegendCombo.GetCurSel();
  // The row goes back to its place in the style word, so row 12 becomes 0xC000.
  if (KeyCombo.GetCurSel() >= 0) KeyStyle = (DWORD)KeyCombo.GetCurSel() << 12;
  return TRUE;
}
