// Strata charts: the values of an index (or of a group) stacked on each
// other. STRATA draws one band per group across the indexes, each lying on
// the running total of the groups before it; the strata bars stack the
// groups of each index, or the indexes of each group, into one bar, in a
// 100% form every bar reaching the top. Negative values cannot be stacked:
// the display then turns itself into a plain bar chart.
#include <algorithm>
#include <cmath>
#include <vector>

#include "lxchart/display/qvgplotreader.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"

namespace {

// A bar of the 100% form whose sum does not exceed this is left out, which keeps DrawStrataBars
// from dividing by zero.
constexpr double kEmptyTotal = 1.110223e-14;

BOOL IsPercentForm(int graph) {
  return graph == STRATAVBAR100 || graph == STRATAHBAR100 || graph == STRATAVBARG100 || graph == STRATAHBARG100;
}

// A stacked value: missing, null and not-a-number items add nothing.
double StackValue(double value, BOOL null) { return null || !std::isfinite(value) ? 0.0 : value; }
double StackValue(QVGraphData* item) { return item ? StackValue(item->GetValue(FALSE), item->IsNull()) : 0.0; }

}  // namespace

// scanned tells that Scale already holds the totals of the data. For totals of 30 to 120 and
// limits of 0 to 100, clamping alone gives 30 to 100, a manual range gives 0 to 100, and both
// flags together give 0 to 120. Limits that are equal or reversed change nothing.
void QVGraphDisplay::ApplyStrataLimits(BOOL scanned) {
  const BOOL manual = GraphStyle.GetManualRange(), clamp = GraphStyle.GetClampRange() != 0;
  if (!(MinRangeY < MaxRangeY)) return;
  if (clamp && !manual) {
    const double lo = std::max(Scale.Min, MinRangeY), hi = std::min(Scale.Max, MaxRangeY);
    Scale.Reset();
    Scale.Include(lo);
    Scale.Include(hi);
  } else if (manual) {
    if (!clamp && scanned) Scale.Reset();
    Scale.Include(MaxRangeY);
    Scale.Include(MinRangeY);
  }
}

void QVGraphDisplay::CalcStrataRange() {
  Scale.Reset();
  QVGraph* chart = GetParent();
  // A range fixed by hand needs no scan. Scale is then still empty, which is why FALSE can be
  // passed to ApplyStrataLimits at the end.
  const BOOL fixed = GraphStyle.GetManualRange() && !GraphStyle.GetClampRange() && MinRangeY < MaxRangeY;
  if (!fixed && chart) {
    QVGPlotReader items(chart);
    for (int i = 0; i < IndexCount; ++i) {
      double sum = 0.0;
      for (int g = FirstGroup; g <= LastGroup; ++g) {
        sum += StackValue(items.Read(FirstIndex + i, g));
        // Includes every partial sum and not just the last, since each is the edge of a band: 5, 3
        // and 4 give 5, 8 and 12.
        Scale.Include(sum);
      }
    }
  }
  ApplyStrataLimits(FALSE);
}

void QVGraphDisplay::CalcStrataBarRange() { CalcStrataStackRange(FALSE); }
void QVGraphDisplay::CalcStrataBarGroupRange() { CalcStrataStackRange(TRUE); }

// Serves both stacking directions and scans the data even when a manual range is set, because a
// negative value has to be found in any case.
void QVGraphDisplay::CalcStrataStackRange(BOOL perGroup) {
  Scale.Reset();
  QVGraph* chart = GetParent();
  if (!chart) return;
  BOOL negative = FALSE;
  const int bars = perGroup ? GroupCount : IndexCount;
  const int stacked = perGroup ? IndexCount : GroupCount;
  QVGPlotReader items(chart);
  for (int k = 0; k < bars; ++k) {
    double sum = 0.0;
    for (int s = 0; s < stacked; ++s) {
      const double v = perGroup ? StackValue(items.Read(FirstIndex + s, FirstGroup + k))
                                : StackValue(items.Read(FirstIndex + k, FirstGroup + s));
      if (v < 0.0) negative = TRUE;
      sum += v;
      Scale.Include(sum);
    }
  }
  // The type is changed before the range is computed, and the totals gathered here are given up
  // for the range of the new chart.
  if (negative) {
    TurnIntoBarChart();
    CalcStandardRange();
    return;
  }
  if (IsPercentForm(GetGraphType())) {
    Scale.Reset();
    Scale.Include(0.0);
    Scale.Include(100.0);
    // The 0 to 100 range is written into the style and the limits themselves, so it stays in force
    // after this call.
    GraphStyle.SetManualRange(TRUE);
    MinRangeY = 0.0;
    MaxRangeY = 100.0;
    return;
  }
  ApplyStrataLimits(TRUE);
}

