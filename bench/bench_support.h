#pragma once
// What the benchmark cases share: an 800 x 600 memory bitmap to draw on, a
// wavy data series, a chart with one display, and the process's memory.
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraph.h"
#include "platform/gdi/gdi.h"

struct Surface {
  Surface() {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateBitmap(800, 600, 1, 32, nullptr);
    old = dc.SelectObject(&bitmap);
  }
  ~Surface() { dc.SelectObject(old); }
  CDC dc;
  CBitmap bitmap;
  CBitmap* old = nullptr;
};

inline double Wave(int i) { return std::sin(i * 0.0001) * 100.0 + (i % 17); }

inline QVGraph* MakeChart(int graphType) {
  auto* chart = new QVGraph;
  CRect r(0, 0, 800, 600);
  chart->CreateComponent(QVG_DISPLAY, 0, &r, 0, 0, 0, graphType << 16, AXIS_AUTOMATIC << 24);
  return chart;
}

// Resident bytes of the process, after the allocator has given back what it
// holds free, so that growth from here is memory the process newly uses.
inline double ResidentBytes() {
  malloc_trim(0);
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return (double)resident * (double)sysconf(_SC_PAGESIZE);
}

// The peak resident size since the last ResetPeakResident, in bytes.
inline double PeakResidentBytes() {
  double peak = 0.0;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::strncmp(line, "VmHWM:", 6) == 0) peak = std::atof(line + 6) * 1024.0;
    std::fclose(f);
  }
  return peak;
}

inline void ResetPeakResident() {
  malloc_trim(0);
  if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}
