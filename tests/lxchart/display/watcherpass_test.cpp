// The data-watcher pass at the end of a display's frame step: the run of
// watchers after the display draws its limit lines with the display's
// ranges, clipped to its data rectangle, and leaves the clip stack and the
// watchers' show-lines flag as they were however it ends.
#include <gtest/gtest.h>

#include <vector>

#include "display_fixture.h"
#include "lxchart/components/qvgdatawatcher.h"
#include "lxchart/model/lxchart_module.h"
#include "lxchart/model/qvgraphexception.h"
#include "platform/core/msgbox.h"

namespace {

const COLORREF kFirst = RGB(1, 2, 3);
const COLORREF kSecond = RGB(4, 5, 6);
const COLORREF kProbe = RGB(255, 0, 0);

// Draws one long line right across the surface instead of limit lines.
class ProbeWatcher : public QVGDataWatcher {
public:
  ProbeWatcher() { SetScanType(8); }
  void DrawCustomLines() override {
    CPen pen(PS_SOLID, 5, kProbe);
    CPen* old = GetDrawDC()->SelectObject(&pen);
    GetDrawDC()->MoveTo(0, 150);
    GetDrawDC()->LineTo(399, 150);
    GetDrawDC()->SelectObject(old);
    if (raise) ThrowGraphException(QVGERR_GROUP_RANGE);
  }
  BOOL raise = FALSE;
};

class WatcherPass : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  void SetUp() override {
    m_previous = SetMessageBoxHandler([this](const MessageBoxRequest&) {
      ++boxes;
      return IDOK;
    });
    f.SetTypes(LINE, AXIS_CLASSIC);
    f.SetData({{0, 100}});
    f.chart.SetBackgroundDraw(FALSE);
  }
  void TearDown() override { SetMessageBoxHandler(m_previous); }

  QVGDataWatcher* AddWatcher(COLORREF color, double low, double high) {
    auto* w = new QVGDataWatcher;
    w->SetScanType(QVG_SCAN_ANY_INSIDE);
    w->SetLowLimit(low);
    w->SetHighLimit(high);
    w->SetMajorColor(color);
    f.chart.AddComponent(w);
    return w;
  }
  void DrawChart() {
    f.dc.ClearCalls();
    f.chart.DrawGraph(&f.dc, nullptr);
  }
  // The first y of every line drawn with a pen of the colour.
  std::vector<int> LineYs(COLORREF color) {
    std::vector<int> ys;
    int y = 0;
    for (const LxRecordedCall& c : f.dc.GetCalls()) {
      if (c.name == "MoveTo") y = c.logical[1];
      if (c.name == "LineTo" && c.penColor == color && (ys.empty() || ys.back() != y)) ys.push_back(y);
    }
    return ys;
  }
  // Where the display's pass puts a limit.
  int ExpectedY(double limit) {
    const CRect r = f.display->DisplayRect;
    const CScale& s = f.display->Scale;
    return r.bottom - (int)((r.bottom - r.top) / (s.Max - s.Min) * (limit - s.Min) + 0.5);
  }

  DisplayFixture f;
  int boxes = 0;

private:
  MessageBoxHandler m_previous;
};

TEST_F(WatcherPass, TheRunAfterTheDisplayDrawsWithTheDisplaysRanges) {
  QVGDataWatcher* first = AddWatcher(kFirst, 20, 80);
  QVGDataWatcher* second = AddWatcher(kSecond, 30, 60);
  // After another kind of component the run has ended.
  auto* other = new QVGraphComponent;
  other->SetComponentStyle(0);
  f.chart.AddComponent(other);
  QVGDataWatcher* late = AddWatcher(RGB(7, 8, 9), 20, 80);
  DrawChart();

  EXPECT_EQ(LineYs(kFirst), (std::vector<int>{ExpectedY(20), ExpectedY(80)}));
  EXPECT_EQ(LineYs(kSecond), (std::vector<int>{ExpectedY(30), ExpectedY(60)}));
  EXPECT_TRUE(LineYs(RGB(7, 8, 9)).empty());
  for (QVGDataWatcher* w : {first, second}) {
    EXPECT_EQ(w->Scale.Max, f.display->Scale.Max);
    EXPECT_EQ(w->Scale.Min, f.display->Scale.Min);
    EXPECT_EQ(w->GetStyle()->Style & 0xFFFF0000u, f.display->GetStyle()->Style & 0xFFFF0000u);
    EXPECT_EQ(w->GetStyle()->Modified, 1);
    RECT grid;
    w->GetGridRect(&grid);
    EXPECT_EQ(CRect(grid), f.display->DisplayRect);
    // Back to 0, so the watcher's own drawing draws no second set.
    EXPECT_EQ(w->GetShowLines(), 0);
    EXPECT_FALSE(w->IsDrawing());
  }
  EXPECT_EQ(late->GetShowLines(), 1);
  EXPECT_EQ(f.chart.ClipDepth(), 0);
  EXPECT_EQ(boxes, 0);
}

