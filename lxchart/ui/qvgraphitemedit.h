#pragma once
// The chart item editor: the chart's background-drawing and feedback
// switches, applied by the caller after IDOK.
#include "platform/user/user.h"

inline constexpr auto IDD_GRAPH_ITEM_EDIT = 21547;
inline constexpr auto IDC_GRAPH_BACKGROUND_DRAW = 21518;
inline constexpr auto IDC_GRAPH_FEEDBACK = 21535;

class LXAPI QVGraphItemEdit : public CDialog {
public:
  explicit QVGraphItemEdit(CWnd* parent = nullptr);

  BOOL BackgroundDraw = FALSE;
  BOOL Feedback = FALSE;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()
};
