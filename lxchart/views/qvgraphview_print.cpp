// The chart view on the printer.
#include "lxchart/model/qvgraph.h"
#include "lxchart/views/qvgraphview.h"

// The base class sets up the device context first, so whatever PreparePrintPage changes comes
// after it and stands.
void QVGraphView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  CView::OnPrepareDC(dc, info);
  PreparePrintPage(dc, info);
}

// The settings must be in info before DoPreparePrinting, since that call shows the dialog and
// creates the printer's device context.
BOOL QVGraphView::OnPreparePrinting(CPrintInfo* info) {
  PreparePrintDialog(info);
  return DoPreparePrinting(info);
}

void QVGraphView::OnBeginPrinting(CDC* dc, CPrintInfo* info) { BeginChartPrint(GetGraph(), dc, info); }

void QVGraphView::OnEndPrinting(CDC*, CPrintInfo*) {
  EndChartPrint(GetGraph());
  InvalidateRect(nullptr, TRUE);
}

void QVGraphView::OnPageSetup() { RunPageSetup(); }

void QVGraphView::OnPrintPageSetup() { RunPrintPageSetup(); }
