// A chart read from an XML document: QVGraph::LoadXMLText (the same path
// as LoadXMLFile after the file is read), through the XML formatters.
//
// Input: byte 0 bit 0 chooses a plain (0) or dynamic (1) chart; bit 1 asks
// for the loaded chart to be drawn on a 160 x 120 memory bitmap; the rest is
// the document. A chart that loads is written again as XML and as an archive.
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InitOnce();
  if (size < 1) return 0;
  const int flags = data[0];
  QVGraph* chart = (flags & 1) ? new QVDynamicGraph : new QVGraph;
  bool loaded = false;
  try {
    chart->LoadXMLText(reinterpret_cast<const char*>(data + 1), size - 1);
    loaded = true;
  } catch (CException* e) {
    e->Delete();
  }
  if (loaded) {
    try {
      CString text = chart->SaveXMLText();
      fuzz::StoreChart(*chart);
    } catch (CException* e) {
      e->Delete();
    }
    if (flags & 2) fuzz::DrawChart(*chart);
  }
  delete chart;
  return 0;
}
