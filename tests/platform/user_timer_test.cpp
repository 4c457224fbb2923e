#include "user_testing.h"

namespace {

using UserTimers = UserTest;

TEST_F(UserTimers, FireOnTheManualClockAndStopAfterKillTimer) {
  LogWnd wnd;
  ASSERT_TRUE(wnd.CreatePopup(CRect(0, 0, 10, 10), WS_POPUP));
  wnd.log.clear();
  EXPECT_EQ(wnd.SetTimer(3860, 1500, nullptr), 3860u);
  AdvanceMessageClock(1499);
  PumpWaitingMessages();
  EXPECT_TRUE(wnd.log.empty());
  AdvanceMessageClock(1);
  PumpWaitingMessages();
  EXPECT_EQ(wnd.Joined(), "timer 3860");

  // Missed ticks fold into one message and the rhythm is kept.
  AdvanceMessageClock(4400);  // now 5900: ticks at 3000, 4500 were missed
  PumpWaitingMessages();
  EXPECT_EQ(wnd.Joined(), "timer 3860 timer 3860");
  AdvanceMessageClock(99);  // 5999
  PumpWaitingMessages();
  EXPECT_EQ(wnd.log.size(), 2u);
  AdvanceMessageClock(1);  // 6000
  PumpWaitingMessages();
  EXPECT_EQ(wnd.log.size(), 3u);

  EXPECT_TRUE(wnd.KillTimer(3860));
  EXPECT_FALSE(wnd.KillTimer(3860));
  AdvanceMessageClock(10000);
  PumpWaitingMessages();
  EXPECT_EQ(wnd.log.size(), 3u);
  wnd.DestroyWindow();
}

TEST_F(UserTimers, SettingTheSameIdentifierRestartsTheTimer) {
  LogWnd wnd;
  ASSERT_TRUE(wnd.CreatePopup(CRect(0, 0, 10, 10), WS_POPUP));
  wnd.log.clear();
  wnd.SetTimer(2000, 5000, nullptr);
  AdvanceMessageClock(4000);
  wnd.SetTimer(2000, 5000, nullptr);  // a tip shown again starts its timeout again
  AdvanceMessageClock(4000);
  PumpWaitingMessages();
  EXPECT_TRUE(wnd.log.empty());
  AdvanceMessageClock(1000);
  PumpWaitingMessages();
  EXPECT_EQ(wnd.Joined(), "timer 2000");
  wnd.DestroyWindow();
}

TEST_F(UserTimers, DestroyingTheWindowEndsItsTimersAndProceduresAreCalled) {
  LogWnd wnd;
  ASSERT_TRUE(wnd.CreatePopup(CRect(0, 0, 10, 10), WS_POPUP));
  wnd.SetTimer(1, 10, nullptr);
  HWND hwnd = wnd.m_hWnd;
  wnd.DestroyWindow();
  AdvanceMessageClock(100);
  EXPECT_EQ(PumpWaitingMessages(), 0);
  EXPECT_EQ(SetTimer(hwnd, 1, 10, nullptr), 0u);

  static int calls;
  calls = 0;
  UINT_PTR id = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) { ++calls; });
  ASSERT_NE(id, 0u);
  AdvanceMessageClock(20);
  PumpWaitingMessages();
  EXPECT_EQ(calls, 1);
  KillTimer(nullptr, id);
}

TEST_F(UserTimers, GetMessageLetsManualTimePassWhileIdle) {
  LogWnd wnd;
  ASSERT_TRUE(wnd.CreatePopup(CRect(0, 0, 10, 10), WS_POPUP));
  DWORD start = GetMessageClock();
  wnd.SetTimer(5, 250, nullptr);
  MSG msg;
  ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, (UINT)WM_TIMER);
  EXPECT_EQ(GetMessageClock() - start, 250u);
  wnd.DestroyWindow();
}

}  // namespace
