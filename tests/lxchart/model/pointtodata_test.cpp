#include <gtest/gtest.h>

#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphposition.h"

namespace {

// A chart with displays whose data rectangle, scope and range are set as a
// draw would leave them.
struct MappedChart {
  QVGraphDisplay* Add(int graph, int axis, CRect rect, int indexes, int groups) {
    auto* d = new QVGraphDisplay;
    chart.AddComponent(d);
    QVGraph::ApplyDisplayTypes(d->GetStyle(), graph << 16, axis << 24);
    d->DisplayRect = rect;
    d->FirstIndex = 0;
    d->LastIndex = indexes - 1;
    d->IndexCount = indexes;
    d->FirstGroup = 0;
    d->LastGroup = groups - 1;
    d->GroupCount = groups;
    d->Scale.Reset();
    d->Scale.Include(0.0);
    d->Scale.Include(100.0);
    d->YSpan = 100.0;
    return d;
  }
  QVGraph chart;
};

TEST(PointToData, InflatedRectangleDecidesTheHit) {
  MappedChart m;
  m.Add(LINE, AXIS_CLASSIC, CRect(100, 100, 600, 300), 11, 1);
  EXPECT_EQ(QVGraphPosition(&m.chart, 85, 200, nullptr).GetHitMode(), 1);
  EXPECT_EQ(QVGraphPosition(&m.chart, 75, 200, nullptr).GetHitMode(), 0);
}

TEST(PointToData, OverlappingDisplaysGiveAListAndTheFirstMapping) {
  MappedChart m;
  QVGraphDisplay* first = m.Add(LINE, AXIS_CLASSIC, CRect(100, 100, 600, 300), 11, 1);
  QVGraphDisplay* second = m.Add(VBAR, AXIS_CLASSIC, CRect(150, 150, 650, 350), 2, 2);
  QVGraphPosition p(&m.chart, 200, 200, nullptr);
  ASSERT_EQ(p.GetHitMode(), 2);
  ASSERT_EQ(p.GetDisplayList()->GetCount(), 2);
  EXPECT_EQ(p.GetDisplay(), first);
  EXPECT_EQ(p.GetIndex(), 2);
  p.SelectDisplay(1);
  EXPECT_TRUE(p.HasGroup());
  EXPECT_EQ(p.GetIndex(), 0);
  (void)second;
}

TEST(PointToData, LineNodesAndValue) {
  MappedChart m;
  m.Add(LINE, AXIS_CLASSIC, CRect(100, 100, 600, 300), 11, 1);
  QVGraphPosition a(&m.chart, 174, 200, nullptr);
  EXPECT_TRUE(a.HasIndex());
  EXPECT_EQ(a.GetIndex(), 1);
  EXPECT_TRUE(a.HasYValue());
  EXPECT_DOUBLE_EQ(a.GetYValue(), 50.0);
  QVGraphPosition b(&m.chart, 176, 200, nullptr);
  EXPECT_EQ(b.GetIndex(), 2);
  EXPECT_EQ(b.GetMappingKind(), 0u);
}

TEST(PointToData, BarsGiveIndexAndGroup) {
  MappedChart m;
  m.Add(VBAR, AXIS_CLASSIC, CRect(0, 0, 400, 200), 2, 2);
  QVGraphPosition p(&m.chart, 300, 100, nullptr);
  EXPECT_EQ(p.GetIndex(), 1);
  EXPECT_EQ(p.GetGroup(), 1);
  MappedChart h;
  h.Add(HBAR, AXIS_YX, CRect(0, 0, 400, 200), 2, 2);
  QVGraphPosition q(&h.chart, 100, 190, nullptr);
  EXPECT_EQ(q.GetMappingKind(), (DWORD)QVG_POS_KIND_HORIZONTAL);
  EXPECT_EQ(q.GetIndex(), 0);
  EXPECT_EQ(q.GetGroup(), 0);
  EXPECT_DOUBLE_EQ(q.GetYValue(), 25.0);
}

TEST(PointToData, NeverReportsOutsideTheData) {
  MappedChart m;
  m.Add(VBAR, AXIS_CLASSIC, CRect(0, 0, 400, 200), 2, 2);
  QVGraphPosition right(&m.chart, 410, 100, nullptr);  // inside the 20-pixel margin
  EXPECT_EQ(right.GetHitMode(), 1);
  EXPECT_FALSE(right.HasIndex());
  EXPECT_FALSE(right.HasGroup());
  QVGraphPosition left(&m.chart, -10, 100, nullptr);
  EXPECT_FALSE(left.HasIndex());
  MappedChart stacked;
  stacked.Add(STACK_HBAR, AXIS_YX, CRect(0, 0, 400, 200), 4, 1);
  QVGraphPosition above(&stacked.chart, 100, -10, nullptr);
  EXPECT_FALSE(above.HasIndex());
}

TEST(PointToData, GanttRowsAreGroupPairs) {
  MappedChart m;
  m.Add(GANTT, AXIS_GANTT, CRect(0, 0, 400, 200), 3, 4);
  QVGraphPosition p(&m.chart, 100, 50, nullptr);
  EXPECT_TRUE(p.HasGroup());
  EXPECT_EQ(p.GetGroup(), 2);
  EXPECT_EQ(p.GetIndex(), -1);
  EXPECT_FALSE(p.HasIndex());
  MappedChart one;
  one.Add(GANTT, AXIS_GANTT, CRect(0, 0, 400, 200), 3, 1);  // half a row: no group
  QVGraphPosition q(&one.chart, 100, 50, nullptr);
  EXPECT_FALSE(q.HasGroup());
}

TEST(PointToData, HitModeChangesKeepTheDisplayConsistent) {
  MappedChart m;
  QVGraphDisplay* d = m.Add(LINE, AXIS_CLASSIC, CRect(100, 100, 600, 300), 11, 1);
  QVGraphPosition p(&m.chart, 200, 200, nullptr);
  p.SetHitMode(2);
  ASSERT_NE(p.GetDisplayList(), nullptr);
  EXPECT_EQ(p.GetDisplay(), d);
  p.SetHitMode(1);
  EXPECT_EQ(p.GetDisplayList(), nullptr);
  EXPECT_EQ(p.GetDisplay(), d);
  p.SetHitMode(0);
  EXPECT_EQ(p.GetDisplay(), nullptr);
}

TEST(PointToData, NoChartNoDisplay) {
  QVGraphPosition p(nullptr, 0, 0, nullptr);
  EXPECT_EQ(p.GetHitMode(), 0);
  p.CalcPosition(nullptr);
  EXPECT_FALSE(p.HasIndex());
}

}  // namespace
