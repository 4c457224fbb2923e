// The text data import: QVGraph::ParseData (tab- or comma-separated
// cells, rows ended by CR, LF or '|'), then the chart is drawn.
//
// Input: byte 0 is the display's graph type (taken modulo 0x33, shifted into
// bits 16-23 of its style), byte 1 bit 0 chooses a dynamic chart; the rest is
// the data text (cut at its first NUL, as a C string reaches ParseData).
#include <string>

#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InitOnce();
  if (size < 2) return 0;
  const int graphType = data[0] % 0x33;
  QVGraph* chart = (data[1] & 1) ? new QVDynamicGraph : new QVGraph;
  CRect back(0, 0, 100, 100), display(5, 10, 75, 95), legend(78, 20, 98, 80), title(5, 1, 95, 9);
  chart->CreateComponent(QVG_BACKGROUND, 3, &back, 1, 0, 0, 0, 0);
  chart->CreateComponent(QVG_TITLE, 3, &title, 0, 0, 0, 0, 0);
  chart->CreateComponent(QVG_DISPLAY, 3, &display, 1, 0, 0, graphType << 16, 0x01000000);
  chart->CreateComponent(QVG_LEGEND, 3, &legend, 1, 0, 0, 0, 0);
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  try {
    chart->ParseData(text.c_str());
  } catch (CException* e) {
    e->Delete();
  }
  fuzz::DrawChart(*chart);
  delete chart;
  return 0;
}
