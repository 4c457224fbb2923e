// Range calculation shared by every chart type: the resolved scope, the
// steps, the empty-range rule and the nice decimal, logarithmic and calendar
// rounding of the ranges.
#include <algorithm>
#include <climits>
#include <cmath>

#include "lxchart/display/qvgdisplaybase.h"
#include "platform/core/oledate.h"

namespace {

// Turns the data of a chart into rounded axis ranges and the spans that drawing divides the plot
// area by. CalcRanges resolves the scope, sets the steps for the graph type, has the CalcDataRange
// override collect the extremes in Scale and ScaleX, and widens empty results. FitScales then
// rounds them by the decimal, logarithmic or calendar rule, merges in the user's ranges and sets
// YSpan and XSpan. The rounding functions change the scale they are given, so their order matters.
constexpr double kEpsilon = 2.220446e-16;

// The clean-or-widened rule of an empty range: [v, v * 1.01] or [0, 1].
void WidenEmpty(CScale* s) {
  if (s->GetRange() != 0.0) return;
  if (s->Min != 0.0) {
    // A negative value widens downwards: -100 becomes the range from -101 to -100.
    s->Include(s->Max * 1.01);
  } else {
    s->Include(0.0);
    s->Include(1.0);
  }
}

// Both limits must be above zero, so NiceLogRange has to run first. A scale from 1 to 1000 has a
// span of 3.
double LogSpan(const CScale& s) { return std::log10(s.Max) - std::log10(s.Min); }

// A factor widening as the decimal and date roundings both do it.
void WidenByFactor(CScale* scale, double factor) {
  const double span = scale->Max - scale->Min;
  if (factor == 1.0) return;
  // Half of the extra goes to each end.
  const double d = span * (factor - 1.0) * 0.5;
  // A limit close to zero stops at zero instead of crossing it. With a factor of 1.1, 2 to 102 has
  // d = 5 and becomes 0 to 107.
  const double lo = (scale->Min >= 0.0 && scale->Min <= d) ? 0.0 : scale->Min - d;
  const double hi = (scale->Max >= -d && scale->Max <= 0.0) ? 0.0 : scale->Max + d;
  scale->Include(lo);
  scale->Include(hi);
}

}  // namespace

void QVGDisplayBase::ResolveScope() { ResolveDataScope(MinIndex, MaxIndex, MinGroup, MaxGroup); }

void QVGDisplayBase::CalcRanges() {
  if (RangesComputed) return;
  ResolveScope();
  ResetSteps();
  // The steps have to be set before CalcDataRange, whose overrides can read them. Types not listed
  // keep the step of 1 from ResetSteps.
  switch (GetGraphType()) {
    case XYSCATTERA:
    case XYSCATTERI:
    case XYSCATTERA_EX:
    case XYSCATTERI_EX: IndexStep = 2; break;
    case XYSCATTERG:
    case XYSCATTERG_EX:
    case POLAR:
    case AREAPOLAR:
    case GANTT: GroupStep = 2; break;
    case BUBBLE:
    case BUBBLE_AREA: GroupStep = 3; break;
    case CANDLE:
    case HILO_OPENCLOSE:
    case SHADED_CANDLE:
    case VECTOR_TAIL:
    case VECTOR_CENTER:
    case VECTOR_OFFSET: GroupStep = 4; break;
    default: break;
  }
  // Include only extends a scale, so without a reset the extremes of earlier data would remain.
  Scale.Reset();
  ScaleX.Reset();
  CalcDataRange();
  // Has to happen before FitScales: the decimal rounding leaves an empty range alone, the span
  // would stay 0 and HasDataToPlot would refuse to draw.
  WidenEmpty(&Scale);
  WidenEmpty(&ScaleX);
  FitScales();
  RangesComputed = TRUE;
}

void QVGDisplayBase::ResetSteps() {
  IndexStep = 1;
  GroupStep = 1;
}

void QVGDisplayBase::CalcDefaultRange() {
  // Drops the steps CalcRanges chose for the graph type, for an override that wants the plain
  // range after all.
  ResetSteps();
  CalcStandardRange();
}

BOOL QVGDisplayBase::IsDateYAxis() {
  const int axis = GetAxisType();
  // The first test relies on the codes from AXIS_DATE to AXIS_DATE_YX being consecutive. A date
  // scale component makes any axis type a date axis.
  return (axis >= AXIS_DATE && axis <= AXIS_DATE_YX) || axis == AXIS_GANTT_DATE || axis == AXIS_SCATTER_DATE_Y ||
         (YScaleComponent && YScaleComponent->GetType() == QVG_DATESCALE);
}

BOOL QVGDisplayBase::IsDateXAxis() {
  return GetAxisType() == AXIS_SCATTER_DATE_X || (XScaleComponent && XScaleComponent->GetType() == QVG_DATESCALE);
}

