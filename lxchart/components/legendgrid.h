#pragma once
// The arithmetic of a legend's grid of equal cells: how many columns and rows
// its entries take, and the largest font height whose cells still fit.
#include <functional>

#include "platform/core/wintypes.h"

struct QVGLegendGrid {
  int Columns = 1;
  int Rows = 1;
};

// Columns and rows for entries in cells of cellWidth on a layout of
// layoutWidth; a fixed grid takes fixedColumns and fixedRows as they are.
// Both answers are at least 1.
LXAPI QVGLegendGrid QVGComputeLegendGrid(int entries, int layoutWidth, int cellWidth, BOOL fixed, int fixedColumns,
                                         int fixedRows);

// A fixed-grid count from the style's double: truncated, at least 1, and
// small enough that every product of counts and pixels stays an int.
LXAPI int QVGLegendGridCount(double value);

// What the font fitting works with, in device pixels.
struct QVGLegendFit {
  int Width = 0;        // of the layout rectangle
  int Height = 0;
  int KeyCell = 0;      // key cell width
  int MaxChar = 10;     // text width in character cells
  int MaxLine = 1;      // text lines per entry
  int Entries = 0;
  BOOL Fixed = FALSE;
  int FixedColumns = 1;
  int FixedRows = 1;
  int Step = 1;         // height step, at least 1
  int Floor = 3;        // the search stops at this height
};

// The first trial height, from the top down, at which the cells fit; the
// search ends at Floor, so the answer may lie below it. cellOf answers the
// character cell (width, height) of a trial height.
LXAPI int QVGFitLegendFontHeight(const QVGLegendFit& fit, const std::function<SIZE(int)>& cellOf);
