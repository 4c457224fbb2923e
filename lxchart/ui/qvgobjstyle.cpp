/*
 * Edits the object and frame a data style draws and its largest size. The two lists are filled in
 * OnInitDialog, selected in OnSetActive and read back in OnKillActive, while the other values use
 * the data exchange. IsList must be set before the page is shown, since it enables the box for all
 * objects.
 */
#include "lxchart/ui/qvgobjstyle.h"

#include "lxchart/ui/qvgcolorchoice.h"

IMPLEMENT_DYNCREATE(QVGObjStyle, CPropertyPage)

BEGIN_MESSAGE_MAP(QVGObjStyle, CPropertyPage)
  ON_BN_CLICKED(21535, OnUseMaxDimensions)
  ON_BN_CLICKED(21527, OnChooseColor)
  ON_BN_CLICKED(21513, OnChooseColor)
END_MESSAGE_MAP()

namespace {

const char* const kFrames[] = {"None", "Automatic", "Line", "Pattern", "Color"};
// These rows and those of kFrames index kObjectTable and kLineTable, so a new row needs an entry
// there at the same position.
const char* const kObjects[] = {"None", "Automatic", "Point", "Point with wiget", "Line",    "2D Bar",
                                "3D Bar", "Rod",     "Area",  "Slice",            "Polygon Bar", "3D Line"};
const int kSizeEdits[] = {21511, 21512, 21519};

}  // namespace

QVGObjStyle::QVGObjStyle() : CPropertyPage(IDD_OBJECT_PAGE) {}

void QVGObjStyle::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, 21516, FrameCombo);
  DDX_Control(dx, 21515, ObjectCombo);
  DDX_Control(dx, 21513, FrameColorSwatch);
  DDX_Text(dx, 21510, FrameWidth);
  // On saving, a width outside 1 to 10 is refused and the page cannot be left.
  DDV_MinMaxInt(dx, FrameWidth, 1, 10);
  DDX_Check(dx, 21518, AllObjects);
  DDX_Check(dx, 21535, UseMaxDimensions);
  DDX_Text(dx, 21511, Width);
  DDX_Text(dx, 21512, Height);
  DDX_Text(dx, 21519, Depth);
}

BOOL QVGObjStyle::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  FrameCombo.ResetContent();
  for (const char* row : kFrames) FrameCombo.AddString(row);
  ObjectCombo.ResetContent();
  for (const char* row : kObjects) ObjectCombo.AddString(row);
  return TRUE;
}

void QVGObjStyle::EnableSizes() {
  // The box itself is asked, because after a click UseMaxDimensions still has its old value until
  // the next exchange. Disabled edits keep their text, so the sizes survive while the box is
  // clear.
  const BOOL on = IsDlgButtonChecked(21535) == BST_CHECKED;
  for (int id : kSizeEdits)
    if (CWnd* edit = GetDlgItem(id)) edit->EnableWindow(on);
}

BOOL QVGObjStyle::OnSetActive() {
  if (!CPropertyPage::OnSetActive()) return FALSE;
  if (CWnd* all = GetDlgItem(21518)) all->EnableWindow(IsList);
  EnableSizes();
  FrameCombo.SetCurSel(FrameType);
  ObjectCombo.SetCurSel(ObjectType);
  return TRUE;
}

BOOL QVGObjStyle::OnKillActive() {
  if (!CPropertyPage::OnKillActive()) return FALSE;
  FrameType = FrameCombo.GetCurSel();
  ObjectType = ObjectCombo.GetCurSel();
  return TRUE;
}

void QVGObjStyle::OnUseMaxDimensions() { EnableSizes(); }

void QVGObjStyle::OnChooseColor() { QVGChooseSwatchColor(FrameColorSwatch, this); }
