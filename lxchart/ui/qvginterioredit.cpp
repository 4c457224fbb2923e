/*
 * Edits how a data object is filled. The interior list is filled at creation, and its row passes
 * to and from InteriorStyle as the page is shown and left, while the other fields use the data
 * exchange. Each colour answers to two control ids, one of them its swatch, with one shared
 * handler.
 */
#include "lxchart/ui/qvginterioredit.h"

#include "lxchart/ui/qvgcolorchoice.h"

IMPLEMENT_DYNCREATE(QVGInteriorEdit, CPropertyPage)

BEGIN_MESSAGE_MAP(QVGInteriorEdit, CPropertyPage)
  ON_BN_CLICKED(21529, OnChooseColor1)
  ON_BN_CLICKED(21513, OnChooseColor1)
  ON_BN_CLICKED(21531, OnChooseColor2)
  ON_BN_CLICKED(21527, OnChooseColor2)
END_MESSAGE_MAP()

namespace {

// The order is binding: the row is used as an index into kInteriorTable, which has the same nine
// entries.
const char* const kInteriors[] = {"None",          "Automatic", "Color", "Vertical shade", "Horizontal shade",
                                  "Angled shade", "Resource",  "Image", "Pattern"};

}  // namespace

QVGInteriorEdit::QVGInteriorEdit() : CPropertyPage(IDD_INTERIOR_PAGE) {}

void QVGInteriorEdit::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, 21515, InteriorCombo);
  DDX_Control(dx, 21527, Color2Swatch);
  DDX_Control(dx, 21513, Color1Swatch);
  DDX_Text(dx, 21510, Angle);
  DDX_Text(dx, 21511, ResourceName);
  DDX_Text(dx, 21512, ObjectName);
  DDX_Check(dx, 21518, Stretch);
}

BOOL QVGInteriorEdit::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  InteriorCombo.ResetContent();
  for (const char* row : kInteriors) InteriorCombo.AddString(row);
  return TRUE;
}

BOOL QVGInteriorEdit::OnSetActive() {
  if (!CPropertyPage::OnSetActive()) return FALSE;
  InteriorCombo.SetCurSel(InteriorStyle);
  return TRUE;
}

BOOL QVGInteriorEdit::OnKillActive() {
  if (!CPropertyPage::OnKillActive()) return FALSE;
  // Without a selection this is -1, which the copy back to the style takes as leaving the stored
  // code alone.
  InteriorStyle = InteriorCombo.GetCurSel();
  return TRUE;
}

void QVGInteriorEdit::OnChooseColor1() { QVGChooseSwatchColor(Color1Swatch, this); }

void QVGInteriorEdit::OnChooseColor2() { QVGChooseSwatchColor(Color2Swatch, this); }
