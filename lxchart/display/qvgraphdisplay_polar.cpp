// Polar charts: groups in pairs, the angles (degrees, 0 straight up, growing
// clockwise) in the first group of a pair and the magnitudes at the same
// indices in the second. The geometry round the centre (plot radius, label
// ring, grid and axes) is shared with the web charts.
#include <algorithm>
#include <cmath>
#include <vector>

#include "lxchart/components/qvgdecimalscale.h"
#include "lxchart/components/qvglogscale.h"
#include "lxchart/display/qvgplotreader.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/model/qvgraphexception.h"

namespace {

constexpr double kPi = 3.1415926;
constexpr double kTwoPi = 6.2831852;
// Taken off a chart angle before cos and sin are applied, so that 0 degrees points straight up
// instead of to the right.
constexpr double kHalfPi = 1.5707963;
constexpr double kSpokeStep = 0.392699075;  // 22.5 degrees
constexpr int kPolarSpokes = 16;
constexpr double kEmptyRange = 2.220446e-16;
// Far beyond any device coordinate, but finite: cos x rho stays a number.
constexpr double kMaxRadius = 1e9;

constexpr int kObjectNone = 0x000;
constexpr int kObjectMarkerOnly = 0x200;
constexpr int kObjectLineOnly = 0x400;

// Selects the null brush and, later, a pen; puts the previous ones back.
class RadialDCState {
public:
  // With the null brush selected, the grid circles are drawn as outlines and do not paint over
  // what lies inside them.
  explicit RadialDCState(CDC* dc) : m_dc(dc), m_brush((CBrush*)dc->SelectStockObject(NULL_BRUSH)) {}
  ~RadialDCState() {
    if (m_pen) m_dc->SelectObject(m_pen);
    if (m_brush) m_dc->SelectObject(m_brush);
  }
  void SelectPen(CPen* pen) {
    if (!pen) return;
    CPen* old = m_dc->SelectObject(pen);
    // Only the first pen replaced is kept. DrawRadialGrid may select its pen twice, and the
    // destructor must restore the pen that the DC had before either call.
    if (!m_pen) m_pen = old;
  }
  RadialDCState(const RadialDCState&) = delete;
  RadialDCState& operator=(const RadialDCState&) = delete;

private:
  CDC* m_dc;
  CBrush* m_brush;
  CPen* m_pen = nullptr;
};

// A scale of exactly the class the axis wants: a scale of another kind left
// from another chart type (an index or date scale) labels something else.
template <typename Scale>
Scale* EnsureScale(QVGraphDisplay& d) {
  QVGraphComponent* c = d.GetYScaleComponent();
  // The class must match exactly, not merely derive from the wanted one: a log scale also converts
  // to QVGDecimalScale* and would otherwise stay in place after a switch to a linear axis.
  if (!c || c->GetRuntimeClass() != RUNTIME_CLASS(Scale)) {
    c = new Scale;
    d.SetYScaleComponent(c);
  }
  return static_cast<Scale*>(c);
}

}  // namespace

// The shorter side of the display rectangle sets both radii, so the plot stays a circle. A 400 x
// 300 rectangle gives a plot radius of 300 * 0.8 * 0.5 = 120 and a label ring at 127.5, leaving
// the rest of the 150 for the label text.
QVGraphDisplay::RadialFrame QVGraphDisplay::GetRadialFrame() const {
  const CRect& d = DisplayRect;
  const double side = std::min(d.right - d.left, d.bottom - d.top);
  return RadialFrame{(d.right - d.left) / 2 + d.left, (d.bottom - d.top) / 2 + d.top, side * 0.8 * 0.5,
                     side * 0.85 * 0.5};
}

POINT QVGraphDisplay::GetRadialPoint(const RadialFrame& f, double angle, double rho) const {
  // An infinite radius would turn into NaN wherever the cosine or sine is 0. The limit also keeps
  // the rounded result within a 32-bit coordinate.
  rho = std::min(rho, kMaxRadius);
  return POINT{Round(std::cos(angle) * rho + f.cx), Round(std::sin(angle) * rho + f.cy)};
}

