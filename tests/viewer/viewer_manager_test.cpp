// The chart viewer under a real window manager (openbox on Xvfb), as a
// person on a desktop sees it: one caption, the manager's, around the menu
// strip and the chart; the manager's close button ends the program.
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/gdi/pngwriter.h"
#include "platform/x11_manager.h"

namespace {

using x11test::ServerImage;

// The manager's windows come and go as it pleases.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

class ViewerUnderAManager : public ::testing::Test {
protected:
  void SetUp() override {
    if (!server.Start("1024x768x24")) GTEST_SKIP() << "no Xvfb to run a display";
    if (!manager.Start(server.Name())) {
      if (std::getenv("CI")) FAIL() << "no window manager (" << x11test::WindowManager::kProgram << ") in CI";
      GTEST_SKIP() << "no window manager (" << x11test::WindowManager::kProgram << ") to run";
    }
    XSetErrorHandler(IgnoreError);
    display = XOpenDisplay(server.Name().c_str());
    ASSERT_NE(display, nullptr);
  }
  void TearDown() override {
    if (viewer > 0) {
      kill(viewer, SIGTERM);
      waitpid(viewer, nullptr, 0);
    }
    if (display) XCloseDisplay(display);
  }
  void Save(const ServerImage& image, const char* name) {
    const char* dir = std::getenv("LXCHART_TEST_OUTPUT");
    std::filesystem::path folder = std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().c_str()) /
                                   "viewer-under-a-manager";
    std::filesystem::create_directories(folder);
    std::vector<DWORD> px(image.px.begin(), image.px.end());
    HBITMAP bitmap = CreateBitmap(image.width, image.height, 1, 32, px.data());
    LxSaveBitmapPng(bitmap, (folder / name).c_str());
    DeleteObject(bitmap);
  }

  x11test::VirtualServer server;
  x11test::WindowManager manager;
  Display* display = nullptr;
  pid_t viewer = -1;
};

const unsigned long kRed = 0xFF0000, kGreen = 0x008000, kBlue = 0x0000FF, kYellow = 0xFFFF00;

TEST_F(ViewerUnderAManager, ShowsOnlyTheManagersCaptionAndEndsFromItsCloseButton) {
  viewer = x11test::SpawnOnDisplay(server.Name(), {LXCHART_VIEWER});
  ASSERT_GT(viewer, 0);
  // The frame is shown once the manager has framed it and the chart is drawn.
  ::Window id = 0, frame = 0;
  ServerImage screen;
  CRect client, framed;
  for (int i = 0; i < 1000; ++i, usleep(10000)) {
    id = x11test::FindNamed(display, "Sample chart - LXchart viewer");
    frame = id ? x11test::FrameOf(display, id) : 0;
    if (!frame || frame == id) continue;
    client = x11test::OnScreen(display, id);
    framed = x11test::OnScreen(display, frame);
    if (screen.Read(display, DefaultRootWindow(display)) &&
        screen.Count(client.left, client.top, client.right, client.bottom, kRed) > 500 &&
        screen.Count(client.left, client.top, client.right, client.bottom, kYellow) > 500)
      break;
  }
  ASSERT_NE(frame, id) << "the manager never framed the viewer";
  Save(screen, "viewer.png");

  // The manager's title bar stands above the client area; the platform's own
  // caption is nowhere in the frame: no pixel of its active colour, and no
  // band of its inactive grey in the client area's top rows, where only the
  // menu strip's one shadow line is grey.
  EXPECT_GT(client.top - framed.top, 8) << "no title bar of the manager's";
  EXPECT_GE(screen.Colours(framed.left, framed.top, framed.right, client.top), 3u) << "the manager drew no title";
  EXPECT_EQ(screen.Count(framed.left, framed.top, framed.right, framed.bottom, 0x0A246A), 0);
  const int caption = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  EXPECT_LT(screen.Count(client.left, client.top, client.right, client.top + caption, 0x808080), 2 * client.Width());
  for (unsigned long series : {kRed, kGreen, kBlue, kYellow})
    EXPECT_GT(screen.Count(client.left, client.top, client.right, client.bottom, series), 500) << std::hex << series;

  CRect close = x11test::CloseButton(display, frame);
  ASSERT_FALSE(close.IsRectEmpty()) << "no button in the manager's title bar";
  x11test::FakeClick(display, close.CenterPoint());
  int status = -1;
  for (int i = 0; i < 500 && waitpid(viewer, &status, WNOHANG) == 0; ++i) usleep(10000);
  ASSERT_TRUE(WIFEXITED(status)) << "the viewer is still running after the manager's close";
  viewer = -1;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
