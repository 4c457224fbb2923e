#include "lxchart/components/qvgdecimalscale.h"

#include <cmath>

#include "lxchart/components/scalelabeltext.h"
#include "lxchart/components/scalesteps.h"

IMPLEMENT_SERIAL(QVGDecimalScale, QVGraphLabelBlock, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr double kRangeEpsilon = 2.220446049250313e-14;

}  // namespace

QVGDecimalScale::QVGDecimalScale() {
  Type = QVG_DECIMALSCALE;
  SetCheckOverlaps(FALSE);
  GraphStyle.ZAngle = 0.0;
}

// The type id is the decimal scale's, as for every scale made by default:
// the factory, the property sheet and the explorer key on it.
QVGDecimalScale::QVGDecimalScale(int x1, int y1, int x2, int y2, double min, double max, double resolution,
                                 const CString& format)
    : PointStart(x1, y1), PointEnd(x2, y2), MinValue(min), MaxValue(max), Resolution(resolution),
      FormatString(format) {
  Type = QVG_DECIMALSCALE;
  SetCheckOverlaps(FALSE);
  GraphStyle.ZAngle = -500.0;
}

void QVGDecimalScale::Serialize(CArchive& ar) {
  QVGraphLabelBlock::Serialize(ar);
  if (ar.IsStoring()) {
    ar << (LONG)Ascending << (LONG)PointStart.x << (LONG)PointStart.y << (LONG)PointEnd.x << (LONG)PointEnd.y;
    ar << MinValue << MaxValue << Resolution << (LONG)LabelSide << FormatString;
  } else {
    LONG ascending, sx, sy, ex, ey, side;
    ar >> ascending >> sx >> sy >> ex >> ey >> MinValue >> MaxValue >> Resolution >> side >> FormatString;
    Ascending = ascending;
    PointStart = CPoint(sx, sy);
    PointEnd = CPoint(ex, ey);
    LabelSide = side;
  }
}

POINT* QVGDecimalScale::GetOriginOffset(POINT* out) {
  out->x = out->y = 0;
  return out;
}

POINT* QVGDecimalScale::GetLabelOffset(POINT* out) {
  const double theta = QVGraphComponent::GetAngle(PointStart.x, PointStart.y, PointEnd.x, PointEnd.y);
  const double a = LabelSide ? theta + 1.5707963 : theta - 1.5707963;
  RotatePoint(out, DeviceCoord(GetMarginX()), 0, a, TRUE);
  return out;
}

double QVGDecimalScale::GetLabelNormal() {
  const double theta = QVGraphComponent::GetAngle(PointStart.x, PointStart.y, PointEnd.x, PointEnd.y);
  double a = std::fmod(theta + 1.5707963, 6.2831852);
  if (a < 0) a += 6.2831852;
  return a;
}

double QVGDecimalScale::GetOrientedLabelAngle() {
  if (GraphStyle.StyleA & QVG_A_FIXED_LABEL_ORIENTATION) return GraphStyle.ZAngle;
  return GetLabelNormal() * 180 / 3.1415926;
}

void QVGDecimalScale::OrientLabels() {
  const double a = GetLabelNormal();
  SetAngle(GetOrientedLabelAngle());
  if (GraphStyle.StyleA & QVG_A_FIXED_LABEL_ORIENTATION)
    SetLocationPoint(LocationPoint);
  else
    SetLocationPoint(LabelSide ? QVG_ANCHOR_LEFT : QVG_ANCHOR_RIGHT);
  SetVector(LabelSide ? std::cos(a) : -std::cos(a), std::sin(a));
}

void QVGDecimalScale::FormatLabelText(CString& text) {
  QVGPostFormatLabel(text, (GraphStyle.StyleA & QVG_A_BIT18) != 0);
}

CString QVGDecimalScale::LabelText(double value) {
  CString text = QVGFormatLabelValue(FormatString, value);
  if (!text.IsEmpty()) FormatLabelText(text);
  return text;
}

QVGraphLabel* QVGDecimalScale::MemberAt(int index) {
  if (index < GetLabelCount()) return GetLabel(index);
  auto* label = new QVGraphLabel;
  AddExistingLabel(label, FALSE);
  return label;
}

void QVGDecimalScale::TrimMembers(int count) {
  while (GetLabelCount() > count) RemoveLastLabel();
}

QVGraphComponent* QVGDecimalScale::GetCurrentDisplay() {
  QVGraph* chart = GetChart();
  // Outside the chart's draw loop there is no current component: such a
  // scale is labelled as if it belonged to no display.
  if (!chart || !chart->GetCurrentPosition()) return nullptr;
  QVGraphComponent* current = chart->GetCurrentComponent();
  return current && current->GetType() == QVG_DISPLAY ? current : nullptr;
}

BOOL QVGDecimalScale::IsPercentMode() {
  QVGraphComponent* display = GetCurrentDisplay();
  if (!display) return FALSE;
  const DWORD graph = (display->GraphStyle.Style >> 16) & 0xFF;
  return graph >= 0x2F && graph <= 0x32;
}

void QVGDecimalScale::GetLabelShift(double* dx, double* dy) { *dx = *dy = 0.0; }

int QVGDecimalScale::GetLabelHeight() {
  LOGFONT lf{};
  if (const LOGFONT* own = GetLogFont())
    lf = *own;
  else if (CFont* font = GetFont())
    font->GetLogFont(&lf);
  return std::abs((lf.lfHeight * 6) / 5);
}

int QVGDecimalScale::GetAxisLength() {
  return DeviceCoord(GetDistance(PointStart.x, PointStart.y, PointEnd.x, PointEnd.y));
}

void QVGDecimalScale::CreateLabels() {
  if (!IsDrawing()) return;
  // Ranges that are empty, or not numbers at all (an archive or XML document
  // may carry them), leave no labels.
  if (!std::isfinite(MinValue) || !std::isfinite(MaxValue) || !std::isfinite(MaxValue - MinValue) ||
      std::fabs(MinValue - MaxValue) <= kRangeEpsilon) {
    RemoveAllLabels();
    return;
  }
  const int length = GetAxisLength();
  if (length < 1) return;

  CreateFont();
  CDC* dc = GetDrawDC();
  QVGScaleFontScope font(dc, GetFont());
  const BOOL percent = IsPercentMode();
  if (FormatString.IsEmpty()) FormatString = percent ? " %.0f%% " : " %g ";
  const int height = dc ? dc->GetTextExtent(QVGFormatLabelValue(FormatString, MaxValue)).cy : 0;
  const std::vector<QVGScaleMark> marks = LabelMarks(LabelStep(height, length, percent));
  PlaceMarks(marks, MaxValue - MinValue, FALSE, [&](const QVGScaleMark& mark) { return MarkText(mark, percent); });
}

double QVGDecimalScale::LabelStep(int textHeight, int length, BOOL percent) {
  return QVGDecimalStep(MinValue, MaxValue, Resolution, textHeight, length, percent);
}

std::vector<QVGScaleMark> QVGDecimalScale::LabelMarks(double step) {
  return QVGDecimalMarks(MinValue, MaxValue, step, Ascending);
}

CString QVGDecimalScale::MarkText(const QVGScaleMark& mark, BOOL) { return LabelText(mark.value); }
