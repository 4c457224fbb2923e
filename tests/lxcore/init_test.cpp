#include <gtest/gtest.h>

#include "lxcore/lxcore.h"

TEST(LXcoreLifetime, CountsCallsAndIgnoresUnmatchedTerm) {
  const int before = GetLXcoreInitCount();
  InitLXcore();
  InitLXcore();
  EXPECT_EQ(GetLXcoreInitCount(), before + 2);
  TermLXcore();
  TermLXcore();
  EXPECT_EQ(GetLXcoreInitCount(), before);
  for (int i = 0; i < before + 3; ++i) TermLXcore();
  EXPECT_EQ(GetLXcoreInitCount(), 0);
  for (int i = 0; i < before; ++i) InitLXcore();
}
