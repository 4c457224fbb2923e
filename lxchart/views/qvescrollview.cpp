/*
 * Puts a chart that belongs to another object into a scrolling view, which draws nothing until
 * m_pExternalGraph is set.
 */
#include "lxchart/views/qvescrollview.h"

#include "lxchart/model/qvgraph.h"
#include "lxchart/views/qvgviewsupport.h"

IMPLEMENT_DYNCREATE(QVEScrollView, QVGScrollView)

BEGIN_MESSAGE_MAP(QVEScrollView, QVGScrollView)
  ON_WM_CREATE()
  ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

QVEScrollView::QVEScrollView() {
  // The base constructor has already run, so these assignments replace whatever it gave the two
  // flags.
  m_bDocumentNotify = FALSE;
  m_bDragFeedback = FALSE;
}

void QVEScrollView::OnDraw(CDC* dc) {
  if (m_pExternalGraph) m_pExternalGraph->DrawGraph(dc, this);
}

void QVEScrollView::ZoomOut(BOOL all) { QVGScrollView::ZoomOut(all); }

void QVEScrollView::PostNcDestroy() {
  // CView runs delete this here, so nothing may use the view after the call.
  if (m_bAutoDelete) CView::PostNcDestroy();
}

// The window only: the view joins no document and makes no palette.
int QVEScrollView::OnCreate(LPCREATESTRUCT cs) { return CWnd::OnCreate(cs) == -1 ? -1 : 0; }

// Not the frame's active view.
int QVEScrollView::OnMouseActivate(CWnd*, UINT, UINT) { return MA_ACTIVATE; }

void QVEScrollView::UpdateZoomOutUI(CCmdUI* ui) {
  if (ui) ui->Enable(CanZoomOut());
}

QVGraphComponent* QVEScrollView::ComponentFromPoint(int x, int y) {
  return QVGComponentFromPoint(m_pExternalGraph, this, x, y);
}

void QVEScrollView::PrintChart() {
  CPrintInfo info;
  // The second step is skipped when the first fails, and the job runs only if both succeed.
  if (!BeginPrintCommand(&info) || !OnPreparePrinting(&info)) return;
  RunPrintJob(&info, QVGPrintDocumentName(this));
}

void QVEScrollView::PageSetupAndPrint() {
  if (RunPrintPageSetup()) PrintChart();
}
