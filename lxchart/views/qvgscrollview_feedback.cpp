// The scroll view's rubber band, dragged points, value tips and pictures:
// the chart's own points, moved by the scroll position onto the client area.
#include "lxchart/display/qvgdisplaybase.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphfeedback.h"
#include "lxchart/model/qvgraphposition.h"
#include "lxchart/views/cgraphdoc.h"
#include "lxchart/views/qvgscrollview.h"
#include "lxchart/views/qvgviewsupport.h"
#include "lxcore/image/dibimage.h"
#include "lxcore/image/jpegimage.h"

namespace {

// How far outside the data rectangle a band corner may lie and still be drawn.
const int kBandSlack = 20;

}  // namespace

// Inverting the same shape twice restores the pixels, so the band moves by being inverted at its
// old end and again at the new one. This needs m_ptBandEnd to match what is on the screen. When
// the point has not moved, only the first inversion runs, and a drawn band disappears.
void QVGScrollView::DrawTrackingFeedback(int x, int y) {
  QVGraph* chart = GetGraph();
  if (!chart) return;
  const CPoint point = ToChart(CPoint(x, y));
  QVGraphPosition* pos = CreatePosition(chart, point.x, point.y);
  auto* d = dynamic_cast<QVGDisplayBase*>(pos->GetHitMode() == 0 ? nullptr : DisplayOf(pos));
  const DWORD kind = pos->GetMappingKind();
  delete pos;
  if (!d) return;
  // Kinds above polar have no built-in shape; they go to the virtual DrawCustomTracking, with
  // client points rather than chart points.
  if (kind > QVG_POS_KIND_POLAR) {
    DrawCustomTracking(x, y);
    return;
  }
  const CRect r(d->GetDataRect());
  CRect near = r;
  near.InflateRect(kBandSlack, kBandSlack);
  // Leaving before m_ptBandEnd changes keeps it in step with the band on the screen. For data from
  // x 100 to 400, x from 80 to 419 passes, as PtInRect leaves out the right edge.
  if (!near.PtInRect(m_ptBandStart) || !near.PtInRect(m_ptBandEnd) || !near.PtInRect(point)) return;
  CDC* dc = GetDC();
  if (!dc) return;
  const CPoint scroll = GetDeviceScrollPosition();
  // Takes chart points to client points: x 500 with a scroll of 200 is drawn at 300.
  const CSize offset(-scroll.x, -scroll.y);
  QVGInvertBandShape(dc, kind, r, m_ptBandStart, m_ptBandEnd, offset);
  if (point != m_ptBandEnd) {
    m_ptBandEnd = point;
    QVGInvertBandShape(dc, kind, r, m_ptBandStart, m_ptBandEnd, offset);
  }
  ReleaseDC(dc);
}

void QVGScrollView::WriteDraggedValue(int index, int group, double value) {
  // There is no null test here because DragDataPoint returns early when there is no graph.
  GetGraph()->SetValue(index, group, value, 0);
  CDocument* doc = GetDocument();
  if (GetDocumentNotify() && doc && doc->IsKindOf(RUNTIME_CLASS(ZEKComDoc))) {
    // The record counts from one and puts the group first: index 4 of group 0 goes out as group 1,
    // index 5. It lives on the stack, so its address is good only until this method returns.
    GraphDocCommandData record{group + 1, index + 1, value, 0};
    static_cast<ZEKComDoc*>(doc)->NotifyParent(GDC_VALUE_DRAGGED, reinterpret_cast<LPARAM>(&record));
  }
}

void QVGScrollView::DragDataPoint(UINT, int x, int y) {
  auto* display = dynamic_cast<QVGDisplayBase*>(m_pDisplayHit);
  if (!m_bPointPressed || !display || !GetGraph()) return;
  const CPoint point = ToChart(CPoint(x, y));
  QVGraphPosition pos;
  // Mode 1 and CalcPosition with m_pDisplayHit tie the position to the display grabbed at the
  // press, even when the mouse is now over another one.
  pos.SetHitMode(1);
  pos.SetPoint(point.x, point.y);
  pos.CalcPosition(m_pDisplayHit);
  if (!pos.HasYValue() && !pos.HasXValue()) return;
  // Every value goes through WriteDraggedValue, so a point stored as two items is reported to the
  // document twice when notifying is on.
  const CString text =
      QVGWriteDraggedValues(GetGraph(), display, &pos, m_nDragIndex, m_nDragGroup,
                            [this](int index, int group, double value) { WriteDraggedValue(index, group, value); });
  InvalidateRect(nullptr, TRUE);
  if (m_bDragFeedback) {
    CPoint screen(x, y);
    ClientToScreen(&screen);
    m_tip.ShowTip(text, screen.x, screen.y, this);
  }
}

