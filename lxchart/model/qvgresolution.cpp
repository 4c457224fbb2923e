#include "lxchart/model/qvgresolution.h"

#include "platform/gdi/gdi.h"

void QVGGetResolution(CDC* dc, int* x, int* y) {
  if (dc) {
    *x = dc->GetDeviceCaps(LOGPIXELSX);
    *y = dc->GetDeviceCaps(LOGPIXELSY);
    return;
  }
  // A context compatible with the screen answers the screen's resolution.
  HDC screen = ::CreateCompatibleDC(nullptr);
  *x = ::GetDeviceCaps(screen, LOGPIXELSX);
  *y = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::DeleteDC(screen);
}
