// The data watcher: every scan type on a small data set with its marks and
// hooks, the scope it watches, its limit lines on a recording context, the
// template line and the archive.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "lxchart/lxchart.h"
#include "lxchart/model/archive_bytes.h"
#include "platform/core/exceptions.h"
#include "platform/core/stdiofile.h"
#include "platform/gdi/recordingdc.h"

namespace {

const COLORREF kLimitColor = RGB(1, 2, 3);

// Records what the hooks were told.
class HookedWatcher : public QVGDataWatcher {
public:
  void OnItemTriggered(int index, int group) override { triggeredItems.push_back({index, group}); }
  void OnWatchTriggered() override { ++triggered; }
  void OnWatchClear() override { ++cleared; }
  void DrawCustomLines() override { ++customLines; }

  std::vector<std::pair<int, int>> triggeredItems;
  int triggered = 0;
  int cleared = 0;
  int customLines = 0;
};

class DataWatcherTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }

  void SetUp() override {
    watcher = new HookedWatcher;
    chart.AddComponent(watcher);
  }
  // values[g][i]; NaN makes a null item.
  void SetData(const std::vector<std::vector<double>>& values) {
    for (size_t g = 0; g < values.size(); ++g)
      for (size_t i = 0; i < values[g].size(); ++i) {
        chart.SetValue((int)i, (int)g, std::isnan(values[g][i]) ? 0.0 : values[g][i]);
        if (std::isnan(values[g][i])) chart.FindDataItem((int)i, (int)g)->SetNull(1);
      }
  }
  DWORD Highlight(int index, int group) { return chart.FindDataItem(index, group)->GetStyle()->GetHighlight(); }
  // Indexes of the marked items of a group.
  std::vector<int> MarkedIndexes(int group) {
    std::vector<int> marked;
    for (int i = 0; i < chart.GetGroupSize(group, FALSE); ++i)
      if (Highlight(i, group)) marked.push_back(i);
    return marked;
  }

  QVGraph chart;
  HookedWatcher* watcher = nullptr;
};

