#include "lxchart/model/plainarray.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

namespace {
// From this size on an array gets a mapping of its own.
constexpr size_t kMappedBytes = size_t(1) << 20;

size_t WholePages(size_t bytes) {
  const size_t page = (size_t)sysconf(_SC_PAGESIZE);
  return (bytes + page - 1) / page * page;
}
}  // namespace

void PlainStorage::Grow(size_t used, size_t least) {
  if (least <= m_capacity) return;
  if (least < kMappedBytes) {
    void* bytes = std::realloc(m_bytes, least);
    if (!bytes) throw std::bad_alloc();
    m_bytes = bytes;
    m_capacity = least;
    return;
  }
  const size_t capacity = WholePages(least);
  void* bytes;
  if (m_mapped) {
    bytes = mremap(m_bytes, m_capacity, capacity, MREMAP_MAYMOVE);
  } else {
    bytes = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (bytes != MAP_FAILED) {
      if (used) std::memcpy(bytes, m_bytes, used);
      std::free(m_bytes);
    }
  }
  if (bytes == MAP_FAILED) throw std::bad_alloc();
  m_bytes = bytes;
  m_capacity = capacity;
  m_mapped = true;
}

void PlainStorage::Free() {
  if (m_mapped)
    munmap(m_bytes, m_capacity);
  else
    std::free(m_bytes);
  m_bytes = nullptr;
  m_capacity = 0;
  m_mapped = false;
}
