// Line, area and freestyle charts: points at the index nodes or slot centres,
// joined, filled down to the baseline or drawn as each item's style says.
#include <algorithm>
#include <cmath>
#include <vector>

#include "lxchart/display/qvgcolumnreducer.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgitemcursor.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"

namespace {
// A solid line type draws in the group's index pen on a line-only chart.
DWORD LineOnlyStyleWord(const QVGraphStyle* style) {
  const DWORD word = style->Style;
  return (word & QVG_LINETYPE_MASK) == QVG_LINE_SOLID ? (word & ~QVG_LINETYPE_MASK) | QVG_LINE_AUTO : word;
}
}  // namespace

void QVGraphDisplay::DrawLineGraph() {
  QVGraph* chart = GetParent();
  if (!HasDataToPlot() || !chart) {
    DrawEmpty();
    return;
  }
  double L = DisplayRect.left, T = DisplayRect.top, R = DisplayRect.right, B = DisplayRect.bottom;
  if (HasClassicDepth()) TakeDepth(R, T);
  const double p = (B - T) / YSpan;
  const double xstep = IndexCount < 2 ? R - L : (R - L) / (IndexCount - 1);
  const BOOL log = GraphStyle.GetLogScale();
  // A log axis always starts above zero (the log rounding sees to it).
  const double b = log ? std::log10(Scale.Min > 0.0 ? Scale.Min : 0.001) : Scale.Min;
  const BOOL lineOnly = GetGraphType() == LINEONLY;
  const BOOL breakAtNull = GraphStyle.GetStyleABit18();
  const LineMapping map{L, B, b, p, xstep, log, breakAtNull};
  LineRun run;
  for (int g = FirstGroup; g <= LastGroup; ++g) {
    CurrentGroup = g;
    QVGraphDataList* list = chart->GetGroup(g, FALSE);
    if (!list) continue;
    const int count = GetScopeItemCount(g);
    int stride = 1;
    if (GraphStyle.GetThinOutPoints() && DisplayRect.Width() > 0)
      stride = std::max(1, count / DisplayRect.Width());
    if (lineOnly && list->HasPlainItemsOnly()) {
      DrawPlainLine(list, count, stride, map);
      continue;
    }
    if (lineOnly) run.points.reserve((size_t)std::min(count / stride + 1, kLineRunChunk));
    BOOL started = FALSE;
    int px = 0, py = 0;
    QVGItemCursor items(list, FirstIndex, stride);
    for (int t = 0; t < count; t += stride) {
      QVGraphData* item = items.Next();
      double v = 0.0;
      if (!GetPlotValue(item, &v)) {
        if (breakAtNull) {
          started = FALSE;
          DrawLineRun(run);
        }
        continue;
      }
      const int x = Round(t * xstep) + (int)L;
      const int y = Round(B - (v - b) * p);
      chart->AddPointFeedback(x, y, g, FirstIndex + t);
      QVGraphStyle* style = item->GetStyle();
      if (lineOnly) {
        if (started) AddLineSegment(run, px, py, x, y, item);
        // A tag lies on the line drawn so far.
        if (HasDataTag(item)) {
          DrawLineRun(run);
          run.points.push_back({x, y});
        }
        DrawTag(x, y, item);
      } else if (style->GetObjectType() != 0) {
        if (started)
          DrawDataLine(px, py, x, y, style, 1, item);
        else
          DrawDataLine(x, y, x, y, style, 0, item);
      }
      started = TRUE;
      px = x;
      py = y;
    }
    DrawLineRun(run);
  }
}


