// Point-to-data mapping: the displays' drawing geometry inverted. Results
// that fall outside the data are reported as not valid.
#include <algorithm>
#include <cmath>

#include "lxchart/display/qvgdisplaybase.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphposition.h"

namespace {

// The display's rectangle corners with the pseudo-3-D depth taken off.
struct Geometry {
  double L, T, R, B;
};

// Whether the display drew with the pseudo-3-D depth taken off its
// rectangle: pseudo-3-D bars always; vertical families on the iso classic
// axis types, horizontal ones on the iso YX types; areas, freestyle and
// gantt bars never; XY families on any iso axis type.
BOOL TakesDepth(QVGDisplayBase* d) {
  const int axis = d->GetAxisType();
  const BOOL classicDepth = axis == AXIS_ISO_CLASSIC || axis == AXIS_ISO_CLASSIC_RIGHT || axis == AXIS_ISO_DATE ||
                            axis == AXIS_ISO_DATE_RIGHT;
  const BOOL yxDepth = axis == AXIS_ISO_YX || axis == AXIS_ISO_DATE_YX;
  const int graph = d->GetGraphType();
  if (QVGDisplayBase::IsValueXType(graph)) return QVGDisplayBase::IsDepthAxisType(axis);
  switch (graph) {
    case EX_VBAR:
    case EX_HBAR: return TRUE;
    case AREA:
    case FREESTYLE:
    case GANTT: return FALSE;
    case HBAR:
    case STACK_HBAR:
    case STRATAHBAR:
    case STRATAHBAR100:
    case STRATAHBARG:
    case STRATAHBARG100: return yxDepth;
    default: return classicDepth;
  }
}

Geometry GeometryOf(QVGDisplayBase* d) {
  const CRect r = d->DisplayRect;
  Geometry g{(double)r.left, (double)r.top, (double)r.right, (double)r.bottom};
  if (TakesDepth(d)) {
    const QVGraphStyle* s = d->GetStyle();
    // As the display measures it: whole pixels, within what it allows.
    const double depth = (s->StyleA & QVG_A_EXPLICIT_SIZE) ? std::trunc(std::clamp(s->MaxDepth, 0.0, 4096.0)) : 10.0;
    g.T += depth;
    g.R -= depth;
  }
  return g;
}

// A value along the value axis from a distance in pixels over the axis length.
BOOL ValueAlong(QVGDisplayBase* d, double offset, double length, double* out) {
  if (!(length > 0.0)) return FALSE;
  const double range = d->Scale.GetRange();
  double v;
  if (d->GetStyle()->GetLogScale())
    v = d->Scale.Min * std::pow(10.0, offset / (length / d->YSpan));
  else
    v = offset / (length / range) + d->Scale.Min;
  if (!std::isfinite(v)) return FALSE;
  *out = v;
  return TRUE;
}

// A value of an XY axis from a distance in pixels over the axis length; a
// log axis needs a positive minimum.
BOOL ValueOverRange(const CScale& range, BOOL log, double offset, double length, double* out) {
  if (!(length > 0.0)) return FALSE;
  double v;
  if (log) {
    if (!(range.Min > 0.0) || !(range.Max > range.Min)) return FALSE;
    v = range.Min * std::pow(10.0, offset / (length / (std::log10(range.Max) - std::log10(range.Min))));
  } else {
    if (!(range.GetRange() > 0.0)) return FALSE;
    v = offset / (length / range.GetRange()) + range.Min;
  }
  if (!std::isfinite(v)) return FALSE;
  *out = v;
  return TRUE;
}

// An integer slot from an offset, or
// FALSE when there are no slots or the offset lies outside them.
BOOL SlotOf(double offset, double length, int count, int* out) {
  if (count <= 0 || !(length > 0.0)) return FALSE;
  // floor, not trunc: a point left of or below the data is outside, not slot 0.
  const double slot = std::floor(offset / (length / count));
  if (!(slot >= 0.0 && slot < count)) return FALSE;
  *out = (int)slot;
  return TRUE;
}

}  // namespace

