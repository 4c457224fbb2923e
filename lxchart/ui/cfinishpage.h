#pragma once
// The chart wizard's last step: Finish ends the wizard, "Configure" turns the
// sheet into its configuration pages.
#include "lxchart/ui/wizardids.h"
#include "platform/user/user.h"

class LXAPI CFinishPage : public CPropertyPage {
  DECLARE_DYNCREATE(CFinishPage)
public:
  CFinishPage();

protected:
  afx_msg void OnConfigure();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()
};
