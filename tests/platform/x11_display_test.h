#pragma once
// A test on an X server of its own, with the platform showing its windows
// there and a second connection that reads back what the server holds.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdi/pngwriter.h"
#include "platform/user/paint.h"
#include "user_testing.h"
#include "x11_manager.h"
#include "x11_server.h"

namespace x11test {

// A modal dialog with a caption and one button, titled "Question".
inline const char kQuestion[] = R"(DIALOG 0, 0, 120, 40
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Question"
FONT 8, "MS Sans Serif"
BEGIN
    DEFPUSHBUTTON "OK", IDOK, 35, 15, 50, 14
END
)";

}  // namespace x11test

class OnDisplayTest : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    if (!server.Start(screen)) GTEST_SKIP() << "no Xvfb to run a display";
    Connect();
  }
  void Connect() {
    probe = XOpenDisplay(server.Name().c_str());
    ASSERT_NE(probe, nullptr);
    ASSERT_TRUE(LxOpenX11Display(server.Name().c_str()));
  }
  void TearDown() override {
    LxCloseDisplay();
    if (probe) XCloseDisplay(probe);
    UserTest::TearDown();
  }
  // The X window showing a top-level window; 0 while it is not on the screen.
  ::Window ServerWindow(CWnd* wnd) {
    CRect r;
    wnd->GetWindowRect(&r);
    return x11test::FindWindowAt(probe, r.left, r.top, (unsigned)r.Width(), (unsigned)r.Height());
  }
  // A top-level window as the server shows it, once that is what its surface
  // holds: a picture that never reaches the screen fails the test. The
  // window system is not run meanwhile, so this may be called from a wait hook.
  x11test::ServerImage Presented(CWnd* wnd) {
    x11test::ServerImage shown, surface;
    for (int i = 0; i < 300; ++i) {
      HBITMAP capture = LxCaptureWindow(wnd->m_hWnd);
      BITMAP bm{};
      if (capture && GetObject(capture, sizeof bm, &bm)) {
        std::vector<DWORD> px((size_t)bm.bmWidth * bm.bmHeight);
        GetBitmapBits(capture, (LONG)(px.size() * 4), px.data());
        surface.width = bm.bmWidth;
        surface.height = bm.bmHeight;
        surface.px.assign(px.begin(), px.end());
        for (unsigned long& c : surface.px) c &= 0xFFFFFF;
      }
      if (capture) DeleteObject(capture);
      if (shown.Read(probe, ServerWindow(wnd)) && shown.px.size() == surface.px.size()) {
        for (unsigned long& c : surface.px) c = shown.AsShown(c);
        if (shown.px == surface.px) return shown;
      }
      usleep(10000);
    }
    ADD_FAILURE() << "the server never showed what the window's surface holds";
    Save(surface, "surface-not-shown.png");
    return shown;
  }
  // Keeps a picture in the test output folder for people to look at.
  void Save(const x11test::ServerImage& image, const std::string& file) {
    const char* dir = std::getenv("LXCHART_TEST_OUTPUT");
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::replace(name.begin(), name.end(), '/', '-');  // the instances of parameterised tests
    std::filesystem::path folder = std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().c_str()) / name;
    std::filesystem::create_directories(folder);
    std::vector<DWORD> px(image.px.begin(), image.px.end());
    HBITMAP bitmap = CreateBitmap(image.width, image.height, 1, 32, px.data());
    LxSaveBitmapPng(bitmap, (folder / file).c_str());
    DeleteObject(bitmap);
  }

  // A window read back from the server must lie wholly on its screen.
  const char* screen = "640x480x24";
  x11test::VirtualServer server;
  Display* probe = nullptr;
};

// The same with a window manager running before the platform connects.
// Where the manager is not installed the test is skipped, except in CI,
// which must have it. The manager's windows come and go as it pleases: what
// the probe asks of one that has gone is no failure.
class UnderManagerTest : public OnDisplayTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    if (!server.Start(screen)) GTEST_SKIP() << "no Xvfb to run a display";
    if (!manager.Start(server.Name())) {
      if (std::getenv("CI")) FAIL() << "no window manager (" << x11test::WindowManager::kProgram << ") in CI";
      GTEST_SKIP() << "no window manager (" << x11test::WindowManager::kProgram << ") to run";
    }
    Connect();
    Probe() = probe;
    Previous() = XSetErrorHandler(ProbeErrorsPass);
  }
  void TearDown() override {
    if (Probe()) XSetErrorHandler(Previous());
    Probe() = nullptr;
    OnDisplayTest::TearDown();
  }
  x11test::WindowManager manager;

private:
  using Handler = int (*)(Display*, XErrorEvent*);
  static Display*& Probe() {
    static Display* display = nullptr;
    return display;
  }
  static Handler& Previous() {
    static Handler handler = nullptr;
    return handler;
  }
  static int ProbeErrorsPass(Display* display, XErrorEvent* error) {
    return display == Probe() ? 0 : Previous()(display, error);
  }
};
