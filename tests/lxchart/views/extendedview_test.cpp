/*
 * Tests the chart views that show a chart held elsewhere, and the host-facing view that paints
 * nothing. The fixture owns a parent window and a chart; a test creates a view as a child of that
 * window, points its m_pExternalGraph at a chart, then sends it mouse and command messages and
 * reads pixels or view state back. The views don't own the chart, and whether a view outlives its
 * window depends on m_bAutoDelete. Printing goes to a page collector registered as a printer, with
 * scripted answers to the dialogs.
 */
#include <memory>
#include <string>
#include <vector>

#include "lxchart/components/qvgraphbackground.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/lxchart_module.h"
#include "lxchart/views/cgraphdoc.h"
#include "lxchart/views/ctbwqvgraphview.h"
#include "lxchart/views/pagesetup2.h"
#include "lxchart/views/qvegraphview.h"
#include "lxchart/views/qvescrollview.h"
#include "platform/gdi/printer.h"
#include "platform/user_testing.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);

// Notes its own end.
class CountedView : public QVEGraphView {
public:
  // The flag is written from the destructor, so it must outlive the view.
  explicit CountedView(bool* gone) : gone(gone) {}
  ~CountedView() override { *gone = true; }
  bool* gone;
};

// Adds a filled rectangle on top of what the chart already has: a box added later covers an
// earlier one where they overlap. The returned pointer lets a test compare hits by identity.
QVGraphBackground* Box(QVGraph* chart, CRect r, COLORREF colour) {
  auto* b = new QVGraphBackground;
  b->SetRect(r.left, r.top, r.right, r.bottom);
  b->SetComponentStyle(0x100);
  b->SetFillColors(colour, colour);
  chart->AddComponent(b);
  return b;
}

class ExtendedViewTest : public UserTest {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  void SetUp() override {
    UserTest::SetUp();
    previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
      boxes.push_back(std::string(r.text));
      return IDOK;
    });
    // The title matters: the print test expects it as the name of the printed document.
    parent.CreateEx(0, nullptr, "Owner window", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
  }
  void TearDown() override {
    parent.DestroyWindow();
    SetMessageBoxHandler(previous);
    UserTest::TearDown();
  }
  // Fills the parent with the view and hands back the same pointer with its own type, so a new
  // view can be created and kept in one expression.
  template <class View>
  View* Child(View* view) {
    EXPECT_TRUE(view->Create(nullptr, "chart", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &parent, 1));
    return view;
  }
  // UpdateWindow paints at once instead of waiting for the message loop, so the pixel read next
  // shows the chart as it is now.
  COLORREF Painted(CWnd* view, CPoint p) {
    view->Invalidate();
    view->UpdateWindow();
    CDC* dc = view->GetDC();
    COLORREF c = dc->GetPixel(p.x, p.y);
    view->ReleaseDC(dc);
    return c;
  }
  // A line chart whose display covers the view, zoomed once by a band.
  QVGraphDisplay* Zoomed(QVGraphView* view) {
    // The view must already point at the fixture's chart, since the display and values go there.
    // Indexes 0 to 10 get the values 0 to 100, and the drag from (100, 50) to (250, 60) stays
    // inside the data rectangle, which runs from 60 to 360 across and 40 to 260 down.
    auto* d = new QVGraphDisplay;
    chart.AddComponent(d);
    QVGraph::ApplyDisplayTypes(d->GetStyle(), LINE << 16, AXIS_CLASSIC << 24);
    d->SetDataRect(60, 40, 360, 260, TRUE);
    for (int i = 0; i <= 10; ++i) chart.SetValue(i, 0, i * 10.0);
    Painted(view, CPoint(0, 0));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 50));
    view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(250, 60));
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(250, 60));
    return d;
  }

  CWnd parent;
  // Being a fixture member, the chart outlives the views a test makes on its stack, which hold
  // just its address.
  QVGraph chart;
  std::vector<std::string> boxes;
  MessageBoxHandler previous;
};

TEST_F(ExtendedViewTest, ShowsTheExternalChartWithoutADocument) {
  QVEGraphView view;
  Child(&view);
  EXPECT_FALSE(view.GetDocumentNotify());
  EXPECT_FALSE(view.GetDragFeedback());
  EXPECT_EQ(view.GetDocument(), nullptr);
  // Nothing attached: nothing drawn, nothing found.
  EXPECT_EQ(view.GetGraph(), nullptr);
  EXPECT_NE(Painted(&view, CPoint(50, 50)), kRed);
  EXPECT_EQ(view.ComponentFromPoint(50, 50), nullptr);

  Box(&chart, CRect(0, 0, 400, 300), kRed);
  view.m_pExternalGraph = &chart;
  EXPECT_EQ(view.GetGraph(), &chart);
  EXPECT_EQ(Painted(&view, CPoint(50, 50)), kRed);
  view.DestroyWindow();  // not auto-deleting: the object outlives its window
  EXPECT_EQ(view.m_pExternalGraph, &chart);
}

