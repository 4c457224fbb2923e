// The classic axes (categories along the bottom, values at the left or right)
// and the horizontal ones (categories at the left, values along the bottom).
// Each axis is a scale the display owns. A first pass lays the labels out
// without drawing them and shrinks the data rectangle by the room they take;
// the second lays them out again along the final rectangle and draws them,
// recording the tick positions the frame then draws ticks and grid lines at.
#include "lxchart/components/qvgdatescale.h"
#include "lxchart/components/qvggroupscale.h"
#include "lxchart/components/qvgindexscale.h"
#include "lxchart/components/qvglogscale.h"
#include "lxchart/display/qvgraphdisplay.h"

namespace {

// A value range this small or smaller counts as none, and BeginAxes then draws no axes.
constexpr double kEmptyRange = 2.220446e-16;

// A scale's overlap handling, StyleC bits 4-7 of its style.
void SetOverlapMode(QVGDecimalScale* scale, BOOL move) {
  QVGraphStyle& style = scale->GraphStyle;
  // The old mode is cleared first because OR alone would mix the two: 0x90 left in place under
  // 0xA0 would give 0xB0.
  style.StyleC = (style.StyleC & ~(DWORD)QVG_LABELSTYLE_MASK) | ((move ? 0xAu : 0x9u) << 4);
}

// Tells a block that takes no room from a real one. Measured like a real one, a zero rectangle
// would seem to stick out by the whole distance from the window's origin to the chart.
BOOL IsAllZero(const RECT& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; }

// The graph types whose category labels stand at the data points rather
// than in the middle of each index cell.
BOOL LabelsAtNodes(int graphType) {
  // The answer goes to the index scale as its node adjustment in the classic layout; the
  // horizontal layout passes 0 for every type.
  switch (graphType) {
    case LINE:
    case AREA:
    case STRATA:
    case AREASTOCK:
    case LINEONLY:
    case STEP:
    case STEPLO: return TRUE;
    default: return FALSE;
  }
}

// The graph types whose category axis names groups (gantt rows, strata
// bars per group) rather than indexes.
BOOL GroupCategories(int graphType) {
  // Decides the class of a new category scale, whether it is limited by groups or by indexes, and
  // which flag hides its labels.
  switch (graphType) {
    case GANTT:
    case STRATAVBARG:
    case STRATAHBARG:
    case STRATAVBARG100:
    case STRATAHBARG100: return TRUE;
    default: return FALSE;
  }
}

BOOL PercentType(int graphType) {
  return graphType == STRATAVBAR100 || graphType == STRATAHBAR100 || graphType == STRATAVBARG100 ||
         graphType == STRATAHBARG100;
}

}  // namespace

QVGDecimalScale* QVGraphDisplay::GetCategoryScale() {
  // The graph type matters only when the scale is made; a component already in the slot is kept.
  // One that is not a decimal scale makes the cast yield NULL, and the axis methods then leave
  // that axis out.
  if (!XScaleComponent) {
    if (GroupCategories(GetGraphType()))
      XScaleComponent = new QVGGroupScale;
    else
      XScaleComponent = new QVGIndexScale;
  }
  return dynamic_cast<QVGDecimalScale*>(XScaleComponent);
}

QVGDecimalScale* QVGraphDisplay::GetValueScale(BOOL dateAxis) {
  if (!YScaleComponent) {
    // The log style is tested first, so it wins over a date axis.
    if (GraphStyle.GetLogScale())
      YScaleComponent = new QVGLogScale;
    else if (dateAxis)
      YScaleComponent = new QVGDateScale;
    else
      YScaleComponent = new QVGDecimalScale;
  }
  return dynamic_cast<QVGDecimalScale*>(YScaleComponent);
}

void QVGraphDisplay::PrepareAxisScale(QVGDecimalScale* scale, BOOL moveOverlaps) {
  SetOverlapMode(scale, moveOverlaps);
  scale->SetFontSize(GetFontSize());
  scale->SetFaceName(*GetFaceName());
  scale->SetTextColor(GetTextColor());
  // The qualified name calls the label's own setter directly, whatever a scale class may define
  // under the same name.
  scale->QVGraphLabel::SetFontStyle(GetFontStyle());
  // A quarter more than the tick length, so a tick of 8 gives a margin of 10. The axis methods add
  // this margin to the size of the labels when they reserve room.
  scale->MarginX = GetTickSize() * 1.25;
}

