#pragma once
// Printer devices. A printer context renders each page (StartPage to
// EndPage) into a raster at the printer's resolution and hands it to the
// printer's page sink, which files, previews or collects it.
#include <vector>

#include "platform/core/cstring.h"
#include "platform/gdi/gditypes.h"

struct LX_PRINTER {
  int dpiX = 300;
  int dpiY = 300;
  // The printable area in device pixels, and the whole sheet with the
  // printable area's offset on it.
  int pageWidth = 2400;
  int pageHeight = 3200;
  int physicalWidth = 2550;
  int physicalHeight = 3300;
  int offsetX = 75;
  int offsetY = 50;
};

// One rendered page: the printable area's raster (rows top-down, pixels
// 0x00RRGGBB), and the sheet it lies on with its offset there, in device
// pixels.
struct LX_PAGE {
  int width;
  int height;
  int dpiX;
  int dpiY;
  const DWORD* pixels;
  int physicalWidth;
  int physicalHeight;
  int offsetX;
  int offsetY;
};

class LXAPI CPageSink {
public:
  virtual ~CPageSink();
  virtual BOOL BeginDocument(LPCSTR docName, LPCSTR output) = 0;
  virtual BOOL AddPage(const LX_PAGE& page) = 0;
  virtual BOOL EndDocument() = 0;
  virtual void AbortDocument() = 0;
};

// Keeps the pages of the documents in memory.
class LXAPI CPageCollector : public CPageSink {
public:
  struct Page {
    int width = 0, height = 0, dpiX = 0, dpiY = 0;
    std::vector<DWORD> pixels;
    COLORREF GetPixel(int x, int y) const;
  };
  BOOL BeginDocument(LPCSTR docName, LPCSTR output) override;
  BOOL AddPage(const LX_PAGE& page) override;
  BOOL EndDocument() override;
  void AbortDocument() override;

  CString m_docName;
  std::vector<Page> m_pages;
  int m_documentsEnded = 0;
  BOOL m_aborted = FALSE;
};

// Makes a printer known under a device name for CreateDC; the sink must
// outlive the printer's contexts. Replaces a printer of the same name.
LXAPI void LxAddPrinter(LPCSTR deviceName, const LX_PRINTER& spec, CPageSink* sink);
LXAPI void LxRemovePrinter(LPCSTR deviceName);
// The names of the known printers, in name order.
LXAPI std::vector<CString> LxGetPrinterNames();
// The printer a print without a dialog goes to: the one set while it is
// known, else the first known; empty when there is none.
LXAPI void LxSetDefaultPrinter(LPCSTR deviceName);
LXAPI CString LxGetDefaultPrinter();
// A printer context without a name.
LXAPI HDC LxCreatePrinterDC(const LX_PRINTER& spec, CPageSink* sink);