TEST_F(ExtendedViewTest, ComponentFromPointTakesTheTopmost) {
  // With m_bAutoDelete set, the DestroyWindow at the end also deletes the view, so it must not be
  // touched after that.
  auto* view = Child(new QVEScrollView);
  view->m_bAutoDelete = TRUE;
  QVGraphBackground* under = Box(&chart, CRect(10, 10, 200, 200), kRed);
  QVGraphBackground* over = Box(&chart, CRect(100, 100, 300, 250), RGB(0, 0, 255));
  view->m_pExternalGraph = &chart;
  // The boxes share the square from 100 to 200. The point (50, 50) lies in the lower box alone,
  // (150, 150) in both, (250, 240) in the upper alone and (350, 280) in neither, which gives null.
  EXPECT_EQ(view->ComponentFromPoint(50, 50), under);
  EXPECT_EQ(view->ComponentFromPoint(150, 150), over);
  EXPECT_EQ(view->ComponentFromPoint(250, 240), over);
  EXPECT_EQ(view->ComponentFromPoint(350, 280), nullptr);
  view->DestroyWindow();
}

TEST_F(ExtendedViewTest, AutoDeleteEndsTheViewWithItsWindow) {
  bool gone = false;
  auto* view = Child(new CountedView(&gone));
  view->m_bAutoDelete = TRUE;
  view->DestroyWindow();
  EXPECT_TRUE(gone);

  gone = false;
  // Without the flag the object survives its window, and the test has to delete it.
  auto* kept = Child(new CountedView(&gone));
  kept->DestroyWindow();
  EXPECT_FALSE(gone);
  delete kept;
  EXPECT_TRUE(gone);
}

TEST_F(ExtendedViewTest, RightClickZoomsOutInThePlainViewOnly) {
  QVEGraphView view;
  Child(&view);
  view.m_pExternalGraph = &chart;
  QVGraphDisplay* d = Zoomed(&view);
  ASSERT_TRUE(view.CanZoomOut());
  // A minimum index of -1 stands for an unrestricted display, so another value proves the band
  // narrowed it; the right click below must bring -1 back.
  ASSERT_NE(d->GetMinIndex(), -1);
  CCmdUI ui;
  ui.m_nID = ID_CHART_ZOOM_OUT;
  view.UpdateZoomOutUI(&ui);
  EXPECT_TRUE(ui.m_bEnabled);
  // A null command object is passed too, and the call has to cope with it.
  view.UpdateZoomOutUI(nullptr);
  view.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 100));
  EXPECT_FALSE(view.CanZoomOut());
  EXPECT_EQ(d->GetMinIndex(), -1);
  view.DestroyWindow();

  QVEScrollView scroll;
  Child(&scroll);
  // A second chart is needed because the first already carries a display and values; the same drag
  // is repeated on it by hand.
  QVGraph other;
  scroll.m_pExternalGraph = &other;
  auto* sd = new QVGraphDisplay;
  other.AddComponent(sd);
  QVGraph::ApplyDisplayTypes(sd->GetStyle(), LINE << 16, AXIS_CLASSIC << 24);
  sd->SetDataRect(60, 40, 360, 260, TRUE);
  for (int i = 0; i <= 10; ++i) other.SetValue(i, 0, i * 10.0);
  Painted(&scroll, CPoint(0, 0));
  scroll.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 50));
  scroll.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(250, 60));
  scroll.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(250, 60));
  ASSERT_TRUE(scroll.CanZoomOut());
  scroll.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 100));
  EXPECT_TRUE(scroll.CanZoomOut());
  // The window has to end here: other is declared after scroll and so is destroyed before it,
  // while scroll still holds its address.
  scroll.DestroyWindow();
}

