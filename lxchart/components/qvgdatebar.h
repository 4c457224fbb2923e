#pragma once
// A scale bar labelled in clock and calendar steps, as the date scale is.
#include "lxchart/components/qvgscalebar.h"

class LXAPI QVGDateBar : public QVGScaleBar {
  DECLARE_SERIAL(QVGDateBar)
public:
  void CreateLabels() override { CreateDateLabels(); }
};
