#pragma once
// What the library sets up when it is loaded, beside its run-time classes:
// the formatter initializers (added to the factory, which calls them before
// its first look-up) and the exported dummy data item.
#include "lxchart/model/qvgraphdummydata.h"

// Null, value 0.0. Kept for hosts; the library itself never reads it (every
// data manager hands out a dummy item of its own).
extern LXAPI QVGraphDummyData g_dummyGraphData;
