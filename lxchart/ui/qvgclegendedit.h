#pragma once
// The "Legend" page: legend style and key style chosen by list position, and
// the data scope.
#include "platform/user/user.h"

inline constexpr auto IDD_LEGEND_PAGE = 21551;

class LXAPI QVGCLegendEdit : public CPropertyPage {
  DECLARE_DYNCREATE(QVGCLegendEdit)
public:
  QVGCLegendEdit();

  // The key-style code in bits 12 to 15.
  DWORD KeyStyle = 0;
  // The legend style code.
  int LegendType = 0;
  CComboBox KeyCombo;
  CComboBox LegendCombo;
  int FirstGroup = -1;
  int LastGroup = -1;
  int FirstIndex = -1;
  int LastIndex = -1;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()
};
