#pragma once
// A scale bar labelled in decades, as the log scale is, by the bar's own
// thresholds: the label count does not follow the text height.
#include "lxchart/components/qvgscalebar.h"

class LXAPI QVGLogBar : public QVGScaleBar {
  DECLARE_SERIAL(QVGLogBar)
public:
  void CreateLabels() override;
};
