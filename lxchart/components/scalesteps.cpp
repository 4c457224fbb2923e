#include "lxchart/components/scalesteps.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr double kRangeEpsilon = 2.220446049250313e-14;
constexpr double kDoubleEpsilon = 2.220446049250313e-16;

// Grows m by res until it reaches target, as repeated additions would; a
// run too long to walk is taken in one stride.
double GrowBy(double m, double res, double target) {
  double strides = std::ceil((target - m) / res);
  if (strides > 10000) return m + strides * res;
  while (m < target) m += res;
  return m;
}

}  // namespace

double QVGDecimalStep(double minValue, double maxValue, double resolution, int textHeight, int length,
                      BOOL percent) {
  if (!std::isfinite(resolution) || resolution < 0) resolution = 0;
  length = std::clamp(length, 1, QVGMaxAxisLength);
  double s = resolution > 0 ? resolution : 1.0;
  double f = maxValue - minValue;
  double g = textHeight * 1.2 * f / length;
  double h = std::max(std::fabs(minValue), std::fabs(maxValue)) * kDoubleEpsilon;
  if (g < h) g = h;
  if (g < f / length) g = f / length;

  double step;
  if (f <= g) {
    step = f;
  } else if (resolution == 0) {
    double m = s;
    if (percent)
      m = g > m ? std::ceil(g) : m;
    else
      while (m < g) m *= 10;
    if (m > g) {
      do {
        if (m <= 10 * h) break;
        m = percent ? m - 1 : m / 10;
      } while (m > g);
    }
    step = m;
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
      if (m * factor >= g) {
        step = m * factor;
        break;
      }
    }
  } else {
    double m = s;
    if (percent)
      m = GrowBy(m, resolution, g / 5);
    else
      while (m < g / 5) m *= 10;
    if (m > f) {
      do {
        if (m <= 10 * h) break;
        m = percent ? m - resolution : m / 10;
      } while (m > f);
    }
    step = m;
  }
  if (step <= 0) step = 1;
  if (minValue + step == minValue) step *= 10;
  return step;
}

double QVGScaleBarStep(double minValue, double maxValue, double resolution, int textHeight, int length,
                       BOOL percent) {
  if (!std::isfinite(resolution) || resolution < 0) resolution = 0;
  length = std::clamp(length, 1, QVGMaxAxisLength);
  const double f = maxValue - minValue;
  double g = textHeight * 1.2 * f / length;
  const double h = std::max(std::fabs(minValue), std::fabs(maxValue)) * kDoubleEpsilon;
  if (g < h) g = h;
  if (g < f / length) g = f / length;
  if (f <= g) return f;

  const double u = resolution > 0 ? resolution : 1.0;
  double m = u;
  if (percent)
    m = GrowBy(m, u, g);
  else
    while (m < g) m *= 10;
  const double limit = resolution > 0 ? f : g;
  if (m > limit) {
    do {
      if (m <= 10 * h) break;
      m = percent ? m - u : m / 10;
    } while (m > limit);
  }
  double step = m;
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (m * factor >= g) {
      step = m * factor;
      break;
    }
  }
  if (step <= 0) step = 1;
  if (minValue + step == minValue) step *= 10;
  return step;
}

std::vector<QVGScaleMark> QVGDecimalMarks(double minValue, double maxValue, double step, BOOL ascending,
                                          BOOL tolerant) {
  std::vector<QVGScaleMark> marks;
  if (!(step > 0) || !std::isfinite(step)) return marks;
  double start = ascending ? minValue : maxValue;
  double e = tolerant ? step / 100 : 0.0;
  for (double v = start; marks.size() < QVGMaxScaleMarks && (ascending ? v <= maxValue + e : v >= minValue - e);) {
    marks.push_back({std::fabs(v) < step / 10000 ? 0.0 : v, std::fabs(v - start), TRUE});
    double next = ascending ? v + step : v - step;
    if (next == v) break;
    v = next;
  }
  return marks;
}

int QVGLogMaxLabels(int length, int textHeight) {
  length = std::min(length, QVGMaxAxisLength);
  if (textHeight <= 0) return length;
  return (int)(length / (1.25 * textHeight));
}

std::vector<QVGScaleMark> QVGLogMarks(double minValue, double maxValue, int maxLabels, const QVGLogRules& rules) {
  std::vector<QVGScaleMark> marks;
  double lmin = std::log10(minValue);
  double lmax = std::log10(maxValue);
  double decades = lmax - lmin;
  BOOL oneDecade = decades <= 1.01;
  double low = std::pow(10.0, lmin);
  double high = std::pow(10.0, lmax);
  double p = std::pow(10.0, std::floor(lmin));
  if ((high - low) / p < rules.narrowRatio) p /= 10;
  int n = std::max(maxLabels, rules.minFitLabels);
  BOOL fits = (high - low) / p < n;

  double v = low;
  if (low / p < 7) {
    marks.push_back({minValue, 0.0, TRUE});
    v = low + p;
  }
  // The maximum comes last, within the cap.
  while (v < high - p / 2 && marks.size() < QVGMaxScaleMarks - 1) {
    BOOL major = FALSE;
    if (v / p <= 1.2) {
      v = p;
      major = TRUE;
    } else if (v / p > rules.majorRatio) {
      major = TRUE;
      if (!fits) {
        p *= 10;
        v = p;
      }
    }
    if (v > 0.95 && p >= 1) v = std::floor(v + 0.5);
    marks.push_back({v, std::log10(v) - lmin, major || oneDecade});
    if (v + p == v) break;
    v += p;
  }
  marks.push_back({maxValue, decades, TRUE});
  return marks;
}

std::vector<QVGCategoryMark> QVGCategoryMarks(int cells, CPoint start, CPoint end, BOOL nodeAdjust, int labelHeight,
                                              double resolution) {
  int n = std::max(cells, 1);
  double x1 = start.x, y1 = start.y, x2 = end.x, y2 = end.y;
  if (!nodeAdjust) {
    double hx = (double)(long long)((x2 - x1) / n * 0.5 + 0.5);
    double hy = (double)(long long)((y2 - y1) / n * 0.5 + 0.5);
    x1 += hx;
    x2 -= hx;
    y1 += hy;
    y2 -= hy;
  }
  int maxLabels = 1;
  if (labelHeight > 0) {
    double fit = std::hypot(x2 - x1, y2 - y1) / labelHeight;
    maxLabels = (int)std::clamp(fit, 1.0, (double)INT_MAX);
  }

  // A spacing of n cells or more already labels the first cell alone.
  int k;
  if (resolution >= 1) {
    k = (int)std::min(resolution, (double)n);
  } else {
    long long c = (long long)std::ceil((double)n / maxLabels);
    if (c > 500)
      c = (c / 500 + 1) * 500;
    else if (c > 100)
      c = (c / 100 + 1) * 100;
    else if (c > 5)
      c = (c / 10 + 1) * 10;
    k = (int)std::min<long long>(c, n);
  }
  int labels = (n - 1) / k + 1;
  if (labels < 2 && nodeAdjust) {
    labels = 2;
    k = n - 1;
  }
  double sx = x2 - x1, sy = y2 - y1;
  if (n > 1) {
    sx = (x2 - x1) / (n - 1) * k;
    sy = k * (y2 - y1) / (n - 1);
  }
  std::vector<QVGCategoryMark> marks;
  marks.reserve(labels);
  for (int j = 0; j < labels; ++j) {
    long long cell = (long long)j * k;
    marks.push_back({(int)std::min<long long>(cell, n - 1), x1 + j * sx, y1 + j * sy});
  }
  return marks;
}
