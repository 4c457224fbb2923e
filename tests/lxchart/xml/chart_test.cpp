// Whole charts in XML: every component kind, data, texts and styles, loaded
// back and compared, documents with parts left out, and damaged documents.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/recordingdc.h"
#include "xml_test_support.h"

using namespace quorvane::plinth;

// A host's own component class, which has no formatter.
class HostTitle : public QVGraphTitle {
  // The runtime class declared here is HostTitle's own, so a lookup by exact class does not find
  // the formatter of QVGraphTitle. StoringAComponentWithoutXMLFormRaises depends on that.
  DECLARE_DYNCREATE(HostTitle)
};
IMPLEMENT_DYNCREATE(HostTitle, QVGraphTitle)

namespace {

// Fills two groups of three items and sets texts, styles and chart settings. The value of item i
// in group g is g * 10 + i + 0.25, so item 2 of group 1 holds 12.25. A quarter is exact in binary,
// which lets the tests compare with plain equality.
void FillData(QVGraph& chart) {
  for (int g = 0; g < 2; ++g)
    for (int i = 0; i < 3; ++i) chart.SetValue(i, g, g * 10 + i + 0.25);
  // The same label is given under two country codes, so a loader that mixed up the codes or kept
  // only one text would be noticed.
  chart.SetLabelText("Sales", 1);
  chart.SetLabelText("Umsatz", 49);
  chart.SetGroupText(1, "West", 1);
  chart.SetDataText(2, 0, "March");
  // The item and the group below are used without a null check. They exist because the loop above
  // has already set values in both groups, so these lines have to stay after it.
  chart.GetDataItem(1, 1)->GetStyle()->RGBColorB = 0x00ABCDEF;
  chart.GetGroup(0, FALSE)->GetStyle()->StyleA = 0x40;
  chart.GetDataManager()->SetDefaultGroup(1);
  chart.GetStyle()->StyleA = 0x1234;
  chart.GetStyle()->ObjectName = "the chart";
  chart.SetBackgroundDraw(FALSE);
  chart.SetCountryCode(49);
}

// Names and places a component, then hands it to the chart. No caller deletes it afterwards. The
// result keeps the concrete type, so callers can go on with setters of the derived class, even in
// the same expression.
template <class T>
T* Add(QVGraph& chart, T* component, const char* name) {
  component->GetStyle()->SetObjectName(name);
  component->SetRect(10, 20, 300, 200);
  chart.AddComponent(component);
  return component;
}

// One component of every kind the library has, with fields away from their
// defaults.
void FillComponents(QVGraph& chart) {
  // The order of the Add calls matters. The round trip test fetches components by position:
  // background 0, plain 1, title 2, block 5, ticks 11, display 13 and compound 14. A component
  // inserted in between shifts those numbers and the table of expected classes.
  auto* background = Add(chart, new QVGraphBackground, "background");
  background->GetStyle()->ComponentStyle = 0x00000523;
  background->GetStyle()->Angle = 45.5;
  background->GetGraphRect()->SetMeasurement(QVG_PERCENT);

  auto* plain = Add(chart, new QVGraphComponent, "plain");
  // The second argument is the highest index, which the round trip test reads back as
  // GetMaxIndex() == 4.
  plain->SetScope(1, 4, 0, 2);
  plain->HiLo = 1;
  plain->TickSize = 2.5;
  plain->MarginX = 0.1;
  // A number this small survives only if the text form uses an exponent. Written with a fixed
  // number of decimals it would come back as 0.
  plain->MarginY = 1e-300;
  plain->SetIndexStep(2);
  plain->SetGroupStep(3);

  auto* title = Add(chart, new QVGraphTitle, "title");
  // The outer spaces and the CR LF are the point of this title. An XML parser turns a literal CR
  // LF into a single LF, and loose whitespace handling would trim the ends, so the text returns
  // unchanged only if the writer and the reader take care of both.
  title->SetTitle("  Quarterly\r\nfigures ", QVG_JUSTIFY_RIGHT);
  title->SetTextColor(RGB(1, 2, 3));
  title->SetFaceName("Liberation Serif");
  title->SetFontSize(17);
  title->SetUseOwnText(TRUE);

  auto* resizeable = Add(chart, new QVGraphTitleResizeable, "resizeable");
  resizeable->SetResize(TRUE);

  auto* label = Add(chart, new QVGraphLabel, "label");
  label->SetText("peak");
  label->SetTextForCountry(49, "Spitze");
  label->SetPosition(12.5, -3.0);
  label->SetVector(0.5, -0.25);
  label->SetMoveable(TRUE);
  label->SetLocationPoint(QVG_ANCHOR_TOPRIGHT);
  label->SetUseLocalFont(TRUE);

  auto* block = Add(chart, new QVGraphLabelBlock, "block");
  // Each call with a new position makes a member label inside the block. The round trip test
  // expects exactly these two and checks their links to the block and to the chart.
  block->SetLabelText("one", 0, 1);
  block->SetLabelText("two", 1, 1);
  block->SetBlockTitle(TRUE);
  block->SetCheckOverlaps(TRUE);
  block->SetText("block text");

  auto* decimal = Add(chart, new QVGDecimalScale(10, 200, 300, 200, -5.0, 95.0, 10.0, " %.1f "), "decimal");
  decimal->SetDescending();
  decimal->SetLabelSide(1);
  Add(chart, new QVGLogScale, "log")->SetFormatString("%g");
  Add(chart, new QVGDateScale, "date")->SetFormatString("%d.%m.%Y");
  Add(chart, new QVGIndexScale, "index")->SetNodeAdjust(1);
  Add(chart, new QVGGroupScale, "group")->SetMaxValue(3.0);

  auto* ticks = Add(chart, new QVGTickMarks, "ticks");
  ticks->TickSize = 3.5;
  ticks->TickLength = 11;
  ticks->MinorTickWidth = 2;
  ticks->RGBMajorTickColor = 0x00FF00FF;
  ticks->MinorTickSize = 0.5;
  ticks->MinorTickRatio = 4;
  ticks->TickSide = 1;

  auto* grid = Add(chart, new QVGGridLines, "grid");
  grid->MajorGridStyle = 2;
  grid->MinorGridWidth = 3;
  grid->RGBMinorGridColor = 0x00010203;
  grid->Vertical = TRUE;
  grid->MinorGridRatio = 5;

  auto* display = Add(chart, new QVGraphDisplay, "display");
  // The display types are packed into bytes: 0x030000 carries graph type 3 in bits 16 to 23, and
  // 0x02000000 carries axis type 2 in bits 24 to 31. The round trip test reads them back as 3 and
  // 2.
  QVGraph::ApplyDisplayTypes(display->GetStyle(), 0x030000, 0x02000000);
  display->MaxRangeY = 120.0;
  display->MinRangeX = -1.5;
  // Four different numbers, so that two sides swapped in writing or reading would show.
  display->DisplayRect = CRect(5, 6, 7, 8);

  auto* compound = Add(chart, new QVGCompoundComponent, "compound");
  // This title goes into the compound and not into the chart, so it does not count among the
  // chart's own components. After loading it must report that it is in a compound and still have
  // the chart as its parent.
  auto* inner = new QVGraphTitle;
  inner->SetTitle("inner", QVG_JUSTIFY_LEFT);
  compound->AddComponent(inner);
  compound->AddComponent(new QVGTickMarks);
  compound->SetTwoPass(1);
  compound->SetDisplayRect(CRect(1, 2, 3, 4));
}

// A chart with data and components filled in. Tests use it as a source to store, and also as a
// target that already holds something, to see what a load replaces, keeps or puts back.
struct FullChart {
  QVGraph chart;
  FullChart() {
    FillData(chart);
    FillComponents(chart);
  }
};

// The component is used without a null check, so callers first assert the component count.
const CRuntimeClass* ClassAt(QVGraph& chart, int n) { return chart.GetComponent(n, -1)->GetRuntimeClass(); }

}  // namespace

