#include <algorithm>

#include "user_testing.h"

namespace {

using UserInput = UserTest;

TEST_F(UserInput, MouseGoesToTheWindowUnderTheCursorInClientCoordinates) {
  LogWnd back, front;
  ASSERT_TRUE(back.CreatePopup(CRect(0, 0, 200, 200)));
  ASSERT_TRUE(front.CreatePopup(CRect(50, 50, 100, 100), WS_POPUP | WS_VISIBLE | WS_BORDER));
  PumpWaitingMessages();
  back.log.clear();
  front.log.clear();
  InjectMouseMove(60, 70);
  InjectMouseMove(20, 30);
  PumpWaitingMessages();
  // Consecutive moves fold into the last one.
  EXPECT_EQ(front.Joined(), "");
  EXPECT_EQ(back.Joined(), "move 20,30");
  InjectMouseMove(61, 71);
  PumpWaitingMessages();
  EXPECT_EQ(front.Joined(), "move 10,20");  // one pixel of border before the client area
  POINT pt;
  GetCursorPos(&pt);
  EXPECT_EQ(pt.x, 61);
  front.DestroyWindow();
  back.DestroyWindow();
}

TEST_F(UserInput, CaptureRoutesMovesOutsideTheWindowToTheCapturingWindow) {
  LogWnd view, other;
  ASSERT_TRUE(view.CreatePopup(CRect(100, 100, 200, 200)));
  ASSERT_TRUE(other.CreatePopup(CRect(300, 100, 400, 200)));
  InjectMouseButton(VK_LBUTTON, TRUE, 150, 150);
  PumpWaitingMessages();
  view.SetCapture();
  EXPECT_EQ(GetCapture(), view.m_hWnd);
  view.log.clear();
  other.log.clear();
  InjectMouseMove(350, 120);
  InjectMouseButton(VK_LBUTTON, FALSE, 350, 120);
  PumpWaitingMessages();
  EXPECT_EQ(view.Joined(), "move 250,20 up 250,20");
  EXPECT_TRUE(other.log.empty());

  ReleaseCapture();
  EXPECT_EQ(view.log.back(), "capturechanged");
  InjectMouseMove(351, 121);
  PumpWaitingMessages();
  EXPECT_EQ(other.Joined(), "move 51,21");
  other.DestroyWindow();
  view.DestroyWindow();
}

TEST_F(UserInput, ClipCursorBoundsTheInjectedCursor) {
  LogWnd view;
  ASSERT_TRUE(view.CreatePopup(CRect(0, 0, 300, 300)));
  CRect clip(10, 20, 110, 120);
  ClipCursor(&clip);
  RECT got;
  GetClipCursor(&got);
  EXPECT_EQ(CRect(got), clip);
  struct Case {
    POINT in, out;
  } cases[] = {{{50, 50}, {50, 50}}, {{0, 0}, {10, 20}}, {{500, 60}, {109, 60}}, {{200, 500}, {109, 119}},
               {{110, 120}, {109, 119}}};
  for (const Case& c : cases) {
    InjectMouseMove(c.in.x, c.in.y);
    POINT pt;
    GetCursorPos(&pt);
    EXPECT_EQ(pt.x, c.out.x) << c.in.x << "," << c.in.y;
    EXPECT_EQ(pt.y, c.out.y) << c.in.x << "," << c.in.y;
  }
  view.log.clear();
  PumpWaitingMessages();
  EXPECT_EQ(view.log.front(), "move 109,119");
  ClipCursor(nullptr);
  InjectMouseMove(250, 260);
  POINT pt;
  GetCursorPos(&pt);
  EXPECT_EQ(pt.x, 250);
  // A clipping rectangle set away from the cursor pulls the cursor inside.
  CRect away(0, 0, 5, 5);
  ClipCursor(&away);
  GetCursorPos(&pt);
  EXPECT_EQ(pt.x, 4);
  EXPECT_EQ(pt.y, 4);
  view.DestroyWindow();
}

TEST_F(UserInput, ClickActivatesUnlessTheWindowSaysOtherwise) {
  LogWnd first, second;
  ASSERT_TRUE(first.CreatePopup(CRect(0, 0, 100, 100)));
  ASSERT_TRUE(second.CreatePopup(CRect(200, 0, 300, 100)));
  EXPECT_EQ(GetActiveWindow(), second.m_hWnd);  // shown last
  PumpWaitingMessages();
  InjectMouseMove(10, 10);
  PumpWaitingMessages();
  first.log.clear();
  second.log.clear();
  InjectMouseButton(VK_LBUTTON, TRUE, 10, 10);
  InjectMouseButton(VK_LBUTTON, FALSE, 10, 10);
  PumpWaitingMessages();
  EXPECT_EQ(first.Joined(), "mouseactivate activate setfocus down 10,10 L up 10,10");
  EXPECT_EQ(GetActiveWindow(), first.m_hWnd);
  EXPECT_EQ(GetFocus(), first.m_hWnd);
  EXPECT_EQ(second.Joined(), "killfocus deactivate");

  second.mouseActivate = MA_NOACTIVATEANDEAT;
  InjectMouseMove(210, 10);
  PumpWaitingMessages();
  second.log.clear();
  InjectMouseButton(VK_LBUTTON, TRUE, 210, 10);
  InjectMouseButton(VK_LBUTTON, FALSE, 210, 10);
  PumpWaitingMessages();
  EXPECT_EQ(second.Joined(), "mouseactivate up 10,10");
  EXPECT_EQ(GetActiveWindow(), first.m_hWnd);
  second.DestroyWindow();
  first.DestroyWindow();
}

TEST_F(UserInput, DoubleClicksNeedTheClassStyleTimeAndPlace) {
  LogWnd plain, dbl;
  ASSERT_TRUE(plain.CreateEx(0, AfxRegisterWndClass(0), "plain", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100),
                             nullptr, 0));
  ASSERT_TRUE(dbl.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "dbl", WS_POPUP | WS_VISIBLE, CRect(200, 0, 300, 100),
                           nullptr, 0));
  auto click = [](int x) {
    InjectMouseButton(VK_LBUTTON, TRUE, x, 10);
    InjectMouseButton(VK_LBUTTON, FALSE, x, 10);
    PumpWaitingMessages();
  };
  dbl.log.clear();
  click(210);
  click(211);
  EXPECT_EQ(dbl.log[dbl.log.size() - 2], "dblclk 11,10");
  click(211);  // a third press starts a new pair
  EXPECT_EQ(dbl.log[dbl.log.size() - 2], "down 11,10 L");
  AdvanceMessageClock(GetDoubleClickTime() + 1);
  click(211);
  EXPECT_EQ(dbl.log[dbl.log.size() - 2], "down 11,10 L");
  plain.log.clear();
  click(10);
  click(10);
  EXPECT_EQ(plain.log[plain.log.size() - 2], "down 10,10 L");
  dbl.DestroyWindow();
  plain.DestroyWindow();
}

