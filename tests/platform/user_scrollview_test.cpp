#include "platform/gdi/printer.h"
#include "user_testing.h"

namespace {

// A picture with one blue square at (100, 100) to (150, 150).
class SquareView : public CScrollView {
public:
  void OnDraw(CDC* dc) override {
    dc->FillSolidRect(0, 0, 400, 300, RGB(255, 255, 255));
    dc->FillSolidRect(100, 100, 50, 50, RGB(0, 0, 255));
  }
};

class ScrollViewBaseTest : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    parent.CreatePopup(CRect(0, 0, 200, 150));
    view = new SquareView;
    ASSERT_TRUE(view->Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &parent, 1));
    view->SetScrollSizes(MM_TEXT, CSize(400, 300));
  }
  void TearDown() override {
    view->DestroyWindow();
    parent.DestroyWindow();
    UserTest::TearDown();
  }
  COLORREF Painted(CPoint p) {
    view->Invalidate();
    view->UpdateWindow();
    CDC* dc = view->GetDC();
    COLORREF c = dc->GetPixel(p.x, p.y);
    view->ReleaseDC(dc);
    return c;
  }
  LogWnd parent;
  SquareView* view = nullptr;
};

TEST_F(ScrollViewBaseTest, BarsAppearAndThePictureMovesWithThem) {
  EXPECT_TRUE(view->GetStyle() & WS_HSCROLL);
  EXPECT_TRUE(view->GetStyle() & WS_VSCROLL);
  EXPECT_EQ(view->GetTotalSize(), CSize(400, 300));
  EXPECT_EQ(Painted(CPoint(105, 105)), RGB(0, 0, 255));
  view->ScrollToPosition(CPoint(30, 20));
  EXPECT_EQ(view->GetScrollPosition(), CPoint(30, 20));
  EXPECT_EQ(Painted(CPoint(75, 85)), RGB(0, 0, 255));
  EXPECT_EQ(Painted(CPoint(65, 85)), RGB(255, 255, 255));

  // Default page a tenth of the total, a line a tenth of a page.
  view->SendMessage(WM_HSCROLL, SB_LINERIGHT);
  EXPECT_EQ(view->GetScrollPosition().x, 34);
  view->SendMessage(WM_VSCROLL, SB_PAGEDOWN);
  EXPECT_EQ(view->GetScrollPosition().y, 50);
  view->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 120));
  EXPECT_EQ(view->GetScrollPosition().x, 120);
  CRect client;
  view->GetClientRect(&client);
  view->SendMessage(WM_VSCROLL, SB_BOTTOM);
  EXPECT_EQ(view->GetScrollPosition().y, 300 - client.Height());
  view->SendMessage(WM_HSCROLL, SB_TOP);
  EXPECT_EQ(view->GetScrollPosition().x, 0);

  // A picture that fits needs no bars and does not scroll.
  view->SetScrollSizes(MM_TEXT, CSize(100, 80));
  EXPECT_FALSE(view->GetStyle() & WS_HSCROLL);
  EXPECT_FALSE(view->GetStyle() & WS_VSCROLL);
  EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0));
}

TEST_F(ScrollViewBaseTest, PrinterContextsAreNotScrolled) {
  view->ScrollToPosition(CPoint(30, 20));
  CPageCollector sink;
  LX_PRINTER spec;
  CDC printer;
  ASSERT_TRUE(printer.Attach(LxCreatePrinterDC(spec, &sink)));
  printer.m_bPrinting = TRUE;
  CPrintInfo info;
  view->OnPrepareDC(&printer, &info);
  EXPECT_EQ(printer.GetViewportOrg(), CPoint(0, 0));
  CClientDC screen(view);
  view->OnPrepareDC(&screen);
  EXPECT_EQ(screen.GetViewportOrg(), CPoint(-30, -20));
}

}  // namespace
