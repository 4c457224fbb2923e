// The chart template reader: QVGraph::ReadTemplate on a template file
// (a name that is not a QVGRAPH_TEMPLATE resource is read as a file), then the
// chart is drawn on a 160 x 120 memory bitmap and stored, as the gallery does.
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InitOnce();
  const std::string path = fuzz::WriteTemp("template", data, size, ".qgt");
  QVGraph chart;
  try {
    chart.ReadTemplate(path.c_str());
  } catch (CException* e) {
    e->Delete();
  }
  fuzz::DrawChart(chart);
  try {
    fuzz::StoreChart(chart);
  } catch (CException* e) {
    e->Delete();
  }
  return 0;
}
