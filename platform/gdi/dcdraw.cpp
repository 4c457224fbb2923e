// Lines, shapes, rectangle and region fills, and single pixels.
//
// The pixel rules are GDI's: filled interiors exclude the right and bottom
// edges, a shape with a pen has its outline on the last pixel inside its
// bounding box (so Rectangle(0, 0, 10, 10) covers pixels 0 to 9, and 0 to 8
// without a pen), and a line leaves out its end point.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/gdi/engine/device.h"
#include "platform/gdi/engine/geometry.h"
#include "platform/gdi/gdiapi.h"

using namespace lxgdi;

namespace {
// The dashes and gaps of a styled cosmetic pen, in pixels.
void SetCosmeticDashes(CosmeticPen& c, int style) {
  // Lengths alternate between dash and gap: PS_DASH draws 18 pixels and skips 6.
  static const int dash[] = {18, 6}, dot[] = {3, 3}, dashdot[] = {9, 6, 3, 6}, dashdotdot[] = {9, 3, 3, 3, 3, 3},
                   alternate[] = {1, 1};
  auto set = [&](const auto& lengths) {
    std::copy(std::begin(lengths), std::end(lengths), c.dashes);
    c.dashCount = (int)std::size(lengths);
  };
  switch (style) {
    case PS_DASH: set(dash); break;
    case PS_DOT: set(dot); break;
    case PS_DASHDOT: set(dashdot); break;
    case PS_DASHDOTDOT: set(dashdotdot); break;
    case PS_ALTERNATE: set(alternate); break;
    // A count of zero stands for an unbroken line, and StrokeThin tests for it before taking its
    // fast path.
    default: c.dashCount = 0; break;
  }
}

// The selected pen resolved for one stroke. The defaults describe a pen that draws nothing, so
// SetupPen can return early for PS_NULL. The pen pointer is borrowed from the device, so the
// structure is meant to live no longer than the drawing call.
struct PenSetup {
  bool null = true;
  bool wide = false;
  int style = PS_SOLID;  // the style it draws with
  double width = 1;  // device units
  const PenObj* pen = nullptr;
  CosmeticPen cosmetic;
};

PenSetup SetupPen(Device& d) {
  PenSetup ps;
  ps.pen = CurrentPen(d);
  int style = (int)(ps.pen->style & PS_STYLE_MASK);
  if (style == PS_NULL) return ps;
  ps.null = false;
  // A wide pen made by CreatePen keeps its dashed style but draws solid.
  if (!ps.pen->extended && ps.pen->width > 1 && style >= PS_DASH && style <= PS_DASHDOTDOT) style = PS_SOLID;
  ps.style = style;
  bool geometric = ps.pen->extended && (ps.pen->style & PS_TYPE_MASK) == PS_GEOMETRIC;
  double w = ps.pen->width * ScaleX(d.st);
  // The width never falls below one pixel. A width of 3 at scale 0.5 gives 1.5 and rounds to 2, a
  // wide pen; at scale 0.4 it gives 1.2 and rounds to 1, a thin one.
  ps.width = std::max(1.0, std::round(w));
  // A geometric pen with a brush other than solid takes the wide route even at one pixel, since a
  // cosmetic stroke carries a single line colour and could not show a hatch or pattern.
  ps.wide = ps.width > 1 || (geometric && ps.pen->brush.lbStyle != BS_SOLID && w > 0);
  CosmeticPen& c = ps.cosmetic;
  c.color = ResolveColor(d, ps.pen->color);
  c.rop = d.st.rop2;
  if (style == PS_USERSTYLE) {
    // A user style is cut to what the fixed dashes array holds, and each length is capped at
    // 65536.
    c.dashCount = (int)std::min<size_t>(ps.pen->dashes.size(), std::size(c.dashes));
    for (int k = 0; k < c.dashCount; ++k) c.dashes[k] = (int)std::min<DWORD>(ps.pen->dashes[(size_t)k], 1 << 16);
  } else {
    // This uses the style after the substitution above, so a wide dashed pen from CreatePen gets
    // no dashes here.
    SetCosmeticDashes(c, style);
  }
  // In OPAQUE mode the gaps of a dashed line are painted in the background colour instead of being
  // left alone.
  c.opaqueGaps = d.st.bkMode == OPAQUE;
  c.gapColor = ResolveColor(d, d.st.bkColor);
  Surface* s = d.CurrentSurface();
  c.mono = s && s->mono;
  return ps;
}

// A wide stroke: the pen's polygons filled by winding, in the pen's brush.
void StrokeWide(Device& d, const PenSetup& ps, const Figure& surfacePts, bool closed) {
  const PenObj& pen = *ps.pen;
  int style = ps.style;
  std::vector<double> pattern;
  if (style == PS_USERSTYLE) {
    // User dash lengths are scaled by the same factor as the pen width.
    for (DWORD v : pen.dashes) pattern.push_back(v * ScaleX(d.st));
  } else if (style >= PS_DASH && style <= PS_DASHDOTDOT) {
    // These lengths are multiples of the pen width: a PS_DASH pen 4 pixels wide draws 12 and skips
    // 4. The index relies on the styles from PS_DASH to PS_DASHDOTDOT having consecutive values.
    static const std::vector<double> units[] = {{3, 1}, {1, 1}, {3, 1, 1, 1}, {3, 1, 1, 1, 1, 1}};
    for (double u : units[style - PS_DASH]) pattern.push_back(u * ps.width);
  }
  std::vector<Figure> polys;
  // No pattern means one continuous stroke.
  if (pattern.empty()) {
    polys = StrokeFigure(surfacePts, closed, ps.width, pen.style, d.st.miterLimit);
  } else {
    // Each dash is stroked as an open figure of its own, even on a closed outline; only DashFigure
    // needs to know about the closing. The unreduced pen.style is passed on because it also
    // carries the cap and join bits.
    for (const Figure& piece : DashFigure(surfacePts, closed, pattern)) {
      auto p = StrokeFigure(piece, false, ps.width, pen.style, d.st.miterLimit);
      polys.insert(polys.end(), std::make_move_iterator(p.begin()), std::make_move_iterator(p.end()));
    }
  }
  BrushObj brush;
  // Only hatched and pattern brushes are carried over; other brush styles become solid in the
  // pen's colour.
  brush.style = pen.brush.lbStyle == BS_HATCHED || pen.brush.lbStyle == BS_PATTERN ? pen.brush.lbStyle : BS_SOLID;
  brush.color = pen.color;
  brush.hatch = (int)pen.brush.lbHatch;
  brush.pattern = pen.pattern;
  // A pattern brush without its pattern falls back to the solid colour.
  if (brush.style == BS_PATTERN && !brush.pattern) brush.style = BS_SOLID;
  Paint paint = BrushPaint(d, &brush);
  // The pieces may overlap at joins and between dashes, and the winding rule keeps such overlaps
  // filled where alternate filling could cut holes.
  FillFigures(d.DrawTarget(), paint, polys, true);
}

// Cosmetic strokes through integer surface points.
template <class PointAt>
void StrokeThin(Device& d, const CosmeticPen& pen, size_t n, bool closed, PointAt at) {
  Target& t = d.DrawTarget();
  // The test for n must come before at(0), which would otherwise read a point that does not exist.
  if (!t.Visible() || n == 0) return;
  // One counter serves the whole stroke, including the closing segment, rather than a fresh one
  // for each segment.
  int64_t counter = 0;
  POINT first = at(0), prev = first;
  // The shortcut below leaves out pixels that already have the colour. That is right only for an
  // unbroken line that copies its colour; under R2_XORPEN, for example, a second pass would change
  // the pixel again.
  if (t.clipIsRect && pen.dashCount == 0 && pen.rop == R2_COPYPEN) {
    // Pixels are written directly here, so the conversion for a mono surface is done up front.
    uint32_t color = pen.mono ? ToMono(pen.color) : pen.color;
    POINT back = prev;  // where the segment before this one started
    bool retraceable = false;
    for (size_t i = 1; i < n; ++i) {
      POINT p = at(i);
      // A repeated point adds no segment and leaves back alone, so it does not hide a retrace that
      // follows it.
      if (p.x == prev.x && p.y == prev.y) continue;
      // Straight back along an axis (a bar's outline narrower than a pixel):
      // every pixel but the far end already has the colour.
      if (retraceable && p.x == back.x && p.y == back.y && (p.x == prev.x || p.y == prev.y)) {
        // Going from (0, 0) to (5, 0) paints pixels 0 to 4 and leaves out 5. The way back would
        // paint 5 to 1, so only pixel 5, at prev, is missing. The bounds test is needed because
        // this writes straight into the row.
        if (prev.x >= t.cl && prev.x < t.cr && prev.y >= t.ct && prev.y < t.cb) t.surface->Row(prev.y)[prev.x] = color;
      } else if (!DrawLineInside(t, color, prev.x, prev.y, p.x, p.y)) {
        // DrawLine takes over when DrawLineInside returns false.
        DrawLine(t, pen, prev.x, prev.y, p.x, p.y, counter);
      }
      back = prev;
      retraceable = true;
      prev = p;
    }
  } else {
    for (size_t i = 1; i < n; ++i) {
      POINT p = at(i);
      DrawLine(t, pen, prev.x, prev.y, p.x, p.y, counter);
      prev = p;
    }
  }
  // With two points the closing segment would only run back over the first one, so it is drawn
  // from three points up.
  if (closed && n > 2) DrawLine(t, pen, prev.x, prev.y, first.x, first.y, counter);
}

// The clamp comes before the cast because converting a double outside the range of the target type
// is undefined.
LONG RoundLong(double v) { return (LONG)std::clamp(std::round(v), -2147483648.0, 2147483647.0); }

// A device rectangle from a logical one, ordered.
RECT DeviceRect(Device& d, int l, int t, int r, int b) {
  POINT a = ToDeviceInt(d.st, l, t), c = ToDeviceInt(d.st, r, b);
  return RECT{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

Figure Offset(const Figure& f, POINT o) {
  Figure out(f);
  for (PointD& p : out) {
    p.x += o.x;
    p.y += o.y;
  }
  return out;
}

// A wide pen centres its stroke on the pixels its points name, as a thin
// pen draws on them: the figure moves to pixel centres.
Figure ToPixelCentres(const Figure& f, POINT o) {
  Figure out(f);
  for (PointD& p : out) {
    // With an origin of 10, a point at 3 becomes 13.5, the middle of pixel 13.
    p.x += o.x + 0.5;
    p.y += o.y + 0.5;
  }
  return out;
}

// A closed shape: its interior in the brush, then its outline in the pen.
// The outline figure is in device coordinates with the pen on its points.
void DrawShape(Device& d, const Figure& outline, bool fillInterior = true) {
  // While a path is recorded nothing is drawn; the outline is stored in device coordinates, so
  // later changes to the mapping do not move it.
  if (d.path.recording) {
    PathAddFigure(d, outline, true);
    return;
  }
  // The interior goes first so that the outline lies on top of it.
  if (fillInterior) FillDevice(d, {outline}, d.st.polyFill == WINDING, BrushPaint(d, CurrentBrush(d)));
  StrokeDevice(d, outline, true);
}

Figure BoxFigure(double l, double t, double r, double b) { return {{l, t}, {r, t}, {r, b}, {l, b}}; }
// A rectangle's outline runs from its top-right corner counter-clockwise, so
// a dashed frame starts its pattern there.
std::array<PointD, 4> OutlineCorners(double l, double t, double r, double b) {
  return {PointD{r, t}, PointD{l, t}, PointD{l, b}, PointD{r, b}};
}

// The box a pen outline runs on: the last pixels inside, and for an
// inside-frame pen far enough in that the whole width stays inside.
void OutlineBox(Device& d, RECT r, double& l, double& t, double& rr, double& b) {
  l = r.left;
  t = r.top;
  // Right and bottom are exclusive in the rectangle, so the last pixel inside is one less: (0, 0,
  // 10, 10) becomes 0 to 9.
  rr = r.right - 1;
  b = r.bottom - 1;
  auto pen = CurrentPen(d);
  if ((pen->style & PS_STYLE_MASK) == PS_INSIDEFRAME) {
    // The width is rounded as in SetupPen; the two must agree, or the stroke would not fit the box
    // computed here.
    double w = std::max(1.0, std::round(pen->width * ScaleX(d.st)));
    // Half of the width beyond the centre pixel. A pen 3 wide on (0, 0, 10, 10) moves in by 1, to
    // 1 and 8, and its stroke then covers pixels 0 to 2 and 7 to 9.
    double in = (w - 1) / 2;
    l += in;
    t += in;
    rr -= in;
    b -= in;
  }
}

// A cosmetic stroke through device points.
void StrokeThinDevice(Device& d, const CosmeticPen& pen, const PointD* f, size_t n, bool closed) {
  POINT o = d.origin;
  // Points are converted as StrokeThin asks for them, so no second array is built. The origin is
  // added before rounding, and RoundLong limits the result.
  StrokeThin(d, pen, n, closed, [&](size_t i) { return POINT{RoundLong(f[i].x + o.x), RoundLong(f[i].y + o.y)}; });
}

// The differences are taken in 64 bits because the distance between extreme coordinates does not
// fit a LONG.
bool Degenerate(const RECT& r) { return (int64_t)r.right - r.left < 1 || (int64_t)r.bottom - r.top < 1; }
}  // namespace

namespace lxgdi {
// Strokes a figure in device coordinates. A wide pen goes through polygons moved to pixel centres,
// while a thin one goes through integer points, and both get the device origin added on the way.
void StrokeDevice(Device& d, const Figure& f, bool closed) {
  if (f.empty()) return;
  PenSetup ps = SetupPen(d);
  if (ps.null) return;
  if (ps.wide) {
    StrokeWide(d, ps, ToPixelCentres(f, d.origin), closed);
    return;
  }
  StrokeThinDevice(d, ps.cosmetic, f.data(), f.size(), closed);
}

void FillDevice(Device& d, const std::vector<Figure>& figures, bool winding, const Paint& paint) {
  if (paint.none) return;
  // The origin is applied to copies, so the caller can stroke the same figures afterwards in
  // device coordinates.
  std::vector<Figure> moved;
  moved.reserve(figures.size());
  for (const Figure& f : figures) moved.push_back(Offset(f, d.origin));
  FillFigures(d.DrawTarget(), paint, moved, winding);
}
}  // namespace lxgdi

// ---- Lines ----------------------------------------------------------------

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT old) {
  auto d = GetDevice(hdc);
  if (!d) return FALSE;
  Record(*d, "MoveTo", {x, y}, {ToDeviceInt(d->st, x, y).x, ToDeviceInt(d->st, x, y).y});
  if (old) *old = d->st.cp;
  // The current position is kept in logical units, so a mapping changed before the next LineTo
  // also changes where that line starts on the device.
  d->st.cp = POINT{x, y};
  if (d->path.recording) PathMoveTo(*d, ToDevice(d->st, x, y));
  return TRUE;
}

namespace {
// Draws a logical polyline (the fast path for thin pens avoids building figures).
void StrokeLogical(Device& d, const POINT* pts, size_t n, bool closed) {
  // The pen is resolved once per call, so PolyPolygon resolves it again for each of its outlines.
  PenSetup ps = SetupPen(d);
  if (ps.null || n == 0) return;
  if (ps.wide) {
    Figure f;
    f.reserve(n);
    for (size_t i = 0; i < n; ++i) f.push_back(ToDevice(d.st, pts[i].x, pts[i].y));
    StrokeWide(d, ps, ToPixelCentres(f, d.origin), closed);
    return;
  }
  POINT o = d.origin;
  const DCState& s = d.st;
  if (s.mapMode == MM_TEXT) {
    // In MM_TEXT the scale is one and the mapping is a plain shift, worked out once for all
    // points. A viewport origin of 10, a window origin of 4 and a device origin of 100 give 106.
    // The sums are made in 64 bits and clamped, so extreme coordinates stick to the limit instead
    // of wrapping round.
    int64_t dx = (int64_t)s.vpOrg.x - s.winOrg.x + o.x, dy = (int64_t)s.vpOrg.y - s.winOrg.y + o.y;
    StrokeThin(d, ps.cosmetic, n, closed, [&](size_t i) {
      return POINT{(LONG)std::clamp<int64_t>(pts[i].x + dx, INT32_MIN, INT32_MAX),
                   (LONG)std::clamp<int64_t>(pts[i].y + dy, INT32_MIN, INT32_MAX)};
    });
    return;
  }
  // Other mappings convert each point in turn; adding the origin can still pass the LONG range,
  // hence the same clamp.
  StrokeThin(d, ps.cosmetic, n, closed, [&](size_t i) {
    POINT p = ToDeviceInt(s, pts[i].x, pts[i].y);
    return POINT{(LONG)std::clamp<int64_t>((int64_t)p.x + o.x, INT32_MIN, INT32_MAX),
                 (LONG)std::clamp<int64_t>((int64_t)p.y + o.y, INT32_MIN, INT32_MAX)};
  });
}
}  // namespace

BOOL LineTo(HDC hdc, int x, int y) {
  auto d = GetDevice(hdc);
  if (!d) return FALSE;
  POINT from = d->st.cp;
  POINT to{x, y};
  RecordPoints(*d, "LineTo", &to, 1);
  if (d->path.recording) {
    // This must run before the current position is updated below, because PathLineTo may have to
    // start a figure at the old one.
    PathLineTo(*d, ToDevice(d->st, x, y));
  } else {
    POINT seg[2] = {from, POINT{x, y}};
    StrokeLogical(*d, seg, 2, false);
  }
  d->st.cp = POINT{x, y};
  return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
  auto d = GetDevice(hdc);
  if (!d || !points || count < 2) return FALSE;
  RecordPoints(*d, "Polyline", points, (size_t)count);
  if (d->path.recording) {
    // A polyline starts its own figure and neither reads nor changes the current position, unlike
    // PolylineTo.
    PathMoveTo(*d, ToDevice(d->st, points[0].x, points[0].y));
    for (int i = 1; i < count; ++i) PathLineTo(*d, ToDevice(d->st, points[i].x, points[i].y));
    return TRUE;
  }
  StrokeLogical(*d, points, (size_t)count, false);
  return TRUE;
}

BOOL PolylineTo(HDC hdc, const POINT* points, DWORD count) {
  auto d = GetDevice(hdc);
  if (!d || !points || count == 0) return FALSE;
  RecordPoints(*d, "PolylineTo", points, count);
  if (d->path.recording) {
    for (DWORD i = 0; i < count; ++i) PathLineTo(*d, ToDevice(d->st, points[i].x, points[i].y));
  } else {
    std::vector<POINT> pts;
    pts.reserve(count + 1);
    // The line starts at the current position, so it is put in front of the caller's points; a
    // single point is therefore enough here, where Polyline needs two.
    pts.push_back(d->st.cp);
    pts.insert(pts.end(), points, points + count);
    StrokeLogical(*d, pts.data(), pts.size(), false);
  }
  // The current position moves to the last point whether the line was drawn or recorded.
  d->st.cp = points[count - 1];
  return TRUE;
}

BOOL PolyPolyline(HDC hdc, const POINT* points, const DWORD* counts, DWORD polylines) {
  auto d = GetDevice(hdc);
  if (!d || !points || !counts) return FALSE;
  for (DWORD k = 0; k < polylines; ++k) {
    // Counts below two draw nothing, but their points are still stepped over, so later polylines
    // start at the right place.
    if (counts[k] >= 2) Polyline(hdc, points, (int)counts[k]);
    points += counts[k];
  }
  return TRUE;
}

namespace {
BOOL Bezier(HDC hdc, const POINT* points, DWORD count, bool to) {
  auto d = GetDevice(hdc);
  if (!d || !points) return FALSE;
  // PolyBezier brings its own start point and takes 4, 7, 10 points and so on; PolyBezierTo starts
  // at the current position and takes 3, 6, 9.
  DWORD start = to ? 0 : 1;
  // The first test keeps the unsigned subtraction from wrapping when count is 0 and a start point
  // is required.
  if (count < start || (count - start) % 3 != 0) return FALSE;
  RecordPoints(*d, to ? "PolyBezierTo" : "PolyBezier", points, count);
  auto dev = [&](POINT p) { return ToDevice(d->st, p.x, p.y); };
  PointD p0 = to ? dev(d->st.cp) : dev(points[0]);
  // The figure is one running polyline: each curve starts at f.back(), the end of the curve before
  // it.
  Figure f{p0};
  for (DWORD i = start; i + 2 < count; i += 3)
    AppendBezier(f, f.back(), dev(points[i]), dev(points[i + 1]), dev(points[i + 2]));
  // p0 was read before this line, so the curve still starts at the old position.
  if (to && count) d->st.cp = points[count - 1];
  if (d->path.recording) {
    // The current position has already moved by now, so a new figure must be started here from
    // f[0]; left to PathLineTo, it would start at the end of the curve. An open figure is simply
    // continued by PolyBezierTo.
    if (!to || !d->path.figureOpen) PathMoveTo(*d, f[0]);
    // Point 0 is skipped because the path already stands there.
    for (size_t i = 1; i < f.size(); ++i) PathLineTo(*d, f[i]);
    return TRUE;
  }
  StrokeDevice(*d, f, false);
  return TRUE;
}
}  // namespace

BOOL PolyBezier(HDC hdc, const POINT* points, DWORD count) { return Bezier(hdc, points, count, false); }
BOOL PolyBezierTo(HDC hdc, const POINT* points, DWORD count) { return Bezier(hdc, points, count, true); }

// ---- Polygons -------------------------------------------------------------

namespace {
// An axis-aligned rectangle filled as a polygon scan would fill it: the
// pixels whose centres lie inside.
void FillBox(Device& d, const POINT* p) {
  // Points 0 and 2 are opposite corners of the box, whichever way round it was given.
  PointD a = ToDevice(d.st, p[0].x, p[0].y), c = ToDevice(d.st, p[2].x, p[2].y);
  auto pixel = [](double v, int origin) {
    // The first pixel whose centre is not before v: 2.5 gives 2 and 2.6 gives 3. Used for both
    // edges it makes the far one exclusive, so a box from 2 to 5 fills pixels 2 to 4. The clamp
    // keeps the conversion to an integer defined for huge values.
    return (int64_t)std::clamp(std::ceil(v - 0.5), -1e15, 1e15) + origin;
  };
  const int64_t l = pixel(std::min(a.x, c.x), d.origin.x), r = pixel(std::max(a.x, c.x), d.origin.x);
  const int64_t t = pixel(std::min(a.y, c.y), d.origin.y), b = pixel(std::max(a.y, c.y), d.origin.y);
  FillRect(d.DrawTarget(), BrushPaint(d, CurrentBrush(d)), l, t, r, b);
}
}  // namespace

BOOL PolyPolygon(HDC hdc, const POINT* points, const INT* counts, int polygons) {
  auto d = GetDevice(hdc);
  if (!d || !points || !counts || polygons <= 0) return FALSE;
  size_t total = 0;
  for (int k = 0; k < polygons; ++k) {
    // All counts are checked before anything is recorded or drawn, so one bad count rejects the
    // whole call.
    if (counts[k] < 2) return FALSE;
    total += (size_t)counts[k];
  }
  RecordPoints(*d, polygons == 1 ? "Polygon" : "PolyPolygon", points, total);
  // A single box needs no polygon scan. The shortcut is closed while a path is recorded, since the
  // path needs the figure itself.
  if (polygons == 1 && !d->path.recording && IsAxisAlignedBox(points, counts[0])) {
    FillBox(*d, points);
    StrokeLogical(*d, points, (size_t)counts[0], true);
    return TRUE;
  }
  std::vector<Figure> figs;
  figs.reserve((size_t)polygons);
  const POINT* p = points;
  for (int k = 0; k < polygons; ++k) {
    Figure f;
    f.reserve((size_t)counts[k]);
    for (int i = 0; i < counts[k]; ++i) f.push_back(ToDevice(d->st, p[i].x, p[i].y));
    p += counts[k];
    figs.push_back(std::move(f));
  }
  if (d->path.recording) {
    for (Figure& f : figs) PathAddFigure(*d, std::move(f), true);
    return TRUE;
  }
  // The polygons are filled in one call so that overlaps between them follow the fill mode; in
  // alternate mode a polygon inside another leaves a hole. The outlines follow, on top of the
  // finished fill.
  FillDevice(*d, figs, d->st.polyFill == WINDING, BrushPaint(*d, CurrentBrush(*d)));
  p = points;
  for (int k = 0; k < polygons; ++k) {
    StrokeLogical(*d, p, (size_t)counts[k], true);
    p += counts[k];
  }
  return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* points, int count) { return PolyPolygon(hdc, points, &count, 1); }

// ---- Rectangles and ellipses ----------------------------------------------

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  auto d = GetDevice(hdc);
  if (!d) return FALSE;
  RECT r = DeviceRect(*d, left, top, right, bottom);
  Record(*d, "Rectangle", {left, top, right, bottom}, {r.left, r.top, r.right, r.bottom});
  if (d->path.recording) {
    // A path receives the full rectangle, before the right and bottom edges are drawn in for the
    // pen, and even when it is empty.
    PathAddFigure(*d, BoxFigure(r.left, r.top, r.right, r.bottom), true);
    return TRUE;
  }
  if (Degenerate(r)) return TRUE;
  PenSetup ps = SetupPen(*d);
  Paint brush = BrushPaint(*d, CurrentBrush(*d));
  POINT o = d->origin;
  Target& t = d->DrawTarget();
  if (ps.null) {
    FillRect(t, brush, (int64_t)r.left + o.x, (int64_t)r.top + o.y, (int64_t)r.right - 1 + o.x,
             (int64_t)r.bottom - 1 + o.y);
    return TRUE;
  }
  double l, tp, rr, b;
  OutlineBox(*d, r, l, tp, rr, b);
  const std::array<PointD, 4> outline = OutlineCorners(l, tp, rr, b);
  if (ps.wide) {
    // An inside-frame pen of even width puts the box on half pixels, for example 0.5 for width 2,
    // so the interior is filled as a polygon here rather than as an integer rectangle.
    FillDevice(*d, {BoxFigure(l, tp, rr, b)}, false, brush);
    StrokeDevice(*d, Figure(outline.begin(), outline.end()), true);
    return TRUE;
  }
  // The interior starts one pixel in and ends before the outline: (0, 0, 10, 10) fills 1 to 8 and
  // the pen takes 0 and 9. Brush and pen thus touch different pixels, which matters when the
  // raster operation depends on what is already there.
  FillRect(t, brush, (int64_t)r.left + 1 + o.x, (int64_t)r.top + 1 + o.y, (int64_t)r.right - 1 + o.x,
           (int64_t)r.bottom - 1 + o.y);
  StrokeThinDevice(*d, ps.cosmetic, outline.data(), outline.size(), true);
  return TRUE;
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
  auto d = GetDevice(hdc);
  if (!d) return FALSE;
  RECT r = DeviceRect(*d, left, top, right, bottom);
  Record(*d, "RoundRect", {left, top, right, bottom, width, height}, {r.left, r.top, r.right, r.bottom});
  if (Degenerate(r)) return TRUE;
  double l, t, rr, b;
  OutlineBox(*d, r, l, t, rr, b);
  // The corner sizes are scaled like distances and made positive, so a flipped mapping or a
  // negative size gives the same corners.
  DrawShape(*d, RoundRectFigure(l, t, rr, b, std::fabs(width * ScaleX(d->st)), std::fabs(height * ScaleY(d->st))));
  return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  auto d = GetDevice(hdc);
  if (!d) return FALSE;
  RECT r = DeviceRect(*d, left, top, right, bottom);
  Record(*d, "Ellipse", {left, top, right, bottom}, {r.left, r.top, r.right, r.bottom});
  if (Degenerate(r)) return TRUE;
  double l, t, rr, b;
  // The ellipse is fitted to the pen's box rather than to the full rectangle, so an inside-frame
  // pen stays within the bounds.
  OutlineBox(*d, r, l, t, rr, b);
  DrawShape(*d, EllipseFigure(l, t, rr, b));
  return TRUE;
}

