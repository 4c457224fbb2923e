#pragma once
// What the library sets up when it is loaded, beside its run-time classes:
// the formatter initializers (added to the factory, which calls them before
// its first look-up) and the exported dummy data item.
#include "lxchart/model/qvgraphdummydata.h"
#include "platform/core/object.h"

// Null, value 0.0. Kept for hosts; the library itself never reads it (every
// data manager hands out a dummy item of its own).
extern LXAPI QVGraphDummyData g_dummyGraphData;

// The component kinds that a new chart offers: the string-table id of the
// kind's name and the component's class.
struct QVGComponentTypeEntry {
  UINT TypeNameId;
  CRuntimeClass* RuntimeClass;
};
constexpr int QVG_COMPONENT_TYPE_COUNT = 5;
// Background, Display, Title, Legend, Text panel, in this order.
extern LXAPI const QVGComponentTypeEntry g_componentTypeTable[QVG_COMPONENT_TYPE_COUNT];
