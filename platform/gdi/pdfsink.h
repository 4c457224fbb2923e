#pragma once
// A page sink that files a printed document as PDF: one page of the sheet's
// size per page raster, the raster an image at the printer's resolution
// placed on the sheet where the printable area lies.
#include <cstdio>
#include <vector>

#include "platform/gdi/printer.h"

class LXAPI CPdfPageSink : public CPageSink {
public:
  // The file the document goes to, unless StartDoc names an output file.
  explicit CPdfPageSink(LPCSTR path);
  ~CPdfPageSink() override;
  BOOL BeginDocument(LPCSTR docName, LPCSTR output) override;
  BOOL AddPage(const LX_PAGE& page) override;
  BOOL EndDocument() override;
  void AbortDocument() override;

  const CString& GetPath() const { return m_path; }

private:
  long WriteObjectStart(int number);
  CString m_defaultPath, m_path, m_title;
  FILE* m_file = nullptr;
  bool m_failed = false;
  std::vector<long> m_offsets;  // by object number; 0 and the reserved ones filled at the end
  std::vector<int> m_pageObjects;
};
