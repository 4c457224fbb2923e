// XY scatter charts: pairs of values plotted against value scales on both
// axes, as groups of pairs, pairs of indexes or pairs of groups, each with a
// linear form and one whose X axis may be logarithmic on its own. The range
// helpers here serve the bubble and vector charts too.
#include <algorithm>
#include <cmath>

#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphexception.h"

namespace {

constexpr double kEmptyRange = 2.220446e-16;

// The item, or nullptr when it is missing or null.
QVGraphData* ItemAt(QVGraph* chart, int index, int group) {
  QVGraphData* item = chart->ReadDataItem(index, group);
  return item && !item->IsNull() ? item : nullptr;
}

// The ends may come in either order, and touching counts: against a range of 0 to 10, the interval
// 12 to 10 overlaps and 11 to 12 does not.
BOOL Overlaps(double lo, double hi, const CScale& range) {
  if (lo > hi) std::swap(lo, hi);
  return hi >= range.Min && lo <= range.Max;
}

}  // namespace

// The test needs the _EX types to stay consecutive in the enumeration. The other types share one
// flag between both axes, so it makes X and Y logarithmic together.
BOOL QVGraphDisplay::IsLogX() const {
  const int graph = GetGraphType();
  if (graph >= XYSCATTERA_EX && graph <= XYSCATTERG_EX) return GraphStyle.GetLogX();
  return GraphStyle.GetLogScale();
}

BOOL QVGraphDisplay::IsLogY() const { return GraphStyle.GetLogScale(); }

// Returns FALSE only when both axes are fixed by manual limits, so that the caller can skip the
// scan of the data. With the clamp flag set both axes stay automatic, and ClampXYRange applies the
// limits after the scan.
BOOL QVGraphDisplay::BeginXYRange(BOOL* autoX, BOOL* autoY) {
  ScaleX.Reset();
  Scale.Reset();
  *autoX = *autoY = TRUE;
  if (!GraphStyle.GetManualRange() || GraphStyle.GetClampRange()) return TRUE;
  // Limits count only when the minimum lies below the maximum; equal or reversed limits leave the
  // axis automatic.
  if (MinRangeY < MaxRangeY) {
    Scale.Include(MaxRangeY);
    Scale.Include(MinRangeY);
    *autoY = FALSE;
  }
  if (MinRangeX < MaxRangeX) {
    ScaleX.Include(MaxRangeX);
    ScaleX.Include(MinRangeX);
    // *autoX is still TRUE on this return, so the flags mean something only when the result is
    // TRUE.
    if (!*autoY) return FALSE;
    *autoX = FALSE;
  }
  return TRUE;
}

// Widens the automatic axes by one item's extent; a plain point passes each coordinate twice. When
// one axis is fixed, only items that reach into its range shape the other: with X fixed at 0 to
// 10, the point (12, 500) leaves Y alone while (5, 40) takes Y to 40.
void QVGraphDisplay::IncludeXY(double xlo, double xhi, double ylo, double yhi, BOOL autoX, BOOL autoY) {
  // Values that are not numbers take no part in a range.
  if (!std::isfinite(xlo) || !std::isfinite(xhi) || !std::isfinite(ylo) || !std::isfinite(yhi)) return;
  // Relies on BeginXYRange having already filled the scale of the fixed axis.
  if (autoX && !autoY && !Overlaps(ylo, yhi, Scale)) return;
  if (autoY && !autoX && !Overlaps(xlo, xhi, ScaleX)) return;
  if (autoX) {
    ScaleX.Include(xlo);
    ScaleX.Include(xhi);
  }
  if (autoY) {
    Scale.Include(ylo);
    Scale.Include(yhi);
  }
}

// Runs after the scan, since it combines the limits with the range found in the data. For data
// from 2 to 50 and limits 10 to 100, a manual range is widened to 2 to 100, while without the
// manual flag only the common part, 10 to 50, is kept.
void QVGraphDisplay::ClampXYRange(BOOL autoX, BOOL autoY) {
  if (!GraphStyle.GetClampRange()) return;
  const BOOL manual = GraphStyle.GetManualRange();
  auto clamp = [manual](CScale& range, double lo, double hi) {
    if (!(lo < hi)) return;
    if (manual) {
      range.Include(hi);
      range.Include(lo);
      return;
    }
    const double a = std::max(range.Min, lo), b = std::min(range.Max, hi);
    range.Reset();
    range.Include(a);
    range.Include(b);
  };
  if (autoX) clamp(ScaleX, MinRangeX, MaxRangeX);
  if (autoY) clamp(Scale, MinRangeY, MaxRangeY);
}

