/*
 * Exercises a scrolling chart view from end to end: surface size, rubber band zoom, data tips,
 * clipboard, printing and the chart dialogs. The fixture builds a document, frame and view through
 * a document template; the tests mostly send window messages to the view, then read back its
 * state, the chart or the screen. Open has to run first, because it fills the pointers that the
 * other helpers use. The mouse tests scroll by (100, 50), so a client point plus that offset gives
 * the chart point.
 */
#include <memory>
#include <string>
#include <vector>

#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/lxchart_module.h"
#include "lxchart/model/qvgraphfeedback.h"
#include "lxchart/model/qvgraphposition.h"
#include "lxchart/ui/qvgrapheditdialog.h"
#include "lxchart/ui/qvgwizsheet.h"
#include "lxchart/views/cgraphdoc.h"
#include "lxchart/views/qvgscrollview.h"
#include "platform/gdi/printer.h"
#include "platform/user_testing.h"

namespace {

CRect Screen() { return CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)); }

class ScrollViewTest : public UserTest {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  void SetUp() override {
    UserTest::SetUp();
    // Answers each message box with IDOK, so none waits for a user. The handler it replaces is
    // kept for TearDown to put back.
    previous = SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });
    tmpl = std::make_unique<CMultiDocTemplate>(0, RUNTIME_CLASS(CGraphDoc), RUNTIME_CLASS(CFrameWnd),
                                               RUNTIME_CLASS(QVGScrollView));
    tmpl->m_strDocStrings = "\nChart\nChart";
  }
  void Open() {
    doc = static_cast<CGraphDoc*>(tmpl->OpenDocumentFile(nullptr, TRUE));
    ASSERT_NE(doc, nullptr);
    POSITION pos = doc->GetFirstViewPosition();
    view = static_cast<QVGScrollView*>(doc->GetNextView(pos));
    ASSERT_NE(view, nullptr);
    // A frame of 480 x 360 is smaller than the 1024 x 768 surface, which leaves room to scroll
    // both ways.
    view->GetParentFrame()->MoveWindow(0, 0, 480, 360);
    chart = &doc->m_graph;
  }
  void TearDown() override {
    // Closing the documents comes before freeing their template and ends the life of doc, view and
    // chart. FALSE marks this as a close outside the end of a session.
    tmpl->CloseAllDocuments(FALSE);
    tmpl.reset();
    SetMessageBoxHandler(previous);
    UserTest::TearDown();
  }
  QVGraphDisplay* AddDisplay(int graph, int axis, CRect rect) {
    auto* d = new QVGraphDisplay;
    // The display joins the chart before its style and data rectangle are set, and the fixture
    // never deletes it.
    chart->AddComponent(d);
    // The graph type goes into the upper 16 bits of its argument and the axis type into the top 8
    // bits of the other, so callers pass plain constants.
    QVGraph::ApplyDisplayTypes(d->GetStyle(), graph << 16, axis << 24);
    d->SetDataRect(rect.left, rect.top, rect.right, rect.bottom, TRUE);
    return d;
  }
  void Paint() {
    view->Invalidate();
    // Forces the pending paint to happen now, so pixels and hit positions can be read as soon as
    // this returns.
    view->UpdateWindow();
  }
  void Send(UINT message, CPoint client) {
    // Takes client coordinates, not chart ones. A button-up message carries no MK_LBUTTON because
    // the button is no longer held by then. SendMessage returns only after the view has handled
    // the message.
    view->SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(client.x, client.y));
  }
  COLORREF Pixel(CPoint p) {
    CDC* dc = view->GetDC();
    COLORREF c = dc->GetPixel(p.x, p.y);
    view->ReleaseDC(dc);
    return c;
  }
  // A line chart over the surface, the view scrolled by (100, 50).
  QVGraphDisplay* ScrolledLineChart() {
    Open();
    QVGraphDisplay* d = AddDisplay(LINE, AXIS_CLASSIC, CRect(150, 100, 900, 700));
    // Eleven points with values from 0 to 100 give a band a range of indexes to select from.
    for (int i = 0; i <= 10; ++i) chart->SetValue(i, 0, i * 10.0);
    view->ScrollToPosition(CPoint(100, 50));
    // Painting after the scroll makes the screen match the new offset before a test reads pixels
    // or sends mouse messages.
    Paint();
    return d;
  }

  // Owns the template. The three pointers below are borrowed, and chart points at a member inside
  // the document.
  std::unique_ptr<CMultiDocTemplate> tmpl;
  CGraphDoc* doc = nullptr;
  QVGScrollView* view = nullptr;
  QVGraph* chart = nullptr;
  MessageBoxHandler previous;
};

