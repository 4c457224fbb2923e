#include "lxchart/model/qvgraphexception.h"

#include <gtest/gtest.h>

TEST(QVGraphException, MessageIdsByCode) {
  const struct {
    int code;
    UINT id;
  } cases[] = {{0, 53512},  {1, 53560},  {6, 53513},  {7, 53524},  {8, 53565},  {11, 53511},
               {13, 53569}, {14, 53570}, {17, 53516}, {20, 53518}, {21, 53521}, {23, 53523},
               {24, 53517}, {99, 53517}, {-1, 53517}};
  for (const auto& c : cases) EXPECT_EQ(QVGraphException(c.code).GetMessageId(), c.id) << c.code;
}

TEST(QVGraphException, DynamicCreationGivesCodeZeroAndNoText) {
  CObject* object = RUNTIME_CLASS(QVGraphException)->CreateObject();
  ASSERT_NE(object, nullptr);
  auto* e = dynamic_cast<QVGraphException*>(object);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GetErrorCode(), 0);
  EXPECT_EQ(e->GetMessageId(), 53512u);
  char text[64] = "untouched";
  UINT help = 77;
  EXPECT_FALSE(e->GetErrorMessage(text, sizeof(text), &help));
  EXPECT_STREQ(text, "");
  EXPECT_EQ(help, 0u);
  delete object;
}

TEST(QVGraphException, NullOrEmptyBufferIsLeftAlone) {
  QVGraphException e(13);
  UINT help = 77;
  EXPECT_FALSE(e.GetErrorMessage(nullptr, 10, &help));
  char text[4] = {'x', 'y', 'z', 0};
  EXPECT_FALSE(e.GetErrorMessage(text, 0, &help));
  EXPECT_STREQ(text, "xyz");
  EXPECT_EQ(help, 77u);
}

TEST(QVGraphException, ThrownAsPointer) {
  try {
    ThrowGraphException(QVGERR_ODD_PAIRS);
  } catch (CException* e) {
    auto* g = dynamic_cast<QVGraphException*>(e);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetErrorCode(), 23);
    EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CException)));
    e->Delete();
  }
}
