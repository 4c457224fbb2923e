#include "platform/user/paint.h"
#include "platform/user/windowtable.h"

namespace lxuser {

LRESULT DefaultPaint(HWND hwnd) {
  if (WindowRecord* w = Find(hwnd)) w->frameUpdate = FALSE;
  ValidateRect(hwnd, nullptr);
  return 0;
}

LRESULT DefaultErase(HWND, HDC) { return 0; }

}  // namespace lxuser