void QVGraphDisplay::PrepareCategoryScale(QVGDecimalScale* scale, int nodeAdjust) {
  if (GroupCategories(GetGraphType())) {
    // Group labels stand in the middle of their cells, and follow the
    // groups drawn as index labels follow the indexes.
    if (auto* groups = dynamic_cast<QVGIndexScale*>(scale)) groups->SetNodeAdjust(0);
    // With no groups in the drawn scope the display's own limits are used instead of FirstGroup
    // and LastGroup.
    scale->SetMinGroup(GroupCount > 0 ? FirstGroup : MinGroup);
    scale->SetMaxGroup(GroupCount > 0 ? LastGroup : MaxGroup);
    return;
  }
  if (auto* index = dynamic_cast<QVGIndexScale*>(scale)) index->SetNodeAdjust(nodeAdjust);
  // The labels name the indexes the data were drawn over: a scope reaching
  // beyond the data is cut to it, as for the data.
  scale->SetMinIndex(IndexCount > 0 ? FirstIndex : MinIndex);
  scale->SetMaxIndex(IndexCount > 0 ? LastIndex : MaxIndex);
}

void QVGraphDisplay::CreateHorizontalLabels(QVGDecimalScale* scale) {
  // Without this style the scale is laid out with the orientation it already has.
  if (!GraphStyle.GetHorizontalAxisLabels()) {
    scale->CreateLabels();
    return;
  }
  // Orientation, angle and anchor have to be in place before CreateLabels, which builds the labels
  // from them.
  scale->GraphStyle.StyleA |= QVG_A_FIXED_LABEL_ORIENTATION;
  scale->QVGraphLabel::SetAngle(0.0);
  scale->QVGraphLabel::SetLocationPoint(QVG_ANCHOR_TOP);
  scale->CreateLabels();
  scale->SetCheckOverlaps(TRUE);
}

void QVGraphDisplay::SetValueRange(QVGDecimalScale* scale, double labelStep) {
  // Percent types ignore the computed range. Callers set the resolution from the label step before
  // calling this, so that the step of 5 replaces a step of 0 or less; in the other order it would
  // be overwritten.
  if (PercentType(GetGraphType())) {
    scale->SetMinValue(0.0);
    scale->SetMaxValue(100.0);
    if (labelStep <= 0.0) scale->SetResolution(5.0);
  } else {
    scale->SetMinValue(Scale.Min);
    scale->SetMaxValue(Scale.Max);
  }
}

BOOL QVGraphDisplay::BeginAxes(QVGDecimalScale** category, QVGDecimalScale** value, BOOL dateAxis) {
  // On FALSE neither output is set, so callers return at once. On TRUE either one may still be
  // NULL and has to be tested before use.
  if (Scale.GetRange() <= kEmptyRange || GraphStyle.GetLabelStyle() == 0) return FALSE;
  *category = GetCategoryScale();
  *value = GetValueScale(dateAxis);
  QVGraph* chart = GetParent();
  for (QVGDecimalScale* scale : {*category, *value}) {
    if (!scale) continue;
    // The scales outlive a single draw, so the scope is written each time: the four -1 values
    // replace limits left by an earlier draw.
    if (GraphStyle.GetLabelsFollowScope())
      scale->SetScope(MinIndex, MaxIndex, MinGroup, MaxGroup);
    else
      scale->SetScope(-1, -1, -1, -1);
    scale->SetParent(chart);
  }
  return TRUE;
}

BOOL QVGraphDisplay::ShowCategoryLabels() {
  const int graph = GetGraphType();
  // Gantt rows are groups too, but they share the ordinary X label flag with the index axes.
  if (graph == GANTT || !GroupCategories(graph)) return GraphStyle.GetShowXLabels();
  // The strata group forms hide their group labels with a bit of their own.
  return !(GraphStyle.StyleA & QVG_A_HIDDEN_NO_Z_LABELS);
}

void QVGraphDisplay::DrawAxisScale(QVGDecimalScale* scale, int pass) {
  // The pass number serves as the flag: 0 disables drawing and 1 enables it.
  scale->SetDrawEnabled(pass);
  scale->Draw(GetDrawDC(), GetDrawWnd());
}

