// The wizard's text tables and layout files, on the whole input:
//  - every line through QVGParseCodeLine (axis-type, border, shadow, legend,
//    key and measurement tables) and QVGParseGraphTypeLine (GRAPH_TYPES);
//  - the input as a layout file: QVGLoadLayoutTable (a name that is not the
//    library's resource is read as a file), each layout (the first 8) made into
//    a chart as the wizard's layout tiles do (QVGStatic::OnPaint) and drawn on
//    a 160 x 120 bitmap, and its layout text (QVGFormatLayoutText, what the
//    preview appends to a layout file) read back with QVGParseLayoutLine.
#include <string>

#include "fuzz_common.h"
#include "lxchart/ui/graphtypetables.h"

namespace {

// The tile's chart of one layout, as QVGStatic::OnPaint builds it.
void BuildLayout(QVGraph& graph, const QVGLayout* layout) {
  for (INT_PTR n = 0; n < layout->GetSize(); ++n) {
    const QVGLayoutEntry* entry = layout->GetAt(n);
    QVGraphComponent* component = nullptr;
    if (entry->Name.CompareNoCase("Background") == 0)
      component = new QVGraphBackground;
    else if (entry->Name.CompareNoCase("Title") == 0)
      component = new QVGraphTitle;
    else if (entry->Name.CompareNoCase("Display") == 0)
      component = new QVGraphDisplay;
    else if (entry->Name.CompareNoCase("Legend") == 0)
      component = new QVGraphLegend;
    else
      continue;
    QVGraphStyle* style = component->GetStyle();
    style->SetFillColor(RGB(200, 100, 50), FALSE);
    component->SetMeasurement(entry->Measurement);
    CRect rect(entry->Left, entry->Top, entry->Right, entry->Bottom);
    component->SetRect(&rect);
    DWORD word = style->GetComponentStyle() & ~0xFFFu;
    word |= (DWORD)(entry->Border & 0xF) | (DWORD)(entry->Shadow & 0xF) << 4 | (DWORD)(entry->Fill & 0xF) << 8;
    style->SetComponentStyle(word);
    graph.AddComponent(component);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InitOnce();
  const char* text = reinterpret_cast<const char*>(data);
  QVGForEachTableLine(text, size, [](const char* line) {
    DWORD code = 0;
    CString keyword, description;
    QVGParseCodeLine(line, &code, &description);
    QVGParseGraphTypeLine(line, &code, &keyword, &description);
  });
  const std::string path = fuzz::WriteTemp("layout", data, size, ".txt");
  QVGLayoutList layouts;
  try {
    QVGLoadLayoutTable(path.c_str(), QVG_TABLE_TYPE, layouts);
  } catch (CException* e) {
    e->Delete();
  }
  for (INT_PTR i = 0; i < layouts.GetSize() && i < 8; ++i) {
    QVGraph graph;
    BuildLayout(graph, layouts[i]);
    fuzz::DrawChart(graph);
    CString layoutText = QVGFormatLayoutText(&graph, 160, 120, 96, 96);
    QVGForEachTableLine(layoutText, layoutText.GetLength(), [](const char* line) { delete QVGParseLayoutLine(line); });
  }
  return 0;
}
