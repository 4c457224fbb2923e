#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lxchart/components/qvgdatebar.h"
#include "lxchart/components/qvgindexbar.h"
#include "lxchart/components/qvglogbar.h"
#include "lxchart/components/qvgscalebar.h"
#include "lxchart/components/scalesteps.h"
#include "lxchart/lxchart.h"
#include "lxchart/model/data_test_support.h"
#include "platform/gdi/recordingdc.h"

namespace {

// A chart with one display (data rectangle fixed at 60,20 - 380,260) and a
// place for bars; drawn on a recording context.
class ScaleBarTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  // Drawn straight onto the recording context, not through a cached picture.
  ScaleBarTest() {
    chart.SetUseCache(FALSE);
    chart.SetBackgroundDraw(FALSE);
  }

  QVGraphDisplay* AddDisplay(int graph = VBAR) {
    CRect r(0, 0, 400, 300);
    auto* display =
        static_cast<QVGraphDisplay*>(chart.CreateComponent(QVG_DISPLAY, QVG_PIXELS, &r, 0, 0, 0, graph << 16,
                                                           AXIS_CLASSIC << 24));
    display->SetDataRect(60, 20, 380, 260, TRUE);
    return display;
  }
  template <class Bar>
  Bar* AddBar(int left, int top, int right, int bottom) {
    auto* bar = new Bar;
    bar->SetRect((double)left, (double)top, (double)right, (double)bottom);
    bar->SetLogTickPositions(TRUE);
    chart.AddComponent(bar);
    return bar;
  }
  void Values(std::vector<double> values) {
    for (size_t i = 0; i < values.size(); ++i) chart.SetValue((int)i, 0, values[i]);
  }
  static std::vector<std::string> Texts(QVGraphLabelBlock* block) {
    std::vector<std::string> texts;
    for (int i = 0; i < block->GetLabelCount(); ++i) texts.push_back(block->GetLabel(i)->GetText(1).str());
    return texts;
  }
  void Draw() {
    dc.ClearCalls();
    chart.DrawGraph(&dc, nullptr);
  }

  QVGraph chart;
  CRecordingDC dc{400, 300};
};

TEST_F(ScaleBarTest, FollowsTheNearestDisplayBeforeIt) {
  auto* early = AddBar<QVGScaleBar>(0, 20, 60, 260);
  QVGraphDisplay* first = AddDisplay();
  QVGraphDisplay* second = AddDisplay();
  auto* late = AddBar<QVGScaleBar>(0, 20, 60, 260);
  Values({1, 5, 9});
  Draw();
  EXPECT_EQ(early->GetDisplay(), nullptr);
  EXPECT_EQ(early->GetLabelCount(), 0);  // nothing to follow: nothing drawn
  EXPECT_EQ(late->GetDisplay(), second);

  // Anything but a display leaves the link alone; NULL unlinks.
  late->SetDisplay(first);
  auto* title = new QVGraphTitle;
  late->SetDisplay(title);
  EXPECT_EQ(late->GetDisplay(), first);
  delete title;
  late->SetDisplay(nullptr);
  EXPECT_EQ(late->GetDisplay(), second);
}

TEST_F(ScaleBarTest, RangeFromTheDisplayByMode) {
  struct Case {
    int graph;
    int mode;
    double factor;
    BOOL percent;  // 0..100 whatever the display's range
  };
  const Case cases[] = {{VBAR, QVG_RANGE_DISPLAY, 1.0, FALSE},
                        {VBAR, QVG_RANGE_FACTOR, 2.54, FALSE},
                        {STRATAVBAR100, QVG_RANGE_FACTOR, 2.54, TRUE}};
  for (const Case& c : cases) {
    QVGraph local;
    CRect r(0, 0, 400, 300);
    auto* display = static_cast<QVGDisplayBase*>(
        local.CreateComponent(QVG_DISPLAY, QVG_PIXELS, &r, 0, 0, 0, c.graph << 16, AXIS_CLASSIC << 24));
    display->SetDataRect(60, 20, 380, 260, TRUE);
    local.SetValue(0, 0, 2.0);
    local.SetValue(1, 0, 10.0);
    auto* bar = new QVGScaleBar;
    bar->SetRect(0.0, 20.0, 60.0, 260.0);
    bar->RangeMode = c.mode;
    bar->RangeFactor = c.factor;
    local.AddComponent(bar);
    local.DrawGraph(&dc, nullptr);
    EXPECT_DOUBLE_EQ(bar->GetMinValue(), c.percent ? 0.0 : display->Scale.Min * c.factor) << c.graph;
    EXPECT_DOUBLE_EQ(bar->GetMaxValue(), c.percent ? 100.0 : display->Scale.Max * c.factor) << c.graph;
  }
}

