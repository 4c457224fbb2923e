/*
 * Ties the fill settings to their controls through the MFC data exchange, while a colour chosen by
 * button goes straight into its swatch's Color.
 */
#include "lxchart/ui/qvgcfillstyle.h"

#include "lxchart/ui/qvgcolorchoice.h"

IMPLEMENT_DYNCREATE(QVGCFillStyle, CPropertyPage)

BEGIN_MESSAGE_MAP(QVGCFillStyle, CPropertyPage)
  ON_BN_CLICKED(21513, OnChooseColor1)
  ON_BN_CLICKED(21527, OnChooseColor2)
END_MESSAGE_MAP()

QVGCFillStyle::QVGCFillStyle() : CPropertyPage(IDD_FILL_PAGE) {}

void QVGCFillStyle::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, 21533, Color2Swatch);
  DDX_Control(dx, 21531, Color1Swatch);
  // DDX_Radio counts the buttons of the group from 21521 on, so their order in the template has to
  // be the order of the fill codes.
  DDX_Radio(dx, 21521, FillStyle);
  DDX_Text(dx, 21511, Angle);
  DDX_Text(dx, 21510, ImageName);
}

BOOL QVGCFillStyle::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // The image browser of the template has nothing behind it.
  if (CWnd* browse = GetDlgItem(21529)) browse->ShowWindow(SW_HIDE);
  return TRUE;
}

void QVGCFillStyle::OnChooseColor1() { QVGChooseSwatchColor(Color1Swatch, this); }

void QVGCFillStyle::OnChooseColor2() { QVGChooseSwatchColor(Color2Swatch, this); }
