// The chart's template reader: lines and line ends, every keyword, blocks
// and annotations, the syntax errors with their messages, and templates
// written by the components read back to the same components.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "lxchart/components/qvgraphbackground.h"
#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/components/qvgraphtitle.h"
#include "lxchart/lxchart.h"
#include "platform/core/stdiofile.h"
#include "lxchart/model/qvgraphexception.h"

namespace {

class TemplateReaderTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }

  void SetUp() override {
    m_previous = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
      boxes.push_back(request);
      return IDOK;
    });
  }
  void TearDown() override { SetMessageBoxHandler(m_previous); }

  // Reads the text as a template file.
  void Read(const std::string& text, QVGraph& target) {
    const std::string path = TempPath("read.qgt");
    {
      std::ofstream out(path, std::ios::binary);
      out << text;
    }
    target.ReadTemplate(path.c_str());
  }
  void Read(const std::string& text) { Read(text, chart); }

  std::vector<QVGraphComponent*> Components(QVGraph& target) {
    std::vector<QVGraphComponent*> out;
    CObList* list = target.GetComponentList();
    for (POSITION pos = list->GetHeadPosition(); pos;) out.push_back(static_cast<QVGraphComponent*>(list->GetNext(pos)));
    return out;
  }
  std::vector<QVGraphComponent*> Components() { return Components(chart); }

  // A file of this test's own: the cases run in parallel processes.
  static std::string TempPath(const char* name) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return ::testing::TempDir() + info->test_suite_name() + "_" + info->name() + "_" + name;
  }

  std::string Message(UINT id) {
    CString text;
    text.LoadString(id);
    return (const char*)text;
  }

  QVGraph chart;
  std::vector<MessageBoxRequest> boxes;

private:
  MessageBoxHandler m_previous;
};

const char* kTitleLine = "title 10 10 90 20 3 1 1 2 255 255 255 0 0 128 \"Arial\" 14 1 2";
const char* kLabelLine = "label 0 0 100 100 0 0 0 0 0 0 0 \"Arial\" 10 0 0 50 60 1 0 0 8 0";

