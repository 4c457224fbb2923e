#include "lxchart/ui/cadvancedpage.h"

#include "lxchart/ui/qvgwizsheet.h"
#include "lxchart/ui/qvgwizview.h"

IMPLEMENT_DYNCREATE(CAdvancedPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CAdvancedPage, CPropertyPage)
  ON_BN_CLICKED(IDC_WIZ_ADD, OnAdd)
  ON_BN_CLICKED(IDC_WIZ_DELETE, OnDelete)
  ON_BN_CLICKED(IDC_WIZ_USE_SCROLLVIEW, OnUseScrollView)
  ON_BN_CLICKED(IDC_WIZ_SHOW_CONTENT, OnShowContent)
  ON_BN_CLICKED(IDC_WIZ_SHOW_GRID, OnShowGrid)
  ON_BN_CLICKED(IDC_WIZ_SNAP, OnSnapToGrid)
  ON_EN_CHANGE(IDC_WIZ_GRID_WIDTH, OnGridWidthChanged)
  ON_BN_CLICKED(IDC_WIZ_MOVE_HEAD, OnMoveHead)
  ON_BN_CLICKED(IDC_WIZ_MOVE_UP, OnMoveUp)
  ON_BN_CLICKED(IDC_WIZ_MOVE_DOWN, OnMoveDown)
  ON_BN_CLICKED(IDC_WIZ_MOVE_END, OnMoveEnd)
  ON_MESSAGE(QVGWM_MOVE_COMPONENT, OnMoveComponent)
END_MESSAGE_MAP()

CAdvancedPage::CAdvancedPage() : CPropertyPage(IDD_WIZ_MISC) {}

QVGWizSheet* CAdvancedPage::Wizard() const { return dynamic_cast<QVGWizSheet*>(GetParent()); }

void CAdvancedPage::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_WIZ_CHOICE, ChoiceCombo);
  DDX_Control(dx, IDC_WIZ_ORDER, ComponentList);
  DDX_Check(dx, IDC_WIZ_USE_SCROLLVIEW, UseScrollView);
  DDX_Check(dx, IDC_WIZ_SHOW_CONTENT, ShowContent);
  DDX_Check(dx, IDC_WIZ_SHOW_GRID, ShowGrid);
  DDX_Check(dx, IDC_WIZ_SNAP, SnapToGrid);
  DDX_Text(dx, IDC_WIZ_GRID_WIDTH, GridWidth);
}

BOOL CAdvancedPage::OnInitDialog() {
  BOOL result = CPropertyPage::OnInitDialog();
  for (int id : {IDC_WIZ_GRID_LABEL, IDC_WIZ_GRID_WIDTH, IDC_WIZ_SNAP})
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(ShowGrid ? SW_SHOW : SW_HIDE);
  return result;
}

void CAdvancedPage::OnAdd() {
  if (QVGWizSheet* sheet = Wizard()) sheet->AddComponent();
}

void CAdvancedPage::OnDelete() {
  if (QVGWizSheet* sheet = Wizard()) sheet->DeleteComponent();
}

void CAdvancedPage::OnUseScrollView() {
  UpdateData(TRUE);
  if (QVGWizSheet* sheet = Wizard()) sheet->UseScrollView(UseScrollView);
}

void CAdvancedPage::OnShowContent() { ShowContent = IsDlgButtonChecked(IDC_WIZ_SHOW_CONTENT) == BST_CHECKED; }

void CAdvancedPage::OnShowGrid() {
  ShowGrid = IsDlgButtonChecked(IDC_WIZ_SHOW_GRID) == BST_CHECKED;
  for (int id : {IDC_WIZ_GRID_LABEL, IDC_WIZ_GRID_WIDTH, IDC_WIZ_SNAP})
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(ShowGrid ? SW_SHOW : SW_HIDE);
  QVGWizSheet* sheet = Wizard();
  if (sheet && sheet->PreviewView) sheet->PreviewView->ShowGrid(ShowGrid);
}

void CAdvancedPage::OnSnapToGrid() { SnapToGrid = IsDlgButtonChecked(IDC_WIZ_SNAP) == BST_CHECKED; }

void CAdvancedPage::OnGridWidthChanged() { SetModified(TRUE); }

LRESULT CAdvancedPage::OnMoveComponent(WPARAM from, LPARAM to) {
  if (QVGWizSheet* sheet = Wizard()) sheet->MoveComponent((int)from, (int)to);
  return 0;
}

void CAdvancedPage::MoveRow(int s, int to, int selected) {
  if (QVGWizSheet* sheet = Wizard()) sheet->MoveComponent(s, to);
  ComponentList.MoveItem(s, to);
  ComponentList.SetCurSel(selected);
}

void CAdvancedPage::OnMoveHead() {
  int s = ComponentList.GetCurSel(), n = ComponentList.GetCount();
  if (s >= 1 && s < n - 1) MoveRow(s, 0, 0);
}

void CAdvancedPage::OnMoveUp() {
  int s = ComponentList.GetCurSel(), n = ComponentList.GetCount();
  if (s >= 1 && s < n - 1) MoveRow(s, s - 1, s - 1);
}

void CAdvancedPage::OnMoveDown() {
  int s = ComponentList.GetCurSel(), n = ComponentList.GetCount();
  if (s >= 0 && s < n - 2) MoveRow(s, s + 2, s + 1);
}

void CAdvancedPage::OnMoveEnd() {
  int s = ComponentList.GetCurSel(), n = ComponentList.GetCount();
  if (s >= 0 && s < n - 2) MoveRow(s, n - 1, n - 2);
}