namespace {
enum class ArcKind { Arc, ArcTo, Chord, Pie };

// Common to the four arc functions: it builds the arc from the pen's box and the two given points,
// then adds what each kind needs, such as a leading line, a closing chord or a centre.
BOOL ArcShape(HDC hdc, ArcKind kind, const char* name, int left, int top, int right, int bottom, int xs, int ys,
              int xe, int ye) {
  auto d = GetDevice(hdc);
  if (!d) return FALSE;
  RECT r = DeviceRect(*d, left, top, right, bottom);
  PointD s = ToDevice(d->st, xs, ys), e = ToDevice(d->st, xe, ye);
  Record(*d, name, {left, top, right, bottom, xs, ys, xe, ye},
         {r.left, r.top, r.right, r.bottom, RoundLong(s.x), RoundLong(s.y), RoundLong(e.x), RoundLong(e.y)});
  if (Degenerate(r)) return TRUE;
  double l, t, rr, b;
  OutlineBox(*d, r, l, t, rr, b);
  // A flipped mapping turns the logical direction round on the device.
  bool flip = (d->st.vpExt.cx < 0) != (d->st.winExt.cx < 0);
  // A flip on one axis reverses the turning direction, and flips on both axes cancel out, hence
  // the exclusive or.
  flip ^= (d->st.vpExt.cy < 0) != (d->st.winExt.cy < 0);
  bool clockwise = (d->st.arcDirection == AD_CLOCKWISE) != flip;
  Figure arc = ArcFigure(l, t, rr, b, s.x, s.y, e.x, e.y, clockwise);
  if (arc.empty()) return TRUE;
  switch (kind) {
    case ArcKind::Arc:
      // The arc enters the path as an open figure, and the current position plays no part.
      if (d->path.recording) PathAddFigure(*d, arc, false);
      else StrokeDevice(*d, arc, false);
      break;
    case ArcKind::ArcTo: {
      PointD cp = ToDevice(d->st, d->st.cp.x, d->st.cp.y);
      // Putting the current position in front makes the connecting line part of the same stroke.
      arc.insert(arc.begin(), cp);
      if (d->path.recording) {
        // The first point is the current position itself, which is also where PathLineTo begins
        // when no figure is open.
        for (const PointD& p : arc) PathLineTo(*d, p);
      } else {
        StrokeDevice(*d, arc, false);
      }
      // The position is set from the last point of the arc and not from xe and ye, which need not
      // lie on the ellipse.
      d->st.cp = ToLogicalInt(d->st, RoundLong(arc.back().x), RoundLong(arc.back().y));
      break;
    }
    // DrawShape closes the figure, and the closing segment is the chord.
    case ArcKind::Chord: DrawShape(*d, arc); break;
    case ArcKind::Pie:
      // With the centre first, the line to the arc's start and the closing segment form the two
      // radii.
      arc.insert(arc.begin(), PointD{(l + rr) / 2, (t + b) / 2});
      DrawShape(*d, arc);
      break;
  }
  return TRUE;
}
}  // namespace

