// Gantt bars: one row per pair of groups (start values, end values) counted
// from the bottom, one bar per index from its start to its end along a
// horizontal value or date axis. Step lines: each group's values joined by a
// horizontal then a vertical stroke, on the classic axes.
#include <algorithm>
#include <cmath>

#include "lxchart/display/qvgfeedbackpause.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"

void QVGraphDisplay::DrawGantt() {
  QVGraph* chart = GetParent();
  if (!HasDataToPlot() || !chart) {
    DrawEmpty();
    return;
  }
  const int rows = GroupCount / 2;
  if (rows == 0) return;
  const double L = DisplayRect.left, T = DisplayRect.top, R = DisplayRect.right, B = DisplayRect.bottom;
  const double h = (B - T) / rows;
  double t = h / 1.1;
  if (GraphStyle.GetExplicitSize()) {
    CDC* dc = GetDrawDC();
    const double wanted = (dc ? GetPrintScaleY(dc) : 1.0) * GraphStyle.MaxWidth;
    if (wanted >= 0.0 && wanted < t) t = wanted;
  }
  const double xf = (R - L) / YSpan;
  const double m = GetBaseValue();
  const int left = ToDevice(L), right = ToDevice(R);
  for (int r = 0; r < rows; ++r) {
    const int startGroup = FirstGroup + 2 * r, endGroup = startGroup + 1;
    QVGraphDataList* starts = chart->GetGroup(startGroup, FALSE);
    QVGraphDataList* ends = chart->GetGroup(endGroup, FALSE);
    if (!starts || !ends) continue;
    const int n = GetScopeItemCount(startGroup);
    const int top = ToDevice(B - (r * h + h * 0.5) - t * 0.5);
    const int bottom = ToDevice(t + top);
    for (int j = 0; j < n; ++j) {
      const int index = FirstIndex + j;
      QVGraphData* start = starts->ViewItem(index);
      QVGraphData* end = ends->ViewItem(index);
      double vs = 0.0, ve = 0.0;
      // A bar needs both ends; one without its end is not drawn to nowhere.
      if (!GetPlotValue(start, &vs) || !GetPlotValue(end, &ve)) continue;
      QVGraphStyle* style = GetItemStyle(start, startGroup);
      CurrentGroup = r + FirstGroup / 2;
      const int xs = Round(L + (vs - m) * xf), xe = Round(L + (ve - m) * xf);
      const int a = std::clamp(std::min(xs, xe), left, right);
      const int b = std::clamp(std::max(xs, xe), left, right);
      const int mid = a + (b - a) / 2;
      const int lowGroup = vs <= ve ? startGroup : endGroup;
      chart->AddRectFeedback(a, bottom, mid, top, lowGroup, index);
      chart->AddRectFeedback(mid, bottom, b, top, lowGroup == startGroup ? endGroup : startGroup, index);
      QVGFeedbackPause pause(chart);
      DrawDataObject(a, bottom, b, top, startGroup, index, style, 0, start);
    }
  }
}

void QVGraphDisplay::DrawGanttAxes() {
  // The horizontal axes with a group scale for the rows (the display steps
  // through its groups in pairs, so each label names a row's start group).
  DrawYXAxes();
}

void QVGraphDisplay::DrawStep() {
  QVGraph* chart = GetParent();
  if (!HasDataToPlot() || !chart) {
    DrawEmpty();
    return;
  }
  double L = DisplayRect.left, T = DisplayRect.top, R = DisplayRect.right, B = DisplayRect.bottom;
  if (HasClassicDepth()) TakeDepth(R, T);
  const double s = (R - L) / std::max(1, IndexCount - 1);
  const double ys = (B - T) / YSpan;
  const double m = GetBaseValue();
  const BOOL lineOnly = GetGraphType() == STEPLO;
  for (int g = FirstGroup; g <= LastGroup; ++g) {
    CurrentGroup = g;
    QVGraphDataList* list = chart->GetGroup(g, FALSE);
    if (!list) continue;
    const int n = GetScopeItemCount(g);
    BOOL started = FALSE;
    int px = 0, py = 0;
    for (int j = 0; j < n; ++j) {
      QVGraphData* item = list->ViewItem(FirstIndex + j);
      double v = 0.0;
      // Nulls are bridged: the next step starts from the last point drawn.
      if (!GetPlotValue(item, &v)) continue;
      const int x = ToDevice(j * s + 0.5) + (int)L;
      const int y = Round(B - (v - m) * ys);
      chart->AddPointFeedback(x, y, g, FirstIndex + j);
      QVGraphStyle* style = GetItemStyle(item, g);
      const DWORD object = style->GetObjectType();
      const BOOL marker = object == 0x200 || (object != 0 && object != 0x400 && !lineOnly);
      const BOOL line = object != 0 && object != 0x200;
      // The strokes first, so that the marker at their end lies on top.
      if (line && started) {
        const int type = style->GetLineType() == QVG_LINE_SOLID ? 1 : 0;
        DrawLine(px, py, x, py, style, CurrentGroup, type, nullptr);
        DrawLine(x, py, x, y, style, CurrentGroup, type, nullptr);
      }
      if (marker) DrawWiget(x, y, style, item);
      started = TRUE;
      px = x;
      py = y;
    }
  }
}
