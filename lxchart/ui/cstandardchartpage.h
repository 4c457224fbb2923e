#pragma once
// The chart wizard's second step: the chart type of the display, from the
// graph types a new chart may take.
#include "lxchart/ui/wizardids.h"
#include "platform/user/user.h"

class QVGWizSheet;

class LXAPI CStandardChartPage : public CPropertyPage {
  DECLARE_DYNCREATE(CStandardChartPage)
public:
  CStandardChartPage();

  CListBox ChartList;

  afx_msg void OnSelectChartType();

protected:
  void DoDataExchange(CDataExchange* dx) override;
  QVGWizSheet* Wizard() const;
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()
};
