/*
 * Drives a chart view with injected mouse input and window messages and checks what it paints,
 * which limits a zoom sets, which values a drag writes and which tip appears. The fixture opens a
 * chart document through a document template and keeps plain pointers to the document, its view
 * and its chart. A typical test adds a display, fills in values, paints, then aims the mouse at a
 * hit record or a spot in the data rectangle. Painting comes before aiming, because mouse
 * positions are resolved on the scale of the last paint. A limit of -1 means that none is set.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/lxchart_module.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphfeedback.h"
#include "lxchart/model/qvgraphposition.h"
#include "lxchart/views/cgraphdoc.h"
#include "lxchart/views/qvgraphview.h"
#include "platform/user_testing.h"

namespace {

// A view whose band shapes can be inverted on any context.
class ShapeView : public QVGraphView {
public:
  // The start goes in through the member because InvertBandShape is handed just the end point. The
  // shape is inverted, not painted, so a second call with the same arguments restores the pixels.
  void Invert(CDC* dc, DWORD kind, const CRect& r, CPoint start, CPoint end) {
    m_ptBandStart = start;
    InvertBandShape(dc, kind, r, end);
  }
};

// The parent of a chart document: keeps the dragged values reported to it.
class ParentDoc : public ZEKComDoc {
public:
  // For GDC_VALUE_DRAGGED the LPARAM carries a pointer to the command data. The struct is copied,
  // so a test can look at it after the notification has returned. Other codes are accepted and
  // ignored.
  int OnComNotify(int code, LPARAM data) override {
    if (code == GDC_VALUE_DRAGGED) dragged.push_back(*reinterpret_cast<const GraphDocCommandData*>(data));
    return TRUE;
  }
  std::vector<GraphDocCommandData> dragged;
};

// The template's documents own the view and the chart, so doc, view and chart must not be used
// once TearDown has closed them.
class ChartViewTest : public UserTest {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  void SetUp() override {
    UserTest::SetUp();
    // Answers OK to message boxes, so that none can hold up a test waiting for a user. The handler
    // found here is put back in TearDown.
    previous = SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });
    tmpl = std::make_unique<CMultiDocTemplate>(0, RUNTIME_CLASS(CGraphDoc), RUNTIME_CLASS(CFrameWnd),
                                               RUNTIME_CLASS(QVGraphView));
    tmpl->m_strDocStrings = "\nChart\nChart";
    // Without a path the template makes a new, empty document, and TRUE shows its frame. The tests
    // read pixels from the window, so it has to be visible.
    doc = static_cast<CGraphDoc*>(tmpl->OpenDocumentFile(nullptr, TRUE));
    ASSERT_NE(doc, nullptr);
    POSITION pos = doc->GetFirstViewPosition();
    view = static_cast<QVGraphView*>(doc->GetNextView(pos));
    ASSERT_NE(view, nullptr);
    // A fixed frame size keeps the pixel arithmetic repeatable and leaves room for AddDisplay's
    // default rectangle, which reaches to 420 across and 280 down.
    view->GetParentFrame()->MoveWindow(0, 0, 480, 360);
    chart = &doc->m_graph;
  }
  void TearDown() override {
    // The documents are closed while their template still exists and while the box handler is
    // still installed, so a question asked during closing is answered too.
    tmpl->CloseAllDocuments(FALSE);
    tmpl.reset();
    SetMessageBoxHandler(previous);
    UserTest::TearDown();
  }
  // Puts a display on the chart and gives it its types. ApplyDisplayTypes expects the graph type
  // from bit 16 up and the axis type from bit 24 up, hence the two shifts. No test deletes the
  // returned pointer.
  QVGraphDisplay* AddDisplay(int graph, int axis, CRect rect = CRect(60, 40, 420, 280)) {
    auto* d = new QVGraphDisplay;
    chart->AddComponent(d);
    QVGraph::ApplyDisplayTypes(d->GetStyle(), graph << 16, axis << 24);
    d->SetDataRect(rect.left, rect.top, rect.right, rect.bottom, TRUE);
    return d;
  }
  // The outer vector runs over groups and the inner one over indices, while SetValue takes the
  // index first. {{100, 10, 60}} therefore fills indices 0 to 2 of group 0.
  void SetData(const std::vector<std::vector<double>>& values) {
    for (size_t g = 0; g < values.size(); ++g)
      for (size_t i = 0; i < values[g].size(); ++i) chart->SetValue((int)i, (int)g, values[g][i]);
  }
  // UpdateWindow paints before it returns, so pixels and hit records read afterwards belong to the
  // current data.
  void Paint() {
    view->Invalidate();
    view->UpdateWindow();
  }
  // Takes a client point and a code: above 0 presses the left button, 0 moves, below 0 releases.
  // Injection works in screen coordinates, hence the conversion. Pumping delivers the input before
  // the caller checks its effect, and also lets a pending paint through.
  void Inject(CPoint p, int what) {
    view->ClientToScreen(&p);
    if (what == 0)
      InjectMouseMove(p.x, p.y);
    else
      InjectMouseButton(VK_LBUTTON, what > 0, p.x, p.y);
    PumpWaitingMessages();
  }
  void Press(CPoint p) { Inject(p, 1); }
  void Move(CPoint p) { Inject(p, 0); }
  void Release(CPoint p) { Inject(p, -1); }
  void Drag(CPoint from, CPoint to) {
    Press(from);
    Move(to);
    Release(to);
  }
  COLORREF Pixel(CPoint p) {
    CDC* dc = view->GetDC();
    COLORREF c = dc->GetPixel(p.x, p.y);
    view->ReleaseDC(dc);
    return c;
  }
  // The centre of the first hit record of (index, group).
  CPoint HitPoint(int index, int group) {
    CObList* list = chart->GetFeedbackList();
    for (POSITION pos = list->GetHeadPosition(); pos;) {
      // The list is searched from its head and the first usable match wins. A matching record of
      // another type, or a polygon without a region, is passed over and the search goes on.
      auto* f = static_cast<QVGraphFeedback*>(list->GetNext(pos));
      if (f->GetIndex() != index || f->GetGroup() != group) continue;
      CRect r;
      CPoint p;
      if (f->GetType() == QVG_FEEDBACK_RECT) {
        f->GetRect(&r);
        return r.CenterPoint();
      }
      if (f->GetType() == QVG_FEEDBACK_POLYGON && f->GetRegion()) {
        f->GetRegion()->GetRgnBox(&r);
        return r.CenterPoint();
      }
      if (f->GetType() == QVG_FEEDBACK_POINT) {
        f->GetPoint(&p);
        return p;
      }
    }
    // This marks the test as failed but does not stop it; the caller carries on with the point (0,
    // 0).
    ADD_FAILURE() << "no hit record for " << index << "," << group;
    return CPoint();
  }
  // Counts the zoom steps by undoing them, so the view is fully zoomed out afterwards and a second
  // call returns 0.
  int Zoomable() {
    int n = 0;
    while (view->CanZoomOut()) {
      view->ZoomOut(FALSE);
      ++n;
    }
    return n;
  }

  std::unique_ptr<CMultiDocTemplate> tmpl;
  CGraphDoc* doc = nullptr;
  QVGraphView* view = nullptr;
  QVGraph* chart = nullptr;
  MessageBoxHandler previous;
};

TEST_F(ChartViewTest, PaintsTheDocumentsChartOverTheWholeClientArea) {
  AddDisplay(VBAR, AXIS_CLASSIC);
  SetData({{100, 10, 60}});
  Paint();
  CRect client;
  view->GetClientRect(&client);
  EXPECT_EQ(chart->GetDrawRect(), client);
  // The tall bar is drawn where the short bar leaves the background.
  CPoint tall = HitPoint(0, 0), shortBar = HitPoint(1, 0);
  // This samples the row just above the middle of the bar of 100, at the x of the bar of 10. The
  // short bar ends far below that row, so the pixel shows the background.
  const COLORREF background = Pixel(CPoint(shortBar.x, tall.y - 5));
  EXPECT_NE(Pixel(CPoint(tall.x, tall.y - 5)), background);
  // The view does not erase: the chart paints everything.
  EXPECT_EQ(view->SendMessage(WM_ERASEBKGND, 0, 0), TRUE);
}

TEST_F(ChartViewTest, ARubberBandIsInvertedWhileItMovesAndZoomsOnRelease) {
  QVGraphDisplay* d = AddDisplay(LINE, AXIS_CLASSIC);
  SetData({{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}});
  Paint();
  const CRect r(d->GetDataRect());
  // Eleven values leave ten gaps across the width, so 2/10 falls on index 2 and 6/10 on index 6.
  // The 3 extra pixels are too few to reach index 7.
  const CPoint a(r.left + r.Width() * 2 / 10, r.top + 5), b(r.left + r.Width() * 6 / 10 + 3, r.top + 5);
  // Both band ends lie 5 pixels below the top, whereas these samples lie 3 pixels above the
  // bottom. The inside one can change only if the band covers the full height of the data
  // rectangle.
  const CPoint inside((a.x + b.x) / 2, r.bottom - 3), outside(b.x + 20, r.bottom - 3);
  const COLORREF before = Pixel(inside), beside = Pixel(outside);

  Press(a);
  EXPECT_TRUE(view->IsRubberBandActive());
  Move(b);
  // Inverting flips all 24 colour bits, so white 0xFFFFFF turns to 0x000000, and a second pass
  // turns it back.
  EXPECT_EQ(Pixel(inside), before ^ 0xFFFFFFu);  // a vertical band over the data rectangle
  EXPECT_EQ(Pixel(outside), beside);
  EXPECT_EQ(view->GetBandEnd(), b);
  // Asked for the corner it already has, the band is only erased.
  view->DrawTrackingFeedback(b.x, b.y);
  EXPECT_EQ(Pixel(inside), before);
  view->DrawTrackingFeedback(b.x, b.y);  // and drawn again, as the release expects it
  // The indices are looked up before the release, because the zoom changes which index a given x
  // stands for.
  const int first = QVGraphPosition(chart, a.x, a.y, view).GetIndex();
  const int last = QVGraphPosition(chart, b.x, b.y, view).GetIndex();
  Release(b);
  EXPECT_FALSE(view->IsRubberBandActive());
  EXPECT_EQ(d->GetMinIndex(), first);
  EXPECT_EQ(d->GetMaxIndex(), last);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(last, 6);
  EXPECT_TRUE(view->CanZoomOut());

  CCmdUI ui;
  ui.m_nID = ID_CHART_ZOOM_OUT;
  // TRUE disables the item when nobody handles its update, so an enabled item shows that the view
  // has a handler and that it found a step to undo.
  ui.DoUpdate(view, TRUE);
  EXPECT_TRUE(ui.m_bEnabled);
  view->SendMessage(WM_COMMAND, ID_CHART_ZOOM_OUT);
  EXPECT_EQ(d->GetMinIndex(), -1);
  EXPECT_EQ(d->GetMaxIndex(), -1);
  ui.DoUpdate(view, TRUE);
  EXPECT_FALSE(ui.m_bEnabled);
}

TEST_F(ChartViewTest, APressAndReleaseInPlaceOnlyRepaints) {
  QVGraphDisplay* d = AddDisplay(LINE, AXIS_CLASSIC);
  SetData({{0, 10, 20, 30}});
  Paint();
  const CRect r(d->GetDataRect());
  const CPoint p(r.left + 40, r.top + 5);
  // These messages are sent straight to the view and not injected. Inject pumps the queue, which
  // would carry out the repaint and leave no update rectangle to check below.
  view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  EXPECT_FALSE(view->CanZoomOut());
  EXPECT_EQ(d->GetMinIndex(), -1);
  CRect update;
  EXPECT_TRUE(view->GetUpdateRect(&update));
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  // With zoom off a press away from the data starts nothing.
  view->SetZoomEnabled(FALSE);
  view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  EXPECT_FALSE(view->IsRubberBandActive());
  view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

TEST_F(ChartViewTest, OverlappingDisplaysZoomTogetherAndZoomOutAsOneStep) {
  QVGraphDisplay* a = AddDisplay(LINE, AXIS_CLASSIC);
  QVGraphDisplay* b = AddDisplay(LINE, AXIS_CLASSIC);
  SetData({{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}});
  Paint();
  const CRect r(a->GetDataRect());
  // Both displays have the default rectangle, so this one band lies over both. 3/10 and 5/10 of
  // the width fall on indices 3 and 5.
  Drag(CPoint(r.left + r.Width() * 3 / 10, r.top + 5), CPoint(r.left + r.Width() * 5 / 10, r.top + 5));
  EXPECT_EQ(a->GetMinIndex(), 3);
  EXPECT_EQ(b->GetMinIndex(), 3);
  EXPECT_EQ(b->GetMaxIndex(), 5);
  // A single step has to bring back both displays, and the check for a further step below shows
  // that the band did not leave one record per display.
  view->ZoomOut(FALSE);
  EXPECT_EQ(a->GetMinIndex(), -1);
  EXPECT_EQ(b->GetMaxIndex(), -1);
  EXPECT_FALSE(view->CanZoomOut());
}

TEST_F(ChartViewTest, ZoomingOutAllRestoresScopesLimitsAndScales) {
  QVGraphDisplay* d = AddDisplay(XYSCATTERI, AXIS_SCATTER);
  // In this graph type neighbouring indices form a point, so the group holds (0, 0), (10, 10),
  // (20, 30) and (40, 50).
  SetData({{0, 0, 10, 10, 20, 30, 40, 50}});
  // A limit set by hand before the zooms shows that zooming out returns to the earlier value and
  // not to a default.
  d->SetMaxRangeY(7.0);
  Paint();
  for (int step = 0; step < 3; ++step) {
    // Each round paints first, so the drag works on the scale that the previous zoom left. The end
    // corner moves in as well: 10, 30 and 50 pixels from the right edge.
    Paint();
    const CRect r(d->GetDataRect());
    Drag(CPoint(r.left + 10, r.top + 10), CPoint(r.right - 10 - 20 * step, r.bottom - 10 - 10 * step));
  }
  EXPECT_FALSE(d->GetXScale().IsClean());
  EXPECT_FALSE(d->GetYScale().IsClean());
  view->SendMessage(WM_COMMAND, ID_CHART_ZOOM_OUT_ALL);
  EXPECT_FALSE(view->CanZoomOut());
  EXPECT_TRUE(d->GetXScale().IsClean());
  EXPECT_TRUE(d->GetYScale().IsClean());
  EXPECT_EQ(d->GetMaxRangeY(), 7.0);
  EXPECT_EQ(d->GetMinIndex(), -1);
}

TEST_F(ChartViewTest, ABandAcrossIndicesAndGroupsAsksWhatToNarrow) {
  QVGraphDisplay* d = AddDisplay(VBAR, AXIS_CLASSIC);
  SetData({{10, 20, 30, 40}, {15, 25, 35, 45}, {5, 5, 5, 5}});
  Paint();
  const CRect r(d->GetDataRect());
  // With four indices in equal slots, 1/8 and 5/8 of the width are the middles of the first and
  // the third slot.
  const CPoint a(r.left + r.Width() / 8, r.top + 3), b(r.left + r.Width() * 5 / 8, r.top + 3);
  int asked = 0;
  int answer = IDCANCEL;
  // The question is a modal dialog that runs inside Release, so the test cannot act after the
  // release; this hook answers while the dialog waits for messages. It ignores the chart's own
  // frame, picks groups in place of the preselected indices and ends the dialog with whatever
  // answer holds at that moment.
  SetMessageWaitHook([&] {
    CWnd* dialog = CWnd::GetActiveWindow();
    if (!dialog || dialog == view->GetParentFrame()) return;
    ++asked;
    EXPECT_EQ(dialog->IsDlgButtonChecked(IDC_SELECT_INDICES), (UINT)BST_CHECKED);
    dialog->CheckRadioButton(IDC_SELECT_INDICES, IDC_SELECT_BOTH, IDC_SELECT_GROUPS);
    dialog->SendMessage(WM_COMMAND, answer);
  });
  Drag(a, b);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(view->CanZoomOut());  // cancelled: the record pushed is taken back
  EXPECT_EQ(d->GetMinGroup(), -1);

  QVGraphPosition ps(chart, a.x, a.y, view), pe(chart, b.x, b.y, view);
  ASSERT_TRUE(ps.HasGroup() && pe.HasGroup() && ps.HasIndex());
  answer = IDOK;
  AdvanceMessageClock(1000);  // not a double click
  Press(a);
  EXPECT_TRUE(view->IsRubberBandActive());
  Move(b);
  Release(b);
  // The hook refers to local variables of this test, so it must be gone before they are.
  SetMessageWaitHook(nullptr);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(d->GetMinGroup(), std::min(ps.GetGroup(), pe.GetGroup()));
  EXPECT_EQ(d->GetMaxGroup(), std::max(ps.GetGroup(), pe.GetGroup()));
  EXPECT_EQ(d->GetMinIndex(), -1);  // the index limits are kept
  EXPECT_EQ(d->GetMaxIndex(), -1);
  // One step is left, the accepted one; the cancelled band added nothing.
  EXPECT_EQ(Zoomable(), 1);
}

TEST_F(ChartViewTest, GanttZoomsKeepWholeBarPairs) {
  QVGraphDisplay* d = AddDisplay(GANTT, AXIS_GANTT);
  // Groups pair up as the two ends of a bar: 0 with 1, and 2 with 3. Group 0 starts at 1, 2, 3 and
  // group 1 ends at 4, 5, 6.
  SetData({{1, 2, 3}, {4, 5, 6}, {2, 3, 4}, {5, 6, 7}});
  Paint();
  const CRect r(d->GetDataRect());
  const CPoint top(r.left + 3, r.top + 10), bottom(r.left + 3, r.bottom - 10), topEnd(r.left + 40, r.top + 12);
  // The press must miss the bars, since a press on a data point drags its value and starts no
  // band.
  ASSERT_EQ(chart->HitTest(top.x, top.y), nullptr);
  QVGraphPosition upper(chart, top.x, top.y, view), lower(chart, bottom.x, bottom.y, view);
  ASSERT_TRUE(upper.HasGroup() && lower.HasGroup());
  ASSERT_FALSE(upper.HasIndex());
  // Taking the larger and the smaller group keeps the test independent of whether rows are
  // numbered from the top or from the bottom.
  const int high = std::max(upper.GetGroup(), lower.GetGroup()), low = std::min(upper.GetGroup(), lower.GetGroup());
  Drag(top, bottom);
  // The lower limit is rounded down to an even group and the upper one up to an odd group. A low
  // of 1 gives 1 / 2 * 2 = 0, a high of 2 gives 3, and a high of 3 stays.
  EXPECT_EQ(d->GetMinGroup(), low / 2 * 2);
  EXPECT_EQ(d->GetMaxGroup(), high % 2 == 0 ? high + 1 : high);
  EXPECT_EQ(d->GetMinGroup() % 2, 0);
  EXPECT_EQ(d->GetMaxGroup() % 2, 1);
  view->ZoomOut(FALSE);
  EXPECT_EQ(d->GetMaxGroup(), -1);
  // One row: its pair, from its even group to the odd one after it.
  Paint();
  AdvanceMessageClock(1000);
  // This drag runs 37 pixels across but only 2 down, so it stays within one row.
  Drag(top, topEnd);
  EXPECT_EQ(d->GetMinGroup(), upper.GetGroup() / 2 * 2);
  EXPECT_EQ(d->GetMaxGroup(), upper.GetGroup() / 2 * 2 + 1);
}

TEST_F(ChartViewTest, TheValueTipShowsAfterTheMouseRests) {
  AddDisplay(VBAR, AXIS_CLASSIC);
  SetData({{100, 10, 60}});
  Paint();
  const CPoint p = HitPoint(0, 0);
  Move(p);
  // The clock is advanced by hand, which lets the test stop one tick before the delay and then
  // step exactly onto it.
  AdvanceMessageClock(DATATIP_DELAY - 1);
  PumpWaitingMessages();
  EXPECT_FALSE(view->GetTip().IsTipVisible());
  AdvanceMessageClock(1);
  PumpWaitingMessages();
  ASSERT_TRUE(view->GetTip().IsTipVisible());
  EXPECT_STREQ(view->GetTip().m_strText, "Index=0 Group=0 Value=100.00");
  // A move somewhere else hides it and starts the wait again.
  Move(CPoint(p.x + 1, p.y));
  EXPECT_FALSE(view->GetTip().IsTipVisible());
}

TEST_F(ChartViewTest, DraggingABarWritesItsValueAndReportsItUpwards) {
  ParentDoc parent;
  // The parent lives on the stack, so the document has to let go of it before the test returns.
  doc->SetParentDoc(&parent);
  QVGraphDisplay* d = AddDisplay(VBAR, AXIS_CLASSIC);
  SetData({{50, 10, 60}});
  Paint();
  view->SetDragFeedback(TRUE);
  const CPoint p = HitPoint(0, 0);
  const CPoint to(p.x, d->GetDataRect().top + 20);
  Press(p);
  EXPECT_TRUE(view->IsDraggingPoint());
  // The expected value is taken before the move, while the chart is still as it was painted.
  QVGraphPosition expected(chart, to.x, to.y, view);
  ASSERT_TRUE(expected.HasYValue());
  Move(to);
  ASSERT_EQ(parent.dragged.size(), 1u);
  // Reported groups and indices count from 1, so the chart's item (0, 0) arrives as 1 and 1.
  EXPECT_EQ(parent.dragged[0].group, 1);
  EXPECT_EQ(parent.dragged[0].index, 1);
  // The value under the mouse on the scale of the last paint.
  EXPECT_DOUBLE_EQ(parent.dragged[0].value, expected.GetYValue());
  EXPECT_GT(parent.dragged[0].value, 50.0);
  EXPECT_DOUBLE_EQ(chart->GetValue(0, 0), parent.dragged[0].value);
  CString tip;
  tip.Format(" %.2f ", expected.GetYValue());
  EXPECT_STREQ(view->GetTip().m_strText, tip);
  Release(to);
  EXPECT_FALSE(view->IsDraggingPoint());

  // Without notification the value is only written.
  view->SetDocumentNotify(FALSE);
  Paint();
  Press(HitPoint(1, 0));
  // Only the x of the bar is used here. Its centre may move up or down as the value changes, but
  // the column stays.
  Move(CPoint(HitPoint(1, 0).x, to.y + 10));
  Release(CPoint(HitPoint(1, 0).x, to.y + 10));
  EXPECT_EQ(parent.dragged.size(), 1u);
  doc->SetParentDoc(nullptr);
}

TEST_F(ChartViewTest, DraggingAnXYPointReportsBothValues) {
  ParentDoc parent;
  doc->SetParentDoc(&parent);
  AddDisplay(XYSCATTERI, AXIS_SCATTER);
  SetData({{0, 0, 10, 10, 20, 30}});
  Paint();
  const CPoint p = HitPoint(2, 0);
  Press(p);
  const CPoint to(p.x + 15, p.y - 12);
  Move(to);
  Release(to);
  // A single move sends two notifications, x first and y second. The point at index 2 keeps x
  // there and y at index 3, which are reported as 3 and 4.
  ASSERT_EQ(parent.dragged.size(), 2u);
  EXPECT_EQ(parent.dragged[0].group, 1);
  EXPECT_EQ(parent.dragged[0].index, 3);
  EXPECT_EQ(parent.dragged[1].index, 4);
  EXPECT_DOUBLE_EQ(chart->GetValue(2, 0), parent.dragged[0].value);
  EXPECT_DOUBLE_EQ(chart->GetValue(3, 0), parent.dragged[1].value);
  EXPECT_GT(parent.dragged[0].value, 10.0);
  doc->SetParentDoc(nullptr);
}

TEST_F(ChartViewTest, WithDataDragOffAPressOnAPointStartsABand) {
  AddDisplay(VBAR, AXIS_CLASSIC);
  SetData({{50, 10, 60}});
  Paint();
  // The same press on a bar would otherwise take hold of its value.
  view->SetDataDrag(FALSE);
  Press(HitPoint(0, 0));
  EXPECT_FALSE(view->IsDraggingPoint());
  EXPECT_TRUE(view->IsRubberBandActive());
  Release(HitPoint(0, 0));
}

TEST_F(ChartViewTest, TipTextsFollowTheGraphType) {
  QVGraphDisplay* d = AddDisplay(VBAR, AXIS_CLASSIC);
  SetData({{1.5, 2.25, 0}, {3.25, 4, 0}, {0, 0, 0}, {0, 0, 0}});
  struct Case { int graph; int index; int group; const char* text; };
  // A missing index leaves out the value. XYSCATTERG takes x and y from groups 0 and 1 at the same
  // index. STRATAVBAR100 shows the share among the groups at one index, 1.5 / (1.5 + 3.25) = 31.58
  // %, while STRATAVBARG100 shows the share within the group, 4 / (3.25 + 4 + 0) = 55.17 %.
  const Case cases[] = {
      {VBAR, 1, 0, "Index=1 Group=0 Value=2.25"},
      {VBAR, -1, 0, "Index=-1 Group=0 "},
      {XYSCATTERI, 0, 0, " (1.50, 2.25) "},
      {XYSCATTERG, 0, 0, " (1.50, 3.2500) "},
      {XYSCATTERG, -1, 1, "Index=-1 Group=1 "},
      {BUBBLE, 0, 0, " (1.50, 3.25), Radius = 0.00 "},
      {VECTOR_TAIL, 0, 2, "Drag to change direction"},
      {VECTOR_CENTER, -1, 2, "Drag to change direction"},
      {VECTOR_OFFSET, -1, 6, "Drag to change direction"},
      {VECTOR_TAIL, -1, 1, "Index=-1 Group=1 "},
      {VECTOR_OFFSET, 0, 0, " (1.50, 3.25), (0.00, 0.00) "},
      {STRATAVBAR100, 0, 0, "Index=0 Group=0, 31.58 %"},
      {STRATAVBAR100, 2, 0, "Index=2 Group=0 "},  // its bar sums to 0
      {STRATAVBARG100, 1, 1, "Index=1 Group=1, 55.17 %"},
  };
  for (const Case& c : cases) {
    QVGraph::ApplyDisplayTypes(d->GetStyle(), c.graph << 16, AXIS_CLASSIC << 24);
    d->FirstGroup = 0;
    // The feedback record takes the group before the index, the reverse of SetValue.
    QVGraphFeedback hit(0, 0, 5, c.group, c.index, chart);
    view->GetTip().HideTip();
    view->ShowDataTip(&hit);
    EXPECT_STREQ(view->GetTip().m_strText, c.text) << c.graph;
  }
  // No display holds the item: no tip.
  d->SetMaxGroup(0);
  d->SetMinGroup(0);
  view->GetTip().HideTip();
  // Group 3 lies outside the limits 0 to 0 just set.
  QVGraphFeedback outside(0, 0, 5, 3, 0, chart);
  view->ShowDataTip(&outside);
  EXPECT_FALSE(view->GetTip().IsTipVisible());
}

TEST_F(ChartViewTest, WebSectorsAndPolarRingsInvertTheirArea) {
  auto* shapes = new ShapeView;
  CRect client(0, 0, 200, 200);
  ASSERT_TRUE(shapes->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, view, 7));
  CDC* dc = shapes->GetDC();
  dc->FillSolidRect(&client, RGB(255, 255, 255));
  const CRect r(0, 0, 200, 200);  // centre (100, 100), sector radius 80
  // Counts black pixels. The area starts out white, so these are the pixels inverted an odd number
  // of times.
  auto inverted = [&] {
    int n = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) n += dc->GetPixel(x, y) == RGB(0, 0, 0);
    return n;
  };
  // Both ends at the same angle: the thinnest slice, 1/256 of a half turn.
  shapes->Invert(dc, QVG_POS_KIND_WEB, r, CPoint(100, 20), CPoint(100, 50));
  // The slice covers about 3.14 * 80 * 80 / 2 / 256 = 39 pixels; the bound leaves room for its
  // jagged edges.
  EXPECT_LE(inverted(), 80);
  shapes->Invert(dc, QVG_POS_KIND_WEB, r, CPoint(100, 20), CPoint(100, 50));
  EXPECT_EQ(inverted(), 0);
  // A quarter turn from straight up to the right.
  // (Straight up itself lies just below a full turn with the rounded constants.)
  shapes->Invert(dc, QVG_POS_KIND_WEB, r, CPoint(101, 20), CPoint(180, 100));
  // A quarter of the disc is about 5027 pixels, and the tolerance of 400 allows for the edges and
  // the slightly shifted start angle.
  EXPECT_NEAR(inverted(), 3.1415926 * 80 * 80 / 4, 400);
  EXPECT_EQ(dc->GetPixel(130, 70), RGB(0, 0, 0));
  EXPECT_EQ(dc->GetPixel(70, 130), RGB(255, 255, 255));
  shapes->Invert(dc, QVG_POS_KIND_WEB, r, CPoint(101, 20), CPoint(180, 100));
  EXPECT_EQ(inverted(), 0);
  // A ring between radii 30 and 60 leaves the inner disc out; on the start circle it is empty.
  shapes->Invert(dc, QVG_POS_KIND_POLAR, r, CPoint(130, 100), CPoint(160, 100));
  // The three samples lie 0, 45 and 70 pixels from the centre, so just the middle one falls
  // between the radii.
  EXPECT_EQ(dc->GetPixel(100, 100), RGB(255, 255, 255));
  EXPECT_EQ(dc->GetPixel(100, 55), RGB(0, 0, 0));
  EXPECT_EQ(dc->GetPixel(100, 30), RGB(255, 255, 255));
  shapes->Invert(dc, QVG_POS_KIND_POLAR, r, CPoint(130, 100), CPoint(160, 100));
  // (130, 100) and (100, 70) are both 30 pixels from the centre, so the two radii coincide and at
  // most a few edge pixels may remain.
  shapes->Invert(dc, QVG_POS_KIND_POLAR, r, CPoint(130, 100), CPoint(100, 70));
  EXPECT_LT(inverted(), 30);
  shapes->ReleaseDC(dc);
  // A view deletes itself when its window is destroyed, so shapes must not be used or deleted
  // after this.
  shapes->DestroyWindow();
}

TEST_F(ChartViewTest, PaletteDevicesGetTheViewsPalette) {
  // The device counts as a palette device just while the second document opens. The fixture's view
  // was created before that and has no palette, which the last check relies on.
  LxSetScreenPaletteDevice(TRUE);
  CDocument* other = tmpl->OpenDocumentFile(nullptr, TRUE);
  LxSetScreenPaletteDevice(FALSE);
  ASSERT_NE(other, nullptr);
  POSITION pos = other->GetFirstViewPosition();
  auto* paletteView = static_cast<QVGraphView*>(other->GetNextView(pos));
  EXPECT_EQ(paletteView->SendMessage(WM_QUERYNEWPALETTE), TRUE);
  EXPECT_EQ(view->SendMessage(WM_QUERYNEWPALETTE), FALSE);
}

}  // namespace

namespace {

TEST_F(ChartViewTest, AViewOnAnotherDocumentDrawsAndStartsNothing) {
  // This document type has no chart, so GetGraph returns null and each message below has to cope
  // with that.
  CMultiDocTemplate plain(0, RUNTIME_CLASS(ZEKComDoc), RUNTIME_CLASS(CFrameWnd), RUNTIME_CLASS(QVGraphView));
  CDocument* other = plain.OpenDocumentFile(nullptr, TRUE);
  ASSERT_NE(other, nullptr);
  POSITION pos = other->GetFirstViewPosition();
  auto* lonely = static_cast<QVGraphView*>(other->GetNextView(pos));
  EXPECT_EQ(lonely->GetGraph(), nullptr);
  lonely->Invalidate();
  lonely->UpdateWindow();
  lonely->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  EXPECT_FALSE(lonely->IsRubberBandActive());
  lonely->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, 40));
  lonely->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(40, 40));
  // The timer message is sent directly, which reaches the tip code without waiting for the delay.
  lonely->SendMessage(WM_TIMER, ID_TIMER_DATATIP);
  EXPECT_FALSE(lonely->GetTip().IsTipVisible());
  // TearDown closes the fixture template's documents but not these, so they are closed here,
  // before the local template goes out of scope.
  plain.CloseAllDocuments(FALSE);
}

}  // namespace
