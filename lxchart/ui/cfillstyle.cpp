/*
 * Lets the user edit how a chart component is filled and tells the wizard sheet when that changes.
 * A click copies the controls into the members with UpdateData(TRUE) and then sends the sheet a
 * message, so the members are current when the sheet handles it. Typing in the angle or name edit
 * only marks the page as modified. The fill type decides which of the edits can be used.
 */
#include "lxchart/ui/cfillstyle.h"

#include "lxchart/ui/qvgwizsheet.h"
#include "lxchart/ui/wizardcomponentbox.h"

IMPLEMENT_DYNCREATE(CFillStyle, CPropertyPage)

BEGIN_MESSAGE_MAP(CFillStyle, CPropertyPage)
  ON_CBN_SELCHANGE(IDC_WIZ_COMPONENT, OnComponentChanged)
  ON_CONTROL(CBN_EDITUPDATE, IDC_WIZ_COMPONENT, OnComponentEdited)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_WIZ_FILL_NONE, IDC_WIZ_FILL_IMAGE, OnFillTypeRange)
  ON_BN_CLICKED(IDC_WIZ_STRETCH, OnFillType)
  ON_BN_CLICKED(IDC_WIZ_TILE, OnFillType)
  ON_BN_CLICKED(IDC_WIZ_BROWSE, OnBrowse)
  ON_BN_CLICKED(IDC_WIZ_START_COLOR, OnStartColor)
  ON_BN_CLICKED(IDC_WIZ_START_SWATCH, OnStartColor)
  ON_BN_CLICKED(IDC_WIZ_END_COLOR, OnEndColor)
  ON_BN_CLICKED(IDC_WIZ_END_SWATCH, OnEndColor)
  ON_BN_CLICKED(IDC_WIZ_FILL_TITLE, OnTitleOrBody)
  ON_BN_CLICKED(IDC_WIZ_FILL_BODY, OnTitleOrBody)
  ON_EN_CHANGE(IDC_WIZ_ANGLE, OnTextChanged)
  ON_EN_CHANGE(IDC_WIZ_FILE_NAME, OnTextChanged)
END_MESSAGE_MAP()

namespace {
CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}
}  // namespace

CFillStyle::CFillStyle() : CPropertyPage(IDD_WIZ_FILL) {
  EndSwatch.Color = RGB(0, 0, 0);
  StartSwatch.Color = RGB(255, 255, 255);
}

// Null when the parent is not a wizard sheet, so the handlers here test the result before sending
// to it.
QVGWizSheet* CFillStyle::Wizard() const { return dynamic_cast<QVGWizSheet*>(GetParent()); }

void CFillStyle::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_Radio(dx, IDC_WIZ_FILL_TITLE, TitleOrBody);
  DDX_Control(dx, IDC_WIZ_COMPONENT, ComponentCombo);
  DDX_Control(dx, IDC_WIZ_END_SWATCH, EndSwatch);
  DDX_Control(dx, IDC_WIZ_START_SWATCH, StartSwatch);
  // The radio index is compared with the QVGWF_ constants, so the buttons must stand in the dialog
  // in the order of that enum.
  DDX_Radio(dx, IDC_WIZ_FILL_NONE, FillType);
  DDX_Text(dx, IDC_WIZ_FILE_NAME, FileName);
  DDX_Radio(dx, IDC_WIZ_STRETCH, TileImage);
  DDX_Text(dx, IDC_WIZ_ANGLE, Angle);
}

BOOL CFillStyle::OnSetActive() {
  BOOL result = CPropertyPage::OnSetActive();
  // A negative CurrentComponent leaves the combo as it is. SetCurSel sends no CBN_SELCHANGE, so
  // this does not run OnComponentChanged.
  if (QVGWizSheet* sheet = Wizard(); sheet && sheet->CurrentComponent >= 0) ComponentCombo.SetCurSel(sheet->CurrentComponent);
  return result;
}

