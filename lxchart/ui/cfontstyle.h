#pragma once
// The chart wizard's Font style page: colour, face, size, style flags and
// alignment of the text of the component chosen in "Setting Of:".
#include "lxchart/ui/qvgcombobox.h"
#include "lxchart/ui/qvswatchbutton.h"
#include "lxchart/ui/wizardids.h"
#include "platform/user/user.h"

class QVGWizSheet;

class LXAPI CFontStyle : public CPropertyPage {
  DECLARE_DYNCREATE(CFontStyle)
public:
  CFontStyle();

  virtual void EnableControls(BOOL enable);
  BOOL OnSetActive() override;

  QVGComboBox ComponentCombo;
  QVSwatchButton Swatch;
  int Alignment = 2;
  CString FaceName = "Arial";
  int Size = 12;
  BOOL Bold = FALSE;
  BOOL Italic = FALSE;
  BOOL StrikeOut = FALSE;
  BOOL Underline = FALSE;
  BOOL AutoSize = FALSE;
  int TitleOrBody = 1;

  // The title style flags of the five checks: bold, italic, underline,
  // strike-out, auto size.
  int StyleFlags() const;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  QVGWizSheet* Wizard() const;
  afx_msg void OnComponentChanged();
  afx_msg void OnComponentEdited();
  afx_msg void OnTextChanged();
  afx_msg void OnSettingChanged();
  afx_msg void OnChooseFont();
  afx_msg void OnFontColor();
  afx_msg void OnTitleOrBody();
  DECLARE_MESSAGE_MAP()
};
