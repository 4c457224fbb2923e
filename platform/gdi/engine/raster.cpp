/*
 * Turns rectangles, regions, polygons and lines into pixels of a Surface, cut to the clip held in
 * a Target. Fills come down to FillSpan, which cuts a span to the clip and hands the pieces to
 * PaintRun, which checks no bounds itself. Polygons first pass through ScanFigures, whose spans
 * FillFigures paints and FiguresToRegion gathers into a Region. DrawLine and PlotPixel test the
 * clip themselves and write pixels directly. All of them rely on the bounds and clipIsRect cached
 * in the Target, so these must match its surface and clip; Target::Reset computes them together.
 */
#include "platform/gdi/engine/raster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace lxgdi {

// The size is zeroed first and set again only at the end, so a refused request leaves a 0x0
// surface. The pixel count is formed in 64 bits, since w * h can overflow an int.
bool Surface::Allocate(int w, int h, bool monochrome, uint32_t fill) {
  width = height = 0;
  px.clear();
  mono = monochrome;
  if (w <= 0 || h <= 0 || (int64_t)w * h > kMaxSurfacePixels) return false;
  // One painted row, then copies that double the painted part.
  const size_t n = (size_t)w * h;
  px.Reset(n);
  std::fill_n(px.data(), (size_t)w, fill);
  // The last copy is cut to what remains: 3x5 has n = 15, so the painted part grows 3, 6, 12 and
  // the final copy moves 3 pixels.
  for (size_t done = (size_t)w; done < n; done *= 2)
    std::memcpy(px.data() + done, px.data(), std::min(done, n - done) * sizeof(uint32_t));
  width = w;
  height = h;
  return true;
}

// A null surface gives an empty clip with all bounds 0, so later drawing finds nothing visible.
// The cached bounds let callers reject or trim without touching the region's bands.
void Target::Reset(Surface* s, const Region* limit) {
  surface = s;
  Region bounds = s ? Region::FromRect(0, 0, s->width, s->height) : Region();
  clip = limit ? Region::Combine(bounds, *limit, RegionOp::And) : bounds;
  clipIsRect = clip.IsRect();
  clip.Bounds(cl, ct, cr, cb);
}

// Code 13 and unknown codes take the default and copy P. The inverting codes also flip the bits
// above the colour, so callers here pass the result through Surface::Fit before storing it.
uint32_t ApplyRop2(int rop, uint32_t P, uint32_t D) {
  uint32_t r;
  switch (rop) {
    case 1: r = 0; break;
    case 2: r = ~(D | P); break;
    case 3: r = D & ~P; break;
    case 4: r = ~P; break;
    case 5: r = P & ~D; break;
    case 6: r = ~D; break;
    case 7: r = D ^ P; break;
    case 8: r = ~(D & P); break;
    case 9: r = D & P; break;
    case 10: r = ~(D ^ P); break;
    case 11: r = D; break;
    case 12: r = D | ~P; break;
    case 14: r = P | ~D; break;
    case 15: r = D | P; break;
    case 16: r = 0xFFFFFF; break;
    default: r = P; break;
  }
  return r;
}

