#include "user_testing.h"

namespace {

class ScrollWnd : public LogWnd {
protected:
  afx_msg void OnVScroll(UINT code, UINT, CWnd*) { Log("vscroll " + std::to_string(code)); }
  afx_msg void OnSize(UINT, int cx, int cy) { Log("size " + std::to_string(cx) + "," + std::to_string(cy)); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ScrollWnd, LogWnd)
  ON_WM_VSCROLL()
  ON_WM_SIZE()
END_MESSAGE_MAP()

using UserScrollBars = UserTest;

TEST_F(UserScrollBars, BarsComeWithARangeAndSendLineAndPageRequests) {
  ScrollWnd wnd;
  ASSERT_TRUE(wnd.CreatePopup(CRect(0, 0, 200, 100)));
  wnd.log.clear();
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 199, 50, 500, 0};
  EXPECT_EQ(SetScrollInfo(wnd.m_hWnd, SB_VERT, &info, TRUE), 150);  // the last page starts at 150
  EXPECT_TRUE(wnd.GetStyle() & WS_VSCROLL);
  int cx = GetSystemMetrics(SM_CXVSCROLL);
  EXPECT_EQ(wnd.Joined(), "size " + std::to_string(200 - cx) + ",100");
  CRect client;
  wnd.GetClientRect(&client);
  EXPECT_EQ(client.Width(), 200 - cx);

  wnd.log.clear();
  InjectMouseButton(VK_LBUTTON, TRUE, 200 - cx / 2, 100 - 2);  // the bottom arrow
  InjectMouseButton(VK_LBUTTON, FALSE, 200 - cx / 2, 100 - 2);
  InjectMouseButton(VK_LBUTTON, TRUE, 200 - cx / 2, 20);  // the track above the thumb at the end
  InjectMouseButton(VK_LBUTTON, FALSE, 200 - cx / 2, 20);
  PumpWaitingMessages();
  std::vector<std::string> scrolls;
  for (const auto& line : wnd.log)
    if (line.rfind("vscroll", 0) == 0) scrolls.push_back(line);
  std::vector<std::string> expected{"vscroll 1", "vscroll 8", "vscroll 2", "vscroll 8"};
  EXPECT_EQ(scrolls, expected);

  EXPECT_EQ(wnd.SetScrollPos(SB_VERT, 20), 150);
  EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 20);
  // A range that fits the page takes the bar away again.
  info = SCROLLINFO{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 30, 50, 0, 0};
  SetScrollInfo(wnd.m_hWnd, SB_VERT, &info, TRUE);
  EXPECT_FALSE(wnd.GetStyle() & WS_VSCROLL);
  EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 0);
  wnd.DestroyWindow();
}

}  // namespace
