/*
 * Exchanges the checked button of the radio group starting at control 21521 with BorderStyle,
 * counting from 0.
 */
#include "lxchart/ui/qvgcborderstyle.h"

IMPLEMENT_DYNCREATE(QVGCBorderStyle, CPropertyPage)

BEGIN_MESSAGE_MAP(QVGCBorderStyle, CPropertyPage)
END_MESSAGE_MAP()

QVGCBorderStyle::QVGCBorderStyle() : CPropertyPage(IDD_BORDER_PAGE) {}

void QVGCBorderStyle::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_Radio(dx, 21521, BorderStyle);
}
