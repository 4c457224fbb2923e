// The arrays a data list keeps its values and flags in: small ones on the
// heap, large ones in mappings of their own, every element kept as they grow.
#include <gtest/gtest.h>

#include "lxchart/model/plainarray.h"

namespace {

TEST(PlainArray, KeepsEveryElementAsItGrowsOntoItsOwnPages) {
  // Past a megabyte the array moves to a mapping, then grows it twice.
  constexpr size_t kCount = 600000;
  PlainArray<double> values;
  for (size_t i = 0; i < kCount; ++i) values.push_back(i * 0.5);
  ASSERT_EQ(values.size(), kCount);
  size_t wrong = 0;
  for (size_t i = 0; i < kCount; ++i) wrong += values[i] != i * 0.5;
  EXPECT_EQ(wrong, 0u);
  EXPECT_EQ(values.back(), (kCount - 1) * 0.5);
  values.Free();
  EXPECT_TRUE(values.empty());
  values.push_back(3.0);
  EXPECT_EQ(values[0], 3.0);
}

TEST(PlainArray, ResizeFillsAndPushFrontShifts) {
  PlainArray<unsigned char> flags;
  flags.push_back(7);
  flags.resize(2000000, 1);  // straight onto a mapping of its own
  ASSERT_EQ(flags.size(), 2000000u);
  EXPECT_EQ(flags[0], 7);
  EXPECT_EQ(flags[1], 1);
  EXPECT_EQ(flags[1999999], 1);
  flags[1999999] = 9;
  flags.push_front(4);
  ASSERT_EQ(flags.size(), 2000001u);
  EXPECT_EQ(flags[0], 4);
  EXPECT_EQ(flags[1], 7);
  EXPECT_EQ(flags[2], 1);
  EXPECT_EQ(flags[2000000], 9);
  flags.resize(3, 0);  // shrinking keeps the first elements
  EXPECT_EQ(flags.size(), 3u);
  EXPECT_EQ(flags[1], 7);
}

}  // namespace