BOOL Arc(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return ArcShape(hdc, ArcKind::Arc, "Arc", l, t, r, b, xs, ys, xe, ye);
}
BOOL ArcTo(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return ArcShape(hdc, ArcKind::ArcTo, "ArcTo", l, t, r, b, xs, ys, xe, ye);
}
BOOL Chord(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return ArcShape(hdc, ArcKind::Chord, "Chord", l, t, r, b, xs, ys, xe, ye);
}
BOOL Pie(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return ArcShape(hdc, ArcKind::Pie, "Pie", l, t, r, b, xs, ys, xe, ye);
}

// ---- Rectangle fills ------------------------------------------------------

namespace {
// Fills a device rectangle with a paint, the device origin applied.
void FillDeviceRect(Device& d, const Paint& p, int64_t l, int64_t t, int64_t r, int64_t b) {
  FillRect(d.DrawTarget(), p, l + d.origin.x, t + d.origin.y, r + d.origin.x, b + d.origin.y);
}

bool MapFillRect(Device& d, LPCRECT rect, RECT& out) {
  // The test is made on the logical rectangle, before DeviceRect puts its edges in order; a
  // reversed rectangle therefore draws nothing instead of being turned round. On false, out is not
  // written, so callers set it to zero before recording it.
  if (rect->right <= rect->left || rect->bottom <= rect->top) return false;
  out = DeviceRect(d, rect->left, rect->top, rect->right, rect->bottom);
  return true;
}

Paint CopyPaint(Device& d, HBRUSH brush, bool& ok) {
  auto b = GetBrush(brush);
  ok = b != nullptr;
  Paint p = BrushPaint(d, b);
  // These fills copy the brush whatever raster operation is selected in the device.
  p.rop = R2_COPYPEN;
  return p;
}
}  // namespace

