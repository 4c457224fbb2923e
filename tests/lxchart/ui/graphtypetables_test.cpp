/*
 * Checks how text tables of graph types, style codes and layouts are split into lines, parsed,
 * loaded and written. The first tests pass strings straight to the splitter and row parsers; later
 * ones load tables by name into a combo box, a list box or a layout list. A layout table may also
 * be a file path, and appended layout text is read back through the same loader. Tests on the
 * library's own tables need InitLXchart first. The meaning of item data depends on the fill
 * function: graph type combos hold heap items, while the others hold plain codes.
 */
#include "lxchart/ui/graphtypetables.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lxchart/components/qvgraphlabel.h"
#include "lxchart/components/qvgraphtitle.h"
#include "lxchart/components/qvgtextpanel.h"
#include "lxchart/model/lxchart_module.h"
#include "lxchart/model/qvgraph.h"
#include "platform/user_testing.h"

namespace {

// Copies each line inside the callback, so the results don't depend on how long the pointer stays
// valid.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  QVGForEachTableLine(text.data(), text.size(), [&](const char* line) { lines.push_back(line); });
  return lines;
}

TEST(TableLines, SkipBlanksAndCommentsAndKeepTheLastLineWithoutAnEnd) {
  // Leading blanks are dropped and one slash is enough to make a comment. Only \n ends a line, so
  // the \r stays for the row parsers to trim.
  std::string text = "\r\n  // heading\r\n\t0x1 One\r\n\r\n   \r\n/ also a comment\nTwo\r\nlast";
  EXPECT_EQ(Lines(text), (std::vector<std::string>{"0x1 One\r", "Two\r", "last"}));
  EXPECT_TRUE(Lines("").empty());
  EXPECT_TRUE(Lines(" \r\n\r\n ").empty());
}

TEST(TableLines, CutOverlongLinesAndGoOnWithTheNext) {
  // The rest of the 5000 characters is thrown away up to the line end; otherwise the second line
  // would be more of the same letters.
  std::string text = std::string(5000, 'a') + "\nnext";
  auto lines = Lines(text);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), (size_t)QVG_TABLE_LINE_MAX);
  EXPECT_EQ(lines[1], "next");
}

// The code is hexadecimal, with 0x or 0X optional. Trailing blanks and \r are trimmed from the
// description, which may be empty, but a row must start with a number.
TEST(TableLines, CodeRowsReadHexWithOrWithoutPrefix) {
  struct Case {
    const char* line;
    BOOL ok;
    DWORD code;
    const char* description;
  } cases[] = {
      {"0X00000005 Head & Group\r", TRUE, 5, "Head & Group"},
      {"0x0000000c User's border \t\r", TRUE, 0xc, "User's border"},
      {"0x01000000 Automatic", TRUE, 0x01000000, "Automatic"},
      {"3 Percent", TRUE, 3, "Percent"},
      {"0x7", TRUE, 7, ""},
      {"-- nothing", FALSE, 0, ""},
  };
  for (const auto& c : cases) {
    DWORD code = 0;
    CString description;
    EXPECT_EQ(QVGParseCodeLine(c.line, &code, &description), c.ok) << c.line;
    if (!c.ok) continue;
    EXPECT_EQ(code, c.code) << c.line;
    EXPECT_STREQ(description, c.description) << c.line;
  }
}

TEST(TableLines, GraphTypeRowsNeedCodeAndKeyword) {
  DWORD code = 0;
  CString keyword, description;
  // The keyword ends at the first blank; everything after it, quotes included, is the description.
  ASSERT_TRUE(QVGParseGraphTypeLine("0x00090000 ISO_BAR 3D \"manhattan\" graph\r", &code, &keyword, &description));
  EXPECT_EQ(code, 0x00090000u);
  EXPECT_STREQ(keyword, "ISO_BAR");
  EXPECT_STREQ(description, "3D \"manhattan\" graph");
  EXPECT_FALSE(QVGParseGraphTypeLine("0x00010000\r", &code, &keyword, &description));
  EXPECT_FALSE(QVGParseGraphTypeLine("LINE Line plot", &code, &keyword, &description));
  // A keyword longer than the limit is cut, its rest runs into the description.
  std::string longWord = "0x1 " + std::string(300, 'K') + " desc";
  ASSERT_TRUE(QVGParseGraphTypeLine(longWord.c_str(), &code, &keyword, &description));
  EXPECT_EQ(keyword.GetLength(), QVG_TABLE_KEYWORD_MAX);
}

