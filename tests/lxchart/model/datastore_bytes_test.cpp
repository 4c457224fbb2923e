// A chart of 100000 values, some with styles, texts, null flags and hi/lo
// ranges of their own, written as an archive, an XML document and template
// text. The stored copies were written by an earlier build of the library:
// the data store may change how it holds values, never what it writes.
// On a mismatch the bytes written now are left in the test output folder.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphcomponent.h"
#include "lxchart/model/qvgraphdata.h"
#include "platform/core/file.h"
#include "platform/core/stdiofile.h"

namespace {

constexpr int kGroupSizes[] = {70000, 30000};
// The XML of the full chart is beyond what a document may hold when read
// (128 MiB), so the XML read back is that of a chart a fifth the size.
constexpr int kSmallGroupSizes[] = {14000, 6000};

// Few distinct values, so that the stored copies compress well.
double Noise(int i, int g) { return (i * 37 % 97) * 1.5 - 60.0 + g; }

void Fill(QVGraph& chart, const int (&sizes)[2]) {
  CRect r(0, 0, 800, 600);
  chart.CreateComponent(QVG_DISPLAY, 0, &r, 0, 0, 0, LINE << 16, AXIS_AUTOMATIC << 24);
  chart.SetLabelText("Fixture", 1);
  for (int g = 0; g < 2; ++g) {
    for (int i = 0; i < sizes[g]; ++i) chart.SetValue(i, g, Noise(i, g));
    chart.SetGroupText(g, g ? "second" : "first", TRUE);
  }
  for (int i = 0; i < sizes[0]; i += 1009) chart.SetDataText(i, 0, ("item " + std::to_string(i)).c_str());
  for (int i = 13; i < sizes[1]; i += 2003) chart.SetDataText(i, 1, "note");
  for (int i = 5; i < sizes[0]; i += 997) {
    QVGraphStyle* style = chart.GetDataItem(i, 0)->GetStyle();
    style->SetColors(RGB(i % 256, 40, 200), RGB(1, 2, 3));
    style->SetLineType(QVG_LINE_DASH);
    style->SetObjectName("marked");
  }
  for (int i = 7; i < sizes[1]; i += 541) chart.GetDataItem(i, 1)->SetNull(1);
  for (int i = 11; i < sizes[0]; i += 1511) chart.SetValue(i, 0, Noise(i, 0) * 3.0);
  QVGraphStyle shared;
  shared.SetStyleKind(QVG_KIND_DATA);
  shared.SetColors(RGB(200, 0, 0), RGB(0, 200, 0));
  shared.FrameWidth = 3;
  chart.ApplyStyleRange(sizes[1] / 2, sizes[1] / 2 + 49, 1, 1, &shared, FALSE);
  QVGraphStyle custom = shared;
  custom.SetInterior(0x30);
  chart.SetDefaultDataStyle(custom);
  for (int i = sizes[0] - 10; i < sizes[0]; ++i) chart.SetValue(i, 0, -1.0 * i, TRUE);
  // Items beyond the end pad the group with fresh items.
  chart.SetValue(sizes[1] + 5, 1, 42.0);
}

std::string ArchiveBytes(QVGraph& chart) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    chart.Serialize(ar);
  }
  std::vector<BYTE> bytes = file.Detach();
  return std::string(bytes.begin(), bytes.end());
}

void LoadArchive(QVGraph& chart, const std::string& bytes) {
  CMemFile file((const BYTE*)bytes.data(), (UINT)bytes.size());
  CArchive ar(&file, CArchive::load);
  chart.Serialize(ar);
}

std::string TemplateText(QVGraph& chart) {
  const std::string path = ::testing::TempDir() + "datastore_template.txt";
  {
    CStdioFile file;
    EXPECT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    CObList* components = chart.GetComponentList();
    for (POSITION pos = components->GetHeadPosition(); pos;)
      static_cast<QVGraphComponent*>(components->GetNext(pos))->WriteTemplate(&file);
    file.Close();
  }
  std::string text;
  FILE* f = std::fopen(path.c_str(), "rb");
  char buffer[4096];
  for (size_t n; f && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
  if (f) std::fclose(f);
  return text;
}

std::string Stored(const char* name) {
  const std::string path = std::string(LXCHART_DATASTORE_FIXTURE) + "/" + name + ".gz";
  gzFile f = gzopen(path.c_str(), "rb");
  std::string text;
  if (!f) return text;
  char buffer[65536];
  for (int n; (n = gzread(f, buffer, sizeof buffer)) > 0;) text.append(buffer, (size_t)n);
  gzclose(f);
  return text;
}

// Compares, and on a difference leaves what was written for inspection.
void ExpectStored(const char* name, const std::string& written) {
  const std::string stored = Stored(name);
  EXPECT_FALSE(stored.empty()) << name;
  if (stored == written) return;
  ADD_FAILURE() << name << " differs from the stored copy (" << written.size() << " bytes written, " << stored.size()
                << " stored)";
  const char* out = std::getenv("LXCHART_TEST_OUTPUT");
  const std::string path = std::string(out ? out : ::testing::TempDir().c_str()) + "/" + name + ".gz";
  if (gzFile f = gzopen(path.c_str(), "wb9")) {
    gzwrite(f, written.data(), (unsigned)written.size());
    gzclose(f);
  }
}

class DataStoreBytes : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    chart = new QVGraph;
    Fill(*chart, kGroupSizes);
  }
  static void TearDownTestSuite() {
    delete chart;
    chart = nullptr;
  }
  static QVGraph* chart;
};
QVGraph* DataStoreBytes::chart = nullptr;

TEST_F(DataStoreBytes, ArchiveIsWrittenAndReadAsStored) {
  const std::string written = ArchiveBytes(*chart);
  ExpectStored("chart.arc", written);
  QVGraph loaded;
  LoadArchive(loaded, Stored("chart.arc"));
  EXPECT_EQ(ArchiveBytes(loaded), written);
  EXPECT_EQ(loaded.GetGroupSize(0, FALSE), kGroupSizes[0]);
  EXPECT_DOUBLE_EQ(loaded.GetValue(12345, 0), Noise(12345, 0));
  EXPECT_EQ(loaded.GetDataText(0, 1009, 1), "item 1009");
  EXPECT_TRUE(loaded.FindDataItem(7, 1)->IsNull());
}

TEST_F(DataStoreBytes, XmlIsWrittenAsStored) { ExpectStored("chart.xml", (const char*)chart->SaveXMLText()); }

TEST(DataStoreXml, SmallerChartIsWrittenAndReadAsStored) {
  QVGraph chart;
  Fill(chart, kSmallGroupSizes);
  const std::string written = (const char*)chart.SaveXMLText();
  ExpectStored("chart_small.xml", written);
  const std::string stored = Stored("chart_small.xml");
  QVGraph loaded;
  loaded.LoadXMLText(stored.data(), stored.size());
  EXPECT_EQ(std::string((const char*)loaded.SaveXMLText()), written);
  EXPECT_EQ(ArchiveBytes(loaded), ArchiveBytes(chart));
}

TEST_F(DataStoreBytes, TemplateTextIsWrittenAsStored) { ExpectStored("chart_template.txt", TemplateText(*chart)); }

}  // namespace
