/*
 * Edits the general settings of a chart component: its place, border, chart and axis type, and the
 * options special to displays, legends, titles and text panels. Those special options sit in four
 * control groups that are created inside the page and then exchanged like its own controls. Clicks
 * and list choices update the members and send the sheet a message at once, while typed text only
 * marks the page as modified. The chart type list carries allocated items, which the page deletes
 * when its window is destroyed.
 */
#include "lxchart/ui/cmainpage.h"

#include "lxchart/ui/graphtypetables.h"
#include "lxchart/ui/qvgwizsheet.h"
#include "lxchart/ui/wizardcomponentbox.h"

IMPLEMENT_DYNCREATE(CMainPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CMainPage, CPropertyPage)
  ON_CBN_SELCHANGE(IDC_WIZ_COMPONENT, OnComponentChanged)
  ON_CONTROL(CBN_EDITUPDATE, IDC_WIZ_COMPONENT, OnComponentEdited)
  ON_CBN_SELCHANGE(IDC_WIZ_CHART_TYPE, OnChartTypeChanged)
  ON_CBN_SELCHANGE(IDC_WIZ_AXIS_TYPE, OnAxisTypeChanged)
  ON_CBN_SELCHANGE(IDC_WIZ_MEASURE, OnSettingChanged)
  ON_CBN_SELCHANGE(IDC_WIZ_BORDER, OnSettingChanged)
  ON_CBN_SELCHANGE(IDC_WIZ_SHADOW, OnSettingChanged)
  ON_CBN_SELCHANGE(IDC_WIZ_LEGEND_STYLE, OnSettingChanged)
  ON_CBN_SELCHANGE(IDC_WIZ_KEY_STYLE, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_SHOW_ZERO, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_XGRID, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_YGRID, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_XTICKS, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_YTICKS, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_RELATIVE_INDEX, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_USE_MAX_SIZE, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_WHOLE_INSIDE, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_KEY_FIRST, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_BODY_RESIZE, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_ORIENT_TOP, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_ORIENT_LEFT, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_ORIENT_RIGHT, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_ORIENT_BOTTOM, OnSettingChanged)
  ON_BN_CLICKED(IDC_WIZ_USE_TITLE, OnUseTitle)
  ON_BN_CLICKED(IDC_WIZ_RECT_LOCK, OnRectLock)
  ON_EN_CHANGE(IDC_WIZ_LEFT, OnTextChanged)
  ON_EN_CHANGE(IDC_WIZ_TOP, OnTextChanged)
  ON_EN_CHANGE(IDC_WIZ_RIGHT, OnTextChanged)
  ON_EN_CHANGE(IDC_WIZ_BOTTOM, OnTextChanged)
  ON_EN_CHANGE(IDC_WIZ_MINI, OnTextChanged)
  ON_EN_CHANGE(IDC_WIZ_MAXI, OnTextChanged)
  ON_EN_CHANGE(IDC_WIZ_MING, OnTextChanged)
  ON_EN_CHANGE(IDC_WIZ_MAXG, OnTextChanged)
  ON_EN_CHANGE(IDC_WIZ_KEY_SIZE, OnTextChanged)
  ON_EN_CHANGE(IDC_WIZ_ROWS, OnTextChanged)
  ON_EN_CHANGE(IDC_WIZ_COLUMNS, OnTextChanged)
  ON_EN_CHANGE(IDC_WIZ_PANEL_TITLE, OnTextChanged)
  ON_EN_CHANGE(IDC_WIZ_PANEL_BODY, OnTextChanged)
  ON_EN_CHANGE(IDC_WIZ_CHART_TITLE, OnTextChanged)
  ON_EN_CHANGE(IDC_WIZ_MAX_SIZE, OnTextChanged)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CMainPage::CMainPage()
    : CPropertyPage(IDD_WIZ_GENERAL),
      DisplayGroup(IDD_WIZ_DISPLAY_GROUP, IDC_WIZ_GROUP_PLACE, nullptr),
      LegendGroup(IDD_WIZ_LEGEND_GROUP, IDC_WIZ_GROUP_PLACE, nullptr),
      TitleGroup(IDD_WIZ_TITLE_GROUP, IDC_WIZ_SCOPE_BOX, nullptr),
      TextPanelGroup(IDD_WIZ_TEXTPANEL_GROUP, IDC_WIZ_SCOPE_BOX, nullptr) {
  // The groups only store this pointer now; their windows are made in OnInitDialog. The display
  // and legend groups share one placeholder, and the title and text panel groups share another, so
  // the groups of a pair lie over each other and are meant to be shown one at a time.
  DisplayGroup.SetParent(this);
  LegendGroup.SetParent(this);
  TitleGroup.SetParent(this);
  TextPanelGroup.SetParent(this);
}

CMainPage::~CMainPage() = default;

QVGWizSheet* CMainPage::Wizard() const { return dynamic_cast<QVGWizSheet*>(GetParent()); }

