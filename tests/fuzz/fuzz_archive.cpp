// A chart document read from a binary archive, as the chart document
// (CGraphDoc::Serialize) and a host holding chart pointers read it.
//
// Input: byte 0 chooses the entry, the rest is the archive.
//   0  QVGraph::Serialize on a new chart         (the document's path)
//   1  QVDynamicGraph::Serialize on a new chart
//   2  CArchive::ReadObject(RUNTIME_CLASS(QVGraph))   ("ar >> pChart")
//   3  CArchive::ReadObject(NULL): any serial class of the library
// A chart that loads is stored again; with FUZZ_DRAW it is also drawn on a
// 160 x 120 memory bitmap, as a host shows a document it opened.
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InitOnce();
  if (size < 1) return 0;
  const int mode = data[0] & 3;
  CMemFile file(data + 1, (UINT)(size - 1));
  QVGraph* chart = nullptr;
  CObject* object = nullptr;
  bool loaded = false;
  try {
    CArchive ar(&file, CArchive::load);
    switch (mode) {
      case 0: chart = new QVGraph; chart->Serialize(ar); break;
      case 1: chart = new QVDynamicGraph; chart->Serialize(ar); break;
      case 2: object = ar.ReadObject(RUNTIME_CLASS(QVGraph)); break;
      default: object = ar.ReadObject(nullptr); break;
    }
    loaded = true;
  } catch (CException* e) {
    e->Delete();
  }
  if (object && !chart && object->IsKindOf(RUNTIME_CLASS(QVGraph))) {
    chart = static_cast<QVGraph*>(object);
    object = nullptr;
  }
  if (loaded && chart) {
    try {
      fuzz::StoreChart(*chart);
    } catch (CException* e) {
      e->Delete();
    }
#ifdef FUZZ_DRAW
    fuzz::DrawChart(*chart);
#endif
  }
  delete chart;
  delete object;
  return 0;
}
