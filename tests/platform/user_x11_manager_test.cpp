// Top-level windows under a real window manager (openbox on Xvfb): the
// manager draws the one caption, its close, move and resize reach the window
// as the window system's own messages, and it reads the window's title,
// close protocol and owner. The manager is driven through the pointer
// (XTest) and the requests a pager would send.
#include "x11_display_test.h"

#include <X11/extensions/XTest.h>

namespace {

using x11test::PumpFor;
using x11test::PumpUntil;
using x11test::ServerImage;

const COLORREF kFill = RGB(255, 255, 0);

// A window that fills its client area and notes what the manager makes of it.
class ManagedWnd : public CWnd {
public:
  std::vector<std::string> log;
  bool Saw(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    auto pair = [&](const char* what) {
      log.push_back(std::string(what) + " " + std::to_string((short)LOWORD(lParam)) + "," +
                    std::to_string((short)HIWORD(lParam)));
    };
    if (message == WM_SIZE) pair("size");
    if (message == WM_MOVE) pair("move");
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) log.push_back("close command");
    if (message == WM_CLOSE) log.push_back("close");
    if (message == WM_DESTROY) log.push_back("destroy");
    return CWnd::WindowProc(message, wParam, lParam);
  }
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kFill);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ManagedWnd, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

class WindowsUnderAManager : public UnderManagerTest {
protected:
  ::Window Named(const char* title) { return x11test::FindNamed(probe, title); }
  ::Window FrameOf(::Window id) { return x11test::FrameOf(probe, id); }
  CRect OnScreen(::Window id) { return x11test::OnScreen(probe, id); }
  CRect CloseButton(::Window frame) { return x11test::CloseButton(probe, frame); }
  void Click(CPoint at) { x11test::FakeClick(probe, at); }
  // Shows the window and waits until the manager has framed it and its pixels are there.
  ::Window Show(ManagedWnd& wnd, const char* title, const CRect& rect, DWORD style = WS_OVERLAPPEDWINDOW) {
    EXPECT_TRUE(wnd.CreateEx(0, nullptr, title, style | WS_VISIBLE, rect, nullptr, 0));
    wnd.UpdateWindow();
    ::Window id = 0;
    EXPECT_TRUE(PumpUntil([&] {
      id = Named(title);
      ServerImage image;
      return id && FrameOf(id) != id && image.Read(probe, id) && image.At(2, 2) == 0xFFFF00 &&
             image.At(image.width - 1, image.height - 1) == 0xFFFF00;
    })) << "the manager never framed " << title;
    return id;
  }
};

TEST_F(WindowsUnderAManager, ShowOneCaptionTheManagersAroundTheClientArea) {
  ManagedWnd wnd;
  ::Window id = Show(wnd, "one caption", CRect(60, 50, 360, 250));
  ASSERT_NE(id, 0u);
  // The client area keeps the size and place its styles give; the X window is exactly that.
  CRect client;
  wnd.GetClientRect(&client);
  EXPECT_EQ(client.Size(), CSize(300 - 2 * GetSystemMetrics(SM_CXFRAME),
                                 200 - 2 * GetSystemMetrics(SM_CYFRAME) - GetSystemMetrics(SM_CYCAPTION)));
  wnd.ClientToScreen(&client);
  EXPECT_EQ(OnScreen(id), client);

  // On the screen: the manager's title bar above the client area, and none
  // of the platform's caption anywhere in the frame.
  CRect frame = OnScreen(FrameOf(id));
  EXPECT_GT(client.top - frame.top, 8) << "no title bar of the manager's";
  ServerImage screen;
  ASSERT_TRUE(screen.Read(probe, DefaultRootWindow(probe)));
  Save(screen, "one_caption.png");
  const unsigned long active = 0x0A246A, inactive = 0x808080;
  EXPECT_EQ(screen.Count(frame.left, frame.top, frame.right, frame.bottom, active), 0) << "the platform's caption";
  EXPECT_EQ(screen.Count(frame.left, frame.top, frame.right, frame.bottom, inactive), 0) << "the platform's caption";
  EXPECT_GE(screen.Colours(frame.left, frame.top, frame.right, client.top), 3u) << "the manager drew no title";
  EXPECT_EQ(screen.Count(client.left, client.top, client.right, client.bottom, 0xFFFF00), client.Width() * client.Height());
  wnd.DestroyWindow();
}