// Walks the pairs for both the range scan and the drawing, so that the two agree on what a pair
// is. series is called before the pairs of each series with its colour number; pair then gets the
// X item, the Y item and the index and group of the X item. Either item may be nullptr.
template <typename Series, typename Pair>
void QVGraphDisplay::ForEachScatterPair(BOOL checkCounts, Series series, Pair pair) {
  QVGraph* chart = GetParent();
  if (!chart) return;
  // The group sizes are read without creating anything: a group the data do
  // not have contributes no pairs.
  switch (GetGraphType()) {
    case XYSCATTERA:
    case XYSCATTERA_EX:
      // This layout throws only when both counts are odd. An item left without a partner is
      // otherwise passed over by the loop: five items give the pairs 0-1 and 2-3.
      if (checkCounts && (IndexCount & 1) && (GroupCount & 1)) ThrowGraphException(QVGERR_ODD_PAIRS);
      for (int g = FirstGroup; g <= LastGroup; ++g) {
        series(g);
        const int n = GetScopeItemCount(g);
        for (int i = 0; i + 1 < n; i += 2)
          pair(ItemAt(chart, FirstIndex + i, g), ItemAt(chart, FirstIndex + i + 1, g), FirstIndex + i, g);
      }
      break;
    case XYSCATTERI:
    case XYSCATTERI_EX:
      if (checkCounts && (IndexCount & 1)) ThrowGraphException(QVGERR_ODD_PAIRS);
      // Two neighbouring indexes form a series that runs across the groups. Halving i numbers the
      // series without holes: i = 0, 2, 4 gives FirstIndex, FirstIndex + 1 and FirstIndex + 2.
      for (int i = 0; i + 1 < IndexCount; i += 2) {
        series(FirstIndex + i / 2);
        for (int g = FirstGroup; g <= LastGroup; ++g)
          pair(ItemAt(chart, FirstIndex + i, g), ItemAt(chart, FirstIndex + i + 1, g), FirstIndex + i, g);
      }
      break;
    case XYSCATTERG:
    case XYSCATTERG_EX:
      if (checkCounts && (GroupCount & 1)) ThrowGraphException(QVGERR_ODD_PAIRS);
      // Group G holds the X values and G + 1 the Y values, so four groups make two series. The
      // length comes from the X group alone; where the Y group is shorter, its item arrives as
      // nullptr and the callbacks treat the pair as half empty.
      for (int g = 0; g + 1 < GroupCount; g += 2) {
        const int G = FirstGroup + g;
        series(FirstGroup + g / 2);
        const int n = GetScopeItemCount(G);
        for (int i = 0; i < n; ++i)
          pair(ItemAt(chart, FirstIndex + i, G), ItemAt(chart, FirstIndex + i, G + 1), FirstIndex + i, G);
      }
      break;
    default: break;
  }
}

// Collects plain values even for a log axis, because DrawScatter takes the logarithm of the range
// ends itself.
void QVGraphDisplay::CalcScatterRange() {
  BOOL autoX = TRUE, autoY = TRUE;
  if (!BeginXYRange(&autoX, &autoY)) return;
  ForEachScatterPair(
      TRUE, [](int) {},
      [&](QVGraphData* x, QVGraphData* y, int, int) {
        if (!x && !y) return;
        // A pair with both items null is a gap, but half a pair is an error that stops the chart.
        if (!x || !y) ThrowGraphException(QVGERR_NULL_ITEM);
        const double vx = x->GetValue(FALSE), vy = y->GetValue(FALSE);
        IncludeXY(vx, vx, vy, vy, autoX, autoY);
      });
  ClampXYRange(autoX, autoY);
}