QVGraphPosition::QVGraphPosition(QVGraph* chart, int x, int y, CWnd* view) : Chart(chart) {
  Point = CPoint(x, y);
  for (int n = 0; chart; ++n) {
    QVGraphComponent* c = chart->GetComponent(n, QVG_DISPLAY);
    if (!c) break;
    auto* d = dynamic_cast<QVGDisplayBase*>(c);
    if (!d) continue;
    CRect r = d->DisplayRect;
    r.InflateRect(20, 20);
    if (!r.PtInRect(Point)) continue;
    switch (GetHitMode()) {
      case 0:
        Flags = (Flags & ~QVG_POS_HITMODE_MASK) | 1;
        Display = c;
        CalcPosition(c);
        break;
      case 1: {
        auto* list = new CPtrList(10);
        list->AddTail(Display);
        list->AddTail(c);
        Display = list;
        Flags = (Flags & ~QVG_POS_HITMODE_MASK) | 2;
        break;
      }
      default: static_cast<CPtrList*>(Display)->AddTail(c); break;
    }
  }
  Point = CPoint(x, y);
  View = view;
}

QVGraphPosition::~QVGraphPosition() {
  if (GetHitMode() == 2) delete static_cast<CPtrList*>(Display);
}

void QVGraphPosition::SetHitMode(int mode) {
  const int old = GetHitMode();
  if (old == 2 && mode != 2) {
    auto* list = static_cast<CPtrList*>(Display);
    Display = mode == 1 && !list->IsEmpty() ? list->GetHead() : nullptr;
    delete list;
  } else if (old != 2 && mode == 2) {
    auto* list = new CPtrList(10);
    if (old == 1 && Display) list->AddTail(Display);
    Display = list;
  } else if (mode == 0) {
    Display = nullptr;
  }
  Flags = (Flags & ~QVG_POS_HITMODE_MASK) | ((DWORD)mode & QVG_POS_HITMODE_MASK);
}

CPtrList* QVGraphPosition::GetDisplayList() { return GetHitMode() == 2 ? static_cast<CPtrList*>(Display) : nullptr; }

QVGraphComponent* QVGraphPosition::GetDisplay() {
  switch (GetHitMode()) {
    case 1: return static_cast<QVGraphComponent*>(Display);
    case 2: {
      auto* list = static_cast<CPtrList*>(Display);
      return list->IsEmpty() ? nullptr : static_cast<QVGraphComponent*>(list->GetHead());
    }
    default: return nullptr;
  }
}

void QVGraphPosition::SelectDisplay(int n) {
  switch (GetHitMode()) {
    case 1:
      if (Display && static_cast<QVGraphComponent*>(Display)->GetType() == QVG_DISPLAY)
        CalcPosition(static_cast<QVGraphComponent*>(Display));
      break;
    case 2: {
      auto* list = static_cast<CPtrList*>(Display);
      if (n >= list->GetCount()) return;
      POSITION pos = list->FindIndex(n);
      if (!pos) AfxThrowInvalidArgException();
      CalcPosition(static_cast<QVGraphComponent*>(list->GetAt(pos)));
      break;
    }
    default: break;
  }
}

