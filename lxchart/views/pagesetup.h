#pragma once
// The page setup of a chart view: where the chart goes on the page and
// which preset size it is printed at.
#include "platform/user/user.h"

inline constexpr auto IDD_PAGE_SETUP = 21563;
inline constexpr auto IDC_ALIGN_TOP = 21502;
inline constexpr auto IDC_ALIGN_CENTER = 21503;
inline constexpr auto IDC_ALIGN_BOTTOM = 21504;
inline constexpr auto IDC_ALIGN_LEFT = 21505;
inline constexpr auto IDC_ALIGN_MIDDLE = 21506;
inline constexpr auto IDC_ALIGN_RIGHT = 21507;
inline constexpr auto IDC_USE_MAX_SIZE = 21508;
inline constexpr auto IDC_PRESET_SIZE = 21509;

class LXAPI PageSetup : public CDialog {
public:
  explicit PageSetup(CWnd* parent = nullptr);

  // The preset layout code 0 to 9; -1 when no size was selected.
  int m_nPreset = 0;
  CComboBox m_comboSize;
  BOOL m_bUseMaxSize = FALSE;
  // 0 top, 1 centre, 2 bottom; 0 left, 1 middle, 2 right.
  int m_nVert = 1;
  int m_nHorz = 1;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  // The alignment and the size list count only with the check box ticked.
  afx_msg void UpdateControls();
  DECLARE_MESSAGE_MAP()
};
