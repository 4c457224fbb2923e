// The parts of the chart view that depend on the kind of plot under the
// mouse: rubber-band shapes, dragged point values and value tip texts.
#include "lxchart/display/qvgdisplaybase.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphfeedback.h"
#include "lxchart/model/qvgraphposition.h"
#include "lxchart/views/cgraphdoc.h"
#include "lxchart/views/qvgraphview.h"
#include "lxchart/views/qvgviewsupport.h"

// The band's fixed corner is always m_ptBandStart, so callers pass only the moving end.
void QVGraphView::InvertBandShape(CDC* dc, DWORD kind, const CRect& r, CPoint end) {
  QVGInvertBandShape(dc, kind, r, m_ptBandStart, end);
}

void QVGraphView::DrawTrackingFeedback(int x, int y) {
  QVGraph* chart = GetGraph();
  if (!chart) return;
  QVGraphPosition* pos = CreatePosition(chart, x, y);
  QVGraphComponent* display = pos->GetHitMode() == 0 ? nullptr : pos->GetDisplay();
  auto* d = dynamic_cast<QVGDisplayBase*>(display);
  if (!d) {
    delete pos;
    return;
  }
  // Read before the position is deleted, since the kind is still needed to choose the shape.
  const DWORD kind = pos->GetMappingKind();
  delete pos;
  if (kind > QVG_POS_KIND_POLAR) {
    DrawCustomTracking(x, y);
    return;
  }
  const CRect r(d->GetDataRect());
  const CPoint point(x, y);
  // If any of the three points lies outside the data rectangle, the band stays as last drawn and
  // m_ptBandEnd keeps its value. PtInRect counts the right and bottom edges as outside.
  if (!r.PtInRect(m_ptBandStart) || !r.PtInRect(m_ptBandEnd) || !r.PtInRect(point)) return;
  CDC* dc = GetDC();
  if (!dc) return;
  // The first inversion removes the shape at the old end and the second draws it at the new one.
  // With an unchanged point only the first runs, which is how OnLButtonUp erases the band.
  InvertBandShape(dc, kind, r, m_ptBandEnd);
  if (point != m_ptBandEnd) {
    m_ptBandEnd = point;
    InvertBandShape(dc, kind, r, m_ptBandEnd);
  }
  ReleaseDC(dc);
}

// The chart is changed before the document is told, so a receiver already finds the new value
// there. The record counts from 1: index 0 of group 2 is reported as group 3, index 1. It lives on
// the stack, so its address is valid only during the call.
void QVGraphView::WriteDraggedValue(int index, int group, double value) {
  GetGraph()->SetValue(index, group, value, 0);
  CDocument* doc = GetDocument();
  if (GetDocumentNotify() && doc && doc->IsKindOf(RUNTIME_CLASS(ZEKComDoc))) {
    GraphDocCommandData record{group + 1, index + 1, value, 0};
    static_cast<ZEKComDoc*>(doc)->NotifyParent(GDC_VALUE_DRAGGED, reinterpret_cast<LPARAM>(&record));
  }
}

// The cast relies on the type check made in DragDataPoint. Passing WriteDraggedValue as the writer
// lets each value written through it reach the document as well.
CString QVGraphView::WriteDraggedValues(QVGraphPosition* pos) {
  return QVGWriteDraggedValues(GetGraph(), static_cast<QVGDisplayBase*>(m_pDisplayHit), pos, m_nDragIndex, m_nDragGroup,
                               [this](int index, int group, double value) { WriteDraggedValue(index, group, value); });
}

void QVGraphView::DragDataPoint(UINT, int x, int y) {
  if (!m_bPointPressed || !m_pDisplayHit || !GetGraph() || !dynamic_cast<QVGDisplayBase*>(m_pDisplayHit)) return;
  auto* pos = new QVGraphPosition;
  pos->SetHitMode(1);
  pos->SetPoint(x, y);
  // The position is worked out against the display found at the press, not the one now under the
  // mouse, so a drag stays with its own plot. Where that gives no value, nothing is written.
  pos->CalcPosition(m_pDisplayHit);
  if (!pos->HasYValue() && !pos->HasXValue()) {
    delete pos;
    return;
  }
  CString text;
  try {
    text = WriteDraggedValues(pos);
  } catch (...) {
    delete pos;
    throw;
  }
  InvalidateRect(nullptr, TRUE);
  if (m_bDragFeedback) {
    CPoint screen(x, y);
    ClientToScreen(&screen);
    m_tip.ShowTip(text, screen.x, screen.y, this);
  }
  delete pos;
}

void QVGraphView::ShowDataTip(QVGraphFeedback* hit) {
  QVGraph* chart = GetGraph();
  if (!chart || !hit) return;
  const int i = hit->GetIndex(), g = hit->GetGroup();
  QVGDisplayBase* d = nullptr;
  for (int n = 0;; ++n) {
    QVGraphComponent* c = chart->GetComponent(n, QVG_DISPLAY);
    if (!c) break;
    // The first display that covers the point decides; if it is not a QVGDisplayBase, the search
    // still ends and no tip is shown.
    if (c->IsInRange(i, g)) {
      d = dynamic_cast<QVGDisplayBase*>(c);
      break;
    }
  }
  if (!d) return;
  const CString text = QVGDataTipText(chart, d, i, g, 4);
  CPoint screen = m_ptLast;
  ClientToScreen(&screen);
  m_tip.ShowTip(text, screen.x, screen.y, this);
}
