// The X11 back-end against an X server the test starts itself (Xvfb); the
// test is skipped where Xvfb is not installed.
#include "x11_display_test.h"

namespace {

using x11test::FindWindowAt;
using x11test::PumpUntil;
using x11test::ServerImage;
using x11test::VirtualServer;

// Drives the X11 back-end from both ends: the platform opens its windows on an Xvfb server, while
// a second connection, the probe, finds them, reads their pixels and sends clicks. Both
// connections talk to one server but keep separate queues, so tests poll until a change made on
// one shows on the other. The first two tests open and close the display themselves; the depth
// tests leave that to their fixture. Window coordinates become screen coordinates by adding the
// window's top left corner.
const COLORREF kBlue = RGB(0, 0, 255), kYellow = RGB(255, 255, 0);

class PatternWnd : public LogWnd {
protected:
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kYellow);
    // The last two numbers are a width and a height, so blue covers x 20 to 59 and y 10 to 39.
    // With the window at (50, 40), that is 70 to 109 by 50 to 79 on the screen.
    dc.FillSolidRect(20, 10, 40, 30, kBlue);
  }
  DECLARE_MESSAGE_MAP()
};

// Messages without an entry here go on to LogWnd's map, which is how the clicks reach the log.
BEGIN_MESSAGE_MAP(PatternWnd, LogWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

unsigned long Pixel(XImage* image, int x, int y) { return XGetPixel(image, x, y) & 0xFFFFFF; }

// A click of the first mouse button at a window-relative point of an X window.
void ClickX(Display* display, ::Window target, CPoint at, CPoint screen) {
  for (int type : {ButtonPress, ButtonRelease}) {
    XEvent ev{};
    ev.xbutton.type = type;
    ev.xbutton.window = target;
    ev.xbutton.root = DefaultRootWindow(display);
    ev.xbutton.x = at.x;
    ev.xbutton.y = at.y;
    ev.xbutton.x_root = screen.x;
    ev.xbutton.y_root = screen.y;
    ev.xbutton.button = Button1;
    ev.xbutton.same_screen = True;
    // The event goes straight to the target wherever the pointer is. With propagation off, only
    // clients that selected this mask on that very window receive it.
    XSendEvent(display, target, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &ev);
  }
  // Xlib buffers requests, and nothing is read back here, so without the flush the click could
  // stay in the probe's queue.
  XFlush(display);
}

using UserDisplay = UserTest;

TEST_F(UserDisplay, WindowsAppearOnTheDisplayAndItsClicksComeBack) {
  VirtualServer server;
  if (!server.Start()) GTEST_SKIP() << "no Xvfb to run a display";
  Display* probe = XOpenDisplay(server.Name().c_str());
  ASSERT_NE(probe, nullptr);
  ASSERT_TRUE(LxOpenX11Display(server.Name().c_str()));
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);

  PatternWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "pattern", WS_POPUP | WS_VISIBLE, CRect(50, 40, 170, 120), nullptr, 0));
  ::Window root = DefaultRootWindow(probe);
  bool shown = PumpUntil([&] {
    XImage* image = XGetImage(probe, root, 0, 0, 640, 480, AllPlanes, ZPixmap);
    if (!image) return false;
    // Tests both sides of the edges: (50, 40) and (169, 119) are the window's first and last
    // pixels, (49, 39) lies just outside. The literals are 0xRRGGBB, while a COLORREF keeps red in
    // the low byte, so kYellow can't be compared directly.
    bool ok = Pixel(image, 50, 40) == 0xFFFF00 && Pixel(image, 75, 55) == 0x0000FF && Pixel(image, 49, 39) != 0xFFFF00 &&
              Pixel(image, 120, 100) == 0xFFFF00 && Pixel(image, 169, 119) == 0xFFFF00;
    XDestroyImage(image);
    return ok;
  });
  EXPECT_TRUE(shown) << "the pattern never reached the screen";

  ::Window target = FindWindowAt(probe, 50, 40, 120, 80);
  ASSERT_NE(target, 0u);
  // Drops what creating and showing the window may have logged, so the comparison sees only the
  // click.
  wnd.log.clear();
  ClickX(probe, target, CPoint(10, 12), CPoint(60, 52));
  // The press arrives as a move to the point and the press itself.
  EXPECT_TRUE(PumpUntil([&] { return wnd.log.size() >= 3; }));
  EXPECT_EQ(wnd.Joined(), "move 10,12 down 10,12 L up 10,12");

  wnd.DestroyWindow();
  XSync(probe, False);
  EXPECT_TRUE(PumpUntil([&] { return FindWindowAt(probe, 50, 40, 120, 80) == 0; }));
  LxCloseDisplay();
  XCloseDisplay(probe);
  EXPECT_FALSE(LxHasDisplay());
}

