#pragma once
// A pixel surface: 32-bit pixels 0xXXRRGGBB (the byte order of a 32-bit
// DIB), rows top-down. Colours come with a top byte of 0, and raster
// operations carry a pixel's top byte along as Windows does for 32-bit
// bitmaps. A monochrome surface holds only black and white.
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/gdi/gditypes.h"

namespace lxgdi {

// Bitmaps larger than this many pixels are refused rather than allocated.
constexpr int64_t kMaxSurfacePixels = 1LL << 28;

// A surface's pixels. Made uninitialised, so that Allocate paints each pixel
// once and with block copies rather than a store per pixel.
class PixelBuffer {
public:
  PixelBuffer() = default;
  PixelBuffer(const PixelBuffer& o) { *this = o; }
  PixelBuffer& operator=(const PixelBuffer& o) {
    if (this == &o) return *this;
    Reset(o.n_);
    if (n_) std::memcpy(p_.get(), o.p_.get(), n_ * sizeof(uint32_t));
    return *this;
  }
  PixelBuffer(PixelBuffer&&) noexcept = default;
  PixelBuffer& operator=(PixelBuffer&&) noexcept = default;

  // n pixels of no particular value.
  void Reset(size_t n) {
    p_.reset(n ? new uint32_t[n] : nullptr);
    n_ = n;
  }
  void clear() { Reset(0); }
  size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  uint32_t* data() { return p_.get(); }
  const uint32_t* data() const { return p_.get(); }
  uint32_t* begin() { return p_.get(); }
  uint32_t* end() { return p_.get() + n_; }
  const uint32_t* begin() const { return p_.get(); }
  const uint32_t* end() const { return p_.get() + n_; }
  uint32_t& operator[](size_t k) { return p_[k]; }
  uint32_t operator[](size_t k) const { return p_[k]; }

private:
  std::unique_ptr<uint32_t[]> p_;
  size_t n_ = 0;
};

struct Surface {
  int width = 0;
  int height = 0;
  bool mono = false;
  PixelBuffer px;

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
