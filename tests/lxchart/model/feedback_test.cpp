#include <gtest/gtest.h>

#include <vector>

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
