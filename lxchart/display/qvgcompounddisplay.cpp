#include "lxchart/display/qvgcompounddisplay.h"

#include <algorithm>
#include <cmath>

#include "lxchart/components/qvgdatawatcher.h"
#include "lxchart/components/qvgdecimalscale.h"
#include "lxchart/components/qvggridlines.h"
#include "lxchart/components/qvgraphlabel.h"
#include "lxchart/components/qvgtickmarks.h"
#include "lxchart/display/qvgaxismanager.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraph.h"

IMPLEMENT_SERIAL(QVGCompoundDisplay, QVGCompoundComponent, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr DWORD kTypeBytes = 0xFFFF0000u;

// Chart types that need axes of their own are drawn on rectangular ones.
void SuitRectangularAxes(QVGDisplayBase* display) {
  switch (display->GetGraphType()) {
    case PIE:
    case ISO_PIE:
    case WEB:
    case AREAWEB:
    case POLAR:
    case AREAPOLAR: QVGraph::ApplyDisplayTypes(display->GetStyle(), VBAR << 16, AXIS_CLASSIC << 24); break;
    case ISO_BAR:
    case ISO_AREA:
    case RIBBON: QVGraph::ApplyDisplayTypes(display->GetStyle(), EX_VBAR << 16, AXIS_ISO_CLASSIC << 24); break;
    default: break;
  }
}

BOOL UsesDepth(QVGDisplayBase* display) {
  const int axis = display->GetAxisType(), graph = display->GetGraphType();
  return QVGDisplayBase::IsDepthAxisType(axis) || (axis == AXIS_AUTOMATIC && (graph == EX_VBAR || graph == EX_HBAR));
}

void TakeTypeBytes(QVGraphComponent* component, QVGDisplayBase* display) {
  QVGraphStyle* style = component->GetStyle();
  style->Style = (style->Style & ~kTypeBytes) | (display->GraphStyle.Style & kTypeBytes);
  style->Modified = 1;
}

int BlockWidth(QVGDecimalScale* labels) {
  if (!labels) return 0;
  RECT r;
  labels->GetBlockRect(&r);
  return r.right - r.left;
}

int BlockHeight(QVGDecimalScale* labels) {
  if (!labels) return 0;
  RECT r;
  labels->GetBlockRect(&r);
  return r.bottom - r.top;
}

}  // namespace

QVGCompoundDisplay::QVGCompoundDisplay() {
  Type = QVG_COMPOUNDDISPLAY;
  TwoPass = 1;
  DrawPanel = 1;
  TopLevel = 1;
  for (int side = 0; side < 4; ++side) {
    auto* axis = new QVGAxisManager;
    axis->SetTwoPass(0);
    AddComponent(axis);
  }
}

QVGCompoundDisplay::~QVGCompoundDisplay() {
  for (CPtrList* list : {&BottomTicks, &TopTicks, &LeftTicks, &RightTicks}) DeleteTicks(*list);
}

void QVGCompoundDisplay::DeleteTicks(CPtrList& list) {
  while (!list.IsEmpty()) delete static_cast<POINT*>(list.RemoveHead());
}

QVGAxisManager* QVGCompoundDisplay::GetAxis(int side) {
  POSITION pos = ComponentList.FindIndex(side);
  return pos ? dynamic_cast<QVGAxisManager*>(static_cast<CObject*>(ComponentList.GetAt(pos))) : nullptr;
}

#define LXCHART_AXIS_SETTER(name, side, role)                        \
  void QVGCompoundDisplay::name(QVGraphComponent* c) {               \
    if (QVGAxisManager* axis = GetAxis(side)) axis->role(c);         \
  }
