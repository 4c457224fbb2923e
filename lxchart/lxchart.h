#pragma once
// The whole public interface of LXchart, its sibling module and the platform layer.
#include "platform/platform.h"
#include "lxcore/lxcore.h"
#include "lxchart/model/lxchart_module.h"
#include "lxchart/model/cobstack.h"
#include "lxchart/model/cscale.h"
#include "lxchart/model/qvgraphexception.h"
#include "lxchart/model/qvgraphstyle.h"
#include "lxchart/model/qvgraph.h"