TEST(TableLines, LayoutRowsTakeCompleteEntriesOnly) {
  // An entry is a name and eight numbers: measurement, border, shadow, fill, left, top, right,
  // bottom. "Legend" has only three numbers here, so it is dropped and the two entries before it
  // stay.
  std::unique_ptr<QVGLayout> layout(
      QVGParseLayoutLine("Background 3 0 0 1 -1 -1 -1 -1  display 3 3 1 4 1 1 97 82 Legend 3 1 1\r"));
  ASSERT_NE(layout, nullptr);
  ASSERT_EQ(layout->GetSize(), 2);
  const QVGLayoutEntry* d = layout->GetAt(1);
  EXPECT_STREQ(d->Name, "display");
  EXPECT_EQ(d->Measurement, 3);
  EXPECT_EQ(d->Border, 3);
  EXPECT_EQ(d->Shadow, 1);
  EXPECT_EQ(d->Fill, 4);
  EXPECT_EQ(d->Left, 1);
  EXPECT_EQ(d->Top, 1);
  EXPECT_EQ(d->Right, 97);
  EXPECT_EQ(d->Bottom, 82);
  EXPECT_EQ(layout->GetAt(0)->Left, -1);
  // Seven numbers leave no complete entry, and a row without one gives null, not an empty layout.
  EXPECT_EQ(QVGParseLayoutLine("Title 3 0 0 1 2 2 98"), nullptr);
  EXPECT_EQ(QVGParseLayoutLine("garbage"), nullptr);
  EXPECT_EQ(QVGParseLayoutLine("Title x y"), nullptr);
}

class WizardTables : public UserTest {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  void SetUp() override {
    UserTest::SetUp();
    parent.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0);
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), &parent, 1));
    ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_NOTIFY, CRect(0, 0, 200, 200), &parent, 2));
  }
  void TearDown() override {
    // The items must be freed while the combo still exists, since destroying the parent takes the
    // combo with it.
    for (int i = 0; i < combo.GetCount() && ownsItems; ++i)
      delete reinterpret_cast<QVGGraphTypeItem*>(combo.GetItemData(i));
    parent.DestroyWindow();
    UserTest::TearDown();
  }
  std::vector<std::string> ComboTexts() {
    std::vector<std::string> texts;
    for (int i = 0; i < combo.GetCount(); ++i) {
      CString t;
      combo.GetLBText(i, t);
      texts.push_back(t.GetString());
    }
    return texts;
  }
  CWnd parent;
  CComboBox combo;
  CListBox list;
  // Set only when the combo holds QVGGraphTypeItem pointers. Code tables store plain numbers as
  // item data, which must not be deleted.
  bool ownsItems = false;
};