TEST_F(DataWatcherTest, EveryScanTypeFindsWhatItLooksFor) {
  const double nan = std::nan("");
  struct Case {
    int scan;
    double low, high;
    std::vector<double> values;
    std::vector<int> marked;
    bool violation;
  };
  const Case cases[] = {
      {QVG_SCAN_ANY_ABOVE_HIGH, -1e80, 50, {10, 60, 40}, {1}, true},
      {QVG_SCAN_ANY_ABOVE_HIGH, -1e80, 60, {10, 60, 40}, {1}, true},
      {QVG_SCAN_ANY_ABOVE_HIGH, -1e80, 1e80, {10, 60, 40}, {}, false},
      {QVG_SCAN_ANY_BELOW_LOW, 10, 1e80, {10, 60, 40}, {0}, true},
      {QVG_SCAN_ANY_BELOW_LOW, -1e80, 1e80, {10, 60, 40}, {}, false},
      {QVG_SCAN_ANY_INSIDE, 0, 10, {0, 5, 10, -3}, {1}, true},
      {QVG_SCAN_ANY_INSIDE, 0, 10, {0, 10, 20}, {}, false},
      {QVG_SCAN_ANY_OUTSIDE, 0, 10, {0, 5, 10}, {0, 2}, true},
      {QVG_SCAN_ANY_OUTSIDE, -1e80, 1e80, {0, 5, 1e79}, {}, false},
      {QVG_SCAN_AVERAGE_ABOVE_HIGH, -1e80, 30, {10, 60, 20}, {}, true},
      {QVG_SCAN_AVERAGE_ABOVE_HIGH, -1e80, 31, {10, 60, 20}, {}, false},
      {QVG_SCAN_AVERAGE_BELOW_LOW, 30, 1e80, {10, 60, 20}, {}, true},
      {QVG_SCAN_AVERAGE_BELOW_LOW, 29, 1e80, {10, 60, 20}, {}, false},
      {QVG_SCAN_AVERAGE_INSIDE, 20, 50, {10, 30}, {}, true},
      {QVG_SCAN_AVERAGE_INSIDE, 21, 50, {10, 30}, {}, false},
      {QVG_SCAN_AVERAGE_OUTSIDE, 20, 50, {10, 30}, {}, true},
      {QVG_SCAN_AVERAGE_OUTSIDE, 0, 50, {10, 30}, {}, false},
      // A null item is missing data: neither a violation nor part of an average.
      {QVG_SCAN_ANY_BELOW_LOW, 5, 1e80, {nan, 7}, {}, false},
      {QVG_SCAN_AVERAGE_BELOW_LOW, 5, 1e80, {nan, 7}, {}, false},
      {QVG_SCAN_AVERAGE_ABOVE_HIGH, -1e80, 7, {nan, 7}, {}, true},
      // Other codes are the custom test, which finds nothing.
      {9, 0, 1, {10, 60}, {}, false},
      {-1, 0, 1, {10, 60}, {}, false},
  };
  for (const Case& c : cases) {
    chart.ClearData();
    SetData({c.values});
    // Every item starts marked: a scan clears what it does not mark.
    for (int i = 0; i < (int)c.values.size(); ++i) chart.FindDataItem(i, 0)->GetStyle()->SetHighlight(0x300);
    watcher->triggered = watcher->cleared = 0;
    watcher->triggeredItems.clear();
    watcher->SetScanType(c.scan);
    watcher->SetLowLimit(c.low);
    watcher->SetHighLimit(c.high);
    watcher->Check();

    const std::string what = "scan " + std::to_string(c.scan) + " limits " + std::to_string(c.low) + " " +
                             std::to_string(c.high);
    EXPECT_EQ(watcher->triggered, c.violation ? 1 : 0) << what;
    EXPECT_EQ(watcher->cleared, c.violation ? 0 : 1) << what;
    const bool marksItems = c.scan == 0 || c.scan == 1 || c.scan == 4 || c.scan == 5;
    if (marksItems) {
      EXPECT_EQ(MarkedIndexes(0), c.marked) << what;
      std::vector<std::pair<int, int>> hooked;
      for (int i : c.marked) hooked.push_back({i, 0});
      EXPECT_EQ(watcher->triggeredItems, hooked) << what;
      for (int i : c.marked) EXPECT_EQ(Highlight(i, 0), 0x300u) << what;
    } else {
      // Average and custom scans leave the marks as they were.
      EXPECT_EQ(MarkedIndexes(0).size(), c.values.size()) << what;
      EXPECT_TRUE(watcher->triggeredItems.empty()) << what;
    }
  }
}

TEST_F(DataWatcherTest, AverageTestsWithoutDataFindNothing) {
  for (int scan : {2, 3, 6, 7}) {
    watcher->SetScanType(scan);
    watcher->SetLowLimit(-1e300);
    watcher->SetHighLimit(1e300);
    watcher->cleared = 0;
    watcher->Check();
    EXPECT_EQ(watcher->cleared, 1) << scan;
    EXPECT_EQ(watcher->triggered, 0) << scan;
  }
}

