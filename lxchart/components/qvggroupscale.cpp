#include "lxchart/components/qvggroupscale.h"

#include <algorithm>

IMPLEMENT_SERIAL(QVGGroupScale, QVGIndexScale, VERSIONABLE_SCHEMA | 1)

QVGGroupScale::QVGGroupScale() { Type = QVG_GROUPSCALE; }

void QVGGroupScale::CreateLabels() {
  QVGraph* chart = GetChart();
  if (!chart) return;
  const int groups = chart->GetGroupCount();
  if (groups < 1) return;
  FirstGroup = MinGroup == -1 ? 0 : MinGroup;
  LastGroup = MaxGroup == -1 ? groups - 1 : MaxGroup;
  TakeDisplaySteps();

  const int step = std::max(GroupStep, 1);
  const int cells = std::max((int)(((long long)LastGroup - FirstGroup + 1) / step), 1);
  const int code = chart->GetCountryCode();
  PlaceCategories(cells, NodeAdjust, [&](int cell) { return chart->GetGroupText((int)(FirstGroup + (long long)cell * step), code); });
}