namespace {
// The % operator keeps the sign of v, so a negative remainder is moved up by one period: -3 with
// period 8 gives 5. The period must be positive.
int Wrap(int64_t v, int period) {
  int m = (int)(v % period);
  return m < 0 ? m + period : m;
}

// Pixels [x0, x1) of a row through a tile row: colourAt(px) of the tile
// column px, where paints(px).
template <class ColourAt, class Paints>
void TileRun(Surface& s, uint32_t* row, int rop, int x0, int x1, int px, int pw, ColourAt colourAt, Paints paints) {
  // A plain copy to a colour surface needs neither the old pixel nor Fit, so it gets its own loop.
  // In both loops px must start inside [0, pw), because it only returns to 0 on reaching pw
  // exactly.
  if (rop == 13 && !s.mono) {
    for (int x = x0; x < x1; ++x) {
      if (paints(px)) row[x] = colourAt(px);
      if (++px == pw) px = 0;
    }
    return;
  }
  for (int x = x0; x < x1; ++x) {
    if (paints(px)) {
      uint32_t c = colourAt(px);
      if (s.mono) c = ToMono(c);
      row[x] = s.Fit(ApplyRop2(rop, c, row[x]));
    }
    if (++px == pw) px = 0;
  }
}

// Writes [x0, x1) of row y unchecked; the caller has already cut the span to the surface.
void PaintRun(Surface& s, const Paint& p, int y, int x0, int x1) {
  uint32_t* row = s.Row(y);
  if (p.tile == Paint::Tile::None) {
    uint32_t c = s.mono ? ToMono(p.color) : p.color;
    if (p.rop == 13) {
      std::fill(row + x0, row + x1, c);
    } else {
      for (int x = x0; x < x1; ++x) row[x] = s.Fit(ApplyRop2(p.rop, c, row[x]));
    }
    return;
  }
  // The tile's phase comes from the distance to its origin, not from the start of the span, so
  // separately clipped pieces of one fill line up. A hatch needs pw and ph of 8: py picks a byte
  // of the 64-bit cell and px a bit of that byte.
  const int py = Wrap((int64_t)y - p.oy, p.ph), px = Wrap((int64_t)x0 - p.ox, p.pw);
  if (p.tile == Paint::Tile::Hatch) {
    // The cell's row as colours, and the columns that paint.
    const unsigned lines = (unsigned)(p.hatch >> (8 * py)) & 0xFF, paints = p.clearGaps ? lines : 0xFF;
    uint32_t cell[8];
    for (int k = 0; k < 8; ++k) cell[k] = (lines >> k) & 1 ? p.color : p.back;
    TileRun(s, row, p.rop, x0, x1, px, 8, [&](int k) { return cell[k]; }, [&](int k) { return (paints >> k) & 1; });
    return;
  }
  const uint32_t* tile = p.bitmap->Row(py);
  auto always = [](int) { return true; };
  if (p.bitmap->mono)
    TileRun(s, row, p.rop, x0, x1, px, p.pw, [&](int k) { return tile[k] ? p.back : p.color; }, always);
  else
    TileRun(s, row, p.rop, x0, x1, px, p.pw, [&](int k) { return tile[k]; }, always);
}
}  // namespace

// The ends stay 64-bit until they are cut to the clip bounds, so far-off coordinates narrow to int
// without wrapping. The hint belongs to t.clip and is kept by the caller from row to row, which
// spares a fresh band search for each row going down.
void FillSpan(Target& t, const Paint& p, int y, int64_t x0, int64_t x1, size_t& hint) {
  if (p.none || !t.surface || y < t.ct || y >= t.cb) return;
  x0 = std::max<int64_t>(x0, t.cl);
  x1 = std::min<int64_t>(x1, t.cr);
  if (x0 >= x1) return;
  if (t.clipIsRect) {
    PaintRun(*t.surface, p, y, (int)x0, (int)x1);
    return;
  }
  const Band* b = t.clip.BandAt(y, hint);
  if (!b) return;
  // One span can cross several spans of the clip band, and each overlap is painted on its own.
  for (size_t k = 0; k + 1 < b->xs.size(); k += 2) {
    int a = std::max<int64_t>(x0, b->xs[k]), e = std::min<int64_t>(x1, b->xs[k + 1]);
    if (a < e) PaintRun(*t.surface, p, y, a, e);
  }
}

void FillRect(Target& t, const Paint& p, int64_t left, int64_t top, int64_t right, int64_t bottom) {
  if (p.none || !t.surface) return;
  // Bars of less than a pixel fill no row: leave before visiting them.
  left = std::max<int64_t>(left, t.cl);
  right = std::min<int64_t>(right, t.cr);
  if (left >= right) return;
  int y0 = (int)std::max<int64_t>(top, t.ct), y1 = (int)std::min<int64_t>(bottom, t.cb);
  size_t hint = 0;
  if (y0 >= y1) return;
  // A solid copy inside a rectangular clip paints one span on every row: the
  // first row is painted and copied to the others.
  if (t.clipIsRect && p.tile == Paint::Tile::None && p.rop == 13) {
    // Copying this row is right only because rop 13 ignores the destination and an untiled paint
    // looks the same on every row; other paints go row by row below.
    FillSpan(t, p, y0, left, right, hint);
    const uint32_t* first = t.surface->Row(y0) + left;
    for (int y = y0 + 1; y < y1; ++y)
      std::memcpy(t.surface->Row(y) + left, first, (size_t)(right - left) * sizeof(uint32_t));
    return;
  }
  for (int y = y0; y < y1; ++y) FillSpan(t, p, y, left, right, hint);
}

