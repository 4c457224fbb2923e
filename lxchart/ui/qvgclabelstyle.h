#pragma once
// The "Label" page: the text angle, the text position and the point of the
// text placed there.
#include "platform/user/user.h"

inline constexpr auto IDD_LABEL_PAGE = 21552;

class LXAPI QVGCLabelStyle : public CPropertyPage {
  DECLARE_DYNCREATE(QVGCLabelStyle)
public:
  QVGCLabelStyle();

  double Orientation = 0.0;
  double PositionX = 0.0;
  double PositionY = 0.0;
  // 0 to 8: top, middle, bottom of the left, centre and right.
  int LocationPoint = 0;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()
};
