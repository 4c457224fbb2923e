/*
 * Draws, zooms and prints a chart through a pointer set from outside, and draws nothing while that
 * pointer is null.
 */
#include "lxchart/views/qvegraphview.h"

#include "lxchart/model/qvgraph.h"
#include "lxchart/views/qvgviewsupport.h"

IMPLEMENT_DYNCREATE(QVEGraphView, QVGraphView)

BEGIN_MESSAGE_MAP(QVEGraphView, QVGraphView)
  ON_WM_CREATE()
  ON_WM_MOUSEACTIVATE()
  ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

QVEGraphView::QVEGraphView() {
  m_bDocumentNotify = FALSE;
  m_bDragFeedback = FALSE;
}

void QVEGraphView::OnDraw(CDC* dc) {
  if (m_pExternalGraph) m_pExternalGraph->DrawGraph(dc, this);
}

void QVEGraphView::ZoomOut(BOOL all) { QVGraphView::ZoomOut(all); }

void QVEGraphView::PostNcDestroy() {
  // CView's version deletes the object, so the flag needs a view made with new; without the flag
  // the owner deletes the view.
  if (m_bAutoDelete) CView::PostNcDestroy();
}

// The window only: the view joins no document and makes no palette.
int QVEGraphView::OnCreate(LPCREATESTRUCT cs) { return CWnd::OnCreate(cs) == -1 ? -1 : 0; }

// Not the frame's active view.
int QVEGraphView::OnMouseActivate(CWnd*, UINT, UINT) { return MA_ACTIVATE; }

void QVEGraphView::OnRButtonDown(UINT, CPoint) {
  OnZoomOut();
  // Hands the same message to the window procedure, so no base class handler for the click runs.
  Default();
}

void QVEGraphView::UpdateZoomOutUI(CCmdUI* ui) {
  if (ui) ui->Enable(CanZoomOut());
}

QVGraphComponent* QVEGraphView::ComponentFromPoint(int x, int y) {
  return QVGComponentFromPoint(m_pExternalGraph, this, x, y);
}

void QVEGraphView::PrintChart() {
  CPrintInfo info;
  // Either step can end the job before anything is printed; info carries the settings from one
  // step to the next.
  if (!BeginPrintCommand(&info) || !OnPreparePrinting(&info)) return;
  RunPrintJob(&info, QVGPrintDocumentName(this));
}

void QVEGraphView::PageSetupAndPrint() {
  if (RunPrintPageSetup()) PrintChart();
}