double QVGDisplayBase::GetYRangeFactor() {
  const int graph = GetGraphType();
  // The factor 1.1 adds a tenth of the span as headroom, half at each end; 1.0 adds none.
  return IsDateYAxis() || (graph >= BUBBLE && graph <= VECTOR_OFFSET) ? 1.0 : 1.1;
}

double QVGDisplayBase::GetXRangeFactor() {
  const int graph = GetGraphType();
  return IsDateXAxis() || (graph >= BUBBLE && graph <= VECTOR_OFFSET) ? 1.0 : 1.1;
}

void QVGDisplayBase::FitScales() {
  const int graph = GetGraphType();
  const BOOL logY = GraphStyle.GetLogScale();
  const BOOL logX = (graph >= XYSCATTERA_EX && graph <= XYSCATTERG_EX) ? GraphStyle.GetLogX() : logY;
  const double fy = GetYRangeFactor(), fx = GetXRangeFactor();
  const BOOL dateY = IsDateYAxis(), dateX = IsDateXAxis();

  // Manual limits are kept as they are, except on a logarithmic axis, where they must be made
  // positive before a logarithm can be taken.
  if (GraphStyle.GetManualRange()) {
    if (logY) {
      NiceLogRange(&Scale, FALSE);
      YSpan = LogSpan(Scale);
    } else {
      YSpan = Scale.GetRange();
    }
    if (GraphStyle.GetLogX()) {
      NiceLogRange(&ScaleX, FALSE);
      XSpan = LogSpan(ScaleX);
    } else {
      XSpan = ScaleX.GetRange();
    }
  } else {
    if (logY) {
      NiceLogRange(&Scale, TRUE);
      YSpan = LogSpan(Scale);
    } else {
      // Zero goes in before the rounding so that it becomes the limit: 20 to 120 turns into 0 to
      // 120, and the widening then keeps the 0.
      if (GraphStyle.GetAlwaysShowZero()) Scale.Include(0.0);
      if (dateY)
        NiceDateRange(&Scale, fy);
      else
        NiceDecimalRange(&Scale, fy);
      YSpan = Scale.GetRange();
    }
    if (logX) {
      NiceLogRange(&ScaleX, TRUE);
      XSpan = LogSpan(ScaleX);
    } else {
      if (GraphStyle.GetAlwaysShowZero()) ScaleX.Include(0.0);
      if (dateX)
        NiceDateRange(&ScaleX, fx);
      else
        NiceDecimalRange(&ScaleX, fx);
      XSpan = ScaleX.GetRange();
    }
  }

  // Only types that plot an X value honour the user scales. For the others the spans computed
  // above are final.
  if (!IsValueXType(graph)) {
    UserXScale.Reset();
    UserYScale.Reset();
    return;
  }
  // A clean scale means the user fixed nothing, so the fitted range stands in; the flag tells
  // DrawForeground to clear it after the draw.
  if (UserXScale.IsClean()) {
    UserXScale = ScaleX;
    XScaleAutoFilled = TRUE;
  }
  if (UserYScale.IsClean()) {
    UserYScale = Scale;
    YScaleAutoFilled = TRUE;
  }
  if (logY) {
    NiceLogRange(&UserYScale, FALSE);
    YSpan = LogSpan(UserYScale);
  } else {
    // An auto-filled scale equals the fitted one and is already rounded. A user range of another
    // length is rounded without headroom.
    if (UserYScale.GetRange() != Scale.GetRange()) {
      if (dateY)
        NiceDateRange(&UserYScale, 1.0);
      else
        NiceDecimalRange(&UserYScale, 1.0);
    }
    YSpan = UserYScale.GetRange();
  }
  if (logX) {
    NiceLogRange(&UserXScale, FALSE);
    XSpan = LogSpan(UserXScale);
  } else {
    if (UserXScale.GetRange() != ScaleX.GetRange()) {
      if (dateX)
        NiceDateRange(&UserXScale, 1.0);
      else
        NiceDecimalRange(&UserXScale, 1.0);
    }
    XSpan = UserXScale.GetRange();
  }
}

