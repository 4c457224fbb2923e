#include "lxchart/components/qvgdatescale.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "lxchart/components/datesteps.h"

IMPLEMENT_SERIAL(QVGDateScale, QVGDecimalScale, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr double kRangeEpsilon = 2.220446049250313e-14;

}  // namespace

int QVGDecimalScale::LabelExtentAlongAxis(CDC* dc, const CString& format, int textHeight) {
  const int dx = PointEnd.x - PointStart.x, dy = PointEnd.y - PointStart.y;
  // Along a vertical axis labels take their height; so they do along a
  // horizontal one when they stand across it, but labels lying along it
  // take their width, which for dates is far more.
  if (!dc || std::abs((double)dx) < std::abs((double)dy)) return textHeight;
  int width = 0;
  for (double date : {MinValue, MaxValue})
    width = std::max(width, (int)dc->GetTextExtent(QVGDateScale::FormatDate(format, COleDateTime(date))).cx);
  const double length = std::hypot((double)dx, (double)dy);
  const double a = GetOrientedLabelAngle() * 3.1415926 / 180;
  // The cosine between the axis and the text's baseline (y grows downwards).
  const double along = length > 0 ? std::abs((dx * std::cos(a) - dy * std::sin(a)) / length) : 0.0;
  const double across = std::sqrt(std::max(0.0, 1 - along * along));
  return std::max(textHeight, (int)std::lround(width * along + textHeight * across));
}

QVGDateScale::QVGDateScale() {
  Type = QVG_DATESCALE;
  SetCheckOverlaps(TRUE);
  GraphStyle.ZAngle = -500.0;
}

void QVGDateScale::CreateLabels() { CreateDateLabels(); }

void QVGDecimalScale::CreateDateLabels() {
  if (!IsDrawing()) return;
  const double range = MaxValue - MinValue;
  if (!QVGIsCalendarDate(MinValue) || !QVGIsCalendarDate(MaxValue) || !(range > kRangeEpsilon)) {
    RemoveAllLabels();
    return;
  }

  CreateFont();
  CDC* dc = GetDrawDC();
  QVGScaleFontScope font(dc, GetFont());
  TEXTMETRIC tm{};
  if (dc) dc->GetTextMetrics(&tm);
  const double distance = GetDistance(PointStart.x, PointStart.y, PointEnd.x, PointEnd.y);
  const int length = distance < INT_MAX ? (int)distance : INT_MAX;
  const CString format = FormatString.IsEmpty() ? CString(QVGDateFormat(range)) : FormatString;
  const double step = QVGDateStep(range, Resolution, length, LabelExtentAlongAxis(dc, format, tm.tmHeight));
  const std::vector<QVGScaleMark> marks = QVGDateMarks(MinValue, MaxValue, step, Ascending);

  PlaceMarks(marks, range, FALSE, [&](const QVGScaleMark& mark) { return QVGDateScale::FormatDate(format, COleDateTime(mark.value)); });
}
