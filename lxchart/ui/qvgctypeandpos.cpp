/*
 * Exchanges the component's rectangle, measurement, name and view angles with the controls,
 * checking the angles when they are read back.
 */
#include "lxchart/ui/qvgctypeandpos.h"

IMPLEMENT_DYNCREATE(QVGCTypeAndPos, CPropertyPage)

BEGIN_MESSAGE_MAP(QVGCTypeAndPos, CPropertyPage)
END_MESSAGE_MAP()

QVGCTypeAndPos::QVGCTypeAndPos() : CPropertyPage(IDD_COMPONENT_PAGE) {}

void QVGCTypeAndPos::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_Text(dx, 21511, Left);
  DDX_Text(dx, 21512, Top);
  DDX_Text(dx, 21519, Right);
  DDX_Text(dx, 21520, Bottom);
  DDX_Radio(dx, 21521, Measurement);
  DDX_Text(dx, 21510, TypeName);
  DDX_Text(dx, 21503, ZAngle);
  // Each range check directly follows the exchange of its own edit, because a refused value
  // returns the focus to the control exchanged last.
  DDV_MinMaxDouble(dx, ZAngle, 0.0, 360.0);
  DDX_Text(dx, 21501, XAngle);
  DDV_MinMaxDouble(dx, XAngle, 0.0, 360.0);
  DDX_Text(dx, 21502, YAngle);
  DDV_MinMaxDouble(dx, YAngle, 0.0, 360.0);
}
