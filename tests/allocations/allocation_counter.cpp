/*
 * Replaces the global operator new and delete with malloc and free, counting requests so that a
 * test can subtract two readings.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};

void* Allocate(std::size_t n) {
  ++allocations;
  // A zero-byte malloc may return null, which would be taken for exhaustion and throw.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

// Failure returns null, as nothrow callers expect; the request still counts.
void* AllocateOrNull(std::size_t n) noexcept {
  ++allocations;
  return std::malloc(n ? n : 1);
}
}  // namespace

long HeapAllocations() { return allocations.load(); }

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return AllocateOrNull(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return AllocateOrNull(n); }
// Memory came from malloc, so free must release it; the count never drops.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