TEST_F(WindowsUnderAManager, TheManagersCloseButtonClosesTheWindowUnlessItIsDisabled) {
  ManagedWnd wnd;
  ::Window id = Show(wnd, "closing", CRect(80, 60, 380, 260));
  ASSERT_NE(id, 0u);
  CRect button = CloseButton(FrameOf(id));
  ASSERT_FALSE(button.IsRectEmpty()) << "no button in the manager's title bar";

  // Under a modal dialog the owner is disabled; the manager's close is lost on it.
  wnd.EnableWindow(FALSE);
  Click(button.CenterPoint());
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = id;
  ev.xclient.message_type = XInternAtom(probe, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = (long)XInternAtom(probe, "WM_DELETE_WINDOW", False);
  XSendEvent(probe, id, False, NoEventMask, &ev);
  XSync(probe, False);
  PumpFor(500);
  ASSERT_NE(wnd.m_hWnd, nullptr) << "a disabled window closed";
  EXPECT_FALSE(wnd.Saw("close"));

  wnd.EnableWindow(TRUE);
  Click(button.CenterPoint());
  EXPECT_TRUE(PumpUntil([&] { return wnd.m_hWnd == nullptr; })) << "the manager's close did not close the window";
  std::string seen;
  for (const std::string& line : wnd.log)
    if (line.find("close") == 0 || line == "destroy") seen += (seen.empty() ? "" : ", ") + line;
  EXPECT_EQ(seen, "close command, close, destroy");
}

TEST_F(WindowsUnderAManager, TheManagersMoveAndResizeReachTheWindow) {
  ManagedWnd wnd;
  ::Window id = Show(wnd, "placed", CRect(60, 50, 360, 250));
  ASSERT_NE(id, 0u);
  const CRect insets(GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION),
                     GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME));

  // A pager asks the manager to put the frame at 100, 120 with a client area of 250 x 150.
  wnd.log.clear();
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = id;
  ev.xclient.message_type = XInternAtom(probe, "_NET_MOVERESIZE_WINDOW", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = NorthWestGravity | (0xF << 8) | (2 << 12);
  ev.xclient.data.l[1] = 100;
  ev.xclient.data.l[2] = 120;
  ev.xclient.data.l[3] = 250;
  ev.xclient.data.l[4] = 150;
  XSendEvent(probe, DefaultRootWindow(probe), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
  XFlush(probe);
  CRect shown;
  ASSERT_TRUE(PumpUntil([&] {
    shown = OnScreen(id);
    CRect client;
    wnd.GetClientRect(&client);
    wnd.ClientToScreen(&client);
    return shown.Size() == CSize(250, 150) && client == shown;
  })) << "the window system never followed the manager";
  EXPECT_EQ(OnScreen(FrameOf(id)).TopLeft(), CPoint(100, 120));
  EXPECT_TRUE(wnd.Saw("size 250,150")) << wnd.log.size();
  EXPECT_TRUE(wnd.Saw("move " + std::to_string(shown.left) + "," + std::to_string(shown.top)));
  CRect window;
  wnd.GetWindowRect(&window);
  EXPECT_EQ(window, CRect(shown.left - insets.left, shown.top - insets.top, shown.right + insets.right,
                          shown.bottom + insets.bottom));

  // A person drags the title bar to the right and down; where the manager
  // puts the window is its own affair, and the window system follows.
  wnd.log.clear();
  CRect frame = OnScreen(FrameOf(id));
  CPoint grip(frame.left + frame.Width() / 3, frame.top + (shown.top - frame.top) / 2);
  auto input = [&](auto fake) {
    fake();
    XSync(probe, False);
    PumpFor(30);
  };
  input([&] { XTestFakeMotionEvent(probe, -1, grip.x, grip.y, 0); });
  input([&] { XTestFakeButtonEvent(probe, 1, True, 0); });
  for (int step = 1; step <= 10; ++step)
    input([&] { XTestFakeMotionEvent(probe, -1, grip.x + 6 * step, grip.y + 4 * step, 0); });
  input([&] { XTestFakeButtonEvent(probe, 1, False, 0); });
  CPoint moved;
  EXPECT_TRUE(PumpUntil([&] {
    moved = OnScreen(id).TopLeft();
    return moved.x > shown.left + 20 && moved.y > shown.top + 10 &&
           wnd.Saw("move " + std::to_string(moved.x) + "," + std::to_string(moved.y));
  })) << "the drag did not reach the window: " << moved.x << "," << moved.y << " " << wnd.log.size();
  CPoint origin(0, 0);
  wnd.ClientToScreen(&origin);
  EXPECT_EQ(origin, moved);
  EXPECT_FALSE(wnd.Saw("size 250,150")) << "a move is no resize";
  wnd.DestroyWindow();
}

TEST_F(WindowsUnderAManager, TheWindowSystemsOwnMovePutsTheClientAreaWhereItSays) {
  ManagedWnd wnd;
  ::Window id = Show(wnd, "moving", CRect(60, 50, 360, 250));
  ASSERT_NE(id, 0u);
  wnd.log.clear();
  wnd.MoveWindow(150, 100, 320, 240);
  CRect client;
  wnd.GetClientRect(&client);
  wnd.ClientToScreen(&client);
  EXPECT_TRUE(PumpUntil([&] { return OnScreen(id) == client; })) << "the manager put the window elsewhere";
  // The manager's answer changes nothing: no second move or size.
  PumpFor(300);
  CRect window;
  wnd.GetWindowRect(&window);
  EXPECT_EQ(window, CRect(150, 100, 470, 340));
  std::string seen;
  for (const std::string& line : wnd.log) seen += (seen.empty() ? "" : ", ") + line;
  EXPECT_EQ(seen, "size " + std::to_string(client.Width()) + "," + std::to_string(client.Height()) + ", move " +
                      std::to_string(client.left) + "," + std::to_string(client.top));

  // Two moves at once: the manager's answer to the first does not undo the second.
  wnd.MoveWindow(40, 30, 300, 200);
  wnd.MoveWindow(200, 150, 340, 260);
  PumpFor(500);
  wnd.GetWindowRect(&window);
  EXPECT_EQ(window, CRect(200, 150, 540, 410));
  wnd.GetClientRect(&client);
  wnd.ClientToScreen(&client);
  EXPECT_EQ(OnScreen(id), client);
  wnd.DestroyWindow();
}

TEST_F(WindowsUnderAManager, TheManagerReadsTheTitleTheCloseProtocolAndTheOwner) {
  ManagedWnd owner;
  ::Window ownerId = Show(owner, "owner", CRect(60, 50, 360, 250));
  ASSERT_NE(ownerId, 0u);
  ManagedWnd dialog;
  ASSERT_TRUE(dialog.CreateEx(WS_EX_DLGMODALFRAME, nullptr, "question",
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, CRect(120, 100, 300, 200), &owner, 0));
  dialog.UpdateWindow();
  ::Window dialogId = 0;
  ASSERT_TRUE(PumpUntil([&] { return (dialogId = Named("question")) && FrameOf(dialogId) != dialogId; }));

  ::Window transientFor = 0;
  EXPECT_TRUE(XGetTransientForHint(probe, dialogId, &transientFor));
  EXPECT_EQ(transientFor, ownerId);
  Atom* protocols = nullptr;
  int count = 0;
  ASSERT_TRUE(XGetWMProtocols(probe, dialogId, &protocols, &count));
  EXPECT_TRUE(count == 1 && protocols[0] == XInternAtom(probe, "WM_DELETE_WINDOW", False));
  XFree(protocols);
  // A dialog without a sizing frame keeps its size.
  XSizeHints hints{};
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(probe, dialogId, &hints, &supplied));
  CRect client;
  dialog.GetClientRect(&client);
  EXPECT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize));
  EXPECT_EQ(CSize(hints.max_width, hints.max_height), client.Size());

  // The title follows the text, in both properties, whatever it holds.
  const std::string title = "Gr\xC3\xB6\xC3\x9F" "e";
  owner.SetWindowText(title.c_str());
  Atom netName = XInternAtom(probe, "_NET_WM_NAME", False), utf8 = XInternAtom(probe, "UTF8_STRING", False);
  std::string named;
  EXPECT_TRUE(PumpUntil([&] {
    Atom type = 0;
    int format = 0;
    unsigned long length = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(probe, ownerId, netName, 0, 64, False, utf8, &type, &format, &length, &after, &data);
    named = data ? std::string((char*)data, length) : std::string();
    if (data) XFree(data);
    return named == title;
  })) << named;
  XTextProperty property{};
  ASSERT_TRUE(XGetWMName(probe, ownerId, &property));
  char** list = nullptr;
  int items = 0;
  ASSERT_GE(Xutf8TextPropertyToTextList(probe, &property, &list, &items), Success);
  ASSERT_EQ(items, 1);
  EXPECT_EQ(std::string(list[0]), title);
  XFreeStringList(list);
  XFree(property.value);
  owner.DestroyWindow();
}

