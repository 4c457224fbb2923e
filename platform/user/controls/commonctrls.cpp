/*
 * Registers the window classes of the tree view, tab control and tool tips, and sends WM_NOTIFY to
 * the parent on behalf of a child control.
 */
#include "platform/user/controls/commonctrls.h"

#include "platform/user/controls/controlbase.h"

#include "platform/user/controls/tabctrl.h"
#include "platform/user/controls/tooltipctrl.h"
#include "platform/user/controls/treectrl.h"
#include "platform/user/windowtable.h"

namespace lxuser {

// The parent receives the caller's own pointer, so a larger structure beginning with NMHDR arrives
// whole. SendMessage returns after the parent has handled it, so a header on the stack will do.
LRESULT NotifyParentOf(HWND control, UINT code, NMHDR* header) {
  WindowRecord* w = Find(control);
  if (!w || !(w->style & WS_CHILD) || !header) return 0;
  header->hwndFrom = control;
  header->idFrom = w->id;
  header->code = code;
  return SendMessage(w->parent, WM_NOTIFY, (WPARAM)w->id, (LPARAM)header);
}

void RegisterCommonControlClasses() {
  HCURSOR arrow = StandardCursor(IDC_ARROW);
  RegisterClass(WindowClass{WC_TREEVIEW, CS_DBLCLKS, arrow, nullptr, nullptr, &TreeViewProc});
  RegisterClass(WindowClass{WC_TABCONTROL, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, arrow, nullptr, nullptr,
                            &TabControlProc});
  RegisterClass(WindowClass{TOOLTIPS_CLASS, CS_SAVEBITS, arrow, nullptr, nullptr, &ToolTipProc});
}

}  // namespace lxuser
