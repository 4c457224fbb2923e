// The worked example of docs/templates.md, read as a template: every field
// the page explains lands where it says.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lxchart/lxchart.h"

namespace {

std::string WorkedExample() {
  std::ifstream page(LXCHART_TEMPLATES_DOC);
  std::stringstream text;
  text << page.rdbuf();
  const std::string all = text.str();
  const size_t marker = all.find("<!-- worked example -->");
  if (marker == std::string::npos) return {};
  const size_t open = all.find("```\n", marker);
  const size_t close = all.find("```", open + 4);
  if (open == std::string::npos || close == std::string::npos) return {};
  return all.substr(open + 4, close - open - 4);
}

class TemplateDoc : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  void SetUp() override {
    previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
      boxes.push_back((const char*)r.text);
      return IDOK;
    });
  }
  void TearDown() override { SetMessageBoxHandler(previous); }
  QVGraphComponent* Component(int n) {
    CObList* list = chart.GetComponentList();
    POSITION pos = list->FindIndex(n);
    return pos ? static_cast<QVGraphComponent*>(list->GetAt(pos)) : nullptr;
  }

  QVGraph chart;
  std::vector<std::string> boxes;
  MessageBoxHandler previous;
};

TEST_F(TemplateDoc, TheWorkedExampleReadsAsThePageExplainsIt) {
  const std::string example = WorkedExample();
  ASSERT_FALSE(example.empty()) << "no worked example in " << LXCHART_TEMPLATES_DOC;
  const std::string path =
      (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "_worked_example.qgt")).string();
  std::ofstream(path, std::ios::binary) << example;
  chart.ReadTemplate(path.c_str());
  std::filesystem::remove(path);
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  ASSERT_EQ(chart.GetComponentList()->GetCount(), 5);

  auto* background = dynamic_cast<QVGraphBackground*>(Component(0));
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->GetGraphRect()->Right, 100.0);
  EXPECT_EQ(background->GetGraphRect()->GetMeasurement(), QVG_PERCENT);
  EXPECT_EQ(background->GetStyle()->GetFillStyle(), 0x200u);
  EXPECT_EQ(background->GetStyle()->RGBColorA, RGB(255, 255, 255));
  EXPECT_EQ(background->GetStyle()->RGBColorB, RGB(205, 220, 245));

  auto* title = dynamic_cast<QVGraphTitle*>(Component(1));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetTextColor(), RGB(0, 0, 96));
  EXPECT_EQ(*title->GetFaceName(), "Arial");
  EXPECT_EQ(title->GetStoredFontSize(), 22);
  EXPECT_EQ(title->GetFontStyle(), QVG_FONT_BOLD);
  EXPECT_EQ(title->GetJustification(), 2);

  auto* display = dynamic_cast<QVGDisplayBase*>(Component(2));
  ASSERT_NE(display, nullptr);
  QVGraphStyle* style = display->GetStyle();
  EXPECT_EQ(style->GetBorderStyle(), 1u);
  EXPECT_EQ(style->GetShadowStyle(), 0x20u);
  EXPECT_EQ(display->GetAxisType(), AXIS_CLASSIC);
  EXPECT_EQ(display->GetGraphType(), LINE);
  EXPECT_TRUE(style->GetMoveXLabels());
  EXPECT_TRUE(style->GetHorizontalAxisLabels());
  EXPECT_FALSE(style->GetLogScale());

  auto* legend = dynamic_cast<QVGraphLegend*>(Component(3));
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->GetStyle()->GetBorderStyle(), 7u);
  EXPECT_EQ(legend->GetJustification(), 0);
  EXPECT_EQ(legend->GetAutoSizeFlags(), 3);
  EXPECT_EQ(legend->GetKeySize(), 6.5);
  EXPECT_EQ(legend->GetLegendStyle(), 3);
  EXPECT_EQ(legend->GetKeyStyle(), QVG_KEY_LINE);

  auto* block = dynamic_cast<QVGraphLabelBlock*>(Component(4));
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(block->GetLabelCount(), 2);
  const char* const texts[] = {"North", "South"};
  for (int i = 0; i < 2; ++i) {
    QVGraphLabel* label = block->GetLabel(i);
    EXPECT_EQ(std::string(label->GetLabelList()->GetAnnotation(1)), texts[i]);
    EXPECT_EQ(label->GetFontStyle(), QVG_FONT_ITALIC);
    EXPECT_EQ(label->GetTextColor(), RGB(80, 80, 80));
  }
}

}  // namespace
