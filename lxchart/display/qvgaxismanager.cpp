#include "lxchart/display/qvgaxismanager.h"

#include <cmath>

#include "lxchart/components/qvgdatawatcher.h"
#include "lxchart/components/qvgdecimalscale.h"
#include "lxchart/components/qvggridlines.h"
#include "lxchart/components/qvgraphlabel.h"
#include "lxchart/components/qvgtickmarks.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraph.h"

IMPLEMENT_SERIAL(QVGAxisManager, QVGCompoundComponent, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kRoles = 6;
constexpr DWORD kPanelCodes = 0xFFF;

}  // namespace

QVGAxisManager::QVGAxisManager() {
  TwoPass = 0;
  Type = QVG_AXISMANAGER;
  for (int role = 0; role < kRoles; ++role) ComponentList.AddTail(NewPlaceholder());
}

QVGraphComponent* QVGAxisManager::NewPlaceholder() {
  auto* placeholder = new QVGraphComponent;
  placeholder->SetRect(0.0, 0.0, 0.0, 0.0);
  placeholder->GetStyle()->ComponentStyle &= ~kPanelCodes;
  placeholder->SetInCompound(TRUE);
  return placeholder;
}

int& QVGAxisManager::RoleFlag(int role) {
  switch (role) {
    case QVG_AXIS_LABELS: return LabelsOK;
    case QVG_AXIS_TICKS: return TicksOK;
    case QVG_AXIS_GRIDS: return GridsOK;
    case QVG_AXIS_WATCHER: return WatcherOK;
    case QVG_AXIS_DISPLAY: return DisplayOK;
    default: return TitleOK;
  }
}

QVGraphComponent* QVGAxisManager::RoleChild(int role) {
  POSITION pos = ComponentList.FindIndex(role);
  return pos ? static_cast<QVGraphComponent*>(ComponentList.GetAt(pos)) : nullptr;
}

QVGraphComponent* QVGAxisManager::Present(int role) { return RoleFlag(role) ? RoleChild(role) : nullptr; }

void QVGAxisManager::ReplaceRole(int role, QVGraphComponent* component) {
  POSITION pos = ComponentList.FindIndex(role);
  if (!pos || !component) return;
  auto* previous = static_cast<QVGraphComponent*>(ComponentList.GetAt(pos));
  if (previous == component) return;
  component->SetInCompound(TRUE);
  ComponentList.SetAt(pos, component);
  component->SetParent(GetParent());
  delete previous;
  RoleFlag(role) = 1;
}

QVGraphComponent* QVGAxisManager::RemoveRole(int role, BOOL remove) {
  POSITION pos = ComponentList.FindIndex(role);
  if (!RoleFlag(role) || !pos) return nullptr;
  auto* child = static_cast<QVGraphComponent*>(ComponentList.GetAt(pos));
  QVGraphComponent* placeholder = NewPlaceholder();
  placeholder->SetParent(GetParent());
  ComponentList.SetAt(pos, placeholder);
  RoleFlag(role) = 0;
  child->SetInCompound(FALSE);
  if (remove) {
    delete child;
    return nullptr;
  }
  return child;
}

QVGraphComponent* QVGAxisManager::RemoveTicks(BOOL remove) { return RemoveRole(QVG_AXIS_TICKS, remove); }
QVGraphComponent* QVGAxisManager::RemoveGrids(BOOL remove) { return RemoveRole(QVG_AXIS_GRIDS, remove); }
QVGraphComponent* QVGAxisManager::RemoveWatcher(BOOL remove) { return RemoveRole(QVG_AXIS_WATCHER, remove); }
QVGraphComponent* QVGAxisManager::RemoveLabels(BOOL remove) { return RemoveRole(QVG_AXIS_LABELS, remove); }
QVGraphComponent* QVGAxisManager::RemoveDisplay(BOOL remove) { return RemoveRole(QVG_AXIS_DISPLAY, remove); }
QVGraphComponent* QVGAxisManager::RemoveTitle(BOOL remove) { return RemoveRole(QVG_AXIS_TITLE, remove); }

