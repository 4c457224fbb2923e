#include "lxchart/model/lxchart_module.h"

#include "lxcore/lxcore.h"

void InitLXchart() { InitLXcore(); }

void TermLXchart() { TermLXcore(); }
