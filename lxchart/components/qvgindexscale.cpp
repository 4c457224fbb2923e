#include "lxchart/components/qvgindexscale.h"

#include <algorithm>
#include <cstdlib>

#include "lxchart/model/qvgraphdata.h"

IMPLEMENT_SERIAL(QVGIndexScale, QVGDecimalScale, VERSIONABLE_SCHEMA | 1)

QVGIndexScale::QVGIndexScale() {
  Type = QVG_INDEXSCALE;
  SetCheckOverlaps(FALSE);
  GraphStyle.ZAngle = -500.0;
}

void QVGIndexScale::Serialize(CArchive& ar) {
  QVGDecimalScale::Serialize(ar);
  if (ar.IsStoring()) {
    ar << (LONG)NodeAdjust;
  } else {
    LONG adjust;
    ar >> adjust;
    NodeAdjust = adjust;
  }
}

void QVGIndexScale::TakeDisplaySteps() {
  if (QVGraphComponent* display = GetCurrentDisplay()) {
    IndexStep = display->IndexStep;
    GroupStep = display->GroupStep;
  }
}

void QVGIndexScale::CreateLabels() {
  QVGraph* chart = GetChart();
  if (!chart || chart->GetGroupCount() < 1 || chart->GetIndexCount() < 1) return;
  TakeDisplaySteps();
  CreateIndexLabels(NodeAdjust);
}

void QVGDecimalScale::CreateIndexLabels(BOOL nodeAdjust) {
  QVGraph* chart = GetChart();
  if (!chart) return;
  const int groups = chart->GetGroupCount(), indexes = chart->GetIndexCount();
  FirstGroup = MinGroup == -1 ? 0 : MinGroup;
  LastGroup = MaxGroup == -1 ? groups - 1 : MaxGroup;
  FirstIndex = MinIndex == -1 ? 0 : MinIndex;
  LastIndex = MaxIndex == -1 ? indexes - 1 : MaxIndex;
  const int step = std::max(IndexStep, 1);
  const int cells = std::max((int)(((long long)LastIndex - FirstIndex + 1) / step), 1);
  const int code = chart->GetCountryCode();
  PlaceCategories(cells, nodeAdjust, [&](int cell) {
    QVGraphData* item = chart->ReadDataItem((int)(FirstIndex + (long long)cell * step), FirstGroup);
    return item ? CString(item->GetAnnotation(code)) : CString();
  });
}
