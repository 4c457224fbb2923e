#include "lxchart/model/qvgitempool.h"

#include <algorithm>
#include <new>

QVGItemPool::QVGItemPool(size_t objectSize)
    // A stride of whole cache lines keeps an item's leading words in one line.
    : m_stride((objectSize + kLine - 1) / kLine * kLine) {}

QVGItemPool::~QVGItemPool() { ReleaseSlabs(0); }

void* QVGItemPool::Allocate() {
  std::lock_guard<std::mutex> guard(m_lock);
  void* p;
  if (m_free) {
    p = m_free;
    m_free = m_free->next;
  } else {
    if (!m_unused) {
      m_slabs.reserve(m_slabs.size() + 1);
      m_next = static_cast<char*>(::operator new(m_stride * kSlabObjects, std::align_val_t(kLine)));
      m_slabs.push_back(m_next);
      m_unused = kSlabObjects;
    }
    p = m_next;
    m_next += m_stride;
    --m_unused;
  }
  ++m_live;
  return p;
}

void QVGItemPool::Free(void* p) {
  std::lock_guard<std::mutex> guard(m_lock);
  auto* slot = static_cast<FreeSlot*>(p);
  slot->next = m_free;
  m_free = slot;
  if (--m_live == 0) ReleaseSlabs(1);
}

// The kept slab is handed out again from its start, in order.
void QVGItemPool::ReleaseSlabs(size_t keep) {
  keep = std::min(keep, m_slabs.size());
  for (size_t k = keep; k < m_slabs.size(); ++k) ::operator delete(m_slabs[k], std::align_val_t(kLine));
  m_slabs.resize(keep);
  m_free = nullptr;
  m_next = keep ? static_cast<char*>(m_slabs.front()) : nullptr;
  m_unused = keep ? kSlabObjects : 0;
}
