// The scroll view's editing commands: the chart explorer and the chart wizard.
#include "lxchart/model/qvgraph.h"
#include "lxchart/ui/qvgrapheditdialog.h"
#include "lxchart/ui/qvgwizsheet.h"
#include "lxchart/views/qvgscrollview.h"

// The dialog works with the document's own graph and its result is not looked at, so the
// components are invalidated and the view repainted however it closes.
void QVGScrollView::OnChartExplorer() {
  QVGraph* graph = GetGraph();
  if (!graph) return;
  QVGraphEditDialog explorer(nullptr);
  explorer.Graph = graph;
  explorer.DoModal();
  graph->InvalidateComponents();
  InvalidateRect(nullptr, TRUE);
}

void QVGScrollView::OnChartWizard() {
  QVGraph* graph = GetGraph();
  if (!graph) return;
  CString caption;
  caption.LoadString(53559);
  QVGWizSheet sheet(graph, caption, nullptr, 0, 0, 0, TRUE);
  // A cancelled wizard leaves here and neither commits nor repaints.
  if (sheet.DoModal() != IDOK) return;
  sheet.CommitGraph(FALSE);
  InvalidateRect(nullptr, TRUE);
}
