// The parts of the chart view that depend on the kind of plot under the
// mouse: rubber-band shapes, dragged point values and value tip texts.
#include <cfloat>
#include <cmath>
#include <vector>

#include "lxchart/display/qvgdisplaybase.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphfeedback.h"
#include "lxchart/model/qvgraphposition.h"
#include "lxchart/views/cgraphdoc.h"
#include "lxchart/views/qvgraphview.h"

namespace {

const double kPi = 3.1415926;
const double kHalfPi = 1.5707963;
const double kTwoPi = 6.2831852;
// 1/256 of a half turn: the arc step of the web sector and its smallest width.
const double kSectorStep = 0.01227184609375;
const double kDegree = 0.017453292222222222;

CPoint CentreOf(const CRect& r) { return CPoint(r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2); }

void InvertPolygon(CDC* dc, std::vector<POINT>& points) {
  CRgn region;
  if (points.size() < 3 || !region.CreatePolygonRgn(points.data(), (int)points.size(), ALTERNATE)) return;
  dc->InvertRgn(&region);
  region.DeleteObject();
}

double SectorAngle(CPoint p, CPoint c) {
  const int dx = p.x - c.x, dy = p.y - c.y;
  double a = (dx == 0 && dy == 0) ? 0.0 : std::atan2((double)dy, (double)dx) + kHalfPi;
  while (a < 0) a += kTwoPi;
  while (a >= kTwoPi) a -= kTwoPi;
  return a;
}

BOOL IsVectorType(int type) { return type == VECTOR_TAIL || type == VECTOR_CENTER || type == VECTOR_OFFSET; }

// The plain value of an item that is only read: a missing item reads 0.
double PeekValue(QVGraph* chart, int index, int group) {
  QVGraphData* item = (index >= 0 && group >= 0) ? chart->FindDataItem(index, group) : nullptr;
  return item ? item->GetValue(FALSE) : 0.0;
}

double ItemValue(QVGraph* chart, int index, int group) { return chart->GetDataItem(index, group)->GetValue(FALSE); }

}  // namespace

void QVGraphView::InvertBandShape(CDC* dc, DWORD kind, const CRect& r, CPoint end) {
  const CPoint start = m_ptBandStart;
  switch (kind) {
    case 0:
    case QVG_POS_KIND_HORIZONTAL:
    case QVG_POS_KIND_XY: {
      CRect band = kind == 0 ? CRect(start.x, r.top, end.x, r.bottom)
                   : kind == QVG_POS_KIND_HORIZONTAL ? CRect(r.left, start.y, r.right, end.y)
                                                     : CRect(start, end);
      band.NormalizeRect();
      if (!band.IsRectEmpty()) dc->InvertRect(&band);
      break;
    }
    case QVG_POS_KIND_WEB: {
      const CPoint c = CentreOf(r);
      const double radius = std::min(r.Width(), r.Height()) * 0.8 * 0.5;
      if (radius < 1) return;
      double lo = SectorAngle(start, c), hi = SectorAngle(end, c);
      if (lo > hi) std::swap(lo, hi);
      if (hi - lo < kSectorStep) hi = lo + kSectorStep;
      std::vector<POINT> points{c};
      for (double t = lo - kHalfPi; t <= hi - kHalfPi; t += kSectorStep)
        points.push_back({c.x + (int)(radius * std::cos(t)), c.y + (int)(radius * std::sin(t))});
      points.push_back(c);
      InvertPolygon(dc, points);
      break;
    }
    case QVG_POS_KIND_POLAR: {
      const CPoint c = CentreOf(r);
      const double r1 = std::hypot(std::abs(c.x - start.x), std::abs(c.y - start.y));
      const double r2 = std::hypot(std::abs(c.x - end.x), std::abs(c.y - end.y));
      std::vector<POINT> points;
      for (double t = 0; t < kTwoPi; t += kDegree)
        points.push_back({c.x + (int)(r1 * std::cos(t)), c.y + (int)(r1 * std::sin(t))});
      points.push_back({c.x + (int)r1, c.y});
      points.push_back({c.x + (int)r2, c.y});
      for (double t = kTwoPi; t > 0; t -= kDegree)
        points.push_back({c.x + (int)(r2 * std::cos(t)), c.y + (int)(r2 * std::sin(t))});
      points.push_back({c.x + (int)r2, c.y});
      points.push_back(points.front());
      InvertPolygon(dc, points);
      break;
    }
    default:
      break;
  }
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
  const DWORD kind = pos->GetMappingKind();
  delete pos;
  if (kind > QVG_POS_KIND_POLAR) {
    DrawCustomTracking(x, y);
    return;
  }
  const CRect r(d->GetDataRect());
  const CPoint point(x, y);
  if (!r.PtInRect(m_ptBandStart) || !r.PtInRect(m_ptBandEnd) || !r.PtInRect(point)) return;
  CDC* dc = GetDC();
  if (!dc) return;
  InvertBandShape(dc, kind, r, m_ptBandEnd);
  if (point != m_ptBandEnd) {
    m_ptBandEnd = point;
    InvertBandShape(dc, kind, r, m_ptBandEnd);
  }
  ReleaseDC(dc);
}