TEST_F(ScrollViewTest, ChartGetsAFixedSurfaceToScroll) {
  Open();
  EXPECT_TRUE(chart->IsSurfaceRectSet());
  EXPECT_EQ(chart->GetSurfaceRect(), CRect(0, 0, 1024, 768));
  EXPECT_EQ(view->GetTotalSize(), CSize(1024, 768));

  // A chart with its own surface keeps it, and that is what scrolls.
  CGraphDoc* first = doc;
  doc = static_cast<CGraphDoc*>(tmpl->CreateNewDocument());
  // The surface has to be set before InitialUpdateFrame, since that is when the view sizes its
  // scroll range. A surface set beforehand stays instead of becoming 1024 x 768.
  doc->m_graph.SetSurfaceRect(0, 0, 2000, 1000, TRUE);
  CFrameWnd* frame = tmpl->CreateNewFrame(doc, nullptr);
  ASSERT_NE(frame, nullptr);
  tmpl->InitialUpdateFrame(frame, doc, TRUE);
  POSITION pos = doc->GetFirstViewPosition();
  auto* second = static_cast<QVGScrollView*>(doc->GetNextView(pos));
  EXPECT_EQ(second->GetTotalSize(), CSize(2000, 1000));
  EXPECT_EQ(doc->m_graph.GetSurfaceRect(), CRect(0, 0, 2000, 1000));
  // A position past the end is held so that the far corner of the surface meets the far corner of
  // the client area.
  second->ScrollToPosition(CPoint(5000, 5000));
  CRect client;
  second->GetClientRect(&client);
  EXPECT_EQ(second->GetScrollPosition(), CPoint(2000 - client.Width(), 1000 - client.Height()));
  EXPECT_NE(first, doc);
}

TEST_F(ScrollViewTest, MouseWorksOnChartPointsAndBandLandsUnderTheMouse) {
  QVGraphDisplay* d = ScrolledLineChart();
  ASSERT_EQ(view->GetScrollPosition(), CPoint(100, 50));
  const CPoint press(60, 60), to(300, 80);  // chart points (160, 110) and (400, 130)
  // In client coordinates the band runs from x = 60 to 300, so only the first point is inside.
  // Drawn at unscrolled chart coordinates it would run from 160 to 400 and cover both. Both points
  // lie below the drag itself, so the first also shows that the band is taller than the mouse
  // path.
  const CPoint inside(200, 250), beyond(340, 250);
  const COLORREF before = Pixel(inside), after = Pixel(beyond);
  Send(WM_LBUTTONDOWN, press);
  ASSERT_TRUE(view->IsRubberBandActive());
  EXPECT_EQ(view->GetBandEnd(), CPoint(160, 110));
  Send(WM_MOUSEMOVE, to);
  EXPECT_EQ(view->GetBandEnd(), CPoint(400, 130));
  // XOR with 0xFFFFFF flips each colour channel, which is how the band shows on top of the chart.
  EXPECT_EQ(Pixel(inside), before ^ 0xFFFFFFu);
  EXPECT_EQ(Pixel(beyond), after);  // not drawn 100 pixels to the right
  // Both indexes are looked up before the release, because the zoom changes which data index lies
  // under a given point.
  const int first = QVGraphPosition(chart, 160, 110, view).GetIndex();
  const int last = QVGraphPosition(chart, 400, 130, view).GetIndex();
  Send(WM_LBUTTONUP, to);
  EXPECT_EQ(d->GetMinIndex(), first);
  EXPECT_EQ(d->GetMaxIndex(), last);
  EXPECT_LT(first, last);
  view->SendMessage(WM_COMMAND, ID_CHART_ZOOM_OUT);
  // One zoom out undoes the single zoom: the lower index is back to -1 and no further step
  // remains.
  EXPECT_EQ(d->GetMinIndex(), -1);
  EXPECT_FALSE(view->CanZoomOut());
}

