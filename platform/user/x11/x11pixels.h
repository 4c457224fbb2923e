#pragma once
// Surface pixels (0x00RRGGBB) in the form the X screen keeps them. A screen
// of 24 bits takes them as they are; a shallower one (an 8-bit or 16-bit
// Xvfb, say) gets each colour as the nearest pixel of a true-colour visual.
// Internal to the platform library; include after the window system's
// headers, as Xlib's macros clash with them.
#include <cstdint>

#include "platform/core/geometry.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace lxuser::x11 {

struct PixelFormat {
  Visual* visual = nullptr;
  int depth = 24;
  unsigned long red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF;  // the visual's masks

  // The pixel showing a colour, 0x00RRGGBB.
  unsigned long Pixel(uint32_t rgb) const;
  bool Plain() const { return depth == 24 && red == 0xFF0000 && green == 0x00FF00 && blue == 0x0000FF; }
};

// A 24-bit true-colour visual where the screen has one; else the true-colour
// visual of the screen's own depth, or the deepest one it offers.
PixelFormat ChoosePixelFormat(Display* display, int screen);

// An image of a rectangle of a surface (rows of 0x00RRGGBB, `width` a row,
// the rectangle inside it) in the format; free it with XDestroyImage.
XImage* MakeImage(Display* display, const PixelFormat& format, const uint32_t* pixels, int width, const CRect& area);

}  // namespace lxuser::x11
