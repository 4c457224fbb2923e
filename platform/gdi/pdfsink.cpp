/*
 * Turns printed pages into a PDF file, with each page's pixels stored as one compressed image
 * placed on its sheet. BeginDocument opens the file, AddPage appends three objects per page, and
 * EndDocument writes the shared objects and the cross-reference table before closing. The parts
 * meet in m_offsets, indexed by object number: WriteObjectStart notes where an object begins, and
 * the table is built from those positions. A null m_file means that no document is open, and
 * AbortDocument deletes one left unfinished.
 */
#include "platform/gdi/pdfsink.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Objects 1 and 2 are the catalogue and the page tree, written last; the
// document information dictionary is 3.
constexpr int kCatalog = 1, kPages = 2, kInfo = 3, kFirstFree = 4;

// A PDF string literal: parentheses and backslashes escaped, control bytes dropped.
CString PdfString(const CString& s) {
  CString out("(");
  for (int i = 0; i < s.GetLength(); ++i) {
    char c = s[i];
    if ((unsigned char)c < 0x20) continue;
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += c;
  }
  out += ')';
  return out;
}
}  // namespace

CPdfPageSink::CPdfPageSink(LPCSTR path) : m_defaultPath(path) {}

CPdfPageSink::~CPdfPageSink() { AbortDocument(); }

// Call it directly before writing the object's body, since the current file position becomes the
// table entry.
long CPdfPageSink::WriteObjectStart(int number) {
  if ((int)m_offsets.size() <= number) m_offsets.resize(number + 1, 0);
  m_offsets[number] = std::ftell(m_file);
  std::fprintf(m_file, "%d 0 obj\n", number);
  return m_offsets[number];
}

BOOL CPdfPageSink::BeginDocument(LPCSTR docName, LPCSTR output) {
  // A document still open is dropped and its file removed before m_path changes.
  AbortDocument();
  m_path = output && *output ? output : (LPCSTR)m_defaultPath;
  m_title = docName ? docName : "";
  // Binary mode matters: newline translation would shift the recorded offsets.
  m_file = m_path.IsEmpty() ? nullptr : std::fopen(m_path, "wb");
  if (!m_file) return FALSE;
  m_failed = false;
  // Reserves slots 0 to 3, so the first page takes objects 4, 5 and 6 and the next 7, 8 and 9.
  m_offsets.assign(kFirstFree, 0);
  m_pageObjects.clear();
  std::fputs("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", m_file);
  return TRUE;
}

BOOL CPdfPageSink::AddPage(const LX_PAGE& page) {
  if (!m_file || page.width <= 0 || page.height <= 0 || !page.pixels) return FALSE;
  // The image, deflated.
  size_t raw = (size_t)page.width * page.height * 3;
  std::vector<Bytef> rgb(raw);
  for (size_t i = 0, n = (size_t)page.width * page.height; i < n; ++i) {
    DWORD p = page.pixels[i];
    rgb[i * 3] = (Bytef)(p >> 16);
    rgb[i * 3 + 1] = (Bytef)(p >> 8);
    rgb[i * 3 + 2] = (Bytef)p;
  }
  uLongf packed = compressBound(raw);
  std::vector<Bytef> z(packed);
  // Compression comes before the first write, so a failure here leaves the file as it was.
  if (compress2(z.data(), &packed, rgb.data(), raw, 6) != Z_OK) return FALSE;
  int image = (int)std::max<size_t>(m_offsets.size(), kFirstFree), content = image + 1, pageObj = image + 2;
  WriteObjectStart(image);
  std::fprintf(m_file,
               "<< /Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace /DeviceRGB "
               "/BitsPerComponent 8 /Filter /FlateDecode /Length %lu >>\nstream\n",
               page.width, page.height, (unsigned long)packed);
  std::fwrite(z.data(), 1, packed, m_file);
  std::fputs("\nendstream\nendobj\n", m_file);
  // The sheet in points, and the printable area's raster on it at its offset
  // (PDF counts upwards from the sheet's lower left corner).
  const double toX = 72.0 / std::max(page.dpiX, 1), toY = 72.0 / std::max(page.dpiY, 1);
  const double iw = page.width * toX, ih = page.height * toY;
  // The sheet is never smaller than the raster, which keeps w - iw and h - ih from going negative;
  // std::clamp needs its upper bound at or above the lower.
  const double w = std::max(page.physicalWidth, page.width) * toX, h = std::max(page.physicalHeight, page.height) * toY;
  // The top offset is turned into a height above the bottom edge: a 792-point sheet with a
  // 700-point image 18 points down gives y = 74.
  const double x = std::clamp(page.offsetX * toX, 0.0, w - iw), y = h - ih - std::clamp(page.offsetY * toY, 0.0, h - ih);
  char ops[160];
  int len = std::snprintf(ops, sizeof ops, "q %.3f 0 0 %.3f %.3f %.3f cm /Im0 Do Q\n", iw, ih, x, y);
  WriteObjectStart(content);
  std::fprintf(m_file, "<< /Length %d >>\nstream\n%s\nendstream\nendobj\n", len, ops);
  WriteObjectStart(pageObj);
  std::fprintf(m_file,
               "<< /Type /Page /Parent %d 0 R /MediaBox [0 0 %.3f %.3f] /Resources << /XObject << /Im0 %d 0 R >> >> "
               "/Contents %d 0 R >>\nendobj\n",
               kPages, w, h, image, content);
  m_pageObjects.push_back(pageObj);
  if (std::ferror(m_file)) m_failed = true;
  return !m_failed;
}

BOOL CPdfPageSink::EndDocument() {
  if (!m_file) return FALSE;
  WriteObjectStart(kPages);
  std::fputs("<< /Type /Pages /Kids [", m_file);
  for (int p : m_pageObjects) std::fprintf(m_file, " %d 0 R", p);
  std::fprintf(m_file, " ] /Count %d >>\nendobj\n", (int)m_pageObjects.size());
  WriteObjectStart(kInfo);
  std::fprintf(m_file, "<< /Title %s /Producer (LXchart) >>\nendobj\n", PdfString(m_title).GetString());
  WriteObjectStart(kCatalog);
  std::fprintf(m_file, "<< /Type /Catalog /Pages %d 0 R >>\nendobj\n", kPages);
  long xref = std::ftell(m_file);
  // Entry 0 heads the free list. Each table line must be exactly 20 bytes, which is why a space
  // precedes the newline.
  std::fprintf(m_file, "xref\n0 %d\n0000000000 65535 f \n", (int)m_offsets.size());
  for (size_t i = 1; i < m_offsets.size(); ++i) std::fprintf(m_file, "%010ld 00000 n \n", m_offsets[i]);
  std::fprintf(m_file, "trailer\n<< /Size %d /Root %d 0 R /Info %d 0 R >>\nstartxref\n%ld\n%%%%EOF\n",
               (int)m_offsets.size(), kCatalog, kInfo, xref);
  bool ok = !std::ferror(m_file) && !m_failed;
  // fclose stands first so that it runs even after an error; it can also fail itself when flushing
  // the last data.
  ok = std::fclose(m_file) == 0 && ok;
  m_file = nullptr;
  return ok;
}

void CPdfPageSink::AbortDocument() {
  if (!m_file) return;
  std::fclose(m_file);
  m_file = nullptr;
  std::remove(m_path);
}
