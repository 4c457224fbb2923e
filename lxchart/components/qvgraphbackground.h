#pragma once
// A plain area of the chart: fill, shadow and border, nothing in front.
#include "lxchart/model/qvgraphcomponent.h"

class LXAPI QVGraphBackground : public QVGraphComponent {
  DECLARE_SERIAL(QVGraphBackground)
public:
  QVGraphBackground();
  ~QVGraphBackground() override = default;

  void WriteTemplateKeyword(CStdioFile* file) override;
};