// Takes the circles from YTickList, which DrawRadialAxes clears and hands to the scale, so the
// axes have to be drawn first. Spokes depend only on the angles passed in.
void QVGraphDisplay::DrawRadialGrid(const RadialFrame& f, const std::vector<double>& spokes) {
  CDC* dc = GetDrawDC();
  if (!dc || f.r < 1.0) return;
  RadialDCState state(dc);
  CPen* pen = GetPen(PS_SOLID, GraphStyle.FrameWidth, GraphStyle.RGBGridColor);
  if (GraphStyle.GetShowYGridLines() && !YTickList.IsEmpty()) {
    state.SelectPen(pen);
    for (POSITION pos = YTickList.GetHeadPosition(); pos;) {
      const POINT* tick = static_cast<POINT*>(YTickList.GetNext(pos));
      // Ticks lie on the vertical axis through the centre, so the vertical distance of a tick is
      // the radius of its circle.
      const int d = ToDevice(std::fabs((double)tick->y - f.cy));
      // GDI leaves out the right and bottom edges of the bounding box. The extra 1 keeps the
      // circle symmetric about the centre: d = 40 spans cx - 40 to cx + 40.
      dc->Ellipse(f.cx - d, f.cy - d, f.cx + d + 1, f.cy + d + 1);
    }
  }
  if (GraphStyle.GetShowXGridLines()) {
    state.SelectPen(pen);
    for (double a : spokes) {
      const POINT end = GetRadialPoint(f, a, f.r);
      dc->MoveTo(f.cx, f.cy);
      dc->LineTo(end.x, end.y);
    }
  }
}

// Draws, in this order, the filled disc, the ring of angle labels and the value scale, so that the
// labels lie on top of the fill. The caller supplies one angle per spoke, and text(k) must
// describe angles[k].
void QVGraphDisplay::DrawRadialAxes(const CScale& range, const std::vector<double>& angles,
                                    const std::function<CString(int)>& text, double labelStep) {
  // The circles of the grid follow the ticks of this draw only.
  ClearTickList(&YTickList);
  const RadialFrame f = GetRadialFrame();
  QVGraph* chart = GetParent();
  CDC* dc = GetDrawDC();
  CWnd* wnd = GetDrawWnd();
  // The tick list is already empty here, so a draw that stops at this point leaves no circles from
  // an earlier one for the grid.
  if (!chart || !dc || !(range.GetRange() > kEmptyRange) || GraphStyle.GetLabelStyle() == 0 || f.labelR < 1.0)
    return;

  if (GraphStyle.GetFillDisplayArea()) {
    const int u = Round(f.r);
    CBrush fill(GraphStyle.RGBColorA);
    CBrush* oldBrush = dc->SelectObject(&fill);
    auto* oldPen = (CPen*)dc->SelectStockObject(NULL_PEN);
    dc->Ellipse(f.cx - u, f.cy - u, f.cx + u + 1, f.cy + u + 1);
    if (oldPen) dc->SelectObject(oldPen);
    // The old brush goes back before fill is destroyed at the end of this block, as a GDI object
    // must not be deleted while it is selected.
    if (oldBrush) dc->SelectObject(oldBrush);
  }

  QVGraphLabelBlock* block = GetPlainLabelBlock(FALSE);
  QVGDecimalScale* scale = GraphStyle.GetLogScale() ? EnsureScale<QVGLogScale>(*this) : EnsureScale<QVGDecimalScale>(*this);
  for (QVGraphLabelBlock* c : {block, static_cast<QVGraphLabelBlock*>(scale)}) {
    if (GraphStyle.GetLabelsFollowScope())
      c->SetScope(MinIndex, MaxIndex, MinGroup, MaxGroup);
    else
      c->SetScope(-1, -1, -1, -1);
    c->SetParent(chart);
    c->BeginDraw(dc, wnd);
  }
  const CString format = YLabelFormat.IsEmpty() ? CString("%g") : YLabelFormat;

  block->SetOverlapMode(GraphStyle.GetMoveXLabels() ? QVG_OVERLAP_MOVE : 0x9);
  block->SetLogTickPositions(FALSE);
  block->SetFontSize(GetFontSize());
  block->SetFaceName(*GetFaceName());
  block->SetTextColor(GetTextColor());
  block->SetFontStyle(GetFontStyle());
  block->SetDrawEnabled(TRUE);
  if (GraphStyle.GetShowXLabels()) {
    const int n = (int)angles.size();
    for (int k = 0; k < n; ++k) {
      // A label the block does not hold yet needs its text whatever the state.
      if (Dirty || k >= block->GetLabelCount()) block->SetLabelText(text(k), k, 1);
      QVGraphLabel* label = block->GetLabel(k);
      if (!label) continue;
      double a = angles[k];
      // Spoke angles start at minus a quarter turn. The cast below truncates towards zero, so a
      // negative angle would land in the wrong eighth: -67.5 degrees gives -1, which masks to 7,
      // while 292.5 gives the right 6.
      if (a < 0.0) a += kTwoPi;
      const double d = a * 180.0 / kPi;
      // The anchor on the side facing the plot.
      label->SetLocationPoint(((int)(d / 45.0)) & 7);
      const POINT p{ToDevice(std::cos(angles[k]) * f.labelR + f.cx), ToDevice(std::sin(angles[k]) * f.labelR + f.cy)};
      label->SetPixelPosition(p.x, p.y);
      label->SetVectorAngle(d);
    }
    while (block->GetLabelCount() > n) block->RemoveLastLabel();
    block->Draw(dc, wnd);
  }

  if (GraphStyle.GetShowYLabels()) {
    scale->SetOverlapMode(GraphStyle.GetMoveYLabels() ? QVG_OVERLAP_MOVE : 0x9);
    scale->SetFontSize(GetFontSize());
    scale->SetFaceName(*GetFaceName());
    scale->SetTextColor(GetTextColor());
    scale->QVGraphLabel::SetFontStyle(GetFontStyle());
    // The scale records its tick positions in this list, and DrawRadialGrid turns them into
    // circles. With the Y labels switched off, nothing refills the list here.
    scale->SetTickPositionList(&YTickList);
    scale->SetLogTickPositions(TRUE);
    // The axis runs from the centre straight up to the rim, the minimum at the centre and the
    // maximum at the plot radius.
    scale->SetPointStart(CPoint(f.cx, f.cy));
    scale->SetPointEnd(CPoint(f.cx, f.cy - Round(f.r)));
    scale->SetMaxValue(range.Max);
    scale->SetMinValue(range.Min);
    scale->SetAscending();
    // A step that is zero, negative or NaN is passed on as 0.
    scale->SetResolution(labelStep > 0.0 ? labelStep : 0.0);
    scale->SetFormatString(format);
    scale->BeginDraw(dc, wnd);
    scale->MarginX = GetTickSize() * 5 * 0.25;
    scale->SetDrawEnabled(TRUE);
    scale->CreateLabels();
    scale->Draw(dc, wnd);
  }
}