LXCHART_AXIS_SETTER(SetBottomAxisLabels, kBottom, SetLabels)
LXCHART_AXIS_SETTER(SetTopAxisLabels, kTop, SetLabels)
LXCHART_AXIS_SETTER(SetLeftAxisLabels, kLeft, SetLabels)
LXCHART_AXIS_SETTER(SetRightAxisLabels, kRight, SetLabels)
LXCHART_AXIS_SETTER(SetBottomAxisGrids, kBottom, SetGrids)
LXCHART_AXIS_SETTER(SetTopAxisGrids, kTop, SetGrids)
LXCHART_AXIS_SETTER(SetLeftAxisGrids, kLeft, SetGrids)
LXCHART_AXIS_SETTER(SetRightAxisGrids, kRight, SetGrids)
LXCHART_AXIS_SETTER(SetBottomAxisTicks, kBottom, SetTicks)
LXCHART_AXIS_SETTER(SetTopAxisTicks, kTop, SetTicks)
LXCHART_AXIS_SETTER(SetLeftAxisTicks, kLeft, SetTicks)
LXCHART_AXIS_SETTER(SetRightAxisTicks, kRight, SetTicks)
LXCHART_AXIS_SETTER(SetBottomAxisDisplay, kBottom, SetDisplay)
LXCHART_AXIS_SETTER(SetTopAxisDisplay, kTop, SetDisplay)
LXCHART_AXIS_SETTER(SetLeftAxisDisplay, kLeft, SetDisplay)
LXCHART_AXIS_SETTER(SetRightAxisDisplay, kRight, SetDisplay)
LXCHART_AXIS_SETTER(SetBottomAxisWatcher, kBottom, SetWatcher)
LXCHART_AXIS_SETTER(SetTopAxisWatcher, kTop, SetWatcher)
LXCHART_AXIS_SETTER(SetLeftAxisWatcher, kLeft, SetWatcher)
LXCHART_AXIS_SETTER(SetRightAxisWatcher, kRight, SetWatcher)
#undef LXCHART_AXIS_SETTER

void QVGCompoundDisplay::SetDisplayRect(int left, int top, int right, int bottom, BOOL fixed) {
  DisplayRect.SetRect(left, top, right, bottom);
  GraphStyle.SetFixedDisplayRect(fixed);
}

void QVGCompoundDisplay::AttachTickList(QVGAxisManager* axis, CPtrList* list) {
  if (!axis) return;
  if (QVGDecimalScale* labels = axis->GetLabels()) labels->SetTickPositionList(list);
  if (QVGTickMarks* ticks = axis->GetTicks()) ticks->SetTickPoints(list);
}

void QVGCompoundDisplay::Draw(CDC* dc, CWnd* wnd) {
  for (int side : {kLeft, kBottom, kRight, kTop})
    if (QVGAxisManager* axis = GetAxis(side))
      if (QVGraphDisplay* display = axis->GetDisplay()) SuitRectangularAxes(display);
  QVGCompoundComponent::Draw(dc, wnd);
}

int QVGCompoundDisplay::PairedSide(int side) {
  switch (side) {
    case kLeft: return PairLeftWithBottom ? kBottom : kTop;
    case kRight: return PairLeftWithBottom ? kTop : kBottom;
    case kBottom: return PairLeftWithBottom ? kLeft : kRight;
    default: return PairLeftWithBottom ? kRight : kLeft;
  }
}

void QVGCompoundDisplay::GetAxisLine(int side, BOOL depth, CPoint* start, CPoint* end) {
  const int dx = depth ? m_dx : 0, dy = depth ? m_dy : 0;
  const CRect& r = DisplayRect;
  switch (side) {
    case kLeft:
      *start = CPoint(r.left, r.bottom);
      *end = CPoint(r.left, r.top + dy);
      break;
    case kRight:
      *start = CPoint(r.right, r.bottom - dy);
      *end = CPoint(r.right, r.top);
      break;
    case kBottom:
      *start = CPoint(r.left, r.bottom);
      *end = CPoint(r.right - dx, r.bottom);
      break;
    default:
      *start = CPoint(r.left + dx, r.top);
      *end = CPoint(r.right, r.top);
      break;
  }
}

void QVGCompoundDisplay::SetAxisRange(int side, double min, double max, QVGDisplayBase* display, BOOL depth,
                                      BOOL follows) {
  QVGAxisManager* axis = GetAxis(side);
  if (!axis) return;
  axis->SetMaxValue(max);
  axis->SetMinValue(min);
  CRect scope;
  display->GetScope(&scope);
  axis->SetScope(scope);
  axis->IndexStep = display->IndexStep;
  axis->GroupStep = display->GroupStep;
  CPoint start, end;
  GetAxisLine(side, depth, &start, &end);
  axis->SetStartPoint(start.x, start.y);
  axis->SetEndPoint(end.x, end.y);
  if (QVGGridLines* grids = axis->GetGrids()) TakeTypeBytes(grids, display);
  if (follows) return;
  if (QVGDataWatcher* watcher = axis->GetWatcher()) {
    TakeTypeBytes(watcher, display);
    watcher->Scale.Min = min;
    watcher->Scale.Max = max;
  }
}

