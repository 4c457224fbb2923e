// Regions: rectangles, ellipses, rounded rectangles and polygons, combined
// and queried on their span lists.
#include <algorithm>

#include "platform/gdi/engine/geometry.h"
#include "platform/gdi/engine/objects.h"
#include "platform/gdi/gdiapi.h"

using namespace lxgdi;

namespace {
HRGN MakeRegion(Region r) {
  auto o = std::make_shared<RegionObj>();
  o->rgn = std::move(r);
  return (HRGN)Register(o);
}

int Complexity(const Region& r) {
  if (r.Empty()) return NULLREGION;
  return r.IsRect() ? SIMPLEREGION : COMPLEXREGION;
}

Region RectRegion(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  return Region::FromRect(left, top, right, bottom);
}
}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) { return MakeRegion(RectRegion(left, top, right, bottom)); }

HRGN CreateRectRgnIndirect(LPCRECT r) { return r ? CreateRectRgn(r->left, r->top, r->right, r->bottom) : nullptr; }

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  return MakeRegion(FiguresToRegion({EllipseFigure(left, top, right, bottom)}, false));
}

HRGN CreateEllipticRgnIndirect(LPCRECT r) {
  return r ? CreateEllipticRgn(r->left, r->top, r->right, r->bottom) : nullptr;
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int w, int h) {
  return MakeRegion(FiguresToRegion({RoundRectFigure(left, top, right, bottom, w, h)}, false));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  return CreatePolyPolygonRgn(points, &count, 1, fillMode);
}

HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int fillMode) {
  if (!points || !counts || polygons <= 0) return nullptr;
  // A box covers the rectangle a scan of it gives (pixel centres inside).
  if (polygons == 1 && IsAxisAlignedBox(points, counts[0])) {
    auto cut = [](LONG v) { return std::clamp<LONG>(v, -kRegionLimit, kRegionLimit); };
    const POINT a = points[0], c = points[2];
    return MakeRegion(Region::FromRect(cut(std::min(a.x, c.x)), cut(std::min(a.y, c.y)), cut(std::max(a.x, c.x)),
                                       cut(std::max(a.y, c.y))));
  }
  std::vector<Figure> figs;
  figs.reserve((size_t)polygons);
  for (int k = 0; k < polygons; ++k) {
    if (counts[k] < 0) return nullptr;
    Figure f;
    f.reserve((size_t)counts[k]);
    for (int i = 0; i < counts[k]; ++i) f.push_back({(double)points[i].x, (double)points[i].y});
    points += counts[k];
    figs.push_back(std::move(f));
  }
  return MakeRegion(FiguresToRegion(figs, fillMode == WINDING));
}

int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode) {
  auto d = GetRegion(dest);
  auto a = GetRegion(src1);
  if (!d || !a || mode < RGN_AND || mode > RGN_COPY) return ERROR;
  if (mode == RGN_COPY) {
    d->rgn = a->rgn;
    return Complexity(d->rgn);
  }
  auto b = GetRegion(src2);
  if (!b) return ERROR;
  static const RegionOp ops[] = {RegionOp::And, RegionOp::Or, RegionOp::Xor, RegionOp::Diff};
  d->rgn = Region::Combine(a->rgn, b->rgn, ops[mode - RGN_AND]);
  return Complexity(d->rgn);
}

BOOL SetRectRgn(HRGN h, int left, int top, int right, int bottom) {
  auto r = GetRegion(h);
  if (!r) return FALSE;
  r->rgn = RectRegion(left, top, right, bottom);
  return TRUE;
}

BOOL PtInRegion(HRGN h, int x, int y) {
  auto r = GetRegion(h);
  return r && r->rgn.Contains(x, y);
}

BOOL RectInRegion(HRGN h, LPCRECT rect) {
  auto r = GetRegion(h);
  if (!r || !rect) return FALSE;
  RECT n = *rect;
  if (n.left > n.right) std::swap(n.left, n.right);
  if (n.top > n.bottom) std::swap(n.top, n.bottom);
  return r->rgn.IntersectsRect(n.left, n.top, n.right, n.bottom);
}

int GetRgnBox(HRGN h, LPRECT rect) {
  auto r = GetRegion(h);
  if (!r || !rect) return ERROR;
  int l, t, rr, b;
  r->rgn.Bounds(l, t, rr, b);
  *rect = RECT{l, t, rr, b};
  return Complexity(r->rgn);
}

int OffsetRgn(HRGN h, int dx, int dy) {
  auto r = GetRegion(h);
  if (!r) return ERROR;
  r->rgn.Offset(dx, dy);
  return Complexity(r->rgn);
}

BOOL EqualRgn(HRGN a, HRGN b) {
  auto ra = GetRegion(a), rb = GetRegion(b);
  if (!ra || !rb) return ERROR;
  return ra->rgn == rb->rgn;
}