TEST_F(WizardTables, GraphTypeComboTakesEveryRowAndListLeavesOutNoneAndFreeStyle) {
  // Set before filling, so TearDown frees the items even if an assertion ends the test early.
  ownsItems = true;
  EXPECT_EQ(QVGFillComboFromGraphTypes(&combo, "GRAPH_TYPES", QVG_TABLE_TYPE), 48);
  ASSERT_EQ(combo.GetCount(), 48);
  auto* first = reinterpret_cast<QVGGraphTypeItem*>(combo.GetItemData(0));
  EXPECT_EQ(first->Code, 0);
  EXPECT_STREQ(first->Keyword, "NONE");
  auto* bubbleArea = reinterpret_cast<QVGGraphTypeItem*>(combo.GetItemData(combo.FindStringExact(-1, "Bubble Area")));
  EXPECT_EQ(bubbleArea->Code, 0x002a0000);
  EXPECT_STREQ(bubbleArea->Keyword, "BUBBLE");

  // The list takes two rows fewer than the combo, 46 of 48, and stores the code itself, so nothing
  // has to be freed.
  EXPECT_EQ(QVGFillListFromGraphTypes(&list, "GRAPH_TYPES", QVG_TABLE_TYPE), 46);
  EXPECT_EQ(list.GetCount(), 46);
  EXPECT_EQ(list.FindStringExact(-1, "No style defined"), LB_ERR);
  EXPECT_EQ(list.FindStringExact(-1, "Classic(free style objects)"), LB_ERR);
  EXPECT_EQ(list.GetItemData(list.FindStringExact(-1, "Step chart line only")), 0x00240000u);
}

TEST_F(WizardTables, EveryGraphTypeKeywordHasItsAxisTable) {
  ownsItems = true;
  QVGFillComboFromGraphTypes(&combo, "GRAPH_TYPES", QVG_TABLE_TYPE);
  std::vector<std::string> keywords;
  // A graph type's keyword is also the name of its axis table, so a new row in GRAPH_TYPES needs a
  // table of that name.
  for (int i = 0; i < combo.GetCount(); ++i)
    keywords.push_back(reinterpret_cast<QVGGraphTypeItem*>(combo.GetItemData(i))->Keyword.GetString());
  for (const char* hidden : {"HISTOGRAM", "OSCILLISCOPE", "TIMESPAN"}) keywords.push_back(hidden);
  for (const auto& keyword : keywords) {
    std::vector<BYTE> text;
    EXPECT_TRUE(QVGLoadTableResource(keyword.c_str(), QVG_TABLE_TYPE, FALSE, text)) << keyword;
  }
}

TEST_F(WizardTables, AxisAndStyleTablesGiveTheirCodes) {
  EXPECT_EQ(QVGFillComboFromCodeTable(&combo, "BUBBLE", QVG_TABLE_TYPE), 2);
  EXPECT_EQ(ComboTexts(), (std::vector<std::string>{"Automatic", "Scatter graph axis."}));
  EXPECT_EQ(combo.GetItemData(0), 0x01000000u);
  EXPECT_EQ(combo.GetItemData(1), 0x0f000000u);

  struct Case {
    const char* table;
    int rows;
    const char* text;
    DWORD code;
  } cases[] = {
      {"LEGENDSTYLE", 8, "Head & Group", 5},     {"BORDERSTYLE", 9, "Thin 3D", 3},
      {"BORDERSTYLE", 9, "User's border", 0xc},  {"SHADOWSTYLE", 4, "Medium", 2},
      {"KEYSTYLE", 6, "Wiget", 0x4000},          {"MEASUREMENT", 4, "Percent", 3},
      {"HBAR", 5, "Iso Date YX", 0x16000000},   {"STEPLO", 4, "YX", 0x0a000000},
      {"GANTT", 3, "Gantt, date scale", 0x19000000}, {"NONE", 1, "None style", 0},
  };
  for (const auto& c : cases) {
    // Clears the previous table's rows, so that the text search below can't match a leftover.
    combo.ResetContent();
    EXPECT_EQ(QVGFillComboFromCodeTable(&combo, c.table, QVG_TABLE_TYPE), c.rows) << c.table;
    int at = combo.FindStringExact(-1, c.text);
    // A failed search gives -1, which is no index for GetItemData, so the test stops here.
    ASSERT_GE(at, 0) << c.table << " " << c.text;
    EXPECT_EQ(combo.GetItemData(at), c.code) << c.table << " " << c.text;
  }
  combo.ResetContent();
  // An unknown code table just gives no rows, whereas the layout loader throws when neither a
  // resource nor a file is found.
  EXPECT_EQ(QVGFillComboFromCodeTable(&combo, "NO_SUCH_TABLE", QVG_TABLE_TYPE), 0);
  EXPECT_EQ(combo.GetCount(), 0);
}

