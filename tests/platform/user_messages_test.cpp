#include "user_testing.h"

namespace {

#define WM_ADJUST (WM_USER + 16)
#define WM_CHANGED (WM_USER + 15)
#define ID_ZOOM_OUT 53506
#define ID_ZOOM_ALL 53500
#define ID_RANGE_FIRST 100

class BaseWnd : public CWnd {
public:
  std::vector<std::string> log;

protected:
  afx_msg LRESULT OnChanged(WPARAM, LPARAM) {
    log.push_back("base changed");
    return 15;
  }
  afx_msg void OnZoomOutAll() { log.push_back("base zoom all"); }
  afx_msg void OnTimer(UINT_PTR) { log.push_back("base timer"); }
  DECLARE_MESSAGE_MAP()
};

class DerivedWnd : public BaseWnd {
public:
  int zoomDepth = 0;
  int rangeHit = -1;
  CString textSeenByDefault;

protected:
  afx_msg LRESULT OnAdjust(WPARAM handle, LPARAM rect) {
    // The owner may change the proposed rectangle in place.
    reinterpret_cast<RECT*>(rect)->right = 40;
    log.push_back("adjust " + std::to_string(handle));
    return 0;
  }
  afx_msg void OnTimer(UINT_PTR id) {
    log.push_back("derived timer " + std::to_string(id));
    if (id == 2) BaseWnd::OnTimer(id);
  }
  afx_msg void OnZoomOut() { log.push_back("zoom out"); }
  afx_msg void OnUpdateZoomOut(CCmdUI* ui) { ui->Enable(zoomDepth > 0); }
  afx_msg void OnRange(UINT id) { rangeHit = (int)id; }
  afx_msg void OnLButtonDown(UINT, CPoint) {
    // Default processing reaches the window class behind the map.
    const MSG* current = GetCurrentMessage();
    log.push_back("down current " + std::to_string(current->message == WM_LBUTTONDOWN));
    Default();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseWnd, CWnd)
  ON_MESSAGE(WM_CHANGED, OnChanged)
  ON_COMMAND(ID_ZOOM_ALL, OnZoomOutAll)
  ON_WM_TIMER()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(DerivedWnd, BaseWnd)
  ON_MESSAGE(WM_ADJUST, OnAdjust)
  ON_WM_TIMER()
  ON_WM_LBUTTONDOWN()
  ON_COMMAND(ID_ZOOM_OUT, OnZoomOut)
  ON_UPDATE_COMMAND_UI(ID_ZOOM_OUT, OnUpdateZoomOut)
  ON_UPDATE_COMMAND_UI(ID_ZOOM_ALL, OnUpdateZoomOut)
  ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_FIRST + 9, OnRange)
END_MESSAGE_MAP()

using UserMessages = UserTest;

TEST_F(UserMessages, MapDispatchesUserMessagesCommandsAndBaseEntries) {
  DerivedWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "map", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));

  RECT proposed{0, 0, 10, 10};
  wnd.SendMessage(WM_ADJUST, 3, (LPARAM)&proposed);
  EXPECT_EQ(proposed.right, 40);
  EXPECT_EQ(wnd.SendMessage(WM_CHANGED), 15);  // found in the base class's map

  wnd.SendMessage(WM_TIMER, 1);
  wnd.SendMessage(WM_TIMER, 2);  // the derived handler calls the base one explicitly
  wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_ZOOM_OUT, 0));
  wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_ZOOM_ALL, 0));
  wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_RANGE_FIRST + 4, 0));
  EXPECT_EQ(wnd.rangeHit, ID_RANGE_FIRST + 4);
  EXPECT_EQ(wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_RANGE_FIRST + 10, 0)), 0);  // nobody handles it

  std::vector<std::string> expected{"adjust 3",   "base changed",  "derived timer 1", "derived timer 2",
                                    "base timer", "zoom out",      "base zoom all"};
  EXPECT_EQ(wnd.log, expected);
  wnd.DestroyWindow();
}

