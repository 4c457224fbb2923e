#pragma once
// Outlines for the raster engine: curves flattened to figures, and wide
// pens turned into the polygons that cover their stroke.
#include <vector>

#include "platform/gdi/engine/raster.h"
#include "platform/gdi/gditypes.h"

namespace lxgdi {

// Whether the 4 points, or 5 closed ones, are the corners of a rectangle
// with sides along the axes.
inline bool IsAxisAlignedBox(const POINT* p, int n) {
  if (n == 5 && (p[4].x != p[0].x || p[4].y != p[0].y)) return false;
  if (n != 4 && n != 5) return false;
  return (p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x) ||
         (p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y);
}

// An ellipse inside the box, as a closed figure.
Figure EllipseFigure(double left, double top, double right, double bottom);
// The arc of that ellipse from the radial through (xs, ys) to the radial
// through (xe, ye), counter-clockwise on the screen unless clockwise. Equal
// radials give the whole ellipse.
Figure ArcFigure(double left, double top, double right, double bottom, double xs, double ys, double xe, double ye,
                 bool clockwise);
// A rectangle with corners rounded by an ellipse of cw x ch.
Figure RoundRectFigure(double left, double top, double right, double bottom, double cw, double ch);
// A cubic Bezier from p0 to p3, without p0.
void AppendBezier(Figure& out, PointD p0, PointD p1, PointD p2, PointD p3);

// The polygons covering a stroke of the given width with the pen's end caps
// and joins (PS_ENDCAP_*, PS_JOIN_* bits of style); fill them by winding.
std::vector<Figure> StrokeFigure(const Figure& pts, bool closed, double width, DWORD style, double miterLimit);
// The "on" pieces of a dash pattern (lengths on, off, on, ...) along a line.
std::vector<Figure> DashFigure(const Figure& pts, bool closed, const std::vector<double>& pattern);

}  // namespace lxgdi
