/*
 * Edits a print layout that is stored in inches while the user may type in centimetres.
 * OnInitDialog converts the stored values into the shown ones, a unit switch updates both sets,
 * and OnOK converts back. m_bInches tells which unit the shown numbers are in, whereas m_nUnits
 * follows the radio buttons and already holds the new unit once a click handler has read the
 * dialog.
 */
#include "lxchart/views/pagesetup2.h"

namespace {

const double kCmPerInch = 2.54;

}  // namespace

BEGIN_MESSAGE_MAP(PageSetup2, CDialog)
  ON_BN_CLICKED(IDC_UNITS_CM, OnCentimeters)
  ON_BN_CLICKED(IDC_UNITS_INCHES, OnInches)
  ON_BN_CLICKED(IDC_VERT_TOP, OnVertAligned)
  ON_BN_CLICKED(IDC_VERT_CENTER, OnVertAligned)
  ON_BN_CLICKED(IDC_VERT_BOTTOM, OnVertAligned)
  ON_BN_CLICKED(IDC_VERT_CUSTOM, OnVertCustom)
  ON_BN_CLICKED(IDC_HORZ_LEFT, OnHorzAligned)
  ON_BN_CLICKED(IDC_HORZ_MIDDLE, OnHorzAligned)
  ON_BN_CLICKED(IDC_HORZ_RIGHT, OnHorzAligned)
  ON_BN_CLICKED(IDC_HORZ_CUSTOM, OnHorzCustom)
  ON_BN_CLICKED(IDC_SIZE_FULL, OnPresetSize)
  ON_BN_CLICKED(IDC_SIZE_FULL_WIDTH, OnPresetSize)
  ON_BN_CLICKED(IDC_SIZE_FULL_HEIGHT, OnPresetSize)
  ON_BN_CLICKED(IDC_SIZE_CUSTOM, OnCustomSize)
END_MESSAGE_MAP()

PageSetup2::PageSetup2(CWnd* parent) : CDialog(IDD_PAGE_SETUP2, parent) {}

void PageSetup2::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // Read before the numbers, so m_nUnits has the clicked unit even when a later check fails. The
  // group is counted in tab order, so centimetres is 0 although its id is the higher one.
  DDX_Radio(dx, IDC_UNITS_CM, m_nUnits);
  DDX_Radio(dx, IDC_VERT_TOP, m_nVert);
  DDX_Radio(dx, IDC_HORZ_LEFT, m_nHorz);
  DDX_Text(dx, IDC_MARGIN_X, m_dShowMarginX);
  // Each check must directly follow its own exchange to point at the right box. The limits apply
  // to the number as shown, in either unit.
  DDV_MinMaxDouble(dx, m_dShowMarginX, 0.0, 15.0);
  DDX_Text(dx, IDC_MARGIN_Y, m_dShowMarginY);
  DDV_MinMaxDouble(dx, m_dShowMarginY, 0.0, 15.0);
  DDX_Text(dx, IDC_CHART_WIDTH, m_dShowWidth);
  DDV_MinMaxDouble(dx, m_dShowWidth, 0.5, 250.0);
  DDX_Text(dx, IDC_CHART_HEIGHT, m_dShowHeight);
  DDV_MinMaxDouble(dx, m_dShowHeight, 0.5, 250.0);
  DDX_Radio(dx, IDC_SIZE_FULL, m_nSize);
}

void PageSetup2::SetUnitLabels(const char* unit) {
  for (int id : {IDC_UNIT_MARGIN_Y, IDC_UNIT_MARGIN_X, IDC_UNIT_WIDTH, IDC_UNIT_HEIGHT}) SetDlgItemText(id, unit);
}

BOOL PageSetup2::OnInitDialog() {
  // Must precede the base call, which copies the members into the controls. A stored 2 inches is
  // shown as 5.08 in centimetres.
  m_nUnits = m_bInches;
  const double factor = m_bInches ? 1.0 : kCmPerInch;
  m_dShowMarginX = m_dMarginX * factor;
  m_dShowMarginY = m_dMarginY * factor;
  m_dShowWidth = m_dChartWidth * factor;
  m_dShowHeight = m_dChartHeight * factor;
  CDialog::OnInitDialog();
  SetUnitLabels(m_bInches ? "in" : "cm");
  Enable(IDC_MARGIN_X, m_nHorz == 3);
  Enable(IDC_MARGIN_Y, m_nVert == 3);
  Enable(IDC_CHART_WIDTH, m_nSize == 3);
  Enable(IDC_CHART_HEIGHT, m_nSize == 3);
  return TRUE;
}

void PageSetup2::OnCentimeters() {
  // A second click on the selected unit must not convert again: 1 inch would go from 2.54 to
  // 6.4516.
  if (!m_bInches) return;
  // A value that does not pass has been said; the switch goes on with what was read.
  UpdateData(TRUE);
  m_dMarginX = m_dShowMarginX;
  m_dMarginY = m_dShowMarginY;
  m_dChartWidth = m_dShowWidth;
  m_dChartHeight = m_dShowHeight;
  m_dShowMarginX *= kCmPerInch;
  m_dShowMarginY *= kCmPerInch;
  m_dShowWidth *= kCmPerInch;
  m_dShowHeight *= kCmPerInch;
  SetUnitLabels("cm");
  UpdateData(FALSE);
  m_bInches = FALSE;
}

void PageSetup2::OnInches() {
  if (m_bInches) return;
  UpdateData(TRUE);
  // The shown values are still centimetres here: 25.4 becomes 10.
  m_dMarginX = m_dShowMarginX / kCmPerInch;
  m_dMarginY = m_dShowMarginY / kCmPerInch;
  m_dChartWidth = m_dShowWidth / kCmPerInch;
  m_dChartHeight = m_dShowHeight / kCmPerInch;
  m_dShowMarginX = m_dMarginX;
  m_dShowMarginY = m_dMarginY;
  m_dShowWidth = m_dChartWidth;
  m_dShowHeight = m_dChartHeight;
  SetUnitLabels("in");
  UpdateData(FALSE);
  m_bInches = TRUE;
}

void PageSetup2::OnVertAligned() { Enable(IDC_MARGIN_Y, FALSE); }
void PageSetup2::OnVertCustom() { Enable(IDC_MARGIN_Y, TRUE); }
void PageSetup2::OnHorzAligned() { Enable(IDC_MARGIN_X, FALSE); }
void PageSetup2::OnHorzCustom() { Enable(IDC_MARGIN_X, TRUE); }

void PageSetup2::OnPresetSize() {
  // The disabled boxes keep their numbers, and DoDataExchange still reads and checks them.
  Enable(IDC_CHART_WIDTH, FALSE);
  Enable(IDC_CHART_HEIGHT, FALSE);
}

void PageSetup2::OnCustomSize() {
  Enable(IDC_CHART_WIDTH, TRUE);
  Enable(IDC_CHART_HEIGHT, TRUE);
}

void PageSetup2::OnOK() {
  // On failure the dialog stays open and the inch values are untouched.
  if (!UpdateData(TRUE)) return;
  m_bInches = m_nUnits;
  const double factor = m_nUnits ? 1.0 : kCmPerInch;
  m_dMarginX = m_dShowMarginX / factor;
  m_dMarginY = m_dShowMarginY / factor;
  m_dChartWidth = m_dShowWidth / factor;
  m_dChartHeight = m_dShowHeight / factor;
  // Ends directly, since the base's OnOK would read the dialog a second time.
  EndDialog(IDOK);
}
