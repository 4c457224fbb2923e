// Bubble and vector charts: XY points that carry a size (group triples x, y,
// size) or an arrow (group quadruples x, y and a direction with a length, or
// x, y and the offsets of the arrow's end). Sizes and lengths are in axis
// units or, with the explicit-size flag, in pixels relative to the largest.
#include <algorithm>
#include <cmath>
#include <vector>

#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphexception.h"

namespace {

constexpr double kEmptyRange = 2.220446e-16;
constexpr double kPi = 3.1415926;
// StyleB: bubble sizes and vector lengths in axis units (the bit pies read
// as labels inside).
constexpr DWORD kSizesInAxisUnits = QVG_B_PIE_LABELS_INSIDE;
// DrawDataObject codes of a square and a round bubble.
constexpr int kSquareBubble = 0x500;
constexpr int kRoundBubble = 0x1100;
// Object type of the arrow line: a line with its line ends.
constexpr DWORD kArrowObject = 0x1200;

// The item when it exists, is not null and holds a number; else nullptr.
QVGraphData* ValueAt(QVGraph* chart, int index, int group) {
  QVGraphData* item = chart->ReadDataItem(index, group);
  // The finite test keeps NaN and infinity out of the ranges, the size sort and the conversion to
  // pixels.
  if (!item || item->IsNull() || !std::isfinite(item->GetValue(FALSE))) return nullptr;
  return item;
}

BOOL IsSquare(QVGraphData* x) { return x->GetStyle()->GetObjectType() == 0x500; }

// Expects l <= r and t <= b. A shape that just touches the rectangle's edge still counts as
// inside.
BOOL Outside(double l, double t, double r, double b, const CRect& rect) {
  return r < rect.left || l > rect.right || b < rect.top || t > rect.bottom;
}

// The screen angle of a direction in degrees (0 up, clockwise).
double ScreenAngle(double direction) { return (90.0 - direction) / 180.0 * kPi; }

}  // namespace

// The sign of the size is dropped. For BUBBLE_AREA the radius follows the root of the size: 100
// gives 10 for a square and about 5.64 for a round bubble. For other types the size is the radius.
double QVGraphDisplay::GetBubbleRadius(double size, QVGraphData* x) {
  const double s = std::fabs(size);
  if (GetGraphType() != BUBBLE_AREA) return s;
  return IsSquare(x) ? std::sqrt(s) : std::sqrt(s / kPi);
}

// The explicit-size flag wins when both flags are set.
BOOL QVGraphDisplay::GetSizesInAxisUnits() const {
  return (GraphStyle.StyleB & kSizesInAxisUnits) && !GraphStyle.GetExplicitSize();
}

// Both checks throw before BeginXYRange starts a range. After that the order is begin, include
// each point, clamp, with autoX and autoY handed through all three steps. Groups left over after
// the last full triple are ignored: 7 groups make two triples.
void QVGraphDisplay::CalcBubbleRange() {
  if (GroupCount < 3) ThrowGraphException(QVGERR_INCOMPATIBLE_TYPE);
  if (GraphStyle.GetLogScale()) ThrowGraphException(QVGERR_NOT_LOGARITHMIC);
  BOOL autoX = TRUE, autoY = TRUE;
  if (!BeginXYRange(&autoX, &autoY)) return;
  QVGraph* chart = GetParent();
  const BOOL axisUnits = GetSizesInAxisUnits();
  for (int t = 0; chart && 3 * t + 2 < GroupCount; ++t) {
    const int g = FirstGroup + 3 * t;
    for (int index = FirstIndex; index <= LastIndex; ++index) {
      QVGraphData* x = ValueAt(chart, index, g);
      QVGraphData* y = ValueAt(chart, index, g + 1);
      QVGraphData* s = ValueAt(chart, index, g + 2);
      if (!x || !y || !s) continue;
      const double vx = x->GetValue(FALSE), vy = y->GetValue(FALSE);
      // In axis units the range must hold the whole bubble: x = 10 with radius 2 contributes 8 to
      // 12. Otherwise r is 0 and only the centre counts.
      const double r = axisUnits ? GetBubbleRadius(s->GetValue(FALSE), x) : 0.0;
      IncludeXY(vx - r, vx + r, vy - r, vy + r, autoX, autoY);
    }
  }
  ClampXYRange(autoX, autoY);
}