void FillRegion(Target& t, const Paint& p, const Region& rgn) {
  if (p.none || !t.surface) return;
  for (const Band& b : rgn.Bands()) {
    // Rows are cut to the clip before the loop, so a tall band costs nothing outside it. The hint
    // indexes the clip's bands, not those of rgn.
    int y0 = std::max(b.y0, t.ct), y1 = std::min(b.y1, t.cb);
    size_t hint = 0;
    for (int y = y0; y < y1; ++y)
      for (size_t k = 0; k + 1 < b.xs.size(); k += 2) FillSpan(t, p, y, b.xs[k], b.xs[k + 1], hint);
  }
}

namespace {
// A non-horizontal polygon side turned so that ytop < ybot. The slope is the change of x per row,
// and dir keeps the original direction for the winding rule: 1 for down, -1 for up.
struct Edge {
  double ytop, ybot, xtop, slope;
  int dir;
};
}  // namespace

void ScanFigures(const std::vector<Figure>& figures, bool winding, int yLimit0, int yLimit1, int xLimit0,
                 int xLimit1, const std::function<void(int, int, int, int)>& span) {
  std::vector<Edge> edges;
  size_t points = 0;
  for (const Figure& f : figures) points += f.size();
  edges.reserve(points);
  double minY = INFINITY, maxY = -INFINITY;
  for (const Figure& f : figures) {
    size_t n = f.size();
    if (n < 3) continue;
    for (size_t i = 0; i < n; ++i) {
      // The modulo joins the last point to the first, so figures need not repeat their starting
      // point. Horizontal sides are dropped: they cross no row centre and would divide by zero in
      // the slope.
      PointD a = f[i], b = f[(i + 1) % n];
      if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) continue;
      if (a.y == b.y) continue;
      int dir = 1;
      if (a.y > b.y) {
        std::swap(a, b);
        dir = -1;
      }
      edges.push_back(Edge{a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), dir});
      minY = std::min(minY, a.y);
      maxY = std::max(maxY, b.y);
    }
  }
  if (edges.empty()) return;
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.ytop < b.ytop; });
  // Row y is sampled at y + 0.5, so the first row is ceil(minY - 0.5) and the same formula on maxY
  // gives the exclusive end: 2.0 to 5.0 covers rows 2, 3 and 4, while a top of 2.6 starts at row
  // 3. The limits are applied as doubles, before the conversion to int.
  double yFirst = std::max<double>(std::ceil(minY - 0.5), yLimit0);
  double yLast = std::min<double>(std::ceil(maxY - 0.5), yLimit1);
  if (yFirst >= yLast) return;
  auto toPixel = [&](double x) {
    // The same centre rule for columns. Clamping makes a span wholly outside the limits collapse
    // to a == b, which the callers of this lambda drop.
    double v = std::ceil(x - 0.5);
    return (int)std::clamp<double>(v, xLimit0, xLimit1);
  };
  // A rectangle (two vertical edges over the same rows, as every bar is):
  // the same span on every row, given once, without the scan.
  if (edges.size() == 2 && edges[0].slope == 0 && edges[1].slope == 0 && edges[0].ytop == edges[1].ytop &&
      edges[0].ybot == edges[1].ybot) {
    // Edges with equal tops can sort in either order, hence min and max. Both fill rules agree
    // here, as the count after the first edge is nonzero and odd.
    int a = toPixel(std::min(edges[0].xtop, edges[1].xtop)), b = toPixel(std::max(edges[0].xtop, edges[1].xtop));
    if (a < b) span((int)yFirst, (int)yLast, a, b);
    return;
  }
  // Points into edges, which must not grow from here on.
  std::vector<const Edge*> active;
  std::vector<std::pair<double, int>> xs;
  size_t next = 0;
  for (int y = (int)yFirst; y < (int)yLast; ++y) {
    double yc = y + 0.5;
    while (next < edges.size() && edges[next].ytop <= yc) active.push_back(&edges[next++]);
    // An edge counts for centres in [ytop, ybot). A vertex exactly on a row centre therefore
    // belongs to the lower of two joined sides and not to both, which keeps the crossings paired.
    active.erase(std::remove_if(active.begin(), active.end(), [yc](const Edge* e) { return e->ybot <= yc; }),
                 active.end());
    xs.clear();
    for (const Edge* e : active)
      if (e->ytop <= yc) xs.emplace_back(e->xtop + (yc - e->ytop) * e->slope, e->dir);
    if (xs.size() < 2) continue;
    std::sort(xs.begin(), xs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int count = 0;
    for (size_t k = 0; k + 1 < xs.size(); ++k) {
      // Two nested squares drawn the same way cross with dirs 1, 1, -1, -1. Winding counts 1, 2, 1
      // and fills all three gaps; the alternate rule counts 1, 2, 3 and leaves the middle one
      // open. Neighbouring spans round their shared crossing alike, so no pixel is given twice,
      // which matters for rops that read the destination.
      count += winding ? xs[k].second : 1;
      bool inside = winding ? count != 0 : (count & 1) != 0;
      if (!inside) continue;
      int a = toPixel(xs[k].first), b = toPixel(xs[k + 1].first);
      if (a < b) span(y, y + 1, a, b);
    }
  }
}

