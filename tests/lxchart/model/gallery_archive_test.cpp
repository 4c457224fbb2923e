// The sample charts through their stored forms: each archive the library
// writes loads back to the same bytes, and a load that fails part-way, from a
// file cut short or damaged, leaves the chart it was loading into exactly as
// it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "examples/gallery/gallery.h"
#include "lxchart/lxchart.h"
#include "lxcore/xml/xmlarchive.h"
#include "tests/lxchart/model/archive_bytes.h"
#include "tests/lxchart/model/test_devices.h"

namespace {

class GalleryArchive : public testing::Test {
protected:
  static void SetUpTestSuite() {
    InitLXchart();
    SetMessageBoxHandler([](const MessageBoxRequest& box) { return DefaultMessageBoxButton(box.type); });
  }

  // Built as the gallery builds it, and drawn once as a host shows a chart
  // before saving it.
  static std::unique_ptr<QVGraph> Build(const GalleryChart& spec) {
    auto chart = std::make_unique<QVGraph>();
    if (!spec.templateFile.empty())
      chart->ReadTemplate((std::string(LXCHART_GALLERY_TEMPLATES) + "/" + spec.templateFile).c_str());
    if (spec.build) spec.build(*chart);
    ScreenDC dc(320, 240);
    chart->SetSurfaceRect(0, 0, 320, 240, TRUE);
    chart->DrawGraph(&dc, nullptr);
    return chart;
  }

  static std::string Xml(QVGraph& chart) { return std::string((const char*)chart.SaveXMLText()); }

  // The chart's document, or an empty one for a chart holding a component
  // that has no XML form (the writer refuses it).
  static std::string XmlIfAny(QVGraph& chart) {
    try {
      return Xml(chart);
    } catch (quorvane::plinth::CXMLArchiveException* e) {
      EXPECT_EQ(e->m_cause, CArchiveException::badClass);
      e->Delete();
      return "";
    }
  }

  static std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name)).string();
  }

  static void WriteFile(const std::string& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), (std::streamsize)size);
  }

  typedef std::vector<std::pair<std::string, std::string>> Spoils;

  // A file cut at several points, each with its name for the failures.
  static Spoils Cut(const std::string& whole) {
    Spoils out;
    for (size_t cut : {size_t(0), size_t(3), whole.size() / 7, whole.size() / 3, whole.size() / 2,
                       whole.size() * 5 / 6, whole.size() - 2})
      out.push_back({"cut at " + std::to_string(cut), whole.substr(0, cut)});
    return out;
  }

  // An archive with two bytes overwritten, at places spread over it.
  static Spoils Damaged(const std::string& whole) {
    Spoils out;
    for (size_t at = 1; at < whole.size(); at += whole.size() / 23 + 1) {
      std::string damaged = whole;
      damaged[at] = damaged[at - 1] = (char)0xFF;
      out.push_back({"damaged at " + std::to_string(at), damaged});
    }
    return out;
  }

  // A document that still parses, with the value of one line in several
  // spread over it replaced by one of no kind: reading fails part-way.
  static Spoils Garbled(const std::string& whole) {
    Spoils out;
    std::vector<size_t> lineStarts;
    for (size_t at = whole.find('\n'); at != std::string::npos; at = whole.find('\n', at + 1)) lineStarts.push_back(at + 1);
    for (size_t n = 0; n + 1 < lineStarts.size(); n += lineStarts.size() / 23 + 1) {
      const std::string line = whole.substr(lineStarts[n], lineStarts[n + 1] - lineStarts[n]);
      const size_t open = line.find('>'), close = line.find("</");
      if (open == std::string::npos || close == std::string::npos || close < open) continue;
      std::string garbled = whole;
      garbled.replace(lineStarts[n] + open + 1, close - open - 1, "#");
      out.push_back({"garbled line " + std::to_string(n), garbled});
    }
    return out;
  }
};

