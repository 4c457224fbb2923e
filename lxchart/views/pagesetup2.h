#pragma once
// The print page setup of a chart view: alignment or custom margins, one of
// four chart sizes, shown in centimetres or inches. The caller's values
// (m_dMarginX ... m_dChartHeight) are always inches; the shown ones are in
// the unit of m_bInches.
#include "platform/user/user.h"

inline constexpr auto IDD_PAGE_SETUP2 = 21624;
inline constexpr auto IDC_VERT_TOP = 21502;
inline constexpr auto IDC_VERT_CENTER = 21503;
inline constexpr auto IDC_VERT_BOTTOM = 21504;
inline constexpr auto IDC_VERT_CUSTOM = 21612;
inline constexpr auto IDC_MARGIN_Y = 21613;
inline constexpr auto IDC_HORZ_LEFT = 21505;
inline constexpr auto IDC_HORZ_MIDDLE = 21506;
inline constexpr auto IDC_HORZ_RIGHT = 21507;
inline constexpr auto IDC_HORZ_CUSTOM = 21614;
inline constexpr auto IDC_MARGIN_X = 21615;
inline constexpr auto IDC_SIZE_FULL = 21616;
inline constexpr auto IDC_SIZE_FULL_WIDTH = 21617;
inline constexpr auto IDC_SIZE_FULL_HEIGHT = 21618;
inline constexpr auto IDC_SIZE_CUSTOM = 21619;
inline constexpr auto IDC_CHART_WIDTH = 21620;
inline constexpr auto IDC_CHART_HEIGHT = 21621;
inline constexpr auto IDC_UNITS_INCHES = 21622;
inline constexpr auto IDC_UNITS_CM = 21623;
inline constexpr auto IDC_UNIT_MARGIN_Y = 1016;
inline constexpr auto IDC_UNIT_MARGIN_X = 1017;
inline constexpr auto IDC_UNIT_WIDTH = 1018;
inline constexpr auto IDC_UNIT_HEIGHT = 1019;

class LXAPI PageSetup2 : public CDialog {
public:
  explicit PageSetup2(CWnd* parent = nullptr);

  // 0 centimetres, 1 inches.
  int m_nUnits = 1;
  // 0 top, 1 centre, 2 bottom, 3 custom margin; 0 left, 1 middle, 2 right, 3 custom margin.
  int m_nVert = -1;
  int m_nHorz = -1;
  double m_dShowMarginX = 0;
  double m_dShowMarginY = 0;
  double m_dShowWidth = 0;
  double m_dShowHeight = 0;
  // 0 full page, 1 full width and half height, 2 half width and full height, 3 custom size.
  int m_nSize = -1;
  double m_dMarginX = 0;
  double m_dMarginY = 0;
  double m_dChartWidth = 0;
  double m_dChartHeight = 0;
  BOOL m_bInches = TRUE;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnCentimeters();
  afx_msg void OnInches();
  afx_msg void OnVertAligned();
  afx_msg void OnVertCustom();
  afx_msg void OnHorzAligned();
  afx_msg void OnHorzCustom();
  afx_msg void OnPresetSize();
  afx_msg void OnCustomSize();
  DECLARE_MESSAGE_MAP()

private:
  void SetUnitLabels(const char* unit);
  void Enable(int id, BOOL on) { GetDlgItem(id)->EnableWindow(on); }
};
