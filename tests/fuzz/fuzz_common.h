#pragma once
// Shared parts of the fuzz targets: start the library once as a host does,
// keep message boxes silent, write bytes to a private temporary file for the
// readers that only read files, and draw a chart on a small memory device
// context as a host would after loading it.
//
// Every target catches what the library documents as its clean failure
// (CException*, which covers CArchiveException, CFileException,
// CXMLArchiveException and QVGraphException) and nothing else: any other
// escaping exception aborts and is reported as a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lxchart/lxchart.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline void InitOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  // A host without a display; the window system must not be reached.
  unsetenv("DISPLAY");
  InitLXchart();
  SetMessageBoxHandler([](const MessageBoxRequest& box) { return DefaultMessageBoxButton(box.type); });
}

// A file of this process's own on tmpfs; rewritten on every call.
inline std::string WriteTemp(const char* stem, const uint8_t* data, size_t size, const char* ext = "") {
  static const std::string dir = [] {
    const char* shm = "/dev/shm";
    return std::string(access(shm, W_OK) == 0 ? shm : "/tmp");
  }();
  std::string path = dir + "/lxfuzz-" + std::to_string(getpid()) + "-" + stem + ext;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  return path;
}

// Draws the chart on a width x height memory bitmap, as the gallery and the
// views do. The draw loop catches the chart exception itself (message box);
// CException* escaping it is counted as a clean failure too.
inline void DrawChart(QVGraph& chart, int width = 160, int height = 120) {
  CDC screen;
  screen.Attach(::CreateDC("DISPLAY", nullptr, nullptr, nullptr));
  CDC dc;
  dc.CreateCompatibleDC(&screen);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&screen, width, height);
  CBitmap* old = dc.SelectObject(&bitmap);
  RECT all = {0, 0, width, height};
  dc.FillSolidRect(&all, RGB(255, 255, 255));
  chart.SetSurfaceRect(0, 0, width, height, TRUE);
  try {
    chart.DrawGraph(&dc, nullptr);
  } catch (CException* e) {
    e->Delete();
  }
  dc.SelectObject(old);
}

// Stores the chart again (binary archive) and answers the byte count.
inline size_t StoreChart(QVGraph& chart) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    chart.Serialize(ar);
  }
  return (size_t)file.GetLength();
}

}  // namespace fuzz
