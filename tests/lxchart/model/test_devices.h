#pragma once
// Device contexts for component tests: a memory context at the screen's
// resolution with a white bitmap, and a printer context at a chosen resolution.
#include <cstdlib>
#include <filesystem>

#include "platform/core/cstring.h"
#include "platform/gdi/gdi.h"

class ScreenDC : public CDC {
public:
  explicit ScreenDC(int width = 400, int height = 300) {
    CreateCompatibleDC(nullptr);
    m_bitmap.CreateBitmap(width, height, 1, 32, nullptr);
    m_old = SelectObject(&m_bitmap);
    CBrush white(RGB(255, 255, 255));
    CRect all(0, 0, width, height);
    FillRect(&all, &white);
  }
  ~ScreenDC() override {
    SelectObject(m_old);
    DeleteDC();
  }

private:
  CBitmap m_bitmap;
  CBitmap* m_old = nullptr;
};

class PrinterDC : public CDC {
public:
  explicit PrinterDC(int dpi) {
    LX_PRINTER spec;
    spec.dpiX = spec.dpiY = dpi;
    spec.pageWidth = spec.physicalWidth = 8 * dpi;
    spec.pageHeight = spec.physicalHeight = 10 * dpi;
    spec.offsetX = spec.offsetY = 0;
    Attach(LxCreatePrinterDC(spec, &m_pages));
    m_bPrinting = TRUE;
  }
  ~PrinterDC() override { DeleteDC(); }

  CPageCollector m_pages;
};

// A file in the build tree's test output folder.
inline CString TestOutputPath(const char* name) {
  const char* folder = getenv("LXCHART_TEST_OUTPUT");
  CString path = folder && *folder ? folder : std::filesystem::temp_directory_path().c_str();
  std::filesystem::create_directories((const char*)path);
  path += "/";
  path += name;
  return path;
}