void QVGScrollView::ShowDataTip(QVGraphFeedback* hit) {
  QVGraph* chart = GetGraph();
  if (!chart || !hit) return;
  const int i = hit->GetIndex(), g = hit->GetGroup();
  // The first display whose scope, open ends read as the whole data, holds the item.
  QVGDisplayBase* d = nullptr;
  // The search ends at the first match or when GetComponent returns null. A matching component
  // that is no QVGDisplayBase leaves d null, and the search goes on.
  for (int n = 0; !d; ++n) {
    QVGraphComponent* c = chart->GetComponent(n, QVG_DISPLAY);
    if (!c) break;
    const int minGroup = c->GetMinGroup() < 0 ? 0 : c->GetMinGroup();
    const int minIndex = c->GetMinIndex() < 0 ? 0 : c->GetMinIndex();
    const int maxGroup = c->GetMaxGroup() < 0 ? chart->GetGroupCount() : c->GetMaxGroup();
    const int maxIndex = c->GetMaxIndex() < 0 ? chart->GetIndexCount() : c->GetMaxIndex();
    if (g >= minGroup && g <= maxGroup && i >= minIndex && i <= maxIndex) d = dynamic_cast<QVGDisplayBase*>(c);
  }
  if (!d) return;
  const CString text = QVGDataTipText(chart, d, i, g, 2);
  // m_ptLast is a chart point, so the scroll must come off before ClientToScreen.
  CPoint screen = m_ptLast - GetDeviceScrollPosition();
  ClientToScreen(&screen);
  m_tip.ShowTip(text, screen.x, screen.y, this);
}

void QVGScrollView::DrawToBitmap(CDC* reference, CBitmap* bitmap) {
  if (m_tip.IsTipVisible()) m_tip.HideTip();
  QVGDrawChartToBitmap(GetGraph(), reference, bitmap);
}

void QVGScrollView::OnEditCopy() {
  // The whole chart surface, not only the part in the window.
  CClientDC dc(this);
  // The CBitmap owns the picture and frees it on the early returns. Once the clipboard is open,
  // Detach gives the handle up, because the clipboard owns what SetClipboardData receives.
  CBitmap bitmap;
  if (!bitmap.CreateCompatibleBitmap(&dc, m_totalDev.cx, m_totalDev.cy)) return;
  DrawToBitmap(&dc, &bitmap);
  if (!::OpenClipboard(GetSafeHwnd())) return;  // the bitmap goes with the CBitmap
  ::EmptyClipboard();
  ::SetClipboardData(CF_BITMAP, (HANDLE)bitmap.Detach());
  ::CloseClipboard();
}

// The bitmap has the size of the client area, but the chart is laid out anew to fit it, not cut to
// the part scrolled into view.
BOOL QVGScrollView::SaveClientImage(CImageObject* image, const char* path, const char* cannotCreate) {
  CClientDC dc(this);
  CRect client;
  GetClientRect(&client);
  CBitmap bitmap;
  if (!bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height())) return FALSE;
  DrawToBitmap(&dc, &bitmap);
  return QVGWriteChartImage(&dc, &bitmap, image, path, cannotCreate);
}

void QVGScrollView::OnSaveAsDib() {
  CString path;
  CDibImage image;
  if (QVGAskImagePath(FALSE, &path)) SaveClientImage(&image, path, "Create Image form bitmap failed.");
}

void QVGScrollView::OnSaveAsJpeg() {
  CString path;
  CJpegImage image;
  if (QVGAskImagePath(TRUE, &path)) SaveClientImage(&image, path, "Can't create jpeg image.");
}
