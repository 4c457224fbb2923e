#pragma once
// The items a drawing pass reads cell by cell, by index and group, without
// giving plain items objects. A group of plain items only is read from its
// value and null arrays into one stand-in item, fresh for the pass, whose
// style is a fresh item's and which has no texts; any other group answers
// its items, or views of them, as the chart's reading call does. What a
// read answers lasts until the next read.
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"

class QVGPlotReader {
public:
  explicit QVGPlotReader(QVGraph* chart) : m_chart(chart) {}
  QVGPlotReader(const QVGPlotReader&) = delete;
  QVGPlotReader& operator=(const QVGPlotReader&) = delete;

  // The item at (index, group); the chart's dummy item where there is none.
  QVGraphData* Read(int index, int group) {
    QVGraphDataList* list = m_chart->FindGroup(group);
    if (!list || !list->HasPlainItemsOnly() || index < 0 || index >= list->GetCount())
      return m_chart->ReadDataItem(index, group);
    m_plain.Reset();
    m_plain.SetValue(list->GetValueArray()[index]);
    m_plain.SetNull(list->IsNullAt(index) ? 1 : 0);
    return &m_plain;
  }

private:
  QVGraph* m_chart;
  QVGraphData m_plain;
};