TEST_F(DataWatcherTest, ScopeStepsAndGroupsReachingBeyondTheData) {
  SetData({{60, 60, 60, 60}, {60}, {60, 60}});
  watcher->SetHighLimit(50);

  // Its own scope, the first index onwards to each group's end (the last
  // index does not cut a group short), every second group.
  watcher->SetScope(1, 1, 0, 2);
  watcher->SetGroupStep(2);
  EXPECT_EQ(watcher->CalcWatchRange(), 1);
  EXPECT_EQ(watcher->FirstGroup, 0);
  EXPECT_EQ(watcher->GroupCount, 3);
  watcher->Check();
  EXPECT_EQ(MarkedIndexes(0), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(MarkedIndexes(1).empty());
  EXPECT_EQ(MarkedIndexes(2), (std::vector<int>{1}));

  // Steps that would never move on (from an archive, say) count as 1.
  chart.ClearData();
  SetData({{60, 60, 60}});
  watcher->SetScope(-1, -1, -1, -1);
  watcher->SetGroupStep(0);
  watcher->SetIndexStep(-3);
  watcher->Check();
  EXPECT_EQ(MarkedIndexes(0), (std::vector<int>{0, 1, 2}));

  // A scope naming groups far beyond the data watches the data there is
  // and creates nothing.
  watcher->SetScope(-1, -1, 0, 2147483646);
  watcher->CalcWatchRange();
  EXPECT_EQ(watcher->LastGroup, 0);
  watcher->Check();
  EXPECT_EQ(chart.GetGroupCount(), 1);
  EXPECT_EQ(chart.GetGroupSize(0, FALSE), 3);

  // Reversed scopes and negatives other than -1 are empty.
  for (CRect scope : {CRect(-1, -1, 1, 0), CRect(-5, -1, -1, -1), CRect(-1, -1, -1, -7)}) {
    watcher->SetScope(scope);
    EXPECT_TRUE(watcher->CalcWatchRange() <= 0 || watcher->GroupCount <= 0);
    watcher->triggered = 0;
    watcher->Check();
    EXPECT_EQ(watcher->triggered, 0);
  }
}

TEST_F(DataWatcherTest, MissingItemsAreNeitherMarkedNorMade) {
  SetData({{60}});
  watcher->MarkItem(5, 0);
  watcher->MarkItem(0, 7);
  EXPECT_TRUE(watcher->triggeredItems.empty());
  // The item handed out for missing data is shared by all of them.
  EXPECT_EQ(Highlight(5, 0), 0u);
  EXPECT_EQ(chart.GetGroupSize(0, FALSE), 1);
  EXPECT_EQ(chart.GetGroupCount(), 1);
  watcher->MarkItem(0, 0);
  EXPECT_EQ(Highlight(0, 0), 0x300u);
  watcher->UnmarkItem(0, 0);
  EXPECT_EQ(Highlight(0, 0), 0u);
}

TEST_F(DataWatcherTest, LinkToDisplayTakesTheNextDisplaysScope) {
  SetData({{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}});
  chart.SetBackgroundDraw(FALSE);
  auto linkedList = [&](std::vector<QVGraphComponent*> components) {
    chart.RemoveAllComponents();
    for (QVGraphComponent* c : components) {
      c->GetStyle()->SetComponentStyle(0);
      chart.AddComponent(c);
    }
  };
  auto makeDisplay = [] {
    auto* display = new QVGraphDisplay;
    display->SetScope(1, 2, 1, 2);
    return display;
  };
  auto makeWatcher = [] {
    auto* w = new QVGDataWatcher;
    w->SetLinkToDisplay(TRUE);
    w->SetScope(0, 0, 0, 0);
    return w;
  };
  watcher = nullptr;
  CRecordingDC dc(200, 200);

  QVGDataWatcher* first = makeWatcher();
  QVGDataWatcher* second = makeWatcher();
  linkedList({new QVGraphComponent, first, second, makeDisplay()});
  chart.DrawGraph(&dc, nullptr);
  for (QVGDataWatcher* w : {first, second}) {
    EXPECT_EQ(w->FirstIndex, 1);
    EXPECT_EQ(w->LastIndex, 2);
    EXPECT_EQ(w->FirstGroup, 1);
    EXPECT_EQ(w->LastGroup, 2);
  }

  QVGDataWatcher* own = makeWatcher();
  linkedList({own, new QVGraphComponent, makeDisplay()});
  chart.DrawGraph(&dc, nullptr);
  EXPECT_EQ(own->FirstIndex, 0);
  EXPECT_EQ(own->LastIndex, 0);
  EXPECT_EQ(own->LastGroup, 0);

  // Outside the chart's draw loop no component is current: its own scope.
  QVGDataWatcher* outside = makeWatcher();
  linkedList({outside, makeDisplay()});
  EXPECT_NO_THROW(outside->Check());
  EXPECT_EQ(outside->LastIndex, 0);
}

class LimitLines : public DataWatcherTest {
protected:
  void SetUp() override {
    DataWatcherTest::SetUp();
    watcher->SetGridRect(50, 50, 350, 250);
    watcher->Scale.Min = 0;
    watcher->Scale.Max = 100;
    watcher->SetMajorColor(kLimitColor);
    watcher->SetMinorColor(RGB(4, 5, 6));
    watcher->GetStyle()->Style = 0x02000000;  // classic axes
    watcher->DrawPass = 1;
  }
  // The points of every line drawn with a pen of the colour.
  std::vector<std::vector<POINT>> Lines(COLORREF color) {
    struct Drawn {
      std::vector<POINT> points;
      COLORREF color;
    };
    std::vector<Drawn> all;
    for (const LxRecordedCall& c : dc.GetCalls()) {
      if (c.name == "MoveTo") all.push_back({{{c.logical[0], c.logical[1]}}, 0});
      if (c.name == "LineTo" && !all.empty()) {
        all.back().points.push_back({c.logical[0], c.logical[1]});
        all.back().color = c.penColor;
      }
    }
    std::vector<std::vector<POINT>> lines;
    for (const Drawn& d : all)
      if (d.points.size() > 1 && d.color == color) lines.push_back(d.points);
    return lines;
  }
  static std::vector<int> Ys(const std::vector<std::vector<POINT>>& lines) {
    std::vector<int> ys;
    for (const auto& l : lines) ys.push_back(l.front().y);
    return ys;
  }
  CRecordingDC dc{400, 300};
};

TEST_F(LimitLines, HorizontalLinesAtTheLimitsOfTheRange) {
  watcher->SetScanType(QVG_SCAN_ANY_INSIDE);
  watcher->SetLowLimit(25);
  watcher->SetHighLimit(75);
  watcher->Draw(&dc, nullptr);
  auto lines = Lines(kLimitColor);
  ASSERT_EQ(lines.size(), 2u);
  // The low line first, each from the grid's left to its right.
  EXPECT_EQ(lines[0].front().x, 50);
  EXPECT_EQ(lines[0].front().y, 200);
  EXPECT_EQ(lines[0].back().x, 350);
  EXPECT_EQ(lines[0].back().y, 200);
  EXPECT_EQ(lines[1].front().y, 100);
  EXPECT_FALSE(watcher->IsDrawing());
}

TEST_F(LimitLines, VerticalLinesAndMinorLinesBetweenTheLimits) {
  watcher->SetVertical(TRUE);
  watcher->SetMinorCount(1);
  watcher->SetScanType(QVG_SCAN_AVERAGE_OUTSIDE);
  watcher->SetLowLimit(25);
  watcher->SetHighLimit(75);
  watcher->Draw(&dc, nullptr);
  auto lines = Lines(kLimitColor);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].front().x, 125);
  EXPECT_EQ(lines[0].front().y, 250);
  EXPECT_EQ(lines[0].back().y, 50);
  EXPECT_EQ(lines[1].front().x, 275);
  auto minors = Lines(RGB(4, 5, 6));
  ASSERT_EQ(minors.size(), 1u);
  EXPECT_EQ(minors[0].front().x, 200);
}

