// Financial charts. Stock bars run from an item's recorded high to its
// recorded low in two boxes split at the current value, or as two bands per
// group; candles and high-low-open-close bars read groups in quadruples
// (high, low, open, close) and draw one candle per index and quadruple.
#include <cmath>
#include <vector>

#include "lxchart/display/qvgfeedbackpause.h"
#include "lxchart/display/qvgplotreader.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/model/qvgraphexception.h"

namespace {

// Body colours by quadruple, rising (A) and falling (B).
constexpr COLORREF kCandleRising[8] = {0xFF0000, 0x80FF00, 0xC0C0FF, 0x00FFFF,
                                       0xFFFF00, 0xFF00FF, 0x8000FF, 0x00FF80};
// Has to keep the same length as kCandleRising, because DrawCandle uses one index from 0 to 7 for
// both.
constexpr COLORREF kCandleFalling[8] = {0x800000, 0x008000, 0x0000FF, 0x008080,
                                        0xFF8000, 0x800080, 0x000080, 0x0080FF};

// Replaces only the interior bits and keeps the rest of the style word.
void SetInterior(QVGraphStyle& style, DWORD interior) { style.Style = (style.Style & ~QVG_INTERIOR_MASK) | interior; }

void SetDataKind(QVGraphStyle& style) { style.StyleC = (style.StyleC & ~QVG_STYLEKIND_MASK) | QVG_KIND_DATA; }

// The pen a stock group outlines with, selected for the group's scope.
class PenSelection {
public:
  // With no device context or no pen nothing is selected, m_old stays null and the destructor has
  // nothing to undo.
  PenSelection(CDC* dc, CPen* pen) : m_dc(dc), m_old(dc && pen ? dc->SelectObject(pen) : nullptr) {}
  ~PenSelection() {
    if (m_old) m_dc->SelectObject(m_old);
  }
  // A copy would select the old pen a second time, possibly after another pen had taken its place.
  PenSelection(const PenSelection&) = delete;
  PenSelection& operator=(const PenSelection&) = delete;

private:
  CDC* m_dc;
  CPen* m_old;
};

}  // namespace