int FillRect(HDC hdc, LPCRECT rect, HBRUSH brush) {
  auto d = GetDevice(hdc);
  if (!d || !rect) return 0;
  RECT r{};
  bool visible = MapFillRect(*d, rect, r);
  // The call is recorded before the brush is checked, so a failing call is recorded too.
  Record(*d, "FillRect", {rect->left, rect->top, rect->right, rect->bottom}, {r.left, r.top, r.right, r.bottom});
  bool ok;
  Paint p = CopyPaint(*d, brush, ok);
  if (!ok) return 0;
  if (visible) FillDeviceRect(*d, p, r.left, r.top, r.right, r.bottom);
  return 1;
}

int FrameRect(HDC hdc, LPCRECT rect, HBRUSH brush) {
  auto d = GetDevice(hdc);
  if (!d || !rect) return 0;
  RECT r{};
  bool visible = MapFillRect(*d, rect, r);
  Record(*d, "FrameRect", {rect->left, rect->top, rect->right, rect->bottom}, {r.left, r.top, r.right, r.bottom});
  bool ok;
  Paint p = CopyPaint(*d, brush, ok);
  if (!ok) return 0;
  if (!visible) return 1;
  // The frame is one logical unit thick but at least one pixel: a scale of 2.6 gives 3, and 0.3
  // gives 1.
  int wx = std::max(1, (int)std::lround(ScaleX(d->st))), wy = std::max(1, (int)std::lround(ScaleY(d->st)));
  // Each band is limited to the rectangle, so a frame thicker than the rectangle does not spill
  // over the opposite edge. The bands overlap in the corners, which does not show because the
  // paint copies.
  FillDeviceRect(*d, p, r.left, r.top, r.right, std::min<int64_t>(r.top + wy, r.bottom));
  FillDeviceRect(*d, p, r.left, std::max<int64_t>(r.bottom - wy, r.top), r.right, r.bottom);
  FillDeviceRect(*d, p, r.left, r.top, std::min<int64_t>(r.left + wx, r.right), r.bottom);
  FillDeviceRect(*d, p, std::max<int64_t>(r.right - wx, r.left), r.top, r.right, r.bottom);
  return 1;
}

