/*
 * Checks the size, placement, lifetime and painting of a small text window shown near a point.
 * Expected sizes come from measuring text in the same stock font and adding system border widths,
 * so they hold for different fonts and metrics. Timeouts run on a message clock that the tests
 * advance by hand, and waiting messages must be pumped before an effect can be seen.
 */
#include <string>

#include "lxchart/views/qvgraphtip.h"
#include "platform/gdi/gdi.h"
#include "platform/user_testing.h"

namespace {

class TipTest : public UserTest {
protected:
  void TearDown() override {
    // Some tests end with the tip still showing, so it is hidden before the base class cleans up.
    tip.HideTip();
    UserTest::TearDown();
  }
  // Width of the widest line and height of one line in the tip's font.
  static CSize Measure(const char* widest) {
    CWnd* desktop = CWnd::GetDesktopWindow();
    CDC* dc = desktop->GetDC();
    CGdiObject* old = dc->SelectStockObject(DEFAULT_GUI_FONT);
    const CSize size = dc->GetTextExtent(widest, (int)strlen(widest));
    // The previous font goes back into the device context before the context is released.
    dc->SelectObject(old);
    desktop->ReleaseDC(dc);
    return size;
  }
  static CRect WindowRect(CWnd& wnd) {
    CRect r;
    wnd.GetWindowRect(&r);
    return r;
  }
  QVGraphTip tip;
};

TEST_F(TipTest, SizeFollowsTheWidestLineAndTheLineCount) {
  tip.ShowTip("a\nbb\nthe widest line", 300, 300, (HWND) nullptr);
  ASSERT_TRUE(tip.IsTipVisible());
  const CSize line = Measure("the widest line");
  const CRect r = WindowRect(tip);
  EXPECT_EQ(r.Width(), line.cx + 4 * GetSystemMetrics(SM_CXBORDER));
  EXPECT_EQ(r.Height(), 3 * line.cy + 4 * GetSystemMetrics(SM_CYBORDER));
  // Above and right of the point.
  EXPECT_EQ(r.left, 300);
  EXPECT_EQ(r.bottom, 300 - 5);
}

TEST_F(TipTest, EmptyTextAndTrailingBreak) {
  tip.ShowTip("", 300, 300, (HWND) nullptr);
  CRect r = WindowRect(tip);
  // Empty text still gets a width of 4 plus the borders, but no line height.
  EXPECT_EQ(r.Width(), 4 + 4 * GetSystemMetrics(SM_CXBORDER));
  EXPECT_EQ(r.Height(), 4 * GetSystemMetrics(SM_CYBORDER));
  tip.ShowTip("one\n", 300, 300, (HWND) nullptr);  // reuses the window
  r = WindowRect(tip);
  // A trailing break adds no empty second line.
  EXPECT_EQ(r.Height(), Measure("one").cy + 4 * GetSystemMetrics(SM_CYBORDER));
}

TEST_F(TipTest, NearTheEdgesItMovesLeftOrBelow) {
  CRect screen;
  CWnd::GetDesktopWindow()->GetClientRect(&screen);
  tip.ShowTip("value 12.5", screen.right - 3, 10, (HWND) nullptr);
  const CRect r = WindowRect(tip);
  // Only 3 pixels remain to the right, so the tip ends at the point instead of starting there.
  EXPECT_EQ(r.right, screen.right - 3);
  // There is no room above y = 10, so the top lands one tip height plus 5 pixels below the point.
  EXPECT_EQ(r.top, 10 + r.Height() + 5);
}

TEST_F(TipTest, HidesAfterItsTimeoutOrWhenTheMouseMovesOverIt) {
  tip.SetTimeout(1000);
  tip.ShowTip("x", 300, 300, (HWND) nullptr);
  AdvanceMessageClock(999);
  PumpWaitingMessages();
  EXPECT_TRUE(tip.IsTipVisible());
  // 999 + 2 = 1001 passes the limit of 1000, and the timed-out tip loses its window as well.
  AdvanceMessageClock(2);
  PumpWaitingMessages();
  EXPECT_FALSE(tip.IsTipVisible());
  EXPECT_EQ(tip.GetSafeHwnd(), nullptr);

  tip.SetTimeout(0);  // stays until hidden
  tip.ShowTip("x", 300, 300, (HWND) nullptr);
  AdvanceMessageClock(60000);
  PumpWaitingMessages();
  EXPECT_TRUE(tip.IsTipVisible());
  const CRect r = WindowRect(tip);
  InjectMouseMove(r.left + 1, r.top + 1);
  PumpWaitingMessages();
  EXPECT_FALSE(tip.IsTipVisible());
}

TEST_F(TipTest, PaintsBackgroundFrameAndCentredLines) {
  tip.SetBkColor(RGB(10, 200, 30));
  tip.ShowTipFormat(300, 300, (CWnd*)nullptr, "%s\n%d", "value", 42);
  EXPECT_EQ(tip.m_strText, "value\n42");
  // Repainting at once ensures that the pixels read below are the tip's own.
  tip.InvalidateRect(nullptr);
  tip.UpdateWindow();
  CDC* dc = tip.GetWindowDC();
  const CRect r = WindowRect(tip);
  EXPECT_EQ(dc->GetPixel(0, 0), RGB(0, 0, 0));  // the frame
  // One pixel in from the bottom left corner is inside the frame but clear of the centred text, so
  // it shows the background.
  EXPECT_EQ(dc->GetPixel(1, r.Height() - 2), RGB(10, 200, 30));
  tip.ReleaseDC(dc);
}

TEST_F(TipTest, LongFormattedTextsAreNotCut) {
  // A text this long would show up any short fixed limit in the formatting.
  const std::string text(3000, 'v');
  tip.ShowTipFormat(300, 300, (HWND) nullptr, "%s", text.c_str());
  EXPECT_EQ(tip.m_strText.GetLength(), 3000);
}

}  // namespace