TEST_F(WatcherPass, AxisTypesThatRunThePass) {
  struct Case {
    int axis;
    bool lines;
  };
  // 0x03 and 0x08 draw no frame but still run the pass.
  const Case cases[] = {{AXIS_NONE, false}, {AXIS_PIE, false}, {AXIS_CLASSIC, true},
                        {AXIS_RESERVED3, true}, {AXIS_RESERVED8, true}, {AXIS_YX, true}};
  for (const Case& c : cases) {
    DisplayFixture g;
    g.SetTypes(LINE, c.axis);
    g.SetData({{0, 100}});
    g.chart.SetBackgroundDraw(FALSE);
    auto* w = new QVGDataWatcher;
    w->SetHighLimit(50);
    w->SetMajorColor(kFirst);
    g.chart.AddComponent(w);
    g.chart.DrawGraph(&g.dc, nullptr);
    int drawn = 0;
    for (const LxRecordedCall& call : g.dc.GetCalls())
      if (call.name == "LineTo" && call.penColor == kFirst) ++drawn;
    EXPECT_EQ(drawn > 0, c.lines) << c.axis;
    EXPECT_EQ(w->GetShowLines(), c.lines ? 0 : 1) << c.axis;
  }
}

TEST_F(WatcherPass, LinesAreClippedToTheDataRectangle) {
  auto* probe = new ProbeWatcher;
  f.chart.AddComponent(probe);
  DrawChart();
  const CRect r = f.display->DisplayRect;
  ASSERT_GT(r.Width(), 20);
  EXPECT_EQ(f.dc.GetPixel(r.left + r.Width() / 2, 150), kProbe);
  EXPECT_NE(f.dc.GetPixel(r.left - 10, 150), kProbe);
  EXPECT_NE(f.dc.GetPixel(r.right + 10, 150), kProbe);
  EXPECT_EQ(f.chart.ClipDepth(), 0);
}

TEST_F(WatcherPass, AWatcherThatRaisesLeavesClipAndFlagRestored) {
  auto* probe = new ProbeWatcher;
  probe->raise = TRUE;
  f.chart.AddComponent(probe);
  DrawChart();
  // The draw loop showed the error and ended the drawing cleanly.
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(f.chart.ClipDepth(), 0);
  EXPECT_EQ(probe->GetShowLines(), 0);
  EXPECT_FALSE(probe->IsDrawing());
  // Nothing outside the data rectangle was drawn after the failure either.
  EXPECT_NE(f.dc.GetPixel(f.display->DisplayRect.left - 10, 150), kProbe);

  // The chart draws again.
  probe->raise = FALSE;
  DrawChart();
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(f.dc.GetPixel(f.display->DisplayRect.CenterPoint().x, 150), kProbe);
}

TEST_F(WatcherPass, WithoutACurrentPositionThereIsNoRunToDraw) {
  // A display drawn on its own (a preview, a direct draw) is no part of
  // the chart's draw loop: no component is current.
  QVGDataWatcher* w = AddWatcher(kFirst, 20, 80);
  EXPECT_NO_THROW(f.Draw());
  EXPECT_TRUE(LineYs(kFirst).empty());
  EXPECT_EQ(w->GetShowLines(), 1);
  EXPECT_TRUE(w->Scale.IsClean());
  EXPECT_EQ(f.chart.ClipDepth(), 0);
}

// The displays draw what the watcher marked: the scan runs when the chart
// reaches the watcher, after the display, so a mark shows from the next draw.
TEST(WatcherMarks, AMarkedBarIsDrawnHighlightedFromTheNextDraw) {
  QVGraph chart;
  chart.SetBackgroundDraw(FALSE);
  auto* display = new QVGraphDisplay;
  QVGraph::ApplyDisplayTypes(display->GetStyle(), VBAR << 16, AXIS_CLASSIC << 24);
  display->SetDataRect(50, 50, 350, 250, TRUE);
  display->GetStyle()->SetComponentStyle(0);
  chart.AddComponent(display);
  auto* watcher = new QVGDataWatcher;
  watcher->SetHighLimit(50);
  chart.AddComponent(watcher);
  chart.SetValue(0, 0, 10);
  chart.SetValue(1, 0, 60);
  CRecordingDC dc(400, 300);
  // Outlines in the highlight pen: red, three pixels wide.
  auto highlighted = [&] {
    int n = 0;
    for (const LxRecordedCall* c : dc.Calls("Polyline")) n += c->penColor == 0x0000FF && c->penWidth == 3;
    return n;
  };
  chart.DrawGraph(&dc, nullptr);
  EXPECT_EQ(highlighted(), 0);
  EXPECT_EQ(chart.FindDataItem(1, 0)->GetStyle()->GetHighlight(), 0x300u);
  EXPECT_EQ(chart.FindDataItem(0, 0)->GetStyle()->GetHighlight(), 0u);
  dc.ClearCalls();
  chart.DrawGraph(&dc, nullptr);
  EXPECT_EQ(highlighted(), 1);

  chart.SetValue(1, 0, 20);
  chart.DrawGraph(&dc, nullptr);
  EXPECT_EQ(chart.FindDataItem(1, 0)->GetStyle()->GetHighlight(), 0u);
  dc.ClearCalls();
  chart.DrawGraph(&dc, nullptr);
  EXPECT_EQ(highlighted(), 0);
}

}  // namespace
