#pragma once
// The chart wizard's Fill Style page: fill type, colours, angle and image of
// the component chosen in "Setting Of:" (of a text panel's title or body).
#include "lxchart/ui/qvgcombobox.h"
#include "lxchart/ui/qvswatchbutton.h"
#include "lxchart/ui/wizardids.h"
#include "platform/user/user.h"

class QVGWizSheet;

// FillType radio order.
enum QVGWizFillType { QVGWF_NONE, QVGWF_SOLID, QVGWF_ANGLE, QVGWF_RESOURCE, QVGWF_HORIZONTAL, QVGWF_VERTICAL, QVGWF_IMAGE };

class LXAPI CFillStyle : public CPropertyPage {
  DECLARE_DYNCREATE(CFillStyle)
public:
  CFillStyle();

  virtual void EnableControls(BOOL enable);
  BOOL OnSetActive() override;

  int TitleOrBody = 1;
  QVGComboBox ComponentCombo;
  QVSwatchButton EndSwatch;
  QVSwatchButton StartSwatch;
  int FillType = 0;
  CString FileName;
  int TileImage = 0;
  int Angle = 0;

  // "Angle value:", the name edit and "File Name ..." as the fill type asks.
  void EnableFillControls(int fillType);

protected:
  void DoDataExchange(CDataExchange* dx) override;
  QVGWizSheet* Wizard() const;
  afx_msg void OnComponentChanged();
  afx_msg void OnComponentEdited();
  afx_msg void OnTextChanged();
  afx_msg void OnFillType();
  afx_msg void OnFillTypeRange(UINT id);
  afx_msg void OnBrowse();
  afx_msg void OnStartColor();
  afx_msg void OnEndColor();
  afx_msg void OnTitleOrBody();
  DECLARE_MESSAGE_MAP()

private:
  void ChooseColor(QVSwatchButton& swatch);
};
