#pragma once
#include "platform/core/wintypes.h"

// Called by the host once after loading the library and once before unloading it.
LXAPI void InitLXchart();
LXAPI void TermLXchart();
