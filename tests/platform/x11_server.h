#pragma once
// What the tests of the X11 back-end share: an Xvfb server of their own on
// a free display, and the pixels of a window read back from that server
// (what a person would see there, not the surface behind it). Tests skip
// where Xvfb is not installed.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace x11test {

inline std::string FindProgram(const char* name) {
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
  bool Start(const char* screen = "640x480x24") {
    std::string program = FindProgram("Xvfb");
    if (program.empty()) return false;
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::string fd = std::to_string(fds[1]);
    const char* argv[] = {program.c_str(), "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
                          nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // Nothing of the test's own output stays open in the server: a test that
    // dies leaves a server behind, and it must not hold the runner's pipe.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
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

// Starts a program (argv[0], a path) with $DISPLAY naming a server; -1 when
// it cannot start. A quiet one's output goes nowhere.
inline pid_t SpawnOnDisplay(const std::string& display, std::vector<const char*> argv, bool quiet = false) {
  std::string env = "DISPLAY=" + display;
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e)
    if (strncmp(*e, "DISPLAY=", 8) != 0) envp.push_back(*e);
  envp.push_back(env.data());
  envp.push_back(nullptr);
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = -1;
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv.data()), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

// The mapped top-level X window at a screen rectangle; 0 when there is none.
inline ::Window FindWindowAt(Display* display, int x, int y, unsigned width, unsigned height) {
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

// A press or release of the first mouse button sent to an X window, at a
// point of the window and of the screen.
inline void SendButton(Display* display, ::Window to, int x, int y, int rootX, int rootY, bool press) {
  XEvent ev{};
  ev.xbutton.type = press ? ButtonPress : ButtonRelease;
  ev.xbutton.window = to;
  ev.xbutton.root = DefaultRootWindow(display);
  ev.xbutton.x = x;
  ev.xbutton.y = y;
  ev.xbutton.x_root = rootX;
  ev.xbutton.y_root = rootY;
  ev.xbutton.button = Button1;
  ev.xbutton.same_screen = True;
  XSendEvent(display, to, False, press ? ButtonPressMask : ButtonReleaseMask, &ev);
  XFlush(display);
}

// A key's press or release sent to an X window.
inline void SendKey(Display* display, ::Window to, KeySym key, bool press) {
  XEvent ev{};
  ev.xkey.type = press ? KeyPress : KeyRelease;
  ev.xkey.window = to;
  ev.xkey.root = DefaultRootWindow(display);
  ev.xkey.keycode = XKeysymToKeycode(display, key);
  ev.xkey.same_screen = True;
  XSendEvent(display, to, False, press ? KeyPressMask : KeyReleaseMask, &ev);
  XFlush(display);
}

// A window's pixels as the X server holds them, 0xRRGGBB, window coordinates.
struct ServerImage {
  int width = 0, height = 0;
  std::vector<unsigned long> px;
  unsigned long masks[3] = {0xFF0000, 0x00FF00, 0x0000FF};  // of the window's visual

  bool Read(Display* display, ::Window window) {
    XWindowAttributes a;
    if (!window || !XGetWindowAttributes(display, window, &a)) return false;
    XImage* image = XGetImage(display, window, 0, 0, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
    if (!image) return false;
    width = a.width;
    height = a.height;
    masks[0] = a.visual->red_mask;
    masks[1] = a.visual->green_mask;
    masks[2] = a.visual->blue_mask;
    px.resize((size_t)width * height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) px[(size_t)y * width + x] = Colour(XGetPixel(image, x, y));
    XDestroyImage(image);
    return true;
  }
  // The colour of a pixel of the window's visual.
  unsigned long Colour(unsigned long pixel) const {
    unsigned long rgb = 0;
    for (unsigned long mask : masks) {
      const int shift = mask ? __builtin_ctzl(mask) : 0;
      const unsigned long top = mask >> shift;
      rgb = (rgb << 8) | (top ? (((pixel & mask) >> shift) * 255 + top / 2) / top : 0);
    }
    return rgb;
  }
  // How the window's visual shows a colour: the nearest of its pixels.
  unsigned long AsShown(unsigned long rgb) const {
    unsigned long pixel = 0;
    for (int i = 0; i < 3; ++i) {
      const unsigned long mask = masks[i], c = (rgb >> (16 - 8 * i)) & 0xFF;
      const int shift = mask ? __builtin_ctzl(mask) : 0;
      pixel |= (((c * (mask >> shift) + 127) / 255) << shift) & mask;
    }
    return Colour(pixel);
  }
  unsigned long At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? px[(size_t)y * width + x] : 0xFFFFFFFFul;
  }
  // How many pixels of a rectangle have the colour.
  int Count(int left, int top, int right, int bottom, unsigned long color) const {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += At(x, y) == color;
    return n;
  }
  // How many different colours a rectangle holds.
  size_t Colours(int left, int top, int right, int bottom) const {
    std::vector<unsigned long> seen;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        unsigned long c = At(x, y);
        bool known = false;
        for (unsigned long s : seen) known = known || s == c;
        if (!known) seen.push_back(c);
      }
    return seen.size();
  }
};

// Lets the window system and the server agree: pumps messages until done()
// or about five seconds. (Include the window system's headers first.)
template <class Done>
bool PumpUntil(Done done) {
  for (int i = 0; i < 500; ++i) {
    PumpWaitingMessages();
    if (done()) return true;
    usleep(10000);
  }
  return false;
}

// Pumps messages for a while, for what should not happen to have its chance.
inline void PumpFor(int milliseconds) {
  for (int i = 0; i < milliseconds / 10; ++i) {
    PumpWaitingMessages();
    usleep(10000);
  }
}

}  // namespace x11test
