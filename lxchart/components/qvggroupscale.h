#pragma once
// A category axis of data groups: the index scale's layout over the groups,
// with the texts of the group lists.
#include "lxchart/components/qvgindexscale.h"

class LXAPI QVGGroupScale : public QVGIndexScale {
  DECLARE_SERIAL(QVGGroupScale)
public:
  QVGGroupScale();

  void CreateLabels() override;
};