void QVGraphView::WriteDraggedValue(int index, int group, double value) {
  GetGraph()->SetValue(index, group, value, 0);
  CDocument* doc = GetDocument();
  if (GetDocumentNotify() && doc && doc->IsKindOf(RUNTIME_CLASS(ZEKComDoc))) {
    GraphDocCommandData record{group + 1, index + 1, value, 0};
    static_cast<ZEKComDoc*>(doc)->NotifyParent(GDC_VALUE_DRAGGED, reinterpret_cast<LPARAM>(&record));
  }
}

CString QVGraphView::WriteDraggedValues(QVGraphPosition* pos) {
  QVGraph* chart = GetGraph();
  auto* d = static_cast<QVGDisplayBase*>(m_pDisplayHit);
  const double X = pos->GetXValue(), Y = pos->GetYValue();
  const int i = m_nDragIndex, g = m_nDragGroup;
  const int type = d->GetGraphType();
  CString text;
  switch (type) {
    case XYSCATTERA:
    case XYSCATTERA_EX:
      WriteDraggedValue(i, g, X);
      // The last index of the scope pairs with the first index of the next group.
      if (i + 1 == d->FirstIndex + d->IndexCount)
        WriteDraggedValue(d->FirstIndex, g + 1, Y);
      else
        WriteDraggedValue(i + 1, g, Y);
      text.Format("(%.2f, %.2f)", X, Y);
      return text;
    case XYSCATTERI:
    case XYSCATTERI_EX:
      WriteDraggedValue(i, g, X);
      WriteDraggedValue(i + 1, g, Y);
      text.Format("(%.2f, %.2f)", X, Y);
      return text;
    case XYSCATTERG:
    case POLAR:
    case AREAPOLAR:
    case XYSCATTERG_EX:
      WriteDraggedValue(i, g, X);
      WriteDraggedValue(i, g + 1, Y);
      text.Format("(%.2f, %.2f)", X, Y);
      return text;
    case BUBBLE:
    case BUBBLE_AREA: {
      WriteDraggedValue(i, g, X);
      WriteDraggedValue(i, g + 1, Y);
      double size = 0.0;
      if (QVGraphData* item = chart->FindDataItem(i, g + 2))
        size = (item->GetStyle()->StyleA & QVG_A_LOG_SCALE) ? std::log10(item->GetValue(FALSE)) : item->GetValue(FALSE);
      text.Format("(%.2f, %.2f, %.2f)", X, Y, size);
      return text;
    }
    default:
      break;
  }
  if (!IsVectorType(type)) {
    WriteDraggedValue(i, g, Y);
    text.Format(" %.2f ", Y);
    return text;
  }
  if ((g - d->FirstGroup) % 4 != 2) {
    WriteDraggedValue(i, g, X);
    WriteDraggedValue(i, g + 1, Y);
    text.Format("(%.2f, %.2f, %.2f, %.2f)", X, Y, PeekValue(chart, i, g + 2), PeekValue(chart, i, g + 3));
    return text;
  }
  // The direction handle of a vector: its anchor is two groups back.
  const double x0 = PeekValue(chart, i, g - 2), y0 = PeekValue(chart, i, g - 1);
  if (type == VECTOR_OFFSET) {
    WriteDraggedValue(i, g, X - x0);
    WriteDraggedValue(i, g + 1, Y - y0);
    text.Format("(%.2f, %.2f, %.2f, %.2f)", x0, y0, X, Y);
    return text;
  }
  const CRect r(d->GetDataRect());
  const double ys = d->GetYScale().IsClean() ? d->GetYSpan() : d->GetYScale().GetRange();
  const double xs = d->GetXScale().IsClean() ? d->GetXSpan() : d->GetXScale().GetRange();
  double u = X - x0, v = Y - y0;
  // Pixel directions; an empty span leaves the value direction as it is.
  if ((d->GetStyle()->StyleA & QVG_A_EXPLICIT_SIZE) && xs != 0.0 && ys != 0.0) {
    u *= r.Width() / xs;
    v *= r.Height() / ys;
  }
  const double angle = 90.0 - std::atan2(v, u) * 180.0 / kPi;
  double magnitude = std::sqrt(u * u + v * v);
  if (type == VECTOR_CENTER) magnitude *= 2.0;
  WriteDraggedValue(i, g, angle);
  WriteDraggedValue(i, g + 1, magnitude);
  text.Format("(%.2f, %.2f, %.2f, %.2f)", x0, y0, angle, magnitude);
  return text;
}

