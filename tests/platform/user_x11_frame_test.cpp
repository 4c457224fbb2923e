// Top-level windows on an X display without a window manager: the caption's
// close button closes the window, the server's answers to moves keep the
// window where it was last put, and a frame whose modal dialog has closed
// passes the keys of the display on to its view again.
#include "x11_display_test.h"

#include <X11/keysym.h>

namespace {

using x11test::FindWindowAt;
using x11test::PumpUntil;
using x11test::ServerImage;

class KeyView : public CView {
  DECLARE_DYNCREATE(KeyView)
public:
  std::vector<UINT> keys;

protected:
  void OnDraw(CDC* dc) override {
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, RGB(255, 255, 255));
  }
  afx_msg void OnKeyDown(UINT key, UINT, UINT) { keys.push_back(key); }
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(KeyView, CView)
BEGIN_MESSAGE_MAP(KeyView, CView)
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

// Notes where the window system says the window went.
class PlacedWnd : public CWnd {
public:
  std::vector<CPoint> moves;

protected:
  afx_msg void OnMove(int x, int y) { moves.push_back(CPoint(x, y)); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PlacedWnd, CWnd)
  ON_WM_MOVE()
END_MESSAGE_MAP()

class FramesOnDisplay : public OnDisplayTest {
protected:
  ::Window Shown(CWnd* wnd) {
    CRect r;
    wnd->GetWindowRect(&r);
    ::Window id = 0;
    EXPECT_TRUE(PumpUntil([&] {
      id = FindWindowAt(probe, r.left, r.top, (unsigned)r.Width(), (unsigned)r.Height());
      return id != 0;
    }));
    return id;
  }
  // A press and release of the first button, sent to the X window at a point of it.
  void Click(::Window id, CPoint at) {
    for (bool press : {true, false}) x11test::SendButton(probe, id, at.x, at.y, 0, 0, press);
  }
};

TEST_F(FramesOnDisplay, TheCaptionsCloseButtonClosesTheWindow) {
  LogWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "closable", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 30, 340, 230), nullptr, 0));
  wnd.UpdateWindow();
  ::Window id = Shown(&wnd);
  ASSERT_NE(id, 0u);
  // The button, at the caption's right end, shows a cross in the button text colour.
  const int caption = GetSystemMetrics(SM_CYCAPTION), frame = GetSystemMetrics(SM_CXFRAME);
  CPoint centre(300 - frame - 2 - (caption - 3) / 2, frame + 1 + caption / 2 - 1);
  ServerImage image;
  ASSERT_TRUE(PumpUntil([&] { return image.Read(probe, id) && image.At(centre.x, centre.y) == 0x000000; }))
      << "no cross on the close button";
  EXPECT_GE(image.Count(centre.x - 6, centre.y - 6, centre.x + 7, centre.y + 7, 0x000000), 12);
  EXPECT_GE(image.Count(centre.x - 6, centre.y - 6, centre.x + 7, centre.y + 7, 0xD4D0C8), 20) << "the button's face";
  Click(id, centre);
  EXPECT_TRUE(PumpUntil([&] { return wnd.m_hWnd == nullptr; })) << "the window did not close";
  EXPECT_NE(wnd.Joined().find("destroy"), std::string::npos);
}

TEST_F(FramesOnDisplay, TheServersAnswerToAnEarlierMoveDoesNotUndoTheLast) {
  PlacedWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "placed", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 30, 340, 230), nullptr, 0));
  ASSERT_NE(Shown(&wnd), 0u);
  wnd.moves.clear();
  wnd.MoveWindow(60, 50, 300, 200);
  wnd.MoveWindow(80, 70, 320, 220);
  x11test::PumpFor(300);
  CRect window;
  wnd.GetWindowRect(&window);
  EXPECT_EQ(window, CRect(80, 70, 400, 290));
  CPoint client(0, 0);
  wnd.ClientToScreen(&client);
  EXPECT_EQ(wnd.moves, (std::vector<CPoint>{client - CPoint(20, 20), client})) << wnd.moves.size() << " moves";
  EXPECT_NE(Shown(&wnd), 0u) << "the X window is not where the window is";
  wnd.DestroyWindow();
}

TEST_F(FramesOnDisplay, KeysReachTheViewAgainAfterAModalDialogCloses) {
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(KeyView);
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->LoadFrame(0, WS_OVERLAPPEDWINDOW, nullptr, &context));
  frame->MoveWindow(40, 30, 300, 200);
  frame->ShowWindow(SW_SHOW);
  frame->UpdateWindow();
  auto* view = static_cast<KeyView*>(frame->GetActiveView());
  ASSERT_NE(view, nullptr);
  view->SetFocus();
  ::Window id = Shown(frame);
  ASSERT_NE(id, 0u);

  CDialog question;
  question.InitModalIndirect(x11test::kQuestion, frame);
  SetMessageWaitHook([&] {
    if (question.m_hWnd && question.IsWindowVisible()) question.EndDialog(IDOK);
  });
  EXPECT_EQ(question.DoModal(), IDOK);
  SetMessageWaitHook(nullptr);

  x11test::SendKey(probe, id, XK_a, true);
  EXPECT_TRUE(PumpUntil([&] { return !view->keys.empty(); })) << "the key never reached the view";
  if (!view->keys.empty()) {
    EXPECT_EQ(view->keys[0], (UINT)'A');
  }
  frame->DestroyWindow();
}

}  // namespace
