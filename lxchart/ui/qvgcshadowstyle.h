#pragma once
// The "Shadow Style" page: the shadow code.
#include "platform/user/user.h"

inline constexpr auto IDD_SHADOW_PAGE = 21544;

class LXAPI QVGCShadowStyle : public CPropertyPage {
  DECLARE_DYNCREATE(QVGCShadowStyle)
public:
  QVGCShadowStyle();

  // The shadow code 0 to 3; -1 checks no button.
  int ShadowStyle = -1;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()
};