// Works in two passes: the first collects every triple with its size and finds the largest, the
// second draws in sorted order. The largest must be known before the first bubble is drawn,
// because explicit sizes are relative to it.
void QVGraphDisplay::DrawBubble() {
  QVGraph* chart = GetParent();
  CDC* dc = GetDrawDC();
  const double spanX = UserXScale.GetRange(), spanY = UserYScale.GetRange();
  // Written as !(span > limit) so that NaN also ends here. Both spans are divisors further down.
  if (!chart || !dc || !(spanX > kEmptyRange) || !(spanY > kEmptyRange) || !std::isfinite(spanX) ||
      !std::isfinite(spanY)) {
    DrawEmpty();
    return;
  }
  struct Bubble {
    double size;
    int index, group;
  };
  std::vector<Bubble> bubbles;
  double smax = 0.0;
  for (int t = 0; 3 * t + 2 < GroupCount; ++t) {
    const int g = FirstGroup + 3 * t;
    for (int index = FirstIndex; index <= LastIndex; ++index) {
      // A null size, or one that is not a number, is no size: the point shows as a cross.
      QVGraphData* s = ValueAt(chart, index, g + 2);
      const double size = s ? std::fabs(s->GetValue(FALSE)) : 0.0;
      smax = std::max(smax, size);
      bubbles.push_back({size, index, g});
    }
  }
  // Largest first, so that small bubbles lie over large ones.
  std::stable_sort(bubbles.begin(), bubbles.end(), [](const Bubble& a, const Bubble& b) { return a.size > b.size; });

  const BOOL explicitSize = GraphStyle.GetExplicitSize();
  // The pixel radius of the largest bubble, before print scaling; 20 when no positive width is
  // set.
  const double P = GraphStyle.MaxWidth > 0.0 ? GraphStyle.MaxWidth : 20.0;
  // Taking the smaller print scale for both directions keeps explicitly sized bubbles as high as
  // they are wide.
  const double sx = GetPrintScaleX(dc), sy = GetPrintScaleY(dc), m = std::min(sx, sy);
  const double L = DisplayRect.left, B = DisplayRect.bottom;
  // Pixels per axis unit, separate for x and y, so a round bubble in axis units becomes an ellipse
  // where the two differ.
  const double xf = (DisplayRect.right - L) / spanX, yf = (B - DisplayRect.top) / spanY;
  for (const Bubble& bubble : bubbles) {
    QVGraphData* x = ValueAt(chart, bubble.index, bubble.group);
    QVGraphData* y = ValueAt(chart, bubble.index, bubble.group + 1);
    if (!x || !y) continue;
    // Both radii use this point's own shape, so their ratio is consistent. For BUBBLE_AREA, size
    // 25 against a largest of 100 gives a ratio of 0.5, or 10 of 20 pixels.
    const double ref = GetBubbleRadius(smax, x), r = GetBubbleRadius(bubble.size, x);
    // Here CurrentGroup numbers the point, not the group: with 10 indexes, group offset 3 and
    // index 4 give 34. The product is formed in 64 bits and masked so that the result cannot be
    // negative.
    CurrentGroup = (int)(((long long)(bubble.group - FirstGroup) * IndexCount + bubble.index) & 0x7FFFFFFF);
    const int px = Round(L + (x->GetValue(FALSE) - UserXScale.Min) * xf);
    const int py = Round(B - (y->GetValue(FALSE) - UserYScale.Min) * yf);
    double rx = 0.0, ry = 0.0;
    BOOL big = FALSE;
    if (explicitSize) {
      // A radius below one pixel before print scaling leaves big unset and the point becomes a
      // cross. Testing ref first avoids dividing by zero when all sizes are 0.
      if (r >= 2.220446e-15 && ref > 0.0 && r / ref * P >= 1.0) {
        rx = ry = r / ref * P * m;
        big = TRUE;
      }
    } else {
      rx = r * xf;
      ry = r * yf;
      big = rx >= sx && ry >= sy;
    }
    if (!big) {
      DrawPointCross(px, py, bubble.group, bubble.index);
      continue;
    }
    // Drops only bubbles that lie wholly outside; one that overlaps the edge is still drawn.
    if (explicitSize ? Outside(px - rx, py - rx, px + rx, py + rx, DisplayRect)
                     : Outside(px - Round(rx), py - Round(ry), px + Round(rx), py + Round(ry), DisplayRect))
      continue;
    const int ex = Round(rx), ey = Round(ry);
    // The corners come from the rounded centre and rounded radii, which keeps the box symmetrical
    // about the point.
    DrawDataObject(ToDevice((double)px - ex), ToDevice((double)py - ey), ToDevice((double)px + ex),
                   ToDevice((double)py + ey), bubble.group, bubble.index, x->GetStyle(),
                   IsSquare(x) ? kSquareBubble : kRoundBubble, x);
  }
}