// Only the second group of each pair holds magnitudes, hence the start at FirstGroup + 1 and the
// step of 2; angles must not widen the range. Limits count only when MinRangeY < MaxRangeY. With
// data 5 to 50 and limits 10 to 40, clamping alone gives 10 to 40, a manual range alone gives 10
// to 40 without reading the data, and both together give 5 to 50.
void QVGraphDisplay::CalcPolarRange() {
  Scale.Reset();
  const BOOL manual = GraphStyle.GetManualRange(), clamp = GraphStyle.GetClampRange() != 0;
  const BOOL limits = MinRangeY < MaxRangeY;
  QVGraph* chart = GetParent();
  if (!(manual && !clamp && limits) && chart) {
    for (int g = FirstGroup + 1; g <= LastGroup; g += 2) {
      QVGraphDataList* list = chart->GetGroup(g, FALSE);
      if (!list) continue;
      // A group that ends before FirstIndex yields 0 items. The inner max keeps the upper bound
      // from falling below the lower one, which std::clamp does not allow.
      const int count = std::clamp(chart->GetGroupSize(g, FALSE) - FirstIndex, 0, std::max(IndexCount, 0));
      for (int i = 0; i < count; ++i) {
        // A null magnitude is plotted with its stored value, so it counts.
        QVGraphData* item = list->ViewItem(FirstIndex + i);
        if (!item) continue;
        const double v = item->GetValue(FALSE);
        if (std::isfinite(v)) Scale.Include(v);
      }
    }
  }
  if (!limits) return;
  if (!manual && clamp) {
    const double lo = std::max(Scale.Min, MinRangeY), hi = std::min(Scale.Max, MaxRangeY);
    Scale.Reset();
    Scale.Include(lo);
    Scale.Include(hi);
  } else if (manual) {
    Scale.Include(MaxRangeY);
    Scale.Include(MinRangeY);
  }
}

namespace {

std::vector<double> PolarSpokes() {
  std::vector<double> a(kPolarSpokes);
  // Spoke 0 points up, spoke 4 right (4 * 22.5 - 90 = 0 degrees) and spoke 8 down. DrawPolarAxes
  // labels spoke k with k * 22.5 and so relies on this order.
  for (int k = 0; k < kPolarSpokes; ++k) a[k] = k * kSpokeStep - kHalfPi;
  return a;
}

}  // namespace

void QVGraphDisplay::DrawPolarGrid() { DrawRadialGrid(GetRadialFrame(), PolarSpokes()); }

void QVGraphDisplay::DrawPolarAxes() {
  DrawRadialAxes(
      UserYScale, PolarSpokes(),
      [](int k) {
        CString s;
        s.Format("%3.1f", k * 22.5);
        return s;
      },
      YLabelStep);
}

