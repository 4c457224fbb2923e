#pragma once
// Fonts realised for a device: a LOGFONT resolved through fontconfig (the
// usual Windows faces map to their metric-compatible free fonts), opened
// with FreeType at the device size and angle, with metrics by GDI's rules
// and a cache of grey-antialiased glyphs.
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

private:
  friend std::shared_ptr<RealizedFont> Realize(const LOGFONT&, double, double);
  struct FaceHandle;
  std::unique_ptr<FaceHandle> face_;
  bool synthBold_ = false, synthItalic_ = false;
  std::mutex lock_;
  std::unordered_map<uint32_t, Glyph> glyphs_;
};

// The font at the device's scale (device units per logical unit); cached.
std::shared_ptr<RealizedFont> Realize(const LOGFONT& lf, double scaleX, double scaleY);

// UTF-8 to code points; bytes that do not form UTF-8 count as Latin-1.
// offsets[i] is the byte where code point i starts.
void DecodeText(const char* text, size_t bytes, std::vector<uint32_t>& cps, std::vector<size_t>* offsets = nullptr);

}  // namespace lxgdi