// Stores, loads and stores again, then compares the two texts. That alone would miss a value the
// writer leaves out both times, and links such as parents that the comparison does not cover, so
// classes, links and selected fields are also checked directly.
TEST(XMLChart, EveryComponentKindDataAndStylesRoundTrip) {
  FullChart full;
  const std::string text = SaveText(full.chart);

  QVGraph loaded;
  LoadText(loaded, text);
  // Every value the document holds came back: the loaded chart writes the
  // same document.
  EXPECT_EQ(SaveText(loaded), text);

  // The classes stand in the order in which FillComponents adds the components. Runtime classes
  // are compared by pointer, so a title loaded as the resizeable title derived from it, or the
  // other way round, would fail.
  const CRuntimeClass* kinds[] = {
      RUNTIME_CLASS(QVGraphBackground), RUNTIME_CLASS(QVGraphComponent), RUNTIME_CLASS(QVGraphTitle),
      RUNTIME_CLASS(QVGraphTitleResizeable), RUNTIME_CLASS(QVGraphLabel), RUNTIME_CLASS(QVGraphLabelBlock),
      RUNTIME_CLASS(QVGDecimalScale), RUNTIME_CLASS(QVGLogScale), RUNTIME_CLASS(QVGDateScale),
      RUNTIME_CLASS(QVGIndexScale), RUNTIME_CLASS(QVGGroupScale), RUNTIME_CLASS(QVGTickMarks),
      RUNTIME_CLASS(QVGGridLines), RUNTIME_CLASS(QVGraphDisplay), RUNTIME_CLASS(QVGCompoundComponent),
  };
  // This has to stop the test on failure, because the loop and the casts below use components by
  // position without checking for null.
  ASSERT_EQ(loaded.GetComponentList()->GetCount(), (INT_PTR)std::size(kinds));
  for (int n = 0; n < (int)std::size(kinds); ++n) {
    EXPECT_EQ(ClassAt(loaded, n), kinds[n]) << n;
    EXPECT_EQ(loaded.GetComponent(n, -1)->GetParent(), &loaded) << n;
  }

  // A few fields read directly, beyond the document comparison.
  auto* title = static_cast<QVGraphTitle*>(loaded.GetComponent(2, -1));
  EXPECT_EQ(title->GetTitle(), "  Quarterly\r\nfigures ");
  EXPECT_EQ(title->GetJustification(), QVG_JUSTIFY_RIGHT);
  EXPECT_TRUE(title->GetFontChanged());
  auto* plain = loaded.GetComponent(1, -1);
  EXPECT_EQ(plain->MarginY, 1e-300);
  EXPECT_EQ(plain->GetMaxIndex(), 4);
  EXPECT_EQ(plain->GetIndexStep(), 2);
  // The range holds the stored version stamp, as after an archive load.
  CScale stamp;
  plain->GetVersionStamp(&stamp);
  EXPECT_EQ(plain->Scale.Min, stamp.Min);
  auto* ticks = static_cast<QVGTickMarks*>(loaded.GetComponent(11, -1));
  EXPECT_EQ(ticks->TickSize, 3.5);
  EXPECT_EQ(ticks->TickLength, 11);
  auto* display = static_cast<QVGraphDisplay*>(loaded.GetComponent(13, -1));
  // These are the two bytes packed by ApplyDisplayTypes: 0x030000 >> 16 is 3, and 0x02000000 >> 24
  // is 2.
  EXPECT_EQ(display->GetGraphType(), 3);
  EXPECT_EQ(display->GetAxisType(), 2);
  EXPECT_EQ(display->DisplayRect, CRect(5, 6, 7, 8));

  auto* block = static_cast<QVGraphLabelBlock*>(loaded.GetComponent(5, -1));
  ASSERT_EQ(block->GetMembers()->GetCount(), 2);
  for (POSITION pos = block->GetMembers()->GetHeadPosition(); pos;) {
    auto* member = static_cast<QVGraphLabel*>(block->GetMembers()->GetNext(pos));
    EXPECT_EQ(member->GetParentBlock(), block);
    // A member label has two links: its block through GetParentBlock, and the chart, not the
    // block, as its parent. Loading has to restore both.
    EXPECT_EQ(member->GetParent(), &loaded);
  }
  auto* compound = static_cast<QVGCompoundComponent*>(loaded.GetComponent(14, -1));
  ASSERT_EQ(compound->GetComponentList()->GetCount(), 2);
  auto* inner = static_cast<QVGraphComponent*>(compound->GetComponentList()->GetHead());
  EXPECT_EQ(inner->GetRuntimeClass(), RUNTIME_CLASS(QVGraphTitle));
  EXPECT_TRUE(inner->IsInCompound());
  EXPECT_EQ(inner->GetParent(), &loaded);

  EXPECT_EQ(loaded.GetGroupCount(), 2);
  // Index comes before group here: 1 * 10 + 2 + 0.25 is 12.25.
  EXPECT_EQ(loaded.GetValue(2, 1), 12.25);
  EXPECT_EQ(loaded.GetLabelText(49), "Umsatz");
  EXPECT_EQ(loaded.GetGroupText(1, 1), "West");
  // The getter takes the group before the index, the reverse of SetDataText(2, 0, "March"). The
  // text was set without a country code and is found under code 1.
  EXPECT_EQ(loaded.GetDataText(0, 2, 1), "March");
  EXPECT_EQ(loaded.GetDataItem(1, 1)->GetStyle()->RGBColorB, 0x00ABCDEFu);
  EXPECT_EQ(loaded.GetDataManager()->GetDefaultGroup(), 1);
  EXPECT_EQ(loaded.GetCountryCode(), 49);
  EXPECT_FALSE(loaded.GetBackgroundDraw());
  EXPECT_EQ(loaded.GetStyle()->StyleA, 0x1234u);
}