QVGGridLines* QVGAxisManager::GetGrids() { return dynamic_cast<QVGGridLines*>(Present(QVG_AXIS_GRIDS)); }
QVGDataWatcher* QVGAxisManager::GetWatcher() { return dynamic_cast<QVGDataWatcher*>(Present(QVG_AXIS_WATCHER)); }
QVGTickMarks* QVGAxisManager::GetTicks() { return dynamic_cast<QVGTickMarks*>(Present(QVG_AXIS_TICKS)); }
QVGDecimalScale* QVGAxisManager::GetLabels() { return dynamic_cast<QVGDecimalScale*>(Present(QVG_AXIS_LABELS)); }
QVGraphDisplay* QVGAxisManager::GetDisplay() { return dynamic_cast<QVGraphDisplay*>(Present(QVG_AXIS_DISPLAY)); }
QVGraphComponent* QVGAxisManager::GetTitle() { return Present(QVG_AXIS_TITLE); }

void QVGAxisManager::SetGrids(QVGraphComponent* grids) { ReplaceRole(QVG_AXIS_GRIDS, grids); }
void QVGAxisManager::SetTicks(QVGraphComponent* ticks) { ReplaceRole(QVG_AXIS_TICKS, ticks); }
void QVGAxisManager::SetWatcher(QVGraphComponent* watcher) { ReplaceRole(QVG_AXIS_WATCHER, watcher); }

void QVGAxisManager::SetLabels(QVGraphComponent* labels) {
  if (labels) labels->GetStyle()->ComponentStyle &= ~kPanelCodes;
  ReplaceRole(QVG_AXIS_LABELS, labels);
}

void QVGAxisManager::SetTitle(QVGraphComponent* title) {
  if (title) title->GetStyle()->ComponentStyle &= ~kPanelCodes;
  ReplaceRole(QVG_AXIS_TITLE, title);
}

void QVGAxisManager::SetDisplay(QVGraphComponent* display) {
  if (display) {
    QVGraphStyle* style = display->GetStyle();
    style->ComponentStyle &= ~kPanelCodes;
    style->StyleC &= ~(DWORD)QVG_LABELSTYLE_MASK;
    style->StyleA |= QVG_A_NO_Y_TICKS | QVG_A_NO_X_TICKS | QVG_A_NO_Y_GRID | QVG_A_NO_X_GRID;
  }
  ReplaceRole(QVG_AXIS_DISPLAY, display);
}

void QVGAxisManager::SetAxisSide(int side) {
  if (QVGDecimalScale* labels = GetLabels()) labels->SetLabelSide(side);
  if (QVGTickMarks* ticks = GetTicks()) ticks->SetTickSide(side);
}

void QVGAxisManager::SetMinValue(double value) {
  if (QVGDecimalScale* labels = GetLabels()) labels->SetMinValue(value);
}

void QVGAxisManager::SetMaxValue(double value) {
  if (QVGDecimalScale* labels = GetLabels()) labels->SetMaxValue(value);
}

void QVGAxisManager::SetScope(int minIndex, int maxIndex, int minGroup, int maxGroup) {
  for (POSITION pos = ComponentList.GetHeadPosition(); pos;)
    if (auto* child = static_cast<QVGraphComponent*>(ComponentList.GetNext(pos)))
      child->SetScope(minIndex, maxIndex, minGroup, maxGroup);
}

double QVGAxisManager::GetScaledTickLength(QVGTickMarks* ticks) {
  double length = ticks->GetTickLength();
  QVGraph* chart = GetParent();
  CDC* dc = chart && chart->GetCurrentDC() ? chart->GetCurrentDC() : GetDrawDC();
  if (dc && dc->IsPrinting()) {
    const BOOL vertical = std::abs(Point_End.x - Point_Start.x) < std::abs(Point_End.y - Point_Start.y);
    length *= vertical ? GetPrintScaleX(dc) : GetPrintScaleY(dc);
  }
  return length;
}

