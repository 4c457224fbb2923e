#pragma once
// The chart the viewer shows when no file is named: bars of quarterly sales
// of four regions with a title and a legend.
class QVGraph;

void BuildSampleChart(QVGraph& chart);