void CFillStyle::EnableControls(BOOL enable) {
  if (!GetSafeHwnd()) return;
  // Needs consecutive identifiers from IDC_WIZ_FILL_NONE to IDC_WIZ_FILL_IMAGE, as the range entry
  // in the message map does.
  for (int id = IDC_WIZ_FILL_NONE; id <= IDC_WIZ_FILL_IMAGE; ++id)
    if (CWnd* c = GetDlgItem(id)) c->EnableWindow(enable);
  // These are switched whatever the fill type is, so EnableFillControls has to run after an
  // enabling call to narrow them again.
  for (int id : {IDC_WIZ_FILL_TITLE, IDC_WIZ_FILL_BODY, IDC_WIZ_ANGLE, IDC_WIZ_FILE_NAME, IDC_WIZ_BROWSE, IDC_WIZ_STRETCH,
                 IDC_WIZ_TILE, IDC_WIZ_START_COLOR, IDC_WIZ_END_COLOR, IDC_WIZ_START_SWATCH, IDC_WIZ_END_SWATCH})
    if (CWnd* c = GetDlgItem(id)) c->EnableWindow(enable);
}

// QVGWF_ANGLE leaves only the angle edit on, QVGWF_RESOURCE only the name edit, and QVGWF_IMAGE
// the name edit and the browse button. Any other type turns all three off.
void CFillStyle::EnableFillControls(int fillType) {
  if (!GetSafeHwnd()) return;
  if (CWnd* c = GetDlgItem(IDC_WIZ_ANGLE)) c->EnableWindow(fillType == QVGWF_ANGLE);
  if (CWnd* c = GetDlgItem(IDC_WIZ_FILE_NAME)) c->EnableWindow(fillType == QVGWF_RESOURCE || fillType == QVGWF_IMAGE);
  if (CWnd* c = GetDlgItem(IDC_WIZ_BROWSE)) {
    c->EnableWindow(fillType == QVGWF_IMAGE);
    c->SetWindowText(Text(fillType == QVGWF_RESOURCE ? 53673 : 53672));
  }
}

void CFillStyle::OnComponentChanged() { QVGWizardComponentChosen(Wizard(), ComponentCombo); }

void CFillStyle::OnComponentEdited() { QVGWizardComponentEdited(Wizard(), ComponentCombo); }

void CFillStyle::OnTextChanged() { SetModified(TRUE); }

void CFillStyle::OnFillTypeRange(UINT) { OnFillType(); }

void CFillStyle::OnFillType() {
  UpdateData(TRUE);
  EnableFillControls(FillType);
  SetDlgItemText(IDC_WIZ_FILE_NAME, "");
  // A resource or image fill waits for its name; applying now would load nothing.
  if (FillType == QVGWF_RESOURCE || FillType == QVGWF_IMAGE) {
    // UpdateData ran before the edit was cleared, so the member still holds the old name and is
    // emptied separately.
    FileName.Empty();
    return;
  }
  if (QVGWizSheet* sheet = Wizard()) sheet->SendMessage(QVGWM_SETTINGS_CHANGED);
}

void CFillStyle::OnBrowse() {
  CFileDialog dialog(TRUE, nullptr, nullptr,
                     OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_EXPLORER |
                         OFN_LONGNAMES,
                     "Bitmap files(*.bmp)|*.bmp|Dib files(*.dib)|*.dib|Jpeg files(*.jpg)|*.jpg|All files(*.*)|*.*||");
  if (dialog.DoModal() != IDOK) return;
  FileName = dialog.GetPathName();
  // The edit must get the new name before UpdateData(TRUE), which would otherwise read the old
  // text back over FileName.
  SetDlgItemText(IDC_WIZ_FILE_NAME, FileName);
  UpdateData(TRUE);
  if (FillType == QVGWF_IMAGE)
    if (QVGWizSheet* sheet = Wizard()) sheet->SendMessage(QVGWM_SETTINGS_CHANGED);
}

void CFillStyle::ChooseColor(QVSwatchButton& swatch) {
  CColorDialog dialog(swatch.Color);
  if (dialog.DoModal() != IDOK) return;
  swatch.Color = dialog.GetColor();
  swatch.Invalidate();
  // The colour lives in the swatch object and is not part of the exchange. This call brings the
  // other members up to date before the sheet is told.
  UpdateData(TRUE);
  if (QVGWizSheet* sheet = Wizard()) sheet->SendMessage(QVGWM_SETTINGS_CHANGED);
}

void CFillStyle::OnStartColor() { ChooseColor(StartSwatch); }
void CFillStyle::OnEndColor() { ChooseColor(EndSwatch); }

void CFillStyle::OnTitleOrBody() {
  UpdateData(TRUE);
  // The radio changes which part is being edited, not a setting of it, so the sheet gets the
  // selection message instead of QVGWM_SETTINGS_CHANGED.
  if (QVGWizSheet* sheet = Wizard()) sheet->SendMessage(QVGWM_COMPONENT_SELECTED);
}
