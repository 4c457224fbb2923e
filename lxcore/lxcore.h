#pragma once
// Start and stop of the sibling module; calls are counted, so pairs nest.
#include "platform/core/wintypes.h"

LXAPI BOOL InitLXcore();
LXAPI void TermLXcore();