TEST_F(UserInput, KeysGoToTheFocusAndBecomeCharacters) {
  LogWnd top, edit;
  ASSERT_TRUE(top.CreatePopup(CRect(0, 0, 100, 100)));
  ASSERT_TRUE(edit.CreateChild(&top, CRect(0, 0, 50, 20), 7));
  edit.SetFocus();
  EXPECT_EQ(top.log.back(), "killfocus");
  PumpWaitingMessages();
  edit.log.clear();
  InjectKey(VK_SHIFT, TRUE);
  InjectKey('A', TRUE);
  InjectKey('A', FALSE);
  InjectKey(VK_SHIFT, FALSE);
  InjectKey('B', TRUE);
  PumpWaitingMessages();
  EXPECT_EQ(edit.Joined(), "key 16 key 65 char A key 66 char b");
  EXPECT_LT(GetKeyState('B'), 0);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  InjectKey('B', FALSE);
  PumpWaitingMessages();
  EXPECT_GE(GetKeyState('B'), 0);
  top.DestroyWindow();
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(UserInput, DisabledWindowsGetNoMouseAndHandOverToTheirParent) {
  LogWnd top, child;
  ASSERT_TRUE(top.CreatePopup(CRect(0, 0, 100, 100)));
  ASSERT_TRUE(child.CreateChild(&top, CRect(10, 10, 50, 50), 1));
  child.EnableWindow(FALSE);
  PumpWaitingMessages();
  top.log.clear();
  InjectMouseMove(20, 20);
  PumpWaitingMessages();
  EXPECT_EQ(top.Joined(), "move 20,20");
  EXPECT_EQ(std::count(child.log.begin(), child.log.end(), "move 10,10"), 0);
  top.EnableWindow(FALSE);
  PumpWaitingMessages();
  top.log.clear();
  InjectMouseMove(30, 30);
  PumpWaitingMessages();
  EXPECT_TRUE(top.log.empty());
  top.DestroyWindow();
}

}  // namespace
