/*
 * Gathers the arguments into a CREATESTRUCT, whose fields run in exactly the reverse order of the
 * parameters, for lxuser::CreateWindowFor.
 */
#include "platform/user/wnd.h"
#include "platform/user/windowtable.h"

HWND CreateWindowEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU idOrMenu, HINSTANCE instance, LPVOID param) {
  CREATESTRUCT cs{param, instance, idOrMenu, parent, height, width, y, x, (LONG)style, windowName, className, exStyle};
  return lxuser::CreateWindowFor(nullptr, cs);
}
