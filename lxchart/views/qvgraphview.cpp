/*
 * Turns mouse, timer, palette and command messages into actions on the document's chart. A button
 * press chooses between dragging a data point and opening a rubber band, moves feed whichever is
 * active, and the release ends both and zooms if the mouse left the band's starting point. These
 * handlers share their state through m_bDragPoint, m_bRubberBand and m_pDisplayHit, which the
 * release resets. Presses and changes of position also restart the tip timer, so OnTimer shows a
 * value only after the mouse has rested.
 */
#include "lxchart/views/qvgraphview.h"

#include <memory>

#include "lxchart/display/qvgdisplaybase.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphfeedback.h"
#include "lxchart/model/qvgraphposition.h"
#include "lxchart/views/cgraphdoc.h"
#include "lxchart/views/qvgviewsupport.h"

IMPLEMENT_DYNCREATE(QVGraphView, CView)

BEGIN_MESSAGE_MAP(CSelectQuery, CDialog)
END_MESSAGE_MAP()

CSelectQuery::CSelectQuery(CWnd* parent) : CDialog(IDD_SELECT_QUERY, parent) {}

// DDX_Radio stores the position of the chosen button within its group, so IDC_SELECT_INDICES must
// be the group's first button for 0, 1 and 2 to keep their meaning; -1 means that none is chosen.
void CSelectQuery::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, IDC_SELECT_INDICES, m_nChoice);
}

BEGIN_MESSAGE_MAP(QVGraphView, CView)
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
  ON_COMMAND(ID_CHART_WIZARD, OnChartWizard)
  ON_COMMAND(ID_CHART_EXPLORER, OnChartExplorer)
END_MESSAGE_MAP()

QVGraphView::QVGraphView() = default;

// The stack holds plain pointers that the view owns, so zoom records not yet undone are deleted
// here.
QVGraphView::~QVGraphView() {
  if (m_palette.GetSafeHandle()) m_palette.DeleteObject();
  while (!m_zoomStack.IsEmpty()) delete m_zoomStack.Pop();
}

int QVGraphView::SetDragFeedback(BOOL on) { return m_bDragFeedback = on; }
BOOL QVGraphView::GetDragFeedback() { return m_bDragFeedback; }
int QVGraphView::SetDataDrag(BOOL on) { return m_bDataDrag = on; }
BOOL QVGraphView::GetDataDrag() { return m_bDataDrag; }
int QVGraphView::SetZoomEnabled(BOOL on) { return m_bZoomEnabled = on; }
BOOL QVGraphView::GetZoomEnabled() { return m_bZoomEnabled; }
int QVGraphView::SetDocumentNotify(BOOL on) { return m_bDocumentNotify = on; }
BOOL QVGraphView::GetDocumentNotify() { return m_bDocumentNotify; }

void QVGraphView::DrawCustomTracking(int, int) {}

// The class test is what makes the cast valid. The chart is a member of the document, so callers
// must not delete it.
QVGraph* QVGraphView::GetGraph() {
  CDocument* doc = GetDocument();
  return doc && doc->IsKindOf(RUNTIME_CLASS(CGraphDoc)) ? &static_cast<CGraphDoc*>(doc)->m_graph : nullptr;
}

QVGraphPosition* QVGraphView::CreatePosition(QVGraph* chart, int x, int y) {
  return new QVGraphPosition(chart, x, y, this);
}

void QVGraphView::OnDraw(CDC* dc) {
  QVGraph* chart = GetGraph();
  if (!chart) return;
  chart->DrawGraph(dc, this);
  // A use-cache request lasts for one repaint.
  chart->SetUseCache(FALSE);
}

// Reporting the background as erased keeps Windows from clearing the window before OnDraw paints,
// which would flicker.
BOOL QVGraphView::OnEraseBkgnd(CDC*) { return TRUE; }

// Each call starts the delay afresh, so it counts from the latest movement. m_bTipTimerArmed is
// not cleared when the timer fires; killing a timer that has already gone has no effect.
void QVGraphView::RestartTipTimer() {
  if (m_bTipTimerArmed) KillTimer(ID_TIMER_DATATIP);
  if (m_tip.IsTipVisible()) m_tip.HideTip();
  m_bTipTimerArmed = TRUE;
  SetTimer(ID_TIMER_DATATIP, DATATIP_DELAY, nullptr);
}

void QVGraphView::OnTimer(UINT_PTR id) {
  if (id != ID_TIMER_DATATIP) {
    Default();
    return;
  }
  // Makes the timer fire once per rest of the mouse. The timer message carries no mouse position,
  // so the last one recorded is tested below.
  KillTimer(ID_TIMER_DATATIP);
  QVGraph* chart = GetGraph();
  if (!chart) return;
  if (QVGraphFeedback* hit = chart->HitTest(m_ptLast.x, m_ptLast.y)) ShowDataTip(hit);
}

