#include "lxchart/components/qvgdatawatcher.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lxchart/display/qvgdisplaybase.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdummydata.h"
#include "platform/core/stdiofile.h"

// The run-time class names the component class as its base: a test for
// grid lines is false for a watcher, as saved charts and callers expect.
IMPLEMENT_SERIAL(QVGDataWatcher, QVGraphComponent, VERSIONABLE_SCHEMA | 1)

namespace {

const DWORD kMarked = 0x300;

// Gives a flag one value for a scope and another however the scope ends.
class FlagScope {
public:
  FlagScope(int& flag, int during, int after) : m_flag(flag), m_after(after) { m_flag = during; }
  ~FlagScope() { m_flag = m_after; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

private:
  int& m_flag;
  int m_after;
};

}  // namespace

QVGDataWatcher::QVGDataWatcher() {
  Type = QVG_DATAWATCHER;
  SetTickList(&m_limitPoints);
}

QVGDataWatcher::~QVGDataWatcher() { ClearLimitPoints(); }

void QVGDataWatcher::Serialize(CArchive& ar) {
  QVGGridLines::Serialize(ar);
  if (ar.IsStoring()) {
    ar << (LONG)LinkToDisplay << HighLimit << LowLimit << (LONG)ScanType;
  } else {
    LONG link, scan;
    double high, low;
    ar >> link >> high >> low >> scan;
    LinkToDisplay = link;
    HighLimit = high;
    LowLimit = low;
    ScanType = scan;
  }
}

void QVGDataWatcher::WriteTemplateKeyword(CStdioFile* file) { file->WriteString("datawatcher "); }

void QVGDataWatcher::Draw(CDC* dc, CWnd* wnd) {
  m_pDrawDC = dc;
  m_pDrawWnd = wnd;
  {
    FlagScope inDraw(m_bInDraw, TRUE, FALSE);
    if (DrawPass) Check();
    if (m_nShowLines) DrawForeground();
  }
  Dirty = FALSE;
}

void QVGDataWatcher::DrawLimitLines() {
  // The display asks in its own drawing pass; the watcher's flag is set by
  // the chart only when it reaches the watcher, after the display.
  FlagScope pass(DrawPass, 1, DrawPass);
  DrawForeground();
}

void QVGDataWatcher::ClearLimitPoints() {
  while (!m_limitPoints.IsEmpty()) delete static_cast<POINT*>(m_limitPoints.RemoveHead());
}

void QVGDataWatcher::AddLimitPoint(double limit) {
  const double range = Scale.Max - Scale.Min;
  if (!std::isfinite(range)) return;
  RECT grid;
  GetGridRect(&grid);
  // Worked out in floating point and tested before the conversion, so that
  // the far-away default limits (and a range of zero) simply add no line.
  if (Vertical) {
    const double d = (grid.right - grid.left) / range * (limit - Scale.Min) + 0.5;
    if (!(d > -1.0 && d < (double)grid.right - grid.left + 1.0)) return;
    m_limitPoints.AddTail(new POINT{grid.left + (int)d, grid.bottom});
  } else {
    const double d = (grid.bottom - grid.top) / range * (limit - Scale.Min) + 0.5;
    if (!(d > -1.0 && d < (double)grid.bottom - grid.top + 1.0)) return;
    m_limitPoints.AddTail(new POINT{grid.left, grid.bottom - (int)d});
  }
}

void QVGDataWatcher::DrawForeground() {
  ClearLimitPoints();
  SetTickList(&m_limitPoints);
  if (ScanType > QVG_SCAN_AVERAGE_OUTSIDE) DrawCustomLines();
  if (ScanType >= QVG_SCAN_ANY_INSIDE && ScanType <= QVG_SCAN_AVERAGE_OUTSIDE) AddLimitPoint(LowLimit);
  if (ScanType >= QVG_SCAN_ANY_ABOVE_HIGH && ScanType <= QVG_SCAN_AVERAGE_OUTSIDE) AddLimitPoint(HighLimit);
  QVGGridLines::DrawForeground();
}

QVGraphComponent* QVGDataWatcher::FindLinkedDisplay() {
  QVGraph* chart = GetParent();
  POSITION pos = chart ? chart->GetCurrentPosition() : nullptr;
  // Outside the chart's draw loop no component is being drawn: nothing to link to.
  if (!pos) return nullptr;
  CObList* list = chart->GetComponentList();
  list->GetNext(pos);
  while (pos) {
    CObject* next = list->GetNext(pos);
    if (next && next->IsKindOf(RUNTIME_CLASS(QVGDataWatcher))) continue;
    return next && next->IsKindOf(RUNTIME_CLASS(QVGDisplayBase)) ? static_cast<QVGraphComponent*>(next) : nullptr;
  }
  return nullptr;
}

int QVGDataWatcher::CalcWatchRange() {
  int minGroup = MinGroup, maxGroup = MaxGroup, minIndex = MinIndex, maxIndex = MaxIndex;
  if (LinkToDisplay) {
    if (QVGraphComponent* display = FindLinkedDisplay()) {
      minGroup = display->GetMinGroup();
      maxGroup = display->GetMaxGroup();
      minIndex = display->GetMinIndex();
      maxIndex = display->GetMaxIndex();
      GroupStep = display->GetGroupStep();
      IndexStep = display->GetIndexStep();
    }
  }
  ResolveDataScope(minIndex, maxIndex, minGroup, maxGroup);
  return IndexCount;
}

QVGraphData* QVGDataWatcher::FindExistingItem(int index, int group) {
  QVGraph* chart = GetParent();
  if (!chart) return nullptr;
  QVGraphData* item = chart->FindDataItem(index, group);
  // The item handed out for missing data is shared: marking it would mark
  // every missing item of the chart.
  return dynamic_cast<QVGraphDummyData*>(item) ? nullptr : item;
}

template <class Visit>
void QVGDataWatcher::ForEachWatchedItem(Visit visit) {
  CalcWatchRange();
  QVGraph* chart = GetParent();
  if (!chart || IndexCount <= 0) return;
  // Steps from archives or callers that would never move on count as 1.
  const int groupStep = std::max(GroupStep, 1), indexStep = std::max(IndexStep, 1);
  for (int g = 0; g < GroupCount; g += groupStep) {
    const int group = FirstGroup + g;
    // Each group is watched to its end, whatever the scope's last index.
    const int n = chart->GetGroupSize(group, FALSE) - FirstIndex;
    for (int i = 0; i < n; i += indexStep)
      if (QVGraphData* item = FindExistingItem(FirstIndex + i, group)) visit(item, FirstIndex + i, group);
  }
}

template <class Violates>
int QVGDataWatcher::ScanValues(Violates violates) {
  int result = 1;
  ForEachWatchedItem([&](QVGraphData* item, int index, int group) {
    // A null item is missing data: it is never a violation.
    if (!item->IsNull() && violates(item->GetValue(FALSE))) {
      MarkItem(index, group);
      result = 0;
    } else {
      UnmarkItem(index, group);
    }
  });
  return result;
}

double QVGDataWatcher::WatchedAverage() {
  double sum = 0.0;
  long long count = 0;
  ForEachWatchedItem([&](QVGraphData* item, int, int) {
    const double v = item->GetValue(FALSE);
    if (item->IsNull() || std::isnan(v)) return;
    sum += v;
    ++count;
  });
  return count > 0 ? sum / (double)count : std::numeric_limits<double>::quiet_NaN();
}

void QVGDataWatcher::MarkItem(int index, int group) {
  QVGraphData* item = FindExistingItem(index, group);
  if (!item) return;
  OnItemTriggered(index, group);
  item->GetStyle()->SetHighlight(kMarked);
}

void QVGDataWatcher::UnmarkItem(int index, int group) {
  if (QVGraphData* item = FindExistingItem(index, group)) item->GetStyle()->SetHighlight(0);
}

void QVGDataWatcher::Check() {
  int result;
  switch (ScanType) {
    case QVG_SCAN_ANY_ABOVE_HIGH: result = TestAnyAboveHigh(); break;
    case QVG_SCAN_ANY_BELOW_LOW: result = TestAnyBelowLow(); break;
    case QVG_SCAN_AVERAGE_ABOVE_HIGH: result = TestAverageAboveHigh(); break;
    case QVG_SCAN_AVERAGE_BELOW_LOW: result = TestAverageBelowLow(); break;
    case QVG_SCAN_ANY_INSIDE: result = TestAnyInside(); break;
    case QVG_SCAN_ANY_OUTSIDE: result = TestAnyOutside(); break;
    case QVG_SCAN_AVERAGE_INSIDE: result = TestAverageInside(); break;
    case QVG_SCAN_AVERAGE_OUTSIDE: result = TestAverageOutside(); break;
    default: result = TestCustom(); break;
  }
  if (result)
    OnWatchClear();
  else
    OnWatchTriggered();
}

int QVGDataWatcher::TestAnyAboveHigh() {
  return ScanValues([this](double v) { return v >= HighLimit; });
}

int QVGDataWatcher::TestAnyBelowLow() {
  return ScanValues([this](double v) { return v <= LowLimit; });
}

int QVGDataWatcher::TestAnyInside() {
  return ScanValues([this](double v) { return LowLimit < v && v < HighLimit; });
}

int QVGDataWatcher::TestAnyOutside() {
  return ScanValues([this](double v) { return v <= LowLimit || v >= HighLimit; });
}

// A comparison with the NaN of no values is false: no violation.
int QVGDataWatcher::TestAverageAboveHigh() { return WatchedAverage() >= HighLimit ? 0 : 1; }

int QVGDataWatcher::TestAverageBelowLow() { return WatchedAverage() <= LowLimit ? 0 : 1; }

int QVGDataWatcher::TestAverageInside() {
  const double a = WatchedAverage();
  return LowLimit <= a && a <= HighLimit ? 0 : 1;
}

int QVGDataWatcher::TestAverageOutside() {
  const double a = WatchedAverage();
  return a <= LowLimit || a >= HighLimit ? 0 : 1;
}