void QVGDisplayBase::NiceDecimalRange(CScale* scale, double factor) {
  double span = scale->Max - scale->Min;
  // Values that are not numbers have no nice limits; the caller sees the range unchanged.
  if (!(span > 0.0) || !std::isfinite(span)) return;
  // Example with a factor of 1.1: 0 to 97 widens to 0 to 101.85, the unit becomes 10, and of the
  // steps 35, 25, 30, 20, 50 and 10 the multiple nearest above is 3 * 35, so the result is 0 to
  // 105.
  WidenByFactor(scale, factor);
  span = scale->Max - scale->Min;
  if (!std::isfinite(span)) return;
  const double tolerance = span * 0.001;
  int p = (int)std::floor(std::log10(span));
  if (p < 0) --p;
  // A span of up to four units is too coarse, so the unit drops by ten: 101.85 is about one
  // hundred, hence units of 10.
  if (span / std::pow(10.0, p) <= 4.0) --p;
  const double unit = std::pow(10.0, p);
  static const double kSteps[] = {3.5, 2.5, 3.0, 2.0, 5.0, 1.0};
  const double lo = scale->Min, hi = scale->Max;
  double bestLo = lo, bestLoDist = INFINITY, bestHi = hi, bestHiDist = INFINITY;
  for (double m : kSteps) {
    const double s = unit * m;
    double c = std::floor(lo / s) * s;
    if (c > lo + tolerance) c -= s;
    // Each end keeps the closest multiple on its own, so the two limits may come from different
    // steps.
    if (lo - c <= bestLoDist) {
      bestLoDist = lo - c;
      bestLo = c;
    }
    c = std::floor(hi / s) * s;
    // A maximum within a thousandth of the span above a multiple is not pushed up a whole step;
    // Include then leaves it where it is.
    if (c < hi - tolerance) c += s;
    if (c - hi <= bestHiDist) {
      bestHiDist = c - hi;
      bestHi = c;
    }
  }
  scale->Include(bestLo);
  scale->Include(bestHi);
}

void QVGDisplayBase::NiceLogRange(CScale* scale, BOOL decades) {
  // Logarithms need positive limits, so a minimum at or below zero becomes 0.0001: -5 to 50 is
  // treated as 0.0001 to 50.
  const double m = scale->Min <= 0.0 || !std::isfinite(scale->Min) ? 0.0001 : scale->Min;
  double M = scale->Max <= 0.0 || !std::isfinite(scale->Max) ? m * 10.0 : scale->Max;
  if (M <= m) M = m * 10.0;
  const double lo = std::log10(m), hi = std::log10(M), diff = hi - lo;
  // Rounds negative logarithms away from zero so that 0.5 and 5 fall into different decades; plain
  // truncation would give 0 for both.
  auto intPart = [](double v) { return v < 0.0 ? std::trunc(v) - 1.0 : std::trunc(v); };
  BOOL useDecades = diff > 5.0 || decades;
  // A short range inside one decade, such as 2 to 5, is not blown up to a full decade even when
  // the caller asks for decades.
  if (diff <= 0.6 && intPart(lo) == intPart(hi)) useDecades = FALSE;
  // The reset lets the limits move inwards too, which drops a minimum that was not positive.
  scale->Reset();
  if (useDecades) {
    // An end that passes a power of ten by less than one percent of the span does not add a whole
    // decade: 0.99 to 1000 becomes 1 to 1000.
    const double b = diff * 0.01;
    double low = std::floor(lo);
    if (low + 1.0 - lo < b) low += 1.0;
    double high = std::ceil(hi);
    if (hi + 1.0 - high < b) high -= 1.0;
    if (high <= low) high = low + 1.0;
    scale->Include(std::pow(10.0, low));
    scale->Include(std::pow(10.0, high));
    return;
  }
  // Each end is rounded in units of its own size: 23 to 480 uses 10 below and 100 above, giving 20
  // to 500. The unit drops by ten when the range covers only about three of them.
  double u = std::pow(10.0, std::floor(lo));
  if ((M - m) / u < 3.0) u /= 10.0;
  const double newMin = std::floor(m / u) * u;
  double v = std::pow(10.0, std::floor(hi));
  if ((M - newMin) / v < 3.1) v /= 10.0;
  scale->Include(newMin);
  scale->Include(std::ceil(M / v) * v);
}

void QVGDisplayBase::NiceDateRange(CScale* scale, double factor) {
  if (!std::isfinite(scale->Max - scale->Min)) return;
  WidenByFactor(scale, factor);
  const double span = scale->Max - scale->Min;
  // Spans are in days, the unit of an OLE date, so this is about five seconds; anything shorter
  // stays unrounded.
  if (span <= 0.000057870370370349996) return;
  const COleDateTime t(scale->Min);
  const int year = t.GetYear(), month = t.GetMonth(), day = t.GetDay();
  const int hour = t.GetHour(), minute = t.GetMinute(), second = t.GetSecond();
  // A minimum outside the calendar has no fields to round to: it stays.
  if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return;
  COleDateTime start;
  // Only the minimum is rounded, and more coarsely the longer the span: two days starting at
  // 10:42:17 begin at 10:00:00, and more than five days begin at midnight.
  if (span <= 0.0006944444444444)
    start = COleDateTime(year, month, day, hour, minute, second);
  else if (span <= 0.20833333333335002)
    start = COleDateTime(year, month, day, hour, minute, 0);
  else if (span <= 5.0)
    start = COleDateTime(year, month, day, hour, 0, 0);
  else
    start = COleDateTime(year, month, day, 0, 0, 0);
  if (start.GetStatus() == COleDateTime::valid) scale->Include((double)(DATE)start);
}