TEST_F(ScrollViewTest, BandConfinesTheCursorToTheDataUntilRelease) {
  QVGraphDisplay* d = ScrolledLineChart();
  Send(WM_LBUTTONDOWN, CPoint(60, 60));
  CRect clip, expected(d->GetDataRect());
  // The data rectangle is in chart coordinates: subtracting the scroll offset gives client
  // coordinates, which then become screen ones. Windows keeps the clip within the screen, hence
  // the intersection below.
  expected.OffsetRect(-100, -50);
  view->ClientToScreen(&expected);
  GetClipCursor(&clip);
  EXPECT_EQ(clip, expected & Screen());
  Send(WM_LBUTTONUP, CPoint(60, 60));
  GetClipCursor(&clip);
  EXPECT_EQ(clip, Screen());
}

TEST_F(ScrollViewTest, PressOutsideEveryDisplayStartsNoBand) {
  ScrolledLineChart();
  Send(WM_LBUTTONDOWN, CPoint(10, 10));  // chart point (110, 60): left of and above the data
  EXPECT_FALSE(view->IsRubberBandActive());
  Send(WM_LBUTTONUP, CPoint(10, 10));
}

TEST_F(ScrollViewTest, BandCornersJustOutsideTheDataAreStillDrawn) {
  QVGraphDisplay* d = ScrolledLineChart();
  const CRect r(d->GetDataRect());
  Send(WM_LBUTTONDOWN, CPoint(60, 60));
  ASSERT_TRUE(view->IsRubberBandActive());
  // 15 pixels above the data: still over the display, and near enough to draw.
  const CPoint near(300, r.top - 50 - 15), far(320, r.top - 50 - 35);
  // Confirms that the point still hits the display, so the next check is about the margin around
  // the data and not about a miss.
  ASSERT_NE(QVGraphPosition(chart, near.x + 100, near.y + 50, view).GetHitMode(), 0);
  view->DrawTrackingFeedback(near.x, near.y);
  EXPECT_EQ(view->GetBandEnd(), CPoint(near.x + 100, near.y + 50));
  view->DrawTrackingFeedback(far.x, far.y);
  // The point 35 pixels above the data is ignored, so the band end stays at the last accepted
  // point.
  EXPECT_EQ(view->GetBandEnd(), CPoint(near.x + 100, near.y + 50));
  Send(WM_LBUTTONUP, near);
}

TEST_F(ScrollViewTest, TipTextsAndDisplayByScope) {
  Open();
  QVGraphDisplay* d = AddDisplay(XYSCATTERG, AXIS_CLASSIC, CRect(100, 100, 800, 600));
  chart->SetValue(0, 0, 1.5);
  chart->SetValue(0, 1, 2.25);
  chart->SetValue(1, 0, 3.0);
  chart->SetValue(1, 1, 4.126);
  Paint();
  QVGraphFeedback hit(0, 0, 5, 0, 1, chart);
  view->ShowDataTip(&hit);
  ASSERT_TRUE(view->GetTip().IsTipVisible());
  // The tip shows both columns of row 1 with two decimals, so 4.126 appears as 4.13.
  EXPECT_STREQ(view->GetTip().m_strText, " (3.00, 4.13) ");
  // Hiding the first tip means that a visible one after the next call could only come from that
  // call.
  view->GetTip().HideTip();
  // A display whose scope ends before the item shows no tip.
  d->SetMaxIndex(0);
  view->ShowDataTip(&hit);
  EXPECT_FALSE(view->GetTip().IsTipVisible());
}

