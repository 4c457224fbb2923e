// Dialog templates in resource-script text: LxParseDialogTemplate, and
// for a template that parses, a modeless CDialog made from the same text
// (CDialog::CreateIndirect makes every control), shown, painted and
// destroyed. No display is used: the platform's windows draw in memory.
#include <string>

#include "fuzz_common.h"
#include "platform/user/user.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InitOnce();
  const std::string text(reinterpret_cast<const char*>(data), size);
  LxDialogTemplate parsed;
  CString error;
  BOOL ok = FALSE;
  try {
    ok = LxParseDialogTemplate(text.data(), text.size(), parsed, &error);
  } catch (CException* e) {
    e->Delete();
  }
  if (!ok) return 0;
  try {
    CDialog dialog;
    if (dialog.CreateIndirect(text.c_str())) {
      dialog.ShowWindow(SW_SHOW);
      dialog.UpdateWindow();
      PumpWaitingMessages();
      dialog.DestroyWindow();
    }
    PumpWaitingMessages();
  } catch (CException* e) {
    e->Delete();
  }
  return 0;
}