// Each band lies between the totals before and after its group, so the groups have to be drawn in
// ascending order with totals carried from one to the next.
void QVGraphDisplay::DrawStrata() {
  QVGraph* chart = GetParent();
  if (!HasDataToPlot() || !chart) {
    DrawEmpty();
    return;
  }
  double L = DisplayRect.left, T = DisplayRect.top, R = DisplayRect.right, B = DisplayRect.bottom;
  if (HasClassicDepth()) TakeDepth(R, T);
  const BOOL log = GraphStyle.GetLogScale();
  const double ys = (B - T) / YSpan;
  const double base = GetBaseValue();
  // The lower bound of 1 avoids a division by zero when there is a single index.
  const double step = (R - L) / std::max(1, IndexCount - 1);
  std::vector<double> totals((size_t)IndexCount, 0.0);
  std::vector<POINT> band;
  band.reserve(2 * (size_t)IndexCount + 1);
  QVGPlotReader items(chart);
  for (int g = FirstGroup; g <= LastGroup; ++g) {
    CurrentGroup = g;
    QVGraphDataList* list = chart->GetGroup(g, FALSE);
    if (!list) continue;
    // A group shorter than the scope has a band over its own items only.
    const int n = GetScopeItemCount(g);
    if (n == 0) continue;
    // The lower edge fills the front from left to right and the upper edge the back from right to
    // left, giving one closed outline. For n = 3, item 0 fills places 0 and 5, item 2 fills 2 and
    // 3, and place 6 repeats place 0.
    band.assign(2 * (size_t)n + 1, POINT{0, 0});
    for (int j = 0; j < n; ++j) {
      QVGraphData* item = items.Read(FirstIndex + j, g);
      const double b = totals[(size_t)j];
      const BOOL missing = !item || item->IsNull() || !std::isfinite(item->GetValue(FALSE));
      // A missing item counts as 1 on a log axis, so that a stack with nothing in it yet does not
      // need the logarithm of zero.
      const double a = missing ? (log ? 1.0 : 0.0) : item->GetValue(FALSE);
      double lower = 0.0, upper = 0.0;
      if (log) {
        // A running total below the axis minimum puts the lower edge on the baseline instead of
        // underneath it.
        lower = Scale.Min <= b ? QVGraphData::LogOf(b) - base : 0.0;
        upper = QVGraphData::LogOf(a + b) - base;
      } else {
        lower = Scale.Min <= b ? b - base : 0.0;
        upper = a + b - base;
      }
      const int x = Round(step * j + L);
      const int upperY = Round(B - upper * ys);
      band[(size_t)j] = {x, Round(B - lower * ys)};
      band[2 * (size_t)n - 1 - (size_t)j] = {x, upperY};
      chart->AddPointFeedback(x, upperY, g, FirstIndex + j);
      // Added only after both edges are computed, as b must be the total without this group.
      totals[(size_t)j] += a;
    }
    band[2 * (size_t)n] = band[0];
    FillPolygon(band.data(), (int)band.size(), list->GetStyle(), 0);
  }
}

// The four bar forms differ in two flags only: whether a bar stacks the indexes of a group or the
// groups of an index, and whether it stands or lies.
void QVGraphDisplay::DrawStrataVBar() { DrawStrataBars(FALSE, TRUE); }
void QVGraphDisplay::DrawStrataHBar() { DrawStrataBars(FALSE, FALSE); }
void QVGraphDisplay::DrawStrataVBarGroup() { DrawStrataBars(TRUE, TRUE); }
void QVGraphDisplay::DrawStrataHBarGroup() { DrawStrataBars(TRUE, FALSE); }

