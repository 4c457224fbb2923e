/*
 * Fills a TOOLINFO and sends TTM_ADDTOOL, naming the tool by its window handle in one method and
 * by a number with a rectangle in the other.
 */
#include "lxchart/ui/qvgtooltipctrl.h"

#include "lxchart/model/lxchart_module.h"

BOOL QVGToolTipCtrl::AddToolWindow(CWnd* control, LPCTSTR text) {
  TOOLINFO ti{};
  ti.cbSize = sizeof ti;
  ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  ti.hwnd = control ? ::GetParent(control->GetSafeHwnd()) : nullptr;
  ti.uId = (UINT_PTR)(control ? control->GetSafeHwnd() : nullptr);
  ti.lpszText = (LPSTR)text;
  ti.hinst = GetModuleResourceHandle();
  return (BOOL)SendMessage(TTM_ADDTOOL, 0, (LPARAM)&ti);
}

BOOL QVGToolTipCtrl::AddToolRect(CWnd* window, LPCTSTR text, LPCRECT rect, UINT toolId) {
  TOOLINFO ti{};
  ti.cbSize = sizeof ti;
  ti.uFlags = TTF_SUBCLASS;
  ti.hwnd = window ? window->GetSafeHwnd() : nullptr;
  ti.uId = toolId;
  // Without a rectangle the zeros from the initialiser stay, which leaves the tool an empty area.
  if (rect) ti.rect = *rect;
  ti.lpszText = (LPSTR)text;
  ti.hinst = GetModuleResourceHandle();
  return (BOOL)SendMessage(TTM_ADDTOOL, 0, (LPARAM)&ti);
}
