#include "user_testing.h"

namespace {

using UserWindows = UserTest;

std::vector<std::string>* g_events;

class TreeWnd : public CWnd {
public:
  explicit TreeWnd(std::string name, bool selfDeleting = false) : m_name(std::move(name)), m_selfDeleting(selfDeleting) {}
  ~TreeWnd() override { g_events->push_back("delete " + m_name); }

protected:
  afx_msg void OnDestroy() {
    g_events->push_back("destroy " + m_name);
    Default();
  }
  afx_msg void OnNcDestroy() {
    g_events->push_back("ncdestroy " + m_name);
    CWnd::OnNcDestroy();
  }
  void PostNcDestroy() override {
    if (m_selfDeleting) delete this;
  }
  std::string m_name;
  bool m_selfDeleting;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TreeWnd, CWnd)
  ON_WM_DESTROY()
  ON_WM_NCDESTROY()
END_MESSAGE_MAP()

TEST_F(UserWindows, DestroyRunsParentsFirstThenFinishesChildrenFirstAndSelfDeletes) {
  std::vector<std::string> events;
  g_events = &events;
  auto* top = new TreeWnd("top", true);
  ASSERT_TRUE(top->CreateEx(0, nullptr, "top", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  auto* child = new TreeWnd("child", true);
  ASSERT_TRUE(child->Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 10, 10), top, 1));
  auto* grandchild = new TreeWnd("grandchild", true);
  ASSERT_TRUE(grandchild->Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 5, 5), child, 2));
  TreeWnd owned("owned");
  ASSERT_TRUE(owned.CreateEx(0, nullptr, "owned", WS_POPUP, CRect(0, 0, 5, 5), top, 0));
  EXPECT_EQ(owned.GetParent(), top);  // a pop-up's parent is its owner
  HWND topHandle = top->m_hWnd, childHandle = child->m_hWnd;

  top->DestroyWindow();
  std::vector<std::string> expected{"destroy owned",      "ncdestroy owned",  "destroy top",
                                    "destroy child",      "destroy grandchild", "ncdestroy grandchild",
                                    "delete grandchild",  "ncdestroy child",  "delete child",
                                    "ncdestroy top",      "delete top"};
  EXPECT_EQ(events, expected);
  EXPECT_FALSE(IsWindow(topHandle));
  EXPECT_FALSE(IsWindow(childHandle));
  EXPECT_EQ(owned.m_hWnd, nullptr);
  events.clear();
}

TEST_F(UserWindows, DeletingTheObjectDestroysItsWindow) {
  std::vector<std::string> events;
  g_events = &events;
  HWND handle;
  {
    TreeWnd wnd("scoped");
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 5, 5), nullptr, 0));
    handle = wnd.m_hWnd;
  }
  EXPECT_FALSE(IsWindow(handle));
  EXPECT_EQ(events.back(), "delete scoped");
}

TEST_F(UserWindows, FailedCreateLeavesNoWindow) {
  LogWnd wnd;
  wnd.createResult = -1;
  EXPECT_FALSE(wnd.CreatePopup(CRect(0, 0, 10, 10)));
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_EQ(wnd.Joined(), "create destroy");
  LogWnd orphan;
  EXPECT_FALSE(orphan.CreateChild(nullptr, CRect(0, 0, 1, 1), 1));
  EXPECT_FALSE(orphan.CreateEx(0, "NoSuchClass", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
}

TEST_F(UserWindows, RectanglesAndCoordinatesFollowTheFrame) {
  LogWnd top, child, inner;
  ASSERT_TRUE(top.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(100, 50, 400, 300), nullptr, 0));
  ASSERT_TRUE(child.CreateEx(WS_EX_CLIENTEDGE, nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 20, 110, 70),
                             &top, 5));
  ASSERT_TRUE(inner.CreateChild(&child, CRect(1, 2, 11, 12), 6));
  int frame = GetSystemMetrics(SM_CXFRAME), caption = GetSystemMetrics(SM_CYCAPTION);
  CRect client;
  top.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 300 - 2 * frame, 250 - 2 * frame - caption));
  child.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 100 - 6, 50 - 6));  // border 1 and client edge 2 on each side

  CPoint pt(0, 0);
  inner.ClientToScreen(&pt);
  EXPECT_EQ(pt, CPoint(100 + frame + 10 + 3 + 1, 50 + frame + caption + 20 + 3 + 2));
  inner.ScreenToClient(&pt);
  EXPECT_EQ(pt, CPoint(0, 0));
  CRect r;
  child.GetWindowRect(&r);
  EXPECT_EQ(r, CRect(100 + frame + 10, 50 + frame + caption + 20, 100 + frame + 110, 50 + frame + caption + 70));
  CPoint mapped(0, 0);
  inner.MapWindowPoints(&top, &mapped, 1);
  EXPECT_EQ(mapped, CPoint(10 + 3 + 1, 20 + 3 + 2));

  EXPECT_EQ(top.GetDlgItem(5), &child);
  EXPECT_EQ(top.GetDlgItem(6), nullptr);  // only direct children
  EXPECT_EQ(inner.GetParent(), &child);
  EXPECT_EQ(inner.GetTopLevelParent(), &top);
  EXPECT_TRUE(top.IsChild(&inner));
  EXPECT_FALSE(inner.IsWindowVisible());  // the top-level window was never shown
  top.ShowWindow(SW_SHOW);
  EXPECT_TRUE(inner.IsWindowVisible());

  child.MoveWindow(0, 0, 20, 20);
  child.GetClientRect(&client);
  EXPECT_EQ(client.Width(), 14);
  EXPECT_EQ(CWnd::FromHandle(GetDesktopWindow()), CWnd::GetDesktopWindow());
  CRect desk;
  CWnd::GetDesktopWindow()->GetClientRect(&desk);
  EXPECT_EQ(desk.Width(), GetSystemMetrics(SM_CXSCREEN));
  top.DestroyWindow();
}