void FillFigures(Target& t, const Paint& p, const std::vector<Figure>& figures, bool winding) {
  if (p.none || !t.Visible()) return;
  // Shared by all rows of the scan, which arrive in increasing y.
  size_t hint = 0;
  auto fill = [&](int y0, int y1, int x0, int x1) {
    for (int y = y0; y < y1; ++y) FillSpan(t, p, y, x0, x1, hint);
  };
  // Passed by reference, which a std::function holds without allocating.
  ScanFigures(figures, winding, t.ct, t.cb, t.cl, t.cr, std::ref(fill));
}

Region FiguresToRegion(const std::vector<Figure>& figures, bool winding, const RECT* box) {
  RECT cut = {-kRegionLimit, -kRegionLimit, kRegionLimit, kRegionLimit};
  if (box) {
    cut.left = std::clamp<LONG>(box->left, -kRegionLimit, kRegionLimit);
    cut.top = std::clamp<LONG>(box->top, -kRegionLimit, kRegionLimit);
    // Using cut.left as the lower bound turns an inverted box into an empty one: left 10 and right
    // 4 give [10, 10). It also keeps the bounds of the later clamps in order.
    cut.right = std::clamp<LONG>(box->right, cut.left, kRegionLimit);
    cut.bottom = std::clamp<LONG>(box->bottom, cut.top, kRegionLimit);
  }
  Region r;
  // INT_MIN means no row has been started.
  int rowY = INT_MIN;
  Spans row;
  auto flush = [&] {
    if (rowY != INT_MIN && !row.empty()) r.Append(rowY, rowY + 1, std::move(row));
    // Needed even after the move: Append leaves its argument untouched when it merges the row into
    // the band above.
    row.clear();
  };
  auto add = [&](int y0, int y1, int x0, int x1) {
    if (y1 - y0 > 1) {  // a rectangle: one band
      // Only the rectangle case of ScanFigures gives more than one row, and then it is the sole
      // span, so no gathered row can be pending.
      r.Append(y0, y1, {x0, x1});
      return;
    }
    if (y0 != rowY) {
      flush();
      rowY = y0;
    }
    // Spans of one row arrive in order but may touch or overlap (winding).
    if (!row.empty() && x0 <= row.back()) {
      // Joining keeps the list in the one form that Region comparison and band merging expect: {2,
      // 5} followed by 5 to 9 becomes {2, 9}.
      row.back() = std::max(row.back(), x1);
    } else {
      row.push_back(x0);
      row.push_back(x1);
    }
  };
  ScanFigures(figures, winding, cut.top, cut.bottom, cut.left, cut.right, std::ref(add));
  // The last row has no successor to push it out.
  flush();
  return r;
}

// The bounds are tested in 64 bits, so the casts to int below lose nothing.
void PlotPixel(Target& t, int64_t x, int64_t y, uint32_t color, int rop) {
  if (!t.surface || x < t.cl || x >= t.cr || y < t.ct || y >= t.cb) return;
  if (!t.clipIsRect && !t.clip.Contains((int)x, (int)y)) return;
  uint32_t& d = t.surface->Row((int)y)[x];
  d = t.surface->Fit(ApplyRop2(rop, t.surface->mono ? ToMono(color) : color, d));
}

