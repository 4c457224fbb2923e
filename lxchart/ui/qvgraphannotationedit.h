#pragma once
// The annotation editor: one annotation's text and the country code it is
// stored under. The caller presets the fields and applies them after IDOK.
#include "platform/user/user.h"

inline constexpr auto IDD_ANNOTATION_EDIT = 21538;
inline constexpr auto IDC_ANNOTATION_TEXT = 21510;
inline constexpr auto IDC_ANNOTATION_CODE = 21511;

class LXAPI QVGraphAnnotationEdit : public CDialog {
public:
  explicit QVGraphAnnotationEdit(CWnd* parent = nullptr);

  CString Text;
  // Accepted from 1 to 99.
  int Code = 0;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()
};
