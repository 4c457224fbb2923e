#pragma once
// The chart wizard's General page: rectangle, measurement, border, shadow and
// scope of the component chosen in "Setting of:", and the settings of its
// kind in one of four control groups made from their own templates (display
// and legend at one place, title and text panel at another). The sheet moves
// the values between the page and the component.
#include "lxchart/ui/cgendialog.h"
#include "lxchart/ui/qvgcombobox.h"
#include "lxchart/ui/wizardids.h"
#include "platform/user/user.h"

class QVGWizSheet;

class LXAPI CMainPage : public CPropertyPage {
  DECLARE_DYNCREATE(CMainPage)
public:
  CMainPage();
  ~CMainPage() override;

  virtual void EnableControls(BOOL enable);
  BOOL OnSetActive() override;
  BOOL OnInitDialog() override;

  QVGComboBox LegendStyleCombo;
  QVGComboBox KeyStyleCombo;
  QVGComboBox AxisCombo;
  QVGComboBox ChartTypeCombo;
  QVGComboBox MeasurementCombo;
  QVGComboBox ShadowCombo;
  QVGComboBox ComponentCombo;
  QVGComboBox BorderCombo;
  int Bottom = -1;
  int Left = -1;
  int Right = -1;
  int Top = -1;
  BOOL ShowZero = FALSE;
  BOOL YGrid = FALSE;
  BOOL XGrid = FALSE;
  BOOL RelativeIndex = FALSE;
  int MinIndex = 0;
  int MinGroup = 0;
  int MaxIndex = 0;
  int MaxGroup = 0;
  BOOL KeyFirst = FALSE;
  int KeySize = 0;
  int Columns = 0;
  int Rows = 0;
  CString PanelTitle = "Panel Title";
  CString PanelBody = "Panel Body";
  CString ChartTitle = "Graph Title";
  BOOL XTicks = FALSE;
  BOOL YTicks = FALSE;
  BOOL UseTitle = FALSE;
  int TitleOrientation = 0;
  BOOL BodyResize = FALSE;
  BOOL UseMaxSize = FALSE;
  int MaxSize = 60;
  BOOL WholeObjectInside = FALSE;
  BOOL RectLock = FALSE;
  CGenDialog DisplayGroup;
  CGenDialog LegendGroup;
  CGenDialog TitleGroup;
  CGenDialog TextPanelGroup;

  // Shows or hides controls of the page or its groups.
  void ShowControl(int id, BOOL show);
  void EnableControl(int id, BOOL enable);
  void SetEditInt(int id, int value);

protected:
  void DoDataExchange(CDataExchange* dx) override;
  QVGWizSheet* Wizard() const;
  afx_msg void OnComponentChanged();
  afx_msg void OnComponentEdited();
  afx_msg void OnTextChanged();
  afx_msg void OnSettingChanged();
  afx_msg void OnChartTypeChanged();
  afx_msg void OnAxisTypeChanged();
  afx_msg void OnUseTitle();
  afx_msg void OnRectLock();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()
};