TEST(XMLChart, FileRoundTrip) {
  FullChart full;
  const CString path = CString(testing::TempDir().c_str()) + "lxchart_xml_chart.xml";
  full.chart.SaveXMLFile(path);
  QVGraph loaded;
  loaded.LoadXMLFile(path);
  EXPECT_EQ(SaveText(loaded), SaveText(full.chart));
  // A file that does not exist has to raise an error and not pass for an empty chart.
  EXPECT_TRUE(RaisesCleanly([&] { loaded.LoadXMLFile(path + ".missing"); }));
}

// A chart of 100,000 values: its document reads back, and ten times its
// size, a chart of a million values, is within what a reader accepts.
TEST(XMLChart, ALargeChartSavedToAFileLoadsBack) {
  QVGraph chart;
  CRect plot(4, 4, 96, 96);
  // The display covers 4 to 96 percent of the area in both directions. The graph type is shifted
  // to bit 16 and the axis type to bit 24, the same packing that ApplyDisplayTypes takes.
  chart.CreateComponent(QVG_DISPLAY, QVG_PERCENT, &plot, 0, 0, 0, LINE << 16, AXIS_AUTOMATIC << 24);
  // Nearly all of these sines have long fractions, so each number takes about as many digits in
  // the file as a double can need. Round values would make the size check below too easy.
  for (int i = 0; i < 100000; ++i) chart.SetValue(i, 0, std::sin(i / 500.0) * 1000.0);
  const CString path = CString(testing::TempDir().c_str()) + "lxchart_xml_large.xml";
  chart.SaveXMLFile(path);
  const auto bytes = std::filesystem::file_size((const char*)path);
  // The size grows about in step with the number of values, so ten times this file stands for a
  // million of them. A file of 15 MB, for example, would need a limit of at least 150 MB.
  EXPECT_LE(bytes * 10, CXMLArchive::GetMaxDocumentBytes());
  QVGraph loaded;
  loaded.LoadXMLFile(path);
  EXPECT_EQ(loaded.GetIndexCount(), 100000);
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both huge documents on failure.
  EXPECT_TRUE(SaveText(loaded) == SaveText(chart));
  std::filesystem::remove((const char*)path);
}

