#pragma once
// The "Fill Style" page: fill code, its two colours, shading angle and the
// image name.
#include "lxchart/ui/qvswatchbutton.h"
#include "platform/user/user.h"

inline constexpr auto IDD_FILL_PAGE = 21542;

class LXAPI QVGCFillStyle : public CPropertyPage {
  DECLARE_DYNCREATE(QVGCFillStyle)
public:
  QVGCFillStyle();

  QVSwatchButton Color2Swatch;
  QVSwatchButton Color1Swatch;
  // The fill code 0 to 5; -1 checks no button.
  int FillStyle = -1;
  double Angle = 0.0;
  CString ImageName;

  BOOL OnInitDialog() override;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  afx_msg void OnChooseColor1();
  afx_msg void OnChooseColor2();
  DECLARE_MESSAGE_MAP()
};