BOOL CMainPage::OnInitDialog() {
  // The groups must be created before the base call, whose data exchange binds and fills their
  // controls. A control that did not exist by then would make the exchange fail.
  DisplayGroup.CreateControls();
  LegendGroup.CreateControls();
  TitleGroup.CreateControls();
  TextPanelGroup.CreateControls();
  return CPropertyPage::OnInitDialog();
}

void CMainPage::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  // The legend, display, title and text panel controls are reached by identifier like the page's
  // own, because the groups make them direct children of the page.
  DDX_Control(dx, IDC_WIZ_LEGEND_STYLE, LegendStyleCombo);
  DDX_Control(dx, IDC_WIZ_KEY_STYLE, KeyStyleCombo);
  DDX_Control(dx, IDC_WIZ_AXIS_TYPE, AxisCombo);
  DDX_Control(dx, IDC_WIZ_CHART_TYPE, ChartTypeCombo);
  DDX_Control(dx, IDC_WIZ_MEASURE, MeasurementCombo);
  DDX_Control(dx, IDC_WIZ_SHADOW, ShadowCombo);
  DDX_Control(dx, IDC_WIZ_COMPONENT, ComponentCombo);
  DDX_Control(dx, IDC_WIZ_BORDER, BorderCombo);
  DDX_Text(dx, IDC_WIZ_BOTTOM, Bottom);
  DDX_Text(dx, IDC_WIZ_LEFT, Left);
  DDX_Text(dx, IDC_WIZ_RIGHT, Right);
  DDX_Text(dx, IDC_WIZ_TOP, Top);
  DDX_Check(dx, IDC_WIZ_SHOW_ZERO, ShowZero);
  DDX_Check(dx, IDC_WIZ_YGRID, YGrid);
  DDX_Check(dx, IDC_WIZ_XGRID, XGrid);
  DDX_Check(dx, IDC_WIZ_RELATIVE_INDEX, RelativeIndex);
  DDX_Text(dx, IDC_WIZ_MINI, MinIndex);
  DDX_Text(dx, IDC_WIZ_MING, MinGroup);
  DDX_Text(dx, IDC_WIZ_MAXI, MaxIndex);
  DDX_Text(dx, IDC_WIZ_MAXG, MaxGroup);
  DDX_Check(dx, IDC_WIZ_KEY_FIRST, KeyFirst);
  DDX_Text(dx, IDC_WIZ_KEY_SIZE, KeySize);
  DDX_Text(dx, IDC_WIZ_COLUMNS, Columns);
  DDX_Text(dx, IDC_WIZ_ROWS, Rows);
  DDX_Text(dx, IDC_WIZ_PANEL_TITLE, PanelTitle);
  DDX_Text(dx, IDC_WIZ_PANEL_BODY, PanelBody);
  DDX_Text(dx, IDC_WIZ_CHART_TITLE, ChartTitle);
  DDX_Check(dx, IDC_WIZ_XTICKS, XTicks);
  DDX_Check(dx, IDC_WIZ_YTICKS, YTicks);
  DDX_Check(dx, IDC_WIZ_USE_TITLE, UseTitle);
  // Stores the zero-based position in the radio group, counted from the top button, so reordering
  // the buttons in the template would change what a stored value means.
  DDX_Radio(dx, IDC_WIZ_ORIENT_TOP, TitleOrientation);
  DDX_Check(dx, IDC_WIZ_BODY_RESIZE, BodyResize);
  DDX_Check(dx, IDC_WIZ_USE_MAX_SIZE, UseMaxSize);
  DDX_Text(dx, IDC_WIZ_MAX_SIZE, MaxSize);
  DDX_Check(dx, IDC_WIZ_WHOLE_INSIDE, WholeObjectInside);
  DDX_Check(dx, IDC_WIZ_RECT_LOCK, RectLock);
}

BOOL CMainPage::OnSetActive() {
  BOOL result = CPropertyPage::OnSetActive();
  // Keeps this page on the component that the sheet regards as current, which may have changed
  // while another page was active. With a negative index the combo is left alone, and SetCurSel
  // itself raises no change notification.
  if (QVGWizSheet* sheet = Wizard(); sheet && sheet->CurrentComponent >= 0) ComponentCombo.SetCurSel(sheet->CurrentComponent);
  return result;
}