void QVGCompoundDisplay::GiveRange(int side, const CScale& range, QVGDisplayBase* display, BOOL depth) {
  SetAxisRange(side, range.Min, range.Max, display, depth, FALSE);
  const BOOL vertical = side == kLeft || side == kRight;
  const BOOL linked = vertical ? LinkRightAxis : LinkTopAxis;
  const BOOL drives = vertical ? (side == kLeft) == (LeftDrivesRight != 0) : (side == kBottom) == (BottomDrivesTop != 0);
  if (!linked || !drives) return;
  const double factor = vertical ? RightAxisFactor : TopAxisFactor;
  auto follow = [&](double v) {
    if (factor != 0.0) return v * factor;
    return vertical ? ConvertRightAxisValue(v) : ConvertTopAxisValue(v);
  };
  const int opposite = side == kLeft ? kRight : side == kRight ? kLeft : side == kBottom ? kTop : kBottom;
  SetAxisRange(opposite, follow(range.Min), follow(range.Max), display, depth, TRUE);
}

void QVGCompoundDisplay::PlaceTitles() {
  const CRect& r = DisplayRect;
  const int midX = r.left + (r.right - r.left) / 2, midY = r.top + (r.bottom - r.top) / 2;
  const BOOL fixed = GraphStyle.GetFixedDisplayRect() != 0;
  struct Place {
    int side;
    int x, y;        // in the measuring pass, at the rectangle
    int outX, outY;  // with a fixed rectangle, outside the labels
    int angle;
    int anchor, outAnchor;
    BOOL vertical;
  };
  QVGAxisManager* left = GetLeftAxis();
  QVGAxisManager* right = GetRightAxis();
  QVGAxisManager* bottom = GetBottomAxis();
  QVGAxisManager* top = GetTopAxis();
  const int wl = BlockWidth(left ? left->GetLabels() : nullptr), wr = BlockWidth(right ? right->GetLabels() : nullptr);
  const int hb = BlockHeight(bottom ? bottom->GetLabels() : nullptr), ht = BlockHeight(top ? top->GetLabels() : nullptr);
  const Place places[] = {{kLeft, r.left, midY, r.left - wl, midY, 1, QVG_ANCHOR_TOP, QVG_ANCHOR_BOTTOM, TRUE},
                          {kRight, r.right, midY, r.right + wr, midY, 3, QVG_ANCHOR_TOP, QVG_ANCHOR_BOTTOM, TRUE},
                          {kBottom, midX, r.bottom, midX, r.bottom + hb, 0, QVG_ANCHOR_BOTTOM, QVG_ANCHOR_TOP, FALSE},
                          {kTop, midX, r.top, midX, r.top - ht, 0, QVG_ANCHOR_TOP, QVG_ANCHOR_BOTTOM, FALSE}};
  for (const Place& p : places) {
    QVGAxisManager* axis = GetAxis(p.side);
    auto* title = axis ? dynamic_cast<QVGraphLabel*>(axis->GetTitle()) : nullptr;
    if (!title) continue;
    if (fixed) {
      title->SetPosition(p.outX, p.outY);
      title->SetStandardAngle(p.angle);
      title->SetLocationPoint(p.outAnchor);
    } else if (DrawPass == 0) {
      title->SetPosition(p.x, p.y);
      title->SetStandardAngle(p.angle);
      title->SetLocationPoint(p.anchor);
    } else if (p.vertical) {
      title->SetPosY(midY);
    } else {
      title->SetPosX(midX);
    }
  }
}