BOOL InvertRect(HDC hdc, LPCRECT rect) {
  auto d = GetDevice(hdc);
  if (!d || !rect) return FALSE;
  RECT r{};
  bool visible = MapFillRect(*d, rect, r);
  Record(*d, "InvertRect", {rect->left, rect->top, rect->right, rect->bottom}, {r.left, r.top, r.right, r.bottom});
  Paint p;
  // R2_NOT inverts what is on the surface, so a second call with the same rectangle restores it.
  p.rop = R2_NOT;
  if (visible) FillDeviceRect(*d, p, r.left, r.top, r.right, r.bottom);
  return TRUE;
}

BOOL DrawFocusRect(HDC hdc, LPCRECT rect) {
  auto d = GetDevice(hdc);
  if (!d || !rect) return FALSE;
  RECT r{};
  bool visible = MapFillRect(*d, rect, r);
  Record(*d, "DrawFocusRect", {rect->left, rect->top, rect->right, rect->bottom}, {r.left, r.top, r.right, r.bottom});
  if (!visible) return TRUE;
  // Every other pixel of the frame, inverted: drawing it twice removes it.
  Target& t = d->DrawTarget();
  int64_t ox = d->origin.x, oy = d->origin.y;
  // Exclusive or with white flips every colour bit, so a pixel hit twice within one call would
  // vanish again; the loops below take care to avoid that.
  auto dot = [&](int64_t x, int64_t y) { PlotPixel(t, x + ox, y + oy, 0xFFFFFF, R2_XORPEN); };
  // At most 65536 pixels along each side are walked, which bounds the time for huge rectangles.
  int64_t x1 = std::min<int64_t>(r.right, (int64_t)r.left + 65536), y1 = std::min<int64_t>(r.bottom, (int64_t)r.top + 65536);
  for (int64_t x = r.left; x < x1; x += 2) {
    dot(x, r.top);
    // In a rectangle one pixel high, top and bottom are the same row, and plotting both would undo
    // the dot.
    if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
  }
  // The rows at the top and bottom belong to the loop above, so the sides start two below the top
  // and stop before the last row. For a 5 by 5 rectangle at 0, the first loop plots columns 0, 2
  // and 4, and this one only row 2.
  for (int64_t y = r.top + 2; y < y1 - 1; y += 2) {
    dot(r.left, y);
    if (r.right - 1 > r.left) dot(r.right - 1, y);
  }
  return TRUE;
}

