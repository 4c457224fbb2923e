#pragma once
// The library's life as the host sees it. Loading the library fills its
// extension-module record; InitLXchart then links the library into the
// module state's chain, so that resource look-ups (dialogs, menus, bitmaps,
// the string table and the text tables) find its resources, and TermLXchart
// takes that link out again.
#include "platform/core/wintypes.h"

// Starts the sibling module (every call), then adds the library's link
// unless the chain holds one already: calling it twice is harmless.
LXAPI void InitLXchart();
// Stops the sibling module (every call), then deletes the library's first
// link, if any.
LXAPI void TermLXchart();
// The handle under which the library's resources are registered, for a host
// that loads them directly.
LXAPI HINSTANCE GetModuleResourceHandle();