// Lays out the category axis first and the value axis second in each pass, since the room taken by
// the first changes where the second stands. All lasting changes to DisplayRect happen in pass 0,
// so pass 1 works on the final rectangle.
void QVGraphDisplay::DrawClassicAxes() {
  const int axis = GetAxisType();
  QVGDecimalScale* category = nullptr;
  QVGDecimalScale* value = nullptr;
  // The range test relies on the date axis types having consecutive values from AXIS_DATE to
  // AXIS_ISO_DATE_RIGHT.
  if (!BeginAxes(&category, &value, axis >= AXIS_DATE && axis <= AXIS_ISO_DATE_RIGHT)) return;
  int dx = 0, dy = 0;
  // Charts with depth give up dx and dy of the rectangle to it, and the axes are shortened by as
  // much to run along one face. Flat charts keep both at 0.
  if (GetGraphType() == EX_VBAR || HasClassicDepth()) GetDepthOffsets(&dx, &dy);
  const BOOL rightSide =
      axis == AXIS_CLASSIC_RIGHT || axis == AXIS_ISO_CLASSIC_RIGHT || axis == AXIS_DATE_RIGHT || axis == AXIS_ISO_DATE_RIGHT;
  // A fixed display rectangle is never shrunk; the labels then take whatever room lies around it.
  const BOOL measure = !GraphStyle.GetFixedDisplayRect();
  CDC* dc = GetDrawDC();
  CWnd* wnd = GetDrawWnd();
  int leftShift = 0, rightShift = 0;
  for (int pass = 0; pass < 2; ++pass) {
    if (ShowCategoryLabels() && category) {
      category->BeginDraw(dc, wnd);
      PrepareAxisScale(category, GraphStyle.GetMoveXLabels() != 0);
      PrepareCategoryScale(category, LabelsAtNodes(GetGraphType()));
      // "Log" means recording here, not a logarithmic axis: the tick positions go into the list
      // set on the next line, for the frame to use.
      category->SetLogTickPositions(TRUE);
      category->SetTickPositionList(&XTickList);
      category->SetResolution(XLabelStep);
      // The end points are read from DisplayRect in each pass, so the second pass follows the
      // rectangle as shrunk by the first.
      category->SetPointStart(CPoint(DisplayRect.left, DisplayRect.bottom));
      category->SetPointEnd(CPoint(DisplayRect.right - dx, DisplayRect.bottom));
      category->SetLabelSide(0);
      CreateHorizontalLabels(category);
      const double extent = category->GetMarginX();
      DrawAxisScale(category, pass);
      if (pass == 0 && measure) {
        RECT r;
        category->GetBlockRect(&r);
        const int height = r.bottom - r.top;
        // Labels 20 high with a margin of 10 raise the bottom edge by 30. If that would use up the
        // whole height, the rectangle stays as it is.
        if (height + extent < DisplayRect.Height()) DisplayRect.bottom -= DeviceCoord(height + extent);
        if (!IsAllZero(r)) {
          // The outermost labels can reach past the ends of the axis. A block ending at 412 beside
          // a right edge of 400 moves that edge in by 12, and the shift is remembered for the
          // value axis.
          const int right = r.right - DisplayRect.right;
          if (right > 0 && right < DisplayRect.Width()) {
            DisplayRect.right -= right;
            rightShift = right;
          }
          const int left = DisplayRect.left - r.left;
          if (left > 0 && left < DisplayRect.Width()) {
            DisplayRect.left += left;
            leftShift = left;
          }
        }
      }
    }
    if (GraphStyle.GetShowYLabels() && value) {
      PrepareAxisScale(value, GraphStyle.GetMoveYLabels() != 0);
      value->SetResolution(YLabelStep);
      // An empty format leaves the scale with the one it has.
      if (!YLabelFormat.IsEmpty()) value->SetFormatString(YLabelFormat);
      SetValueRange(value, YLabelStep);
      value->BeginDraw(dc, wnd);
      value->SetLabelSide(rightSide ? 1 : 0);
      value->SetLogTickPositions(TRUE);
      value->SetTickPositionList(&YTickList);
      if (rightSide) {
        // The right axis stands at the back of the depth, from dy above the bottom up to the top;
        // the left one stands at the front and ends dy below the top.
        value->SetPointStart(CPoint(DisplayRect.right, DisplayRect.bottom - dy));
        value->SetPointEnd(CPoint(DisplayRect.right, DisplayRect.top));
      } else {
        value->SetPointStart(CPoint(DisplayRect.left, DisplayRect.bottom));
        value->SetPointEnd(CPoint(DisplayRect.left, DisplayRect.top + dy));
      }
      value->SetAscending();
      value->CreateLabels();
      const double extent = value->GetMarginX();
      DrawAxisScale(value, pass);
      if (pass == 0 && measure) {
        RECT r;
        value->GetBlockRect(&r);
        // Room already opened on this side for category labels is counted in: labels 40 wide with
        // a margin of 10 and an earlier shift of 12 need only 38 more. A result of 0 or less moves
        // nothing.
        const int w = DeviceCoord(extent + (r.right - r.left) - (rightSide ? rightShift : leftShift));
        if (w > 0 && w < DisplayRect.Width()) {
          if (rightSide)
            DisplayRect.right -= w;
          else
            DisplayRect.left += w;
        }
        TakeTopOverhang(r);
      }
    }
  }
}

