#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data_test_support.h"
#include "lxchart/model/qvgraphannotationlist.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdummydata.h"
#include "platform/core/stdiofile.h"

TEST(QVGraphAnnotationList, CodesAreUniqueAndMissingCodesAreEmpty) {
  QVGraphAnnotationList list;
  list.SetAnnotation(1, "one");
  list.SetAnnotation(7, "seven");
  list.SetAnnotation(1, "uno");
  EXPECT_EQ(list.CObList::GetCount(), 2);
  EXPECT_STREQ(list.GetAnnotation(1), "uno");
  EXPECT_STREQ(list.GetAnnotation(7), "seven");
  EXPECT_STREQ(list.GetAnnotation(2), "");
}

TEST(QVGraphAnnotationList, TemplateLinesCannotBeInjected) {
  QVGraphAnnotationList list;
  list.SetAnnotation(1, "plain");
  list.SetAnnotation(2, "two\nlines\r\nstyle 1 2 3 \\ end");
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("qvg_annotations_" + std::to_string(getpid()) + ".qgt");
  {
    CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    list.WriteTemplate(&file);
    file.Close();
  }
  std::ifstream in(path, std::ios::binary);
  std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  EXPECT_EQ(written, "annotation 1 plain\r\nannotation 2 two\\nlines\\r\\nstyle 1 2 3 \\\\ end\r\n");
}

TEST(QVGraphAnnotationList, LoadingReplacesTheTextsHeld) {
  QVGraphAnnotationList stored;
  stored.SetAnnotation(1, "new");
  stored.SetAnnotation(3, "three");
  std::vector<BYTE> bytes = StoreBytes(stored);

  QVGraphAnnotationList loaded;
  loaded.SetAnnotation(1, "old");
  loaded.SetAnnotation(9, "gone");
  LoadBytes(loaded, bytes);
  EXPECT_EQ(loaded.CObList::GetCount(), 2);
  EXPECT_STREQ(loaded.GetAnnotation(1), "new");
  EXPECT_STREQ(loaded.GetAnnotation(3), "three");
  EXPECT_STREQ(loaded.GetAnnotation(9), "");
}

TEST(QVGraphAnnotationList, DamagedArchivesRaiseArchiveErrors) {
  QVGraphAnnotationList stored;
  stored.SetAnnotation(1, "a text long enough to be cut");
  std::vector<BYTE> bytes = StoreBytes(stored);

  std::vector<BYTE> cut(bytes.begin(), bytes.end() - 5);
  QVGraphAnnotationList loaded;
  EXPECT_EQ(ArchiveErrorOf([&] { LoadBytes(loaded, cut); }), CArchiveException::endOfFile);

  // A count far beyond what the archive holds is refused before anything is read.
  std::vector<BYTE> huge = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  EXPECT_EQ(ArchiveErrorOf([&] { LoadBytes(loaded, huge); }), CArchiveException::endOfFile);

  // Two entries naming one object would give it two owners.
  std::vector<BYTE> twice = bytes;
  twice[0] = 2;  // count
  twice.push_back(0x02);  // reference back to the first annotation (index 1 is its class)
  twice.push_back(0x00);
  EXPECT_EQ(ArchiveErrorOf([&] { LoadBytes(loaded, twice); }), CArchiveException::badIndex);

  // An object of another class is not an annotation.
  QVGraphAnnotationList wrongClass;
  wrongClass.AddTail(new CScale);
  std::vector<BYTE> scale = StoreBytes(wrongClass);
  EXPECT_EQ(ArchiveErrorOf([&] { LoadBytes(loaded, scale); }), CArchiveException::badClass);
}

