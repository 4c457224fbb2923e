#pragma once
// The "Component" page: the rectangle, its measurement, the kind's name and
// the three view angles.
#include "platform/user/user.h"

inline constexpr auto IDD_COMPONENT_PAGE = 21541;

class LXAPI QVGCTypeAndPos : public CPropertyPage {
  DECLARE_DYNCREATE(QVGCTypeAndPos)
public:
  QVGCTypeAndPos();

  double Left = 0.0;
  double Top = 0.0;
  double Right = 0.0;
  double Bottom = 0.0;
  // The measurement code 0 to 3; -1 checks no button.
  int Measurement = -1;
  CString TypeName;
  // Each 0 to 360.
  double ZAngle = 0.0;
  double XAngle = 0.0;
  double YAngle = 0.0;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()
};