void QVGCompoundDisplay::BeginFirstPass() {
  AttachBottomTickList();
  AttachLeftTickList();
  AttachTopTickList();
  AttachRightTickList();
  PlaceTitles();

  QVGraph* chart = GetParent();
  CDC* dc = chart && chart->GetCurrentDC() ? chart->GetCurrentDC() : GetDrawDC();
  const double depth = GraphStyle.GetExplicitSize() ? std::trunc(std::clamp(GraphStyle.MaxDepth, 0.0, 4096.0)) : 10.0;
  m_dx = (int)((dc ? GetPrintScaleX(dc) : 1.0) * depth + 0.5);
  m_dy = (int)((dc ? GetPrintScaleY(dc) : 1.0) * depth + 0.5);
  const CRect& r = DisplayRect;
  const BOOL swap = GraphStyle.GetSwapRanges();
  for (int side : {kLeft, kRight, kBottom, kTop}) {
    QVGAxisManager* axis = GetAxis(side);
    QVGraphDisplay* display = axis ? axis->GetDisplay() : nullptr;
    if (!display) continue;
    const BOOL depthUsed = UsesDepth(display);
    const BOOL vertical = side == kLeft || side == kRight;
    if (!vertical && depthUsed)
      if (QVGAxisManager* leftAxis = GetLeftAxis()) {
        const int a = display->GetAxisType();
        if (a == AXIS_ISO_CLASSIC_RIGHT || a == AXIS_ISO_DATE_RIGHT) {
          leftAxis->SetStartPoint(r.left, r.bottom - m_dy);
          leftAxis->SetEndPoint(r.left, r.top);
        } else {
          leftAxis->SetStartPoint(r.left, r.bottom);
          leftAxis->SetEndPoint(r.left, r.top + m_dy);
        }
      }
    if (DrawPass == 0) {
      display->SetXScaleAutoFilled(FALSE);
      display->SetYScaleAutoFilled(FALSE);
      display->CalcRanges();
    }
    const CScale y = display->UserYScale.IsClean() ? display->Scale : display->UserYScale;
    const CScale x = display->UserXScale.IsClean() ? display->ScaleX : display->UserXScale;
    const BOOL ownIsY = vertical != (swap != 0);
    GiveRange(side, ownIsY ? y : x, display, depthUsed);
    GiveRange(PairedSide(side), ownIsY ? x : y, display, depthUsed);
  }
  for (int side : {kBottom, kTop, kLeft, kRight}) {
    QVGAxisManager* axis = GetAxis(side);
    if (!axis) continue;
    if (QVGraphDisplay* display = axis->GetDisplay()) display->SetDataRect(r.left, r.top, r.right, r.bottom, TRUE);
    if (QVGGridLines* grids = axis->GetGrids()) {
      grids->SetGridRect(r.left, r.top, r.right, r.bottom);
      grids->SetVertical(side == kBottom || side == kTop);
    }
    if (QVGTickMarks* ticks = axis->GetTicks()) ticks->SetClipRect(r);
  }
}

void QVGCompoundDisplay::EndFirstPass() {
  if (DrawPass || GraphStyle.GetFixedDisplayRect()) return;
  CRect& r = DisplayRect;
  int overLeft = 0, overRight = 0;
  for (QVGAxisManager* axis : {GetBottomAxis(), GetTopAxis()}) {
    QVGDecimalScale* labels = axis ? axis->GetLabels() : nullptr;
    if (!labels) continue;
    RECT block;
    labels->GetBlockRect(&block);
    if (block.right - block.left < 1) continue;
    overLeft = std::max(overLeft, (int)(r.left - block.left));
    overRight = std::max(overRight, (int)(block.right - r.right));
  }
  QVGAxisManager* left = GetLeftAxis();
  QVGAxisManager* right = GetRightAxis();
  QVGAxisManager* bottom = GetBottomAxis();
  QVGAxisManager* top = GetTopAxis();
  r.left += std::max(left ? left->CalcAxisWidth() : 0, overLeft);
  r.right -= std::max(right ? right->CalcAxisWidth() : 0, overRight);
  r.bottom -= bottom ? bottom->CalcAxisHeight() : 0;
  r.top += top ? top->CalcAxisHeight() : 0;
  if (r.right < r.left) r.left = r.right = (r.left + r.right) / 2;
  if (r.bottom < r.top) r.top = r.bottom = (r.top + r.bottom) / 2;
}

void QVGCompoundDisplay::BeginSecondPass() {
  BeginFirstPass();
  for (POSITION pos = ComponentList.GetHeadPosition(); pos;) {
    auto* child = static_cast<QVGraphComponent*>(ComponentList.GetNext(pos));
    if (!child || child->GetType() != QVG_AXISMANAGER) continue;
    auto* axis = dynamic_cast<QVGAxisManager*>(child);
    if (QVGDataWatcher* watcher = axis ? axis->GetWatcher() : nullptr)
      watcher->SetGridRect(DisplayRect.left, DisplayRect.top, DisplayRect.right, DisplayRect.bottom);
  }
}

void QVGCompoundDisplay::Serialize(CArchive& ar) {
  if (ar.IsLoading())
    while (!ComponentList.IsEmpty()) delete ComponentList.RemoveHead();
  QVGCompoundComponent::Serialize(ar);
  if (ar.IsStoring()) {
    ar << (LONG)LeftDrivesRight << (LONG)BottomDrivesTop << (LONG)PairLeftWithBottom << (LONG)LinkTopAxis
       << (LONG)LinkRightAxis << TopAxisFactor << RightAxisFactor;
    return;
  }
  LONG v[5];
  for (LONG& value : v) ar >> value;
  LeftDrivesRight = v[0];
  BottomDrivesTop = v[1];
  PairLeftWithBottom = v[2];
  LinkTopAxis = v[3];
  LinkRightAxis = v[4];
  ar >> TopAxisFactor >> RightAxisFactor;
}
