#pragma once
// Storage for data items of one size, carved in order from large slabs.
// A chart of a million items walks them twice per draw; items that lie side
// by side in creation order stream through the cache, where items scattered
// among other allocations cost a memory round trip each.
#include <cstddef>
#include <mutex>
#include <vector>

class QVGItemPool {
public:
  explicit QVGItemPool(size_t objectSize);
  QVGItemPool(const QVGItemPool&) = delete;
  QVGItemPool& operator=(const QVGItemPool&) = delete;
  ~QVGItemPool();

  void* Allocate();
  // Once no item is left, every slab but the first goes back to the system;
  // the first is kept, so a lone item made and freed again costs no slab.
  void Free(void* p);

private:
  struct FreeSlot {
    FreeSlot* next;
  };
  static constexpr size_t kSlabObjects = 4096;
  static constexpr size_t kLine = 64;

  void ReleaseSlabs(size_t keep);

  const size_t m_stride;
  std::mutex m_lock;
  std::vector<void*> m_slabs;
  FreeSlot* m_free = nullptr;
  size_t m_unused = 0;  // slots never handed out at the end of the newest slab
  char* m_next = nullptr;
  size_t m_live = 0;
};
