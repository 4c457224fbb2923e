#include "lxchart/ui/cfinishpage.h"

#include "lxchart/ui/wizardheading.h"

IMPLEMENT_DYNCREATE(CFinishPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFinishPage, CPropertyPage)
  ON_BN_CLICKED(IDC_WIZ_CONFIGURE, OnConfigure)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CFinishPage::CFinishPage() : CPropertyPage(IDD_WIZ_DONE) {}

// The sheet deletes this page when it turns to its configuration pages, so
// it does so once this click has been handled.
void CFinishPage::OnConfigure() {
  if (CWnd* sheet = GetParent()) sheet->PostMessage(WM_COMMAND, IDC_WIZ_CONFIGURE, 0);
}

void CFinishPage::OnPaint() {
  CPaintDC paint(this);
  QVGPaintWizardHeading(this, IDC_WIZ_DONE_TEXT, 53607, DT_CENTER | DT_WORDBREAK);
}