TEST_F(LimitLines, WhichLimitsAScanTypeDraws) {
  struct Case {
    int scan;
    std::vector<int> ys;
  };
  const Case cases[] = {{0, {100}}, {1, {100}}, {2, {100}}, {3, {100}}, {4, {200, 100}},
                        {5, {200, 100}}, {6, {200, 100}}, {7, {200, 100}}, {8, {}}, {-1, {}}};
  for (const Case& c : cases) {
    dc.ClearCalls();
    watcher->customLines = 0;
    watcher->SetScanType(c.scan);
    watcher->SetLowLimit(25);
    watcher->SetHighLimit(75);
    watcher->SetShowLines(1);
    watcher->Draw(&dc, nullptr);
    EXPECT_EQ(Ys(Lines(kLimitColor)), c.ys) << c.scan;
    EXPECT_EQ(watcher->customLines, c.scan == 8 ? 1 : 0) << c.scan;
  }
}

TEST_F(LimitLines, LimitsOutsideTheRangeOrARangeOfNothingDrawNoLine) {
  watcher->SetScanType(QVG_SCAN_ANY_OUTSIDE);
  // The defaults lie far outside any range; 101 just outside this one.
  for (auto limits : {std::pair<double, double>{-1e80, 1e80}, {-1, 101}, {-1e308, 1e308}}) {
    dc.ClearCalls();
    watcher->SetLowLimit(limits.first);
    watcher->SetHighLimit(limits.second);
    watcher->Draw(&dc, nullptr);
    EXPECT_TRUE(Lines(kLimitColor).empty()) << limits.second;
  }
  // The edges themselves are inside.
  watcher->SetLowLimit(0);
  watcher->SetHighLimit(100);
  watcher->Draw(&dc, nullptr);
  EXPECT_EQ(Ys(Lines(kLimitColor)), (std::vector<int>{250, 50}));

  for (double max : {0.0, std::nan(""), HUGE_VAL}) {
    dc.ClearCalls();
    watcher->Scale.Max = max;
    watcher->Draw(&dc, nullptr);
    EXPECT_TRUE(Lines(kLimitColor).empty()) << max;
  }
}

