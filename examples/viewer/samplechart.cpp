#include "examples/viewer/samplechart.h"

#include <cmath>

#include "lxchart/lxchart.h"

void BuildSampleChart(QVGraph& chart) {
  chart.RemoveAllComponents();
  const CRect whole(0, 0, 100, 100), title(4, 1, 96, 13), plot(7, 14, 72, 94), legend(74, 30, 98, 70);
  QVGraphComponent* background = chart.CreateComponent(QVG_BACKGROUND, QVG_PERCENT, &whole, 0, 0, 0x100, 0, 0);
  background->GetStyle()->RGBColorA = RGB(250, 250, 240);
  chart.CreateComponent(QVG_TITLE, QVG_PERCENT, &title, 0, 0, 0, 0, 0);
  // Vertical bars on the axes the bars ask for.
  chart.CreateComponent(QVG_DISPLAY, QVG_PERCENT, &plot, 0, 0, 0, VBAR << 16, AXIS_AUTOMATIC << 24);
  chart.CreateComponent(QVG_LEGEND, QVG_PERCENT, &legend, 0, 0, 0, 0, 0);
  chart.SetLabelText("Quarterly sales by region", 1);
  const char* const regions[] = {"North", "South", "East", "West"};
  const char* const quarters[] = {"Q1", "Q2", "Q3", "Q4", "Q5", "Q6"};
  for (int group = 0; group < 4; ++group) {
    chart.SetGroupText(group, regions[group], 0);
    for (int index = 0; index < 6; ++index) {
      double value = 40 + 12 * group + 9 * index * (group % 2 ? -0.6 : 1.0) + 10 * std::sin(index + group);
      chart.SetValue(index, group, std::round(value));
      if (group == 0) chart.SetDataText(index, group, quarters[index]);
    }
  }
}
