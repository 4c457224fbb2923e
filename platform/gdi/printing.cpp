// Printer contexts: one page raster per StartPage/EndPage, handed to the
// printer's sink.
#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/engine/device.h"
#include "platform/gdi/printqueue.h"

using namespace lxgdi;

CPageSink::~CPageSink() = default;

COLORREF CPageCollector::Page::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
  return ToColor(pixels[(size_t)y * width + x]);
}

BOOL CPageCollector::BeginDocument(LPCSTR docName, LPCSTR) {
  m_docName = docName ? docName : "";
  m_aborted = FALSE;
  return TRUE;
}

BOOL CPageCollector::AddPage(const LX_PAGE& page) {
  Page p;
  p.width = page.width;
  p.height = page.height;
  p.dpiX = page.dpiX;
  p.dpiY = page.dpiY;
  p.pixels.assign(page.pixels, page.pixels + (size_t)page.width * page.height);
  m_pages.push_back(std::move(p));
  return TRUE;
}

BOOL CPageCollector::EndDocument() {
  ++m_documentsEnded;
  return TRUE;
}

void CPageCollector::AbortDocument() { m_aborted = TRUE; }

namespace {
struct PrinterEntry {
  LX_PRINTER spec;
  CPageSink* sink;
};
std::mutex& PrinterLock() {
  static std::mutex m;
  return m;
}
std::map<std::string, PrinterEntry>& Printers() {
  static auto* p = new std::map<std::string, PrinterEntry>;
  return *p;
}
std::string& DefaultPrinter() {
  static auto* p = new std::string;
  return *p;
}

LX_PRINTER Sane(LX_PRINTER s) {
  auto clampInt = [](int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); };
  s.dpiX = clampInt(s.dpiX, 1, 4800);
  s.dpiY = clampInt(s.dpiY, 1, 4800);
  s.pageWidth = clampInt(s.pageWidth, 1, 1 << 15);
  s.pageHeight = clampInt(s.pageHeight, 1, 1 << 15);
  s.physicalWidth = std::max(s.physicalWidth, s.pageWidth);
  s.physicalHeight = std::max(s.physicalHeight, s.pageHeight);
  return s;
}
}  // namespace

void LxAddPrinter(LPCSTR deviceName, const LX_PRINTER& spec, CPageSink* sink) {
  if (!deviceName) return;
  std::lock_guard<std::mutex> lock(PrinterLock());
  Printers()[deviceName] = PrinterEntry{Sane(spec), sink};
}

void LxRemovePrinter(LPCSTR deviceName) {
  if (!deviceName) return;
  std::lock_guard<std::mutex> lock(PrinterLock());
  Printers().erase(deviceName);
}

std::vector<CString> LxGetPrinterNames() {
  std::lock_guard<std::mutex> lock(PrinterLock());
  std::vector<CString> names;
  for (const auto& entry : Printers()) names.emplace_back(entry.first.c_str());
  return names;
}

void LxSetDefaultPrinter(LPCSTR deviceName) {
  std::lock_guard<std::mutex> lock(PrinterLock());
  DefaultPrinter() = deviceName ? deviceName : "";
}

CString LxGetDefaultPrinter() {
  std::lock_guard<std::mutex> lock(PrinterLock());
  if (Printers().count(DefaultPrinter())) return DefaultPrinter().c_str();
  return Printers().empty() ? CString() : CString(Printers().begin()->first.c_str());
}

HDC LxCreatePrinterDC(const LX_PRINTER& given, CPageSink* sink) {
  LX_PRINTER spec = Sane(given);
  auto d = std::make_shared<Device>();
  d->device = DeviceKind::Printer;
  d->printer = spec;
  d->sink = sink;
  d->dpiX = spec.dpiX;
  d->dpiY = spec.dpiY;
  d->horzRes = spec.pageWidth;
  d->vertRes = spec.pageHeight;
  d->physWidth = spec.physicalWidth;
  d->physHeight = spec.physicalHeight;
  d->physOffsetX = spec.offsetX;
  d->physOffsetY = spec.offsetY;
  d->st = DCState();
  d->st.pen = Stock(BLACK_PEN)->self;
  d->st.brush = Stock(WHITE_BRUSH)->self;
  d->st.font = Stock(SYSTEM_FONT)->self;
  d->st.palette = Stock(DEFAULT_PALETTE)->self;
  return RegisterDevice(d);
}

