/*
 * Turns mouse, timer, palette, print and menu messages into work on the document's chart. A press
 * either grabs a data point or starts a rubber band; moves feed the one or the other, and the
 * release ends both and zooms to a band. The drag flags, the band corners and m_pDisplayHit carry
 * the state from press to release. A zoom leaves its records on m_zoomStack, from which the
 * zoom-out commands take them back. GetGraph can return null, so the handlers test it before they
 * use the chart.
 */
#include "lxchart/views/qvgscrollview.h"

#include <memory>

#include "lxchart/display/qvgdisplaybase.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphfeedback.h"
#include "lxchart/model/qvgraphposition.h"
#include "lxchart/views/cgraphdoc.h"
#include "lxchart/views/qvgviewsupport.h"
#include "lxchart/views/qvgzoom.h"

IMPLEMENT_DYNCREATE(QVGScrollView, CScrollView)

BEGIN_MESSAGE_MAP(QVGScrollView, CScrollView)
  ON_WM_ERASEBKGND()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_TIMER()
  ON_WM_CREATE()
  ON_WM_QUERYNEWPALETTE()
  ON_WM_PALETTECHANGED()
  ON_COMMAND(ID_CHART_ZOOM_OUT_ALL, OnZoomOutAll)
  ON_UPDATE_COMMAND_UI(ID_CHART_ZOOM_OUT_ALL, OnUpdateZoomOut)
  ON_COMMAND(ID_CHART_ZOOM_OUT, OnZoomOut)
  ON_UPDATE_COMMAND_UI(ID_CHART_ZOOM_OUT, OnUpdateZoomOut)
  ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
  ON_COMMAND(ID_CHART_SAVE_DIB, OnSaveAsDib)
  ON_COMMAND(ID_CHART_SAVE_JPEG, OnSaveAsJpeg)
  ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
  ON_COMMAND(ID_CHART_PAGE_SETUP, OnPageSetup)
  ON_COMMAND(ID_CHART_PRINT_SETUP, OnPrintPageSetup)
  ON_COMMAND(ID_CHART_EXPLORER, OnChartExplorer)
  ON_COMMAND(ID_CHART_WIZARD, OnChartWizard)
END_MESSAGE_MAP()

QVGScrollView::QVGScrollView() = default;

// Zoom steps that were never undone still sit on the stack as raw pointers, so they are popped and
// deleted here.
QVGScrollView::~QVGScrollView() {
  if (m_palette.GetSafeHandle()) m_palette.DeleteObject();
  while (!m_zoomStack.IsEmpty()) delete m_zoomStack.Pop();
}

// This setter and the ones below return the value just stored, not the previous one.
int QVGScrollView::SetDragFeedback(BOOL on) { return m_bDragFeedback = on; }
BOOL QVGScrollView::GetDragFeedback() { return m_bDragFeedback; }
int QVGScrollView::SetDataDrag(BOOL on) { return m_bDataDrag = on; }
BOOL QVGScrollView::GetDataDrag() { return m_bDataDrag; }
int QVGScrollView::SetZoomEnabled(BOOL on) { return m_bZoomEnabled = on; }
BOOL QVGScrollView::GetZoomEnabled() { return m_bZoomEnabled; }
int QVGScrollView::SetDocumentNotify(BOOL on) { return m_bDocumentNotify = on; }
BOOL QVGScrollView::GetDocumentNotify() { return m_bDocumentNotify; }

void QVGScrollView::DrawCustomTracking(int, int) {}

// The result points to a member of the document, so it lives as long as the document does and must
// not be deleted.
QVGraph* QVGScrollView::GetGraph() {
  CDocument* doc = GetDocument();
  return doc && doc->IsKindOf(RUNTIME_CLASS(CGraphDoc)) ? &static_cast<CGraphDoc*>(doc)->m_graph : nullptr;
}

QVGraphPosition* QVGScrollView::CreatePosition(QVGraph* chart, int x, int y) {
  return new QVGraphPosition(chart, x, y, this);
}

void QVGScrollView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  CSize size(QVG_SCROLL_SURFACE_WIDTH, QVG_SCROLL_SURFACE_HEIGHT);
  if (QVGraph* chart = GetGraph()) {
    // A surface the chart already has decides the scroll range; otherwise the default is written
    // into the chart too, so that drawing and scrolling use the same size.
    if (chart->IsSurfaceRectSet())
      size = chart->GetSurfaceRect().Size();
    else
      chart->SetSurfaceRect(0, 0, QVG_SCROLL_SURFACE_WIDTH, QVG_SCROLL_SURFACE_HEIGHT, TRUE);
  }
  // MM_TEXT keeps one unit per pixel, which is what lets a client point plus the scroll position
  // serve as a chart point. With sizeDefault a page is a tenth of the total and a line a tenth of
  // a page: a width of 1024 scrolls by 102 and 10.
  SetScrollSizes(MM_TEXT, size, sizeDefault, sizeDefault);
}