BOOL DrawEdge(HDC hdc, LPRECT rect, UINT edge, UINT flags) {
  auto d = GetDevice(hdc);
  if (!d || !rect) return FALSE;
  Record(*d, "DrawEdge", {rect->left, rect->top, rect->right, rect->bottom, (LONG)edge, (LONG)flags}, {});
  // The classic 3-D colours: highlight, light, shadow, dark shadow, face.
  const COLORREF hi = 0xFFFFFF, light = 0xC0C0C0, shadow = 0x808080, dark = 0x000000, face = 0xC0C0C0;
  // The work is done on a copy; the caller's rectangle changes only under BF_ADJUST.
  RECT r = *rect;
  // Draws one ring a device pixel thick and then shrinks r, so that the next ring lies inside it.
  // Bottom and right come after top and left and win the corners they share. An empty rectangle
  // returns before shrinking.
  auto band = [&](COLORREF tl, COLORREF br) {
    Paint a, b;
    a.color = ResolveColor(*d, tl);
    b.color = ResolveColor(*d, br);
    RECT dr = DeviceRect(*d, r.left, r.top, r.right, r.bottom);
    if (dr.right <= dr.left || dr.bottom <= dr.top) return;
    if (flags & BF_TOP) FillDeviceRect(*d, a, dr.left, dr.top, dr.right, dr.top + 1);
    if (flags & BF_LEFT) FillDeviceRect(*d, a, dr.left, dr.top, dr.left + 1, dr.bottom);
    if (flags & BF_BOTTOM) FillDeviceRect(*d, b, dr.left, dr.bottom - 1, dr.right, dr.bottom);
    if (flags & BF_RIGHT) FillDeviceRect(*d, b, dr.right - 1, dr.top, dr.right, dr.bottom);
    // Only sides that were asked for move in, by one logical unit each, so an edge without a line
    // leaves no gap.
    if (flags & BF_LEFT) ++r.left;
    if (flags & BF_TOP) ++r.top;
    if (flags & BF_RIGHT) --r.right;
    if (flags & BF_BOTTOM) --r.bottom;
  };
  // The outer ring must come before the inner one, because each call leaves r reduced for the
  // next. If both raised and sunken are given for the same ring, raised wins.
  if (edge & BDR_RAISEDOUTER) band(light, dark);
  else if (edge & BDR_SUNKENOUTER) band(shadow, hi);
  if (edge & BDR_RAISEDINNER) band(hi, shadow);
  else if (edge & BDR_SUNKENINNER) band(dark, light);
  // The middle fills whatever the rings have left over.
  if (flags & BF_MIDDLE) {
    Paint m;
    m.color = ResolveColor(*d, face);
    RECT dr = DeviceRect(*d, r.left, r.top, r.right, r.bottom);
    FillDeviceRect(*d, m, dr.left, dr.top, dr.right, dr.bottom);
  }
  // With two rings on all four sides, (0, 0, 20, 20) is handed back as (2, 2, 18, 18).
  if (flags & BF_ADJUST) *rect = r;
  return TRUE;
}

