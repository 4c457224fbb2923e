#pragma once
// The one concrete display: the chart families drawn on classic, horizontal
// and pseudo-3-D axes (line, bar, stacked bar, area, freestyle), their
// ranges, frames and axes. The other families are reached through the same
// dispatch and added here as they are built.
#include <functional>
#include <vector>

#include "lxchart/display/qvgdisplaybase.h"

class QVGDecimalScale;
class QVGraphLabelBlock;
class QVGraphData;
class QVGraphStyle;

class LXAPI QVGraphDisplay : public QVGDisplayBase {
  DECLARE_SERIAL(QVGraphDisplay)
public:
  QVGraphDisplay();
  ~QVGraphDisplay() override;

  void CalcDataRange() override;
  void CalcStandardRange() override;
  void CalcExBarRange() override;

  void DrawClassicAxes() override;
  void DrawYXAxes() override;
  void DrawClassicFrame() override;
  void DrawIsoClassicFrame() override;
  void DrawYXFrame() override;
  void DrawScatterFrame() override;

  void DrawLineGraph() override;
  void DrawVBar() override;
  void DrawHBar() override;
  void DrawStackVBar() override;
  void DrawStackHBar() override;
  void DrawArea() override;
  void DrawFreestyle() override;

  // Pie charts, flat and tilted: the wedges, and one label per wedge around
  // the pie (or on it), the pie sized so that the labels fit.
  void DrawPieLabels() override;
  void DrawPie() override;
  void DrawIsoPie() override;

  // Stock and candle charts: hi-lo bars and bands, candles and
  // high-low-open-close bars from group quadruples.
  void DrawStock() override;
  void DrawCandle() override;

  // The 3-D frame and axes of iso bars, areas and ribbons: the back wall and
  // floor of an oblique projection, values up, groups along the front edge of
  // the floor, indexes into its depth.
  int CalcIsoBaseRect(RECT* out) override;
  void DrawIsoFrame() override;
  void DrawIsoAxes() override;
  void DrawIsoBar() override;
  void DrawIsoArea() override;

  // Gantt bars between group pairs, on a group axis and a value or date
  // axis, and step lines.
  void DrawGantt() override;
  void DrawGanttAxes() override;
  void DrawStep() override;

  // XY scatter, bubble and vector charts: value scales on both axes.
  void CalcScatterRange() override;
  void DrawScatterAxes() override;
  void DrawScatter() override;
  void CalcBubbleRange() override;
  void DrawBubble() override;
  void CalcVectorRange() override;
  void DrawVector() override;

  // Strata: stacked bands, and stacked bars per index or per group, plain or
  // scaled to 100%; the group forms label their bars with the groups.
  void CalcStrataRange() override;
  void CalcStrataBarRange() override;
  void CalcStrataBarGroupRange() override;
  void DrawStrata() override;
  void DrawStrataVBar() override;
  void DrawStrataHBar() override;
  void DrawStrataVBarGroup() override;
  void DrawStrataHBarGroup() override;
  void DrawStrataVBarGroupAxes() override;
  void DrawStrataHBarGroupAxes() override;

  // Polar charts: (angle, magnitude) group pairs around a centre, with the
  // angle labels round the plot and the magnitude scale up the vertical
  // radius. Web charts share their centre, radii and label placement, with
  // one spoke per index.
  void CalcPolarRange() override;
  void DrawPolarGrid() override;
  void DrawPolarAxes() override;
  void DrawPolar() override;
  void DrawWebGrid() override;
  void DrawWebAxes() override;
  void DrawWeb() override;

protected:
  // The value of an item for plotting, FALSE for a null item or a value that
  // is not a number (those are skipped like nulls).
  BOOL GetPlotValue(QVGraphData* item, double* value);
  // The item's own style, or its group's when the item's Style word is 0.
  QVGraphStyle* GetItemStyle(QVGraphData* item, int group);
  // The value at the bottom (or left end) of the value axis.
  double GetBaseValue();
  // How far above B (right of L) bars start: 0, the zero line, or the whole
  // axis for all-negative bars.
  double GetBarBaselineOffset(double pixelsPerUnit, double axisLength);
  // Bar thickness from its share of a slot: share / 1.1, or the explicit
  // width scaled for the device, never above the share.
  double GetBarThickness(double share, BOOL alongX);
  // Half-up rounding to a device coordinate.
  int Round(double v) const { return ToDevice(v + 0.5); }
  static int Round(double v, int limit) { return ToDevice(v + 0.5, limit); }
  // Items a line, area or freestyle group contributes to the scope.
  int GetScopeItemCount(int group);
  // Takes the group's values in the scope (count items from FirstIndex)
  // into Scale from its kept range or its value array; FALSE when the group
  // has items with objects to be read one by one.
  BOOL IncludePlainRange(QVGraphDataList* list, int count);
  void DrawStackedBars(BOOL vertical);