// An identifier with no control is passed over, so callers can list controls without checking that
// each one exists.
void CMainPage::ShowControl(int id, BOOL show) {
  if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CMainPage::EnableControl(int id, BOOL enable) {
  if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

// Writes to the control only. The matching member changes at the next UpdateData(TRUE), and a
// later UpdateData(FALSE) would put the member's old value back over this text.
void CMainPage::SetEditInt(int id, int value) {
  CString text;
  text.Format("%d", value);
  SetDlgItemText(id, text);
}

void CMainPage::EnableControls(BOOL enable) {
  // Rows and columns are left out because they depend on RectLock as well. The component combo is
  // also absent, so another component can still be chosen while these controls are disabled.
  static const int ids[] = {
      IDC_WIZ_MEASURE,       IDC_WIZ_BORDER,      IDC_WIZ_SHADOW,       IDC_WIZ_LEFT,         IDC_WIZ_TOP,
      IDC_WIZ_RIGHT,         IDC_WIZ_BOTTOM,      IDC_WIZ_MINI,         IDC_WIZ_MAXI,         IDC_WIZ_MING,
      IDC_WIZ_MAXG,          IDC_WIZ_PANEL_BODY,  IDC_WIZ_PANEL_TITLE,  IDC_WIZ_BODY_RESIZE,  IDC_WIZ_USE_TITLE,
      IDC_WIZ_ORIENT_TOP,    IDC_WIZ_ORIENT_LEFT, IDC_WIZ_ORIENT_RIGHT, IDC_WIZ_ORIENT_BOTTOM, IDC_WIZ_CHART_TITLE,
      IDC_WIZ_LEGEND_STYLE,  IDC_WIZ_KEY_STYLE,   IDC_WIZ_KEY_FIRST,    IDC_WIZ_RECT_LOCK,    IDC_WIZ_KEY_SIZE,
      IDC_WIZ_CHART_TYPE,    IDC_WIZ_AXIS_TYPE,   IDC_WIZ_SHOW_ZERO,    IDC_WIZ_RELATIVE_INDEX, IDC_WIZ_XGRID,
      IDC_WIZ_YGRID,         IDC_WIZ_XTICKS,      IDC_WIZ_YTICKS};
  // Before the window exists there are no controls to look up.
  if (!GetSafeHwnd()) return;
  for (int id : ids) EnableControl(id, enable);
  // Both conditions must hold: enabling the page while RectLock is off leaves the two edits
  // disabled. RectLock is the value from the last exchange, and OnRectLock applies the same rule
  // when the box is clicked.
  EnableControl(IDC_WIZ_ROWS, enable && RectLock);
  EnableControl(IDC_WIZ_COLUMNS, enable && RectLock);
}

void CMainPage::OnComponentChanged() { QVGWizardComponentChosen(Wizard(), ComponentCombo); }

void CMainPage::OnComponentEdited() { QVGWizardComponentEdited(Wizard(), ComponentCombo); }

// Fires for each change of an edit, so the sheet is not asked to redraw for half-typed numbers;
// the page is only marked as modified.
void CMainPage::OnTextChanged() { SetModified(TRUE); }

void CMainPage::OnSettingChanged() {
  // Must come before the message. SendMessage returns only after the sheet has handled it, and the
  // members should hold the new state by then.
  UpdateData(TRUE);
  if (QVGWizSheet* sheet = Wizard()) sheet->SendMessage(QVGWM_SETTINGS_CHANGED);
}

void CMainPage::OnChartTypeChanged() {
  UpdateData(TRUE);
  // A new chart type has its own message, apart from the general settings one, so the sheet can
  // tell the two kinds of change apart.
  if (QVGWizSheet* sheet = Wizard()) sheet->SendMessage(QVGWM_GRAPH_TYPE_CHANGED);
}

void CMainPage::OnAxisTypeChanged() {
  UpdateData(TRUE);
  // The axis choice is likewise reported separately. The selection stays in AxisCombo, which the
  // exchange binds but does not copy into a value.
  if (QVGWizSheet* sheet = Wizard()) sheet->SendMessage(QVGWM_AXIS_TYPE_CHANGED);
}

void CMainPage::OnUseTitle() {
  UpdateData(TRUE);
  // The panel's title edit, its label and the orientation choices only matter with a title, so
  // they appear and vanish with the check box. UseTitle is already current because of the exchange
  // above.
  for (int id : {IDC_WIZ_PANEL_TITLE_LABEL, IDC_WIZ_PANEL_TITLE, IDC_WIZ_ORIENT_BOX, IDC_WIZ_ORIENT_LEFT,
                 IDC_WIZ_ORIENT_RIGHT, IDC_WIZ_ORIENT_TOP, IDC_WIZ_ORIENT_BOTTOM})
    ShowControl(id, UseTitle);
  if (QVGWizSheet* sheet = Wizard()) sheet->SendMessage(QVGWM_SETTINGS_CHANGED);
}

void CMainPage::OnRectLock() {
  UpdateData(TRUE);
  // Applies the new state at once; without this the two edits would wait for the next
  // EnableControls call.
  EnableControl(IDC_WIZ_COLUMNS, RectLock);
  EnableControl(IDC_WIZ_ROWS, RectLock);
  if (QVGWizSheet* sheet = Wizard()) sheet->SendMessage(QVGWM_SETTINGS_CHANGED);
}

void CMainPage::OnDestroy() {
  // Each row's item data is taken to be a QVGGraphTypeItem allocated with new, or zero, which
  // delete accepts. This has to happen in OnDestroy, while the combo window still exists and can
  // be asked for its data.
  for (int i = 0; i < ChartTypeCombo.GetCount(); ++i)
    delete reinterpret_cast<QVGGraphTypeItem*>(ChartTypeCombo.GetItemData(i));
  // Drops the rows so that none is left holding a pointer to a deleted item.
  ChartTypeCombo.ResetContent();
  CPropertyPage::OnDestroy();
}
