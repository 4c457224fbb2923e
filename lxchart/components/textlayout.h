#pragma once
// The line walk shared by a title's line breaking and its measuring, so that a
// text is broken the same way when it is measured and when it is drawn.
#include <functional>

#include "platform/core/export.h"

// One line of a walked text: its start, its length in bytes (trailing blanks
// included) and the width it counts for when the text is measured.
struct QVGTextLine {
  int start;
  int length;
  int width;
};

// Measures the extent of text[start, end) on the line's device context.
using QVGTextExtentFn = std::function<int(int start, int end)>;

// Walks text[0, length) into lines of blank-separated words. With wrap set a
// line ends before the first word whose extent from the line start exceeds
// limit; a single word wider than limit stays whole on its line. CR, LF and
// CR LF end lines; a break that ends the text is followed by one empty line.
// visit answers FALSE to stop the walk early. Returns the number of lines.
LXAPI int QVGWalkTextLines(const char* text, int length, bool wrap, int limit, const QVGTextExtentFn& extent,
                     const std::function<bool(const QVGTextLine&)>& visit);
