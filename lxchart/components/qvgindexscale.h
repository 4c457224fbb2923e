#pragma once
// A category axis of data indexes: labels at equal distances between
// PointStart and PointEnd, in the middle of each index cell or on the cell
// boundaries, with the texts of the data items of the first group, thinned
// out when the axis is too short for all of them.
#include "lxchart/components/qvgdecimalscale.h"

class LXAPI QVGIndexScale : public QVGDecimalScale {
  DECLARE_SERIAL(QVGIndexScale)
  friend class QVGIndexScaleFTR;
public:
  QVGIndexScale();

  void Serialize(CArchive& ar) override;
  // Needs the chart and its data, not the drawing state.
  void CreateLabels() override;

  virtual int GetNodeAdjust() { return NodeAdjust; }
  // Non-zero puts the labels on the cell boundaries.
  virtual void SetNodeAdjust(int adjust) { NodeAdjust = adjust; }

protected:
  // Takes the steps of the display the chart is drawing, if any.
  void TakeDisplaySteps();
  int NodeAdjust = 0;
};