void QVGraphView::DragDataPoint(UINT, int x, int y) {
  if (!m_bPointPressed || !m_pDisplayHit || !GetGraph() || !dynamic_cast<QVGDisplayBase*>(m_pDisplayHit)) return;
  auto* pos = new QVGraphPosition;
  pos->SetHitMode(1);
  pos->SetPoint(x, y);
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
    if (c->IsInRange(i, g)) {
      d = dynamic_cast<QVGDisplayBase*>(c);
      break;
    }
  }
  if (!d) return;
  CString text;
  // A record without an item reads nothing, whatever the graph type.
  if (i < 0 || g < 0) {
    text.Format("Index=%d Group=%d ", i, g);
  } else {
    switch (const int type = d->GetGraphType()) {
      case XYSCATTERA:
      case XYSCATTERI:
      case XYSCATTERA_EX:
      case XYSCATTERI_EX:
        text.Format(" (%.2f, %.2f) ", ItemValue(chart, i, g), ItemValue(chart, i + 1, g));
        break;
      case XYSCATTERG:
      case XYSCATTERG_EX:
        text.Format(" (%.2f, %.4f) ", ItemValue(chart, i, g), ItemValue(chart, i, g + 1));
        break;
      case BUBBLE:
      case BUBBLE_AREA:
        text.Format(type == BUBBLE ? " (%.2f, %.2f), Radius = %.2f " : " (%.2f, %.2f), Area = %.2f ",
                    ItemValue(chart, i, g), ItemValue(chart, i, g + 1), ItemValue(chart, i, g + 2));
        break;
      case VECTOR_TAIL:
      case VECTOR_CENTER:
      case VECTOR_OFFSET:
        if ((g - d->FirstGroup) % 4 == 2)
          text = "Drag to change direction";
        else
          text.Format(type == VECTOR_OFFSET ? " (%.2f, %.2f), (%.2f, %.2f) "
                                            : " (%.2f, %.2f), Angle = %.2f, Magnitude = %.2f ",
                      ItemValue(chart, i, g), ItemValue(chart, i, g + 1), ItemValue(chart, i, g + 2),
                      ItemValue(chart, i, g + 3));
        break;
      case STRATAVBAR100:
      case STRATAHBAR100:
      case STRATAVBARG100:
      case STRATAHBARG100: {
        // The share of the item in its bar: across groups, or across indices.
        const BOOL acrossGroups = type == STRATAVBAR100 || type == STRATAHBAR100;
        int first = acrossGroups ? d->GetMinGroup() : d->GetMinIndex();
        int last = acrossGroups ? d->GetMaxGroup() : d->GetMaxIndex();
        if (first == -1) first = 0;
        if (last == -1) last = (acrossGroups ? chart->GetGroupCount() : chart->GetIndexCount()) - 1;
        double sum = 0.0;
        for (int k = first; k <= last; ++k) {
          QVGraphData* item = acrossGroups ? chart->FindDataItem(i, k) : chart->FindDataItem(k, g);
          if (item && !item->IsNull()) sum += item->GetValue(FALSE);
        }
        if (first > last || sum < 50.0 * DBL_EPSILON)
          text.Format("Index=%d Group=%d ", i, g);
        else
          text.Format("Index=%d Group=%d, %.2f %%", i, g, 100.0 * ItemValue(chart, i, g) / sum);
        break;
      }
      default:
        text.Format("Index=%d Group=%d Value=%.2f", i, g, ItemValue(chart, i, g));
        break;
    }
  }
  CPoint screen = m_ptLast;
  ClientToScreen(&screen);
  m_tip.ShowTip(text, screen.x, screen.y, this);
}