// ---- Region fills ---------------------------------------------------------

namespace {
// A region given in logical coordinates, in surface coordinates.
Region RegionToSurface(Device& d, const Region& rgn) {
  Region out;
  const DCState& s = d.st;
  // In MM_TEXT the mapping only shifts, so the region can be moved whole.
  if (s.mapMode == MM_TEXT) {
    out = rgn;
    out.Offset(s.vpOrg.x - s.winOrg.x + d.origin.x, s.vpOrg.y - s.winOrg.y + d.origin.y);
    return out;
  }
  // Under other mappings each pair of x values in a band is a rectangle. They are mapped one at a
  // time and joined, since scaling may make neighbours overlap or change their order.
  for (const Band& b : rgn.Bands())
    for (size_t k = 0; k + 1 < b.xs.size(); k += 2) {
      RECT r = DeviceRect(d, b.xs[k], b.y0, b.xs[k + 1], b.y1);
      out = Region::Combine(out, Region::FromRect(r.left, r.top, r.right, r.bottom), RegionOp::Or);
    }
  out.Offset(d.origin.x, d.origin.y);
  return out;
}

BOOL PaintRegion(HDC hdc, HRGN rgn, const BrushObj* brush, int rop, const char* name) {
  auto d = GetDevice(hdc);
  auto r = GetRegion(rgn);
  if (!d || !r) return FALSE;
  int l, t, rr, b;
  r->rgn.Bounds(l, t, rr, b);
  Record(*d, name, {l, t, rr, b}, {});
  // Without a brush the default paint is used, as for InvertRgn, where R2_NOT needs no colour.
  Paint p = brush ? BrushPaint(*d, brush) : Paint();
  p.rop = rop;
  FillRegion(d->DrawTarget(), p, RegionToSurface(*d, r->rgn));
  return TRUE;
}
}  // namespace

