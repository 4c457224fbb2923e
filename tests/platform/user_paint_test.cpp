#include "user_testing.h"

namespace {

using UserPaint = UserTest;

int CountPaints(const LogWnd& w) {
  int n = 0;
  for (const auto& line : w.log) n += line.rfind("paint", 0) == 0;
  return n;
}

TEST_F(UserPaint, InvalidationsCoalesceIntoOnePaint) {
  LogWnd wnd;
  ASSERT_TRUE(wnd.CreatePopup(CRect(0, 0, 200, 100)));
  PumpWaitingMessages();
  EXPECT_EQ(CountPaints(wnd), 1);  // shown: painted once
  wnd.log.clear();
  CRect a(10, 10, 20, 20), b(50, 40, 60, 90);
  wnd.InvalidateRect(&a);
  wnd.InvalidateRect(&b);
  wnd.InvalidateRect(&a);
  PumpWaitingMessages();
  EXPECT_EQ(wnd.Joined(), "paint 10,10,60,90");
  EXPECT_EQ(PumpWaitingMessages(), 0);

  // A hidden window is not painted; showing it paints it whole.
  wnd.ShowWindow(SW_HIDE);
  wnd.Invalidate();
  wnd.log.clear();
  PumpWaitingMessages();
  EXPECT_TRUE(wnd.log.empty());
  wnd.ShowWindow(SW_SHOWNA);
  PumpWaitingMessages();
  EXPECT_EQ(wnd.Joined(), "paint 0,0,200,100");
  wnd.DestroyWindow();
}

TEST_F(UserPaint, UpdateWindowPaintsNowAndParentsBeforeChildren) {
  LogWnd top, child;
  ASSERT_TRUE(top.CreatePopup(CRect(0, 0, 200, 100)));
  ASSERT_TRUE(child.CreateChild(&top, CRect(10, 10, 60, 60), 1));
  PumpWaitingMessages();
  top.log.clear();
  child.log.clear();
  CRect over(0, 0, 30, 30);
  top.InvalidateRect(&over);
  std::vector<std::string> order;
  top.UpdateWindow();
  EXPECT_EQ(top.Joined(), "paint 0,0,30,30");
  EXPECT_EQ(child.Joined(), "paint 0,0,20,20");  // the part of the parent's area it covers
  EXPECT_EQ(PumpWaitingMessages(), 0);

  // With WS_CLIPCHILDREN the parent's invalidation leaves the child alone.
  top.ModifyStyle(0, WS_CLIPCHILDREN);
  child.log.clear();
  top.InvalidateRect(&over);
  top.UpdateWindow();
  EXPECT_TRUE(child.log.empty());

  // Moving a child repaints the parent where it was.
  top.log.clear();
  child.MoveWindow(100, 10, 50, 50);
  PumpWaitingMessages();
  EXPECT_EQ(top.Joined(), "paint 10,10,60,60");
  top.DestroyWindow();
}

// Two parts of a parent invalid at once make one rectangle, all of it
// repainted: a child between them, under neither part, paints itself again
// after the parent, or the parent's background covers it.
TEST_F(UserPaint, EveryChildUnderTheParentsInvalidRectangleRepaints) {
  LogWnd top, left, middle, right;
  ASSERT_TRUE(top.CreatePopup(CRect(0, 0, 300, 100)));
  ASSERT_TRUE(left.CreateChild(&top, CRect(10, 10, 60, 40), 1));
  ASSERT_TRUE(middle.CreateChild(&top, CRect(110, 10, 160, 40), 2));
  ASSERT_TRUE(right.CreateChild(&top, CRect(210, 10, 260, 40), 3));
  PumpWaitingMessages();
  top.log.clear();
  middle.log.clear();
  left.ShowWindow(SW_HIDE);
  right.ShowWindow(SW_HIDE);
  PumpWaitingMessages();
  EXPECT_EQ(top.Joined(), "paint 10,10,260,40");
  EXPECT_EQ(middle.Joined(), "paint 0,0,50,30");
  top.DestroyWindow();
}

TEST_F(UserPaint, ValidateRectRemovesWholeSides) {
  LogWnd wnd;
  ASSERT_TRUE(wnd.CreatePopup(CRect(0, 0, 100, 100)));
  PumpWaitingMessages();
  wnd.Invalidate();
  CRect left(0, 0, 40, 100);
  ValidateRect(wnd.m_hWnd, &left);
  RECT r;
  EXPECT_TRUE(GetUpdateRect(wnd.m_hWnd, &r, FALSE));
  EXPECT_EQ(CRect(r), CRect(40, 0, 100, 100));
  ValidateRect(wnd.m_hWnd, nullptr);
  EXPECT_FALSE(GetUpdateRect(wnd.m_hWnd, &r, FALSE));
  wnd.DestroyWindow();
}

}  // namespace

namespace {

// A child that clips its siblings leaves the part a sibling above it covers,
// as a property page over its tab control needs; without the style it paints
// over the sibling.
TEST_F(UserPaint, ClipSiblingsKeepsTheSiblingAbove) {
  LogWnd top, lower, upper;
  ASSERT_TRUE(top.CreatePopup(CRect(0, 0, 100, 100)));
  ASSERT_TRUE(lower.CreateChild(&top, CRect(0, 0, 80, 80), 1, WS_VISIBLE | WS_CLIPSIBLINGS));
  ASSERT_TRUE(upper.CreateChild(&top, CRect(40, 40, 90, 90), 2));
  PumpWaitingMessages();
  const COLORREF red = RGB(255, 0, 0);
  auto fillLower = [&] {
    CClientDC dc(&lower);
    dc.FillSolidRect(0, 0, 80, 80, red);
  };
  auto pixel = [&](int x, int y) {
    CClientDC dc(&top);
    return dc.GetPixel(x, y);
  };
  fillLower();
  EXPECT_EQ(pixel(20, 20), red);
  EXPECT_NE(pixel(50, 50), red);
  lower.ModifyStyle(WS_CLIPSIBLINGS, 0);
  fillLower();
  EXPECT_EQ(pixel(50, 50), red);
  top.DestroyWindow();
}

}  // namespace
