#include "lxchart/views/qvgraphview.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "lxchart/display/qvgdisplaybase.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphfeedback.h"
#include "lxchart/model/qvgraphposition.h"
#include "lxchart/views/cgraphdoc.h"
#include "lxchart/views/qvgzoom.h"

IMPLEMENT_DYNCREATE(QVGraphView, CView)

BEGIN_MESSAGE_MAP(CSelectQuery, CDialog)
END_MESSAGE_MAP()

CSelectQuery::CSelectQuery(CWnd* parent) : CDialog(IDD_SELECT_QUERY, parent) {}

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
  ON_COMMAND(ID_CHART_PAGE_SETUP, OnPageSetup)
  ON_COMMAND(ID_CHART_PRINT_SETUP, OnPrintPageSetup)
END_MESSAGE_MAP()

namespace {

// Relative test of two values too close to make a zoom range of.
BOOL TooClose(double a, double b) {
  return std::fabs(b - a) <= 50.0 * DBL_EPSILON * std::max(std::fabs(a), std::fabs(b));
}

// The position n of the display among the chart's displays; -1 when it is none of them.
int DisplayNumber(QVGraph* chart, QVGraphComponent* display) {
  for (int n = 0;; ++n) {
    QVGraphComponent* c = chart->GetComponent(n, QVG_DISPLAY);
    if (!c) return -1;
    if (c == display) return n;
  }
}

}  // namespace

QVGraphView::QVGraphView() = default;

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

BOOL QVGraphView::OnEraseBkgnd(CDC*) { return TRUE; }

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
  KillTimer(ID_TIMER_DATATIP);
  QVGraph* chart = GetGraph();
  if (!chart) return;
  if (QVGraphFeedback* hit = chart->HitTest(m_ptLast.x, m_ptLast.y)) ShowDataTip(hit);
}

void QVGraphView::OnLButtonDown(UINT, CPoint point) {
  SetCapture();
  RestartTipTimer();
  m_ptLast = point;
  QVGraph* chart = GetGraph();
  QVGraphFeedback* hit = chart ? chart->HitTest(point.x, point.y) : nullptr;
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
    DrawTrackingFeedback(point.x, point.y);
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
  QVGraphPosition* ps = CreatePosition(chart, m_ptBandStart.x, m_ptBandStart.y);
  QVGraphPosition* pe = CreatePosition(chart, point.x, point.y);
  if (pe->HasXValue() && pe->HasYValue() &&
      (TooClose(ps->GetXValue(), pe->GetXValue()) || TooClose(ps->GetYValue(), pe->GetYValue()))) {
    delete ps;
    delete pe;
    return;
  }
  delete ps;
  std::vector<QVGraphComponent*> displays;
  if (pe->GetHitMode() == 1) {
    if (QVGraphComponent* d = pe->GetDisplay()) displays.push_back(d);
  } else if (pe->GetHitMode() == 2) {
    CPtrList* list = pe->GetDisplayList();
    for (POSITION p = list->GetHeadPosition(); p;) displays.push_back(static_cast<QVGraphComponent*>(list->GetNext(p)));
  }
  int mask = 3;
  int first = -1;
  for (int i = 0; i < (int)displays.size(); ++i) {
    auto* d = dynamic_cast<QVGDisplayBase*>(displays[i]);
    int n = d ? DisplayNumber(chart, d) : -1;
    // A display that is not among the chart's could never be zoomed out.
    if (n < 0) continue;
    int minIndex = d->GetMinIndex(), maxIndex = d->GetMaxIndex();
    int minGroup = d->GetMinGroup(), maxGroup = d->GetMaxGroup();

    auto* zoom = new QVGZoom;
    zoom->SetMinGroup(minGroup);
    zoom->SetMaxGroup(maxGroup);
    zoom->SetMinIndex(minIndex);
    zoom->SetMaxIndex(maxIndex);
    zoom->SetMaxRangeX(d->GetMaxRangeX());
    zoom->SetMaxRangeY(d->GetMaxRangeY());
    zoom->SetMinRangeX(d->GetMinRangeX());
    zoom->SetMinRangeY(d->GetMinRangeY());
    zoom->SetXScale(d->GetXScale());
    zoom->SetYScale(d->GetYScale());
    const BOOL firstOfStep = first < 0;
    zoom->SetDisplay(firstOfStep ? n : -1 - n);
    m_zoomStack.Push(zoom);
    if (firstOfStep) first = i;

    pe->SetPoint(m_ptBandStart.x, m_ptBandStart.y);
    pe->SelectDisplay(i);
    const BOOL startValues = pe->HasXValue() && pe->HasYValue();
    const double startX = startValues ? pe->GetXValue() : 0.0;
    const double startY = startValues ? pe->GetYValue() : 0.0;
    if (firstOfStep && pe->HasIndex() && pe->HasGroup()) {
      CSelectQuery query(nullptr);
      query.m_nChoice = 0;
      if (query.DoModal() != IDOK) {
        delete m_zoomStack.Pop();
        break;
      }
      mask = query.m_nChoice + 1;
    }
    if (pe->HasIndex() && (mask & 1)) minIndex = pe->GetIndex();
    if (pe->HasGroup() && (mask & 2)) minGroup = pe->GetGroup();

    pe->SetPoint(m_ptBandEnd.x, m_ptBandEnd.y);
    pe->SelectDisplay(i);
    if (pe->HasXValue() && pe->HasYValue()) {
      CScale xs, ys;
      xs.Include(startX);
      xs.Include(pe->GetXValue());
      ys.Include(startY);
      ys.Include(pe->GetYValue());
      d->SetXScale(xs);
      d->SetYScale(ys);
    }
    if (pe->HasIndex() && (mask & 1)) maxIndex = pe->GetIndex();
    if (pe->HasGroup() && (mask & 2)) maxGroup = pe->GetGroup();

    if (minIndex > maxIndex) std::swap(minIndex, maxIndex);
    if (minGroup > maxGroup) std::swap(minGroup, maxGroup);
    if (d->GetGraphType() == GANTT) {
      // Gantt bars come in pairs of groups: keep whole pairs.
      minGroup = minGroup / 2 * 2;
      if (maxGroup % 2 == 0) ++maxGroup;
    }
    d->SetMinIndex(minIndex);
    d->SetMaxIndex(maxIndex);
    d->SetMinGroup(minGroup);
    d->SetMaxGroup(maxGroup);
    d->Dirty = TRUE;
    if (pe->GetHitMode() != 2) break;
  }
  delete pe;
}

