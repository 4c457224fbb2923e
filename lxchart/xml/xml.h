#pragma once
// XML persistence of charts: the formatter framework and one formatter per
// persistent class, registered with LXcore's factory when the library loads.
#include "lxchart/xml/componentftr.h"
#include "lxchart/xml/dataftr.h"
#include "lxchart/xml/displayftr.h"
#include "lxchart/xml/ftrcreator.h"
#include "lxchart/xml/ftrregistration.h"
#include "lxchart/xml/geometryftr.h"
#include "lxchart/xml/graphftr.h"
#include "lxchart/xml/oblistftr.h"
#include "lxchart/xml/scaleftr.h"
#include "lxchart/xml/titleftr.h"
#include "lxchart/xml/valueftr.h"
#include "lxchart/xml/xmlserializeimp.h"
