// The background component: its kind, its archive and its template line.
#include "lxchart/components/qvgraphbackground.h"
#include "lxchart/components/qvgraphlabelblock.h"
#include "../textfixture.h"

namespace {

using BackgroundTest = TextFixture;

TEST_F(BackgroundTest, ANewBackgroundIsOfItsKindAndLoadsBackAsOne) {
  QVGraphBackground source;
  EXPECT_EQ(source.GetType(), 53527);
  source.SetRect(1, 2, 3, 4);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << &source;
  }
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  auto* loaded = static_cast<QVGraphBackground*>(ar.ReadObject(RUNTIME_CLASS(QVGraphBackground)));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetRuntimeClass(), RUNTIME_CLASS(QVGraphBackground));
  EXPECT_EQ(loaded->GetType(), 53527);
  EXPECT_EQ(loaded->GetGraphRect()->Bottom, 4.0);
  delete loaded;
}

TEST_F(BackgroundTest, WithoutFillBorderOrShadowNothingIsDrawn) {
  auto* background = Attach(new QVGraphBackground);
  background->SetComponentStyle(0);
  dc.ClearCalls();
  background->Draw(&dc, nullptr);
  for (const char* call : {"Polygon", "Rectangle", "LineTo", "Polyline", "ExtTextOut", "FillRgn"})
    EXPECT_EQ(dc.Count(call), 0) << call;
}

TEST_F(BackgroundTest, TheTemplateLineStartsWithItsKeywordAndTheBaseFields) {
  QVGraphBackground background;
  background.SetRect(0, 0, 100, 50);
  background.SetComponentStyle(0x100);
  background.SetFillColors(RGB(255, 0, 0), 0);
  const std::string path = ::testing::TempDir() + "background_line.qgt";
  {
    CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    background.WriteTemplate(&file);
  }
  CStdioFile file(path.c_str(), CFile::modeRead);
  CString line;
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_STREQ(line, "background 0 0 100 50 0 0 1 0 255 0 0 ");
}

}  // namespace

TEST(TextComponentFactory, TheChartMakesTheTextKindsByTypeId) {
  QVGraph chart;
  const RECT r = {1, 2, 30, 40};
  struct Case {
    int id;
    CRuntimeClass* cls;
  } cases[] = {{QVG_BACKGROUND, RUNTIME_CLASS(QVGraphBackground)},
               {QVG_TITLE, RUNTIME_CLASS(QVGraphTitle)},
               {QVG_LABEL, RUNTIME_CLASS(QVGraphLabel)},
               {QVG_LABELBLOCK, RUNTIME_CLASS(QVGraphLabelBlock)}};
  for (const Case& c : cases) {
    QVGraphComponent* component = chart.CreateComponent(c.id, 1, &r, 2, 0x10, 0x100, 0, 0);
    ASSERT_NE(component, nullptr) << c.id;
    EXPECT_EQ(component->GetRuntimeClass(), c.cls);
    EXPECT_EQ(component->GetType(), c.id);
    EXPECT_EQ(component->GetMeasurement(), 1);
    EXPECT_EQ(component->GetStyle()->ComponentStyle & 0xFFF, 0x112u);
    EXPECT_EQ(component->GetParent(), &chart);
  }
  EXPECT_EQ(chart.GetComponentList()->GetCount(), 4);
}
