#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "lxchart/model/feedback_records.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphfeedback.h"
#include "platform/gdi/gdi.h"

TEST(HitTestRecords, EachKindWithItsRule) {
  QVGraph chart;
  POINT triangle[] = {{0, 0}, {100, 0}, {0, 100}};
  chart.AddPolygonFeedback(triangle, 3, 1, 2);
  chart.AddRectFeedback(200, 200, 300, 300, 3, 4);
  chart.AddPointFeedback(500, 500, 5, 6);
  chart.AddPointFeedbackEx(700, 700, 7, 8, 20);
  CObList* list = chart.GetFeedbackList();
  ASSERT_EQ(list->GetCount(), 4);

  const struct {
    int x, y;
    int group;  // -1: no hit
  } cases[] = {
      {10, 10, 1},    {60, 60, -1},   {97, 0, 1},   {-1, 5, -1},   // polygon: inside the region only
      {200, 200, 3}, {299, 299, 3}, {300, 250, -1}, {250, 300, -1},  // rectangle: right and bottom excluded
      {504, 496, 5}, {505, 500, -1}, {500, 495, -1},                 // point: closer than 5 on both axes
      {719, 681, 7}, {720, 700, -1},                                 // a wider tolerance
  };
  for (const auto& c : cases) {
    QVGraphFeedback* hit = chart.HitTest(c.x, c.y);
    if (c.group < 0) {
      EXPECT_EQ(hit, nullptr) << c.x << "," << c.y;
    } else {
      ASSERT_NE(hit, nullptr) << c.x << "," << c.y;
      EXPECT_EQ(hit->GetGroup(), c.group);
      EXPECT_EQ(hit->m_index, c.group + 1);
    }
  }

  auto* polygon = static_cast<QVGraphFeedback*>(list->GetHead());
  EXPECT_EQ(polygon->GetType(), QVG_FEEDBACK_POLYGON);
  EXPECT_NE(polygon->GetRegion(), nullptr);
  EXPECT_EQ(polygon->GetTolerance(), 5);
  auto* point = static_cast<QVGraphFeedback*>(list->GetTail());
  EXPECT_EQ(point->GetType(), QVG_FEEDBACK_POINT);
  EXPECT_EQ(point->GetTolerance(), 20);
  EXPECT_EQ(point->GetRegion(), nullptr);
  CPoint p;
  point->GetPoint(&p);
  EXPECT_EQ(p, CPoint(700, 700));
  EXPECT_EQ(point->GetChart(), &chart);
}

TEST(HitTestRecords, RectanglesAreNormalised) {
  QVGraph chart;
  chart.AddRectFeedback(50, 80, 10, 20, 0, 0);
  CRect r;
  static_cast<QVGraphFeedback*>(chart.GetFeedbackList()->GetHead())->GetRect(&r);
  EXPECT_EQ(r, CRect(10, 20, 50, 80));
  EXPECT_EQ(static_cast<QVGraphFeedback*>(chart.GetFeedbackList()->GetHead())->GetType(), QVG_FEEDBACK_RECT);
}

TEST(HitTestRecords, TheRecordRegisteredLastWins) {
  QVGraph chart;
  chart.AddRectFeedback(0, 0, 100, 100, 1, 0);
  POINT bar[] = {{50, 50}, {150, 50}, {150, 150}, {50, 150}};
  chart.AddPolygonFeedback(bar, 4, 2, 0);
  chart.AddPointFeedback(300, 300, 3, 0);
  EXPECT_EQ(chart.HitTest(75, 75)->GetGroup(), 2);
  EXPECT_EQ(chart.HitTest(25, 25)->GetGroup(), 1);
  EXPECT_EQ(chart.HitTest(120, 120)->GetGroup(), 2);
}

TEST(HitTestRecords, NoneWhileFeedbackIsOff) {
  QVGraph chart;
  EXPECT_EQ(chart.HitTest(0, 0), nullptr);
  chart.SetFeedback(FALSE);
  EXPECT_FALSE(chart.GetFeedbackState());
  POINT pts[] = {{0, 0}, {10, 0}, {0, 10}};
  chart.AddPolygonFeedback(pts, 3, 0, 0);
  chart.AddRectFeedback(0, 0, 10, 10, 0, 0);
  chart.AddPointFeedback(0, 0, 0, 0);
  chart.AddPointFeedbackEx(0, 0, 0, 0, 9);
  EXPECT_TRUE(chart.GetFeedbackList()->IsEmpty());
  EXPECT_EQ(chart.HitTest(1, 1), nullptr);
  chart.SetFeedback(TRUE);
  EXPECT_TRUE(chart.GetFeedback());
}