// Each pair of groups is first turned into a list of points, then drawn: area, then markers and
// lines. Items of the angle group supply the style, and the magnitude group only the distance from
// the centre.
void QVGraphDisplay::DrawPolar() {
  QVGraph* chart = GetParent();
  const double span = UserYScale.GetRange();
  // These checks come before the test for an odd group count, so a chart with nothing to plot is
  // drawn as empty rather than raising an exception. They also protect the division by YSpan
  // below.
  if (!chart || GroupCount <= 0 || IndexCount <= 0 || !(span > kEmptyRange) || !std::isfinite(span) ||
      !std::isfinite(YSpan) || YSpan == 0.0) {
    DrawEmpty();
    return;
  }
  if (GroupCount % 2 != 0) ThrowGraphException(QVGERR_INCOMPATIBLE_TYPE);
  const RadialFrame f = GetRadialFrame();
  if (f.r < 1.0) return;
  const BOOL log = GraphStyle.GetLogScale();
  // On a log axis the minimum is an exponent, to match GetValue(log) below; a minimum of zero or
  // less starts the axis at 10^-3.
  const double minimum = log ? (UserYScale.Min > 0.0 ? std::log10(UserYScale.Min) : -3.0) : UserYScale.Min;
  // Pixels per axis unit. With r = 120, YSpan = 50 and a minimum of 0, a magnitude of 25 lies 60
  // pixels from the centre, and at 90 degrees that is straight to the right.
  const double unit = f.r / YSpan;

  struct PolarPoint {
    POINT p;
    QVGraphData* item;
    BOOL valid;  // at or above the axis minimum: a marker is drawn
  };
  std::vector<PolarPoint> points;
  std::vector<POINT> outline;
  QVGPlotReader items(chart);
  for (int pair = 0; pair < GroupCount / 2; ++pair) {
    const int angleGroup = FirstGroup + 2 * pair, magnitudeGroup = angleGroup + 1;
    // Counts pairs, not groups; DrawLine receives this number below.
    CurrentGroup = pair;
    QVGraphDataList* angles = chart->GetGroup(angleGroup, FALSE);
    QVGraphDataList* magnitudes = chart->GetGroup(magnitudeGroup, FALSE);
    if (!angles || !magnitudes) continue;
    const int n = std::clamp(chart->GetGroupSize(angleGroup, FALSE) - FirstIndex, 0, IndexCount);
    points.clear();
    for (int k = 0; k < n; ++k) {
      const int i = FirstIndex + k;
      double theta = 0.0;
      BOOL null = FALSE;
      QVGraphData* angleItem = items.Hold(i, angleGroup, &theta, &null);
      // A skipped point leaves no gap: the next one kept is joined to the last one kept.
      if (null) continue;
      // No magnitude, or one that is not a number: no point (nothing is created).
      QVGraphData* magnitudeItem = magnitudes->ViewItem(i);
      if (!std::isfinite(theta) || !magnitudeItem) continue;
      const double m = magnitudeItem->GetValue(log);
      // Minus infinity is let through on purpose of the next test, which sends it to the centre
      // like other values below the minimum.
      if (std::isnan(m) || m == HUGE_VAL) continue;
      if (m >= minimum) {
        const POINT p = GetRadialPoint(f, theta / 180.0 * kPi - kHalfPi, unit * (m - minimum));
        chart->AddPointFeedback(p.x, p.y, angleGroup, i);
        points.push_back({p, angleItem, TRUE});
      } else {
        // Kept at the centre without marker or feedback, so that lines and the area outline still
        // pass through it.
        points.push_back({POINT{f.cx, f.cy}, angleItem, FALSE});
      }
    }
    if (points.empty()) continue;

    if (GetGraphType() == AREAPOLAR) {
      outline.clear();
      for (const PolarPoint& p : points) outline.push_back(p.p);
      // Repeating the first point closes the outline. The lines drawn further down stay open
      // between the last point and the first.
      outline.push_back(points.front().p);
      FillPolygon(outline.data(), (int)outline.size(), angles->GetStyle(), 0);
      DrawPolyline(outline.data(), (int)outline.size(), angles->GetStyle(), 0);
    }
    for (size_t k = 0; k < points.size(); ++k) {
      const PolarPoint& p = points[k];
      QVGraphStyle* style = p.item->GetStyle();
      const int type = (int)style->GetObjectType();
      // Such an item draws neither marker nor line to its predecessor, but its position still
      // serves as the start of the next item's line.
      if (type == kObjectNone) continue;
      if (type != kObjectLineOnly && p.valid) DrawWiget(p.p.x, p.p.y, style, p.item);
      if (type != kObjectMarkerOnly && k > 0) {
        const POINT& q = points[k - 1].p;
        DrawLine(q.x, q.y, p.p.x, p.p.y, style, CurrentGroup, style->GetLineType() == QVG_LINE_SOLID, p.item);
      }
    }
  }
}
