#pragma once
// A category axis of data indexes: labels at equal distances between
// PointStart and PointEnd, in the middle of each index cell or on the cell
// boundaries, with the texts of the data items of the first group, thinned
// out when the axis is too short for all of them.
#include <vector>

#include "lxchart/components/qvgdecimalscale.h"
#include "lxchart/components/scalesteps.h"

class LXAPI QVGIndexScale : public QVGDecimalScale {
  DECLARE_SERIAL(QVGIndexScale)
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
  // Label height in pixels from the block's font: |lfHeight x 6 / 5|.
  int GetLabelHeight();
  // Lays one member per mark: text of cell from text, position plus offset.
  template <typename Text>
  void LayOut(int cells, Text text);

  int NodeAdjust = 0;
};

template <typename Text>
void QVGIndexScale::LayOut(int cells, Text text) {
  CreateFont();
  const std::vector<QVGCategoryMark> marks =
      QVGCategoryMarks(cells, PointStart, PointEnd, NodeAdjust, GetLabelHeight(), Resolution);
  POINT offset;
  GetLabelOffset(&offset);
  int j = 0;
  for (const QVGCategoryMark& mark : marks) {
    QVGraphLabel* label = MemberAt(j++);
    label->SetText(text(mark.cell));
    label->SetPosition(mark.x + offset.x, mark.y + offset.y);
  }
  TrimMembers(j);
  OrientLabels();
  RecordTickPositions(-offset.x, -offset.y);
}
