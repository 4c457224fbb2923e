// Web (radar) charts: the indices of the scope are spokes round the centre,
// the first straight up and the others clockwise; each group is a closed
// line or a filled polygon whose distance from the centre is the value.
#include <algorithm>
#include <cmath>
#include <vector>

#include "lxchart/display/qvgplotreader.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/model/qvgraphexception.h"

namespace {

constexpr double kTwoPi = 6.2831852;
constexpr double kHalfPi = 1.5707963;

constexpr int kObjectNone = 0x000;
constexpr int kObjectMarkerOnly = 0x200;
constexpr int kObjectLineOnly = 0x400;

std::vector<double> WebSpokes(int count) {
  std::vector<double> a((size_t)std::max(count, 0));
  for (int k = 0; k < count; ++k) a[k] = k * (kTwoPi / count) - kHalfPi;
  return a;
}

}  // namespace

void QVGraphDisplay::DrawWebGrid() {
  if (IndexCount < 3) return;
  DrawRadialGrid(GetRadialFrame(), WebSpokes(IndexCount));
}

void QVGraphDisplay::DrawWebAxes() {
  QVGraph* chart = GetParent();
  const int first = FirstIndex;
  DrawRadialAxes(
      Scale, WebSpokes(IndexCount),
      [chart, first, this](int k) {
        QVGraphData* item = chart ? chart->ReadDataItem(first + k, 0) : nullptr;
        return item ? item->GetAnnotation(GetCountryCode()) : CString();
      },
      0.0);
}

void QVGraphDisplay::DrawWeb() {
  QVGraph* chart = GetParent();
  if (!chart || !HasDataToPlot()) {
    DrawEmpty();
    return;
  }
  const RadialFrame f = GetRadialFrame();
  if (f.r < 1.0) return;
  if (IndexCount < 3) ThrowGraphException(QVGERR_INCOMPATIBLE_TYPE);
  const BOOL log = GraphStyle.GetLogScale();
  const double base = GetBaseValue();
  const double unit = f.r / YSpan;
  const double step = kTwoPi / IndexCount;
  const BOOL area = GetGraphType() == AREAWEB;

  struct WebPoint {
    POINT p;
    QVGraphData* item;
  };
  std::vector<WebPoint> points;
  std::vector<POINT> outline;
  QVGPlotReader items(chart);
  for (int g = FirstGroup; g <= LastGroup; ++g) {
    CurrentGroup = g;
    QVGraphDataList* list = chart->GetGroup(g, FALSE);
    if (!list) continue;
    // A group shorter than the scope is drawn over its own items.
    const int n = std::clamp(chart->GetGroupSize(g, FALSE) - FirstIndex, 0, IndexCount);
    points.clear();
    for (int j = 0; j < n; ++j) {
      // A null item is drawn with its stored value; one that is not a number is left out.
      double raw = 0.0;
      BOOL null = FALSE;
      QVGraphData* item = items.Hold(FirstIndex + j, g, &raw, &null);
      const double v = log ? QVGraphData::LogOf(raw) : raw;
      if (!std::isfinite(v)) continue;
      // Below the axis minimum the point stays in the centre rather than
      // crossing it onto the opposite spoke.
      const POINT p = GetRadialPoint(f, j * step - kHalfPi, std::max(0.0, (v - base) * unit));
      chart->AddPointFeedback(p.x, p.y, g, FirstIndex + j);
      points.push_back({p, item});
    }
    if (points.empty()) continue;
    // The web closes with its first point again.
    points.push_back(points.front());

    if (area) {
      outline.clear();
      for (const WebPoint& p : points) outline.push_back(p.p);
      FillPolygon(outline.data(), (int)outline.size(), list->GetStyle(), 0);
      DrawPolyline(outline.data(), (int)outline.size(), list->GetStyle(), 0);
      continue;
    }
    const size_t last = points.size() - 1;
    for (size_t k = 0; k <= last; ++k) {
      const WebPoint& p = points[k];
      QVGraphStyle* style = p.item->GetStyle();
      const int type = (int)style->GetObjectType();
      if (type == kObjectNone) continue;
      if (type != kObjectLineOnly && k != last) DrawWiget(p.p.x, p.p.y, style, p.item);
      if (type != kObjectMarkerOnly && k > 0) {
        const POINT& q = points[k - 1].p;
        DrawLine(q.x, q.y, p.p.x, p.p.y, style, CurrentGroup, style->GetLineType() == QVG_LINE_SOLID, nullptr);
      }
    }
  }
}