TEST_F(WindowsUnderAManager, AModalDialogStandsForItsOwnerAndTheManagersCloseCancelsIt) {
  ManagedWnd owner;
  ::Window ownerId = Show(owner, "owner", CRect(60, 50, 460, 350));
  ASSERT_NE(ownerId, 0u);
  CDialog question;
  question.InitModalIndirect(x11test::kQuestion, &owner);
  ::Window dialogId = 0, transientFor = 0;
  bool ownerEnabled = true, clicked = false;
  int waits = 0;
  SetMessageWaitHook([&] {
    if (clicked || !question.m_hWnd) return;
    if (++waits > 1000) {
      question.EndDialog(IDABORT);
      return;
    }
    CRect button;
    dialogId = Named("Question");
    if (dialogId && FrameOf(dialogId) != dialogId) button = CloseButton(FrameOf(dialogId));
    if (button.IsRectEmpty()) {
      // Come back until the manager has framed the dialog.
      usleep(10000);
      question.PostMessage(WM_NULL);
      return;
    }
    XGetTransientForHint(probe, dialogId, &transientFor);
    ownerEnabled = owner.IsWindowEnabled();
    Click(button.CenterPoint());
    clicked = true;
  });
  EXPECT_EQ(question.DoModal(), IDCANCEL) << "the manager's close did not cancel the dialog";
  SetMessageWaitHook(nullptr);
  EXPECT_EQ(transientFor, ownerId) << "the manager was not told whose dialog it is";
  EXPECT_FALSE(ownerEnabled);
  EXPECT_TRUE(owner.IsWindowEnabled());
  owner.DestroyWindow();
}

}  // namespace
