#include "platform/gdi/engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace lxgdi {

namespace {
constexpr double kPi = 3.14159265358979323846;

int SegmentsFor(double rx, double ry, double sweep) {
  double r = std::max(std::fabs(rx), std::fabs(ry));
  double n = std::ceil(r * std::fabs(sweep) / 1.5);
  return (int)std::clamp(n, 4.0, 4096.0);
}

double SignedArea(const Figure& f) {
  double a = 0;
  for (size_t i = 0, n = f.size(); i < n; ++i) {
    const PointD& p = f[i];
    const PointD& q = f[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}

void Orient(Figure& f) {
  if (SignedArea(f) < 0) std::reverse(f.begin(), f.end());
}

Figure Circle(PointD c, double r) {
  Figure f;
  int n = SegmentsFor(r, r, 2 * kPi);
  for (int i = 0; i < n; ++i) {
    double a = 2 * kPi * i / n;
    f.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return f;
}
}  // namespace

Figure EllipseFigure(double left, double top, double right, double bottom) {
  double cx = (left + right) / 2, cy = (top + bottom) / 2;
  double rx = std::fabs(right - left) / 2, ry = std::fabs(bottom - top) / 2;
  Figure f;
  int n = SegmentsFor(rx, ry, 2 * kPi);
  for (int i = 0; i < n; ++i) {
    double a = 2 * kPi * i / n;
    f.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
  }
  return f;
}

Figure ArcFigure(double left, double top, double right, double bottom, double xs, double ys, double xe, double ye,
                 bool clockwise) {
  double cx = (left + right) / 2, cy = (top + bottom) / 2;
  double rx = std::fabs(right - left) / 2, ry = std::fabs(bottom - top) / 2;
  Figure f;
  if (rx <= 0 || ry <= 0) return f;
  // Angles measured with y up, so that counter-clockwise is on the screen.
  double a0 = std::atan2(-(ys - cy) / ry, (xs - cx) / rx);
  double a1 = std::atan2(-(ye - cy) / ry, (xe - cx) / rx);
  double sweep;
  if (clockwise) {
    sweep = a0 - a1;
    if (sweep <= 0) sweep += 2 * kPi;
    sweep = -sweep;
  } else {
    sweep = a1 - a0;
    if (sweep <= 0) sweep += 2 * kPi;
  }
  int n = SegmentsFor(rx, ry, sweep);
  for (int i = 0; i <= n; ++i) {
    double a = a0 + sweep * i / n;
    f.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
  }
  return f;
}

Figure RoundRectFigure(double left, double top, double right, double bottom, double cw, double ch) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  double rx = std::min(std::fabs(cw) / 2, (right - left) / 2), ry = std::min(std::fabs(ch) / 2, (bottom - top) / 2);
  Figure f;
  if (rx <= 0 || ry <= 0) {
    f = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    return f;
  }
  int n = SegmentsFor(rx, ry, kPi / 2);
  const PointD centres[4] = {{right - rx, top + ry}, {left + rx, top + ry}, {left + rx, bottom - ry},
                             {right - rx, bottom - ry}};
  for (int q = 0; q < 4; ++q)
    for (int i = 0; i <= n; ++i) {
      double a = kPi / 2 * q + kPi / 2 * i / n;
      f.push_back({centres[q].x + rx * std::cos(a), centres[q].y - ry * std::sin(a)});
    }
  return f;
}

void AppendBezier(Figure& out, PointD p0, PointD p1, PointD p2, PointD p3) {
  double len = std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y) +
               std::hypot(p3.x - p2.x, p3.y - p2.y);
  int n = (int)std::clamp(std::ceil(len / 2), 1.0, 1024.0);
  for (int i = 1; i <= n; ++i) {
    double t = (double)i / n, u = 1 - t;
    double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    out.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
  }
}

std::vector<Figure> StrokeFigure(const Figure& in, bool closed, double width, DWORD style, double miterLimit) {
  std::vector<Figure> out;
  Figure pts;
  for (const PointD& p : in)
    if (pts.empty() || p.x != pts.back().x || p.y != pts.back().y) pts.push_back(p);
  if (closed && pts.size() > 1 && pts.front().x == pts.back().x && pts.front().y == pts.back().y) pts.pop_back();
  double hw = width / 2;
  if (hw <= 0 || pts.empty()) return out;
  DWORD cap = style & PS_ENDCAP_MASK, join = style & PS_JOIN_MASK;
  if (pts.size() == 1) {
    if (cap == PS_ENDCAP_ROUND) out.push_back(Circle(pts[0], hw));
    else if (cap == PS_ENDCAP_SQUARE)
      out.push_back({{pts[0].x - hw, pts[0].y - hw}, {pts[0].x + hw, pts[0].y - hw},
                     {pts[0].x + hw, pts[0].y + hw}, {pts[0].x - hw, pts[0].y + hw}});
    return out;
  }
  if (closed && pts.size() < 3) closed = false;
  size_t n = pts.size(), segs = closed ? n : n - 1;
  auto dirOf = [&](size_t i) {
    PointD a = pts[i], b = pts[(i + 1) % n];
    double l = std::hypot(b.x - a.x, b.y - a.y);
    return PointD{(b.x - a.x) / l, (b.y - a.y) / l};
  };
  for (size_t i = 0; i < segs; ++i) {
    PointD a = pts[i], b = pts[(i + 1) % n], d = dirOf(i);
    if (!closed && cap == PS_ENDCAP_SQUARE) {
      if (i == 0) a = {a.x - d.x * hw, a.y - d.y * hw};
      if (i == segs - 1) b = {b.x + d.x * hw, b.y + d.y * hw};
    }
    PointD nn{-d.y * hw, d.x * hw};
    Figure q{{a.x + nn.x, a.y + nn.y}, {b.x + nn.x, b.y + nn.y}, {b.x - nn.x, b.y - nn.y}, {a.x - nn.x, a.y - nn.y}};
    Orient(q);
    out.push_back(std::move(q));
  }
  if (!closed && cap == PS_ENDCAP_ROUND) {
    out.push_back(Circle(pts.front(), hw));
    out.push_back(Circle(pts.back(), hw));
  }
  // Joins at every vertex between two segments.
  for (size_t k = closed ? 0 : 1; k < (closed ? n : n - 1); ++k) {
    PointD v = pts[k], d0 = dirOf((k + n - 1) % n), d1 = dirOf(k);
    if (join == PS_JOIN_ROUND) {
      out.push_back(Circle(v, hw));
      continue;
    }
    double cross = d0.x * d1.y - d0.y * d1.x;
    if (cross == 0) continue;
    double s = cross > 0 ? -1 : 1;
    PointD n0{-d0.y * hw * s, d0.x * hw * s}, n1{-d1.y * hw * s, d1.x * hw * s};
    PointD e0{v.x + n0.x, v.y + n0.y}, e1{v.x + n1.x, v.y + n1.y};
    Figure f;
    if (join == PS_JOIN_MITER) {
      // Where the two offset edges meet.
      double t = ((e1.x - e0.x) * d1.y - (e1.y - e0.y) * d1.x) / cross;
      PointD m{e0.x + d0.x * t, e0.y + d0.y * t};
      if (std::hypot(m.x - v.x, m.y - v.y) <= miterLimit * hw) f = {v, e0, m, e1};
    }
    if (f.empty()) f = {v, e0, e1};
    Orient(f);
    out.push_back(std::move(f));
  }
  return out;
}

std::vector<Figure> DashFigure(const Figure& pts, bool closed, const std::vector<double>& pattern) {
  std::vector<Figure> out;
  double period = 0;
  for (double v : pattern) period += std::max(v, 0.0);
  if (pts.size() < 2 || period <= 0) {
    if (!pts.empty()) out.push_back(pts);
    return out;
  }
  size_t idx = 0;
  double left = std::max(pattern[0], 0.0);
  bool on = true;
  Figure cur{pts[0]};
  size_t n = pts.size(), segs = closed ? n : n - 1;
  for (size_t i = 0; i < segs; ++i) {
    PointD a = pts[i], b = pts[(i + 1) % n];
    double len = std::hypot(b.x - a.x, b.y - a.y), pos = 0;
    while (len - pos > left) {
      pos += left;
      PointD p{a.x + (b.x - a.x) * pos / len, a.y + (b.y - a.y) * pos / len};
      if (on) {
        cur.push_back(p);
        out.push_back(std::move(cur));
        cur.clear();
      } else {
        cur = {p};
      }
      on = !on;
      idx = (idx + 1) % pattern.size();
      left = std::max(pattern[idx], 0.0);
    }
    left -= len - pos;
    if (on) cur.push_back(b);
  }
  if (on && cur.size() > 1) out.push_back(std::move(cur));
  return out;
}

}  // namespace lxgdi