TEST_F(LimitLines, ShowLinesAndDrawPassDecideWhatTheWatchersOwnDrawingDoes) {
  SetData({{60}});
  watcher->SetHighLimit(75);
  // Without the flag the drawing only scans.
  watcher->SetShowLines(0);
  watcher->SetHighLimit(50);
  watcher->Draw(&dc, nullptr);
  EXPECT_TRUE(Lines(kLimitColor).empty());
  EXPECT_EQ(watcher->triggered, 1);
  // Measuring (no draw pass): neither a scan nor lines.
  watcher->SetShowLines(1);
  watcher->DrawPass = 0;
  watcher->Draw(&dc, nullptr);
  EXPECT_TRUE(Lines(kLimitColor).empty());
  EXPECT_EQ(watcher->triggered, 1);
  // A display asks for the lines in its own drawing pass, whatever the
  // watcher's own flag says; the flag stays as it was.
  watcher->BeginDraw(&dc, nullptr);
  watcher->DrawLimitLines();
  EXPECT_EQ(Lines(kLimitColor).size(), 1u);
  EXPECT_EQ(watcher->DrawPass, 0);
}

TEST_F(DataWatcherTest, TemplateLineIsTheKeywordAndTheBasePart) {
  watcher->SetRect(10, 20, 30, 40);
  watcher->SetComponentStyle(0x000);
  watcher->SetHighLimit(5);
  const std::string path = ::testing::TempDir() + "datawatcher_template.qgt";
  {
    CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    watcher->WriteTemplate(&file);
    // A watcher line also closes an open label block.
    const char* label = "label -1 -1 -1 -1 0 0 1 0 255 255 255 0 0 0 \"Arial\" 10 0 0  0 0 1 0 0 1 0\n";
    file.WriteString("labelblock -1 -1 -1 -1 0 0 1 0 255 255 255 0 0 0 \"Arial\" 10 0 0  0 0 1 0 0 1 0\n");
    file.WriteString(label);
    watcher->WriteTemplate(&file);
    file.WriteString(label);
  }
  std::string text;
  {
    std::ifstream in(path, std::ios::binary);
    std::getline(in, text);
  }
  EXPECT_EQ(text.rfind("datawatcher 10 20 30 40 ", 0), 0u) << text;

  QVGraph read;
  read.ReadTemplate(path.c_str());
  CObList* list = read.GetComponentList();
  std::vector<CObject*> components;
  for (POSITION pos = list->GetHeadPosition(); pos;) components.push_back(list->GetNext(pos));
  ASSERT_EQ(components.size(), 4u) << "reading stopped early";
  auto* w = dynamic_cast<QVGDataWatcher*>(components[0]);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetRuntimeClass(), RUNTIME_CLASS(QVGDataWatcher));
  EXPECT_EQ(w->GetGraphRect()->Right, 30);
  EXPECT_EQ(w->GetType(), QVG_DATAWATCHER);
  // The limits are no part of the template.
  EXPECT_EQ(w->GetHighLimit(), 1e80);
  auto* block = dynamic_cast<QVGraphLabelBlock*>(components[1]);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->GetLabelCount(), 1);
  EXPECT_NE(dynamic_cast<QVGDataWatcher*>(components[2]), nullptr);
  EXPECT_NE(dynamic_cast<QVGraphLabel*>(components[3]), nullptr);
  std::remove(path.c_str());
}

