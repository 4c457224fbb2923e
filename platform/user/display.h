#pragma once
// Presentation on a real display. Everything in the window system works
// without one; a host that wants its windows seen opens the X display, and
// from then on top-level windows appear as X windows showing their backing
// surfaces, and the display's mouse, keyboard and close requests come back
// as the same input tests inject. Where a window manager runs, it frames
// and titles the windows with a caption (their own caption and border are
// not shown, and their client areas keep their sizes and screen places);
// its close, move and resize come back as WM_SYSCOMMAND SC_CLOSE, WM_MOVE
// and WM_SIZE.
#include "platform/core/wintypes.h"

// name NULL means $DISPLAY. FALSE when no display can be opened; the window
// system then stays headless. Windows already shown appear at once.
LXAPI BOOL LxOpenX11Display(const char* name = nullptr);
LXAPI void LxCloseDisplay();
LXAPI BOOL LxHasDisplay();