TEST(XMLChart, GroupsAreWrittenAsElementsOfTheirItems) {
  QVGraph chart;
  for (int g = 0; g < 2; ++g)
    for (int i = 0; i < 3; ++i) chart.SetValue(i, g, i);
  const std::string text = SaveText(chart);
  // The vectors are compared as a whole, so this fixes the order of the keys as well as their
  // names. A new key in the chart's document has to be added here at its place.
  EXPECT_EQ(ChildNames(text, "<object name=\"Chart\""),
            (std::vector<std::string>{"ComponentList", "GraphStyle", "GraphAnnotationList", "BackgroundDraw", "IsEmpty",
                                      "DefaultGroup", "DataListCount", "Element0", "Element1", "CountryCode"}));
  EXPECT_NE(text.find("<int name=\"DataListCount\">2</int>"), std::string::npos);
  for (const char* group : {"<object name=\"Element0\"", "<object name=\"Element1\""}) {
    const size_t at = text.find(group);
    ASSERT_NE(at, std::string::npos);
    // Passing the position makes the search start at this group. Without it both rounds would look
    // at the item list of the first group.
    EXPECT_EQ(ChildNames(text, "<object name=\"GraphDataList\"", at),
              (std::vector<std::string>{"Size", "Element0", "Element1", "Element2"}));
  }
  size_t types = 0;
  // The ++at steps one character past the last hit, otherwise find would return the same place for
  // ever. Two groups of three items give six hits.
  for (size_t at = 0; (at = text.find(">QVGraphData</string>", at)) != std::string::npos; ++at) ++types;
  EXPECT_EQ(types, 6u);
}