TEST_F(UserWindows, PopupShownWithoutActivationLeavesTheActiveWindow) {
  LogWnd view, tip;
  ASSERT_TRUE(view.CreatePopup(CRect(0, 0, 300, 300)));
  ASSERT_EQ(GetActiveWindow(), view.m_hWnd);
  LPCTSTR cls = AfxRegisterWndClass(CS_BYTEALIGNCLIENT | CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW);
  EXPECT_STREQ(cls, AfxRegisterWndClass(0x1803));
  ASSERT_TRUE(tip.CreateEx(WS_EX_WINDOWEDGE, cls, "", WS_POPUP, CRect(0, 0, 0, 0), &view, 0));
  tip.MoveWindow(20, 30, 60, 16, TRUE);
  tip.log.clear();
  tip.ShowWindow(SW_SHOWNOACTIVATE);
  EXPECT_EQ(GetActiveWindow(), view.m_hWnd);
  EXPECT_EQ(GetFocus(), view.m_hWnd);
  EXPECT_TRUE(tip.IsWindowVisible());
  EXPECT_EQ(WindowFromPoint(POINT{25, 35}), tip.m_hWnd);  // above its owner
  CRect client;
  tip.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 60, 16));  // a window edge alone draws no frame
  tip.ShowWindow(SW_SHOW);
  EXPECT_EQ(GetActiveWindow(), tip.m_hWnd);
  tip.DestroyWindow();
  EXPECT_EQ(GetActiveWindow(), view.m_hWnd);  // back to the owner
  view.DestroyWindow();
}

TEST_F(UserWindows, TopmostWindowsStayAboveOthers) {
  LogWnd topmost, normal;
  ASSERT_TRUE(topmost.CreatePopup(CRect(0, 0, 100, 100), WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST | WS_EX_TOOLWINDOW));
  ASSERT_TRUE(normal.CreatePopup(CRect(0, 0, 100, 100)));
  EXPECT_EQ(WindowFromPoint(POINT{5, 5}), topmost.m_hWnd);
  normal.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(WindowFromPoint(POINT{5, 5}), normal.m_hWnd);
  normal.SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(WindowFromPoint(POINT{5, 5}), topmost.m_hWnd);
  normal.DestroyWindow();
  topmost.DestroyWindow();
}

TEST_F(UserWindows, FocusMovesWithMessagesAndHidingTakesItAway) {
  LogWnd top, a, b;
  ASSERT_TRUE(top.CreatePopup(CRect(0, 0, 100, 100)));
  ASSERT_TRUE(a.CreateChild(&top, CRect(0, 0, 10, 10), 1));
  ASSERT_TRUE(b.CreateChild(&top, CRect(20, 0, 30, 10), 2));
  a.SetFocus();
  a.log.clear();
  CWnd* previous = b.SetFocus();
  EXPECT_EQ(previous, &a);
  EXPECT_EQ(a.Joined(), "killfocus");
  EXPECT_EQ(CWnd::GetFocus(), &b);
  b.ShowWindow(SW_HIDE);
  EXPECT_EQ(CWnd::GetFocus(), &top);
  b.EnableWindow(TRUE);
  top.DestroyWindow();
}

}  // namespace
