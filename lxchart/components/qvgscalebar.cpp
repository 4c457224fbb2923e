/*
 * Draws a value axis beside a display, taking its range, font and position from that display
 * whenever it is drawn. Draw settles which display to follow, SyncWithDisplay copies the settings,
 * places the two end points and creates the labels, and the base class then does the main drawing.
 * Last, grid lines are laid across the display's data rectangle from the tick positions. LabelSide
 * decides which edge of the bar the axis runs along. A free bar follows the diagonal of its own
 * rectangle and gets neither box nor grid.
 */
#include "lxchart/components/qvgscalebar.h"

#include <algorithm>
#include <cmath>

#include "lxchart/components/qvgtickmarks.h"
#include "lxchart/display/qvgdisplaybase.h"
#include "lxchart/model/qvgraph.h"

IMPLEMENT_SERIAL(QVGScaleBar, QVGDecimalScale, VERSIONABLE_SCHEMA | 1)

void QVGScaleBar::Serialize(CArchive& ar) {
  QVGDecimalScale::Serialize(ar);
  if (ar.IsStoring()) {
    ar << (LONG)ShowAxis << (LONG)ShowTick << (LONG)ScaleType << (LONG)AxisWidth << (DWORD)AxisColor
       << (LONG)AxisPenStyle;
  } else {
    LONG axis, tick, type, width, pen;
    DWORD color;
    ar >> axis >> tick >> type >> width >> color >> pen;
    ShowAxis = axis;
    ShowTick = tick;
    ScaleType = type;
    AxisWidth = width;
    AxisColor = color;
    AxisPenStyle = pen;
    // The link is not archived; the next Draw looks the display up again.
    LinkedDisplay = nullptr;
  }
}

// Walks the component list backwards from the bar, so the nearest display before it is taken. A
// bar that is not in the list, or has no display before it, gets null.
QVGDisplayBase* QVGScaleBar::FindDisplay() {
  QVGraph* chart = GetParent();
  if (!chart) return nullptr;
  CObList* list = chart->GetComponentList();
  POSITION pos = list->Find(this);
  while (pos) {
    auto* component = static_cast<QVGraphComponent*>(list->GetPrev(pos));
    if (component && component->GetType() == QVG_DISPLAY) return dynamic_cast<QVGDisplayBase*>(component);
  }
  return nullptr;
}

// Null unlinks; an object that is not a display is ignored and the earlier link stays.
void QVGScaleBar::SetDisplay(CObject* display) {
  if (!display) {
    LinkedDisplay = nullptr;
    return;
  }
  auto* candidate = dynamic_cast<QVGDisplayBase*>(display);
  if (candidate && candidate->GetType() == QVG_DISPLAY) LinkedDisplay = candidate;
}

QVGDisplayBase* QVGScaleBar::GetDisplay() { return LinkedDisplay ? LinkedDisplay : FindDisplay(); }

void QVGScaleBar::Draw(CDC* dc, CWnd* wnd) {
  // A display removed from the chart since it was linked is not followed
  // (it may be gone); the bar looks for another one.
  if (QVGraph* chart = GetParent())
    if (LinkedDisplay && !chart->GetComponentList()->Find(LinkedDisplay)) LinkedDisplay = nullptr;
  if (!LinkedDisplay) LinkedDisplay = FindDisplay();
  if (!LinkedDisplay) return;
  // Comes before the sync because placing the bar needs the draw context.
  BeginDraw(dc, wnd);
  SyncWithDisplay();
  DrawPass = 1;
  QVGDecimalScale::Draw(dc, wnd);
  DrawTickLines();
}

// Scope and font settings are overwritten at each sync, so lasting changes to them belong on the
// display.
void QVGScaleBar::TakeScopeAndFont() {
  QVGDisplayBase* display = LinkedDisplay;
  SetParent(display->GetParent());
  if (display->GraphStyle.GetLabelsFollowScope()) {
    CRect scope;
    display->GetScope(&scope);
    SetScope(scope);
  } else {
    SetScope(-1, -1, -1, -1);
  }
  SetFontSize(display->GetFontSize());
  SetFaceName(*display->GetFaceName());
  SetTextColor(display->GetTextColor());
  QVGraphLabel::SetFontStyle(display->GetFontStyle());
}

