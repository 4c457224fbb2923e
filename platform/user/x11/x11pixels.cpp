/*
 * Converts 0x00RRGGBB surface pixels into images for the screen's visual. ChoosePixelFormat picks
 * a visual and records its depth and channel masks; MakeImage builds an image in that format,
 * copying whole rows where the layouts match and otherwise converting pixel by pixel. An image can
 * only be put into a window of the same depth, so both need the same format.
 */
#include "platform/user/x11/x11pixels.h"

#include <bit>
#include <cstdlib>
#include <cstring>

namespace lxuser::x11 {
namespace {

// A colour channel of 0..255 scaled into a mask's bits.
unsigned long Channel(unsigned value, unsigned long mask) {
  if (!mask) return 0;
  const int shift = std::countr_zero(mask);
  const unsigned long top = mask >> shift;
  // Adding 127 rounds to the nearest step: for mask 0xF800, top is 31 and 128 gives 4095 / 255 =
  // 16, shifted to 0x8000.
  return ((value * top + 127) / 255) << shift;
}

}  // namespace

unsigned long PixelFormat::Pixel(uint32_t rgb) const {
  return Channel((rgb >> 16) & 0xFF, red) | Channel((rgb >> 8) & 0xFF, green) | Channel(rgb & 0xFF, blue);
}

PixelFormat ChoosePixelFormat(Display* display, int screen) {
  PixelFormat format;
  format.visual = DefaultVisual(display, screen);
  format.depth = DefaultDepth(display, screen);
  XVisualInfo want{};
  want.screen = screen;
  want.c_class = TrueColor;
  int count = 0;
  XVisualInfo* found = XGetVisualInfo(display, VisualScreenMask | VisualClassMask, &want, &count);
  const XVisualInfo* best = nullptr;
  auto rank = [&](const XVisualInfo& v) {
    // Depth 32 carries alpha and needs a compositor to show; it comes last.
    if (v.depth == 24) return 3;
    if (v.depth == format.depth && v.depth < 32) return 2;
    return v.depth < 32 ? 1 : 0;
  };
  // Equal ranks go to the deeper visual; a full tie keeps the first found.
  for (int i = 0; i < count; ++i)
    if (!best || rank(found[i]) > rank(*best) || (rank(found[i]) == rank(*best) && found[i].depth > best->depth))
      best = &found[i];
  if (best) {
    format.visual = best->visual;
    format.depth = best->depth;
    format.red = best->red_mask;
    format.green = best->green_mask;
    format.blue = best->blue_mask;
  }
  if (found) XFree(found);
  return format;
}

XImage* MakeImage(Display* display, const PixelFormat& format, const uint32_t* pixels, int width, const CRect& area) {
  XImage* image = XCreateImage(display, format.visual, (unsigned)format.depth, ZPixmap, 0, nullptr,
                               (unsigned)area.Width(), (unsigned)area.Height(), 32, 0);
  if (!image) return nullptr;
  // Allocated with malloc because XDestroyImage releases it with free, and only now because
  // XCreateImage computes the row stride.
  image->data = static_cast<char*>(malloc((size_t)image->bytes_per_line * image->height));
  if (!image->data) {
    XDestroyImage(image);
    return nullptr;
  }
  // Rows can be copied raw only if masks, pixel size and byte order all match the surface's.
  const bool rows = format.Plain() && image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
  for (int y = 0; y < area.Height(); ++y) {
    const uint32_t* row = pixels + (size_t)(area.top + y) * width + area.left;
    if (rows) {
      memcpy(image->data + (size_t)y * image->bytes_per_line, row, (size_t)area.Width() * 4);
      continue;
    }
    for (int x = 0; x < area.Width(); ++x) XPutPixel(image, x, y, format.Pixel(row[x]));
  }
  return image;
}

}  // namespace lxuser::x11
