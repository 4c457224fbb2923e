#include "lxchart/model/qvgraphexception.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "lxchart/model/lxchart_module.h"
#include "platform/core/msgbox.h"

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

namespace {
// The messages come from the library's string table.
class ChartStrings : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  static void TearDownTestSuite() { TermLXchart(); }
  void SetUp() override {
    m_previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
      m_boxes.push_back(r);
      return IDOK;
    });
  }
  void TearDown() override { SetMessageBoxHandler(m_previous); }

  MessageBoxHandler m_previous;
  std::vector<MessageBoxRequest> m_boxes;
};
}  // namespace

TEST_F(ChartStrings, MessagesOfTheCodes) {
  const struct {
    int code;
    const char* text;
  } cases[] = {
      {1, "Quorvane Graph Class."},
      {8, "Template syntax error\nThere is an error in the component declaration."},
      {13, "Unrecognised template command."},
      {21, "A graph type was requested which is not compatible with the type of data or the number of data items "
           "available."},
      {23, "An even number of data items is required for this operation."},
      {99, "An un-defined exception has been invoked."},
      {-1, "An un-defined exception has been invoked."},
  };
  for (const auto& c : cases) {
    QVGraphException e(c.code);
    char text[256];
    UINT help = 0;
    EXPECT_TRUE(e.GetErrorMessage(text, sizeof(text), &help)) << c.code;
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(help, e.GetMessageId());
  }
}

TEST_F(ChartStrings, ShortBufferGetsATerminatedPrefix) {
  QVGraphException e(13);
  char text[8];
  memset(text, 'x', sizeof(text));
  EXPECT_TRUE(e.GetErrorMessage(text, sizeof(text)));
  EXPECT_STREQ(text, "Unrecog");
  char one[1] = {'x'};
  EXPECT_TRUE(e.GetErrorMessage(one, 1));
  EXPECT_EQ(one[0], 0);
}

TEST_F(ChartStrings, ShowErrorMessageUsesAnExclamationBox) {
  QVGraphException(13).ShowErrorMessage();
  QVGraphException(99).ShowErrorMessage();
  QVGraphException(0).ShowErrorMessage();
  ASSERT_EQ(m_boxes.size(), 3u);
  EXPECT_STREQ(m_boxes[0].text, "Unrecognised template command.");
  EXPECT_EQ(m_boxes[0].type & 0xF0u, (UINT)MB_ICONEXCLAMATION);
  EXPECT_STREQ(m_boxes[1].text, "An un-defined exception has been invoked.");
  // Code 0 says that nothing more is known rather than showing an empty box.
  EXPECT_STREQ(m_boxes[2].text, "An QVGraph exception occured. No infomation is available.");
}