void QVGScaleBar::SyncWithDisplay() {
  QVGDisplayBase* display = LinkedDisplay;
  if (!display) return;
  TakeScopeAndFont();
  const int graph = display->GetGraphType();
  double low = 0.0, high = 100.0;
  // This type keeps the fixed range 0 to 100; the others take the display's scale and then the
  // factor or transform. A range of 0 to 50 with factor 2 gives 0 to 100.
  if (graph != STRATAVBAR100) {
    const CScale range = !QVGDisplayBase::IsValueXType(graph)       ? display->Scale
                         : ScaleType == QVG_SCALEBAR_HORIZONTAL ? display->GetLastXScale()
                                                                  : display->GetLastYScale();
    low = range.Min;
    high = range.Max;
    if (RangeMode == QVG_RANGE_FACTOR) {
      low *= RangeFactor;
      high *= RangeFactor;
    } else if (RangeMode == QVG_RANGE_TRANSFORM) {
      low = TransformValue(low);
      high = TransformValue(high);
    }
  }
  MinValue = low;
  MaxValue = high;
  PlaceAlongDisplay();
  CreateLabels();
}

// Needs a linked display. Types without depth give 0 and 0, which DrawTickLines takes as flat.
void QVGScaleBar::GetDisplayDepth(int* dx, int* dy) {
  *dx = *dy = 0;
  QVGDisplayBase* display = LinkedDisplay;
  const int graph = display->GetGraphType();
  if (graph != EX_VBAR && graph != EX_HBAR && !QVGDisplayBase::IsDepthAxisType(display->GetAxisType())) return;
  const QVGraphStyle& style = display->GraphStyle;
  // An explicit depth is clamped before it becomes an int; the default 10 at a print scale of 4.2
  // gives 42 after rounding.
  const int depth = style.GetExplicitSize() ? (int)std::clamp(style.MaxDepth, 0.0, 4096.0) : 10;
  CDC* dc = GetDrawDC();
  *dx = (int)((dc ? GetPrintScaleX(dc) : 1.0) * depth + 0.5);
  *dy = (int)((dc ? GetPrintScaleY(dc) : 1.0) * depth + 0.5);
}

// The depth shortens the bar to the length of one plane, and LabelSide picks the plane. With data
// from 20 to 220 and dy 10, a vertical bar runs from 210 to 20 or from 220 to 30, 190 either way.
void QVGScaleBar::PlaceAlongDisplay() {
  int dx = 0, dy = 0;
  GetDisplayDepth(&dx, &dy);
  const CRect data = LinkedDisplay->GetDataRect();
  CRect own;
  GetGraphRect()->GetDeviceRect(&own, GetDrawDC(), GetDrawWnd());
  const BOOL ownOrientation = (GraphStyle.StyleA & QVG_A_FIXED_LABEL_ORIENTATION) != 0;
  switch (ScaleType) {
    case QVG_SCALEBAR_VERTICAL:
      if (LabelSide) {
        PointStart = CPoint(own.left, data.bottom - dy);
        PointEnd = CPoint(own.left, data.top);
      } else {
        PointStart = CPoint(own.right, data.bottom);
        PointEnd = CPoint(own.right, data.top + dy);
      }
      // For a bar running upwards atan2 gives -90 degrees, so the label angle becomes 90 - 90,
      // about 0.
      if (!ownOrientation)
        QVGraphLabel::SetAngle(-std::atan2((double)PointEnd.y - PointStart.y, 0.0) * 180 / 3.1415926 - 90);
      break;
    case QVG_SCALEBAR_HORIZONTAL:
      if (LabelSide) {
        PointStart = CPoint(data.left + dx, own.bottom);
        PointEnd = CPoint(data.right, own.bottom);
      } else {
        PointStart = CPoint(data.left, own.top);
        PointEnd = CPoint(data.right - dx, own.top);
      }
      if (!ownOrientation) QVGraphLabel::SetAngle(0.0);
      break;
    default:
      PointStart = CPoint(own.left, own.top);
      PointEnd = CPoint(own.right, own.bottom);
      break;
  }
}

BOOL QVGScaleBar::IsPercentMode() {
  if (!LinkedDisplay) return FALSE;
  const int graph = LinkedDisplay->GetGraphType();
  // Relies on the percent types being consecutive in the enumeration; a type inserted between the
  // two ends would count as percent.
  return graph >= STRATAVBAR100 && graph <= STRATAHBARG100;
}

