/*
 * Holds the chart work that does not depend on one view class: zooming to a band and back,
 * inverting the band, storing dragged values, wording tips and making pictures. QVGZoomToBand
 * pushes a display's old scope, ranges and scales before it changes that display, and QVGZoomOut
 * pops them in reverse, so both must be given the same stack. Dragged values leave through a
 * writer callback, so the caller decides how they are stored and reported. Functions that change
 * the chart leave the repaint to the caller.
 */
#include "lxchart/views/qvgviewsupport.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <vector>

#include "lxcore/image/imageobject.h"

#include "lxchart/display/qvgdisplaybase.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphposition.h"
#include "lxchart/views/qvgraphview.h"
#include "lxchart/views/qvgzoom.h"

namespace {

// The three constants are cut to seven decimals but keep their exact ratio: 1.5707963 doubled is
// 3.1415926, and doubled again 6.2831852.
const double kPi = 3.1415926;
const double kHalfPi = 1.5707963;
const double kTwoPi = 6.2831852;
// 1/256 of a half turn: the arc step of the web sector and its smallest width.
const double kSectorStep = 0.01227184609375;
// One degree in radians, the step between neighbouring points on the polar band's circles.
const double kDegree = 0.017453292222222222;

CPoint CentreOf(const CRect& r) { return CPoint(r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2); }

// Shifts the caller's points in place, so a list is good for one call. Fewer than three points, or
// a region that cannot be created, draws nothing.
void InvertPolygon(CDC* dc, std::vector<POINT>& points, CSize offset) {
  for (POINT& p : points) {
    p.x += offset.cx;
    p.y += offset.cy;
  }
  CRgn region;
  if (points.size() < 3 || !region.CreatePolygonRgn(points.data(), (int)points.size(), ALTERNATE)) return;
  dc->InvertRgn(&region);
  region.DeleteObject();
}

// The angle of p around c, counted clockwise from straight up because y grows downwards: a point
// directly to the right gives 1.5707963, one directly below about 3.1415926. The result is at
// least 0 and below kTwoPi, and the centre itself reads 0.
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

// Tests neither the numbers nor the item, unlike PeekValue; QVGDataTipText calls it only after
// ruling out negative numbers.
double ItemValue(QVGraph* chart, int index, int group) { return chart->GetDataItem(index, group)->GetValue(FALSE); }

// Relative test of two values too close to make a zoom range of.
BOOL TooClose(double a, double b) {
  // The limit grows with the larger value: near 1000 the two must differ by more than about
  // 1.1e-11. Two zeros count as too close.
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

// Narrows the displays under the band's end to the band. pe arrives at the release point and is
// then used as a probe: for each display it is moved to the start and later to the end, with
// SelectDisplay after each move, and read in between. ps serves only the closeness test.
void QVGZoomToBand(QVGraph* chart, CObStack& stack, QVGraphPosition* ps, QVGraphPosition* pe,
                   CPoint bandStart, CPoint bandEnd) {
  // A band this thin in either direction would make a scale with next to no range, so it is
  // refused before anything is pushed.
  if (pe->HasXValue() && pe->HasYValue() &&
      (TooClose(ps->GetXValue(), pe->GetXValue()) || TooClose(ps->GetYValue(), pe->GetYValue())))
    return;
  // The displays are gathered before the loop starts to move pe; i is then both the place in this
  // list and the number given to SelectDisplay.
  std::vector<QVGraphComponent*> displays;
  if (pe->GetHitMode() == 1) {
    if (QVGraphComponent* d = pe->GetDisplay()) displays.push_back(d);
  } else if (pe->GetHitMode() == 2) {
    CPtrList* list = pe->GetDisplayList();
    for (POSITION p = list->GetHeadPosition(); p;) displays.push_back(static_cast<QVGraphComponent*>(list->GetNext(p)));
  }
  // Bit 1 lets the band set the index scope and bit 2 the group scope; 3 sets both.
  int mask = 3;
  int first = -1;
  for (int i = 0; i < (int)displays.size(); ++i) {
    auto* d = dynamic_cast<QVGDisplayBase*>(displays[i]);
    int n = d ? DisplayNumber(chart, d) : -1;
    // A display that is not among the chart's could never be zoomed out.
    if (n < 0) continue;
    int minIndex = d->GetMinIndex(), maxIndex = d->GetMaxIndex();
    int minGroup = d->GetMinGroup(), maxGroup = d->GetMaxGroup();

    // The record takes the old state and must be filled before the setters further down run.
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
    // One band can zoom several displays, and their records form one step. The first holds its
    // plain number, the later ones -1 - n, which is negative even for display 0; display 2 becomes
    // -3. Popping therefore meets the negative ones first and ends the step at the plain one.
    zoom->SetDisplay(firstOfStep ? n : -1 - n);
    stack.Push(zoom);
    if (firstOfStep) first = i;

    pe->SetPoint(bandStart.x, bandStart.y);
    pe->SelectDisplay(i);
    const BOOL startValues = pe->HasXValue() && pe->HasYValue();
    const double startX = startValues ? pe->GetXValue() : 0.0;
    const double startY = startValues ? pe->GetYValue() : 0.0;
    // Asked once, for the first display, and the answer holds for the rest of the step. Choice 0
    // becomes mask 1, indices only; 1 becomes 2, groups only; 2 becomes 3, both.
    if (firstOfStep && pe->HasIndex() && pe->HasGroup()) {
      CSelectQuery query(nullptr);
      query.m_nChoice = 0;
      if (query.DoModal() != IDOK) {
        // The display has not been changed yet, so dropping the record just pushed cancels the
        // whole step.
        delete stack.Pop();
        break;
      }
      mask = query.m_nChoice + 1;
    }
    if (pe->HasIndex() && (mask & 1)) minIndex = pe->GetIndex();
    if (pe->HasGroup() && (mask & 2)) minGroup = pe->GetGroup();

    pe->SetPoint(bandEnd.x, bandEnd.y);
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

    // The band may be dragged in any direction: a start at index 7 and an end at 3 become the
    // scope 3 to 7.
    if (minIndex > maxIndex) std::swap(minIndex, maxIndex);
    if (minGroup > maxGroup) std::swap(minGroup, maxGroup);
    if (d->GetGraphType() == GANTT) {
      // Gantt bars come in pairs of groups: keep whole pairs.
      minGroup = minGroup / 2 * 2;
      // Groups 3 to 4 thus widen to 2 to 5, from an even start to an odd end.
      if (maxGroup % 2 == 0) ++maxGroup;
    }
    d->SetMinIndex(minIndex);
    d->SetMaxIndex(maxIndex);
    d->SetMinGroup(minGroup);
    d->SetMaxGroup(maxGroup);
    d->Dirty = TRUE;
    if (pe->GetHitMode() != 2) break;
  }
}

// Undoes one step, or every step when all is set. A step ends at the record with a plain display
// number, which was pushed first and so comes off last. A record whose display is not found, or
// that comes without a chart, is still deleted.
void QVGZoomOut(QVGraph* chart, CObStack& stack, BOOL all) {
  while (!stack.IsEmpty()) {
    auto* zoom = static_cast<QVGZoom*>(stack.Pop());
    if (!zoom) continue;
    int n = zoom->GetDisplay();
    const BOOL endsStep = n >= 0;
    // The coding is its own inverse: -3 gives display 2 again.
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
      // The ranges are written again after the scales, so the saved ranges stand even if setting a
      // scale alters them.
      d->SetMaxRangeX(zoom->GetMaxRangeX());
      d->SetMaxRangeY(zoom->GetMaxRangeY());
      d->SetMinRangeX(zoom->GetMinRangeX());
      d->SetMinRangeY(zoom->GetMinRangeY());
    }
    delete zoom;
    if (endsStep && !all) break;
  }
}

// r, start and end share one coordinate system; offset moves only the finished shape, so the
// centre and the radii are worked out before the shift.
void QVGInvertBandShape(CDC* dc, DWORD kind, const CRect& r, CPoint start, CPoint end, CSize offset) {
  switch (kind) {
    case 0:
    case QVG_POS_KIND_HORIZONTAL:
    case QVG_POS_KIND_XY: {
      // Kind 0 uses only the x values and fills the rectangle's height, the horizontal kind uses
      // only the y values and fills its width, and the XY kind uses both corners.
      CRect band = kind == 0 ? CRect(start.x, r.top, end.x, r.bottom)
                   : kind == QVG_POS_KIND_HORIZONTAL ? CRect(r.left, start.y, r.right, end.y)
                                                     : CRect(start, end);
      // A band dragged left or up has its edges reversed and would count as empty in the test
      // below.
      band.NormalizeRect();
      band.OffsetRect(offset);
      if (!band.IsRectEmpty()) dc->InvertRect(&band);
      break;
    }
    case QVG_POS_KIND_WEB: {
      const CPoint c = CentreOf(r);
      // Four fifths of the largest circle that fits: a rectangle of 300 by 200 gives 200 * 0.8 *
      // 0.5 = 80.
      const double radius = std::min(r.Width(), r.Height()) * 0.8 * 0.5;
      if (radius < 1) return;
      double lo = SectorAngle(start, c), hi = SectorAngle(end, c);
      // With the smaller angle first the sector does not run across straight up: 0.2 and 6.0 give
      // the wide sector between them.
      if (lo > hi) std::swap(lo, hi);
      if (hi - lo < kSectorStep) hi = lo + kSectorStep;
      std::vector<POINT> points{c};
      // SectorAngle counts from straight up, so a quarter turn comes off again to give the angle
      // that cos and sin expect.
      for (double t = lo - kHalfPi; t <= hi - kHalfPi; t += kSectorStep)
        points.push_back({c.x + (int)(radius * std::cos(t)), c.y + (int)(radius * std::sin(t))});
      points.push_back(c);
      InvertPolygon(dc, points, offset);
      break;
    }
    case QVG_POS_KIND_POLAR: {
      const CPoint c = CentreOf(r);
      const double r1 = std::hypot(std::abs(c.x - start.x), std::abs(c.y - start.y));
      const double r2 = std::hypot(std::abs(c.x - end.x), std::abs(c.y - end.y));
      std::vector<POINT> points;
      // The outline runs round the start circle, crosses to the end circle, goes back round it the
      // other way and closes. Under the ALTERNATE fill only the ring between them is inverted:
      // radii 50 and 80 invert the ring from 50 to 80, whichever came first.
      for (double t = 0; t < kTwoPi; t += kDegree)
        points.push_back({c.x + (int)(r1 * std::cos(t)), c.y + (int)(r1 * std::sin(t))});
      points.push_back({c.x + (int)r1, c.y});
      points.push_back({c.x + (int)r2, c.y});
      for (double t = kTwoPi; t > 0; t -= kDegree)
        points.push_back({c.x + (int)(r2 * std::cos(t)), c.y + (int)(r2 * std::sin(t))});
      points.push_back({c.x + (int)r2, c.y});
      points.push_back(points.front());
      InvertPolygon(dc, points, offset);
      break;
    }
    default:
      break;
  }
}

// Spreads the position's X and Y over the items that hold the point in this graph type, and
// returns the text for the feedback tip. The order of the writes is the order in which the
// caller's writer sees them. Types without a case of their own that are no vectors store Y alone.
CString QVGWriteDraggedValues(QVGraph* chart, QVGDisplayBase* d, QVGraphPosition* pos, int i, int g,
                              const QVGValueWriter& write) {
  const double X = pos->GetXValue(), Y = pos->GetYValue();
  const int type = d->GetGraphType();
  CString text;
  switch (type) {
    case XYSCATTERA:
    case XYSCATTERA_EX:
      // With FirstIndex 0 and IndexCount 6, dragging index 5 of group 1 writes X there and Y to
      // index 0 of group 2.
      write(i, g, X);
      // The last index of the scope pairs with the first index of the next group.
      if (i + 1 == d->FirstIndex + d->IndexCount)
        write(d->FirstIndex, g + 1, Y);
      else
        write(i + 1, g, Y);
      text.Format("(%.2f, %.2f)", X, Y);
      return text;
    case XYSCATTERI:
    case XYSCATTERI_EX:
      write(i, g, X);
      write(i + 1, g, Y);
      text.Format("(%.2f, %.2f)", X, Y);
      return text;
    case XYSCATTERG:
    case POLAR:
    case AREAPOLAR:
    case XYSCATTERG_EX:
      write(i, g, X);
      write(i, g + 1, Y);
      text.Format("(%.2f, %.2f)", X, Y);
      return text;
    case BUBBLE:
    case BUBBLE_AREA: {
      write(i, g, X);
      write(i, g + 1, Y);
      double size = 0.0;
      // A drag leaves the size alone, so it is only read for the text: as its log10 under a
      // logarithmic style, and as 0 when the item is missing.
      if (QVGraphData* item = chart->FindDataItem(i, g + 2))
        size = (item->GetStyle()->StyleA & QVG_A_LOG_SCALE) ? std::log10(item->GetValue(FALSE)) : item->GetValue(FALSE);
      text.Format("(%.2f, %.2f, %.2f)", X, Y, size);
      return text;
    }
    default:
      break;
  }
  if (!IsVectorType(type)) {
    write(i, g, Y);
    text.Format(" %.2f ", Y);
    return text;
  }
  // A vector takes four groups: two for its anchor, then two for its direction. Remainder 2 from
  // FirstGroup is the direction handle, as with FirstGroup 1 and group 3; any other drag writes X
  // and Y as the anchor.
  if ((g - d->FirstGroup) % 4 != 2) {
    write(i, g, X);
    write(i, g + 1, Y);
    text.Format("(%.2f, %.2f, %.2f, %.2f)", X, Y, PeekValue(chart, i, g + 2), PeekValue(chart, i, g + 3));
    return text;
  }
  // The direction handle of a vector: its anchor is two groups back.
  const double x0 = PeekValue(chart, i, g - 2), y0 = PeekValue(chart, i, g - 1);
  if (type == VECTOR_OFFSET) {
    // This type stores the tip relative to the anchor: with the anchor at (2, 3), a tip dragged to
    // (5, 7) is stored as 3 and 4, while the text shows (5, 7).
    write(i, g, X - x0);
    write(i, g + 1, Y - y0);
    text.Format("(%.2f, %.2f, %.2f, %.2f)", x0, y0, X, Y);
    return text;
  }
  const CRect r(d->GetDataRect());
  // The length of an axis in values comes from the display's own span while its scale is clean,
  // and otherwise from the scale.
  const double ys = d->GetYScale().IsClean() ? d->GetYSpan() : d->GetYScale().GetRange();
  const double xs = d->GetXScale().IsClean() ? d->GetXSpan() : d->GetXScale().GetRange();
  double u = X - x0, v = Y - y0;
  // Pixel directions; an empty span leaves the value direction as it is.
  if ((d->GetStyle()->StyleA & QVG_A_EXPLICIT_SIZE) && xs != 0.0 && ys != 0.0) {
    // Value differences become pixels here: 400 pixels over an x span of 20 turn a difference of 3
    // into 60.
    u *= r.Width() / xs;
    v *= r.Height() / ys;
  }
  // Degrees clockwise from straight up: u 0 with v 1 gives 0, u 1 with v 0 gives 90. The result
  // can be negative, as straight left gives about -90.
  const double angle = 90.0 - std::atan2(v, u) * 180.0 / kPi;
  double magnitude = std::sqrt(u * u + v * v);
  // The anchor is the middle of this vector, so the handle lies only half its length away.
  if (type == VECTOR_CENTER) magnitude *= 2.0;
  write(i, g, angle);
  write(i, g + 1, magnitude);
  text.Format("(%.2f, %.2f, %.2f, %.2f)", x0, y0, angle, magnitude);
  return text;
}

// Builds the text by graph type. Records with a negative index or group are answered before the
// switch, so the cases below can read the items.
CString QVGDataTipText(QVGraph* chart, QVGDisplayBase* d, int i, int g, int groupPairDecimals) {
  CString text;
  const int type = d->GetGraphType();
  const bool vector = type == VECTOR_TAIL || type == VECTOR_CENTER || type == VECTOR_OFFSET;
  // A direction handle reads no item, so its index does not matter; any
  // other record without an item reads nothing, whatever the graph type.
  if (vector && (g - d->FirstGroup) % 4 == 2) {
    text = "Drag to change direction";
  } else if (i < 0 || g < 0) {
    text.Format("Index=%d Group=%d ", i, g);
  } else {
    switch (type) {
      case XYSCATTERA:
      case XYSCATTERI:
      case XYSCATTERA_EX:
      case XYSCATTERI_EX:
        text.Format(" (%.2f, %.2f) ", ItemValue(chart, i, g), ItemValue(chart, i + 1, g));
        break;
      case XYSCATTERG:
      case XYSCATTERG_EX:
        // The star takes groupPairDecimals as the precision of the second number; the other types
        // do not use that argument.
        text.Format(" (%.2f, %.*f) ", ItemValue(chart, i, g), groupPairDecimals, ItemValue(chart, i, g + 1));
        break;
      case BUBBLE:
      case BUBBLE_AREA:
        text.Format(type == BUBBLE ? " (%.2f, %.2f), Radius = %.2f " : " (%.2f, %.2f), Area = %.2f ",
                    ItemValue(chart, i, g), ItemValue(chart, i, g + 1), ItemValue(chart, i, g + 2));
        break;
      case VECTOR_TAIL:
      case VECTOR_CENTER:
      case VECTOR_OFFSET:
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
        // A limit of -1 is an open end: it becomes 0 at the bottom, and at the top the last group
        // or index, such as 4 when there are 5.
        if (first == -1) first = 0;
        if (last == -1) last = (acrossGroups ? chart->GetGroupCount() : chart->GetIndexCount()) - 1;
        double sum = 0.0;
        for (int k = first; k <= last; ++k) {
          QVGraphData* item = acrossGroups ? chart->FindDataItem(i, k) : chart->FindDataItem(k, g);
          // Missing and null items add nothing to the bar. Values 20, 30 and 50 give the item with
          // 30 a share of 30.00 %.
          if (item && !item->IsNull()) sum += item->GetValue(FALSE);
        }
        // An empty range, or a sum that is negative or practically zero, has no meaningful share
        // and must not be divided by, so only the numbers are shown.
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
  return text;
}

void QVGCreateViewPalette(CPalette& palette, CDC& dc) {
  // LOGPALETTE already contains one entry, so room for 255 more makes 256.
  std::vector<BYTE> block(sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY));
  auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
  lp->palVersion = 0x300;
  lp->palNumEntries = 256;
  for (int i = 0; i < 256; ++i) {
    // The entry number is split into three bits of red, three of green and two of blue, each
    // spread over 0 to 255. Entry 77 has red 5, green 1 and blue 1, which gives 182, 36 and 85.
    lp->palPalEntry[i].peRed = (BYTE)((i & 7) * 255 / 7);
    lp->palPalEntry[i].peGreen = (BYTE)(((i >> 3) & 7) * 255 / 7);
    lp->palPalEntry[i].peBlue = (BYTE)(((i >> 6) & 3) * 85);
    lp->palPalEntry[i].peFlags = 0;
  }
  palette.CreatePalette(lp);
  dc.SelectPalette(&palette, FALSE);
  dc.RealizePalette();
}

// Lays the chart out to the bitmap's own size for one draw, whatever surface it has in its view.
// Does nothing without a chart or a bitmap.
void QVGDrawChartToBitmap(QVGraph* chart, CDC* reference, CBitmap* bitmap) {
  if (!chart || !bitmap) return;
  CDC memory;
  memory.CreateCompatibleDC(reference);
  CBitmap* old = memory.SelectObject(bitmap);
  // These are read before the first change, since they are what Restore puts back.
  const BOOL background = chart->GetBackgroundDraw();
  const BOOL surfaceSet = chart->IsSurfaceRectSet();
  const CRect surface = chart->GetSurfaceRect();
  BITMAP bm{};
  bitmap->GetBitmap(&bm);
  chart->SetSurfaceRect(0, 0, bm.bmWidth, bm.bmHeight, TRUE);
  chart->SetBackgroundDraw(FALSE);
  // Put back however the draw ends.
  struct Restore {
    QVGraph* chart;
    BOOL background, surfaceSet;
    CRect surface;
    CDC& memory;
    CBitmap* old;
    // Runs even when DrawGraph throws, and before memory is destroyed, because it is declared
    // after it. Selecting the old bitmap back frees the caller's one for calls such as GetDIBits,
    // which need it out of any device context.
    ~Restore() {
      chart->SetBackgroundDraw(background);
      chart->SetSurfaceRect(surface.left, surface.top, surface.right, surface.bottom, surfaceSet);
      memory.SelectObject(old);
    }
  } restore{chart, background, surfaceSet, surface, memory, old};
  chart->DrawGraph(&memory, nullptr);
}

BOOL QVGWriteChartImage(CDC* dc, CBitmap* bitmap, CImageObject* image, const char* path, const char* cannotCreate) {
  // Both failures are shown to the user here, so a caller that gets FALSE needs no message of its
  // own.
  if (!image->CreateFromBitmap(dc, bitmap)) {
    AfxMessageBox(cannotCreate, MB_OK);
    return FALSE;
  }
  // A file that cannot be written is said with the reason, not passed over in silence.
  if (!image->SaveImageFile(path)) {
    AfxMessageBox(CString("Can't write the image file ") + path + ": " + strerror(errno) + ".", MB_OK);
    return FALSE;
  }
  return TRUE;
}

BOOL QVGAskImagePath(BOOL jpeg, CString* path) {
  const DWORD flags =
      OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_EXPLORER | OFN_LONGNAMES;
  // FALSE makes this a Save As dialog; the default extension is added when the user types a name
  // without one.
  CFileDialog dialog(FALSE, jpeg ? "jpg" : "bmp", nullptr, flags,
                     jpeg ? "Jpeg files(*.jpg)|*.jpg|All files(*.*)|*.*||"
                          : "Dib bitmap files(*.bmp)|*.bmp|All files(*.*)|*.*||");
  // Cancelling leaves the caller's path as it was.
  if (dialog.DoModal() != IDOK) return FALSE;
  *path = dialog.GetPathName();
  return TRUE;
}

// The walk does not stop at a match, so where rectangles overlap the component latest in the list
// wins. x and y are compared with device rectangles in the view's client area.
QVGraphComponent* QVGComponentFromPoint(QVGraph* chart, CWnd* view, int x, int y) {
  if (!chart) return nullptr;
  CClientDC dc(view);
  QVGraphComponent* found = nullptr;
  CObList* list = chart->GetComponentList();
  for (POSITION pos = list->GetHeadPosition(); pos;) {
    auto* component = static_cast<QVGraphComponent*>(list->GetNext(pos));
    if (!component) continue;
    CRect rect;
    component->GetGraphRect()->GetDeviceRect(&rect, &dc, nullptr);
    if (rect.PtInRect(CPoint(x, y))) found = component;
  }
  return found;
}

// A parent without a title gives an empty name; the fixed text is used only when there is no
// parent.
CString QVGPrintDocumentName(CWnd* view) {
  CWnd* parent = view->GetParent();
  if (!parent) return "No name document";
  CString name;
  parent->GetWindowText(name);
  return name;
}
