#include "lxchart/model/cobstack.h"

#include <gtest/gtest.h>

namespace {
struct Counted : CObject {
  explicit Counted(int* deaths) : m_deaths(deaths) {}
  ~Counted() override { ++*m_deaths; }
  int* m_deaths;
};
}  // namespace

TEST(CObStack, PopsInReverseOrderAndNullWhenEmpty) {
  int deaths = 0;
  CObStack stack;
  EXPECT_EQ(stack.Pop(), nullptr);
  EXPECT_TRUE(stack.IsEmpty());
  Counted* a = new Counted(&deaths);
  Counted* b = new Counted(&deaths);
  stack.Push(a);
  stack.Push(b);
  EXPECT_EQ(stack.GetHead(), b);
  EXPECT_EQ(stack.Pop(), b);
  EXPECT_EQ(stack.Pop(), a);
  EXPECT_EQ(stack.Pop(), nullptr);
  delete a;
  delete b;
  EXPECT_EQ(deaths, 2);
}

TEST(CObStack, DestructionDeletesWhatIsLeftIncludingPastNullEntries) {
  int deaths = 0;
  {
    CObStack stack;
    stack.Push(new Counted(&deaths));
    stack.Push(nullptr);
    stack.Push(new Counted(&deaths));
    EXPECT_EQ(stack.GetCount(), 3);
  }
  EXPECT_EQ(deaths, 2);
}