void QVGraphDisplay::DrawPlainLine(QVGraphDataList* list, int count, int stride, const LineMapping& map) {
  QVGraph* chart = GetParent();
  // Every item of the group draws alike, in a plain item's style and with no
  // tag, so the points go from the values straight into one run.
  QVGraphData plain;
  QVGraphStyle* style = plain.GetStyle();
  LineRun run;
  run.item = &plain;
  run.style = LineOnlyStyleWord(style);
  run.frameWidth = style->FrameWidth;
  run.frameColor = style->RGBFrameColor;
  const DWORD saved = style->Style;
  style->Style = run.style;
  // Far more points than pixel columns stroke as fewer points per column.
  const bool reduce = count / stride > 2 * std::max(1, DisplayRect.Width()) && GetThinSolidPen(style, CurrentGroup, 0);
  style->Style = saved;
  QVGColumnReducer columns(run.points);
  // A long run is stroked in pieces that join exactly.
  auto strokePiece = [&] {
    if ((int)run.points.size() >= kLineRunChunk) {
      const POINT last = run.points.back();
      DrawLineRun(run);
      run.points.push_back(last);
    }
  };
  auto add = [&](const POINT* points, int n) {
    if (reduce) {
      columns.Add(points, (size_t)n);
      strokePiece();
      return;
    }
    for (int k = 0; k < n; ++k) {
      run.points.push_back(points[k]);
      strokePiece();
    }
  };
  auto end = [&] {
    columns.End();
    DrawLineRun(run);
  };
  // The points are taken a block at a time: mapped in a pass of their own,
  // recorded for hit tests at once, then stroked. The nulls that break the
  // line are kept as the places in the block they break it at.
  std::vector<POINT> block(kPointBlock);
  std::vector<int> indexes(kPointBlock);
  std::vector<int> breaks;
  breaks.reserve(kPointBlock + 1);
  // Everything the mapping reads is held here, where the block's stores
  // cannot reach it.
  const LineMapping m = map;
  const double* values = list->GetValueArray();
  const long long size = list->GetCount(), first = FirstIndex;
  const int limit = GetDeviceLimit(), left = (int)m.left;
  // Positions are worked out for a stretch of steps in one pass with no
  // branches, then the points drop the nulls; the counters stay out of
  // memory, as nothing takes their addresses.
  std::vector<double> plotted(kPointBlock);
  std::vector<int> xs(kPointBlock), ys(kPointBlock);
  const long long inValues = std::max(0LL, size - first);  // steps t below this lie within the values
  auto mapBlock = [&](int& next) {
    int n = 0, t = next;
    breaks.clear();
    while (t < count && n < kPointBlock) {
      if (t >= inValues) {
        if (m.breakAtNull && (breaks.empty() || breaks.back() != n)) breaks.push_back(int{n});
        t += stride;
        continue;
      }
      const long long end = std::min<long long>(count, inValues);
      const int steps = (int)std::min<long long>(kPointBlock - n, (end - t + stride - 1) / stride);
      for (int k = 0; k < steps; ++k) {
        const int at = t + k * stride;
        const double raw = values[first + at];
        const double v = m.log ? QVGraphData::LogOf(raw) : raw;
        plotted[k] = v;
        xs[k] = Round(at * m.xstep, limit) + left;
        ys[k] = Round(m.bottom - (v - m.base) * m.pixelsPerUnit, limit);
      }
      for (int k = 0; k < steps; ++k) {
        const long long i = first + t + (long long)k * stride;
        if (list->IsNullAt((INT_PTR)i) || !std::isfinite(plotted[k])) {
          // Nulls in a row break the line once.
          if (m.breakAtNull && (breaks.empty() || breaks.back() != n)) breaks.push_back(int{n});
          continue;
        }
        block[n] = {xs[k], ys[k]};
        indexes[n++] = (int)i;
      }
      t += steps * stride;
    }
    next = t;
    return n;
  };
  for (int t = 0; t < count;) {
    const int n = mapBlock(t);
    chart->AddPointFeedbacks(block.data(), indexes.data(), n, CurrentGroup);
    int from = 0;
    for (int at : breaks) {
      add(block.data() + from, at - from);
      end();
      from = at;
    }
    add(block.data() + from, n - from);
  }
  end();
}

BOOL QVGraphDisplay::HasDataTag(QVGraphData* item) {
  const DWORD kind = (item->GetStyle()->StyleC >> 4) & 0xF;
  return kind == 2 || kind == 5 || kind == 6;
}

void QVGraphDisplay::AddLineSegment(LineRun& run, int x1, int y1, int x2, int y2, QVGraphData* item) {
  QVGraphStyle* style = item->GetStyle();
  const DWORD word = LineOnlyStyleWord(style);
  const DWORD lineType = word & QVG_LINETYPE_MASK;
  // Ribbons and pattern pens draw line by line.
  if (lineType == QVG_LINE_NONE || lineType == QVG_LINE_BITMAP || (word & QVG_OBJECTTYPE_MASK) == 0xB00) {
    DrawLineRun(run);
    const DWORD saved = style->Style;
    style->Style = word;
    DrawLine(x1, y1, x2, y2, style, CurrentGroup, 0, item);
    style->Style = saved;
    return;
  }
  if (!run.points.empty() && (run.style != word || run.frameWidth != style->FrameWidth ||
                              run.frameColor != style->RGBFrameColor))
    DrawLineRun(run);
  if (run.points.empty()) run.points.push_back({x1, y1});
  run.points.push_back({x2, y2});
  run.item = item;
  run.style = word;
  run.frameWidth = style->FrameWidth;
  run.frameColor = style->RGBFrameColor;
  // A long run is stroked in pieces that stay in the cache; the next piece
  // starts where this one ends, which sets the same pixels.
  if ((int)run.points.size() >= kLineRunChunk) {
    DrawLineRun(run);
    run.points.push_back({x2, y2});
  }
}

void QVGraphDisplay::DrawLineRun(LineRun& run) {
  if (run.points.size() >= 2) {
    QVGraphStyle* style = run.item->GetStyle();
    const DWORD saved = style->Style;
    style->Style = run.style;
    DrawLines(run.points.data(), (int)run.points.size(), style, CurrentGroup, 0, run.item);
    style->Style = saved;
  }
  run.points.clear();
}

