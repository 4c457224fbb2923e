#pragma once
// Start and stop of the module. Calls are counted, so that every user may
// call both; repeated and unmatched calls are harmless.
#include "platform/core/wintypes.h"

// Also calls every formatter initializer added so far.
LXAPI void InitLXcore();
LXAPI void TermLXcore();
// How many InitLXcore calls are not yet matched by a TermLXcore.
LXAPI int GetLXcoreInitCount();