// The same two passes with the axes exchanged: categories run up the left edge with the Y tick
// list and step, values along the bottom with the X ones.
void QVGraphDisplay::DrawYXAxes() {
  const int axis = GetAxisType();
  QVGDecimalScale* category = nullptr;
  QVGDecimalScale* value = nullptr;
  if (!BeginAxes(&category, &value, axis == AXIS_ISO_DATE_YX || axis == AXIS_DATE_YX || axis == AXIS_GANTT_DATE))
    return;
  int dx = 0, dy = 0;
  if (GetGraphType() == EX_HBAR || HasYXDepth()) GetDepthOffsets(&dx, &dy);
  const BOOL measure = !GraphStyle.GetFixedDisplayRect();
  CDC* dc = GetDrawDC();
  CWnd* wnd = GetDrawWnd();
  int leftShift = 0;
  for (int pass = 0; pass < 2; ++pass) {
    if (ShowCategoryLabels() && category) {
      category->BeginDraw(dc, wnd);
      // The overlap flags go by screen position, so the categories take the Y flag here. The show
      // flags go by role: categories are still shown by the category flag and values by the Y
      // flag.
      PrepareAxisScale(category, GraphStyle.GetMoveYLabels() != 0);
      PrepareCategoryScale(category, 0);
      category->SetLogTickPositions(TRUE);
      category->SetTickPositionList(&YTickList);
      category->SetResolution(YLabelStep);
      category->SetPointStart(CPoint(DisplayRect.left, DisplayRect.bottom));
      // Stops dy short of the top, as the value axis below stops dx short of the right edge, to
      // leave room for the depth.
      category->SetPointEnd(CPoint(DisplayRect.left, DisplayRect.top + dy));
      category->SetLabelSide(0);
      category->CreateLabels();
      const double extent = category->GetMarginX();
      DrawAxisScale(category, pass);
      if (pass == 0 && measure) {
        RECT r;
        category->GetBlockRect(&r);
        const int w = DeviceCoord((r.right - r.left) + extent);
        // Labels too wide for the rectangle reserve nothing, and leftShift then stays 0.
        if (w < DisplayRect.Width()) {
          DisplayRect.left += w;
          leftShift = w;
        }
        TakeTopOverhang(r);
      }
    }
    if (GraphStyle.GetShowYLabels() && value) {
      PrepareAxisScale(value, GraphStyle.GetMoveXLabels() != 0);
      value->SetResolution(XLabelStep);
      if (!XLabelFormat.IsEmpty()) value->SetFormatString(XLabelFormat);
      // Has to follow SetResolution, because percent types may replace the step.
      SetValueRange(value, XLabelStep);
      value->BeginDraw(dc, wnd);
      value->SetLabelSide(0);
      value->SetLogTickPositions(TRUE);
      value->SetTickPositionList(&XTickList);
      value->SetPointStart(CPoint(DisplayRect.left, DisplayRect.bottom));
      value->SetPointEnd(CPoint(DisplayRect.right - dx, DisplayRect.bottom));
      value->SetAscending();
      CreateHorizontalLabels(value);
      const double extent = value->GetMarginX();
      DrawAxisScale(value, pass);
      if (pass == 0 && measure) {
        RECT r;
        value->GetBlockRect(&r);
        const int height = r.bottom - r.top;
        if (height + extent < DisplayRect.Height()) DisplayRect.bottom -= DeviceCoord(height + extent);
        if (!IsAllZero(r)) {
          const int right = r.right - DisplayRect.right;
          if (right > 0 && right < DisplayRect.Width()) DisplayRect.right -= right;
          // The left edge has already moved by leftShift, so only what reaches beyond its former
          // place counts. With the edge moved from 40 to 90, a label starting at 80 needs nothing,
          // while one starting at 35 moves the edge by 5.
          const int left = DisplayRect.left - r.left - leftShift;
          if (left > 0 && left < DisplayRect.Width()) DisplayRect.left += left;
        }
      }
    }
  }
}

void QVGraphDisplay::TakeTopOverhang(const RECT& r) {
  if (IsAllZero(r)) return;
  // With the top edge at 20, a block starting at 14 moves it to 26. An overhang as high as the
  // rectangle or higher is ignored, so the height stays positive.
  const int top = DisplayRect.top - r.top;
  if (top > 0 && top < DisplayRect.Height()) DisplayRect.top += top;
}