  // Consecutive segments of a line-only chart that draw alike, stroked in
  // one call: the points, and the line style words they share.
  struct LineRun {
    std::vector<POINT> points;
    QVGraphData* item = nullptr;  // of the last point
    DWORD style = 0;
    int frameWidth = 0;
    COLORREF frameColor = 0;
  };
  static constexpr int kLineRunChunk = 4096;
  static constexpr int kPointBlock = 1024;
  // The segment to an item's point, joined to the run when it draws alike.
  void AddLineSegment(LineRun& run, int x1, int y1, int x2, int y2, QVGraphData* item);
  void DrawLineRun(LineRun& run);
  // Where a line chart puts a value: x = left + t * xstep for the t-th point,
  // y = bottom - (v - base) * pixelsPerUnit (v as log10 on a log axis).
  struct LineMapping {
    double left, bottom, base, pixelsPerUnit, xstep;
    BOOL log, breakAtNull;
  };
  // A line-only group whose items are all plain, read from its values.
  void DrawPlainLine(QVGraphDataList* list, int count, int stride, const LineMapping& map);
  // Whether DrawTag labels the item.
  static BOOL HasDataTag(QVGraphData* item);

  // Negative data have no pie or 3-D form: the display rewrites its own style
  // into a vertical bar chart with classic axes, taken up at the next layout.
  void TurnIntoBarChart();
  // The group (X) or index (aux) label component as a plain label block,
  // made on first use.
  QVGraphLabelBlock* GetPlainLabelBlock(BOOL aux);

  // The user's range limits over a computed strata range: clamped to them,
  // or replaced or widened by them in the manual modes.
  void ApplyStrataLimits(BOOL scanned);
  // Stacked strata bars: one per index (groups stacked) or per group
  // (indexes stacked), vertical or horizontal.
  void CalcStrataStackRange(BOOL perGroup);
  void DrawStrataBars(BOOL perGroup, BOOL vertical);

  // The axis scales, made on first use: an index scale for the categories
  // (a group scale where they are groups);
  // a log, date or decimal scale for the values. NULL when the caller set a
  // component that is not a scale.
  QVGDecimalScale* GetCategoryScale();
  QVGDecimalScale* GetValueScale(BOOL dateAxis);
  // Both scales made and attached; FALSE when the display draws no axes.
  BOOL BeginAxes(QVGDecimalScale** category, QVGDecimalScale** value, BOOL dateAxis);
  // Overlap handling, the display's font and the label distance.
  void PrepareAxisScale(QVGDecimalScale* scale, BOOL moveOverlaps);
  void PrepareCategoryScale(QVGDecimalScale* scale, int nodeAdjust);
  // Labels of a horizontal axis: upright and centred under their ticks,
  // unless the style keeps the scale's own orientation.
  void CreateHorizontalLabels(QVGDecimalScale* scale);
  // 0 to 100 for the percent strata types, else the computed value range.
  void SetValueRange(QVGDecimalScale* scale, double labelStep);
  // Whether the category axis carries labels (the group forms of strata
  // bars have their own flag for it).
  BOOL ShowCategoryLabels();
  // Pass 0 only lays out (for the room the labels take); pass 1 draws.
  void DrawAxisScale(QVGDecimalScale* scale, int pass);
  // Moves the top edge down by what the labels stick out above it.
  void TakeTopOverhang(const RECT& r);