void QVGraphDisplay::DrawArea() {
  QVGraph* chart = GetParent();
  if (!HasDataToPlot() || !chart) {
    DrawEmpty();
    return;
  }
  struct Keyed {
    double average;
    int group;
  };
  std::vector<Keyed> order;
  order.reserve((size_t)GroupCount);
  for (int g = FirstGroup; g <= LastGroup; ++g) order.push_back({chart->GetAverage(FirstIndex, LastIndex, g), g});
  if (GraphStyle.GetSortAreaGroups())
    std::stable_sort(order.begin(), order.end(), [](const Keyed& a, const Keyed& b) { return a.average > b.average; });

  const double L = DisplayRect.left, T = DisplayRect.top, R = DisplayRect.right, B = DisplayRect.bottom;
  const double xstep = IndexCount < 2 ? R - L : (R - L) / (IndexCount - 1);
  const double p = (B - T) / YSpan;
  const BOOL log = GraphStyle.GetLogScale();
  const double b = GetBaseValue();
  const int baseY = (log || !(Scale.Min < 0.0 && Scale.Max > 0.0)) ? Round(B) : Round(B + Scale.Min * p);
  std::vector<POINT> points;
  points.reserve((size_t)IndexCount + 3);
  for (const Keyed& k : order) {
    const int g = k.group;
    CurrentGroup = g;
    QVGraphDataList* list = chart->GetGroup(g, FALSE);
    if (!list) continue;
    points.clear();
    const int count = GetScopeItemCount(g);
    for (int j = 0; j < count; ++j) {
      QVGraphData* item = list->ViewItem(FirstIndex + j);
      double v = 0.0;
      if (!GetPlotValue(item, &v)) continue;
      const POINT pt{ToDevice(j * xstep + 0.5) + (int)L, Round(B - (v - b) * p)};
      points.push_back(pt);
      chart->AddPointFeedback(pt.x, pt.y, g, FirstIndex + j);
    }
    // A group without a point in the scope has no area.
    if (points.empty()) continue;
    const POINT first = points.front();
    points.push_back({points.back().x, baseY});
    points.push_back({first.x, baseY});
    points.push_back(first);
    QVGraphStyle* style = list->GetStyle();
    FillPolygon(points.data(), (int)points.size(), style, 0);
    if (style->GetLineType() != 0) DrawPolyline(points.data(), (int)points.size(), style, 0);
  }
}

void QVGraphDisplay::DrawFreestyle() {
  QVGraph* chart = GetParent();
  if (!HasDataToPlot() || !chart) {
    DrawEmpty();
    return;
  }
  const double L = DisplayRect.left, T = DisplayRect.top, R = DisplayRect.right, B = DisplayRect.bottom;
  const double s = (R - L) / IndexCount;
  double d = s / 1.1;
  if (GraphStyle.GetExplicitSize()) {
    CDC* dc = GetDrawDC();
    d = std::min(GraphStyle.MaxWidth * (dc ? GetPrintScaleX(dc) : 1.0), s);
    if (!(d >= 0.0)) d = s;
  }
  const double p = (B - T) / YSpan;
  const BOOL log = GraphStyle.GetLogScale();
  const double b = GetBaseValue();
  const int baseY = (!log && Scale.Min < 0.0 && Scale.Max > 0.0) ? Round(B + Scale.Min * p) : (int)B;
  for (int g = FirstGroup; g <= LastGroup; ++g) {
    CurrentGroup = g;
    QVGraphDataList* list = chart->GetGroup(g, FALSE);
    if (!list) continue;
    const int count = GetScopeItemCount(g);
    BOOL started = FALSE;
    int px = 0, py = 0;
    for (int j = 0; j < count; ++j) {
      QVGraphData* item = list->ViewItem(FirstIndex + j);
      double v = 0.0;
      if (!GetPlotValue(item, &v)) continue;
      const int x = ToDevice(L + j * s + s / 2);
      const int y = Round(B - p * (v - b));
      QVGraphStyle* style = item->GetStyle();
      switch (style->GetObjectType()) {
        case 0x200:
        case 0x300:
        case 0x400:
        case 0xB00:
          if (started) DrawLine(px, py, x, y, style, g, style->GetLineType() == QVG_LINE_SOLID ? 1 : 0, item);
          chart->AddPointFeedback(x, y, g, FirstIndex + j);
          DrawWiget(x, y, style, item);
          break;
        case 0x500:
        case 0x600:
        case 0xA00:
          DrawDataObject(ToDevice(x - d / 2), y, ToDevice(x + d / 2), baseY, g, FirstIndex + j, style, 0, item);
          break;
        default: break;
      }
      started = TRUE;
      px = x;
      py = y;
    }
  }
}
