#pragma once
// The "Display" page: graph type, axis type and label style chosen by list
// position, the data scope and the axis switches.
#include "platform/user/user.h"

inline constexpr auto IDD_DISPLAY_PAGE = 21550;

class LXAPI QVGCDisplayStyle : public CPropertyPage {
  DECLARE_DYNCREATE(QVGCDisplayStyle)
public:
  QVGCDisplayStyle();

  // The graph-type code in bits 16 to 23.
  DWORD GraphType = 0;
  // The axis-type code in bits 24 to 31.
  DWORD AxisType = 0;
  // The label style in bits 4 to 7.
  DWORD LabelStyle = 0;
  CComboBox AxisCombo;
  CComboBox LabelCombo;
  CComboBox GraphCombo;
  int FirstGroup = -1;
  int LastGroup = -1;
  int FirstIndex = -1;
  int LastIndex = -1;
  BOOL LogScale = FALSE;
  BOOL AlwaysShowZero = FALSE;
  BOOL ShowXLabels = FALSE;
  BOOL ShowYLabels = FALSE;
  BOOL ShowZLabels = FALSE;
  BOOL ShowXGridLines = FALSE;
  BOOL ShowYGridLines = FALSE;
  BOOL ShowZGridLines = FALSE;
  BOOL ShowTickMarks = FALSE;
  BOOL ShowGridOnTop = FALSE;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()
};