TEST(LayoutTable, TheLibraryTableHoldsThirteenLayouts) {
  InitLXchart();
  QVGLayoutList layouts;
  QVGLoadLayoutTable("LAYOUT", QVG_TABLE_TYPE, layouts);
  ASSERT_EQ(layouts.GetSize(), 13);
  EXPECT_EQ(layouts[0]->GetSize(), 4);
  EXPECT_EQ(layouts[4]->GetSize(), 2);
  EXPECT_STREQ(layouts[0]->GetAt(2)->Name, "display");
  EXPECT_EQ(layouts[0]->GetAt(3)->Top, 82);
  const QVGLayoutEntry* legend = layouts[12]->GetAt(2);
  EXPECT_STREQ(legend->Name, "Legend");
  EXPECT_EQ(legend->Border, 3);
  EXPECT_EQ(legend->Top, 84);
  // Code 3 is "Percent" in the MEASUREMENT table, so positions in the library's layouts are
  // percentages.
  for (INT_PTR i = 0; i < layouts.GetSize(); ++i)
    for (INT_PTR j = 0; j < layouts[i]->GetSize(); ++j) EXPECT_EQ(layouts[i]->GetAt(j)->Measurement, 3);
}

class LayoutFiles : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("lx_layouts_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string Write(const char* name, const std::string& bytes) {
    std::string path = (folder / name).string();
    // Binary mode keeps the bytes as given, \r\n included. The temporary stream closes at the end
    // of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::path folder;
};

TEST_F(LayoutFiles, AFileStandsInForAMissingResource) {
  // Each line is one layout: the comment and the blank line add none, the second line gives one
  // entry and the last gives two.
  std::string path = Write("mine.txt", "// two layouts\r\nTitle 0 0 0 1 10 10 90 20\r\n\r\nBackground 3 0 0 1 -1 -1 -1 -1 "
                                       "Display 0 1 2 3 4 5 6 7");
  QVGLayoutList layouts;
  QVGLoadLayoutTable(path.c_str(), QVG_TABLE_TYPE, layouts);
  ASSERT_EQ(layouts.GetSize(), 2);
  EXPECT_EQ(layouts[0]->GetSize(), 1);
  EXPECT_EQ(layouts[1]->GetAt(1)->Bottom, 7);
}

TEST_F(LayoutFiles, DamagedOrMissingFilesFailCleanly) {
  // The length is passed because the text holds a zero byte, where a plain C string would end. No
  // row gives a complete entry, so nothing is added to the list.
  std::string damaged("Title 3 \x01\xff 0 1\0 2 2 98 18\r\nlegend -- 3 0\r\nDisplay 3 0 0 1 2 2", 54);
  std::string path = Write("damaged.txt", damaged);
  QVGLayoutList layouts;
  QVGLoadLayoutTable(path.c_str(), QVG_TABLE_TYPE, layouts);
  EXPECT_EQ(layouts.GetSize(), 0);

  // No CFileException cause is -1, so the check below also fails if nothing is thrown.
  int cause = -1;
  try {
    QVGLoadLayoutTable((folder / "absent.txt").string().c_str(), QVG_TABLE_TYPE, layouts);
  } catch (CFileException* e) {
    cause = e->m_cause;
    // MFC exceptions caught by pointer are released with Delete.
    e->Delete();
  }
  EXPECT_EQ(cause, CFileException::genericException);
}

