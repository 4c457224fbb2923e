// Vertical and horizontal bars, plain (the groups of one index side by side
// in its slot) and stacked (the groups' values as levels of one bar).
#include <algorithm>
#include <vector>

#include "lxchart/display/qvgplotreader.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraphdata.h"

// Bars are laid out in slots, one per index across the display rectangle, and a value is turned
// into pixels by a factor taken from YSpan. The plain forms work out one baseline and draw a bar
// for each group with a plottable value. The stacked forms share one routine that sorts an index's
// values and draws the stretches between neighbours. Each draw sets CurrentGroup just before
// calling DrawDataObject. TakeDepth has to come before the slot width and the pixel factor, since
// both are computed from the edges passed to it.
void QVGraphDisplay::DrawVBar() {
  QVGraph* chart = GetParent();
  if (!HasDataToPlot() || !chart) {
    DrawEmpty();
    return;
  }
  double L = DisplayRect.left, T = DisplayRect.top, R = DisplayRect.right, B = DisplayRect.bottom;
  int objectType = 0;
  if (GetGraphType() == EX_VBAR || HasClassicDepth()) {
    TakeDepth(R, T);
    objectType = 0x600;
  }
  // With 600 pixels, 3 indexes and 2 groups, w is 200. If the thickness c comes out as 80, the
  // bars of index 1 start at 220 and 300 from L, centred in their slot.
  const double w = (R - L) / IndexCount;
  const double c = GetBarThickness((R - L) / ((double)GroupCount * IndexCount), TRUE);
  const double p = (B - T) / YSpan;
  const double b = GetBaseValue();
  const int bottom = Round(B - GetBarBaselineOffset(p, B - T));
  QVGPlotReader items(chart);
  for (int i = 0; i < IndexCount; ++i) {
    for (int j = 0; j < GroupCount; ++j) {
      const int g = FirstGroup + j;
      QVGraphData* item = items.Read(FirstIndex + i, g);
      double v = 0.0;
      // Positions come from i and j, not from a running count, so a skipped item leaves its place
      // empty and the other bars stay put.
      if (!GetPlotValue(item, &v)) continue;
      QVGraphStyle* style = GetItemStyle(item, g);
      CurrentGroup = g;
      const int left = ToDevice(i * w + (w / 2 - c * GroupCount / 2) + j * c + L);
      // Taken from the converted left edge, so the width does not vary with the fraction lost
      // there.
      const int right = ToDevice(c + left);
      DrawDataObject(left, Round(B - p * (v - b)), right, bottom, g, FirstIndex + i, style, objectType, item);
    }
  }
}

// The vertical layout turned on its side: slots count upwards from the bottom edge and values grow
// to the right from the baseline.
void QVGraphDisplay::DrawHBar() {
  QVGraph* chart = GetParent();
  if (!HasDataToPlot() || !chart) {
    DrawEmpty();
    return;
  }
  double L = DisplayRect.left, T = DisplayRect.top, R = DisplayRect.right, B = DisplayRect.bottom;
  int objectType = 0;
  if (GetGraphType() == EX_HBAR || HasYXDepth()) {
    TakeDepth(R, T);
    objectType = 0x600;
  }
  const double h = (B - T) / IndexCount;
  const double t = GetBarThickness((B - T) / ((double)GroupCount * IndexCount), FALSE);
  const double p = (R - L) / YSpan;
  const double b = GetBaseValue();
  const int left = Round(L + GetBarBaselineOffset(p, R - L));
  QVGPlotReader items(chart);
  for (int i = 0; i < IndexCount; ++i) {
    for (int j = 0; j < GroupCount; ++j) {
      const int g = FirstGroup + j;
      // Groups of different lengths draw as the vertical bars do: a missing item is skipped.
      QVGraphData* item = items.Read(FirstIndex + i, g);
      double v = 0.0;
      if (!GetPlotValue(item, &v)) continue;
      QVGraphStyle* style = GetItemStyle(item, g);
      CurrentGroup = g;
      // The lower edge of the bar. With B 400, h 100, t 40 and two groups, index 1 gives 290 for
      // the first group and 250 for the second.
      const int c = ToDevice(B - i * h - (h / 2 - t * GroupCount / 2) - t * j);
      DrawDataObject(left, ToDevice(c - t), Round(p * (v - b) + L), c, g, FirstIndex + i, style, objectType, item);
    }
  }
}