TEST(HitTestRecords, AnUnknownKindIsNeverHit) {
  QVGraphFeedback record;
  EXPECT_EQ(record.GetTolerance(), 5);
  EXPECT_FALSE(record.HitTest(0, 0));
}

namespace {
class ClearableGraph : public QVGraph {
public:
  using QVGraph::DeleteFeedback;
};

std::vector<QVGraphFeedback*> Listed(QVGraph& chart) {
  std::vector<QVGraphFeedback*> out;
  CObList* list = chart.GetFeedbackList();
  for (POSITION pos = list->GetHeadPosition(); pos;) out.push_back(static_cast<QVGraphFeedback*>(list->GetNext(pos)));
  return out;
}
}  // namespace

TEST(HitTestRecords, APolygonHoldsOnlyWhatItsRegionHolds) {
  QVGraph chart;
  chart.AddRectFeedback(0, 0, 200, 200, 1, 0);
  // A five-pointed star: with the alternate rule its centre is a hole, and
  // its bounds hold much that the star does not.
  POINT star[] = {{100, 10}, {159, 190}, {5, 79}, {195, 79}, {41, 190}};
  chart.AddPolygonFeedback(star, 5, 2, 0);
  const struct {
    int x, y, group;
  } cases[] = {{100, 30, 2}, {100, 110, 1}, {10, 180, 1}, {150, 180, 2}, {190, 15, 1}, {250, 250, -1}};
  for (const auto& c : cases) {
    QVGraphFeedback* hit = chart.HitTest(c.x, c.y);
    if (c.group < 0) {
      EXPECT_EQ(hit, nullptr) << c.x << "," << c.y;
    } else {
      ASSERT_NE(hit, nullptr) << c.x << "," << c.y;
      EXPECT_EQ(hit->GetGroup(), c.group) << c.x << "," << c.y;
    }
  }
}

TEST(HitTestRecords, APolygonWithoutPointsIsListedButNeverHit) {
  QVGraph chart;
  chart.AddPolygonFeedback(nullptr, 4, 1, 2);
  POINT none[1] = {};
  chart.AddPolygonFeedback(none, 0, 3, 4);
  EXPECT_EQ(chart.HitTest(0, 0), nullptr);
  const auto listed = Listed(chart);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]->GetType(), QVG_FEEDBACK_POLYGON);
  EXPECT_EQ(listed[1]->GetGroup(), 3);
  EXPECT_FALSE(listed[1]->HitTest(0, 0));
}

TEST(HitTestRecords, TheListGrowsWithLaterRecordsAndKeepsItsObjects) {
  QVGraph chart;
  chart.AddPointFeedback(10, 10, 0, 0);
  QVGraphFeedback* hit = chart.HitTest(10, 10);  // made before the list
  chart.AddRectFeedback(0, 0, 5, 5, 0, 1);
  CObList* first = chart.GetFeedbackList();
  const auto before = Listed(chart);
  ASSERT_EQ(before.size(), 2u);
  EXPECT_EQ(before[0], hit);
  POSITION kept = first->GetTailPosition();

  POINT square[] = {{20, 20}, {40, 20}, {40, 40}, {20, 40}};
  chart.AddPolygonFeedback(square, 4, 0, 2);
  chart.AddPointFeedbackEx(30, 30, 0, 3, 2);
  EXPECT_EQ(chart.GetFeedbackList(), first);
  const auto after = Listed(chart);
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[1], before[1]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i]->GetIndex(), i);
  EXPECT_EQ(first->GetAt(kept), before[1]);
  // The hit test answers the listed objects themselves.
  EXPECT_EQ(chart.HitTest(30, 30), after[3]);
  EXPECT_EQ(chart.HitTest(25, 25), after[2]);
  EXPECT_EQ(chart.HitTest(1, 1), after[1]);
}

TEST(HitTestRecords, ClearingEmptiesTheStoreAndTheList) {
  ClearableGraph chart;
  for (int i = 0; i < 1000; ++i) chart.AddPointFeedback(i * 10, 0, 0, i);
  EXPECT_EQ(chart.HitTest(5001, 2)->GetIndex(), 500);
  CObList* list = chart.GetFeedbackList();
  EXPECT_EQ(list->GetCount(), 1000);
  chart.DeleteFeedback();
  EXPECT_TRUE(list->IsEmpty());
  EXPECT_EQ(chart.HitTest(5001, 2), nullptr);
  chart.AddRectFeedback(0, 0, 10, 10, 7, 8);
  EXPECT_EQ(chart.GetFeedbackList()->GetCount(), 1);
  EXPECT_EQ(chart.HitTest(5, 5)->GetGroup(), 7);
}

