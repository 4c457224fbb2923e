#pragma once
// The items a drawing pass reads cell by cell, by index and group, without
// giving plain items objects. A group of plain items only is read from its
// value and null arrays; any other group answers its items, or views of
// them, as the chart's reading call does. A plain item is answered as a
// stand-in item, fresh for the pass, whose style is a fresh item's and which
// has no texts.
#include <algorithm>
#include <vector>

#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"

class QVGPlotReader {
public:
  explicit QVGPlotReader(QVGraph* chart) : m_chart(chart), m_groups((size_t)std::max(chart->GetGroupCount(), 0)) {}
  QVGPlotReader(const QVGPlotReader&) = delete;
  QVGPlotReader& operator=(const QVGPlotReader&) = delete;

  // The item at (index, group), which lasts until the next read; the
  // chart's dummy item where there is none.
  QVGraphData* Read(int index, int group) {
    QVGraphDataList* list = Group(group);
    if (!list || !list->HasPlainItemsOnly() || index < 0 || index >= list->GetCount())
      return m_chart->ReadDataItem(index, group);
    m_plain.Reset();
    m_plain.SetValue(list->GetValueArray()[index]);
    m_plain.SetNull(list->IsNullAt(index) ? 1 : 0);
    return &m_plain;
  }

  // The item at (index, group) with its value and null flag, for passes
  // that keep items: the item lasts the pass. It is the item's object, the
  // chart's dummy item where there is none, or for every plain item one
  // stand-in, whose own value is none of theirs.
  QVGraphData* Hold(int index, int group, double* value, BOOL* null) {
    QVGraphDataList* list = Group(group);
    QVGraphData* item = nullptr;
    if (list && !list->IsObjectList() && !list->IsDynamic() && index >= 0 && index < list->GetCount()) {
      list->VisitValues(index, index, [&](double v, BOOL n, QVGraphData* object) {
        *value = v;
        *null = n;
        item = object ? object : &m_held;
      });
      return item;
    }
    item = list ? list->FindItem(index) : nullptr;
    if (!item) item = m_chart->ReadDataItem(index, group);
    *value = item->GetValue(FALSE);
    *null = item->IsNull();
    return item;
  }

private:
  // The visible group, looked up once a pass: a pass adds and removes none.
  QVGraphDataList* Group(int group) {
    if (group < 0 || (size_t)group >= m_groups.size()) return nullptr;
    Lookup& at = m_groups[(size_t)group];
    if (!at.done) at = {TRUE, m_chart->FindGroup(group)};
    return at.list;
  }

  struct Lookup {
    BOOL done = FALSE;
    QVGraphDataList* list = nullptr;
  };
  QVGraph* m_chart;
  std::vector<Lookup> m_groups;
  QVGraphData m_plain, m_held;
};
