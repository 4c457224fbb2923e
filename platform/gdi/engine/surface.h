#pragma once
// A pixel surface: 32-bit pixels 0xXXRRGGBB (the byte order of a 32-bit
// DIB), rows top-down. Colours come with a top byte of 0, and raster
// operations carry a pixel's top byte along as Windows does for 32-bit
// bitmaps. A monochrome surface holds only black and white.
#include <cstdint>
#include <vector>

#include "platform/gdi/gditypes.h"

namespace lxgdi {

// Bitmaps larger than this many pixels are refused rather than allocated.
constexpr int64_t kMaxSurfacePixels = 1LL << 28;

struct Surface {
  int width = 0;
  int height = 0;
  bool mono = false;
  std::vector<uint32_t> px;

  // False (and an empty surface) when the size is not positive or too large.
  bool Allocate(int w, int h, bool monochrome, uint32_t fill = 0xFFFFFF);
  uint32_t* Row(int y) { return px.data() + (size_t)y * width; }
  // A raster operation's result as this surface stores it: without a top byte in black and white.
  uint32_t Fit(uint32_t v) const { return mono ? v & 0xFFFFFF : v; }
  const uint32_t* Row(int y) const { return px.data() + (size_t)y * width; }
};

inline uint32_t ToPixel(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline COLORREF ToColor(uint32_t p) {
  return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}
// Black or white, whichever is nearer: how colour lands on a monochrome surface.
inline uint32_t ToMono(uint32_t p) {
  int sum = (int)((p >> 16) & 0xFF) + (int)((p >> 8) & 0xFF) + (int)(p & 0xFF);
  return sum >= 384 ? 0xFFFFFF : 0;
}

}  // namespace lxgdi
