/*
 * Edits the font, colour and alignment of a chart component's text. Check boxes and radios are
 * read into the members and reported to the wizard sheet at once, while typed face names and sizes
 * only mark the page as modified. The font dialog works the other way round: its answers go into
 * the members first and from there to the controls. StyleFlags packs the check box members into
 * one value.
 */
#include "lxchart/ui/cfontstyle.h"

#include "lxchart/ui/qvgwizsheet.h"
#include "lxchart/ui/wizardcomponentbox.h"

IMPLEMENT_DYNCREATE(CFontStyle, CPropertyPage)

BEGIN_MESSAGE_MAP(CFontStyle, CPropertyPage)
  ON_CBN_SELCHANGE(IDC_WIZ_COMPONENT, OnComponentChanged)
  ON_CONTROL(CBN_EDITUPDATE, IDC_WIZ_COMPONENT, OnComponentEdited)
  ON_BN_CLICKED(IDC_WIZ_BOLD, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_ITALIC, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_UNDERLINE, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_STRIKEOUT, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_AUTO_SIZE, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_ALIGN_LEFT, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_ALIGN_RIGHT, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_ALIGN_CENTER, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_CHOOSE_FONT, OnChooseFont)
  ON_BN_CLICKED(IDC_WIZ_FONT_COLOR, OnFontColor)
  ON_BN_CLICKED(IDC_WIZ_FONT_SWATCH, OnFontColor)
  ON_BN_CLICKED(IDC_WIZ_FONT_TITLE, OnTitleOrBody)
  ON_BN_CLICKED(IDC_WIZ_FONT_BODY, OnTitleOrBody)
  ON_EN_CHANGE(IDC_WIZ_FACE_NAME, OnTextChanged)
  ON_EN_CHANGE(IDC_WIZ_SIZE, OnTextChanged)
END_MESSAGE_MAP()

CFontStyle::CFontStyle() : CPropertyPage(IDD_WIZ_FONT) {}

QVGWizSheet* CFontStyle::Wizard() const { return dynamic_cast<QVGWizSheet*>(GetParent()); }

void CFontStyle::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_WIZ_COMPONENT, ComponentCombo);
  DDX_Control(dx, IDC_WIZ_FONT_SWATCH, Swatch);
  // Holds the zero-based position within the radio group that starts at the left button, so the
  // order of the buttons in the dialog gives the number its meaning.
  DDX_Radio(dx, IDC_WIZ_ALIGN_LEFT, Alignment);
  DDX_Text(dx, IDC_WIZ_FACE_NAME, FaceName);
  DDX_Text(dx, IDC_WIZ_SIZE, Size);
  DDX_Check(dx, IDC_WIZ_BOLD, Bold);
  DDX_Check(dx, IDC_WIZ_ITALIC, Italic);
  DDX_Check(dx, IDC_WIZ_STRIKEOUT, StrikeOut);
  DDX_Check(dx, IDC_WIZ_UNDERLINE, Underline);
  DDX_Check(dx, IDC_WIZ_AUTO_SIZE, AutoSize);
  DDX_Radio(dx, IDC_WIZ_FONT_TITLE, TitleOrBody);
}

// Packs the members, not the controls, so UpdateData(TRUE) must have run after the last click.
// Bold with underline gives 0x01 | 0x04 = 0x05, and adding auto size makes it 0x15.
int CFontStyle::StyleFlags() const {
  return (Bold ? 0x01 : 0) | (Italic ? 0x02 : 0) | (Underline ? 0x04 : 0) | (StrikeOut ? 0x08 : 0) | (AutoSize ? 0x10 : 0);
}

BOOL CFontStyle::OnSetActive() {
  BOOL result = CPropertyPage::OnSetActive();
  // Runs after the base call, which may refresh the controls from the members. A negative
  // CurrentComponent changes nothing.
  if (QVGWizSheet* sheet = Wizard(); sheet && sheet->CurrentComponent >= 0) ComponentCombo.SetCurSel(sheet->CurrentComponent);
  return result;
}

void CFontStyle::EnableControls(BOOL enable) {
  if (!GetSafeHwnd()) return;
  // The component combo and the title and body radios are not listed, so they keep their state
  // when the rest is disabled.
  for (int id : {IDC_WIZ_FACE_NAME, IDC_WIZ_CHOOSE_FONT, IDC_WIZ_SIZE, IDC_WIZ_AUTO_SIZE, IDC_WIZ_BOLD, IDC_WIZ_ITALIC,
                 IDC_WIZ_UNDERLINE, IDC_WIZ_STRIKEOUT, IDC_WIZ_FONT_COLOR, IDC_WIZ_FONT_SWATCH, IDC_WIZ_ALIGN_BOX,
                 IDC_WIZ_ALIGN_LEFT, IDC_WIZ_ALIGN_RIGHT, IDC_WIZ_ALIGN_CENTER})
    if (CWnd* c = GetDlgItem(id)) c->EnableWindow(enable);
}

void CFontStyle::OnComponentChanged() { QVGWizardComponentChosen(Wizard(), ComponentCombo); }

void CFontStyle::OnComponentEdited() { QVGWizardComponentEdited(Wizard(), ComponentCombo); }

void CFontStyle::OnTextChanged() { SetModified(TRUE); }

void CFontStyle::OnSettingChanged() {
  UpdateData(TRUE);
  if (QVGWizSheet* sheet = Wizard()) sheet->SendMessage(QVGWM_SETTINGS_CHANGED);
}

void CFontStyle::OnChooseFont() {
  // CF_EFFECTS gives the dialog its underline, strike-out and colour controls, which are read back
  // below.
  CFontDialog dialog(nullptr, CF_SCREENFONTS | CF_EFFECTS);
  if (dialog.DoModal() != IDOK) return;
  FaceName = dialog.GetFaceName();
  // GetSize answers in tenths of a point: 120 becomes 12, and 105 becomes 10 because the division
  // drops the rest.
  Size = dialog.GetSize() / 10;
  // Only a weight of exactly 700 counts as bold; 600 or 900 clears the check.
  Bold = dialog.GetWeight() == 700;
  Underline = dialog.IsUnderline();
  Italic = dialog.IsItalic();
  StrikeOut = dialog.IsStrikeOut();
  Swatch.Color = dialog.GetColor();
  Swatch.Invalidate();
  // The members are the newer side here. UpdateData(TRUE) would overwrite the dialog's answers
  // with what the controls still show.
  UpdateData(FALSE);
  if (QVGWizSheet* sheet = Wizard()) sheet->SendMessage(QVGWM_SETTINGS_CHANGED);
}

void CFontStyle::OnFontColor() {
  CColorDialog dialog(Swatch.Color);
  if (dialog.DoModal() != IDOK) return;
  Swatch.Color = dialog.GetColor();
  Swatch.Invalidate();
  // Collects the other controls before the sheet is told; the colour itself is kept in the swatch
  // and is not exchanged.
  UpdateData(TRUE);
  if (QVGWizSheet* sheet = Wizard()) sheet->SendMessage(QVGWM_SETTINGS_CHANGED);
}

void CFontStyle::OnTitleOrBody() {
  UpdateData(TRUE);
  if (QVGWizSheet* sheet = Wizard()) sheet->SendMessage(QVGWM_COMPONENT_SELECTED);
}