void QVGraphDisplay::DrawStock() {
  QVGraph* chart = GetParent();
  if (!HasDataToPlot() || !chart) {
    DrawEmpty();
    return;
  }
  double L = DisplayRect.left, T = DisplayRect.top, R = DisplayRect.right, B = DisplayRect.bottom;
  if (HasClassicDepth()) TakeDepth(R, T);
  const BOOL log = GraphStyle.GetLogScale();
  // Pixels per axis unit: 300 pixels over a span of 60 give 5, so a value 30 above the base lies
  // 150 pixels over the bottom edge.
  const double ys = (B - T) / YSpan;
  const double base = GetBaseValue();
  // Used for highs and lows, which are stored as plain values and need the logarithm taken here.
  // Values from GetPlotValue go into the same formula without it.
  auto toY = [&](double v) { return Round(B - ((log ? QVGraphData::LogOf(v) : v) - base) * ys); };
  const double width = R - L;
  QVGPlotReader items(chart);

  if (GetGraphType() == AREASTOCK) {
    // A single index has no step between nodes: its bands stand at the left edge.
    const double s = IndexCount > 1 ? width / (IndexCount - 1) : width;
    std::vector<POINT> upper, lower;
    // Room for the values going out, the highs or lows coming back and one closing point, so three
    // items need 7.
    upper.reserve(2 * (size_t)IndexCount + 1);
    lower.reserve(2 * (size_t)IndexCount + 1);
    for (int w = 0; w < GroupCount; ++w) {
      const int g = FirstGroup + w;
      QVGraphDataList* list = chart->GetGroup(g, FALSE);
      // A missing group is skipped, yet the colours do not shift, as they are numbered from its
      // position w.
      if (!list) continue;
      upper.clear();
      lower.clear();
      const int n = GetScopeItemCount(g);
      for (int u = 0; u < n; ++u) {
        double v = 0.0;
        // The loop back applies the same test, so both halves of the outline cover the same items.
        if (!GetPlotValue(items.Read(FirstIndex + u, g), &v)) continue;
        const POINT p{ToDevice(u * s + L), Round(B - (v - base) * ys)};
        upper.push_back(p);
        lower.push_back(p);
      }
      // With no points there would be no front element to close the outline with below.
      if (upper.empty()) continue;
      // Back along the highs and the lows of the same items, so that each
      // list closes into a band around the values.
      for (int u = n - 1; u >= 0; --u) {
        QVGraphData* item = items.Read(FirstIndex + u, g);
        double v = 0.0;
        if (!GetPlotValue(item, &v)) continue;
        const CScale* hl = item->GetHiLoScale();
        const int x = ToDevice(u * s + L);
        upper.push_back({x, toY(hl->Max)});
        lower.push_back({x, toY(hl->Min)});
      }
      upper.push_back(upper.front());
      lower.push_back(lower.front());
      const QVGraphStyle* listStyle = list->GetStyle();
      const DWORD interior = listStyle->GetInterior();
      auto drawBand = [&](std::vector<POINT>& points, COLORREF colour, const CString& image, int autoGroup) {
        // Each band gets a fresh style. Interior 0x20 takes the band's own colour and 0x60 its own
        // image; any other falls back to 0x10, for which CurrentGroup is set first.
        QVGraphStyle local;
        SetDataKind(local);
        if (interior == 0x20) {
          SetInterior(local, 0x20);
          local.RGBColorA = colour;
        } else if (interior == 0x60) {
          SetInterior(local, 0x60);
          // A different image clears the loaded flag, which would otherwise vouch for the wrong
          // picture.
          if (local.Image != image) local.StyleB &= ~QVG_B_IMAGE_LOADED;
          local.Image = image;
        } else {
          SetInterior(local, 0x10);
          CurrentGroup = autoGroup;
        }
        FillPolygon(points.data(), (int)points.size(), &local, 0);
        DrawPolyline(points.data(), (int)points.size(), &local, 0);
      };
      // The two bands take separate fields of the one group style, and the numbers 2w and 2w + 1
      // keep their automatic colours apart from each other and from those of other groups.
      drawBand(upper, listStyle->RGBColorA, listStyle->Image, 2 * w);
      drawBand(lower, listStyle->RGBColorB, listStyle->BitmapName, 2 * w + 1);
    }
    return;
  }

  // The product is formed as a double, so that large counts cannot overflow an int.
  const double b = GetBarThickness(width / ((double)GroupCount * IndexCount), TRUE);
  const double t = width / IndexCount;
  // Centres the bars of an index in its slot: 600 pixels for 3 indexes make slots of 200, and two
  // bars 80 wide start at 20 and 100, leaving 20 free on each side.
  const double o = t * 0.5 - b * GroupCount * 0.5;
  for (int i = 0; i < GroupCount; ++i) {
    const int g = FirstGroup + i;
    QVGraphDataList* list = chart->GetGroup(g, FALSE);
    if (!list) continue;
    const QVGraphStyle* listStyle = list->GetStyle();
    // Stays selected for all items of this group; the destructor restores the old pen before the
    // next group, also on an early exit.
    PenSelection pen(GetDrawDC(), GetPen(PS_SOLID, 1, listStyle->RGBFrameColor));
    const int n = GetScopeItemCount(g);
    for (int j = 0; j < n; ++j) {
      QVGraphData* item = items.Read(FirstIndex + j, g);
      double v = 0.0;
      if (!GetPlotValue(item, &v)) continue;
      const CScale* hl = item->GetHiLoScale();
      if (!std::isfinite(hl->Min) || !std::isfinite(hl->Max)) continue;
      const int x0 = ToDevice(j * t + o + i * b + L);
      // Measured from the rounded x0 rather than from the exact position, so that bar widths do
      // not vary with the position.
      const int x1 = ToDevice(b + x0);
      const int vy = Round(B - (v - base) * ys);
      const int hy = toY(hl->Max), ly = toY(hl->Min);
      auto drawBox = [&](int ya, int yb, BOOL second, int autoGroup) {
        QVGraphStyle local;
        SetDataKind(local);
        if (listStyle->GetInterior() == 0x20) {
          SetInterior(local, 0x20);
          local.RGBColorA = listStyle->GetFillColor(second);
        } else {
          SetInterior(local, 0x10);
          CurrentGroup = autoGroup;
        }
        // The two edges are sorted because either may be the upper one on the screen.
        DrawDataObject(x0, std::min(ya, yb), x1, std::max(ya, yb), g, FirstIndex + j, &local, 0, nullptr);
      };
      drawBox(vy, hy, FALSE, 2 * i);
      drawBox(vy, ly, TRUE, 2 * i + 1);
      QVGraphStyle marker;
      SetDataKind(marker);
      SetInterior(marker, 0x10);
      // Set again because drawBox may have left its own automatic number here.
      CurrentGroup = g;
      const int xm = ToDevice(b * 0.5 + x0);
      // The smaller Y is the higher point on the screen, so the marker sits at the value, or at
      // the low should that lie above it.
      const int y = std::min(vy, ly);
      chart->AddPointFeedback(xm, y, g, FirstIndex + j);
      DrawWiget(xm, y, &marker, item);
    }
  }
}