TEST_F(ScaleBarTest, VerticalBarStandsRightOfItsRectangleAlongTheData) {
  AddDisplay();
  Values({2, 5, 8});
  auto* bar = AddBar<QVGScaleBar>(0, 20, 60, 260);
  Draw();
  EXPECT_EQ(bar->GetPointStart(), CPoint(60, 260));
  EXPECT_EQ(bar->GetPointEnd(), CPoint(60, 20));
  ASSERT_GE(bar->GetLabelCount(), 3);
  EXPECT_EQ(Texts(bar).front(), " 0 ");
  // Labels are shifted off the axis by the bar's tick size; the ticks carry the shift.
  CPtrList* ticks = bar->GetTickPositionList();
  ASSERT_TRUE(ticks && !ticks->IsEmpty());
  EXPECT_EQ(static_cast<POINT*>(ticks->GetHead())->x, (int)(60 - bar->TickSize));
  // Grid lines cross the display's data rectangle at each tick.
  int across = 0;
  for (const LxRecordedCall* call : dc.Calls("LineTo"))
    if (call->logical[0] == 380) ++across;
  EXPECT_GE(across, bar->GetLabelCount());
}

TEST_F(ScaleBarTest, HorizontalBarWithLabelSideDrawsItsAxisAlongItsBottomEdge) {
  AddDisplay();
  Values({2, 5, 8});
  auto* bar = AddBar<QVGScaleBar>(60, 260, 380, 300);
  bar->ScaleType = QVG_SCALEBAR_HORIZONTAL;
  bar->SetLabelSide(1);
  bar->AxisColor = RGB(200, 0, 0);
  Draw();
  EXPECT_EQ(bar->GetPointStart(), CPoint(60, 300));
  EXPECT_EQ(bar->GetPointEnd(), CPoint(380, 300));
  // The axis line of width 2 is moved up by half its width.
  bool axis = false;
  const auto moves = dc.Calls("MoveTo");
  for (const LxRecordedCall* call : dc.Calls("LineTo"))
    if (call->logical[0] == 380 && call->logical[1] == 299) axis = true;
  EXPECT_TRUE(axis);
  EXPECT_FALSE(moves.empty());
}

TEST_F(ScaleBarTest, ArchiveKeepsTheFieldsAndDropsTheLink) {
  AddDisplay();
  Values({1, 2});
  auto* bar = AddBar<QVGLogBar>(0, 20, 60, 260);
  bar->ShowAxis = 0;
  bar->ScaleType = QVG_SCALEBAR_FREE;
  bar->AxisWidth = 7;
  bar->AxisColor = RGB(1, 2, 3);
  bar->AxisPenStyle = PS_DASH;
  bar->RangeFactor = 3.0;
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << (CObject*)bar;
  }
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  CObject* object = nullptr;
  ar >> object;
  auto* loaded = dynamic_cast<QVGLogBar*>(object);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->ShowAxis, 0);
  EXPECT_EQ(loaded->ScaleType, QVG_SCALEBAR_FREE);
  EXPECT_EQ(loaded->AxisWidth, 7);
  EXPECT_EQ(loaded->AxisColor, RGB(1, 2, 3));
  EXPECT_EQ(loaded->AxisPenStyle, PS_DASH);
  EXPECT_EQ(loaded->RangeFactor, 1.0);  // not archived
  EXPECT_EQ(loaded->GetDisplay(), nullptr);
  EXPECT_EQ(loaded->GetType(), QVG_DECIMALSCALE);
  delete loaded;
}

TEST_F(ScaleBarTest, LogBarRefusesBoundsAtOrBelowZero) {
  QVGraphDisplay* display = AddDisplay(LINE);
  Values({-5, 5});
  auto* bar = AddBar<QVGLogBar>(0, 20, 60, 260);
  bar->SetDisplay(display);
  bar->BeginDraw(&dc, nullptr);
  display->Scale.Min = -5;
  display->Scale.Max = 5;
  EXPECT_EQ(GraphErrorOf([&] { bar->SyncWithDisplay(); }), QVGERR_NOT_LOGARITHMIC);
  bar->EndDraw();
}

TEST_F(ScaleBarTest, DateBarLabelsDates) {
  QVGraphDisplay* display = AddDisplay(LINE);
  display->GetStyle()->SetAlwaysShowZero(FALSE);
  chart.SetValue(0, 0, 45000.0);  // 2023-03-15
  chart.SetValue(1, 0, 45010.0);
  auto* bar = AddBar<QVGDateBar>(0, 20, 60, 260);
  bar->SetDisplay(display);
  Draw();
  ASSERT_GE(bar->GetLabelCount(), 2);
  EXPECT_NE(Texts(bar).front().find("/23"), std::string::npos) << Texts(bar).front();  // a date of 2023
}

