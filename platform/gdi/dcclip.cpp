// Clipping and paths. The clip region is kept in device coordinates, as
// GetClipRgn hands it out and SelectClipRgn takes it back.
#include <algorithm>
#include <cmath>

#include "platform/gdi/engine/device.h"
#include "platform/gdi/gdiapi.h"

using namespace lxgdi;

namespace lxgdi {
// The drawable area in coordinates relative to d.origin, the same space the clip is kept in, so
// callers can intersect the two directly. A Surface device with a visible region uses that region,
// otherwise the current surface's extent counts, and without a surface the resolution does. A 100
// by 50 surface with origin (10, 5) gives the rectangle (-10, -5, 90, 45).
Region DeviceBounds(Device& d) {
  if (d.device == DeviceKind::Surface && d.hasVisible) {
    Region r = d.visible;
    r.Offset(-d.origin.x, -d.origin.y);
    return r;
  }
  if (Surface* s = d.CurrentSurface()) return Region::FromRect(-d.origin.x, -d.origin.y, s->width - d.origin.x,
                                                               s->height - d.origin.y);
  return Region::FromRect(0, 0, d.horzRes, d.vertRes);
}
}  // namespace lxgdi

namespace {
int Complexity(const Region& r) {
  if (r.Empty()) return NULLREGION;
  return r.IsRect() ? SIMPLEREGION : COMPLEXREGION;
}

// The clip after combining with a region (device coordinates).
int CombineClip(Device& d, const Region* rgn, int mode) {
  // A null region under RGN_COPY takes the clip away altogether.
  if (mode == RGN_COPY) {
    d.st.hasClip = rgn != nullptr;
    d.st.clip = rgn ? *rgn : Region();
  } else {
    // This test also guards the index into ops below. An error returned here leaves the clip, its
    // id and the target as they were.
    if (!rgn || mode < RGN_AND || mode > RGN_DIFF) return ERROR;
    // With no clip set, the combination starts from the device bounds, so that RGN_DIFF, say, has
    // an area to subtract from.
    Region current = d.st.hasClip ? d.st.clip : DeviceBounds(d);
    static const RegionOp ops[] = {RegionOp::And, RegionOp::Or, RegionOp::Xor, RegionOp::Diff};
    d.st.clip = Region::Combine(current, *rgn, ops[mode - RGN_AND]);
    d.st.hasClip = true;
  }
  // Each change to the clip takes a new id and invalidates the target.
  d.st.clipId = NextClipId();
  d.InvalidateTarget();
  // The answer describes the clip cut to the device, not the stored one: a clip lying wholly
  // outside the device is kept but reported as NULLREGION.
  return d.st.hasClip ? Complexity(Region::Combine(d.st.clip, DeviceBounds(d), RegionOp::And)) : SIMPLEREGION;
}

// The corners are mapped one by one and then ordered, because a mapping with a negative extent
// swaps left and right or top and bottom.
Region LogicalRect(Device& d, int l, int t, int r, int b) {
  POINT a = ToDeviceInt(d.st, l, t), c = ToDeviceInt(d.st, r, b);
  return Region::FromRect(std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y));
}

// The polygon fill mode in force now decides the inside, not the one set while the path was
// recorded.
Region PathRegion(Device& d, const RECT* box = nullptr) {
  std::vector<Figure> figs = d.path.figures;
  return FiguresToRegion(figs, d.st.polyFill == WINDING, box);
}

void ClearPath(Device& d) { d.path = PathData(); }
}  // namespace

int SelectClipRgn(HDC hdc, HRGN rgn) { return ExtSelectClipRgn(hdc, rgn, RGN_COPY); }

int ExtSelectClipRgn(HDC hdc, HRGN rgn, int mode) {
  auto d = GetDevice(hdc);
  if (!d) return ERROR;
  Record(*d, "SelectClipRgn", {rgn ? 1 : 0, mode}, {});
  // A null region has a meaning only for RGN_COPY; with other modes the clip stays untouched.
  if (!rgn) return mode == RGN_COPY ? CombineClip(*d, nullptr, RGN_COPY) : ERROR;
  auto r = GetRegion(rgn);
  if (!r) return ERROR;
  Region copy = r->rgn;
  return CombineClip(*d, &copy, mode);
}

