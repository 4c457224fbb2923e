#pragma once
// Saves the chart's clip region for a scope and puts it back however the
// scope ends, so that a family raising in the middle of drawing leaves no
// saved region behind.
#include "lxchart/model/qvgraph.h"

class QVGClipRestorer {
public:
  explicit QVGClipRestorer(QVGraph* chart) : m_chart(chart) {
    if (m_chart) m_chart->PushClipRegion();
  }
  ~QVGClipRestorer() {
    if (m_chart) m_chart->PopClipRegion();
  }
  QVGClipRestorer(const QVGClipRestorer&) = delete;
  QVGClipRestorer& operator=(const QVGClipRestorer&) = delete;

private:
  QVGraph* m_chart;
};