void QVGraphView::OnLButtonDown(UINT, CPoint point) {
  // Capture keeps moves and the release coming when the mouse leaves the window; OnLButtonUp gives
  // it back.
  SetCapture();
  RestartTipTimer();
  m_ptLast = point;
  QVGraph* chart = GetGraph();
  QVGraphFeedback* hit = chart ? chart->HitTest(point.x, point.y) : nullptr;
  // The press has three outcomes. Without a hit, or with data dragging off, it starts a band if
  // zooming is enabled; a hit whose index and group are both 0 or more starts a drag; a hit
  // lacking either starts neither.
  if (!hit || !GetDataDrag()) {
    m_ptBandStart = m_ptBandEnd = point;
    if (GetZoomEnabled() && chart) m_bRubberBand = TRUE;
    m_bPointPressed = FALSE;
  } else if (hit->GetIndex() >= 0 && hit->GetGroup() >= 0) {
    m_bDragPoint = m_bPointPressed = TRUE;
    m_nDragIndex = hit->GetIndex();
    m_nDragGroup = hit->GetGroup();
  }
  if (m_bDragPoint) {
    m_pDisplayHit = nullptr;
    QVGraphPosition* pos = CreatePosition(chart, point.x, point.y);
    if (pos->HasYValue() || pos->HasXValue()) {
      if (pos->GetHitMode() == 1) {
        m_pDisplayHit = pos->GetDisplay();
      } else if (pos->GetHitMode() == 2) {
        // The loop runs on after a match, so the last display in the list that covers the dragged
        // point wins. With no match m_pDisplayHit stays null and DragDataPoint does nothing.
        CPtrList* list = pos->GetDisplayList();
        for (POSITION p = list->GetHeadPosition(); p;) {
          auto* d = static_cast<QVGraphComponent*>(list->GetNext(p));
          if (d->IsInRange(m_nDragIndex, m_nDragGroup)) m_pDisplayHit = d;
        }
      }
    }
    delete pos;
  }
  Default();
}

void QVGraphView::OnMouseMove(UINT flags, CPoint point) {
  // Windows can send a move without a change of position, for instance when a window appears under
  // the mouse; handling it would hide a tip just shown.
  if (point == m_ptLast) return;
  RestartTipTimer();
  m_ptLast = point;
  if (m_bDragPoint) DragDataPoint(flags, point.x, point.y);
  if (m_bRubberBand) DrawTrackingFeedback(point.x, point.y);
  Default();
}

void QVGraphView::OnLButtonUp(UINT, CPoint point) {
  m_bDragPoint = m_bPointPressed = FALSE;
  ReleaseCapture();
  if (m_bRubberBand) {
    // When the mouse has not moved since the band was last drawn, this inverts the old shape once
    // and so erases it. At a new point it moves the band there, and the repaint below removes it.
    DrawTrackingFeedback(point.x, point.y);
    // A release at the starting point is a plain click and must not zoom.
    if (point != m_ptBandStart) ZoomToBand(point);
  }
  m_bRubberBand = FALSE;
  InvalidateRect(nullptr, TRUE);
  m_pDisplayHit = nullptr;
  Default();
}

void QVGraphView::ZoomToBand(CPoint point) {
  QVGraph* chart = GetGraph();
  if (!chart) return;
  std::unique_ptr<QVGraphPosition> ps(CreatePosition(chart, m_ptBandStart.x, m_ptBandStart.y));
  // The end position comes from the release point, while m_ptBandEnd is the last end the band
  // accepted. The two differ when the button is released outside the data rectangle.
  std::unique_ptr<QVGraphPosition> pe(CreatePosition(chart, point.x, point.y));
  QVGZoomToBand(chart, m_zoomStack, ps.get(), pe.get(), m_ptBandStart, m_ptBandEnd);
}

void QVGraphView::ZoomOut(BOOL all) {
  QVGZoomOut(GetGraph(), m_zoomStack, all);
  InvalidateRect(nullptr, TRUE);
}

void QVGraphView::OnZoomOutAll() { ZoomOut(TRUE); }

void QVGraphView::OnZoomOut() { ZoomOut(FALSE); }

void QVGraphView::OnUpdateZoomOut(CCmdUI* ui) { ui->Enable(!m_zoomStack.IsEmpty()); }

int QVGraphView::OnCreate(LPCREATESTRUCT cs) {
  if (CView::OnCreate(cs) == -1) return -1;
  CClientDC dc(this);
  // Only devices with a palette get one; elsewhere m_palette stays empty, and both palette
  // handlers test for that.
  if (dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) QVGCreateViewPalette(m_palette, dc);
  return 0;
}

BOOL QVGraphView::OnQueryNewPalette() {
  if (!m_palette.GetSafeHandle()) return (BOOL)Default();
  CClientDC dc(this);
  CPalette* old = dc.SelectPalette(&m_palette, FALSE);
  dc.RealizePalette();
  dc.SelectPalette(old, FALSE);
  return TRUE;
}

void QVGraphView::OnPaletteChanged(CWnd* focusWnd) {
  // Realizing the palette in answer to the view's own change would send the message again and
  // could loop without end.
  if (focusWnd == this || !m_palette.GetSafeHandle()) return;
  CClientDC dc(this);
  CPalette* old = dc.SelectPalette(&m_palette, FALSE);
  dc.RealizePalette();
  dc.SelectPalette(old, FALSE);
}
