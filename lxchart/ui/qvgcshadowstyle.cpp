/*
 * Exchanges one radio group, whose button order from control 21521 on gives the shadow code.
 */
#include "lxchart/ui/qvgcshadowstyle.h"

IMPLEMENT_DYNCREATE(QVGCShadowStyle, CPropertyPage)

BEGIN_MESSAGE_MAP(QVGCShadowStyle, CPropertyPage)
END_MESSAGE_MAP()

QVGCShadowStyle::QVGCShadowStyle() : CPropertyPage(IDD_SHADOW_PAGE) {}

void QVGCShadowStyle::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_Radio(dx, 21521, ShadowStyle);
}
