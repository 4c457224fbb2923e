/*
 * Turns a component box's choices and edits into messages that the sheet handles before the call
 * returns.
 */
#include "lxchart/ui/wizardcomponentbox.h"

#include "lxchart/ui/qvgwizsheet.h"

void QVGWizardComponentChosen(QVGWizSheet* sheet, CComboBox& box) {
  if (!sheet) return;
  sheet->CurrentComponent = box.GetCurSel();
  sheet->SendMessage(QVGWM_COMPONENT_SELECTED);
}

void QVGWizardComponentEdited(QVGWizSheet* sheet, CComboBox& box) {
  HWND focus = ::GetFocus();
  HWND combo = box.GetSafeHwnd();
  if (!focus || !combo || (focus != combo && ::GetParent(focus) != combo) || !sheet) return;
  CString text;
  box.GetWindowText(text);
  // Must be sent, not posted: lParam points into the local text.
  sheet->SendMessage(QVGWM_COMPONENT_RENAMED, 0, reinterpret_cast<LPARAM>(text.GetString()));
}