TEST_F(UserDisplay, MessageBoxesAreWindowsThereAndGoToStandardErrorHeadless) {
  VirtualServer server;
  if (!server.Start()) GTEST_SKIP() << "no Xvfb to run a display";
  Display* probe = XOpenDisplay(server.Name().c_str());
  ASSERT_NE(probe, nullptr);
  ASSERT_TRUE(LxOpenX11Display(server.Name().c_str()));
  MessageBoxHandler previous = SetMessageBoxHandler(nullptr);

  // The box waits for an answer: the hook finds it, sees it on the display
  // and clicks its "Yes" there, as a person would.
  CString caption, texts, focused;
  bool seen = false, clicked = false;
  int waits = 0;
  SetMessageWaitHook([&] {
    usleep(10000);
    CWnd* box = CWnd::GetActiveWindow();
    // Only calls that find a box not yet clicked are counted. The 501st, after some five seconds,
    // posts WM_CLOSE so that a box never seen on the display can't hold the test forever.
    if (!box || clicked || ++waits > 500) {
      if (box && waits > 500) box->PostMessage(WM_CLOSE, 0, 0);
      return;
    }
    CRect window;
    box->GetWindowRect(&window);
    ::Window shown = FindWindowAt(probe, window.left, window.top, window.Width(), window.Height());
    if (!shown) return;
    seen = true;
    box->GetWindowText(caption);
    CWnd* yes = nullptr;
    for (CWnd* child = box->GetWindow(GW_CHILD); child; child = child->GetNextWindow()) {
      CString text;
      child->GetWindowText(text);
      texts += "[" + text + "]";
      if (text == "&Yes") yes = child;
    }
    if (CWnd* focus = CWnd::GetFocus()) focus->GetWindowText(focused);
    // A failure here returns from the hook only; MessageBox keeps running.
    ASSERT_NE(yes, nullptr);
    CRect button;
    yes->GetWindowRect(&button);
    const CPoint middle = button.CenterPoint();
    // The X event needs the point relative to the box as well: a button centred at (260, 210) in a
    // box at (200, 150) is clicked at (60, 60).
    ClickX(probe, shown, middle - window.TopLeft(), middle);
    clicked = true;
  });
  testing::internal::CaptureStderr();
  const int answer = MessageBox(nullptr, "Save the chart?", "Charts", MB_YESNOCANCEL | MB_DEFBUTTON2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // The hook holds references to this test's locals, so it must be gone before they are.
  SetMessageWaitHook(nullptr);
  EXPECT_TRUE(seen) << "the box never reached the display";
  // The default button is "No", so IDYES can only come from the click.
  EXPECT_EQ(answer, IDYES);
  EXPECT_EQ(caption, "Charts");
  EXPECT_EQ(texts, "[Save the chart?][&Yes][&No][Cancel]");
  EXPECT_EQ(focused, "&No");

  LxCloseDisplay();
  XCloseDisplay(probe);
  testing::internal::CaptureStderr();
  // With no display open, the call returns the default button, the second one, without waiting.
  EXPECT_EQ(MessageBox(nullptr, "Save the chart?", "Charts", MB_YESNOCANCEL | MB_DEFBUTTON2), IDNO);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Charts: Save the chart?\n");
  SetMessageBoxHandler(previous);
}

// Colours of a window's surface, one band each.
const COLORREF kBands[] = {RGB(255, 0, 0),     RGB(0, 128, 0),     RGB(0, 0, 255),   RGB(255, 255, 255),
                           RGB(0, 0, 0),       RGB(212, 208, 200), RGB(255, 255, 223), RGB(128, 128, 128)};

class BandsWnd : public LogWnd {
protected:
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    for (int i = 0; i < (int)std::size(kBands); ++i) dc.FillSolidRect(10 * i, 0, 10, 40, kBands[i]);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BandsWnd, LogWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

// Screens of 8 and 16 bits (Xvfb's and xvfb-run's defaults among them)
// show each colour as the nearest one they have, not garbled or black.
class ScreenDepths : public OnDisplayTest, public ::testing::WithParamInterface<const char*> {
protected:
  // The constructor runs before SetUp, which passes this string to the server it starts.
  ScreenDepths() { screen = GetParam(); }
};

TEST_P(ScreenDepths, SurfaceColoursReachTheScreenAsNearAsItsPixelsGo) {
  BandsWnd wnd;
  ASSERT_TRUE(wnd.CreatePopup(CRect(50, 40, 50 + 10 * (int)std::size(kBands), 80)));
  // Paints at once, because Presented pumps no messages and would otherwise compare a surface
  // without the bands.
  wnd.UpdateWindow();
  ServerImage image = Presented(&wnd);
  Save(image, "bands.png");
  XWindowAttributes a;
  ASSERT_TRUE(XGetWindowAttributes(probe, ServerWindow(&wnd), &a));
  if (a.visual != DefaultVisual(probe, DefaultScreen(probe))) {
    EXPECT_TRUE(a.map_installed) << "the screen shows the window through another colormap";
  }
  ASSERT_EQ(image.width, 10 * (int)std::size(kBands));
  for (int i = 0; i < (int)std::size(kBands); ++i) {
    const COLORREF c = kBands[i];
    // Swaps the COLORREF's byte order for the image's: RGB(212, 208, 200) becomes 0xD4D0C8.
    const unsigned long rgb = ((unsigned long)GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    // With two bits of blue, 128 becomes level (128 * 3 + 127) / 255 = 2, shown as 170. That is 42
    // off, just inside the tolerance of 43.
    const unsigned long shown = image.AsShown(rgb);
    EXPECT_EQ(image.Count(10 * i, 0, 10 * i + 10, 40, shown), 400) << std::hex << rgb << " shown as " << shown;
    // Each channel lands within half a step of the screen's pixels (two bits of blue on 8 bits).
    for (int shift : {16, 8, 0})
      EXPECT_NEAR((int)((shown >> shift) & 0xFF), (int)((rgb >> shift) & 0xFF), 43) << std::hex << rgb;
  }
  wnd.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenDepths, ::testing::Values("640x480x8", "640x480x16", "640x480x24"));

}  // namespace
