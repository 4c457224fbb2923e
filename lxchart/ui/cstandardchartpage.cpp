/*
 * Applies a pick in the chart list at once: the row's code goes to the sheet and to the working
 * graph's first display, then the preview is repainted. It relies on each row carrying its code as
 * item data.
 */
#include "lxchart/ui/cstandardchartpage.h"

#include "lxchart/model/qvgraphcomponent.h"
#include "lxchart/ui/qvgwizsheet.h"
#include "lxchart/ui/wizardheading.h"

IMPLEMENT_DYNCREATE(CStandardChartPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CStandardChartPage, CPropertyPage)
  ON_LBN_SELCHANGE(IDC_WIZ_CHART_LIST, OnSelectChartType)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CStandardChartPage::CStandardChartPage() : CPropertyPage(IDD_WIZ_STANDARD_CHART) {}

QVGWizSheet* CStandardChartPage::Wizard() const { return dynamic_cast<QVGWizSheet*>(GetParent()); }

void CStandardChartPage::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_WIZ_CHART_LIST, ChartList);
}

void CStandardChartPage::OnSelectChartType() {
  QVGWizSheet* sheet = Wizard();
  int row = ChartList.GetCurSel();
  if (!sheet || row < 0) return;
  const DWORD code = (DWORD)ChartList.GetItemData(row);
  sheet->CurrentGraphType = (int)code;
  if (QVGraphComponent* display = sheet->WorkingGraph->GetComponent(0, QVG_DISPLAY)) {
    display->GraphStyle.SetGraphType(code & QVG_GRAPHTYPE_MASK);
    // Code 1 in the top byte, automatic axis selection, replaces an axis chosen for the earlier
    // type.
    display->GraphStyle.SetAxisType(0x01000000);
  }
  // Code 0x002C0000 gives 0x2C, one of the three vector types, which need their own object names.
  const DWORD type = (code & QVG_GRAPHTYPE_MASK) >> 16;
  if (type >= 0x2B && type <= 0x2D)
    sheet->SetVectorObjectNames();
  else
    sheet->ClearObjectNames();
  sheet->RepaintPreview();
}

void CStandardChartPage::OnPaint() {
  CPaintDC paint(this);
  QVGPaintWizardHeading(this, IDC_WIZ_CHART_HEADING, 53609, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