void QVGraphView::ZoomOut(BOOL all) {
  QVGraph* chart = GetGraph();
  while (!m_zoomStack.IsEmpty()) {
    auto* zoom = static_cast<QVGZoom*>(m_zoomStack.Pop());
    if (!zoom) continue;
    int n = zoom->GetDisplay();
    const BOOL endsStep = n >= 0;
    if (n < 0) n = -1 - n;
    auto* d = chart ? dynamic_cast<QVGDisplayBase*>(chart->GetComponent(n, QVG_DISPLAY)) : nullptr;
    if (d) {
      d->SetMinIndex(zoom->GetMinIndex());
      d->SetMaxIndex(zoom->GetMaxIndex());
      d->SetMinGroup(zoom->GetMinGroup());
      d->SetMaxGroup(zoom->GetMaxGroup());
      d->SetMinRangeX(zoom->GetMinRangeX());
      d->SetMinRangeY(zoom->GetMinRangeY());
      d->SetMaxRangeX(zoom->GetMaxRangeX());
      d->SetMaxRangeY(zoom->GetMaxRangeY());
      d->SetXScale(zoom->GetXScale());
      d->SetYScale(zoom->GetYScale());
      d->SetMaxRangeX(zoom->GetMaxRangeX());
      d->SetMaxRangeY(zoom->GetMaxRangeY());
      d->SetMinRangeX(zoom->GetMinRangeX());
      d->SetMinRangeY(zoom->GetMinRangeY());
    }
    delete zoom;
    if (endsStep && !all) break;
  }
  InvalidateRect(nullptr, TRUE);
}

void QVGraphView::OnZoomOutAll() { ZoomOut(TRUE); }

void QVGraphView::OnZoomOut() { ZoomOut(FALSE); }

void QVGraphView::OnUpdateZoomOut(CCmdUI* ui) { ui->Enable(!m_zoomStack.IsEmpty()); }

int QVGraphView::OnCreate(LPCREATESTRUCT cs) {
  if (CView::OnCreate(cs) == -1) return -1;
  CClientDC dc(this);
  if (dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) {
    std::vector<BYTE> block(sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY));
    auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = 256;
    for (int i = 0; i < 256; ++i) {
      lp->palPalEntry[i].peRed = (BYTE)((i & 7) * 255 / 7);
      lp->palPalEntry[i].peGreen = (BYTE)(((i >> 3) & 7) * 255 / 7);
      lp->palPalEntry[i].peBlue = (BYTE)(((i >> 6) & 3) * 85);
      lp->palPalEntry[i].peFlags = 0;
    }
    m_palette.CreatePalette(lp);
    dc.SelectPalette(&m_palette, FALSE);
    dc.RealizePalette();
  }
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
  if (focusWnd == this || !m_palette.GetSafeHandle()) return;
  CClientDC dc(this);
  CPalette* old = dc.SelectPalette(&m_palette, FALSE);
  dc.RealizePalette();
  dc.SelectPalette(old, FALSE);
}
