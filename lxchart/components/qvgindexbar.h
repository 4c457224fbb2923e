#pragma once
// Category scale bars: the data indexes (item texts of the first group of
// the scope) or the data groups (group texts) of the linked display, with a
// scale bar's axis line, tick marks and grid lines. The index range is the
// display's whatever the scope rule gave; the steps are the display's.
#include "lxchart/components/qvgscalebar.h"

class LXAPI QVGIndexBar : public QVGScaleBar {
  DECLARE_SERIAL(QVGIndexBar)
public:
  void SyncWithDisplay() override;
  void CreateLabels() override;

  // Non-zero puts the labels on the cell boundaries; not archived.
  int NodeAdjust = 0;

protected:
  void TakeDisplaySteps();
};

class LXAPI QVGGroupBar : public QVGIndexBar {
  DECLARE_SERIAL(QVGGroupBar)
public:
  void CreateLabels() override;
};
