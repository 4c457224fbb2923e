#pragma once
// The "Font Style" page: face, size in points or pixels, the style flags,
// the text colour and the justification.
#include "lxchart/ui/qvswatchbutton.h"
#include "platform/user/user.h"

inline constexpr auto IDD_FONT_PAGE = 21545;

class LXAPI QVGCFontStyle : public CPropertyPage {
  DECLARE_DYNCREATE(QVGCFontStyle)
public:
  QVGCFontStyle();

  QVSwatchButton ColorSwatch;
  CString FaceName;
  // 0 points, 1 pixels; -1 checks no button.
  int Units = -1;
  int Size = 0;
  BOOL Bold = FALSE;
  BOOL Italic = FALSE;
  BOOL AutoSize = FALSE;
  BOOL Underline = FALSE;
  BOOL StrikeOut = FALSE;
  // The title's justification code (0 left, 1 right, 2 centre); -1 checks no button.
  int Justification = -1;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  afx_msg void OnFontColor();
  afx_msg void OnChooseFont();
  DECLARE_MESSAGE_MAP()
};
