// A chart view on an X display, driven through the server as a person would
// drive it: the value tip, the zoom question and the Chart Explorer read
// back from the server, and keys reach the view once a dialog has closed.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/lxchart_module.h"
#include "lxchart/model/qvgraphfeedback.h"
#include "lxchart/views/cgraphdoc.h"
#include "lxchart/views/qvgraphview.h"
#include "platform/x11_display_test.h"

#include <X11/keysym.h>

namespace {

using x11test::PumpUntil;
using x11test::ServerImage;

// A chart view that keeps the keys it is sent.
class KeyedChartView : public QVGraphView {
  DECLARE_DYNCREATE(KeyedChartView)
public:
  std::vector<UINT> keys;

protected:
  afx_msg void OnKeyDown(UINT key, UINT, UINT) { keys.push_back(key); }
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(KeyedChartView, QVGraphView)
BEGIN_MESSAGE_MAP(KeyedChartView, QVGraphView)
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class ChartViewOnDisplay : public OnDisplayTest {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  void SetUp() override {
    OnDisplayTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    tmpl = std::make_unique<CMultiDocTemplate>(0, RUNTIME_CLASS(CGraphDoc), RUNTIME_CLASS(CFrameWnd),
                                               RUNTIME_CLASS(KeyedChartView));
    tmpl->m_strDocStrings = "\nChart\nChart";
    auto* doc = static_cast<CGraphDoc*>(tmpl->OpenDocumentFile(nullptr, TRUE));
    ASSERT_NE(doc, nullptr);
    POSITION pos = doc->GetFirstViewPosition();
    view = static_cast<KeyedChartView*>(doc->GetNextView(pos));
    ASSERT_NE(view, nullptr);
    frame = view->GetParentFrame();
    QVGraph& chart = doc->m_graph;
    display = new QVGraphDisplay;
    chart.AddComponent(display);
    QVGraph::ApplyDisplayTypes(display->GetStyle(), VBAR << 16, AXIS_CLASSIC << 24);
    display->SetDataRect(40, 20, 420, 280, TRUE);
    const double values[3][4] = {{120, 40, 75, 90}, {60, 110, 30, 100}, {80, 95, 50, 20}};
    for (int g = 0; g < 3; ++g)
      for (int i = 0; i < 4; ++i) chart.SetValue(i, g, values[g][i]);
    frame->MoveWindow(40, 30, 480, 360);
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    view->Invalidate();
    view->UpdateWindow();
    view->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return ServerWindow(frame) != 0; })) << "the frame never reached the screen";
    shownFrame = ServerWindow(frame);
  }
  void TearDown() override {
    SetMessageWaitHook(nullptr);
    if (tmpl) tmpl->CloseAllDocuments(FALSE);
    tmpl.reset();
    OnDisplayTest::TearDown();
  }

  // The screen point over the middle of the bar of (index, group).
  CPoint Bar(int index, int group) {
    CObList* list = view->GetGraph()->GetFeedbackList();
    for (POSITION pos = list->GetHeadPosition(); pos;) {
      auto* f = static_cast<QVGraphFeedback*>(list->GetNext(pos));
      if (f->GetIndex() != index || f->GetGroup() != group) continue;
      CRect r;
      if (f->GetType() == QVG_FEEDBACK_RECT)
        f->GetRect(&r);
      else if (f->GetType() == QVG_FEEDBACK_POLYGON && f->GetRegion())
        f->GetRegion()->GetRgnBox(&r);
      else
        continue;
      CPoint p = r.CenterPoint();
      view->ClientToScreen(&p);
      return p;
    }
    ADD_FAILURE() << "no bar for " << index << "," << group;
    return CPoint();
  }
  // The pointer moved on the server; the view hears of it from the server.
  void PointTo(CPoint screen) {
    XWarpPointer(probe, 0, DefaultRootWindow(probe), 0, 0, 0, 0, screen.x, screen.y);
    XFlush(probe);
    PumpUntil([&] {
      CPoint at;
      GetCursorPos(&at);
      return at == screen;
    });
  }
  // A press or release at a screen point, sent to the frame's X window.
  void SendButton(CPoint screen, bool press) {
    CRect r;
    frame->GetWindowRect(&r);
    x11test::SendButton(probe, shownFrame, screen.x - r.left, screen.y - r.top, screen.x, screen.y, press);
  }
  void SendKey(::Window to, KeySym key) {
    for (bool press : {true, false}) x11test::SendKey(probe, to, key, press);
  }
  // Runs a check once for each dialog that comes up over the frame, from
  // the dialog's modal loop; the check ends the dialog.
  void OnEachDialog(std::function<void(CWnd*)> check) {
    SetMessageWaitHook([this, check] {
      CWnd* dialog = CWnd::GetActiveWindow();
      if (!dialog || dialog == frame || std::find(dialogs.begin(), dialogs.end(), dialog->m_hWnd) != dialogs.end())
        return;
      dialogs.push_back(dialog->m_hWnd);
      check(dialog);
    });
  }
  // A key sent to the frame's X window reaches the view.
  void ExpectKeysReachTheView() {
    view->keys.clear();
    SendKey(shownFrame, XK_a);
    EXPECT_TRUE(PumpUntil([&] { return !view->keys.empty(); })) << "the key never reached the view";
    if (!view->keys.empty()) {
      EXPECT_EQ(view->keys[0], (UINT)'A');
    }
  }
  // Each control of a dialog shows more than one colour: nothing is drawn
  // as a plain rectangle, nor left out.
  void ExpectControlsDrawn(CWnd* dialog, const ServerImage& image) {
    CRect origin;
    dialog->GetWindowRect(&origin);
    int controls = 0;
    for (CWnd* c = dialog->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
      if (!c->IsWindowVisible()) continue;
      CRect r;
      c->GetWindowRect(&r);
      r.OffsetRect(-origin.left, -origin.top);
      CString text;
      c->GetWindowText(text);
      EXPECT_GT(image.Colours(r.left, r.top, r.right, r.bottom), 1u) << "control " << c->GetDlgCtrlID() << " \""
                                                                      << text.GetString() << "\"";
      ++controls;
    }
    EXPECT_GT(controls, 1);
  }

  std::unique_ptr<CMultiDocTemplate> tmpl;
  KeyedChartView* view = nullptr;
  CFrameWnd* frame = nullptr;
  QVGraphDisplay* display = nullptr;
  ::Window shownFrame = 0;
  std::vector<HWND> dialogs;  // those OnEachDialog has seen
};

