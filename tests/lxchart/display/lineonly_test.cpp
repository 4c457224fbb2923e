// The line-only family on a recording context: consecutive segments that
// draw alike become one polyline, broken where an item's line differs, where
// a tag must lie on the line drawn so far, and at nulls with the break flag.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/lxchart.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphfeedback.h"
#include "platform/gdi/recordingdc.h"

namespace {

class Chart : public QVGraph {
public:
  using QVGraph::DeleteFeedback;
};

using Points = std::vector<std::pair<LONG, LONG>>;

class LineOnlyTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }

  LineOnlyTest() {
    display = new QVGraphDisplay;
    chart.AddComponent(display);
    display->SetDataRect(50, 50, 350, 250, TRUE);
    // No background, border or frame: only the line is drawn.
    display->GetStyle()->SetComponentStyle(0);
    display->GetStyle()->SetNoAxes(TRUE);
    QVGraph::ApplyDisplayTypes(display->GetStyle(), LINEONLY << 16, AXIS_NONE << 24);
    for (int i = 0; i < 7; ++i) chart.SetValue(i, 0, i % 2 ? 10.0 : 2.0 + i);
  }
  void Draw() {
    chart.DeleteFeedback();
    chart.PrepareSurface(&dc, nullptr);
    dc.ClearCalls();
    display->DrawPass = 1;
    display->Draw(&dc, nullptr);
    chart.ClearDrawContext();
  }
  // The device points of the hit records, which are the line's points.
  Points RecordedPoints() {
    Points out;
    CObList* list = chart.GetFeedbackList();
    for (POSITION pos = list->GetHeadPosition(); pos;) {
      CPoint p;
      static_cast<QVGraphFeedback*>(list->GetNext(pos))->GetPoint(&p);
      out.push_back({p.x, p.y});
    }
    return out;
  }
  // The calls of one name outside the path that makes the clip.
  std::vector<const LxRecordedCall*> DrawCalls(const char* name) {
    std::vector<const LxRecordedCall*> out;
    bool inPath = false;
    for (const LxRecordedCall& c : dc.GetCalls()) {
      if (c.name == "BeginPath" || c.name == "EndPath") inPath = c.name == "BeginPath";
      if (!inPath && c.name == name) out.push_back(&c);
    }
    return out;
  }
  // Each run of the line as drawn: a MoveTo and the PolylineTo after it, or
  // a MoveTo and one LineTo.
  std::vector<Points> Runs() {
    std::vector<Points> runs;
    std::pair<LONG, LONG> from;
    bool inPath = false;
    for (const LxRecordedCall& c : dc.GetCalls()) {
      if (c.name == "BeginPath" || c.name == "EndPath") inPath = c.name == "BeginPath";
      if (inPath) continue;
      if (c.name == "MoveTo") from = {c.logical[0], c.logical[1]};
      if (c.name != "PolylineTo" && c.name != "LineTo") continue;
      Points run{from};
      for (size_t i = 0; i + 1 < c.logical.size(); i += 2) run.push_back({c.logical[i], c.logical[i + 1]});
      runs.push_back(run);
    }
    return runs;
  }
  static Points Slice(const Points& points, size_t first, size_t last) {
    return Points(points.begin() + (long)first, points.begin() + (long)last + 1);
  }

  Chart chart;
  QVGraphDisplay* display;
  CRecordingDC dc{400, 300};
};

TEST_F(LineOnlyTest, ItemsThatDrawAlikeMakeOnePolyline) {
  Draw();
  const Points points = RecordedPoints();
  ASSERT_EQ(points.size(), 7u);
  const auto runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], points);
  const auto polyline = DrawCalls("PolylineTo");
  ASSERT_EQ(polyline.size(), 1u);
  EXPECT_EQ(polyline[0]->penColor, QVGraphComponent::GetIndexColor(0));
  EXPECT_EQ(polyline[0]->penStyle & PS_STYLE_MASK, (UINT)PS_SOLID);
}

