// Chart archives that once made the loader free an object twice, follow a
// freed pointer or recurse without end. Byte 0 of each input chooses how the
// archive is read, the rest is the archive, as a host reads documents:
//   0 QVGraph::Serialize, 1 QVDynamicGraph::Serialize,
//   2 ReadObject of a chart, 3 ReadObject of any serial class.
// Each holds a reference where an owning list needs a new object, and must
// end in an archive exception; the sanitizer run of the suite catches any
// memory fault on the way. A chart that loads is stored and deleted as the
// host would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lxchart/model/qvdynamicgraph.h"
#include "lxchart/model/qvgraph.h"
#include "platform/core/exceptions.h"
#include "platform/core/file.h"

namespace {

std::vector<BYTE> ReadInput(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

// Answers whether the archive loaded.
bool LoadAsHostDoes(const std::vector<BYTE>& input) {
  if (input.empty()) return false;
  CMemFile file(const_cast<BYTE*>(input.data()) + 1, (UINT)(input.size() - 1));
  QVGraph* chart = nullptr;
  CObject* object = nullptr;
  bool loaded = false;
  try {
    CArchive ar(&file, CArchive::load);
    switch (input[0] & 3) {
      case 0: chart = new QVGraph; chart->Serialize(ar); break;
      case 1: chart = new QVDynamicGraph; chart->Serialize(ar); break;
      case 2: object = ar.ReadObject(RUNTIME_CLASS(QVGraph)); break;
      default: object = ar.ReadObject(nullptr); break;
    }
    loaded = true;
  } catch (CArchiveException* e) {
    e->Delete();
  }
  if (object && object->IsKindOf(RUNTIME_CLASS(QVGraph))) {
    chart = static_cast<QVGraph*>(object);
    object = nullptr;
  }
  if (loaded && chart) {
    CMemFile stored;
    CArchive ar(&stored, CArchive::store);
    chart->Serialize(ar);
  }
  delete chart;
  delete object;
  return loaded;
}

std::vector<std::string> Inputs() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(LXCHART_ARCHIVE_FAULTS))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name)
    if (!isalnum((unsigned char)c)) c = '_';
  return name;
}

class ArchiveFaults : public testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(ArchiveFaults, RaisesCleanly) {
  EXPECT_FALSE(LoadAsHostDoes(ReadInput(std::filesystem::path(LXCHART_ARCHIVE_FAULTS) / GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Inputs, ArchiveFaults, testing::ValuesIn(Inputs()), TestName);
