#include "lxchart/components/qvglogscale.h"

#include <cmath>

#include "lxchart/components/scalelabeltext.h"
#include "lxchart/components/scalesteps.h"
#include "lxchart/model/qvgraphexception.h"

IMPLEMENT_SERIAL(QVGLogScale, QVGDecimalScale, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr double kRangeEpsilon = 2.220446049250313e-14;

BOOL IsLogBound(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

// A log scale answers with its own type id, so that the editors and the
// factory can tell it from a decimal scale.
QVGLogScale::QVGLogScale() {
  Type = QVG_LOGSCALE;
  SetCheckOverlaps(TRUE);
}

QVGLogScale::QVGLogScale(int x1, int y1, int x2, int y2, double min, double max, double resolution,
                         const CString& format) {
  Type = QVG_LOGSCALE;
  PointStart = CPoint(x1, y1);
  PointEnd = CPoint(x2, y2);
  MinValue = min;
  MaxValue = max;
  Resolution = resolution;
  FormatString = format;
  GraphStyle.ZAngle = -500.0;
  SetCheckOverlaps(TRUE);
}

void QVGLogScale::CreateLabels() { CreateLogLabels(TRUE, QVGLogRules()); }

void QVGDecimalScale::CreateLogLabels(BOOL labelRoom, const QVGLogRules& rules) {
  if (!IsDrawing()) return;
  if (!IsLogBound(MinValue) || !IsLogBound(MaxValue)) ThrowGraphException(QVGERR_NOT_LOGARITHMIC);
  const double lmin = std::log10(MinValue), lmax = std::log10(MaxValue);
  if (std::fabs(lmin - lmax) <= kRangeEpsilon) {
    RemoveAllLabels();
    return;
  }
  const int length = GetAxisLength();
  if (length < 1) return;

  CreateFont();
  CDC* dc = GetDrawDC();
  QVGScaleFontScope font(dc, GetFont());
  if (FormatString.IsEmpty()) FormatString = "%g";
  const int height = dc ? dc->GetTextExtent(QVGFormatLabelValue(FormatString, MinValue)).cy : 0;
  const std::vector<QVGScaleMark> marks =
      QVGLogMarks(MinValue, MaxValue, labelRoom ? QVGLogMaxLabels(length, height) : 0, rules);

  // Texts go in under the chart's country code, the one members draw.
  PlaceMarks(marks, lmax - lmin, TRUE,
             [&](const QVGScaleMark& mark) { return mark.labelled ? LabelText(mark.value) : CString(); });
}
