#pragma once
// The component chooser: which kind of component the explorer adds. The
// list holds, in this order, Background, Data display, Legend, Title, Label;
// Selection is the row selected on opening and, after IDOK, the row chosen
// (-1 when none is).
#include "platform/user/user.h"

inline constexpr auto IDD_COMPONENT_CHOICE = 21540;
inline constexpr auto IDC_COMPONENT_LIST = 21515;

class LXAPI QVGComponentChoice : public CDialog {
public:
  explicit QVGComponentChoice(CWnd* parent = nullptr);

  CComboBox List;
  int Selection = 0;

  BOOL OnInitDialog() override;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  DECLARE_MESSAGE_MAP()
};
