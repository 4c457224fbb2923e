/*
 * Runs the explorer dialog on the live chart, then refreshes even after a cancel because edits
 * happen in place.
 */
#include "lxchart/model/qvgraph.h"
#include "lxchart/ui/qvgrapheditdialog.h"
#include "lxchart/views/qvgraphview.h"

void QVGraphView::OnChartExplorer() {
  QVGraph* graph = GetGraph();
  if (!graph) return;
  QVGraphEditDialog explorer(nullptr);
  explorer.Graph = graph;
  explorer.DoModal();
  graph->InvalidateComponents();
  InvalidateRect(nullptr, TRUE);
}
