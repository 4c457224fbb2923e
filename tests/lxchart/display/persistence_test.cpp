#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../model/archive_bytes.h"
#include "display_fixture.h"
#include "lxchart/model/qvgraphexception.h"
#include "platform/core/exceptions.h"
#include "platform/core/stdiofile.h"

namespace {

int ErrorCodeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (QVGraphException* e) {
    const int code = e->GetErrorCode();
    e->Delete();
    return code;
  }
  return 0;
}

const char* kFont = "0 0 255 \"Arial\" 10 1 2 ";

TEST(DataTemplateLine, ReadsCodesFlagsAndLog) {
  QVGraphDisplay d;
  d.GetStyle()->StyleA |= QVG_A_MOVE_Y_LABELS;
  d.GetStyle()->Style = 0x1234;
  const std::string line = std::string(kFont) + "2 3 5 1";
  const int used = d.ReadTemplateExtra(line.c_str());
  EXPECT_EQ(used, (int)line.size());
  EXPECT_EQ(d.GetAxisType(), AXIS_CLASSIC);
  EXPECT_EQ(d.GetGraphType(), VBAR);
  EXPECT_EQ(d.GetStyle()->Style & 0xFFFF, 0x1234u);
  EXPECT_TRUE(d.GetStyle()->GetMoveXLabels());
  EXPECT_FALSE(d.GetStyle()->GetMoveYLabels());
  EXPECT_TRUE(d.GetStyle()->GetHorizontalAxisLabels());
  EXPECT_TRUE(d.GetStyle()->GetLogScale());
  EXPECT_EQ(d.GetStyle()->Modified, 1);
}

TEST(DataTemplateLine, CodesOutsideAByteDoNotSpill) {
  QVGraphDisplay d;
  d.GetStyle()->Style = 0x0112;
  const std::string line = std::string(kFont) + "-1 300 0 0";
  d.ReadTemplateExtra(line.c_str());
  EXPECT_EQ(d.GetAxisType(), 0xFF);
  EXPECT_EQ(d.GetGraphType(), 300 & 0xFF);
  EXPECT_EQ(d.GetStyle()->Style & 0xFFFF, 0x0112u);
}

TEST(DataTemplateLine, TooFewNumbersRaise) {
  QVGraphDisplay d;
  const std::string line = std::string(kFont) + "2 3 5";
  EXPECT_EQ(ErrorCodeOf([&] { d.ReadTemplateExtra(line.c_str()); }), QVGERR_DATA_COMPONENT_SYNTAX);
}

TEST(DataTemplateLine, WrittenAsRead) {
  QVGraphDisplay d;
  QVGraph::ApplyDisplayTypes(d.GetStyle(), LINE << 16, AXIS_YX << 24);
  d.GetStyle()->SetMoveYLabels(TRUE);
  d.GetStyle()->SetHorizontalAxisLabels(FALSE);
  const std::string path = ::testing::TempDir() + "display_template.txt";
  {
    CStdioFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    d.WriteTemplateKeyword(&file);
    d.WriteTemplateExtra(&file);
    file.Close();
  }
  char buffer[64] = {};
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  const size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
  std::fclose(f);
  EXPECT_EQ(std::string(buffer, n), "data 10 1 2 0");
}

TEST(DisplayArchive, RoundTrip) {
  QVGraphDisplay d;
  d.SetMaxRangeY(12.5);
  d.SetMinRangeY(-1.5);
  d.SetMaxRangeX(3.0);
  d.SetMinRangeX(1.0);
  d.SetDataRect(1, 2, 300, 400, FALSE);
  const std::vector<BYTE> bytes = StoreBytes(d);
  QVGraphDisplay back;
  LoadBytes(back, bytes);
  EXPECT_DOUBLE_EQ(back.GetMaxRangeY(), 12.5);
  EXPECT_DOUBLE_EQ(back.GetMinRangeY(), -1.5);
  EXPECT_DOUBLE_EQ(back.GetMaxRangeX(), 3.0);
  EXPECT_DOUBLE_EQ(back.GetMinRangeX(), 1.0);
  EXPECT_EQ(back.DisplayRect, CRect(1, 2, 300, 400));
}

TEST(DisplayArchive, ShortArchiveRaisesCleanly) {
  QVGraphDisplay d;
  std::vector<BYTE> bytes = StoreBytes(d);
  bytes.resize(bytes.size() - 6);
  QVGraphDisplay back;
  EXPECT_THROW(
      {
        try {
          LoadBytes(back, bytes);
        } catch (CArchiveException* e) {
          e->Delete();
          throw 1;
        }
      },
      int);
}

TEST(Factory, MakesDisplaysWithTheirCodes) {
  QVGraph chart;
  CRect r(0, 0, 100, 100);
  QVGraphComponent* c = chart.CreateComponent(QVG_DISPLAY, 0, &r, 0, 0, 0, VBAR << 16, AXIS_CLASSIC << 24);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->IsKindOf(RUNTIME_CLASS(QVGraphDisplay)));
  auto* d = static_cast<QVGraphDisplay*>(c);
  EXPECT_EQ(d->GetGraphType(), VBAR);
  EXPECT_EQ(d->GetAxisType(), AXIS_CLASSIC);
  EXPECT_EQ(d->GetType(), QVG_DISPLAY);
}

}  // namespace