// The tip window is made at no size, sized to its text and shown; shown
// again for another bar it is hidden, sized anew and shown once more.
TEST_F(ChartViewOnDisplay, AValueTipShowsItsPaleFillItsFrameAndItsText) {
  const unsigned long pale = 0xFFFFDF, black = 0x000000;
  struct Case {
    int index, group;
  };
  for (Case c : {Case{0, 0}, Case{3, 1}, Case{1, 2}}) {
    PointTo(Bar(c.index, c.group) + CPoint(-1, 0));
    PointTo(Bar(c.index, c.group));
    AdvanceMessageClock(DATATIP_DELAY);
    QVGraphTip& tip = view->GetTip();
    ASSERT_TRUE(PumpUntil([&] { return tip.IsTipVisible() && ServerWindow(&tip) != 0; })) << "no tip on the screen";
    const std::string what = std::string(tip.m_strText);
    ServerImage image = Presented(&tip);
    Save(image, "tip " + std::to_string(c.index) + "," + std::to_string(c.group) + ".png");
    const int w = image.width, h = image.height;
    ASSERT_GT(w, 20) << what;
    ASSERT_GT(h, 8) << what;
    EXPECT_EQ(image.Count(0, 0, w, 1, black) + image.Count(0, h - 1, w, h, black), 2 * w) << what << ": frame";
    EXPECT_EQ(image.Count(0, 0, 1, h, black) + image.Count(w - 1, 0, w, h, black), 2 * h) << what << ": frame";
    EXPECT_GT(image.Count(1, 1, w - 1, h - 1, image.AsShown(pale)), (w - 2) * (h - 2) / 2) << what << ": fill";
    // The text: dark pixels inside, spread over most of the width.
    int left = w, right = 0, dark = 0;
    for (int y = 1; y < h - 1; ++y)
      for (int x = 1; x < w - 1; ++x)
        if (image.At(x, y) < 0x808080 && (image.At(x, y) & 0xFF) < 0x80) {
          ++dark;
          left = std::min(left, x);
          right = std::max(right, x);
        }
    EXPECT_GT(dark, 40) << what << ": text";
    EXPECT_GT(right - left, w / 2) << what << ": text";
  }
}

TEST_F(ChartViewOnDisplay, TheZoomQuestionShowsItsControlsAndKeysReachTheViewAfterIt) {
  // Above the bars, from the first index to the third: across indices and groups.
  CRect plot(display->GetDataRect());
  CPoint from(plot.left + plot.Width() / 8, plot.top + 3), to(plot.left + plot.Width() * 5 / 8, plot.top + 3);
  view->ClientToScreen(&from);
  view->ClientToScreen(&to);
  OnEachDialog([&](CWnd* dialog) {
    ServerImage image = Presented(dialog);
    Save(image, "zoom question.png");
    ExpectControlsDrawn(dialog, image);
    // Return on the dialog's own window answers it.
    SendKey(ServerWindow(dialog), XK_Return);
  });
  PointTo(from);
  SendButton(from, true);
  ASSERT_TRUE(PumpUntil([&] { return view->IsRubberBandActive(); }));
  PointTo(to);
  SendButton(to, false);
  EXPECT_TRUE(PumpUntil([&] { return !dialogs.empty() && !view->IsRubberBandActive(); }));
  SetMessageWaitHook(nullptr);
  EXPECT_EQ(dialogs.size(), 1u) << "one zoom question";
  EXPECT_TRUE(view->CanZoomOut()) << "the answer did not zoom";
  ExpectKeysReachTheView();
}

TEST_F(ChartViewOnDisplay, TheExplorerShowsItsTreeAndKeysReachTheViewAfterItCloses) {
  OnEachDialog([&](CWnd* dialog) {
    ServerImage image = Presented(dialog);
    Save(image, "explorer.png");
    ExpectControlsDrawn(dialog, image);
    SendKey(ServerWindow(dialog), XK_Escape);
  });
  view->SendMessage(WM_COMMAND, ID_CHART_EXPLORER);
  SetMessageWaitHook(nullptr);
  EXPECT_EQ(dialogs.size(), 1u) << "one explorer";
  ExpectKeysReachTheView();
}

}  // namespace