void QVGScrollView::OnDraw(CDC* dc) {
  if (QVGraph* chart = GetGraph()) chart->DrawGraph(dc, this);
}

// Returning TRUE tells Windows the background is already erased, so a repaint goes straight to
// DrawGraph without a flickering wipe.
BOOL QVGScrollView::OnEraseBkgnd(CDC*) { return TRUE; }

// Each press or move starts the delay afresh, so a tip comes up only once the mouse has rested.
// The armed flag stays set after the timer has fired; KillTimer on a finished timer merely fails.
void QVGScrollView::RestartTipTimer() {
  if (m_bTipTimerArmed) KillTimer(ID_TIMER_DATATIP);
  if (m_tip.IsTipVisible()) m_tip.HideTip();
  m_bTipTimerArmed = TRUE;
  SetTimer(ID_TIMER_DATATIP, DATATIP_DELAY, nullptr);
}

void QVGScrollView::OnTimer(UINT_PTR id) {
  if (id != ID_TIMER_DATATIP) {
    Default();
    return;
  }
  // Killing the timer at its first tick makes it fire once per rest of the mouse.
  KillTimer(ID_TIMER_DATATIP);
  QVGraph* chart = GetGraph();
  if (!chart) return;
  if (QVGraphFeedback* hit = chart->HitTest(m_ptLast.x, m_ptLast.y)) ShowDataTip(hit);
}

// Gives null in any other hit mode, and in mode 2 when no display's range covers the remembered
// point.
QVGraphComponent* QVGScrollView::DisplayOf(QVGraphPosition* pos) {
  if (pos->GetHitMode() == 1) return pos->GetDisplay();
  QVGraphComponent* found = nullptr;
  if (pos->GetHitMode() == 2) {
    CPtrList* list = pos->GetDisplayList();
    for (POSITION p = list->GetHeadPosition(); p;) {
      auto* d = static_cast<QVGraphComponent*>(list->GetNext(p));
      if (d->IsInRange(m_nDragIndex, m_nDragGroup)) found = d;
    }
  }
  return found;
}

void QVGScrollView::OnLButtonDown(UINT, CPoint client) {
  // Capture keeps the moves and the release coming here when the mouse leaves the window, so the
  // release handler can end what the press began.
  SetCapture();
  RestartTipTimer();
  const CPoint point = ToChart(client);
  m_ptLast = point;
  QVGraph* chart = GetGraph();
  QVGraphFeedback* hit = chart ? chart->HitTest(point.x, point.y) : nullptr;
  // With data dragging off, a press on a data point is treated like a press beside one and may
  // start a band.
  if (!hit || !GetDataDrag()) {
    // Both corners begin at the press, so the first erase of a rectangular band finds an empty
    // rectangle and inverts nothing.
    m_ptBandStart = m_ptBandEnd = point;
    if (GetZoomEnabled() && chart) {
      // Only a press over a display starts a band.
      std::unique_ptr<QVGraphPosition> pos(CreatePosition(chart, point.x, point.y));
      if (pos->GetHitMode() == 1 || pos->GetHitMode() == 2) m_bRubberBand = TRUE;
    }
    m_bPointPressed = FALSE;
  } else if (hit->GetIndex() >= 0 && hit->GetGroup() >= 0) {
    m_bDragPoint = m_bPointPressed = TRUE;
    // Stored before DisplayOf runs below, which in hit mode 2 picks the display by these two
    // numbers.
    m_nDragIndex = hit->GetIndex();
    m_nDragGroup = hit->GetGroup();
  }
  if (m_bDragPoint || m_bRubberBand) {
    m_pDisplayHit = nullptr;
    std::unique_ptr<QVGraphPosition> pos(CreatePosition(chart, point.x, point.y));
    if (pos->HasYValue() || pos->HasXValue()) m_pDisplayHit = DisplayOf(pos.get());
    auto* display = dynamic_cast<QVGDisplayBase*>(m_pDisplayHit);
    if (m_bRubberBand && display) {
      // The band cannot leave the display's data.
      CRect confine(display->GetDataRect());
      // The data rectangle is in chart points and ClipCursor wants screen points, so the scroll
      // comes off first: a left edge at 300 with a scroll of 200 is client 100.
      confine.OffsetRect(-GetDeviceScrollPosition());
      ClientToScreen(&confine);
      ClipCursor(&confine);
    }
  }
  Default();
}

