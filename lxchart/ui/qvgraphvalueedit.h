#pragma once
// The data value editor: one plain (not logarithmic) data value.
#include "platform/user/user.h"

inline constexpr auto IDD_GRAPH_VALUE_EDIT = 21549;
inline constexpr auto IDC_GRAPH_VALUE = 21510;

class LXAPI QVGraphValueEdit : public CDialog {
public:
  explicit QVGraphValueEdit(CWnd* parent = nullptr);

  double Value = 0.0;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()
};
