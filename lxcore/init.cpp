#include "lxcore/init.h"

#include <mutex>

#include "lxcore/factory/ftrfactory.h"

namespace {

std::mutex g_lock;
int g_initCount = 0;

}  // namespace

void InitLXcore() {
  {
    std::lock_guard<std::mutex> guard(g_lock);
    ++g_initCount;
  }
  quorvane::plinth::GetFTRFactory().RunInitializers();
}

void TermLXcore() {
  std::lock_guard<std::mutex> guard(g_lock);
  if (g_initCount > 0) --g_initCount;
}

int GetLXcoreInitCount() {
  std::lock_guard<std::mutex> guard(g_lock);
  return g_initCount;
}
