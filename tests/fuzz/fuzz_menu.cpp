// Menu templates in resource-script text: CMenu::LoadMenuIndirect, then
// every item and sub-menu is walked (count, id, text, state, enable, check).
#include "fuzz_common.h"
#include "platform/user/user.h"

namespace {
void Walk(CMenu* menu, int depth) {
  if (!menu || depth > 64) return;
  const int n = menu->GetMenuItemCount();
  for (int i = 0; i < n; ++i) {
    CString text;
    menu->GetMenuString(i, text, MF_BYPOSITION);
    menu->GetMenuState(i, MF_BYPOSITION);
    UINT id = menu->GetMenuItemID(i);
    if (id != 0 && id != (UINT)-1) {
      menu->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
      menu->CheckMenuItem(id, MF_BYCOMMAND | MF_CHECKED);
    }
    Walk(menu->GetSubMenu(i), depth + 1);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InitOnce();
  CMenu menu;
  CString error;
  try {
    if (menu.LoadMenuIndirect(reinterpret_cast<const char*>(data), size, &error)) Walk(&menu, 0);
  } catch (CException* e) {
    e->Delete();
  }
  return 0;
}
