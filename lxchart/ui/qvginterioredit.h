#pragma once
// The "Interior" page of a data list's or data item's style: how a data
// object is filled, its two colours, shading angle, image and polygon names.
#include "lxchart/ui/qvswatchbutton.h"
#include "platform/user/user.h"

inline constexpr auto IDD_INTERIOR_PAGE = 21555;

class LXAPI QVGInteriorEdit : public CPropertyPage {
  DECLARE_DYNCREATE(QVGInteriorEdit)
public:
  QVGInteriorEdit();

  // Row of the interior list; -1 for none.
  int InteriorStyle = 0;
  CComboBox InteriorCombo;
  QVSwatchButton Color2Swatch;
  QVSwatchButton Color1Swatch;
  double Angle = 0.0;
  CString ResourceName;
  CString ObjectName;
  BOOL Stretch = FALSE;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  afx_msg void OnChooseColor1();
  afx_msg void OnChooseColor2();
  DECLARE_MESSAGE_MAP()
};
