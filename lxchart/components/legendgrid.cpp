#include "lxchart/components/legendgrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Far beyond any grid a surface can show, and small enough that a count
// times a cell size in pixels stays an int.
constexpr int kMaxGridCount = 4096;

int AtLeastOne(int v) { return v < 1 ? 1 : v; }

}  // namespace

int QVGLegendGridCount(double value) {
  if (!(value >= 1.0)) return 1;  // also NaN
  return value >= kMaxGridCount ? kMaxGridCount : (int)value;
}

QVGLegendGrid QVGComputeLegendGrid(int entries, int layoutWidth, int cellWidth, BOOL fixed, int fixedColumns,
                                   int fixedRows) {
  QVGLegendGrid grid;
  if (fixed) {
    grid.Columns = AtLeastOne(fixedColumns);
    grid.Rows = AtLeastOne(fixedRows);
  } else {
    grid.Columns = AtLeastOne(cellWidth > 0 ? layoutWidth / cellWidth : entries);
    grid.Rows = AtLeastOne((entries + grid.Columns - 1) / grid.Columns);
  }
  if (grid.Rows == 1 && grid.Columns > entries && entries > 0) grid.Columns = entries;
  return grid;
}

int QVGFitLegendFontHeight(const QVGLegendFit& fit, const std::function<SIZE(int)>& cellOf) {
  const double lines = fit.MaxLine + 0.15;
  const int step = AtLeastOne(fit.Step);
  const int W = fit.Width;
  const int H = fit.Height;
  if (fit.Fixed) {
    const int CW = W / AtLeastOne(fit.FixedColumns);
    const int RH = H / AtLeastOne(fit.FixedRows);
    int h = (int)(RH / lines);
    while (h > fit.Floor) {
      const SIZE cell = cellOf(h);
      if (fit.KeyCell + fit.MaxChar * cell.cx <= CW && (int)std::ceil(lines * cell.cy) <= RH) break;
      h -= step;
    }
    return h;
  }
  int h = (int)(std::min(W, H) / lines);
  while (h > fit.Floor) {
    const SIZE cell = cellOf(h);
    const int width = AtLeastOne(fit.KeyCell + fit.MaxChar * cell.cx);
    const int row = AtLeastOne((int)std::ceil(lines * cell.cy));
    const double F = (double)W / width;
    const double G = (double)H / row;
    if (F < 1.0 || G < 1.0) {
      // Jump straight to the height that the tighter direction allows.
      int next = (int)std::ceil(std::min(F, G) * h);
      if (next >= h) next = h - step;
      h = next;
    } else if (std::floor(F) * std::floor(G) >= fit.Entries) {
      break;
    } else {
      h -= step;
    }
  }
  return h;
}
