#pragma once
// Reads a group's items in ascending index order, a batch at a time, and asks
// the memory for every item of the batch before the first is used: a walk
// over a large group then waits for memory once per batch, not per item.
// Plain items are read through views, which last for the batch.
#include <climits>

#include "lxchart/model/qvgraphdatalist.h"

class QVGItemCursor {
public:
  QVGItemCursor(QVGraphDataList* list, int first, int stride = 1)
      : m_list(list), m_index(first), m_stride(stride > 0 ? stride : 1) {}
  QVGItemCursor(const QVGItemCursor&) = delete;
  QVGItemCursor& operator=(const QVGItemCursor&) = delete;

  // The item of the next index of the walk; NULL where the group has none.
  QVGraphData* Next() {
    if (m_at == m_filled) Fill();
    return m_items[m_at++];
  }

private:
  static constexpr int kBatch = 32;

  void Fill() {
    // A dynamic group's items are views that only a few look-ups outlive.
    const int batch = m_list->IsDynamic() ? 1 : kBatch;
    for (int k = 0; k < batch; ++k, m_index += m_stride) {
      QVGraphData* item = m_index <= INT_MAX ? m_list->ViewItem((int)m_index) : nullptr;
      if (item) __builtin_prefetch(item);
      m_items[k] = item;
    }
    m_at = 0;
    m_filled = batch;
  }

  QVGraphDataList* m_list;
  long long m_index;
  int m_stride;
  int m_at = 0, m_filled = 0;
  QVGraphData* m_items[kBatch];
};
