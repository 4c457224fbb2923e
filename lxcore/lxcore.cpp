#include "lxcore/lxcore.h"

#include <atomic>

namespace {
std::atomic<int> g_initCount{0};
}

BOOL InitLXcore() {
  ++g_initCount;
  return TRUE;
}

void TermLXcore() {
  int count = g_initCount.load();
  while (count > 0 && !g_initCount.compare_exchange_weak(count, count - 1)) {
  }
}
