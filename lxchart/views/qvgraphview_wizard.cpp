/*
 * Runs the chart wizard modally on the view's graph; only IDOK leads to the commit and the
 * repaint.
 */
#include "lxchart/ui/qvgwizsheet.h"
#include "lxchart/views/qvgraphview.h"

void QVGraphView::OnChartWizard() {
  QVGraph* graph = GetGraph();
  if (!graph) return;
  CString caption;
  caption.LoadString(53559);
  QVGWizSheet sheet(graph, caption, nullptr, 0, 0, 0, TRUE);
  if (sheet.DoModal() != IDOK) return;
  sheet.CommitGraph(FALSE);
  Invalidate();
}
