#pragma once
// The wizard sheet's tool tips: a tip for a control (the control's window is
// the tool) or for a rectangle of a window. Both are watched by the tip
// control itself (TTF_SUBCLASS) and keep their own copy of the text.
#include "platform/user/user.h"

class LXAPI QVGToolTipCtrl : public CToolTipCtrl {
public:
  ~QVGToolTipCtrl() override = default;

  // window may be NULL; answers what TTM_ADDTOOL answers.
  virtual BOOL AddToolRect(CWnd* window, LPCTSTR text, LPCRECT rect, UINT toolId);
  virtual BOOL AddToolWindow(CWnd* control, LPCTSTR text);
};
