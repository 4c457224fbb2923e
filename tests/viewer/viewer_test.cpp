// The chart viewer driven as a person would drive it, on an X server of its
// own: synthetic mouse and keys go in, screenshots come back from the
// server. The pictures are checked loosely (a tip, a dialog or a chart is
// never a single colour; the plot shows the series colours) and written to
// the test output folder for people to look at.
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/gdi/pngwriter.h"
#include "platform/x11_server.h"

#include <X11/keysym.h>

namespace {

using x11test::ServerImage;
using x11test::VirtualServer;

const unsigned long kRed = 0xFF0000, kGreen = 0x008000, kBlue = 0x0000FF, kYellow = 0xFFFF00;

struct TopWindow {
  ::Window id = 0;
  int x = 0, y = 0, width = 0, height = 0;
  bool overrideRedirect = false;
  std::string name;
};

// Input sent to a window that has just closed (a key's release after the
// press that closed a dialog) is no failure of the viewer.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

class ViewerOnDisplay : public ::testing::Test {
protected:
  void SetUp() override {
    if (!server.Start("1024x768x24")) GTEST_SKIP() << "no Xvfb to run a display";
    XSetErrorHandler(IgnoreError);
    display = XOpenDisplay(server.Name().c_str());
    ASSERT_NE(display, nullptr);
    const char* dir = std::getenv("LXCHART_TEST_OUTPUT");
    output = std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().c_str()) / "viewer";
    std::filesystem::create_directories(output);
  }
  void TearDown() override {
    if (viewer > 0) {
      kill(viewer, SIGTERM);
      waitpid(viewer, nullptr, 0);
    }
    if (display) XCloseDisplay(display);
  }

  void StartViewer(const char* file = nullptr) {
    viewer = x11test::SpawnOnDisplay(server.Name(), {LXCHART_VIEWER, file});
    ASSERT_GT(viewer, 0);
  }