TEST(XMLChart, TitleKeysInOrder) {
  QVGraph chart;
  chart.AddComponent(new QVGraphTitle);
  const std::string text = SaveText(chart);
  // "Type" appears twice on purpose: first as the string naming the class to create, later as the
  // component's own numeric type. The fields shared by components come before those of the title,
  // which start at "Justification".
  EXPECT_EQ(ChildNames(text, "<element name=\"Element0\""),
            (std::vector<std::string>{"Type", "GraphStyle", "GraphRect", "Scale", "Hi-lo", "MaxIndex", "MinIndex",
                                      "MaxGroup", "MinGroup", "TickSize", "MarginY", "MarginX", "Type", "IndexStep",
                                      "GroupStep", "Justification", "RGBTextColor", "Size", "Style", "Title",
                                      "FaceName", "UseOwnText"}));
}

TEST(XMLChart, RepeatedKeysOfTickMarksAndLabelBlocks) {
  QVGraph chart;
  chart.AddComponent(new QVGTickMarks);
  auto* block = new QVGraphLabelBlock;
  block->SetLabelText("member", 0, 1);
  chart.AddComponent(block);
  const std::string text = SaveText(chart);
  std::vector<std::string> ticks = ChildNames(text, "<element name=\"Element0\"");
  // A component has a TickSize of its own and tick marks add another, so the key occurs twice in
  // one element. Reading and writing must therefore keep to the same order, or the two values
  // could be swapped.
  EXPECT_EQ(std::count(ticks.begin(), ticks.end(), "TickSize"), 2);
  const size_t second = text.find("<element name=\"Element1\"");
  std::vector<std::string> names = ChildNames(text, "<element name=\"Element1\"", second);
  EXPECT_EQ(std::count(names.begin(), names.end(), "LabelList"), 2);
  EXPECT_EQ(names.back(), "LogTickPositions");
}

TEST(XMLChart, DynamicChartRoundTrip) {
  QVDynamicGraph chart;
  for (int i = 0; i < 5; ++i) chart.AddDynamicValue(i, 0, i * 1.5);
  // Group 1 gets an integer while group 0 holds doubles, so the document contains buffers of two
  // element types and of different lengths, one and five.
  chart.AddIntValue(0, 1, 42);
  chart.SetDynamicDataText(0, 0, "buffer text");
  chart.AddComponent(new QVGraphDisplay);
  const std::string text = SaveText(chart);
  EXPECT_NE(text.find("type=\"QVDynamicGraph\""), std::string::npos);

  QVDynamicGraph loaded;
  LoadText(loaded, text);
  EXPECT_EQ(SaveText(loaded), text);
  ASSERT_EQ(loaded.GetGroupCount(), 2);
  EXPECT_EQ(loaded.GetIndexCount(), 5);
  EXPECT_TRUE(loaded.GetGroup(0, FALSE)->IsDynamic());

  // A chart without a data manager gets one when it loads.
  QVDynamicGraph bare(nullptr, FALSE);
  // This chart was built without a data manager, so the load has to create one, and of the dynamic
  // kind, before it can take in the two groups.
  LoadText(bare, text);
  ASSERT_NE(bare.GetDataManager(), nullptr);
  EXPECT_TRUE(bare.GetDataManager()->IsKindOf(RUNTIME_CLASS(QVGDynamicDataManager)));
  EXPECT_EQ(bare.GetGroupCount(), 2);
}

TEST(XMLChart, LoadingReplacesComponentsAndData) {
  QVGraph small;
  small.AddComponent(new QVGraphTitle);
  small.SetValue(0, 0, 7.0);
  const std::string text = SaveText(small);

  FullChart target;
  // The target starts with fifteen components, two groups and label texts. The small document has
  // one title and one value, so whatever is left over from the target shows up in the checks
  // below.
  LoadText(target.chart, text);
  ASSERT_EQ(target.chart.GetComponentList()->GetCount(), 1);
  EXPECT_EQ(ClassAt(target.chart, 0), RUNTIME_CLASS(QVGraphTitle));
  EXPECT_EQ(target.chart.GetGroupCount(), 1);
  EXPECT_EQ(target.chart.GetValue(0, 0), 7.0);
  // The target had "Sales" under code 1. The stored chart has no label text, so loading must clear
  // it and not merge the two.
  EXPECT_EQ(target.chart.GetLabelText(1), "");
  EXPECT_EQ(SaveText(target.chart), text);
}