namespace lxgdi {
HDC CreatePrinterDevice(LPCSTR deviceName, LPCSTR output) {
  if (!deviceName) return nullptr;
  {
    std::lock_guard<std::mutex> lock(PrinterLock());
    auto it = Printers().find(deviceName);
    if (it != Printers().end()) {
      const PrinterEntry e = it->second;
      return LxCreatePrinterDC(e.spec, e.sink);
    }
  }
  // Not a printer of the process: a queue of the system, else a PDF file
  // named by the port.
  std::unique_ptr<CPageSink> sink;
  if (LxHasPrintQueue(deviceName))
    sink = std::make_unique<CSpoolPageSink>(deviceName);
  else if (output && *output)
    sink = std::make_unique<CPdfPageSink>(output);
  else
    return nullptr;
  HDC hdc = LxCreatePrinterDC(LX_PRINTER(), sink.get());
  if (auto d = GetDevice(hdc)) d->ownedSink = std::move(sink);
  return hdc;
}
}  // namespace lxgdi

int StartDoc(HDC hdc, const DOCINFO* info) {
  auto d = GetDevice(hdc);
  if (!d || d->device != DeviceKind::Printer || d->inDoc) return SP_ERROR;
  Record(*d, "StartDoc", {}, {}, info ? info->lpszDocName : nullptr);
  if (d->sink && !d->sink->BeginDocument(info ? info->lpszDocName : nullptr, info ? info->lpszOutput : nullptr))
    return SP_ERROR;
  d->inDoc = true;
  static std::atomic<int> jobs{0};
  return ++jobs;
}

int StartPage(HDC hdc) {
  auto d = GetDevice(hdc);
  if (!d || !d->inDoc || d->inPage) return SP_ERROR;
  Record(*d, "StartPage", {}, {});
  d->page = std::make_unique<Surface>();
  if (!d->page->Allocate(d->horzRes, d->vertRes, false, 0xFFFFFF)) return SP_ERROR;
  d->inPage = true;
  d->InvalidateTarget();
  return 1;
}

int EndPage(HDC hdc) {
  auto d = GetDevice(hdc);
  if (!d || !d->inPage) return SP_ERROR;
  Record(*d, "EndPage", {}, {});
  d->inPage = false;
  d->InvalidateTarget();
  BOOL ok = TRUE;
  if (d->sink) {
    // A page is no 32-bit bitmap: what raster operations left in the top byte stays behind.
    for (uint32_t& v : d->page->px) v &= 0xFFFFFF;
    LX_PAGE page{d->page->width,  d->page->height,  d->dpiX,        d->dpiY,       d->page->px.data(),
                 d->physWidth,    d->physHeight,    d->physOffsetX, d->physOffsetY};
    ok = d->sink->AddPage(page);
  }
  d->page.reset();
  // Each page starts from the default state, as a printer driver resets it.
  if (!ok) return SP_ERROR;
  if (d->abortProc && !d->abortProc(hdc, 0)) {
    AbortDoc(hdc);
    return SP_APPABORT;
  }
  return 1;
}

int SetAbortProc(HDC hdc, ABORTPROC proc) {
  auto d = GetDevice(hdc);
  if (!d || d->device != DeviceKind::Printer) return SP_ERROR;
  d->abortProc = proc;
  return 1;
}

int EndDoc(HDC hdc) {
  auto d = GetDevice(hdc);
  if (!d || !d->inDoc) return SP_ERROR;
  if (d->inPage) EndPage(hdc);
  Record(*d, "EndDoc", {}, {});
  d->inDoc = false;
  return d->sink && !d->sink->EndDocument() ? SP_ERROR : 1;
}

int AbortDoc(HDC hdc) {
  auto d = GetDevice(hdc);
  if (!d || !d->inDoc) return SP_ERROR;
  Record(*d, "AbortDoc", {}, {});
  d->inDoc = d->inPage = false;
  d->page.reset();
  d->InvalidateTarget();
  if (d->sink) d->sink->AbortDocument();
  return 1;
}

int CDC::StartDoc(LPDOCINFO info) { return ::StartDoc(m_hDC, info); }
int CDC::StartDoc(LPCSTR docName) {
  DOCINFO info{sizeof(DOCINFO), docName, nullptr, nullptr, 0};
  return ::StartDoc(m_hDC, &info);
}
int CDC::EndDoc() { return ::EndDoc(m_hDC); }
int CDC::AbortDoc() { return ::AbortDoc(m_hDC); }
int CDC::StartPage() { return ::StartPage(m_hDC); }
int CDC::EndPage() { return ::EndPage(m_hDC); }
int CDC::SetAbortProc(BOOL(CALLBACK* proc)(HDC, int)) { return ::SetAbortProc(m_hDC, proc); }