TEST_F(LayoutFiles, LayoutTextIsAppendedAfterTwoLineEnds) {
  std::string path = (folder / "saved.txt").string();
  // The first call creates the file and the second adds to its end. Each \n is written as \r\n,
  // and the loader later skips the blank lines this makes.
  ASSERT_TRUE(QVGAppendLayoutText(path.c_str(), "\n\nTitle 3 0 0 1 2 10 27 30 "));
  ASSERT_TRUE(QVGAppendLayoutText(path.c_str(), "\n\nLegend 3 0 0 1 1 2 3 4 "));
  std::string text = Read(path);
  EXPECT_EQ(text, "\r\n\r\nTitle 3 0 0 1 2 10 27 30 \r\n\r\nLegend 3 0 0 1 1 2 3 4 ");
  // What was written reads back as the same layouts.
  QVGLayoutList layouts;
  QVGLoadLayoutTable(path.c_str(), QVG_TABLE_TYPE, layouts);
  ASSERT_EQ(layouts.GetSize(), 2);
  EXPECT_EQ(layouts[0]->GetAt(0)->Right, 27);
}

TEST_F(LayoutFiles, AFileErrorShowsTheMessage) {
  std::vector<MessageBoxRequest> shown;
  auto previous = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
    shown.push_back(r);
    return IDOK;
  });
  // The folders in between don't exist, so the file can't be opened or created.
  const std::string path = (folder / "no" / "such" / "dir.txt").string();
  EXPECT_FALSE(QVGAppendLayoutText(path.c_str(), "\n\nTitle"));
  // Restored before the assertions, because a failed ASSERT leaves the function while the handler
  // still refers to the local vector.
  SetMessageBoxHandler(previous);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(std::string(shown[0].text), "File could not be opened " + path);
  // The low four bits hold the button set; an icon flag would not matter.
  EXPECT_EQ(shown[0].type & 0xF, (UINT)MB_OK);
}

TEST(LayoutText, WritesTheFourLayoutKindsInWholePercent) {
  InitLXchart();
  QVGraph graph;
  auto* title = new QVGraphTitle;
  title->SetMeasurement(QVG_PIXELS);
  // On a 400 by 200 area these pixels are 2.5, 10, 27.5 and 30 percent, and fractions are cut: 2
  // 10 27 30.
  title->SetRect(10, 20, 110, 60);
  title->SetComponentStyle(0x100);
  graph.AddComponent(title);
  // The text panel and the label add nothing to the output; only the title's entry is written.
  graph.AddComponent(new QVGTextPanel);
  graph.AddComponent(new QVGraphLabel);
  EXPECT_STREQ(QVGFormatLayoutText(&graph, 400, 200, 96, 96), "\n\nTitle 3 0 0 1 2 10 27 30 ");

  // Style digits are written from the lowest up as border, shadow and fill, so 0x236 gives 6 3 2.
  // Negative positions in pixels or millimetres come out as -1: -2 pixels would be -0.5 percent.
  // Values already in percent only lose their fraction, so -5.7 gives -5. The measurement written
  // is 3 whatever the unit was.
  struct Case {
    int unit;
    double l, t, r, b;
    DWORD style;
    const char* text;
  } cases[] = {
      // 30 mm are 113.4 pixels at 96 dpi: 28.3% of 400, 56.7% of 200.
      {QVG_MILLIMETRES, 30, 30, -3, 0, 0x236, "Title 3 6 3 2 28 56 -1 0 "},
      {QVG_INCHES, 1, 1, 2, 2, 0, "Title 3 0 0 0 24 48 48 96 "},
      {QVG_PERCENT, -5.7, 10.9, 97.2, -1, 0, "Title 3 0 0 0 -5 10 97 -1 "},
      {QVG_PIXELS, -2, 0, 399, 200, 0, "Title 3 0 0 0 -1 0 99 100 "},
  };
  for (const auto& c : cases) {
    // The graph holds the same title object, so changes made through this pointer show in the next
    // formatted text.
    title->SetMeasurement(c.unit);
    title->SetRect(c.l, c.t, c.r, c.b);
    title->SetComponentStyle((int)c.style);
    EXPECT_EQ(std::string(QVGFormatLayoutText(&graph, 400, 200, 96, 96)), std::string("\n\n") + c.text) << c.unit;
  }
}

}  // namespace