void QVGScrollView::OnMouseMove(UINT flags, CPoint client) {
  const CPoint point = ToChart(client);
  // Windows also sends this message when the mouse has not moved, for instance after a window
  // appears under it; without this test such a message would hide the tip just shown.
  if (point == m_ptLast) return;
  RestartTipTimer();
  m_ptLast = point;
  if (m_bDragPoint) DragDataPoint(flags, client.x, client.y);
  if (m_bRubberBand) DrawTrackingFeedback(client.x, client.y);
  Default();
}

void QVGScrollView::OnLButtonUp(UINT, CPoint client) {
  m_bDragPoint = m_bPointPressed = FALSE;
  ReleaseCapture();
  const CPoint point = ToChart(client);
  if (m_bRubberBand) {
    // The clip holds for the cursor in every window until it is lifted.
    ClipCursor(nullptr);
    // Brings m_ptBandEnd up to the release point, if that is near enough to be drawn, before the
    // zoom reads it. A band left on the screen is painted over by the repaint below.
    DrawTrackingFeedback(client.x, client.y);
    QVGraph* chart = GetGraph();
    // A release at the press point is a plain click and changes no ranges.
    if (point != m_ptBandStart && chart) {
      std::unique_ptr<QVGraphPosition> ps(CreatePosition(chart, m_ptBandStart.x, m_ptBandStart.y));
      std::unique_ptr<QVGraphPosition> pe(CreatePosition(chart, point.x, point.y));
      QVGZoomToBand(chart, m_zoomStack, ps.get(), pe.get(), m_ptBandStart, m_ptBandEnd);
    }
  }
  m_bRubberBand = FALSE;
  InvalidateRect(nullptr, TRUE);
  m_pDisplayHit = nullptr;
  Default();
}

void QVGScrollView::ZoomOut(BOOL all) {
  QVGZoomOut(GetGraph(), m_zoomStack, all);
  InvalidateRect(nullptr, TRUE);
}

void QVGScrollView::OnZoomOutAll() { ZoomOut(TRUE); }

void QVGScrollView::OnZoomOut() { ZoomOut(FALSE); }

void QVGScrollView::OnUpdateZoomOut(CCmdUI* ui) { ui->Enable(!m_zoomStack.IsEmpty()); }

int QVGScrollView::OnCreate(LPCREATESTRUCT cs) {
  if (CView::OnCreate(cs) == -1) return -1;
  CClientDC dc(this);
  // Only a device with a palette, such as a 256-colour screen, gets m_palette. Elsewhere its
  // handle stays null, which both palette handlers take as nothing to do.
  if (dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) QVGCreateViewPalette(m_palette, dc);
  return 0;
}

BOOL QVGScrollView::OnQueryNewPalette() {
  if (!m_palette.GetSafeHandle()) return (BOOL)Default();
  CClientDC dc(this);
  dc.SelectPalette(&m_palette, FALSE);
  dc.RealizePalette();
  InvalidateRect(nullptr, TRUE);
  return TRUE;
}

void QVGScrollView::OnPaletteChanged(CWnd* focusWnd) {
  // Answering a change this view made itself would realize the palette again and send the message
  // round in a loop.
  if (focusWnd == this || !m_palette.GetSafeHandle()) return;
  CClientDC dc(this);
  // TRUE selects it as a background palette, which leaves the active window's colours alone.
  dc.SelectPalette(&m_palette, TRUE);
  dc.RealizePalette();
  InvalidateRect(nullptr, TRUE);
}

void QVGScrollView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  CScrollView::OnPrepareDC(dc, info);
  PreparePrintPage(dc, info);
}

BOOL QVGScrollView::OnPreparePrinting(CPrintInfo* info) {
  PreparePrintDialog(info);
  return DoPreparePrinting(info);
}

void QVGScrollView::OnBeginPrinting(CDC* dc, CPrintInfo* info) { BeginChartPrint(GetGraph(), dc, info); }

void QVGScrollView::OnEndPrinting(CDC*, CPrintInfo*) {
  EndChartPrint(GetGraph());
  InvalidateRect(nullptr, TRUE);
}

void QVGScrollView::OnPageSetup() { RunPageSetup(); }

void QVGScrollView::OnPrintPageSetup() { RunPrintPageSetup(); }