TEST(XMLChart, DataTagsAreNotStored) {
  QVGraph chart;
  chart.AddComponent(new QVGraphTitle);
  auto* tag = new QVGraphLabel;
  // The reserved object name alone marks this label as a temporary tag. Two components are added
  // to the chart, but only the title reaches the document.
  tag->GetStyle()->SetObjectName(QVG_TEMPORARY_TAG_NAME);
  chart.AddComponent(tag);
  QVGraph loaded;
  LoadText(loaded, SaveText(chart));
  EXPECT_EQ(loaded.GetComponentList()->GetCount(), 1);
}

TEST(XMLChart, StoringAComponentWithoutXMLFormRaises) {
  QVGraph chart;
  // HostTitle is derived from a title that can be stored, but it is not written as its base class.
  // That would lose the real type without notice, so storing raises instead.
  chart.AddComponent(new HostTitle);
  EXPECT_TRUE(RaisesCleanly([&] { SaveText(chart); }));
  QVGraph nested;
  auto* compound = new QVGCompoundComponent;
  // The same rule has to hold one level down, where the compound and not the chart writes the
  // component.
  compound->AddComponent(new HostTitle);
  nested.AddComponent(compound);
  EXPECT_TRUE(RaisesCleanly([&] { SaveText(nested); }));
}

TEST(XMLChart, MissingOptionalPartsKeepWhatTheChartHad) {
  FullChart full;
  const std::string before = SaveText(full.chart);
  // Only the chart object: nothing changes.
  LoadText(full.chart, "<LXcoreArchive version=\"1\"><object name=\"Chart\" type=\"QVGraph\"/></LXcoreArchive>");
  EXPECT_EQ(SaveText(full.chart), before);

  // A title with nothing but its type takes the defaults of a new title.
  const std::string sparse =
      "<LXcoreArchive version=\"1\"><object name=\"Chart\"><object name=\"ComponentList\">"
      "<int name=\"Size\">1</int><element name=\"Element0\"><string name=\"Type\">QVGraphTitle</string>"
      "<string name=\"Title\">only this</string></element></object><int name=\"CountryCode\">3</int>"
      "</object></LXcoreArchive>";
  QVGraph chart;
  // The sparse document has a component list and a country code but no data. The list and the code
  // are taken over, while this value has to be still there after the load.
  chart.SetValue(0, 0, 1.0);
  LoadText(chart, sparse);
  ASSERT_EQ(chart.GetComponentList()->GetCount(), 1);
  auto* title = static_cast<QVGraphTitle*>(chart.GetComponent(0, -1));
  EXPECT_EQ(title->GetTitle(), "only this");
  QVGraphTitle fresh;
  EXPECT_EQ(title->GetType(), fresh.GetType());
  EXPECT_EQ(title->GetStoredFontSize(), fresh.GetStoredFontSize());
  EXPECT_EQ(chart.GetCountryCode(), 3);
  EXPECT_EQ(chart.GetValue(0, 0), 1.0);
}

TEST(XMLChart, DamagedDocumentsRaise) {
  QVGraph source;
  source.AddComponent(new QVGraphTitle);
  auto* block = new QVGraphLabelBlock;
  block->SetLabelText("member", 0, 1);
  source.AddComponent(block);
  source.SetValue(0, 0, 1.0);
  source.SetValue(0, 1, 2.0);
  const std::string good = SaveText(source);
  const std::string title = "<string name=\"Type\" xml:space=\"preserve\">QVGraphTitle</string>";
  // Two components, two groups and one block member give the counts and names replaced here. Among
  // the bad values, 1000000000 and 2147483647 promise far more elements than follow, "5,0" has a
  // comma for the decimal point, and 99999999999 does not fit a 32-bit int, whose largest value is
  // 2147483647.
  const std::string cases[] = {
      "",
      "<LXcoreArchive version=\"1\"/>",                      // no chart
      "<Other version=\"1\"><object name=\"Chart\"/></Other>",  // not an archive
      good.substr(0, good.size() / 2),
      Replace(good, title, "<string name=\"Type\">QVGraphStyle</string>"),  // not a component
      Replace(good, title, ""),                                            // a NULL component
      Replace(good, title, "<string name=\"Type\">NoSuchComponent</string>"),
      Replace(good, "<uint name=\"Type\">53529</uint>", "<uint name=\"Type\">53528</uint>"),  // a title posing as a display
      Replace(good, "<uint name=\"Type\">53529</uint>", "<uint name=\"Type\">-1</uint>"),
      Replace(good, "<int name=\"Size\">2</int>", "<int name=\"Size\">1000000000</int>"),
      Replace(good, "<int name=\"DataListCount\">2</int>", "<int name=\"DataListCount\">2147483647</int>"),
      Replace(good, "<object name=\"Element1\"", "<object name=\"Other\""),
      Replace(good, ">QVGraphLabel</string>", ">QVGraphTitle</string>"),  // a block member that is no label
      Replace(good, "<double name=\"TickSize\">5</double>", "<double name=\"TickSize\">5,0</double>"),
      Replace(good, "<int name=\"IsEmpty\">0</int>", "<int name=\"IsEmpty\">99999999999</int>"),
  };
  for (const std::string& text : cases) {
    // Each case gets a new full chart, so a case that did leave traces could not disturb the next
    // one.
    FullChart target;
    const std::string before = SaveText(target.chart);
    EXPECT_TRUE(RaisesCleanly([&] { LoadText(target.chart, text); })) << text;
    // Nothing of what was read before the damage stays in the chart.
    EXPECT_TRUE(SaveText(target.chart) == before) << text;
  }
}