  std::vector<TopWindow> Windows() {
    std::vector<TopWindow> found;
    ::Window root = DefaultRootWindow(display), parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return found;
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a;
      if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
      TopWindow w{children[i], a.x, a.y, a.width, a.height, a.override_redirect != 0, {}};
      char* name = nullptr;
      if (XFetchName(display, children[i], &name) && name) {
        w.name = name;
        XFree(name);
      }
      found.push_back(w);
    }
    XFree(children);
    return found;
  }
  // Waits up to ten seconds for a shown window that the predicate picks.
  template <class Pick>
  TopWindow WaitFor(Pick pick) {
    for (int i = 0; i < 1000; ++i) {
      for (const TopWindow& w : Windows())
        if (pick(w)) return w;
      usleep(10000);
    }
    return {};
  }
  TopWindow Named(const std::string& text) {
    return WaitFor([&](const TopWindow& w) { return w.name.find(text) != std::string::npos; });
  }
  bool Gone(const std::string& text) {
    for (int i = 0; i < 1000; ++i) {
      bool there = false;
      for (const TopWindow& w : Windows()) there = there || w.name.find(text) != std::string::npos;
      if (!there) return true;
      usleep(10000);
    }
    return false;
  }
  // The window's pixels once they hold a picture (more than a few colours).
  ServerImage Picture(const TopWindow& w, size_t colours = 4) {
    ServerImage image;
    for (int i = 0; i < 500; ++i) {
      if (image.Read(display, w.id) && image.Colours(0, 0, image.width, image.height) >= colours) break;
      usleep(10000);
    }
    return image;
  }
  // The picture once painting has ended: two reads a moment apart agree.
  ServerImage Settled(const TopWindow& w, size_t colours) {
    ServerImage last = Picture(w, colours);
    for (int i = 0; i < 100; ++i) {
      usleep(50000);
      ServerImage now = Picture(w, colours);
      if (now.px == last.px) return now;
      last = now;
    }
    return last;
  }
  void Save(const ServerImage& image, const char* name) {
    std::vector<DWORD> px(image.px.begin(), image.px.end());
    HBITMAP bitmap = CreateBitmap(image.width, image.height, 1, 32, px.data());
    LxSaveBitmapPng(bitmap, (output / name).c_str());
    DeleteObject(bitmap);
  }

  void Pointer(int x, int y) {
    XWarpPointer(display, 0, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    XFlush(display);
    usleep(30000);
  }
  void Button(const TopWindow& w, int x, int y, bool press) {
    XEvent ev{};
    ev.xbutton.type = press ? ButtonPress : ButtonRelease;
    ev.xbutton.window = w.id;
    ev.xbutton.root = DefaultRootWindow(display);
    ev.xbutton.x = x - w.x;
    ev.xbutton.y = y - w.y;
    ev.xbutton.x_root = x;
    ev.xbutton.y_root = y;
    ev.xbutton.button = Button1;
    ev.xbutton.same_screen = True;
    XSendEvent(display, w.id, False, press ? ButtonPressMask : ButtonReleaseMask, &ev);
    XFlush(display);
    usleep(30000);
  }
  void Key(const TopWindow& w, KeySym sym, bool press) {
    XEvent ev{};
    ev.xkey.type = press ? KeyPress : KeyRelease;
    ev.xkey.window = w.id;
    ev.xkey.root = DefaultRootWindow(display);
    ev.xkey.keycode = XKeysymToKeycode(display, sym);
    ev.xkey.same_screen = True;
    XSendEvent(display, w.id, False, press ? KeyPressMask : KeyReleaseMask, &ev);
    XFlush(display);
    usleep(30000);
  }
  void Tap(const TopWindow& w, KeySym sym) {
    Key(w, sym, true);
    Key(w, sym, false);
  }
  // Alt and the menu title's letter drop the menu; the picture of its pop-up,
  // with the pointer out of the way, so that no item is lit.
  ServerImage DropMenu(const TopWindow& w, KeySym title) {
    Pointer(DisplayWidth(display, 0) - 1, DisplayHeight(display, 0) - 1);
    Key(w, XK_Alt_L, true);
    Tap(w, title);
    Key(w, XK_Alt_L, false);
    TopWindow popup = WaitFor(IsMenu);
    return popup.id ? Settled(popup, 3) : ServerImage();
  }
  // A dropped menu: a window the viewer places itself, taller than a tip.
  static bool IsMenu(const TopWindow& t) { return t.overrideRedirect && t.height >= 60; }
  bool MenuShown() {
    std::vector<TopWindow> shown = Windows();
    return std::any_of(shown.begin(), shown.end(), IsMenu);
  }
  bool MenuGone() {
    for (int i = 0; i < 500; ++i, usleep(10000))
      if (!MenuShown()) return true;
    return false;
  }
  // Alt and the menu title's letter, then the item's letter.
  void Menu(const TopWindow& w, KeySym title, KeySym item) {
    DropMenu(w, title);
    Tap(w, item);
  }

  VirtualServer server;
  Display* display = nullptr;
  pid_t viewer = -1;
  std::filesystem::path output;
};

// Pixels of a menu's picture darker than greyed text can be: the strokes of
// the items that can act. Greyed text, smoothed or not, stays lighter.
int Dark(const ServerImage& menu) {
  int dark = 0;
  for (int y = 0; y < menu.height; ++y)
    for (int x = 0; x < menu.width; ++x) {
      const unsigned long c = menu.At(x, y);
      dark += ((c >> 16) & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) < 0x60;
    }
  return dark;
}

// The box of the pixels of the series colours in the window: the plot and its legend.
CRect SeriesBox(const ServerImage& image) {
  CRect box(image.width, image.height, 0, 0);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      unsigned long c = image.At(x, y);
      if (c == kRed || c == kGreen || c == kBlue || c == kYellow) {
        box.left = std::min(box.left, (LONG)x);
        box.top = std::min(box.top, (LONG)y);
        box.right = std::max(box.right, (LONG)x + 1);
        box.bottom = std::max(box.bottom, (LONG)y + 1);
      }
    }
  return box;
}

// A point inside the tallest red bar, where its value tip belongs (the
// legend's red swatch is not as tall).
CPoint RedBar(const ServerImage& image, const CRect& plot) {
  for (int y = plot.top; y < plot.bottom; ++y)
    for (int x = plot.left; x < plot.right; ++x)
      if (image.At(x, y) == kRed && image.At(x + 3, y + 30) == kRed) return CPoint(x + 3, y + 30);
  return CPoint(plot.CenterPoint());
}

