// The axes of the XY charts (scatter, bubble, vector): a value, log or date
// scale along the bottom for X and one at the left for Y. A first pass lays
// the labels out without drawing them and shrinks the data rectangle by the
// room they take; the second lays them out along the final rectangle and
// draws them, recording the tick positions of the frame. Equal scaling
// gives both axes the same units per inch, by shrinking the rectangle of a
// manual range or stretching the automatic range of one axis.
#include <cmath>

#include "lxchart/components/qvgdatescale.h"
#include "lxchart/components/qvglogscale.h"
#include "lxchart/display/qvgraphdisplay.h"

namespace {

constexpr double kEmptyRange = 2.220446e-16;

// DrawScatterAxes takes an all-zero block rectangle as having no labels, and then skips the
// overhang corrections.
BOOL IsAllZero(const RECT& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; }

// The finite test is needed because an infinite span would pass the comparison; a span that is not
// a number already fails it.
BOOL HasSpan(const CScale& range) { return range.GetRange() > kEmptyRange && std::isfinite(range.GetRange()); }

}  // namespace

// Log takes precedence over date. The kind is chosen only while slot is empty; later calls return
// the component already there, whatever log and date say. The result is nullptr if that component
// is not a decimal scale, so callers have to check it.
QVGDecimalScale* QVGraphDisplay::GetXYScale(QVGraphComponent*& slot, BOOL log, BOOL date) {
  if (!slot) {
    if (log)
      slot = new QVGLogScale;
    else if (date)
      slot = new QVGDateScale;
    else
      slot = new QVGDecimalScale;
  }
  return dynamic_cast<QVGDecimalScale*>(slot);
}

// Settings that hold for both passes are made once here. DrawScatterAxes sets the end points
// itself in each pass, because the rectangle moves between them.
void QVGraphDisplay::PrepareXYScale(QVGDecimalScale* scale, BOOL moveOverlaps, const CScale& range, double step,
                                    const CString& format, CPtrList* ticks) {
  scale->SetParent(GetParent());
  PrepareAxisScale(scale, moveOverlaps);
  scale->SetMinValue(range.Min);
  scale->SetMaxValue(range.Max);
  scale->SetResolution(step);
  // An empty format leaves the scale with the one it already has.
  if (!format.IsEmpty()) scale->SetFormatString(format);
  scale->BeginDraw(GetDrawDC(), GetDrawWnd());
  scale->SetLabelSide(0);
  scale->SetLogTickPositions(TRUE);
  scale->SetCheckOverlaps(FALSE);
  scale->SetTickPositionList(ticks);
  scale->SetAscending();
}

// Compares the data units per inch of the two axes; the axis with more units per inch stays as it
// is and the other is brought to the same figure. Inches are used rather than pixels because a
// device may have different resolutions across and down.
void QVGraphDisplay::ApplyEqualScaling(QVGDecimalScale* xScale, QVGDecimalScale* yScale) {
  CDC* dc = GetDrawDC();
  const int dpiX = dc ? dc->GetDeviceCaps(LOGPIXELSX) : 0, dpiY = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 0;
  if (dpiX <= 0 || dpiY <= 0 || DisplayRect.Width() <= 0 || DisplayRect.Height() <= 0) return;
  const double h = (double)DisplayRect.Height() / dpiY, w = (double)DisplayRect.Width() / dpiX;
  const double spanX = UserXScale.GetRange(), spanY = UserYScale.GetRange();
  const double ux = spanX / w, uy = spanY / h;
  if (!(ux > 0.0) || !(uy > 0.0) || !std::isfinite(ux) || !std::isfinite(uy)) return;
  if (GraphStyle.GetManualRange()) {
    // Suppose X spans 100 over 5 inches and Y spans 40 over 4 inches, at 96 dpi. X has 20 units
    // per inch and Y has 10, so Y needs only 2 inches: H is 192 pixels and the 192 left over are
    // split between top and bottom.
    if (uy <= ux) {
      const int H = (int)(spanY / ux * dpiY + 0.5);
      const int d = DisplayRect.bottom - H - DisplayRect.top;
      DisplayRect.bottom -= d / 2;
      // The second half is what remains of d, so an odd surplus is removed in full: 5 pixels
      // become 2 and 3.
      DisplayRect.top += d - d / 2;
    } else {
      const int W = (int)(spanX / uy * dpiX + 0.5);
      const int d = DisplayRect.right - W - DisplayRect.left;
      DisplayRect.left += d / 2;
      DisplayRect.right -= d - d / 2;
    }
    return;
  }
  // An automatic range keeps the rectangle and raises the maximum instead. With the same 20 units
  // per inch and a height of 4 inches, a Y range of 0 to 40 becomes 0 to 80.
  if (uy <= ux) {
    const double max = UserYScale.Min + ux * h;
    // Scale follows only while its span equals that of the user scale; if the two differ, only the
    // user scale is stretched.
    if (Scale.GetRange() == spanY) Scale.Include(max);
    UserYScale.Include(max);
    // The component got its maximum in PrepareXYScale, before this change, so it has to be told
    // the new one.
    if (yScale) yScale->SetMaxValue(max);
  } else {
    const double max = UserXScale.Min + uy * w;
    if (ScaleX.GetRange() == spanX) ScaleX.Include(max);
    UserXScale.Include(max);
    if (xScale) xScale->SetMaxValue(max);
  }
}