void DrawLine(Target& t, const CosmeticPen& pen, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t& counter) {
  int64_t dx = x1 - x0, dy = y1 - y0;
  int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  int64_t n = std::max(adx, ady);
  int64_t startCounter = counter;
  // The counter moves on by the full length before any early return, so clipped or hidden segments
  // keep the dash pattern of a polyline in phase.
  counter += n;
  if (n == 0 || !t.Visible()) return;
  bool xMajor = adx >= ady;
  if (t.clipIsRect && pen.dashCount == 0 && pen.rop == 13 &&
      DrawLineInside(t, pen.mono ? ToMono(pen.color) : pen.color, x0, y0, x1, y1))
    return;
  // From here a is the coordinate that changes on every step and b the one that changes at times;
  // sa and sb are their directions.
  int64_t a0 = xMajor ? x0 : y0, b0 = xMajor ? y0 : x0;
  int sa = (xMajor ? dx : dy) < 0 ? -1 : 1;
  int sb = (xMajor ? dy : dx) < 0 ? -1 : 1;
  int64_t dm = xMajor ? ady : adx;
  int64_t lo = xMajor ? t.cl : t.ct, hi = xMajor ? t.cr : t.cb;
  int64_t bl = xMajor ? t.ct : t.cl, bh = xMajor ? t.cb : t.cr;
  // The steps whose major coordinate lies inside the clip bounds.
  int64_t i0, i1;
  if (sa > 0) {
    i0 = lo - a0;
    i1 = hi - a0;
  } else {
    // Going down, step i sits at a0 - i. With a0 = 12 and the range [0, 10), i0 is 3 (pixel 9) and
    // i1 is 13, one past the step at pixel 0.
    i0 = a0 - hi + 1;
    i1 = a0 - lo + 1;
  }
  i0 = std::max<int64_t>(i0, 0);
  i1 = std::min<int64_t>(i1, n);
  if (i0 >= i1) return;
  int64_t twoN = 2 * n, step = 2 * dm;
  // The minor offset of step i is floor((2 i dm + n) / 2n), kept as quotient
  // and remainder; one less where it ties and the minor coordinate grows.
  __int128 num = (__int128)2 * i0 * dm + n - (sb > 0 ? 1 : 0);
  // Jumping to step i0 gives the same state as stepping there, so clipping never shifts the line.
  // For (0,0) to (4,2), step 1 has num = 4 + 4 - 1 = 7 over 8: offset 0, remainder 7, and the
  // half-way tie stays on the smaller coordinate. The 128-bit product holds lengths whose product
  // exceeds 64 bits.
  int64_t b = b0 + sb * (int64_t)(num / twoN);
  int64_t rem = (int64_t)(num % twoN);
  int64_t a = a0 + sa * i0;

  Surface& s = *t.surface;
  const bool fast = t.clipIsRect && pen.dashCount == 0 && pen.rop == 13;
  uint32_t color = pen.mono ? ToMono(pen.color) : pen.color;
  uint32_t gap = pen.mono ? ToMono(pen.gapColor) : pen.gapColor;
  // Where in the style the first step falls: dash (or gap) k, pixel into it.
  int64_t period = 0;
  for (int k = 0; k < pen.dashCount; ++k) period += pen.dashes[k];
  int dash = 0;
  // Steps cut off before i0 still use up the style. Dashes {3, 1} with the counter at 2 and i0 = 5
  // give 7 % 4 = 3, which settle turns into the start of the gap.
  int64_t into = period ? (startCounter + i0) % period : 0;
  auto settle = [&] {  // past the dashes it has run through, zero-length ones too
    while (into >= pen.dashes[dash]) {
      into -= pen.dashes[dash];
      dash = dash + 1 == pen.dashCount ? 0 : dash + 1;
    }
  };
  // A zero period means no dashes or only zero-length ones; settle would never end on the latter,
  // so such a pen draws solid.
  if (period) settle();
  size_t hint = 0;
  for (int64_t i = i0; i < i1; ++i) {
    int64_t x = xMajor ? a : b, y = xMajor ? b : a;
    if (b >= bl && b < bh) {
      if (fast) {
        s.Row((int)y)[x] = color;
      } else if (t.clipIsRect || [&] {
                   const Band* band = t.clip.BandAt((int)y, hint);
                   if (!band) return false;
                   // An odd number of edges at or left of x means x lies inside a span.
                   auto it = std::upper_bound(band->xs.begin(), band->xs.end(), (int)x);
                   return ((it - band->xs.begin()) & 1) != 0;
                 }()) {
        uint32_t c = color;
        bool draw = true;
        // Odd entries are gaps, painted only when the pen asks for opaque ones.
        if (period && (dash & 1)) {
          draw = pen.opaqueGaps;
          c = gap;
        }
        if (draw) {
          uint32_t& d = s.Row((int)y)[x];
          d = s.Fit(ApplyRop2(pen.rop, c, d));
        }
      }
    }
    // Position and style advance even when the pixel was clipped, or the rest of the line would
    // shift.
    a += sa;
    rem += step;
    // One subtraction is enough, since step is at most twoN.
    if (rem >= twoN) {
      rem -= twoN;
      b += sb;
    }
    if (period) {
      ++into;
      settle();
    }
  }
}

}  // namespace lxgdi