// Follows the same begin, include and clamp order as the bubble range, but over groups of four. An
// incomplete quadruple adds nothing.
void QVGraphDisplay::CalcVectorRange() {
  if (GroupCount < 4) ThrowGraphException(QVGERR_INCOMPATIBLE_TYPE);
  if (GraphStyle.GetLogScale()) ThrowGraphException(QVGERR_NOT_LOGARITHMIC);
  BOOL autoX = TRUE, autoY = TRUE;
  if (!BeginXYRange(&autoX, &autoY)) return;
  QVGraph* chart = GetParent();
  const int graph = GetGraphType();
  const BOOL axisUnits = GetSizesInAxisUnits();
  for (int q = 0; chart && q + 3 < GroupCount; q += 4) {
    const int g = FirstGroup + q;
    for (int index = FirstIndex; index <= LastIndex; ++index) {
      QVGraphData* x = ValueAt(chart, index, g);
      QVGraphData* y = ValueAt(chart, index, g + 1);
      QVGraphData* c = ValueAt(chart, index, g + 2);
      QVGraphData* d = ValueAt(chart, index, g + 3);
      if (!x || !y || !c || !d) continue;
      const double vx = x->GetValue(FALSE), vy = y->GetValue(FALSE);
      const double vc = c->GetValue(FALSE), vd = d->GetValue(FALSE);
      if (graph == VECTOR_OFFSET) {
        // Offsets may be negative, so the second bound can be smaller than the first.
        IncludeXY(vx, vx + vc, vy, vy + vd, autoX, autoY);
      } else if (!axisUnits) {
        // Lengths that are not in axis units say nothing about the range, so just the point
        // counts.
        IncludeXY(vx, vx, vy, vy, autoX, autoY);
      } else {
        // Direction 90 with length 5 reaches 5 units to the right; direction 0 reaches 5 units up.
        const double a = ScreenAngle(vc), dx = vd * std::cos(a), dy = vd * std::sin(a);
        if (graph == VECTOR_TAIL)
          IncludeXY(vx, vx + dx, vy, vy + dy, autoX, autoY);
        else
          IncludeXY(vx - dx / 2, vx + dx / 2, vy - dy / 2, vy + dy / 2, autoX, autoY);
      }
    }
  }
  ClampXYRange(autoX, autoY);
}