TEST_F(ScrollViewTest, CopyTakesTheWholeSurface) {
  ScrolledLineChart();
  view->SendMessage(WM_COMMAND, ID_EDIT_COPY);
  ASSERT_TRUE(OpenClipboard(nullptr));
  auto* bitmap = CBitmap::FromHandle((HBITMAP)GetClipboardData(CF_BITMAP));
  ASSERT_NE(bitmap, nullptr);
  BITMAP bm{};
  bitmap->GetBitmap(&bm);
  // The bitmap has the size of the whole surface, although the window shows only part of it.
  EXPECT_EQ(bm.bmWidth, 1024);
  EXPECT_EQ(bm.bmHeight, 768);
  // The clipboard owns the bitmap, so it is emptied only after the size has been read.
  EmptyClipboard();
  CloseClipboard();
}

TEST_F(ScrollViewTest, PrintingGivesTheChartItsScrollSurfaceBack) {
  Open();
  AddDisplay(LINE, AXIS_CLASSIC, CRect(150, 100, 900, 700));
  chart->SetValue(0, 0, 1.0);
  chart->SetSurfaceAlignment(0x33);
  CPageCollector pages;
  LX_PRINTER spec;
  spec.dpiX = spec.dpiY = 100;
  spec.pageWidth = spec.physicalWidth = 800;
  spec.pageHeight = spec.physicalHeight = 600;
  spec.offsetX = spec.offsetY = 0;
  LxAddPrinter("Scroll printer", spec, &pages);
  view->m_bUsePrintLayout = TRUE;
  view->m_nPrintLayout = 10;
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
  LxRemovePrinter("Scroll printer");
  // With the print layout on, the whole chart fits on one page.
  EXPECT_EQ(pages.m_pages.size(), 1u);
  // Without the layout the 1024 x 768 surface takes two pages each way.
  EXPECT_TRUE(chart->IsSurfaceRectSet());
  EXPECT_EQ(chart->GetSurfaceRect(), CRect(0, 0, 1024, 768));
  EXPECT_EQ(chart->GetSurfaceAlignment(), 0x33);
  view->m_bUsePrintLayout = FALSE;
  LxAddPrinter("Scroll printer", spec, &pages);
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
  LxRemovePrinter("Scroll printer");
  // The collector still holds the first page: 1 + 2 * 2 = 5.
  EXPECT_EQ(pages.m_pages.size(), 5u);
  EXPECT_EQ(chart->GetSurfaceRect(), CRect(0, 0, 1024, 768));
}

TEST_F(ScrollViewTest, ExplorerAndWizardWorkOnTheDocumentsChart) {
  Open();
  AddDisplay(LINE, AXIS_CLASSIC, CRect(150, 100, 900, 700));
  QVGraph* explored = nullptr;
  BOOL wizard = FALSE;
  {
    // The command below runs a modal dialog, so the steps that inspect and cancel it must be
    // queued first. The second step closes a further dialog if one is active and otherwise does
    // nothing.
    InputScript script({
        [&] {
          auto* explorer = dynamic_cast<QVGraphEditDialog*>(CWnd::FromHandle(::GetActiveWindow()));
          ASSERT_NE(explorer, nullptr);
          explored = explorer->Graph;
          explorer->SendMessage(WM_COMMAND, IDCANCEL);
        },
        [&] {
          if (CWnd* dialog = CWnd::GetActiveWindow()) dialog->SendMessage(WM_COMMAND, IDCANCEL);
        },
    });
    view->SendMessage(WM_COMMAND, ID_CHART_EXPLORER);
  }
  EXPECT_EQ(explored, chart);
  {
    InputScript script({
        [&] {
          CWnd* sheet = CWnd::FromHandle(::GetActiveWindow());
          wizard = dynamic_cast<QVGWizSheet*>(sheet) != nullptr;
          sheet->SendMessage(WM_COMMAND, IDCANCEL);
        },
        [&] {
          if (CWnd* dialog = CWnd::GetActiveWindow()) dialog->SendMessage(WM_COMMAND, IDCANCEL);
        },
    });
    view->SendMessage(WM_COMMAND, ID_CHART_WIZARD);
  }
  EXPECT_TRUE(wizard);
  // Cancelled: the chart keeps its one display.
  EXPECT_EQ(chart->GetComponentList()->GetCount(), 1);
}

}  // namespace