double QVGScaleBar::LabelStep(int textHeight, int length, BOOL percent) {
  return QVGScaleBarStep(MinValue, MaxValue, Resolution, textHeight, length, percent);
}

std::vector<QVGScaleMark> QVGScaleBar::LabelMarks(double step) {
  return QVGDecimalMarks(MinValue, MaxValue, step, Ascending, FALSE);
}

CString QVGScaleBar::MarkText(const QVGScaleMark& mark, BOOL percent) {
  // Zero skips LabelText and gets a fixed text; negative zero compares equal and takes it too.
  if (mark.value == 0.0) return percent ? " 0 % " : " 0 ";
  return LabelText(mark.value);
}

// With tick size 8 at scale 1 and LabelSide set, the shift is (8, 0) for a vertical bar, (0, 8)
// for a horizontal one and (4, -4) for a free one.
void QVGScaleBar::GetLabelShift(double* dx, double* dy) {
  CDC* dc = GetDrawDC();
  const double t = TickSize;
  const double sx = dc ? GetPrintScaleX(dc) : 1.0, sy = dc ? GetPrintScaleY(dc) : 1.0;
  const double side = LabelSide ? 1.0 : -1.0;
  *dx = *dy = 0.0;
  switch (ScaleType) {
    case QVG_SCALEBAR_VERTICAL: *dx = side * t * sx; break;
    case QVG_SCALEBAR_HORIZONTAL: *dy = side * t * sy; break;
    default:
      *dx = side * t * sx / 2;
      *dy = -side * t * sy / 2;
      break;
  }
}

void QVGScaleBar::OrientLabels() {
  const double a = GetLabelNormal();
  SetAngle(GetOrientedLabelAngle());
  SetLocationPoint(LocationPoint);
  SetVector(LabelSide ? std::cos(a) : -std::cos(a), std::sin(a));
}

// A free bar leaves the outline empty, which DrawBackground checks; otherwise the first corner is
// repeated to close the polygon.
void QVGScaleBar::CalcOutline(POINT*, int) {
  Outline.clear();
  if (ScaleType == QVG_SCALEBAR_FREE) return;
  CRect r;
  GetGraphRect()->GetDeviceRect(&r, GetDrawDC(), GetDrawWnd());
  Outline = {{r.left, r.top}, {r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}};
}

void QVGScaleBar::DrawBackground() {
  if (ScaleType == QVG_SCALEBAR_FREE || Outline.empty() || (GraphStyle.ComponentStyle & QVG_FILL_MASK) == 0) return;
  FillPolygon(Outline.data(), (int)Outline.size(), &GraphStyle, 0);
}

void QVGScaleBar::DrawBorder() {
  if (ScaleType != QVG_SCALEBAR_FREE) QVGDecimalScale::DrawBorder();
}

void QVGScaleBar::DrawShadow() {
  if (ScaleType != QVG_SCALEBAR_FREE) QVGDecimalScale::DrawShadow();
}