// Finds the longest arrow first, since explicit lengths are scaled against it, then turns each
// quadruple into a pixel offset and draws a symbol with an arrow, or a cross if the arrow is too
// short.
void QVGraphDisplay::DrawVector() {
  QVGraph* chart = GetParent();
  CDC* dc = GetDrawDC();
  const double spanX = UserXScale.GetRange(), spanY = UserYScale.GetRange();
  if (!chart || !dc || !(spanX > kEmptyRange) || !(spanY > kEmptyRange) || !std::isfinite(spanX) ||
      !std::isfinite(spanY)) {
    DrawEmpty();
    return;
  }
  const int graph = GetGraphType();
  const BOOL explicitSize = GraphStyle.GetExplicitSize();
  const double lmax = explicitSize ? GraphStyle.MaxWidth : 10.0;
  double vmax = 0.0;
  for (int q = 0; q + 3 < GroupCount; q += 4)
    for (int index = FirstIndex; index <= LastIndex; ++index)
      if (QVGraphData* d = ValueAt(chart, index, FirstGroup + q + 3)) vmax = std::max(vmax, std::fabs(d->GetValue(FALSE)));

  const double sx = GetPrintScaleX(dc), sy = GetPrintScaleY(dc), m = std::min(sx, sy);
  const double L = DisplayRect.left, B = DisplayRect.bottom;
  const double xf = (DisplayRect.right - L) / spanX, yf = (B - DisplayRect.top) / spanY;
  for (int q = 0; q + 3 < GroupCount; q += 4) {
    const int g = FirstGroup + q;
    for (int index = FirstIndex; index <= LastIndex; ++index) {
      QVGraphData* x = ValueAt(chart, index, g);
      QVGraphData* y = ValueAt(chart, index, g + 1);
      QVGraphData* c = ValueAt(chart, index, g + 2);
      QVGraphData* d = ValueAt(chart, index, g + 3);
      if (!x || !y || !c || !d) continue;
      // Counts arrows by quadruple and index offset: with 10 indexes, the third index of the
      // second quadruple is 12.
      CurrentGroup = (int)(((long long)(q / 4) * IndexCount + (index - FirstIndex)) & 0x7FFFFFFF);
      const int px = Round(L + (x->GetValue(FALSE) - UserXScale.Min) * xf);
      const int py = Round(B - (y->GetValue(FALSE) - UserYScale.Min) * yf);
      const double vc = c->GetValue(FALSE), vd = d->GetValue(FALSE);
      // The arrow as an offset from the point, in pixels.
      double ax = 0.0, ay = 0.0;
      BOOL cross = FALSE;
      if (graph == VECTOR_OFFSET) {
        ax = vc * xf;
        // Negated because screen y grows downwards while values grow upwards.
        ay = -vd * yf;
      } else if (std::fabs(vd) <= 2.220446e-14) {
        // A vector without length has no direction to show.
        cross = TRUE;
      } else {
        const double a = ScreenAngle(vc);
        if (explicitSize) {
          // With vd 5, vmax 20 and lmax 40 the arrow is 10 pixels long before print scaling. The
          // sign of vd is kept, so a negative length points the opposite way.
          const double length = vmax > 0.0 ? vd * lmax / vmax : 0.0;
          ax = sx * length * std::cos(a);
          ay = -sy * length * std::sin(a);
        } else {
          // Each component uses its own axis factor, so the tip lands on its axis position, and
          // the visible angle differs from the given one when xf and yf differ.
          ax = vd * xf * std::cos(a);
          ay = -vd * yf * std::sin(a);
        }
      }
      int x1 = px, y1 = py, x2 = 0, y2 = 0;
      // The point is the middle of the arrow here; in the other types the arrow starts at it.
      if (graph == VECTOR_CENTER) {
        x1 = Round(px - ax / 2);
        y1 = Round(py - ay / 2);
        x2 = Round(px + ax / 2);
        y2 = Round(py + ay / 2);
      } else {
        x2 = Round(px + ax);
        y2 = Round(py + ay);
      }
      if (cross || GetDistance(x1, y1, x2, y2) < 3.0 * m) {
        DrawPointCross(px, py, g, index);
        continue;
      }
      chart->AddPointFeedback(px, py, g, index);
      DrawSymbol(px, py, x->GetStyle(), x);
      // The tip reports the third group of the quadruple, so it can be told apart from the point
      // itself.
      chart->AddPointFeedback(x2, y2, g + 2, index);
      // A copy, because the object type set next must not change the item's own style.
      QVGraphStyle arrow(*x->GetStyle());
      arrow.SetObjectType(kArrowObject);
      DrawDataLine(x1, y1, x2, y2, &arrow, 8, x);
    }
  }
}
