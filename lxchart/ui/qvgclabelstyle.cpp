/*
 * Exchanges the label's angle, position and anchor point with the controls; text that is no number
 * fails the exchange and keeps the page open.
 */
#include "lxchart/ui/qvgclabelstyle.h"

IMPLEMENT_DYNCREATE(QVGCLabelStyle, CPropertyPage)

BEGIN_MESSAGE_MAP(QVGCLabelStyle, CPropertyPage)
END_MESSAGE_MAP()

QVGCLabelStyle::QVGCLabelStyle() : CPropertyPage(IDD_LABEL_PAGE) {}

void QVGCLabelStyle::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_Text(dx, 21510, Orientation);
  DDX_Text(dx, 21512, PositionX);
  DDX_Text(dx, 21519, PositionY);
  DDX_Radio(dx, 21521, LocationPoint);
}