int GetClipRgn(HDC hdc, HRGN rgn) {
  auto d = GetDevice(hdc);
  if (!d) return -1;
  // The clip is looked at before the region: without one, any handle answers 0.
  if (!d->st.hasClip) return 0;
  auto r = GetRegion(rgn);
  if (!r) return -1;
  r->rgn = d->st.clip;
  return 1;
}

int GetClipBox(HDC hdc, LPRECT rect) {
  auto d = GetDevice(hdc);
  if (!d || !rect) return ERROR;
  Region vis = DeviceBounds(*d);
  if (d->st.hasClip) vis = Region::Combine(vis, d->st.clip, RegionOp::And);
  int l, t, r, b;
  vis.Bounds(l, t, r, b);
  // The box is taken in device coordinates and its corners mapped back, then ordered again for
  // flipped mappings.
  POINT a = ToLogicalInt(d->st, l, t), c = ToLogicalInt(d->st, r, b);
  *rect = RECT{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
  return Complexity(vis);
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  auto d = GetDevice(hdc);
  if (!d) return ERROR;
  Record(*d, "IntersectClipRect", {left, top, right, bottom}, {});
  Region r = LogicalRect(*d, left, top, right, bottom);
  return CombineClip(*d, &r, RGN_AND);
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
  auto d = GetDevice(hdc);
  if (!d) return ERROR;
  Record(*d, "ExcludeClipRect", {left, top, right, bottom}, {});
  Region r = LogicalRect(*d, left, top, right, bottom);
  return CombineClip(*d, &r, RGN_DIFF);
}

int OffsetClipRgn(HDC hdc, int dx, int dy) {
  auto d = GetDevice(hdc);
  if (!d) return ERROR;
  if (!d->st.hasClip) return SIMPLEREGION;
  // dx and dy are distances, so only the scale applies and no origin: at a scale of 2, an offset
  // of 3 moves the clip by 6 device pixels.
  d->st.clip.Offset((int)std::lround(dx * ScaleX(d->st)), (int)std::lround(dy * ScaleY(d->st)));
  d->st.clipId = NextClipId();
  d->InvalidateTarget();
  return Complexity(d->st.clip);
}

BOOL PtVisible(HDC hdc, int x, int y) {
  auto d = GetDevice(hdc);
  if (!d) return FALSE;
  POINT p = ToDeviceInt(d->st, x, y);
  if (!DeviceBounds(*d).Contains(p.x, p.y)) return FALSE;
  return !d->st.hasClip || d->st.clip.Contains(p.x, p.y);
}

BOOL RectVisible(HDC hdc, LPCRECT rect) {
  auto d = GetDevice(hdc);
  if (!d || !rect) return FALSE;
  Region r = Region::Combine(LogicalRect(*d, rect->left, rect->top, rect->right, rect->bottom), DeviceBounds(*d),
                             RegionOp::And);
  if (d->st.hasClip) r = Region::Combine(r, d->st.clip, RegionOp::And);
  return !r.Empty();
}

// ---- Paths ----------------------------------------------------------------

namespace lxgdi {
// figures and closed grow together, one flag for each figure; UsePath reads both with the same
// index.
void PathMoveTo(Device& d, PointD p) {
  d.path.figures.push_back({p});
  d.path.closed.push_back(false);
  d.path.figureOpen = true;
}

void PathLineTo(Device& d, PointD p) {
  // After CloseFigure, or at the start of a path, no figure is open, so the line begins a new one
  // at the current position.
  if (!d.path.figureOpen) {
    POINT cp = d.st.cp;
    PathMoveTo(d, ToDevice(d.st, cp.x, cp.y));
  }
  d.path.figures.back().push_back(p);
}

void PathAddFigure(Device& d, Figure f, bool closed) {
  d.path.figures.push_back(std::move(f));
  d.path.closed.push_back(closed);
  d.path.figureOpen = !closed;
}
}  // namespace lxgdi

BOOL BeginPath(HDC hdc) {
  auto d = GetDevice(hdc);
  if (!d) return FALSE;
  Record(*d, "BeginPath", {}, {});
  ClearPath(*d);
  d->path.recording = true;
  return TRUE;
}

BOOL EndPath(HDC hdc) {
  auto d = GetDevice(hdc);
  if (!d || !d->path.recording) return FALSE;
  Record(*d, "EndPath", {}, {});
  d->path.recording = false;
  // The functions that consume a path test ready, so a path still being recorded is refused.
  d->path.ready = true;
  d->path.figureOpen = false;
  return TRUE;
}

BOOL AbortPath(HDC hdc) {
  auto d = GetDevice(hdc);
  if (!d) return FALSE;
  Record(*d, "AbortPath", {}, {});
  ClearPath(*d);
  return TRUE;
}

BOOL CloseFigure(HDC hdc) {
  auto d = GetDevice(hdc);
  // The check for figures also protects closed.back(), which needs at least one entry.
  if (!d || !d->path.recording || d->path.figures.empty()) return FALSE;
  Record(*d, "CloseFigure", {}, {});
  d->path.closed.back() = true;
  d->path.figureOpen = false;
  return TRUE;
}

BOOL FlattenPath(HDC hdc) {
  auto d = GetDevice(hdc);
  return d && d->path.ready;  // curves enter paths already flattened
}

namespace {
BOOL UsePath(HDC hdc, const char* name, bool fill, bool stroke) {
  auto d = GetDevice(hdc);
  if (!d || !d->path.ready) return FALSE;
  Record(*d, name, {}, {});
  // The path is taken out of the device before drawing, so it can be used once; a second FillPath
  // without a new path fails.
  PathData path = std::move(d->path);
  ClearPath(*d);
  if (fill) FillDevice(*d, path.figures, d->st.polyFill == WINDING, BrushPaint(*d, CurrentBrush(*d)));
  // When the path is filled as well, open figures are outlined as closed ones.
  if (stroke)
    for (size_t i = 0; i < path.figures.size(); ++i) StrokeDevice(*d, path.figures[i], path.closed[i] || fill);
  return TRUE;
}
}  // namespace

BOOL FillPath(HDC hdc) { return UsePath(hdc, "FillPath", true, false); }
BOOL StrokePath(HDC hdc) { return UsePath(hdc, "StrokePath", false, true); }
BOOL StrokeAndFillPath(HDC hdc) { return UsePath(hdc, "StrokeAndFillPath", true, true); }

HRGN PathToRegion(HDC hdc) {
  auto d = GetDevice(hdc);
  if (!d || !d->path.ready) return nullptr;
  Record(*d, "PathToRegion", {}, {});
  auto o = std::make_shared<RegionObj>();
  o->rgn = PathRegion(*d);
  ClearPath(*d);
  return (HRGN)Register(o);
}

BOOL SelectClipPath(HDC hdc, int mode) {
  auto d = GetDevice(hdc);
  if (!d || !d->path.ready || mode < RGN_AND || mode > RGN_COPY) return FALSE;
  Record(*d, "SelectClipPath", {mode}, {});
  // Combined by AND, nothing of the path outside the present clip remains, so
  // only that part is scanned: a path far larger than the device costs no
  // more than the device.
  RECT box = {};
  // The existing clip limits the scan if there is one, otherwise the device bounds do. Other modes
  // can keep parts outside the clip, so they pass no box.
  if (mode == RGN_AND) (d->st.hasClip ? d->st.clip : DeviceBounds(*d)).Bounds(box.left, box.top, box.right, box.bottom);
  Region r = PathRegion(*d, mode == RGN_AND ? &box : nullptr);
  ClearPath(*d);
  return CombineClip(*d, &r, mode) != ERROR;
}