BOOL FillRgn(HDC hdc, HRGN rgn, HBRUSH brush) {
  auto d = GetDevice(hdc);
  auto b = GetBrush(brush);
  if (!d || !b) return FALSE;
  // Region fills follow the raster operation selected in the device, while FillRect with a brush
  // always copies.
  return PaintRegion(hdc, rgn, b, d->st.rop2, "FillRgn");
}

BOOL PaintRgn(HDC hdc, HRGN rgn) {
  auto d = GetDevice(hdc);
  if (!d) return FALSE;
  return PaintRegion(hdc, rgn, CurrentBrush(*d), d->st.rop2, "PaintRgn");
}

BOOL InvertRgn(HDC hdc, HRGN rgn) { return PaintRegion(hdc, rgn, nullptr, R2_NOT, "InvertRgn"); }

BOOL FrameRgn(HDC hdc, HRGN rgn, HBRUSH brush, int width, int height) {
  auto d = GetDevice(hdc);
  auto r = GetRegion(rgn);
  auto b = GetBrush(brush);
  if (!d || !r || !b || width < 0 || height < 0) return FALSE;
  int l, t, rr, bb;
  r->rgn.Bounds(l, t, rr, bb);
  Record(*d, "FrameRgn", {l, t, rr, bb, width, height}, {});
  // The frame is what one-pixel erosions, width times across and height
  // times down, take away from the region.
  int w = std::min(width, std::max(rr - l, 0)), h = std::min(height, std::max(bb - t, 0));
  // The limits on w and h above lose nothing: after as many steps as the region is wide or high,
  // nothing would be left to erode. They keep a huge frame size from looping for long.
  Region inner = r->rgn;
  for (int i = 0; i < w; ++i) {
    Region a = inner, c = inner;
    a.Offset(1, 0);
    c.Offset(-1, 0);
    // A pixel stays only if its left and right neighbours are in the region too, so each step
    // takes one from both ends of a span: 0 to 9 becomes 1 to 8, then 2 to 7.
    inner = Region::Combine(Region::Combine(inner, a, RegionOp::And), c, RegionOp::And);
  }
  for (int i = 0; i < h; ++i) {
    Region a = inner, c = inner;
    a.Offset(0, 1);
    c.Offset(0, -1);
    // The same step up and down, applied to what the sideways steps have left.
    inner = Region::Combine(Region::Combine(inner, a, RegionOp::And), c, RegionOp::And);
  }
  // In a region 10 by 10 with width 2, columns 0, 1, 8 and 9 belong to the frame over the full
  // height.
  Region frame = Region::Combine(r->rgn, inner, RegionOp::Diff);
  Paint p = BrushPaint(*d, b);
  // The erosion ran in logical units, so the mapping applied here scales the thickness of the
  // frame as well.
  FillRegion(d->DrawTarget(), p, RegionToSurface(*d, frame));
  return TRUE;
}

// ---- Pixels ---------------------------------------------------------------

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  auto d = GetDevice(hdc);
  if (!d) return CLR_INVALID;
  POINT p = ToDeviceInt(d->st, x, y);
  Record(*d, "SetPixel", {x, y, (LONG)color}, {p.x, p.y});
  Target& t = d->DrawTarget();
  // The origin is added in 64 bits, so a point near the integer limit cannot wrap round into the
  // surface.
  int64_t sx = (int64_t)p.x + d->origin.x, sy = (int64_t)p.y + d->origin.y;
  uint32_t c = ResolveColor(*d, color);
  // The box is tested first, which makes the narrowing to int in the finer clip test lossless. A
  // point outside either one reports CLR_INVALID and draws nothing.
  if (!t.surface || sx < t.cl || sx >= t.cr || sy < t.ct || sy >= t.cb ||
      (!t.clipIsRect && !t.clip.Contains((int)sx, (int)sy)))
    return CLR_INVALID;
  PlotPixel(t, sx, sy, c, R2_COPYPEN);
  // The colour is read back from the surface, so the caller learns what was stored, which on a
  // mono surface can differ from the colour asked for.
  return ToColor(t.surface->Row((int)sy)[sx]);
}

BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color) { return SetPixel(hdc, x, y, color) != CLR_INVALID; }

COLORREF GetPixel(HDC hdc, int x, int y) {
  auto d = GetDevice(hdc);
  if (!d) return CLR_INVALID;
  POINT p = ToDeviceInt(d->st, x, y);
  Target& t = d->DrawTarget();
  int64_t sx = (int64_t)p.x + d->origin.x, sy = (int64_t)p.y + d->origin.y;
  // Reading obeys the clip as SetPixel does: a pixel that exists but is clipped away also answers
  // CLR_INVALID.
  if (!t.surface || sx < t.cl || sx >= t.cr || sy < t.ct || sy >= t.cb ||
      (!t.clipIsRect && !t.clip.Contains((int)sx, (int)sy)))
    return CLR_INVALID;
  return ToColor(t.surface->Row((int)sy)[sx]);
}