void QVGScaleBar::DrawForeground() {
  QVGDecimalScale::DrawForeground();
  CDC* dc = GetDrawDC();
  if (!dc) return;
  const double sx = GetPrintScaleX(dc), sy = GetPrintScaleY(dc);
  if (ShowAxis) {
    const int width = std::max(0, (int)(AxisWidth * (ScaleType == QVG_SCALEBAR_HORIZONTAL ? sy : sx)));
    // Half the width moves the line into the bar's own rectangle, so that its edge and not its
    // middle lies on the end points: a width of 5 shifts it by 2.
    const int o = (int)(width * 0.5);
    CPoint from = PointStart, to = PointEnd;
    if (ScaleType == QVG_SCALEBAR_HORIZONTAL) {
      const int y = LabelSide ? -o : o;
      from.y += y;
      to.y += y;
    } else if (ScaleType == QVG_SCALEBAR_VERTICAL) {
      const int x = LabelSide ? o : -o;
      from.x += x;
      to.x += x;
    }
    // The pen style comes from archives and documents: one the device
    // cannot make draws no axis line.
    CPen pen;
    if (pen.CreatePen(AxisPenStyle, width, AxisColor)) {
      CPen* old = dc->SelectObject(&pen);
      dc->MoveTo(from);
      dc->LineTo(to);
      dc->SelectObject(old);
    }
  }
  CPtrList* ticks = GetTickPositionList();
  if (!ShowTick || !ticks || ticks->IsEmpty()) return;
  if (ScaleType != QVG_SCALEBAR_FREE) {
    QVGTickMarks marks;
    marks.SetParent(GetParent());
    marks.BeginDraw(dc, GetDrawWnd());
    marks.SetTickPoints(ticks);
    marks.SetTickLength(DeviceCoord(TickSize * (LabelSide ? 1 : -1) * sx));
    marks.SetMinorTickCount(0);
    marks.SetMajorTickColor(GraphStyle.RGBFrameColor);
    marks.SetClipRect(CRect(PointStart, PointEnd));
    marks.DrawPass = 1;
    marks.Draw(dc, GetDrawWnd());
    return;
  }
  const POINT first = *static_cast<POINT*>(ticks->GetHead());
  const POINT last = *static_cast<POINT*>(ticks->GetTail());
  // A quarter turn from the line through the first and last tick. For ticks running left to right
  // with a tick size of 9 at scale 1, tx is 0 and ty is 4, so the marks hang below the line.
  const double a = -std::atan2((double)last.y - first.y, (double)last.x - first.x) - 1.5707963;
  const int tx = (int)(std::cos(a) * TickSize * 0.5 * sx), ty = (int)(std::sin(a) * TickSize * -0.5 * sx);
  CPen pen(PS_SOLID, 1, GraphStyle.RGBFrameColor);
  CPen* old = dc->SelectObject(&pen);
  for (POSITION pos = ticks->GetHeadPosition(); pos;) {
    const POINT p = *static_cast<POINT*>(ticks->GetNext(pos));
    dc->MoveTo(p);
    dc->LineTo(p.x + tx, p.y + ty);
  }
  dc->SelectObject(old);
}

void QVGScaleBar::DrawTickLines() {
  CPtrList* ticks = GetTickPositionList();
  CDC* dc = GetDrawDC();
  if (!LinkedDisplay || !dc || !ticks || ticks->IsEmpty() || ScaleType == QVG_SCALEBAR_FREE) return;
  const BOOL horizontal = ScaleType == QVG_SCALEBAR_HORIZONTAL;
  // A horizontal bar obeys the X grid flag, a vertical one the Y grid flag.
  if (horizontal ? !GraphStyle.GetShowXGridLines() : !GraphStyle.GetShowYGridLines()) return;
  int dx = 0, dy = 0;
  GetDisplayDepth(&dx, &dy);
  const CRect d = LinkedDisplay->GetDataRect();
  CPen pen(PS_SOLID, 1, GraphStyle.RGBGridColor);
  CPen* old = dc->SelectObject(&pen);
  for (POSITION pos = ticks->GetHeadPosition(); pos;) {
    const POINT p = *static_cast<POINT*>(ticks->GetNext(pos));
    // With depth, a line follows the front plane and slants along the depth. For dx and dy of 10
    // and a top of 20, a tick at 60 with LabelSide gives (60, 20), (50, 30), (50, bottom); without
    // it, a tick at 50 gives the same path reversed.
    if (horizontal) {
      if (dx == 0 && dy == 0) {
        dc->MoveTo(p.x, d.top);
        dc->LineTo(p.x, d.bottom);
      } else if (LabelSide) {
        dc->MoveTo(p.x, d.top);
        dc->LineTo(p.x - dx, d.top + dy);
        dc->LineTo(p.x - dx, d.bottom);
      } else {
        dc->MoveTo(p.x, d.bottom);
        dc->LineTo(p.x, d.top + dy);
        dc->LineTo(p.x + dx, d.top);
      }
    } else if (dx == 0 && dy == 0) {
      dc->MoveTo(d.left, p.y);
      dc->LineTo(d.right, p.y);
    } else if (LabelSide) {
      // The tick lies on the rear plane here, so the line starts dy lower: with dy 10, a tick at
      // 90 draws the line that a tick at 100 draws in the branch below.
      dc->MoveTo(d.left, p.y + dy);
      dc->LineTo(d.right - dx, p.y + dy);
      dc->LineTo(d.right, p.y);
    } else {
      dc->MoveTo(d.left, p.y);
      dc->LineTo(d.right - dx, p.y);
      dc->LineTo(d.right, p.y - dy);
    }
  }
  dc->SelectObject(old);
}