TEST_F(ViewerOnDisplay, ACasualSessionWithTheSampleChart) {
  StartViewer();
  TopWindow frame = Named("LXchart viewer");
  ASSERT_NE(frame.id, 0u) << "the viewer's window never appeared";
  ServerImage chart;
  CRect plot;
  // The chart whole, not caught half painted: the zoom-out below must bring back this picture.
  for (int i = 0; i < 100 && plot.IsRectEmpty(); ++i, usleep(10000)) {
    chart = Settled(frame, 8);
    plot = SeriesBox(chart);
  }
  Save(chart, "1-chart.png");
  ASSERT_FALSE(plot.IsRectEmpty()) << "no series colours in the window";
  for (unsigned long c : {kRed, kGreen, kBlue, kYellow})
    EXPECT_GT(chart.Count(plot.left, plot.top, plot.right, plot.bottom, c), 200) << std::hex << c;
  EXPECT_GT(plot.Width(), frame.width / 3);

  // Nothing to zoom out of yet: both zoom-out items are greyed.
  ServerImage idleMenu = DropMenu(frame, XK_c);
  Save(idleMenu, "1-chart-menu.png");
  Tap(frame, XK_Escape);
  ASSERT_TRUE(MenuGone());

  // Resting on a bar brings its value tip: a small window of its own, not one colour.
  CPoint bar = RedBar(chart, plot);
  Pointer(frame.x + bar.x - 2, frame.y + bar.y);
  Pointer(frame.x + bar.x, frame.y + bar.y);
  TopWindow tip = WaitFor([](const TopWindow& w) { return w.overrideRedirect && w.height < 60; });
  ASSERT_NE(tip.id, 0u) << "no value tip";
  ServerImage tipImage = Picture(tip, 2);
  Save(tipImage, "2-tip.png");
  EXPECT_GE(tipImage.Colours(0, 0, tipImage.width, tipImage.height), 2u);
  EXPECT_GT(tipImage.Count(0, 0, tipImage.width, tipImage.height, 0x000000), 20) << "no text or frame in the tip";

  // A band over the plot asks which ranges to zoom; OK zooms to the indices.
  CPoint from(frame.x + plot.left + plot.Width() / 10, frame.y + plot.top + plot.Height() / 10);
  CPoint to(frame.x + plot.left + plot.Width() / 2, frame.y + plot.bottom - 5);
  Pointer(from.x, from.y);
  Button(frame, from.x, from.y, true);
  Pointer((from.x + to.x) / 2, (from.y + to.y) / 2);
  Pointer(to.x, to.y);
  Button(frame, to.x, to.y, false);
  TopWindow question = Named("Selecting");
  ASSERT_NE(question.id, 0u) << "no zoom question";
  ServerImage questionImage = Picture(question);
  Save(questionImage, "3-zoom-question.png");
  EXPECT_GE(questionImage.Colours(0, 0, questionImage.width, questionImage.height), 4u);
  Tap(question, XK_Return);
  ASSERT_TRUE(Gone("Selecting"));
  usleep(300000);
  ServerImage zoomed = Picture(frame, 8);
  Save(zoomed, "4-zoomed.png");
  CRect zoomedPlot = SeriesBox(zoomed);
  EXPECT_FALSE(zoomedPlot.IsRectEmpty());
  EXPECT_NE(zoomed.px, chart.px) << "the zoom changed nothing";

  // Chart > Zoom out, no longer greyed, brings the first picture back.
  ServerImage zoomedMenu = DropMenu(frame, XK_c);
  Save(zoomedMenu, "4-chart-menu.png");
  EXPECT_GT(Dark(zoomedMenu), Dark(idleMenu) + 40) << "the zoom-out items look the same with and without a zoom";
  Tap(frame, XK_z);
  bool restored = false;
  for (int i = 0; i < 300 && !restored; ++i, usleep(10000)) {
    ServerImage now = Picture(frame, 8);
    restored = SeriesBox(now) == plot && now.Count(plot.left, plot.top, plot.right, plot.bottom, kYellow) ==
                                             chart.Count(plot.left, plot.top, plot.right, plot.bottom, kYellow);
  }
  EXPECT_TRUE(restored) << "zoom out did not restore the chart";
  // ... and with nothing left to zoom out of, greys the items again.
  ServerImage restoredMenu = DropMenu(frame, XK_c);
  Tap(frame, XK_Escape);
  ASSERT_TRUE(MenuGone());
  EXPECT_EQ(Dark(restoredMenu), Dark(idleMenu));

  // Chart > Wizard opens the wizard with its preview; Escape cancels it.
  Menu(frame, XK_c, XK_w);
  TopWindow wizard = Named("Chart Wizard");
  ASSERT_NE(wizard.id, 0u) << "no wizard";
  // The preview draws after the sheet shows; a loaded machine may take a while.
  ServerImage wizardImage = Picture(wizard, 8);
  for (int i = 0; i < 300 && SeriesBox(wizardImage).IsRectEmpty(); ++i, usleep(10000)) wizardImage = Picture(wizard, 8);
  wizardImage = Settled(wizard, 8);
  Save(wizardImage, "5-wizard.png");
  EXPECT_FALSE(SeriesBox(wizardImage).IsRectEmpty()) << "the wizard's preview shows no chart";
  // The preview's legend, at the right end of the preview, beside the plot: a key for each group.
  const int legendKeys = wizardImage.width * 9 / 10;
  for (unsigned long c : {kRed, kGreen, kBlue, kYellow})
    EXPECT_GT(wizardImage.Count(legendKeys, 0, wizardImage.width, wizardImage.height, c), 50)
        << "no legend key in " << std::hex << c;
  Tap(wizard, XK_Escape);
  EXPECT_TRUE(Gone("Chart Wizard"));

  // Chart > Explorer shows the chart's tree; Escape closes it.
  Menu(frame, XK_c, XK_e);
  TopWindow explorer = Named("Chart Explorer");
  ASSERT_NE(explorer.id, 0u) << "no explorer";
  ServerImage explorerImage = Picture(explorer, 6);
  Save(explorerImage, "6-explorer.png");
  EXPECT_GE(explorerImage.Colours(0, 0, explorerImage.width, explorerImage.height), 6u);
  Tap(explorer, XK_Escape);
  EXPECT_TRUE(Gone("Chart Explorer"));

  // The caption's close button ends the program.
  const int caption = GetSystemMetrics(SM_CYCAPTION), border = GetSystemMetrics(SM_CXFRAME);
  CPoint close(frame.x + frame.width - border - 2 - (caption - 3) / 2, frame.y + border + caption / 2);
  Save(Picture(frame, 8), "7-before-close.png");
  Pointer(close.x, close.y);
  Button(frame, close.x, close.y, true);
  Button(frame, close.x, close.y, false);
  int status = -1;
  for (int i = 0; i < 500 && waitpid(viewer, &status, WNOHANG) == 0; ++i) usleep(10000);
  ASSERT_TRUE(WIFEXITED(status)) << "the viewer is still running after its close button";
  viewer = -1;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A chart without a plot display: its properties and zoom-out items are
// greyed, and their letters choose nothing, so the menu stays open.
TEST_F(ViewerOnDisplay, ItemsThatCannotActAreGreyedAndChooseNothing) {
  const std::filesystem::path file = output / "no-plot.qgt";
  std::ofstream(file) << "//QVGraph template output system V1.0\n\n"
                         "background 0 0 100 100 3 0 2 0 255 255 255 205 220 245\n"
                         "title 4 1 96 13 3 0 0 0 0 0 96 \"Arial\" 22 1 2\n"
                         "// End of template\n";
  StartViewer(file.c_str());
  TopWindow frame = Named("no-plot.qgt - LXchart viewer");
  ASSERT_NE(frame.id, 0u) << "the viewer did not open the template";
  ServerImage menu = DropMenu(frame, XK_c);
  Save(menu, "8-no-plot-chart-menu.png");
  ASSERT_GT(menu.width, 0) << "no Chart menu";
  Tap(frame, XK_p);
  Tap(frame, XK_z);
  usleep(300000);
  EXPECT_TRUE(MenuShown()) << "a greyed item was chosen";
  Tap(frame, XK_Escape);
  EXPECT_TRUE(MenuGone());
}

}  // namespace
