#include "lxchart/components/qvggroupscale.h"

#include <algorithm>

IMPLEMENT_SERIAL(QVGGroupScale, QVGIndexScale, VERSIONABLE_SCHEMA | 1)

QVGGroupScale::QVGGroupScale() { Type = QVG_GROUPSCALE; }

void QVGGroupScale::CreateLabels() {
  QVGraph* chart = GetChart();
  if (!chart || chart->GetGroupCount() < 1) return;
  TakeDisplaySteps();
  CreateGroupLabels(NodeAdjust);
}

void QVGDecimalScale::CreateGroupLabels(BOOL nodeAdjust) {
  QVGraph* chart = GetChart();
  if (!chart) return;
  FirstGroup = MinGroup == -1 ? 0 : MinGroup;
  LastGroup = MaxGroup == -1 ? chart->GetGroupCount() - 1 : MaxGroup;
  const int step = std::max(GroupStep, 1);
  const int cells = std::max((int)(((long long)LastGroup - FirstGroup + 1) / step), 1);
  const int code = chart->GetCountryCode();
  PlaceCategories(cells, nodeAdjust,
                  [&](int cell) { return chart->GetGroupText((int)(FirstGroup + (long long)cell * step), code); });
}
