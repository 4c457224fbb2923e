#pragma once
// The chart wizard: a modal property sheet that edits a working copy of a
// chart, shown live in a preview beside the pages. A chart without
// components starts in wizard mode (Layout, Standard Chart and Done, with
// Next and Back); a chart with components, or "Configure" on the Done page,
// gives the configuration pages (General, Fill Style, Font style, Misc) with
// OK and Apply. After IDOK the caller copies the working chart back with
// CommitGraph.
#include "lxchart/model/qvgraph.h"
#include "lxchart/ui/cadvancedpage.h"
#include "lxchart/ui/cfillstyle.h"
#include "lxchart/ui/cfontstyle.h"
#include "lxchart/ui/cmainpage.h"
#include "lxchart/ui/graphtypetables.h"
#include "lxchart/ui/qvgtooltipctrl.h"
#include "lxchart/ui/wizardids.h"
#include "platform/user/user.h"

class CFinishPage;
class CLayoutPage;
class CStandardChartPage;
class QVGWizView;

class LXAPI QVGWizSheet : public CPropertySheet {
  DECLARE_DYNAMIC(QVGWizSheet)
public:
  QVGWizSheet(QVGraph* callerGraph, LPCTSTR caption, CWnd* parent = nullptr, UINT selectPage = 0, int previewWidth = 0,
              int previewHeight = 0, BOOL copyData = TRUE);
  ~QVGWizSheet() override;
  QVGWizSheet(const QVGWizSheet&) = delete;
  QVGWizSheet& operator=(const QVGWizSheet&) = delete;

  BOOL OnInitDialog() override;

  // Hooks of derived wizards, empty here.
  virtual void FillCustomChartTypes(CListBox* list);
  virtual void FillChartTypeList(CListBox* list);
  virtual void OnLayoutsLoaded(QVGLayoutList* layouts);
  virtual void LoadLayouts(LPCSTR name, LPCSTR type);
  virtual void LoadStyleTable(CComboBox* combo, LPCSTR name, LPCSTR type);
  virtual void FillCustomAxisTypes(CComboBox* combo, int code);
  virtual void FillAxisTypes();
  virtual void FillCustomGraphTypes(CComboBox* combo);
  virtual void LoadGraphTypes(LPCSTR name, LPCSTR type);
  virtual void ApplyCustomAxisType(QVGraphComponent* display, int code);
  virtual void ApplyCustomGraphType(QVGraphComponent* display, int code);
  virtual void ApplyGraphType(QVGraphComponent* display);
  virtual void ApplyAxisType(QVGraphComponent* display);
  virtual void ApplyPage(int index);
  virtual void DeleteComponent();
  virtual void Configure();
  virtual QVGraph* CreateGraph();
  virtual BOOL CanEditComponent(QVGraphComponent* component);
  virtual BOOL CanEditFill(QVGraphComponent* component);
  virtual BOOL CanEditFont(QVGraphComponent* component);
  virtual void AddToolTips();
  virtual void MoveComponent(int from, int to);
  virtual void FillCustomComponentChoices(CComboBox* combo);
  virtual void UseScrollView(BOOL use);
  virtual void InitNewComponent(const char* name, QVGraphComponent* component);
  virtual void CopyGraph(QVGraph* from, QVGraph* to, BOOL withData);
  virtual void CommitGraph(BOOL withData);
  virtual BOOL InitConfigPages();
  virtual CString MakeComponentName(QVGraphComponent* component);
  virtual CString NextNameSuffix();
  virtual void ShowScopeControls(BOOL show);
  virtual void AddComponent();

  // Moving values between the pages and a component.
  void LoadMainPage(QVGraphComponent* component);
  void ApplyMainPage(QVGraphComponent* component);
  void LoadFillPage(QVGraphComponent* component);
  void ApplyFillPage(QVGraphComponent* component);
  void LoadFontPage(QVGraphComponent* component);
  void ApplyFontPage(QVGraphComponent* component);
  static void SetShadowStyle(QVGraphStyle* style, int code);
  // Gives the vector line ends to the data items of every complete block of four groups.
  void SetVectorObjectNames();
  // Empties the object name of every data item.
  void ClearObjectNames();

  // The pages reloaded from the component at CurrentComponent.
  afx_msg LRESULT OnComponentSelected(WPARAM wParam = 0, LPARAM lParam = 0);
  afx_msg LRESULT OnSettingsChanged(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGraphTypeChanged(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnAxisTypeChanged(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnComponentRenamed(WPARAM wParam, LPARAM lParam);
  afx_msg void OnNext();
  afx_msg void OnBack();
  afx_msg void OnOK();
  afx_msg void OnApply();
  // Repaints the preview, when there is one.
  void RepaintPreview();

  BOOL WizardMode = TRUE;
  int PreviewWidth;
  int PreviewHeight;
  CRect FrameRect;
  QVGWizView* PreviewView = nullptr;
  CMainPage MainPage;
  CAdvancedPage AdvancedPage;
  int CurrentComponent = -1;
  BOOL AllowTracking = TRUE;
  CButton NextButton;
  CButton BackButton;
  CLayoutPage* LayoutPage = nullptr;
  CStandardChartPage* StandardChartPage = nullptr;
  CFinishPage* FinishPage = nullptr;
  QVGToolTipCtrl ToolTips;
  QVGLayoutList Layouts;
  int CurrentGraphType = 0x00010000;
  int FirstLayout = 0;
  UINT TimerId = 0;
  CFillStyle FillPage;
  CFontStyle FontPage;
  CStatic PreviewFrame;
  CString NameSuffix{(char)('A' - 1)};
  QVGraph* CallerGraph;
  QVGraph* WorkingGraph = nullptr;
  BOOL CopyData;

protected:
  afx_msg LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam);
  afx_msg void OnDestroy();
  afx_msg void OnClose();
  afx_msg void OnTimer(UINT_PTR id);
  DECLARE_MESSAGE_MAP()

private:
  void ShowButton(int id, BOOL show);
  // Places the window on the rectangle of the sheet's control id.
  void MoveOnto(CWnd& window, int id);
  void ActivatePage(CPropertyPage* page);
  void SelectInCombos(int index);
  void GenerateDemoData();
  static QVGraphComponent* ComboComponent(QVGComboBox& combo, int index);
};