void QVGraphPosition::CalcPosition(QVGraphComponent* display) {
  Flags &= QVG_POS_HITMODE_MASK;
  auto* d = dynamic_cast<QVGDisplayBase*>(display);
  if (!d) return;
  const int graph = d->GetGraphType();
  switch (graph) {
    case LINE:
    case AREA:
    case AREASTOCK:
    case LINEONLY:
    case STEP:
    case STEPLO:
    case STRATA:
    case STOCK:
    case STACK_VBAR:
    case FREESTYLE:
    case CANDLE:
    case HILO_OPENCLOSE:
    case SHADED_CANDLE:
    case VBAR:
    case EX_VBAR:
    case STRATAVBAR:
    case STRATAVBAR100:
    case STRATAVBARG:
    case STRATAVBARG100: MapVertical(d, graph); break;
    case HBAR:
    case EX_HBAR:
    case STACK_HBAR:
    case GANTT:
    case STRATAHBAR:
    case STRATAHBAR100:
    case STRATAHBARG:
    case STRATAHBARG100: MapHorizontal(d, graph); break;
    case XYSCATTERA:
    case XYSCATTERI:
    case XYSCATTERG:
    case XYSCATTERA_EX:
    case XYSCATTERI_EX:
    case XYSCATTERG_EX:
    case BUBBLE:
    case BUBBLE_AREA:
    case VECTOR_TAIL:
    case VECTOR_CENTER:
    case VECTOR_OFFSET: MapXY(d, graph); break;
    case WEB:
    case AREAWEB:
    case POLAR:
    case AREAPOLAR: MapRadial(d, graph); break;
    default:
      if (graph > STRATAHBARG100) CalcCustomPosition(display);
      break;
  }
}

void QVGraphPosition::MapVertical(QVGDisplayBase* d, int graph) {
  const Geometry g = GeometryOf(d);
  const double x = Point.x - g.L, width = g.R - g.L;
  const BOOL node = graph == LINE || graph == AREA || graph == AREASTOCK || graph == LINEONLY || graph == STEP ||
                    graph == STEPLO || graph == STRATA;
  const BOOL valueToo = graph != STRATA && graph != STRATAVBAR && graph != STRATAVBAR100 && graph != STRATAVBARG &&
                        graph != STRATAVBARG100;
  if (graph == STRATAVBARG || graph == STRATAVBARG100) {
    int slot = 0;
    if (SlotOf(x, width, d->GroupCount, &slot)) {
      Group = slot + d->FirstGroup;
      Flags |= QVG_POS_GROUP_VALID;
    }
    return;
  }
  Flags &= ~QVG_POS_KIND_MASK;
  int slot = 0;
  if (node) {
    if (d->IndexCount >= 1) {
      const double step = d->IndexCount > 1 ? width / (d->IndexCount - 1) : width;
      const double i = std::trunc(x / step + 0.5);
      if (step > 0.0 && i >= 0.0 && i < d->IndexCount) {
        Index = (int)i + d->FirstIndex;
        Flags |= QVG_POS_INDEX_VALID;
      }
    }
  } else if (SlotOf(x, width, d->IndexCount, &slot)) {
    Index = slot + d->FirstIndex;
    Flags |= QVG_POS_INDEX_VALID;
    if (graph == VBAR || graph == EX_VBAR) {
      const double s = width / d->IndexCount;
      int group = 0;
      if (SlotOf(x - std::trunc(slot * s), s, d->GroupCount, &group)) {
        Group = group + d->FirstGroup;
        Flags |= QVG_POS_GROUP_VALID;
      }
    }
  }
  if (valueToo && ValueAlong(d, g.B - Point.y, g.B - g.T, &YValue)) Flags |= QVG_POS_Y_VALID;
}

void QVGraphPosition::MapHorizontal(QVGDisplayBase* d, int graph) {
  const Geometry g = GeometryOf(d);
  Flags = (Flags & ~QVG_POS_KIND_MASK) | QVG_POS_KIND_HORIZONTAL;
  const double up = g.B - Point.y, height = g.B - g.T;
  int slot = 0;
  if (graph == GANTT) {
    // Rows are group pairs.
    if (SlotOf(up, height, d->GroupCount / 2, &slot)) {
      Group = d->FirstGroup + 2 * slot;
      Flags |= QVG_POS_GROUP_VALID;
    }
    Index = -1;
  } else if (graph == STRATAHBARG || graph == STRATAHBARG100) {
    if (SlotOf(up, height, d->GroupCount, &slot)) {
      Group = slot + d->FirstGroup;
      Flags |= QVG_POS_GROUP_VALID;
    }
    return;
  } else if (SlotOf(up, height, d->IndexCount, &slot)) {
    Index = slot + d->FirstIndex;
    Flags |= QVG_POS_INDEX_VALID;
    if (graph == HBAR || graph == EX_HBAR) {
      const double s = height / d->IndexCount;
      int group = 0;
      if (SlotOf(up - std::trunc(slot * s), s, d->GroupCount, &group)) {
        Group = group + d->FirstGroup;
        Flags |= QVG_POS_GROUP_VALID;
      }
    }
  }
  if (graph == STRATAHBAR || graph == STRATAHBAR100) return;
  if (ValueAlong(d, Point.x - g.L, g.R - g.L, &YValue)) Flags |= QVG_POS_Y_VALID;
}