void QVGraphDisplay::DrawStackVBar() { DrawStackedBars(TRUE); }
void QVGraphDisplay::DrawStackHBar() { DrawStackedBars(FALSE); }

// Values are not added up: 30 and 50 over a baseline of 0 give segments 0 to 30 and 30 to 50.
void QVGraphDisplay::DrawStackedBars(BOOL vertical) {
  QVGraph* chart = GetParent();
  if (!HasDataToPlot() || !chart) {
    DrawEmpty();
    return;
  }
  double L = DisplayRect.left, T = DisplayRect.top, R = DisplayRect.right, B = DisplayRect.bottom;
  const BOOL depth = vertical ? HasClassicDepth() : HasYXDepth();
  if (depth) TakeDepth(R, T);
  const int objectType = depth ? 0x600 : 0;
  const double length = vertical ? B - T : R - L;
  const double p = length / YSpan;
  const double b = GetBaseValue();
  // The baseline in value units above b: where the stacks start.
  double marker = 0.0;
  // On a logarithmic scale the marker stays 0. With no positive values it is the full range, so
  // the stacks hang from the top.
  if (!GraphStyle.GetLogScale()) {
    if (Scale.Max <= 0.0)
      marker = Scale.GetRange();
    else if (Scale.Min < 0.0)
      marker = -Scale.Min;
  }
  // Lies beyond the last group number, so it cannot be mistaken for a real group.
  const int markerGroup = FirstGroup + GroupCount + 1;
  struct Level {
    double value;
    int group;
  };
  std::vector<Level> levels;
  levels.reserve((size_t)GroupCount + 1);
  // Slots run across the value direction: along x for vertical stacks.
  const double slot = (vertical ? R - L : B - T) / IndexCount;
  const double thickness = GetBarThickness(slot, vertical);
  QVGPlotReader items(chart);
  for (int i = 0; i < IndexCount; ++i) {
    levels.clear();
    // A null item is no level: it gets no segment and is not created.
    for (int j = 0; j < GroupCount; ++j) {
      double v = 0.0;
      if (GetPlotValue(items.Read(FirstIndex + i, FirstGroup + j), &v)) levels.push_back({v - b, FirstGroup + j});
    }
    levels.push_back({marker, markerGroup});
    std::stable_sort(levels.begin(), levels.end(), [](const Level& x, const Level& y) { return x.value < y.value; });
    const size_t m = (size_t)(std::find_if(levels.begin(), levels.end(),
                                           [&](const Level& l) { return l.group == markerGroup; }) -
                              levels.begin());
    for (size_t k = 0; k + 1 < levels.size(); ++k) {
      // Above the marker a segment belongs to its upper level, below it to its lower one, so each
      // value owns one segment. With b = -20, values -20 and 30 become levels 0 and 50 around a
      // marker of 20, giving 0 to 20 and 20 to 50.
      const int g = m <= k ? levels[k + 1].group : levels[k].group;
      QVGraphData* item = items.Read(FirstIndex + i, g);
      QVGraphStyle* style = GetItemStyle(item, g);
      CurrentGroup = g;
      if (vertical) {
        const int left = ToDevice(i * slot + L + slot / 2 - thickness / 2);
        const int right = ToDevice(thickness + left);
        DrawDataObject(left, Round(B - p * levels[k + 1].value), right, Round(B - p * levels[k].value), g,
                       FirstIndex + i, style, objectType, item);
      } else {
        const int a = ToDevice(B - (i * slot + slot / 2 - thickness / 2));
        DrawDataObject(Round(L + p * levels[k].value), ToDevice(a - thickness), Round(L + p * levels[k + 1].value), a,
                       g, FirstIndex + i, style, objectType, item);
      }
    }
  }
}