void QVGraphDisplay::DrawScatterAxes() {
  if ((!HasSpan(UserYScale) && !HasSpan(UserXScale)) || GraphStyle.GetLabelStyle() == 0) return;
  const int axis = GetAxisType();
  QVGDecimalScale* xScale = GetXYScale(XScaleComponent, IsLogX(), axis == AXIS_SCATTER_DATE_X);
  QVGDecimalScale* yScale = GetXYScale(YScaleComponent, IsLogY(), axis == AXIS_SCATTER_DATE_Y);
  // An axis without a span has nothing to label (a log scale would refuse it).
  if (!HasSpan(UserXScale)) xScale = nullptr;
  if (!HasSpan(UserYScale)) yScale = nullptr;
  for (QVGDecimalScale* scale : {xScale, yScale}) {
    if (!scale) continue;
    // Passes the scope limits on to the scale, or -1 throughout when the labels do not follow the
    // scope.
    if (GraphStyle.GetLabelsFollowScope())
      scale->SetScope(MinIndex, MaxIndex, MinGroup, MaxGroup);
    else
      scale->SetScope(-1, -1, -1, -1);
  }
  if (xScale)
    PrepareXYScale(xScale, GraphStyle.GetMoveXLabels() != 0, UserXScale, XLabelStep, XLabelFormat, &XTickList);
  if (yScale)
    PrepareXYScale(yScale, GraphStyle.GetMoveYLabels() != 0, UserYScale, YLabelStep, YLabelFormat, &YTickList);

  // Label room is measured from this untouched rectangle, so that space already freed by equal
  // scaling or by the other axis is not taken twice.
  const CRect entry = DisplayRect;
  // A log flag on either axis turns equal scaling off, as its units per inch are computed from
  // linear spans.
  const BOOL equal = GraphStyle.GetEqualScaling() && !GraphStyle.GetLogX() && !GraphStyle.GetLogScale();
  const BOOL measure = !GraphStyle.GetFixedDisplayRect();
  CDC* dc = GetDrawDC();
  CWnd* wnd = GetDrawWnd();
  // Pass 0 measures and pass 1 draws. Equal scaling is repeated in each pass because the shrinking
  // done in pass 0 changes the inches available to each axis.
  for (int pass = 0; pass < 2; ++pass) {
    if (equal) ApplyEqualScaling(xScale, yScale);
    if (GraphStyle.GetShowXLabels() && xScale) {
      xScale->SetPointStart(CPoint(DisplayRect.left, DisplayRect.bottom));
      xScale->SetPointEnd(CPoint(DisplayRect.right, DisplayRect.bottom));
      xScale->BeginDraw(dc, wnd);
      xScale->MarginX = GetTickSize() * 5 * 0.25;
      CreateHorizontalLabels(xScale);
      const int m = DeviceCoord(xScale->GetMarginX());
      DrawAxisScale(xScale, pass);
      if (pass == 0 && measure) {
        RECT b;
        xScale->GetBlockRect(&b);
        // With entry.bottom at 400, labels 20 high and a margin of 5, the data must end at 375. If
        // equal scaling has already raised the bottom to 380, only 5 more pixels are taken; at 370
        // nothing is.
        const int up = DisplayRect.bottom - (entry.bottom - (b.bottom - b.top + m));
        // A correction that would use up the whole rectangle is dropped, here and for the other
        // sides, so the data area never collapses.
        if (up > 0 && up < DisplayRect.Height()) DisplayRect.bottom -= up;
        if (!IsAllZero(b)) {
          // Labels at the ends of the axis can reach past it; the rectangle gives way by as much
          // as they overhang the original one.
          const int right = b.right - entry.right;
          if (right > 0 && right < DisplayRect.Width()) DisplayRect.right -= right;
          const int left = entry.left - b.left;
          if (left > 0 && left < DisplayRect.Width()) DisplayRect.left += left;
        }
      }
    }
    // Comes after X, so the Y axis already stands at the left edge that the X labels may have
    // moved.
    if (GraphStyle.GetShowYLabels() && yScale) {
      yScale->SetPointStart(CPoint(DisplayRect.left, DisplayRect.bottom));
      // Starts at the bottom and ends at the top, so that ascending values climb the axis.
      yScale->SetPointEnd(CPoint(DisplayRect.left, DisplayRect.top));
      yScale->BeginDraw(dc, wnd);
      yScale->MarginX = GetTickSize() * 5 * 0.25;
      yScale->CreateLabels();
      const int m = DeviceCoord(yScale->GetMarginX());
      DrawAxisScale(yScale, pass);
      if (pass == 0 && measure) {
        RECT b;
        yScale->GetBlockRect(&b);
        // With entry.left at 10, labels 30 wide and a margin of 5, the data must start at 45. If
        // the X labels have already pushed the edge to 18, 27 pixels are added.
        const int right = entry.left + (b.right - b.left + m) - DisplayRect.left;
        if (right > 0 && right < DisplayRect.Width()) DisplayRect.left += right;
        if (!IsAllZero(b)) {
          const int down = DisplayRect.top - b.top;
          if (down > 0 && down < DisplayRect.Height()) DisplayRect.top += down;
        }
      }
    }
  }
}
