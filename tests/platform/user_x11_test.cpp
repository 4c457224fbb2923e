// The X11 back-end against an X server the test starts itself (Xvfb); the
// test is skipped where Xvfb is not installed.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "user_testing.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

std::string FindProgram(const char* name) {
  const char* path = getenv("PATH");
  std::string all = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= all.size()) {
    size_t end = all.find(':', start);
    if (end == std::string::npos) end = all.size();
    std::string candidate = all.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

// An Xvfb server on a free display; it tells the display number once it accepts clients.
class VirtualServer {
public:
  bool Start() {
    std::string program = FindProgram("Xvfb");
    if (program.empty()) return false;
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::string fd = std::to_string(fds[1]);
    const char* argv[] = {program.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                          nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    int spawned = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
      close(fds[0]);
      return false;
    }
    std::string number;
    char ch;
    while (read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
    close(fds[0]);
    if (number.empty()) return false;
    m_name = ":" + number;
    return true;
  }
  ~VirtualServer() {
    if (m_pid > 0) {
      kill(m_pid, SIGTERM);
      waitpid(m_pid, nullptr, 0);
    }
  }
  const std::string& Name() const { return m_name; }

private:
  pid_t m_pid = -1;
  std::string m_name;
};

const COLORREF kBlue = RGB(0, 0, 255), kYellow = RGB(255, 255, 0);

class PatternWnd : public LogWnd {
protected:
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kYellow);
    dc.FillSolidRect(20, 10, 40, 30, kBlue);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PatternWnd, LogWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

unsigned long Pixel(XImage* image, int x, int y) { return XGetPixel(image, x, y) & 0xFFFFFF; }

// Waits (boundedly) for the server and the window system to agree.
template <class Done>
bool PumpUntil(Done done) {
  for (int i = 0; i < 500; ++i) {
    PumpWaitingMessages();
    if (done()) return true;
    usleep(10000);
  }
  return false;
}

::Window FindWindowAt(Display* display, int x, int y, unsigned width, unsigned height) {
  ::Window root = DefaultRootWindow(display), parent, *children = nullptr;
  unsigned count = 0;
  ::Window found = 0;
  if (XQueryTree(display, root, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a;
      if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable && a.x == x && a.y == y &&
          (unsigned)a.width == width && (unsigned)a.height == height)
        found = children[i];
    }
    XFree(children);
  }
  return found;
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
    bool ok = Pixel(image, 50, 40) == 0xFFFF00 && Pixel(image, 75, 55) == 0x0000FF && Pixel(image, 49, 39) != 0xFFFF00 &&
              Pixel(image, 120, 100) == 0xFFFF00 && Pixel(image, 169, 119) == 0xFFFF00;
    XDestroyImage(image);
    return ok;
  });
  EXPECT_TRUE(shown) << "the pattern never reached the screen";

  ::Window target = FindWindowAt(probe, 50, 40, 120, 80);
  ASSERT_NE(target, 0u);
  wnd.log.clear();
  for (int type : {ButtonPress, ButtonRelease}) {
    XEvent ev{};
    ev.xbutton.type = type;
    ev.xbutton.window = target;
    ev.xbutton.root = root;
    ev.xbutton.x = 10;
    ev.xbutton.y = 12;
    ev.xbutton.x_root = 60;
    ev.xbutton.y_root = 52;
    ev.xbutton.button = Button1;
    ev.xbutton.same_screen = True;
    XSendEvent(probe, target, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &ev);
  }
  XFlush(probe);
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

}  // namespace
