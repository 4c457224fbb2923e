// The chart's font and pen caches: one object per key for the chart's life.
#include "lxchart/model/qvgraph.h"

CString QVGraph::MakePenKey(int style, int width, COLORREF color) {
  CString key;
  auto inKeyRange = [](int v) { return v + 'A' > 0 && v + 'A' < 256; };
  if (inKeyRange(style) && inKeyRange(width)) {
    key += (char)(style + 'A');
    key += (char)(width + 'A');
  } else {
    // A one-character code would wrap (or become NUL and end the key) and
    // make pens of different styles or widths share one entry.
    key.Format("#%d,%d,", style, width);
  }
  for (int shift = 0; shift < 32; shift += 4) key += (char)(((color >> shift) & 0xF) + 'A');
  return key;
}

CString QVGraph::MakeFontKey(const char* face, int height, int flags, int angle) {
  CString key;
  key.Format("%s,%x,%x,%d", face ? face : "", (unsigned)height, (unsigned)flags, angle);
  return key;
}

void QVGraph::BuildDashPattern(int width, int style, DWORD* pattern, int* count) {
  DWORD w = (DWORD)width;
  switch (style) {
    case 1:  // PS_DASH
      pattern[0] = 2 * w, pattern[1] = 4 * w;
      *count = 2;
      break;
    case 2:  // PS_DOT
      pattern[0] = 1, pattern[1] = 3 * w;
      *count = 2;
      break;
    case 3:  // PS_DASHDOT
      pattern[0] = 2 * w, pattern[1] = 4 * w, pattern[2] = 1, pattern[3] = 4 * w;
      *count = 4;
      break;
    case 4:  // PS_DASHDOTDOT
      pattern[0] = 2 * w, pattern[1] = 3 * w, pattern[2] = 1, pattern[3] = 3 * w, pattern[4] = 1, pattern[5] = 3 * w;
      *count = 6;
      break;
    default:
      break;
  }
}