// The points of a line share entries; every one of them must still be a
// record of its own in the list and in hit tests, in registration order,
// also when the list is asked for in the middle of a line.
TEST(HitTestRecords, PointsOfALineAreRecordsOfTheirOwn) {
  QVGraph chart;
  struct Added {
    int x, y, group, index, tolerance;
  };
  const std::vector<Added> added = {
      {10, 10, 0, 0, 5}, {20, 10, 0, 1, 5}, {30, 10, 0, 2, 5},  // one line
      {40, 10, 0, 3, 2},                                        // another tolerance
      {50, 10, 0, 5, 2},                                        // an index skipped
      {60, 10, 1, 6, 2},                                        // another group
      {70, 10, 1, 7, 2}, {80, 10, 1, 8, 2}};
  for (size_t k = 0; k < added.size(); ++k) {
    const Added& a = added[k];
    chart.AddPointFeedbackEx(a.x, a.y, a.group, a.index, a.tolerance);
    if (k == 1) {
      ASSERT_EQ(chart.GetFeedbackList()->GetCount(), 2);
    }
  }
  chart.AddRectFeedback(0, 0, 100, 100, 9, 9);
  chart.AddPointFeedbackEx(90, 10, 1, 9, 2);

  const auto listed = Listed(chart);
  ASSERT_EQ(listed.size(), added.size() + 2);
  for (size_t k = 0; k < added.size(); ++k) {
    CPoint p;
    listed[k]->GetPoint(&p);
    EXPECT_EQ(p, CPoint(added[k].x, added[k].y)) << k;
    EXPECT_EQ(listed[k]->GetIndex(), added[k].index) << k;
    EXPECT_EQ(listed[k]->GetGroup(), added[k].group) << k;
  }
  // Under the rectangle only the point registered after it is found.
  EXPECT_EQ(chart.HitTest(90, 10), listed.back());
  EXPECT_EQ(chart.HitTest(20, 12), listed[added.size()]);
  EXPECT_EQ(chart.HitTest(200, 10), nullptr);

  // Overlapping points of one line: the later one wins.
  QVGraph overlap;
  for (int i = 0; i < 5; ++i) overlap.AddPointFeedbackEx(10 + i, 10, 0, i, 5);
  EXPECT_EQ(overlap.HitTest(12, 10)->GetIndex(), 4);
  EXPECT_EQ(overlap.HitTest(7, 10)->GetIndex(), 1);
}

// A block of a line's points records what registering them one by one
// records: runs join the record before them, break where an index skips or
// repeats, and a derived chart still gets one call a point.
TEST(HitTestRecords, ABlockOfPointsRecordsAsItsPointsOneByOne) {
  const std::vector<std::vector<int>> indexSets = {
      {5, 6, 7, 8},            // joins the run registered before it
      {9, 10, 20, 21, 22},     // an index skipped
      {3, 3, 4, 2, 1},         // repeated and falling
      {INT_MAX - 1, INT_MAX},  // the last indexes there are
      {7},
      {},
  };
  for (const std::vector<int>& indexes : indexSets) {
    std::vector<POINT> points;
    for (size_t k = 0; k < indexes.size(); ++k) points.push_back({(LONG)(10 * k), (LONG)(k % 3)});
    QVGraph block, single;
    CountingFeedbackGraph counting;
    for (QVGraph* chart : {(QVGraph*)&block, (QVGraph*)&single, (QVGraph*)&counting}) {
      chart->AddPointFeedback(0, 0, 1, 3);
      chart->AddPointFeedback(5, 5, 1, 4);
    }
    block.AddPointFeedbacks(points.data(), indexes.data(), (int)indexes.size(), 1);
    counting.AddPointFeedbacks(points.data(), indexes.data(), (int)indexes.size(), 1);
    for (size_t k = 0; k < indexes.size(); ++k) single.AddPointFeedback(points[k].x, points[k].y, 1, indexes[k]);
    const auto expected = FeedbackRecords(single);
    EXPECT_EQ(FeedbackRecords(block), expected) << indexes.size() << " points";
    EXPECT_EQ(FeedbackRecords(counting), expected) << indexes.size() << " points";
    EXPECT_EQ(counting.calls, 2 + (int)indexes.size());
    if (!indexes.empty()) {
      EXPECT_EQ(block.HitTest(points.back().x, points.back().y)->GetIndex(), indexes.back());
    }
  }
  // Without feedback nothing is recorded, yet a derived chart is asked.
  QVGraph off;
  CountingFeedbackGraph countingOff;
  const POINT points[] = {{1, 1}, {2, 2}};
  const int indexes[] = {0, 1};
  for (QVGraph* chart : {(QVGraph*)&off, (QVGraph*)&countingOff}) {
    chart->SetFeedback(FALSE);
    chart->AddPointFeedbacks(points, indexes, 2, 0);
    EXPECT_EQ(chart->GetFeedbackList()->GetCount(), 0);
  }
  EXPECT_EQ(countingOff.calls, 2);
}