TEST_F(ExtendedViewTest, ClickingDoesNotMakeItTheActiveView) {
  auto frame = std::make_unique<CFrameWnd>();
  ASSERT_TRUE(frame->CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  QVEGraphView view;
  ASSERT_TRUE(view.Create(nullptr, "chart", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), frame.get(), 1));
  // An ordinary MFC view makes itself the frame's active view when it gets this message. Here the
  // click is still accepted with MA_ACTIVATE, but the frame's active view stays null.
  EXPECT_EQ(view.SendMessage(WM_MOUSEACTIVATE, (WPARAM)frame->GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_ACTIVATE);
  EXPECT_EQ(frame->GetActiveView(), nullptr);
  view.DestroyWindow();
  frame.release()->DestroyWindow();  // frames delete themselves
}

TEST_F(ExtendedViewTest, PageSetupAndPrintPrintsOnlyAfterOk) {
  CPageCollector pages;
  // At 100 dots per inch with no offset, the page is 10 x 7 inches and wholly printable.
  LX_PRINTER spec;
  spec.dpiX = spec.dpiY = 100;
  spec.pageWidth = spec.physicalWidth = 1000;
  spec.pageHeight = spec.physicalHeight = 700;
  spec.offsetX = spec.offsetY = 0;
  LxAddPrinter("Extended printer", spec, &pages);
  QVEGraphView view;
  Child(&view);
  view.m_pExternalGraph = &chart;
  Box(&chart, CRect(0, 0, 1900, 1300), kRed);
  chart.SetSurfaceRect(0, 0, 1900, 1300, TRUE);  // two pages across and two down

  {
    // Cancelling the page setup must leave the view's layout fields untouched and start no
    // document.
    InputScript script({[&] {
      if (CWnd* dialog = CWnd::GetActiveWindow()) dialog->SendMessage(WM_COMMAND, IDCANCEL);
    }});
    view.PageSetupAndPrint();
  }
  EXPECT_FALSE(view.m_bUsePrintLayout);
  EXPECT_EQ(view.m_nPrintLayout, 0);
  EXPECT_EQ(pages.m_documentsEnded, 0);

  // OK in the page setup with a size outside the page (custom, 18 x 12
  // inches at 100 dpi), then OK in the print dialog.
  {
    InputScript script({
        [&] {
          CWnd* dialog = CWnd::GetActiveWindow();
          dialog->SendDlgItemMessage(IDC_UNITS_INCHES, BM_CLICK);
          // The units and the custom size are chosen before the figures are typed, so 18 and 12
          // are entered as inches.
          dialog->SendDlgItemMessage(IDC_SIZE_CUSTOM, BM_CLICK);
          dialog->SetDlgItemText(IDC_CHART_WIDTH, "18");
          dialog->SetDlgItemText(IDC_CHART_HEIGHT, "12");
          dialog->SendMessage(WM_COMMAND, IDOK);
        },
        [&] {
          CWnd* dialog = CWnd::GetActiveWindow();
          EXPECT_FALSE(dialog->GetDlgItem(IDC_PRINT_TO_FILE)->IsWindowVisible());
          dialog->SendMessage(WM_COMMAND, IDOK);
        },
        [&] {
          // A spare step: should a further dialog come up, it is cancelled instead of being left
          // waiting.
          if (CWnd* dialog = CWnd::GetActiveWindow()) dialog->SendMessage(WM_COMMAND, IDCANCEL);
        },
    });
    view.PageSetupAndPrint();
  }
  // The printer was registered with the address of the local collector, so it is removed before
  // the assertion below can leave the test early.
  LxRemovePrinter("Extended printer");
  EXPECT_TRUE(view.m_bUsePrintLayout);
  EXPECT_EQ(view.m_nPrintLayout, 13);
  EXPECT_EQ(pages.m_documentsEnded, 1);
  ASSERT_EQ(pages.m_pages.size(), 4u);
  EXPECT_EQ(pages.m_docName, "Owner window");
  // The chart prints at 1800 x 1200 dots on pages of 1000 x 700, which takes two across and two
  // down. The last page holds the remaining 800 x 500, so (500, 400) still falls on the red box.
  EXPECT_EQ(pages.m_pages[3].GetPixel(500, 400), kRed);
  // The chart's own surface is back.
  EXPECT_EQ(chart.GetSurfaceRect(), CRect(0, 0, 1900, 1300));
  EXPECT_TRUE(boxes.empty());
  view.DestroyWindow();
}

TEST_F(ExtendedViewTest, HostFacingViewDrawsNothingItself) {
  CMultiDocTemplate tmpl(0, RUNTIME_CLASS(CGraphDoc), RUNTIME_CLASS(CFrameWnd), RUNTIME_CLASS(CTBWQVGraphView));
  tmpl.m_strDocStrings = "\nChart\nChart";
  auto* doc = static_cast<CGraphDoc*>(tmpl.OpenDocumentFile(nullptr, TRUE));
  ASSERT_NE(doc, nullptr);
  // The box would turn the tested pixel red if this view painted the chart like the others.
  Box(&doc->m_graph, CRect(0, 0, 400, 300), kRed);
  POSITION pos = doc->GetFirstViewPosition();
  CView* view = doc->GetNextView(pos);
  ASSERT_TRUE(view->IsKindOf(RUNTIME_CLASS(QVGraphView)));
  EXPECT_EQ(view->GetRuntimeClass(), RUNTIME_CLASS(CTBWQVGraphView));
  EXPECT_NE(Painted(view, CPoint(20, 20)), kRed);
  tmpl.CloseAllDocuments(FALSE);
}

}  // namespace