TEST_F(LineOnlyTest, AnItemWithAnotherLineBreaksTheRun) {
  // A dashed line to point 3 and a wide one to point 5.
  chart.FindDataItem(3, 0)->GetStyle()->SetLineType(QVG_LINE_DASH);
  chart.FindDataItem(5, 0)->GetStyle()->FrameWidth = 3;
  Draw();
  const Points points = RecordedPoints();
  const auto runs = Runs();
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0], Slice(points, 0, 2));
  EXPECT_EQ(runs[1], Slice(points, 2, 3));  // the dashed segment, as a line of its own
  EXPECT_EQ(runs[2], Slice(points, 3, 4));
  EXPECT_EQ(runs[3], Slice(points, 4, 5));  // the wide one
  EXPECT_EQ(runs[4], Slice(points, 5, 6));
  const auto lines = DrawCalls("LineTo");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->penStyle & PS_STYLE_MASK, (UINT)PS_DASH);
  EXPECT_EQ(lines[1]->penWidth, 3);
}

TEST_F(LineOnlyTest, ATagDrawsOverTheLineUpToItsPoint) {
  chart.FindDataItem(3, 0)->GetStyle()->SetLabelStyle(2 << 4);
  Draw();
  const Points points = RecordedPoints();
  const auto runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0], Slice(points, 0, 3));
  EXPECT_EQ(runs[1], Slice(points, 3, 6));
  const auto& calls = dc.GetCalls();
  int firstPolyline = -1, secondPolyline = -1, text = -1;
  for (int i = 0; i < (int)calls.size(); ++i) {
    if (calls[i].name == "PolylineTo") (firstPolyline < 0 ? firstPolyline : secondPolyline) = i;
    if (text < 0 && calls[i].text == "10") text = i;
  }
  ASSERT_GE(text, 0);
  EXPECT_GT(text, firstPolyline);
  EXPECT_LT(text, secondPolyline);
}

TEST_F(LineOnlyTest, NullsBreakTheLineOnlyWithTheFlag) {
  chart.FindDataItem(3, 0)->SetNull(TRUE);
  for (BOOL breaks : {FALSE, TRUE}) {
    if (breaks) display->GetStyle()->StyleA |= QVG_A_BIT18;
    Draw();
    const Points points = RecordedPoints();
    ASSERT_EQ(points.size(), 6u);
    const auto runs = Runs();
    if (breaks) {
      ASSERT_EQ(runs.size(), 2u);
      EXPECT_EQ(runs[0], Slice(points, 0, 2));
      EXPECT_EQ(runs[1], Slice(points, 3, 5));
    } else {
      ASSERT_EQ(runs.size(), 1u);
      EXPECT_EQ(runs[0], points);
    }
  }
}

// A long line is stroked in pieces; each piece starts at the point where the
// one before ends, so together they are the whole line, point for point.
TEST_F(LineOnlyTest, ALongLineIsStrokedInPiecesThatJoin) {
  for (int i = 7; i < 10000; ++i) chart.SetValue(i, 0, (i * 37) % 101);
  // Items with objects are stroked point by point; a line of plain items
  // this long takes fewer points per pixel column.
  chart.GetGroup(0, FALSE)->GetHeadPosition();
  Draw();
  const Points points = RecordedPoints();
  ASSERT_EQ(points.size(), 10000u);
  const auto runs = Runs();
  ASSERT_GT(runs.size(), 1u);
  Points joined = runs[0];
  for (size_t r = 1; r < runs.size(); ++r) {
    ASSERT_EQ(runs[r].front(), joined.back()) << r;
    joined.insert(joined.end(), runs[r].begin() + 1, runs[r].end());
  }
  EXPECT_EQ(joined, points);
}

TEST_F(LineOnlyTest, HitsMapBackToTheItems) {
  Draw();
  const Points points = RecordedPoints();
  for (int i = 0; i < 7; ++i) {
    QVGraphFeedback* hit = chart.HitTest(points[i].first + 2, points[i].second - 2);
    ASSERT_NE(hit, nullptr) << i;
    EXPECT_EQ(hit->GetIndex(), i);
    EXPECT_EQ(hit->GetGroup(), 0);
  }
}

}  // namespace