TEST_F(DataWatcherTest, ArchiveOrderRoundTripAndDamage) {
  watcher->SetLinkToDisplay(TRUE);
  watcher->SetHighLimit(12.5);
  watcher->SetLowLimit(-3.25);
  watcher->SetScanType(5);
  watcher->SetMajorColor(0x0A0B0C);
  watcher->SetMinorCount(2);
  watcher->SetShowLines(0);
  std::vector<BYTE> bytes = StoreBytes(*watcher);
  QVGGridLines grid;
  ASSERT_EQ(bytes.size(), StoreBytes(grid).size() + 24);
  LONG link, scan;
  double high, low;
  std::memcpy(&link, bytes.data() + bytes.size() - 24, 4);
  std::memcpy(&high, bytes.data() + bytes.size() - 20, 8);
  std::memcpy(&low, bytes.data() + bytes.size() - 12, 8);
  std::memcpy(&scan, bytes.data() + bytes.size() - 4, 4);
  EXPECT_EQ(link, 1);
  EXPECT_EQ(high, 12.5);
  EXPECT_EQ(low, -3.25);
  EXPECT_EQ(scan, 5);

  QVGDataWatcher loaded;
  LoadBytes(loaded, bytes);
  EXPECT_TRUE(loaded.GetLinkToDisplay());
  EXPECT_EQ(loaded.GetHighLimit(), 12.5);
  EXPECT_EQ(loaded.GetLowLimit(), -3.25);
  EXPECT_EQ(loaded.GetScanType(), 5);
  EXPECT_EQ(loaded.GetMajorColor(), 0x0A0B0Cu);
  EXPECT_EQ(loaded.GetMinorCount(), 2);
  // The show-lines flag is not archived: a loaded watcher draws its lines
  // until a display's pass clears the flag.
  EXPECT_EQ(loaded.GetShowLines(), 1);

  // Through a chart archive the watcher comes back as a watcher, which the
  // class library does not count as grid lines.
  QVGraph source;
  source.AddComponent(new QVGDataWatcher);
  QVGraph copy;
  LoadBytes(copy, StoreBytes(source));
  ASSERT_EQ(copy.GetComponentList()->GetCount(), 1);
  CObject* back = copy.GetComponentList()->GetHead();
  EXPECT_EQ(back->GetRuntimeClass(), RUNTIME_CLASS(QVGDataWatcher));
  EXPECT_FALSE(back->IsKindOf(RUNTIME_CLASS(QVGGridLines)));
  EXPECT_TRUE(back->IsKindOf(RUNTIME_CLASS(QVGraphComponent)));

  for (size_t cut : {2u, 10u, 23u}) {
    std::vector<BYTE> damaged(bytes.begin(), bytes.end() - (long)cut);
    QVGDataWatcher target;
    EXPECT_THROW(
        {
          try {
            LoadBytes(target, damaged);
          } catch (CArchiveException* e) {
            e->Delete();
            throw 1;
          }
        },
        int)
        << cut;
  }
}

TEST_F(DataWatcherTest, TheFactoryMakesNoWatcher) {
  const RECT rect{0, 0, 10, 10};
  EXPECT_EQ(chart.CreateComponent(QVG_DATAWATCHER, 0, &rect, 0, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(chart.GetComponentList()->GetCount(), 1);
}

}  // namespace