void QVGraphDisplay::DrawCandle() {
  QVGraph* chart = GetParent();
  if (!HasDataToPlot() || !chart) {
    DrawEmpty();
    return;
  }
  // Groups are read four at a time, so a count such as 6 cannot be split into whole candles. The
  // empty chart is handled first and does not throw.
  if (GroupCount < 4 || GroupCount % 4 != 0) ThrowGraphException(QVGERR_INCOMPATIBLE_TYPE);
  double L = DisplayRect.left, T = DisplayRect.top, R = DisplayRect.right, B = DisplayRect.bottom;
  if (HasClassicDepth()) TakeDepth(R, T);
  const int graph = GetGraphType();
  const int Q = GroupCount / 4;
  const double width = R - L;
  const double b = GetBarThickness(width / ((double)Q * IndexCount), TRUE);
  const double t = width / IndexCount;
  // Centres the Q candles of an index in its slot, as DrawStock does with its bars.
  const double o = t * 0.5 - 0.5 * Q * b;
  const double ys = (B - T) / YSpan;
  // On a log axis with a minimum at or below zero the axis starts at 1e-3.
  const double base = GetBaseValue();
  QVGPlotReader items(chart);
  for (int i = 0; i < IndexCount; ++i) {
    const int index = FirstIndex + i;
    for (int k = 0; k < Q; ++k) {
      // Quadruple k starts four groups further on: with FirstGroup 0, the second one reads groups
      // 4 to 7.
      const int first = FirstGroup + 4 * k;
      // high, low, open, close; the candle's style is its high's.
      double values[4] = {};
      QVGraphStyle* style = nullptr;
      BOOL complete = TRUE;
      // Stops at the first missing value. The style is taken in the first round, so it is set
      // whenever the candle turns out complete.
      for (int q = 0; q < 4 && complete; ++q) {
        QVGraphData* item = items.Read(index, first + q);
        if (q == 0) style = item->GetStyle();
        complete = GetPlotValue(item, &values[q]);
      }
      // A candle needs all four values; one without a high (or any other of
      // them) is left out rather than drawn from a value that is not there.
      if (!complete) continue;
      // When the low byte of the high's style is zero, the style of the group holding the highs is
      // used instead.
      if ((style->Style & 0xFF) == 0) {
        QVGraphDataList* list = chart->GetGroup(first, FALSE);
        if (list) style = list->GetStyle();
      }
      int y[4];
      for (int q = 0; q < 4; ++q) y[q] = Round(B - (values[q] - base) * ys);
      const int colour = FirstGroup + k;
      CurrentGroup = colour;
      const int x0 = ToDevice(i * t + o + k * b + L);
      const int x1 = ToDevice(x0 + b);
      const int xm = ToDevice(x0 + b * 0.5);
      // Each of the four values is registered under its own group, so a point leads back to the
      // item it came from. This is done before the feedback pause below is created, which then
      // lasts until the end of this candle, including the continue.
      chart->AddPointFeedback(xm, y[0], first, index);
      chart->AddPointFeedback(xm, y[2], first + 2, index);
      chart->AddPointFeedback(xm, y[1], first + 1, index);
      chart->AddPointFeedback(xm, y[3], first + 3, index);
      QVGFeedbackPause pause(chart);
      DrawLine(xm, y[0], xm, y[1], style, colour, 0, nullptr);
      // The open is a tick to the left of the high-low line and the close a tick to its right;
      // this form has no body.
      if (graph == HILO_OPENCLOSE) {
        DrawLine(x0, y[2], xm, y[2], style, colour, 0, nullptr);
        DrawLine(xm, y[3], x1, y[3], style, colour, 0, nullptr);
        continue;
      }
      const double open = values[2], close = values[3];
      // Adding 8 before the second remainder keeps the index within 0 to 7 for a negative number:
      // -3 % 8 is -3 in C++, which becomes 5.
      const int table = ((colour % 8) + 8) % 8;
      QVGraphStyle local;
      QVGraphStyle* body = style;
      // Only interior 0x10 has its colours picked from the tables; any other style paints the body
      // as it stands.
      if (style->GetInterior() == 0x10) {
        body = &local;
        if (graph == CANDLE) {
          SetInterior(local, 0x20);
          // The comparison is strict, so a candle that closes where it opened takes the falling
          // colour.
          local.RGBColorA = close > open ? kCandleRising[table] : kCandleFalling[table];
        } else if (open == close) {
          SetInterior(local, 0x20);
          local.RGBColorA = kCandleFalling[table];
        } else {
          // The other body form uses both colours of the table slot and swaps them with the
          // direction of the price.
          SetInterior(local, 0x30);
          const BOOL down = open > close;
          local.RGBColorA = down ? kCandleFalling[table] : kCandleRising[table];
          local.RGBColorB = down ? kCandleRising[table] : kCandleFalling[table];
        }
      }
      // The open edge goes first and the close edge second, unsorted, so the first Y is the lower
      // one on the screen when the price rose.
      DrawDataObject(x0, y[2], x1, y[3], colour, index, body, 0, nullptr);
    }
  }
}
