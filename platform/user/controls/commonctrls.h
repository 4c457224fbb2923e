#pragma once
// What the common controls (tree view, tab control, tool tips) share inside
// the platform library: their window procedures and the WM_NOTIFY they send.
#include "platform/user/messages.h"

namespace lxuser {

// Fills in the header (sender, identifier, code) and sends WM_NOTIFY to the
// control's parent; answers the parent's result (0 without a parent).
LRESULT NotifyParentOf(HWND control, UINT code, NMHDR* header);

LRESULT CALLBACK TreeViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ToolTipProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace lxuser