  // Pie charts.
  struct PieEllipse {
    double r, ry, dv;  // radii and the height of the side faces
    int cx, cy;
  };
  PieEllipse GetPieEllipse(double r);
  POINT GetPiePoint(const PieEllipse& e, double angle, double rx, double ry) const;
  // percent is the wedge's share of the total.
  CString GetPieLabelText(QVGraphData* item, int group, int index, double value, double percent);
  // The least value (times scale) whose wedge is labelled, from a total of values times scale.
  double GetPieLabelThreshold(double total, double scale);
  // Set while the labels of this draw wait for the wedges to lie under them.
  BOOL PieLabelsPlaced = FALSE;

  // Iso bars, areas and ribbons.
  // The axis types whose floor runs down to the right (SE) rather than the left.
  BOOL IsIsoSouthEast() const;
  // The base rectangle moved into place for the orientation; returns the depth offset.
  int GetPlacedIsoBaseRect(CRect* base);
  // The groups of the scope in drawing order: by their average over the index
  // scope, largest first, unless the style keeps the data order.
  void GetIsoGroupOrder(std::vector<int>* groups);
  // What the boxes, bands and side faces share: the placed base rectangle,
  // the orientation, the index, group and depth steps, the pixels per value.
  struct IsoGeometry {
    CRect F;
    int d = 0;
    BOOL se = FALSE, sw = FALSE;
    double cw = 0.0, gs = 0.0, cv = 0.0, ys = 0.0, base = 0.0;
    std::vector<int> order;
  };
  // FALSE when nothing is to be drawn: an empty display, or one that turned
  // into a bar chart.
  BOOL BeginIsoData(IsoGeometry* g);

  // XY charts. Whether each axis is logarithmic for the graph type.
  BOOL IsLogX() const;
  BOOL IsLogY() const;
  // Clears both computed ranges and puts the fixed limits of a manual range
  // in; FALSE when both axes are fixed and the data have nothing to add.
  BOOL BeginXYRange(BOOL* autoX, BOOL* autoY);
  // One point (or the extent lo..hi on each axis) in the computed ranges,
  // an axis that is fixed deciding whether the other sees it.
  void IncludeXY(double xlo, double xhi, double ylo, double yhi, BOOL autoX, BOOL autoY);
  // The clamp step: fixed limits widen or cut the automatic ranges.
  void ClampXYRange(BOOL autoX, BOOL autoY);
  // Visits the value pairs of the scatter types in drawing order.
  // series(n) starts series n (its colour index); pair(x, y) gets both
  // items, either null or missing as nullptr. Raises the odd-count error
  // when checkCounts is set.
  template <typename Series, typename Pair>
  void ForEachScatterPair(BOOL checkCounts, Series series, Pair pair);
  // The radius in axis units of a bubble of that size: the size itself, or
  // for the area type that of a circle of that area (sqrt of it for squares).
  double GetBubbleRadius(double size, QVGraphData* x);
  // Bubble sizes and vector lengths are in axis units (not pixels).
  BOOL GetSizesInAxisUnits() const;
  // The display's cross for a point too small to draw, with its hit record.
  void DrawPointCross(int x, int y, int group, int index);
  // A scale axis of an XY chart: log, date or decimal by axis kind.
  QVGDecimalScale* GetXYScale(QVGraphComponent*& slot, BOOL log, BOOL date);
  void PrepareXYScale(QVGDecimalScale* scale, BOOL moveOverlaps, const CScale& range, double step,
                      const CString& format, CPtrList* ticks);
  void ApplyEqualScaling(QVGDecimalScale* xScale, QVGDecimalScale* yScale);

  // Polar and web charts.
  struct RadialFrame {
    int cx, cy;     // the centre
    double r;       // plot radius
    double labelR;  // radius of the label ring
  };
  RadialFrame GetRadialFrame() const;
  // The point at distance rho in the screen direction angle (radians).
  POINT GetRadialPoint(const RadialFrame& f, double angle, double rho) const;
  // Circles at the value ticks and spokes at the given screen angles.
  void DrawRadialGrid(const RadialFrame& f, const std::vector<double>& spokes);
  // The label ring (text(k) names label k) and the value scale over range;
  // labelStep < 0 lets the scale choose its own step.
  void DrawRadialAxes(const CScale& range, const std::vector<double>& angles,
                      const std::function<CString(int)>& text, double labelStep);
};