std::string AsText(const std::vector<BYTE>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

TEST_F(GalleryArchive, EverySampleLoadsBackToTheSameBytes) {
  int inXml = 0;
  for (const GalleryChart& spec : GalleryCharts()) {
    SCOPED_TRACE(spec.name);
    std::unique_ptr<QVGraph> chart = Build(spec);
    const std::vector<BYTE> bytes = StoreBytes(*chart);
    QVGraph loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(StoreBytes(loaded), bytes);

    // As an object of its class, as a document holding chart pointers reads it.
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      ar << static_cast<CObject*>(chart.get());
    }
    file.SeekToBegin();
    CObject* object = nullptr;
    {
      CArchive ar(&file, CArchive::load);
      object = ar.ReadObject(RUNTIME_CLASS(QVGraph));
    }
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(StoreBytes(*static_cast<QVGraph*>(object)), bytes);
    delete object;

    const std::string xml = XmlIfAny(*chart);
    if (xml.empty()) continue;
    ++inXml;
    QVGraph fromXml;
    fromXml.LoadXMLText(xml.data(), xml.size());
    EXPECT_TRUE(Xml(fromXml) == xml);
  }
  EXPECT_GT(inXml, 10);
}

TEST_F(GalleryArchive, AFailedArchiveLoadLeavesTheChartAsItWas) {
  std::vector<GalleryChart> charts = GalleryCharts();
  const std::string path = TempPath("spoiled.qvg");
  for (const GalleryChart& source : charts) {
    if (source.name != "compound_code" && source.name != "pie") continue;
    const std::string whole = AsText(StoreBytes(*Build(source)));
    for (const Spoils& spoils : {Cut(whole), Damaged(whole)}) {
      int raised = 0;
      for (const auto& [what, bytes] : spoils) {
        SCOPED_TRACE(source.name + ", " + what);
        std::unique_ptr<QVGraph> target = Build(charts.front());
        const std::vector<BYTE> before = StoreBytes(*target);
        const INT_PTR components = target->GetComponentList()->GetCount();
        WriteFile(path, bytes.data(), bytes.size());
        CFile file(path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        try {
          target->Serialize(ar);
        } catch (CArchiveException* e) {
          e->Delete();
          ++raised;
          EXPECT_TRUE(StoreBytes(*target) == before);
          EXPECT_EQ(target->GetComponentList()->GetCount(), components);
        }
      }
      // Every cut raises; damage the reader cannot tell from data loads.
      EXPECT_GE(raised, spoils.front().first.rfind("cut", 0) == 0 ? (int)spoils.size() : 3) << source.name;
    }
  }
  std::filesystem::remove(path);
}

TEST_F(GalleryArchive, AFailedXMLLoadLeavesTheChartAsItWas) {
  std::vector<GalleryChart> charts = GalleryCharts();
  const std::string path = TempPath("spoiled.xml");
  for (const GalleryChart& source : charts) {
    if (source.name != "scatter_code" && source.name != "pie") continue;
    const std::string whole = Xml(*Build(source));
    for (const Spoils& spoils : {Cut(whole), Garbled(whole)}) {
      int raised = 0;
      for (const auto& [what, text] : spoils) {
        SCOPED_TRACE(source.name + ", " + what);
        std::unique_ptr<QVGraph> target = Build(charts.front());
        const std::vector<BYTE> before = StoreBytes(*target);
        const std::string beforeXml = Xml(*target);
        WriteFile(path, text.data(), text.size());
        try {
          target->LoadXMLFile(path.c_str());
        } catch (CArchiveException* e) {
          e->Delete();
          ++raised;
          EXPECT_TRUE(StoreBytes(*target) == before);
          EXPECT_TRUE(Xml(*target) == beforeXml);
        }
      }
      EXPECT_GE(raised, spoils.front().first.rfind("cut", 0) == 0 ? (int)spoils.size() : 3) << source.name;
    }
  }
  std::filesystem::remove(path);
}
