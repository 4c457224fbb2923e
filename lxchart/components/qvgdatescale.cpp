#include "lxchart/components/qvgdatescale.h"

#include <climits>
#include <cmath>

#include "lxchart/components/datesteps.h"

IMPLEMENT_SERIAL(QVGDateScale, QVGDecimalScale, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr double kRangeEpsilon = 2.220446049250313e-14;

}  // namespace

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
  const double step = QVGDateStep(range, Resolution, length, tm.tmHeight);
  const CString format = FormatString.IsEmpty() ? CString(QVGDateFormat(range)) : FormatString;
  const std::vector<QVGScaleMark> marks = QVGDateMarks(MinValue, MaxValue, step, Ascending);

  PlaceMarks(marks, range, FALSE, [&](const QVGScaleMark& mark) { return QVGDateScale::FormatDate(format, COleDateTime(mark.value)); });
}
