#include "lxchart/components/datesteps.h"

#include <algorithm>
#include <cmath>

#include "platform/core/oledate.h"

const double QVGDateStepTable[QVGDateStepCount] = {
    1.157407407407e-05, 2.314814814814e-05, 5.787037037035e-05, 0.0001157407407407, 0.0003472222222221,
    0.0006944444444444, 0.001388888888889,  0.003472222222222,  0.006944444444444,  0.02083333333333,
    0.04166666666667,   0.083333333332,     0.125,              0.166666666664,     0.25,
    0.333333333333,     1,                  7,                  14,                 30,
    90,                 180,                365,                730,                1825,
    3650};

namespace {

constexpr double kCalendarStep = 29.999999;
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

// Months added by one calendar step: the table's month and year entries by
// their whole days, any other long step by a year.
int CalendarMonths(double step) {
  const double days = std::trunc(step);
  if (days == 30) return 1;
  if (days == 90) return 3;
  if (days == 180) return 6;
  if (days == 730) return 24;
  if (days == 1825) return 60;
  if (days == 3650) return 120;
  return 12;
}

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

BOOL QVGIsCalendarDate(double date) {
  return std::isfinite(date) && COleDateTime(date).GetYear() != AFX_OLE_DATETIME_ERROR;
}

double QVGDateStep(double range, double resolution, int length, int labelExtent) {
  length = std::clamp(length, 0, QVGMaxAxisLength);
  if (std::isfinite(resolution) && resolution > 0 && resolution != 0.1 && range / resolution <= QVGMaxScaleMarks)
    return resolution;
  const long long room = std::max(6LL * labelExtent / 5, 1LL);
  const long long maxLabels = length / room;
  double s = maxLabels > 0 ? range / (double)maxLabels : HUGE_VAL;
  if (s < QVGDateStepTable[0]) s = QVGDateStepTable[0];
  for (int k = 1; k < QVGDateStepCount - 1; ++k)
    if (QVGDateStepTable[k] >= s) return QVGDateStepTable[k];
  return QVGDateStepTable[QVGDateStepCount - 1];
}

const char* QVGDateFormat(double range) {
  if (range <= 0.0006944444444444) return "%S";
  if (range <= 0.04166666666667) return "%M:%S";
  if (range <= 1) return "%H:%M:%S";
  return "%x";
}

std::vector<QVGScaleMark> QVGDateMarks(double minValue, double maxValue, double step, BOOL ascending) {
  std::vector<QVGScaleMark> marks;
  if (!QVGIsCalendarDate(minValue) || !QVGIsCalendarDate(maxValue) || !(minValue < maxValue) || !(step > 0) ||
      !std::isfinite(step))
    return marks;
  const double start = ascending ? minValue : maxValue;
  const double end = ascending ? maxValue : minValue;
  auto beyond = [&](double date) { return ascending ? date > end : date < end; };
  // A calendar run starts at the start's midnight, before the start; it is
  // still placed forward from the axis start, never before it.
  auto add = [&](double date) { marks.push_back({date, std::fabs(date - start), TRUE}); };
  int passes = 0;

  if (step > kCalendarStep) {
    const COleDateTime first(start);
    int year = first.GetYear(), month = first.GetMonth();
    const int day = first.GetDay();
    const int months = ascending ? CalendarMonths(step) : -CalendarMonths(step);
    double date = COleDateTime(year, month, day, 0, 0, 0).m_dt;
    while (passes < 2 && marks.size() < QVGMaxScaleMarks) {
      add(date);
      const int total = year * 12 + (month - 1) + months;
      year = total / 12;
      month = total % 12 + 1;
      // Past either end of the calendar is past the far bound too.
      bool past = year < kFirstYear || year > kLastYear;
      if (!past) {
        date = COleDateTime(year, month, std::min(day, DaysInMonth(year, month)), 0, 0, 0).m_dt;
        past = beyond(date);
      }
      if (past) {
        date = end;
        ++passes;
      }
    }
    return marks;
  }

  double date = start;
  while (passes < 2 && marks.size() < QVGMaxScaleMarks) {
    add(date);
    const double next = ascending ? date + step : date - step;
    if (next == date || beyond(next)) {
      date = end;
      ++passes;
    } else {
      date = next;
    }
  }
  return marks;
}