void QVGAxisManager::BeginFirstPass() {
  QVGDecimalScale* labels = GetLabels();
  if (!labels) return;
  labels->SetDrawEnabled(DrawPass);
  labels->SetPointStart(Point_Start);
  labels->SetPointEnd(Point_End);
  labels->IndexStep = IndexStep;
  labels->GroupStep = GroupStep;
  QVGTickMarks* ticks = GetTicks();
  if (ticks) {
    labels->MarginX = GetScaledTickLength(ticks) * 1.25;
    labels->SetLogTickPositions(TRUE);
    ticks->SetTickPoints(labels->GetTickPositionList());
  }
  QVGraph* chart = GetParent();
  labels->BeginDraw(chart && chart->GetCurrentDC() ? chart->GetCurrentDC() : GetDrawDC(), GetDrawWnd());
  labels->CreateLabels();
  if (QVGGridLines* grids = GetGrids()) {
    labels->SetLogTickPositions(TRUE);
    grids->SetTickList(labels->GetTickPositionList());
  }
  // The lists exist once the labels have recorded their first positions.
  if (ticks) ticks->SetTickPoints(labels->GetTickPositionList());
}

CRect QVGAxisManager::GetTitleExtent() {
  QVGraphComponent* title = GetTitle();
  if (!title) return CRect();
  QVGraph* chart = GetParent();
  CDC* dc = chart && chart->GetCurrentDC() ? chart->GetCurrentDC() : GetDrawDC();
  title->BeginDraw(dc, GetDrawWnd());
  CRect extent;
  if (auto* label = dynamic_cast<QVGraphLabel*>(title)) {
    label->CalcOutline(nullptr, 0);
    if (label->GetOutlineCount() > 0)
      extent = GetPointsRect(const_cast<POINT*>(label->GetOutline()), label->GetOutlineCount());
  } else {
    title->GetGraphRect()->GetDeviceRect(&extent, dc, GetDrawWnd());
  }
  title->EndDraw();
  return extent;
}

int QVGAxisManager::CalcAxisHeight() {
  int height = 0;
  if (QVGDecimalScale* labels = GetLabels()) {
    RECT block;
    labels->GetBlockRect(&block);
    height += block.bottom - block.top;
  }
  if (QVGTickMarks* ticks = GetTicks()) height += (int)std::lround(GetScaledTickLength(ticks));
  if (TitleOK) height += GetTitleExtent().Height();
  return height;
}

int QVGAxisManager::CalcAxisWidth() {
  int width = 0;
  if (QVGDecimalScale* labels = GetLabels()) {
    RECT block;
    labels->GetBlockRect(&block);
    width += block.right - block.left;
  }
  if (QVGTickMarks* ticks = GetTicks()) width += (int)std::lround(GetScaledTickLength(ticks));
  if (TitleOK) width += GetTitleExtent().Width() * 6 / 5;
  return width;
}

void QVGAxisManager::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ComponentList.Serialize(ar);
    ar << (LONG)LabelsOK << (LONG)TicksOK << (LONG)GridsOK << (LONG)WatcherOK << (LONG)DisplayOK << (LONG)TitleOK
       << (LONG)Point_End.x << (LONG)Point_End.y << (LONG)Point_Start.x << (LONG)Point_Start.y;
    return;
  }
  CObList loaded;
  ar.ReadOwnedList(loaded, RUNTIME_CLASS(QVGraphComponent));
  // There is one child per role.
  if (loaded.GetCount() != kRoles) {
    while (!loaded.IsEmpty()) delete loaded.RemoveHead();
    AfxThrowArchiveException(CArchiveException::badIndex);
  }
  while (!ComponentList.IsEmpty()) delete ComponentList.RemoveHead();
  ComponentList.AddTail(&loaded);
  LONG flags[6], end[2], start[2];
  for (LONG& flag : flags) ar >> flag;
  ar >> end[0] >> end[1] >> start[0] >> start[1];
  LabelsOK = flags[0];
  TicksOK = flags[1];
  GridsOK = flags[2];
  WatcherOK = flags[3];
  DisplayOK = flags[4];
  TitleOK = flags[5];
  Point_End = CPoint(end[0], end[1]);
  Point_Start = CPoint(start[0], start[1]);
  for (POSITION pos = ComponentList.GetHeadPosition(); pos;) {
    auto* child = static_cast<QVGraphComponent*>(ComponentList.GetNext(pos));
    child->SetInCompound(TRUE);
    child->SetParent(GetParent());
  }
}
