#pragma once
// Fonts realised for a device: a LOGFONT resolved through fontconfig (the
// usual Windows faces map to their metric-compatible free fonts), opened
// with FreeType at the device size and angle, with metrics by GDI's rules
// and a cache of grey-antialiased glyphs.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gdi/gditypes.h"

namespace lxgdi {

struct Glyph {
  int advance = 0;          // pixels along the baseline
  int left = 0, top = 0;    // bitmap offset from the pen position; top is up
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;
};

class RealizedFont {
public:
  ~RealizedFont();
  // Metrics in device pixels.
  int ascent = 0, descent = 0, internalLeading = 0, externalLeading = 0;
  int aveCharWidth = 0, maxCharWidth = 0, weight = FW_NORMAL;
  bool italic = false, underline = false, strikeOut = false, fixedPitch = false;
  int underlinePos = 1, underlineSize = 1;    // below the baseline
  int strikeoutPos = 3, strikeoutSize = 1;    // above the baseline
  double angle = 0;                           // radians, counter-clockwise
  std::string face;                           // as GetTextFace reports it

  int Height() const { return ascent + descent; }
  const Glyph& GlyphFor(uint32_t codepoint);
  int Advance(uint32_t codepoint) { return GlyphFor(codepoint).advance; }
  // The sum of the advances of UTF-8 text, each widened by extra pixels.
  int Width(const char* text, size_t bytes, int extra);

private:
  friend std::shared_ptr<RealizedFont> Realize(const LOGFONT&, double, double);
  struct FaceHandle;
  std::unique_ptr<FaceHandle> face_;
  bool synthBold_ = false, synthItalic_ = false;
  std::mutex lock_;
  std::unordered_map<uint32_t, Glyph> glyphs_;
  // Text is mostly Latin-1; its glyphs are found without hashing.
  std::array<const Glyph*, 256> latin_{};

  const Glyph& GlyphLocked(uint32_t codepoint);
};

// The font at the device's scale (device units per logical unit); cached.
std::shared_ptr<RealizedFont> Realize(const LOGFONT& lf, double scaleX, double scaleY);

// The code point of UTF-8 text that starts at byte i (i < bytes), and i moved
// past it; bytes that do not form UTF-8 count as Latin-1.
uint32_t NextCodePoint(const char* text, size_t bytes, size_t& i);

}  // namespace lxgdi