TEST_F(TemplateReaderTest, CommentsEmptyLinesAndSurfaceAddNothing) {
  Read("//QVGraph template output system V1.0\r\n\r\nsurface 1 2 3\r\n// End of template\r\n\r\n");
  EXPECT_TRUE(Components().empty());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(TemplateReaderTest, EveryLineEndIsRead) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    QVGraph target;
    Read(std::string("background 0 0 100 100 0 1 1 0 255 0 0") + end + kTitleLine + end, target);
    auto components = Components(target);
    ASSERT_EQ(components.size(), 2u) << (int)end[0];
    EXPECT_TRUE(components[0]->IsKindOf(RUNTIME_CLASS(QVGraphBackground)));
    EXPECT_TRUE(components[1]->IsKindOf(RUNTIME_CLASS(QVGraphTitle)));
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(TemplateReaderTest, ComponentLinesSetBaseAndOwnFields) {
  Read(std::string("background 0 0 100 100 0 1 1 0 255 0 0\r\n") + kTitleLine + "\r\n");
  auto components = Components();
  ASSERT_EQ(components.size(), 2u);
  EXPECT_EQ(components[0]->GetStyle()->RGBColorA, RGB(255, 0, 0));
  auto* title = static_cast<QVGraphTitle*>(components[1]);
  EXPECT_EQ(title->GetGraphRect()->Type, 3);
  EXPECT_EQ(title->GetGraphRect()->Right, 90.0);
  EXPECT_EQ(title->GetTextColor(), RGB(0, 0, 128));
  EXPECT_EQ(title->GetStoredFontSize(), 14);
  EXPECT_EQ(title->GetJustification(), QVG_JUSTIFY_CENTRE);
}

TEST_F(TemplateReaderTest, BlocksGatherTheirLabelsAndAnnotationsGoToTheLastLabel) {
  Read(std::string(kLabelLine) + "\r\nannotation 2 hello world\r\n" +  //
       "labelblock 0 0 100 100 0 0 0 0 0 0 0 \"Arial\" 10 0 0 0 0 1 0 0 1 0\r\n" + kLabelLine +
       "\r\nannotation 1 first\r\n" + kLabelLine + "\r\nendblock\r\n" + kLabelLine + "\r\n");
  auto components = Components();
  ASSERT_EQ(components.size(), 3u);
  auto* label = static_cast<QVGraphLabel*>(components[0]);
  EXPECT_STREQ(label->GetText(2), "hello world");
  EXPECT_EQ(label->GetPosX(), 50.0);
  EXPECT_EQ(label->GetLocationPoint(), 8);
  auto* block = dynamic_cast<QVGraphLabelBlock*>(components[1]);
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(block->GetLabelCount(), 2);
  EXPECT_STREQ(block->GetLabel(0)->GetText(1), "first");
  EXPECT_EQ(block->GetLabel(0)->GetParentBlock(), block);
  EXPECT_FALSE(block->GetLabel(0)->GetUseLocalFont());
  EXPECT_TRUE(components[2]->IsKindOf(RUNTIME_CLASS(QVGraphLabel)));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(TemplateReaderTest, WhatTheExtraPartReadsIsNotResetAfterwards) {
  // A label in millimetres keeps the font size of its line.
  Read("label 0 0 100 100 1 0 0 0 0 0 0 \"Arial\" 14 0 0 5 5 1 0 0 1 0\r\n");
  ASSERT_EQ(Components().size(), 1u);
  auto* label = static_cast<QVGraphLabel*>(Components()[0]);
  EXPECT_EQ(label->GetFontSizePixels(), 14);
  EXPECT_EQ(label->MarginX, 5.0);  // the unit's default margins all the same
}

TEST_F(TemplateReaderTest, ALineLongerThan254CharactersIsReadWhole) {
  const std::string text(300, 'x');
  Read(std::string(kLabelLine) + "\r\nannotation 1 " + text + "\r\n");
  ASSERT_EQ(Components().size(), 1u);
  EXPECT_STREQ(static_cast<QVGraphLabel*>(Components()[0])->GetText(1), text.c_str());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(TemplateReaderTest, SyntaxErrorsShowTheirMessageThenTheLineAndStop) {
  struct Case {
    const char* line;
    int code;
  } cases[] = {
      {"title 10 10 90", 8},
      {"background 0 0 100 100 0 0 6 0", 9},
      {"background 0 0 100 100 0 0 1 0 255", 9},
      {"title 0 0 10 10 0 0 0 0 1 2 3 \"\" 10 0 0", 10},
      {"label 0 0 10 10 0 0 0 0 1 2 3 \"Arial\" 10 0 0 1 2", 16},
      {"annotation 1 orphan", 13},
      {"rect 0 0 1 1", 13},
      {"nonsense", 13},
      {"   ", 13},
  };
  for (const Case& c : cases) {
    QVGraph target;
    boxes.clear();
    Read(std::string("background 0 0 100 100 0 0 0 0\r\n") + c.line + "\r\n" + kTitleLine + "\r\n", target);
    EXPECT_EQ(Components(target).size(), 1u) << c.line;
    ASSERT_EQ(boxes.size(), 2u) << c.line;
    QVGraphException e(c.code);
    EXPECT_EQ(std::string(boxes[0].text), Message(e.GetMessageId())) << c.line;
    EXPECT_EQ(boxes[0].type & 0xF0, MB_ICONEXCLAMATION);
    EXPECT_EQ(std::string(boxes[1].text), Message(21601) + c.line);
  }
}

TEST_F(TemplateReaderTest, ALineTextIsNeverAFormat) {
  Read("%s%n%x nonsense\r\n");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(std::string(boxes[1].text), Message(21601) + "%s%n%x nonsense");
}

class CustomChart : public QVGraph {
public:
  int ReadCustomTemplateCommand(const char* line) override {
    seen.emplace_back(line);
    return std::string(line).rfind("custom", 0) == 0;
  }
  std::vector<std::string> seen;
};

TEST_F(TemplateReaderTest, ACustomCommandThatIsTakenLetsTheReadGoOn) {
  CustomChart custom;
  Read(std::string("custom thing\r\n") + kTitleLine + "\r\n", custom);
  EXPECT_EQ(custom.seen, (std::vector<std::string>{"custom thing"}));
  EXPECT_EQ(Components(custom).size(), 1u);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(TemplateReaderTest, AMissingTemplateSaysSo) {
  chart.ReadTemplate("/nonexistent/template.qgt");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(std::string(boxes[0].text), Message(21602) + ": /nonexistent/template.qgt");
  EXPECT_EQ(boxes[0].type & 0xF0, MB_ICONHAND);
}

TEST_F(TemplateReaderTest, ADamagedTemplateStopsCleanlyKeepingWhatWasRead) {
  std::string damaged = std::string(kTitleLine) + "\r\n" + kLabelLine;
  damaged.resize(damaged.size() - 12);
  damaged += std::string("\0\x01\xff garbage", 12);
  Read(damaged);
  EXPECT_EQ(Components().size(), 1u);
  EXPECT_FALSE(boxes.empty());
}

TEST_F(TemplateReaderTest, WrittenTemplatesReadBackToTheSameComponents) {
  QVGraph source;
  auto* background = new QVGraphBackground;
  background->SetRect(0, 0, 400, 300);
  background->SetComponentStyle(0x121);
  background->SetFillColors(RGB(10, 20, 30), 0);
  source.AddComponent(background);
  auto* title = new QVGraphTitle;
  title->SetMeasurement(3);
  title->SetRect(10, 5, 90, 15);
  title->SetFont(18, QVG_FONT_BOLD | QVG_FONT_RAISED, "Liberation Sans");
  title->SetTextColor(RGB(200, 0, 0));
  title->SetTitle("t", QVG_JUSTIFY_RIGHT);
  source.AddComponent(title);
  auto* label = new QVGraphLabel;
  label->SetPosition(33, 44);
  label->SetLocationPoint(6);
  label->SetTextForCountry(1, "line one\nbackground 0 0 1 1 0 0 0 0");
  label->SetTextForCountry(7, "sept");
  source.AddComponent(label);
  auto* block = new QVGraphLabelBlock;
  block->AddLabel("member a");
  block->AddLabel("member b");
  source.AddComponent(block);
  // A data tag left from the last draw is no part of the layout.
  auto* tag = new QVGraphLabel;
  tag->GetStyle()->ObjectName = "_KC_TEMPORARY_TAG_OBJECT_";
  source.AddComponent(tag);

  const std::string path = TempPath("written.qgt");
  {
    CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    file.WriteString("//QVGraph template output system V1.0\n\n");
    for (QVGraphComponent* component : Components(source)) component->WriteTemplate(&file);
    file.WriteString("// End of template\n\n");
  }
  chart.ReadTemplate(path.c_str());
  EXPECT_TRUE(boxes.empty());
  auto read = Components();
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[0]->GetRuntimeClass(), RUNTIME_CLASS(QVGraphBackground));
  EXPECT_EQ(read[0]->GetStyle()->ComponentStyle, 0x121u);
  EXPECT_EQ(read[0]->GetStyle()->RGBColorA, RGB(10, 20, 30));
  auto* t = dynamic_cast<QVGraphTitle*>(read[1]);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetRuntimeClass(), RUNTIME_CLASS(QVGraphTitle));
  EXPECT_STREQ(*t->GetFaceName(), "Liberation Sans");
  EXPECT_EQ(t->GetStoredFontSize(), 18);
  EXPECT_EQ(t->GetFontStyle(), QVG_FONT_BOLD | QVG_FONT_RAISED);
  EXPECT_EQ(t->GetTextColor(), RGB(200, 0, 0));
  EXPECT_EQ(t->GetJustification(), QVG_JUSTIFY_RIGHT);
  EXPECT_EQ(t->GetGraphRect()->Type, 3);
  auto* l = dynamic_cast<QVGraphLabel*>(read[2]);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->GetRuntimeClass(), RUNTIME_CLASS(QVGraphLabel));
  EXPECT_STREQ(l->GetText(1), "line one\nbackground 0 0 1 1 0 0 0 0");
  EXPECT_STREQ(l->GetText(7), "sept");
  EXPECT_EQ(l->GetPosX(), 33.0);
  EXPECT_EQ(l->GetLocationPoint(), 6);
  auto* b = dynamic_cast<QVGraphLabelBlock*>(read[3]);
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->GetLabelCount(), 2);
  EXPECT_STREQ(b->GetLabel(1)->GetText(1), "member b");
}

}  // namespace