TEST_F(UserMessages, UpdateCommandUiAsksTheHandlerAndDisablesUnhandledCommands) {
  DerivedWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "ui", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
  CCmdUI ui;
  ui.m_nID = ID_ZOOM_OUT;
  EXPECT_TRUE(ui.DoUpdate(&wnd, TRUE));
  EXPECT_FALSE(ui.m_bEnabled);
  wnd.zoomDepth = 1;
  EXPECT_TRUE(ui.DoUpdate(&wnd, TRUE));
  EXPECT_TRUE(ui.m_bEnabled);

  CCmdUI orphan;
  orphan.m_nID = 999;
  EXPECT_FALSE(orphan.DoUpdate(&wnd, TRUE));
  EXPECT_FALSE(orphan.m_bEnabled);
  CCmdUI withHandlerOnly;
  withHandlerOnly.m_nID = ID_RANGE_FIRST;  // a command handler but no update handler
  EXPECT_FALSE(withHandlerOnly.DoUpdate(&wnd, TRUE));
  EXPECT_TRUE(withHandlerOnly.m_bEnabled);
  wnd.DestroyWindow();
}

TEST_F(UserMessages, DefaultReachesTheWindowClassWithTheOriginalMessage) {
  DerivedWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "caption", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
  wnd.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(1, 1));
  EXPECT_EQ(wnd.log.back(), "down current 1");
  // Unmapped messages go to the class: text is kept by the window system.
  wnd.SetWindowText("renamed");
  CString text;
  wnd.GetWindowText(text);
  EXPECT_STREQ(text, "renamed");
  char small[4];
  EXPECT_EQ(wnd.GetWindowText(small, sizeof small), 3);
  EXPECT_STREQ(small, "ren");
  wnd.DestroyWindow();
}

class OrderWnd : public CWnd {
public:
  std::vector<UINT> seen;

protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message >= WM_USER) {
      seen.push_back(message - WM_USER);
      if (message == WM_USER + 1) {
        PostMessage(WM_USER + 2);
        SendMessage(WM_USER + 3);
        PostMessage(WM_USER + 4);
      }
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST_F(UserMessages, SentMessagesRunAtOnceAndPostedOnesInOrderThroughTheLoop) {
  OrderWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "order", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  wnd.PostMessage(WM_USER + 0);
  wnd.SendMessage(WM_USER + 1);
  EXPECT_EQ(wnd.seen, (std::vector<UINT>{1, 3}));
  PumpWaitingMessages();
  EXPECT_EQ(wnd.seen, (std::vector<UINT>{1, 3, 0, 2, 4}));

  // Posted messages come before input, which comes before the quit request.
  PostQuitMessage(7);
  wnd.PostMessage(WM_USER + 5);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, (UINT)WM_USER + 5);
  EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, (UINT)WM_QUIT);
  EXPECT_EQ(msg.wParam, 7u);

  HWND gone = wnd.m_hWnd;
  wnd.DestroyWindow();
  EXPECT_FALSE(PostMessage(gone, WM_USER, 0, 0));
  EXPECT_EQ(SendMessage(gone, WM_USER, 0, 0), 0);
}

TEST_F(UserMessages, PeekMessageFiltersByRangeAndWindow) {
  LogWnd a, b;
  ASSERT_TRUE(a.CreatePopup(CRect(0, 0, 10, 10), WS_POPUP));
  ASSERT_TRUE(b.CreatePopup(CRect(0, 0, 10, 10), WS_POPUP));
  b.PostMessage(WM_USER + 1);
  a.PostMessage(WM_USER + 2);
  a.PostMessage(WM_TIMER + 0, 9);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, a.m_hWnd, WM_USER, WM_USER + 10, PM_REMOVE));
  EXPECT_EQ(msg.message, (UINT)WM_USER + 2);
  ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE));
  EXPECT_EQ(msg.hwnd, a.m_hWnd);
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, b.m_hWnd);
  PumpWaitingMessages();
  a.DestroyWindow();
  b.DestroyWindow();
}

}  // namespace
