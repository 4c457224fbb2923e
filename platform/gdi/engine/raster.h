#pragma once
// The raster engine: everything ends as horizontal spans or single pixels
// written through a paint (a colour or a pattern, and a binary raster
// operation) onto a surface, clipped by a region in surface coordinates.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gdi/engine/region.h"
#include "platform/gdi/engine/surface.h"

namespace lxgdi {

struct PointD {
  double x, y;
};
using Figure = std::vector<PointD>;

// What a fill paints: one colour, or a tile repeated from (ox, oy). A paint
// owns no storage, so making one for every bar costs nothing.
struct Paint {
  enum class Tile { None, Hatch, Bitmap };
  bool none = false;  // the null brush: paints nothing
  Tile tile = Tile::None;
  // The colour; a hatch's lines; the 0 bits of a monochrome bitmap.
  uint32_t color = 0;
  // A hatch's gaps; the 1 bits of a monochrome bitmap.
  uint32_t back = 0;
  // A hatch's 8x8 cell: bit x of byte y is set where the lines run. With
  // clearGaps the gaps leave the destination alone (a transparent hatch).
  uint64_t hatch = 0;
  bool clearGaps = false;
  // A pattern brush's bitmap, which its brush keeps while the fill runs.
  const Surface* bitmap = nullptr;
  int pw = 0, ph = 0, ox = 0, oy = 0;
  int rop = 13;  // R2_COPYPEN

  // The tile's pixel at (px, py) of the tile; whether it paints at all.
  uint32_t TileAt(int px, int py) const {
    if (tile == Tile::Hatch) return (hatch >> (8 * py + px)) & 1 ? color : back;
    const uint32_t v = bitmap->Row(py)[px];
    return bitmap->mono ? (v ? back : color) : v;
  }
  bool TilePaints(int px, int py) const { return tile != Tile::Hatch || !clearGaps || ((hatch >> (8 * py + px)) & 1); }
};

struct Target {
  Surface* surface = nullptr;
  Region clip;  // already within the surface
  bool clipIsRect = false;
  int cl = 0, ct = 0, cr = 0, cb = 0;  // clip bounds

  // The clip is the surface bounds, intersected with the region when given.
  void Reset(Surface* s, const Region* limit);
  bool Visible() const { return surface && !clip.Empty(); }
};

// A binary raster operation over all 32 bits (R2_WHITE is the colour white).
uint32_t ApplyRop2(int rop, uint32_t pen, uint32_t dst);

// Spans [x0, x1) of row y, and whole rectangles, through the clip.
void FillSpan(Target& t, const Paint& p, int y, int64_t x0, int64_t x1, size_t& bandHint);
void FillRect(Target& t, const Paint& p, int64_t left, int64_t top, int64_t right, int64_t bottom);
// Every pixel of a region (surface coordinates), through the clip.
void FillRegion(Target& t, const Paint& p, const Region& rgn);

// Polygon scanning: a pixel is inside when its centre is, by the alternate
// (even-odd) or winding (non-zero) rule; vertices sit on pixel corners, so
// right and bottom edges stay outside. Rows outside [yLimit0, yLimit1) and
// spans outside [xLimit0, xLimit1) are cut. A span covers the rows y0 up to
// y1 (one row, or all rows of a rectangle at once).
void ScanFigures(const std::vector<Figure>& figures, bool winding, int yLimit0, int yLimit1, int xLimit0,
                 int xLimit1, const std::function<void(int y0, int y1, int x0, int x1)>& span);
void FillFigures(Target& t, const Paint& p, const std::vector<Figure>& figures, bool winding);
// Regions live well inside the coordinate range; beyond this they are cut.
constexpr int kRegionLimit = 1 << 22;
// The region the figures cover; with a box, only its part inside the box.
Region FiguresToRegion(const std::vector<Figure>& figures, bool winding, const RECT* box = nullptr);

// One-pixel lines by the midpoint rule, without their end point. Where the
// ideal line passes exactly half-way between two pixels the smaller minor
// coordinate wins, so a line covers the same pixels drawn either way. A style
// pattern (pixels on, off, on, ...) runs on across calls through counter.
struct CosmeticPen {
  uint32_t color = 0;
  int rop = 13;
  // Lengths of the dashes and gaps in turn (a pen has at most 16); none: solid.
  int dashes[16] = {};
  int dashCount = 0;
  bool opaqueGaps = false;
  uint32_t gapColor = 0xFFFFFF;
  bool mono = false;
};
// The common case, inlined into polyline loops: a solid copy-mode line
// wholly inside a rectangular clip. False (nothing drawn) otherwise.
inline bool DrawLineInside(Target& t, uint32_t color, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  if (x0 < t.cl || x0 >= t.cr || x1 < t.cl || x1 >= t.cr || y0 < t.ct || y0 >= t.cb || y1 < t.ct || y1 >= t.cb)
    return false;
  int64_t dx = x1 - x0, dy = y1 - y0;
  int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  bool xMajor = adx >= ady;
  int64_t n = xMajor ? adx : ady, minor = xMajor ? ady : adx;
  ptrdiff_t w = t.surface->width;
  uint32_t* p = t.surface->px.data() + (size_t)y0 * w + x0;
  ptrdiff_t stepMajor = xMajor ? (dx < 0 ? -1 : 1) : (dy < 0 ? -w : w);
  ptrdiff_t stepMinor = xMajor ? (dy < 0 ? -w : w) : (dx < 0 ? -1 : 1);
  bool minorUp = (xMajor ? dy : dx) > 0;
  int64_t rem = minorUp ? n - 1 : n, twoN = 2 * n, step = 2 * minor;
  for (int64_t i = 0; i < n; ++i) {
    *p = color;
    p += stepMajor;
    rem += step;
    if (rem >= twoN) {
      rem -= twoN;
      p += stepMinor;
    }
  }
  return true;
}
void DrawLine(Target& t, const CosmeticPen& pen, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t& counter);
void PlotPixel(Target& t, int64_t x, int64_t y, uint32_t color, int rop);

}  // namespace lxgdi
