#pragma once
// The "Border Style" page: the border code.
#include "platform/user/user.h"

inline constexpr auto IDD_BORDER_PAGE = 21543;

class LXAPI QVGCBorderStyle : public CPropertyPage {
  DECLARE_DYNCREATE(QVGCBorderStyle)
public:
  QVGCBorderStyle();

  // The border code 0 to 7; -1 checks no button.
  int BorderStyle = -1;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()
};