// Plots against UserXScale and UserYScale, not against the ScaleX and Scale that the range scan
// fills.
void QVGraphDisplay::DrawScatter() {
  QVGraph* chart = GetParent();
  const double spanX = UserXScale.GetRange(), spanY = UserYScale.GetRange();
  // The spans are tested as "not greater than", so that a span that is not a number also ends in
  // the empty chart.
  if (!chart || !(spanX > kEmptyRange) || !(spanY > kEmptyRange) || GroupCount <= 0 || IndexCount <= 0) {
    DrawEmpty();
    return;
  }
  const BOOL logX = IsLogX(), logY = IsLogY();
  // The origin and pixels per unit of an axis; a log axis starting at zero
  // or below starts at 0.001.
  auto axis = [](const CScale& range, BOOL log, double extent, double* origin, double* factor) {
    // A log range of 1 to 1000 over 300 pixels gives origin 0 and factor 100, so the value 10 lies
    // 100 pixels in. A linear range of 0 to 50 over 200 pixels gives 4 pixels per unit.
    double lo = range.Min, hi = range.Max;
    if (log) {
      if (lo <= 0.0) lo = 0.001;
      lo = std::log10(lo);
      hi = std::log10(hi);
    }
    *origin = lo;
    *factor = extent / (hi - lo);
    // Tested after the division: equal ends give an infinite factor, and a log axis whose maximum
    // is zero or below has no usable end. Both lead to the empty chart.
    return std::isfinite(*factor) && std::isfinite(lo) && hi > lo;
  };
  const double L = DisplayRect.left, B = DisplayRect.bottom;
  double x0 = 0.0, fx = 0.0, y0 = 0.0, fy = 0.0;
  if (!axis(UserXScale, logX, DisplayRect.right - L, &x0, &fx) ||
      !axis(UserYScale, logY, B - DisplayRect.top, &y0, &fy)) {
    DrawEmpty();
    return;
  }
  // Decides what a gap does to the line: when set, the next valid pair starts a new line;
  // otherwise the line runs straight from the last valid pair to the next one.
  const BOOL breakAtGap = GraphStyle.GetStyleABit18();
  BOOL started = FALSE;
  // The previous point, valid only while started is TRUE.
  int px = 0, py = 0;
  ForEachScatterPair(
      FALSE,
      [&](int colour) {
        CurrentGroup = colour;
        // Without this reset the first point of a series would be joined to the last point of the
        // series before.
        started = FALSE;
      },
      [&](QVGraphData* x, QVGraphData* y, int index, int group) {
        if (!x && !y) {
          if (breakAtGap) started = FALSE;
          return;
        }
        if (!x || !y) ThrowGraphException(QVGERR_NULL_ITEM);
        const double vx = x->GetValue(logX), vy = y->GetValue(logY);
        // A value that is not a number is a gap like a pair of nulls.
        if (!std::isfinite(vx) || !std::isfinite(vy)) {
          if (breakAtGap) started = FALSE;
          return;
        }
        // Device Y grows downwards, so heights are taken off the bottom edge: with B = 200, y0 = 0
        // and 2 pixels per unit, the value 30 lands at 140.
        const int cx = Round((vx - x0) * fx + L), cy = Round(B - (vy - y0) * fy);
        chart->AddPointFeedback(cx, cy, group, index);
        QVGraphStyle* style = x->GetStyle();
        if (started)
          DrawDataLine(px, py, cx, cy, style, 1, x);
        else
          DrawDataLine(cx, cy, cx, cy, style, 0, x);
        started = TRUE;
        px = cx;
        py = cy;
      });
}

// Marks a point with two diagonal strokes whose size and pen width follow the print scale, so that
// the cross keeps its proportions on a printer.
void QVGraphDisplay::DrawPointCross(int x, int y, int group, int index) {
  CDC* dc = GetDrawDC();
  if (!dc) return;
  const double sx = GetPrintScaleX(dc), sy = GetPrintScaleY(dc);
  SetPenIndex(CurrentGroup, (int)(2.0 * sx), 16);
  const int dx = (int)(4.0 * sx), dy = (int)(4.0 * sy);
  const int l = ToDevice((double)x - dx), r = ToDevice((double)x + dx);
  const int t = ToDevice((double)y - dy), b = ToDevice((double)y + dy);
  const CRect& rect = DisplayRect;
  // Skips the cross only when all four corners lie outside; one that is partly inside is drawn
  // whole. PtInRect counts the right and bottom edges as outside.
  if (!rect.PtInRect(CPoint(l, t)) && !rect.PtInRect(CPoint(r, t)) && !rect.PtInRect(CPoint(l, b)) &&
      !rect.PtInRect(CPoint(r, b)))
    return;
  // Recorded before the pen is checked, so a point inside the rectangle is registered even if no
  // pen is available to draw it.
  if (QVGraph* chart = GetParent()) chart->AddPointFeedback(x, y, group, index);
  if (!m_pIndexPen) return;
  CPen* old = dc->SelectObject(m_pIndexPen);
  dc->MoveTo(l, t);
  dc->LineTo(r, b);
  dc->MoveTo(r, t);
  dc->LineTo(l, b);
  // Puts the previous pen back, since a GDI pen must not be deleted while it is selected into a
  // device context.
  dc->SelectObject(old);
}