void QVGraphPosition::MapXY(QVGDisplayBase* d, int graph) {
  const Geometry g = GeometryOf(d);
  Flags = (Flags & ~QVG_POS_KIND_MASK) | QVG_POS_KIND_XY;
  const QVGraphStyle* style = d->GetStyle();
  const BOOL logY = style->GetLogScale();
  BOOL logX = logY;
  CScale xRange = d->LastXScale, yRange = d->LastYScale;
  if (graph >= XYSCATTERA_EX && graph <= XYSCATTERG_EX) {
    logX = style->GetLogX();
    xRange = d->UserXScale.IsClean() ? d->ScaleX : d->UserXScale;
    yRange = d->UserYScale.IsClean() ? d->Scale : d->UserYScale;
  }
  if (ValueOverRange(yRange, logY, g.B - Point.y, g.B - g.T, &YValue)) Flags |= QVG_POS_Y_VALID;
  if (ValueOverRange(xRange, logX, Point.x - g.L, g.R - g.L, &XValue)) Flags |= QVG_POS_X_VALID;
}

void QVGraphPosition::MapRadial(QVGDisplayBase* d, int graph) {
  const BOOL polar = graph == POLAR || graph == AREAPOLAR;
  Flags = (Flags & ~QVG_POS_KIND_MASK) | (polar ? QVG_POS_KIND_POLAR : QVG_POS_KIND_WEB);
  const Geometry g = GeometryOf(d);
  // The centre and radius the chart was drawn with, in integer halves.
  const double cx = (int)g.L + (int)(g.R - g.L) / 2, cy = (int)g.T + (int)(g.B - g.T) / 2;
  const double dx = Point.x - cx, dy = Point.y - cy;
  const double radius = std::min(g.B - g.T, g.R - g.L) * 0.8 * 0.5;
  const CScale range = polar && !d->UserYScale.IsClean() ? d->UserYScale : d->Scale;
  // A log axis is read back to a value, as the other mappings answer, over
  // the decades the chart was drawn with.
  const BOOL log = d->GetStyle()->GetLogScale();
  const double span = log ? d->YSpan : range.GetRange();
  if (radius > 0.0 && span > 0.0) {
    const double units = std::hypot(dx, dy) / (radius / span);
    double v;
    if (log)
      v = std::pow(10.0, (range.Min > 0.0 ? std::log10(range.Min) : -3.0) + units);
    else
      v = range.Min + units;
    if (std::isfinite(v)) {
      YValue = v;
      Flags |= QVG_POS_Y_VALID;
    }
  }
  const double a = (dx == 0.0 && dy == 0.0) ? 0.0 : std::atan2(dy, dx);
  if (polar) {
    XValue = a * 180.0 / 3.1415926 + 90.0;
    Flags |= QVG_POS_X_VALID;
    return;
  }
  if (d->IndexCount <= 0) return;
  const double step = 6.2831852 / d->IndexCount;
  double z = a + 1.5707963 + step / 2;
  if (z < 0.0) z += 6.2831852;
  if (z >= 6.2831852) z -= 6.2831852;
  const double i = std::trunc(z / step);
  if (i >= 0.0 && i < d->IndexCount) {
    Index = (int)i + d->FirstIndex;
    Flags |= QVG_POS_INDEX_VALID;
  }
}
