#include <gtest/gtest.h>

#include <vector>

#include "platform/core/msgbox.h"
#include "platform/core/exceptions.h"

namespace {

// Records every box and answers IDCANCEL; restores the previous handler.
struct Recorder {
  Recorder() {
    previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
      boxes.push_back(r);
      return IDCANCEL;
    });
  }
  ~Recorder() { SetMessageBoxHandler(previous); }
  std::vector<MessageBoxRequest> boxes;
  MessageBoxHandler previous;
};

}  // namespace

TEST(MessageBoxes, HandlerSeesTextTypeAndStringIds) {
  Recorder recorder;
  EXPECT_EQ(AfxMessageBox("Careful", MB_OKCANCEL | MB_ICONEXCLAMATION), IDCANCEL);
  EXPECT_EQ(AfxMessageBox(1000u), IDCANCEL);  // from the test program's string table
  ASSERT_EQ(recorder.boxes.size(), 2u);
  EXPECT_STREQ(recorder.boxes[0].text, "Careful");
  EXPECT_EQ(recorder.boxes[0].type, MB_OKCANCEL | MB_ICONEXCLAMATION);
  EXPECT_STREQ(recorder.boxes[1].text, "Plain text");
}

TEST(MessageBoxes, DefaultAnswersTheDefaultButton) {
  EXPECT_EQ(DefaultMessageBoxButton(MB_YESNO), IDYES);
  EXPECT_EQ(DefaultMessageBoxButton(MB_YESNO | MB_DEFBUTTON2), IDNO);
  EXPECT_EQ(DefaultMessageBoxButton(MB_OK), IDOK);
}

TEST(Exceptions, ThrownByPointerWithMessages) {
  Recorder recorder;
  try {
    AfxThrowArchiveException(CArchiveException::endOfFile, "chart.qvg");
  } catch (CException* e) {
    ASSERT_TRUE(e->IsKindOf(RUNTIME_CLASS(CArchiveException)));
    EXPECT_EQ(static_cast<CArchiveException*>(e)->m_cause, CArchiveException::endOfFile);
    char text[256];
    EXPECT_TRUE(e->GetErrorMessage(text, sizeof text));
    EXPECT_NE(strstr(text, "chart.qvg"), nullptr) << text;
    char small[4];
    e->GetErrorMessage(small, sizeof small);
    EXPECT_EQ(strlen(small), 3u);
    e->ReportError();
    e->Delete();
  }
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_NE(strstr(recorder.boxes[0].text, "chart.qvg"), nullptr);

  try {
    AfxThrowUserException();
  } catch (CException* e) {
    char text[16] = "x";
    EXPECT_FALSE(e->GetErrorMessage(text, sizeof text));
    e->ReportError(MB_OK, 1000);
    e->Delete();
  }
  ASSERT_EQ(recorder.boxes.size(), 2u);
  EXPECT_STREQ(recorder.boxes[1].text, "Plain text");
}