void QVGraphDisplay::DrawStrataBars(BOOL perGroup, BOOL vertical) {
  QVGraph* chart = GetParent();
  if (!HasDataToPlot() || !chart) {
    DrawEmpty();
    return;
  }
  double L = DisplayRect.left, T = DisplayRect.top, R = DisplayRect.right, B = DisplayRect.bottom;
  int objectType = 0;
  if (vertical ? HasClassicDepth() : HasYXDepth()) {
    TakeDepth(R, T);
    objectType = 0x600;
  }
  const BOOL percent = IsPercentForm(GetGraphType());
  const BOOL log = GraphStyle.GetLogScale();
  const double base = GetBaseValue();
  const int bars = perGroup ? GroupCount : IndexCount;
  const double length = vertical ? B - T : R - L;
  // In the 100% form a hundred units fill the whole length, whatever YSpan says.
  const double scale = length / (percent ? 100.0 : YSpan);
  // Slots run across the value direction.
  const double slot = (vertical ? R - L : B - T) / bars;
  double thickness = 0.0;
  if (vertical) {
    thickness = GetBarThickness(slot, TRUE);
  } else {
    // The explicit height of horizontal bars is taken as it stands.
    thickness = slot / 1.1;
    const double height = GraphStyle.MaxHeight;
    // In a slot of 40 an explicit height of 25 is used as given, while 60 or a negative one yields
    // the full 40; without an explicit size the bar is about 36 high.
    if (GraphStyle.GetExplicitSize()) thickness = height >= 0.0 && height < slot ? height : slot;
  }
  struct Segment {
    QVGraphData* item;
    int group, index;
    double value;  // the stacked value
  };
  std::vector<Segment> stack;
  QVGPlotReader items(chart);
  // The whole bar is gathered before anything is drawn, because the 100% form needs its sum first.
  // The item pointers stay in stack while further items are fetched, hence Hold in place of Read.
  auto hold = [&](int index, int group) {
    double v = 0.0;
    BOOL null = FALSE;
    QVGraphData* item = items.Hold(index, group, &v, &null);
    stack.push_back({item, group, index, StackValue(v, null)});
  };
  for (int k = 0; k < bars; ++k) {
    stack.clear();
    if (perGroup) {
      const int g = FirstGroup + k;
      QVGraphDataList* list = chart->GetGroup(g, FALSE);
      const int n = list ? GetScopeItemCount(g) : 0;
      for (int j = 0; j < n; ++j) hold(FirstIndex + j, g);
    } else {
      for (int g = FirstGroup; g <= LastGroup; ++g) hold(FirstIndex + k, g);
    }
    double sum = 0.0;
    if (percent) {
      for (const Segment& s : stack) sum += s.value;
      // A bar with nothing to share out has no 100%.
      if (sum <= kEmptyTotal) continue;
    }
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (vertical) {
      // Centres the bar in its slot: with slots of 100, a thickness of 60 and L = 10, the second
      // bar runs from 130 to 190.
      x0 = ToDevice(k * slot + L + slot * 0.5 - thickness * 0.5);
      x1 = ToDevice(thickness + x0);
    } else {
      // Horizontal bars are counted from the bottom edge upwards, so the first one is the lowest.
      y1 = ToDevice(B - k * slot - slot * 0.5 + thickness * 0.5);
      y0 = ToDevice(y1 - thickness);
    }
    // The edge where the next segment begins. Passing on the rounded end of each segment leaves no
    // gap or overlap between neighbours.
    int previous = vertical ? ToDevice(B) : ToDevice(L);
    double total = 0.0;
    for (const Segment& s : stack) {
      // A null item adds nothing, yet it is drawn as a flat segment, so that
      // tips and point drag find it.
      total += s.value;
      const double level = ((log ? QVGraphData::LogOf(total) : total) - base) * scale;
      // Scales the running total to its share of the bar: with base 0, the values 10 and 30 sum to
      // 40 and end at 25 and 100 of the hundred units.
      const double along = percent ? level * 100.0 / sum : level;
      QVGraphStyle* style = nullptr;
      if (perGroup)
        style = (s.item->GetStyle()->Style & 0xFF) != 0 ? s.item->GetStyle() : &GraphStyle;
      else
        style = GetItemStyle(s.item, s.group);
      // The colour follows whatever is stacked, so that the segments of one bar can be told apart.
      CurrentGroup = perGroup ? s.index : s.group;
      if (vertical) {
        const int y = Round(B - along);
        DrawDataObject(x0, y, x1, previous, s.group, s.index, style, objectType, s.item);
        previous = y;
      } else {
        const int x = Round(along + L);
        DrawDataObject(previous, y0, x, y1, s.group, s.index, style, objectType, s.item);
        previous = x;
      }
    }
  }
}

void QVGraphDisplay::DrawStrataVBarGroupAxes() { DrawClassicAxes(); }
void QVGraphDisplay::DrawStrataHBarGroupAxes() { DrawYXAxes(); }