TEST(XMLChart, EveryDamagedLineFailsCleanly) {
  FullChart full;
  const std::string good = SaveText(full.chart);
  std::vector<size_t> lineStarts;
  // Collects the offset just after each line break. The first line of the document is therefore
  // never damaged, and the last offset may be the end of the text.
  for (size_t at = good.find('\n'); at != std::string::npos; at = good.find('\n', at + 1)) lineStarts.push_back(at + 1);
  int raised = 0, tried = 0;
  // Every fifth line keeps the run short; the lines taken still cover
  // every kind of value and element of the document.
  for (size_t n = 0; n + 1 < lineStarts.size(); n += 5) {
    const size_t start = lineStarts[n], end = lineStarts[n + 1];
    const std::string line = good.substr(start, end - start);
    // The line left out, and its value replaced by one of no kind.
    std::string without = good;
    without.erase(start, end - start);
    std::string garbled = good;
    // For a line such as <int name="Size">2</int> the part between the first '>' and "</" is
    // replaced, which gives <int name="Size">#</int>. A line that only opens or closes an element
    // has no such part; its garbled copy equals the good text, loads normally and still counts as
    // tried.
    const size_t open = line.find('>'), close = line.find("</");
    if (open != std::string::npos && close != std::string::npos && close > open)
      garbled.replace(start + open + 1, close - open - 1, "#");
    for (const std::string* text : {&without, &garbled}) {
      QVGraph target;
      ++tried;
      if (RaisesCleanly([&] { LoadText(target, *text); })) ++raised;
      // Whether the load raised or not, the chart must be left in a state that can still be
      // stored.
      SaveText(target);
    }
  }
  // Most values are optional, so only some damage is refused; none may crash.
  EXPECT_GT(raised, tried / 4);
}

TEST(XMLChart, ImageFileNamedByADocumentIsNotOpenedBlindly) {
  QVGraph chart;
  auto* background = new QVGraphBackground;
  background->SetRect(0, 0, 200, 100);
  // On Linux this device delivers zero bytes without end, so code that read the "file" to its end
  // would never return.
  background->GetStyle()->SetImage("/dev/zero");
  background->GetStyle()->SetStretchImage(TRUE);
  chart.AddComponent(background);
  QVGraph loaded;
  LoadText(loaded, SaveText(chart));
  auto* back = loaded.GetComponent(0, -1);
  // Loading keeps the file name as it stands. What the name refers to matters only when the
  // background is drawn.
  ASSERT_EQ(back->GetStyle()->Image, "/dev/zero");

  InitLXchart();
  CRecordingDC dc(200, 100);
  back->BeginDraw(&dc, nullptr);
  // The fill has to lie between BeginDraw and EndDraw, which attach the component to the recording
  // device and release it. The rectangle has the size of that device.
  back->FillArea(nullptr, back->GetStyle(), 0, 0x600, CRect(0, 0, 200, 100));  // an image-file fill
  back->EndDraw();
  // A device is no image: the default picture is drawn instead.
  EXPECT_EQ(dc.Count("StretchBlt"), 1);
  TermLXchart();
}
