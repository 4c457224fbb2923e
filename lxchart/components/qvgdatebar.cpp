#include "lxchart/components/qvgdatebar.h"

IMPLEMENT_SERIAL(QVGDateBar, QVGScaleBar, VERSIONABLE_SCHEMA | 1)