TEST_F(ScaleBarTest, DateBarStepsByTheRoomItsLabelsTakeAlongTheAxis) {
  QVGraphDisplay* display = AddDisplay(LINE);
  display->GetStyle()->SetAlwaysShowZero(FALSE);
  chart.SetValue(0, 0, 45000.0);
  chart.SetValue(1, 0, 45010.0);
  // Upright, a label takes its height: a label a day over ten days.
  auto* upright = AddBar<QVGDateBar>(0, 20, 60, 260);
  // Lying along a horizontal axis, a label takes its width.
  auto* lying = AddBar<QVGDateBar>(60, 260, 380, 300);
  lying->ScaleType = QVG_SCALEBAR_HORIZONTAL;
  upright->SetDisplay(display);
  lying->SetDisplay(display);
  Draw();
  EXPECT_GE(upright->GetLabelCount(), 11);
  const std::vector<std::string> texts = Texts(lying);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_LE(texts.size(), 5u);
  CPtrList* ticks = lying->GetTickPositionList();
  ASSERT_EQ(ticks->GetCount(), (INT_PTR)texts.size());
  // Every label but the end's, which may meet the last step, clears the next.
  for (int i = 0; i + 2 < (int)texts.size(); ++i) {
    CRect r;
    lying->GetLabel(i)->GetLastPixelRect(&r);
    const POINT* a = (POINT*)ticks->GetAt(ticks->FindIndex(i));
    const POINT* b = (POINT*)ticks->GetAt(ticks->FindIndex(i + 1));
    EXPECT_GE(b->x - a->x, r.Width()) << texts[i];
  }
}

TEST_F(ScaleBarTest, IndexBarLabelsTheDisplaysIndexes) {
  QVGraphDisplay* display = AddDisplay(LINE);
  for (int i = 0; i < 12; ++i) {
    chart.SetValue(i, 0, i);
    chart.SetDataText(i, 0, ("m" + std::to_string(i)).c_str());
  }
  auto* bar = AddBar<QVGIndexBar>(60, 260, 380, 300);
  bar->ScaleType = QVG_SCALEBAR_HORIZONTAL;
  bar->SetFontSize(-8);
  Draw();
  ASSERT_EQ(bar->GetLabelCount(), 12);
  EXPECT_EQ(Texts(bar).front(), "m0");
  // The display's index scope holds for the bar even without the follow-scope style.
  display->SetScope(3, 8, -1, -1);
  Draw();
  EXPECT_EQ(Texts(bar), (std::vector<std::string>{"m3", "m4", "m5", "m6", "m7", "m8"}));
}

TEST_F(ScaleBarTest, GroupBarShowsTheGroupTexts) {
  AddDisplay();
  const char* names[] = {"north", "south", "east", "west"};
  for (int g = 0; g < 4; ++g) {
    chart.SetValue(0, g, g + 1);
    chart.SetGroupText(g, names[g], 0);
  }
  auto* bar = AddBar<QVGGroupBar>(60, 260, 380, 300);
  bar->ScaleType = QVG_SCALEBAR_HORIZONTAL;
  Draw();
  EXPECT_EQ(Texts(bar), (std::vector<std::string>{"north", "south", "east", "west"}));
}

TEST_F(ScaleBarTest, BarOnARemovedDisplayLooksForAnother) {
  QVGraphDisplay* keep = AddDisplay();
  QVGraphDisplay* gone = AddDisplay();
  Values({1, 2});
  auto* bar = AddBar<QVGScaleBar>(0, 20, 60, 260);
  bar->SetDisplay(gone);
  CObList* list = chart.GetComponentList();
  list->RemoveAt(list->Find(gone));
  delete gone;
  EXPECT_NO_THROW(Draw());
  EXPECT_EQ(bar->GetDisplay(), keep);
}

TEST(ScaleBarStep, WholeStepsAndTheOneTwoFiveRounding) {
  struct Case {
    double min, max, resolution;
    int height, length;
    BOOL percent;
    double step;
  };
  const Case cases[] = {
      {0, 100, 0, 10, 100, FALSE, 20},  // G = 12: m = 100 -> 10, then 2 x 10
      {0, 100, 0, 10, 164, TRUE, 14},   // G = 7.3: m = 8 -> 7, then 2 x 7
      {0, 100, 5, 10, 100, TRUE, 15},   // G = 12 by fives: m = 15
      {0, 1, 0, 10, 1000, FALSE, 0.02}, // G = 0.012
      {0, 10, 0, 10, 5, FALSE, 10},     // no room: the whole range
  };
  for (const Case& c : cases)
    EXPECT_NEAR(QVGScaleBarStep(c.min, c.max, c.resolution, c.height, c.length, c.percent), c.step, 1e-9)
        << c.min << ".." << c.max << " res " << c.resolution << " len " << c.length;
}

}  // namespace