TEST(QVGraphData, ValueRangeNullFlagAndReset) {
  QVGraphData item;
  EXPECT_TRUE(item.IsNull());
  EXPECT_EQ(item.GetStyle()->GetStyleKind(), (DWORD)QVG_KIND_DATA);
  item.SetValue(4.0);
  item.SetValue(1.0);
  EXPECT_FALSE(item.IsNull());
  EXPECT_EQ(item.GetValue(FALSE), 1.0);
  CScale range;
  item.GetHiLoValue(&range);
  EXPECT_EQ(range.Min, 1.0);
  EXPECT_EQ(range.Max, 4.0);

  item.Reset();
  EXPECT_EQ(item.GetValue(FALSE), 0.0);
  EXPECT_TRUE(item.GetHiLoScale()->IsClean());
  EXPECT_FALSE(item.IsNull());
}

TEST(QVGraphData, LogValues) {
  const struct {
    double value, log;
  } cases[] = {{100.0, 2.0}, {1.0, 0.0}, {0.0, -99.0}, {-5.0, -99.0}};
  for (const auto& c : cases) {
    QVGraphData item;
    item.SetValue(c.value);
    EXPECT_DOUBLE_EQ(item.GetValue(TRUE), c.log) << c.value;
    EXPECT_DOUBLE_EQ(item.GetLogValue(), c.log) << c.value;
  }
}

TEST(QVGraphData, ConstructorWithTextKeepsStyleKindZero) {
  QVGraphData item(2.5, "label", 0x234);
  EXPECT_EQ(item.GetValue(), 2.5);
  EXPECT_FALSE(item.IsNull());
  EXPECT_EQ(item.GetStyle()->Style, 0x234u);
  EXPECT_EQ(item.GetStyle()->GetStyleKind(), 0u);
  EXPECT_STREQ(item.GetAnnotation(1), "label");

  item.SetAnnotationText("only", TRUE, 4);
  EXPECT_STREQ(item.GetAnnotation(1), "");
  EXPECT_STREQ(item.GetAnnotation(4), "only");
}

TEST(QVGraphData, ArchiveRoundTripAndDamage) {
  QVGraphData stored;
  stored.SetValue(-3.25);
  stored.SetValue(123456789.125);
  stored.SetAnnotation(2, "deux");
  stored.GetStyle()->SetHighlight(0x300);
  std::vector<BYTE> bytes = StoreBytes(stored);

  QVGraphData loaded;
  loaded.SetAnnotation(2, "stale");
  LoadBytes(loaded, bytes);
  EXPECT_EQ(loaded.GetValue(), 123456789.125);
  EXPECT_FALSE(loaded.IsNull());
  EXPECT_EQ(loaded.GetHiLoScale()->Min, -3.25);
  EXPECT_EQ(loaded.GetHiLoScale()->Max, 123456789.125);
  EXPECT_STREQ(loaded.GetAnnotation(2), "deux");
  EXPECT_EQ(loaded.GetAnnotationList()->CObList::GetCount(), 1);
  EXPECT_EQ(loaded.GetStyle()->GetHighlight(), 0x300u);

  for (size_t cut : {size_t(1), size_t(4), bytes.size() / 2}) {
    std::vector<BYTE> shorter(bytes.begin(), bytes.end() - (long)cut);
    QVGraphData damaged;
    EXPECT_EQ(ArchiveErrorOf([&] { LoadBytes(damaged, shorter); }), CArchiveException::endOfFile) << cut;
  }
}

TEST(QVGraphDummyData, StaysNullAndZero) {
  QVGraphDummyData dummy;
  dummy.SetValue(5.0);
  dummy.SetNull(0);
  dummy.SetAnnotation(1, "x");
  dummy.SetAnnotationText("y", FALSE, 1);
  EXPECT_TRUE(dummy.IsNull());
  EXPECT_EQ(dummy.GetValue(), 0.0);
  EXPECT_STREQ(dummy.GetAnnotation(1), "");
  EXPECT_TRUE(dummy.GetHiLoScale()->IsClean());
  EXPECT_EQ(dummy.GetRuntimeClass(), RUNTIME_CLASS(QVGraphData));
}
