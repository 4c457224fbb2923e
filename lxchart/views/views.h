#pragma once
// Showing, printing and keeping charts: the chart documents and their document
// manager, the chart view and the scroll view, the extended views of a chart
// owned elsewhere, the host-facing view, page setup, the value tip, zoom
// records and the component tracker.
#include "lxchart/views/cgraphdoc.h"
#include "lxchart/views/ctbwqvgraphview.h"
#include "lxchart/views/pagesetup.h"
#include "lxchart/views/pagesetup2.h"
#include "lxchart/views/qvegraphview.h"
#include "lxchart/views/qvescrollview.h"
#include "lxchart/views/qvgraphtip.h"
#include "lxchart/views/qvgraphview.h"
#include "lxchart/views/qvgrecttracker.h"
#include "lxchart/views/qvgscrollview.h"
#include "lxchart/views/qvgzoom.h"
#include "lxchart/views/zekcomdoc.h"
#include "lxchart/views/zekdocmanager.h"
