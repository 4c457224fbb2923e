#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "display_fixture.h"
#include "lxchart/components/qvgdecimalscale.h"
#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/model/lxchart_module.h"

namespace {

// The fixture's data rectangle is (50, 50, 350, 250): 300 wide, 200 high.

std::vector<std::string> Texts(QVGraphComponent* c) {
  std::vector<std::string> out;
  auto* block = dynamic_cast<QVGraphLabelBlock*>(c);
  if (!block) return out;
  for (int i = 0; i < block->GetLabelCount(); ++i) out.push_back(block->GetLabel(i)->GetText(1).str());
  return out;
}

// Draws the frame alone, with the tick lists as given.
void DrawFrameOnly(DisplayFixture& f, const std::vector<POINT>& yTicks) {
  f.chart.PrepareSurface(&f.dc, nullptr);
  f.display->BeginDraw(&f.dc, nullptr);
  f.display->ClearTickList(f.display->GetYTickList());
  for (POINT p : yTicks) f.display->GetYTickList()->AddTail(new POINT(p));
  f.display->DrawIsoFrame();
  f.display->EndDraw();
  f.chart.ClearDrawContext();
}

TEST(IsoBaseRect, DefaultExplicitAndOversized) {
  struct Case {
    BOOL explicitSize;
    double maxWidth, maxDepth;
    CRect base;
    int depth;
  };
  // Five indexes and two groups. 10 x 5 = 50 wide, 20 x 2 = 40 deep: the wall is 40 wide and
  // 200 - 50 / 1.5 high, the depth offset 150 - (50 + 20). 100 x 5 is above 0.6 of the width.
  const Case cases[] = {
      {FALSE, 10, 20, CRect(50, 50, 170, 150), 0},
      {TRUE, 10, 20, CRect(50, 50, 90, 216), 80},
      {TRUE, 100, 20, CRect(50, 50, 170, 150), 0},
      {TRUE, NAN, 20, CRect(50, 50, 170, 150), 0},
  };
  for (const Case& c : cases) {
    DisplayFixture f;
    f.SetTypes(ISO_BAR, AXIS_STAGE_SW);
    f.display->GetStyle()->SetExplicitSize(c.explicitSize);
    f.display->GetStyle()->MaxWidth = c.maxWidth;
    f.display->GetStyle()->MaxDepth = c.maxDepth;
    f.SetData({{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}});
    f.display->CalcRanges();
    RECT r{};
    EXPECT_EQ(f.display->CalcIsoBaseRect(&r), c.depth) << c.maxWidth;
    EXPECT_EQ(CRect(r), c.base) << c.maxWidth;
  }
}

TEST(IsoFrame, RibbonTypesDrawTheFloorOnlyStagesWallsAndGrids) {
  struct Case {
    int axis;
    int rectangles, polygons, gridLines;
  };
  const Case cases[] = {
      {AXIS_ISO_RIBBON_SW, 0, 1, 0},
      {AXIS_ISO_RIBBON_SE, 0, 1, 0},
      {AXIS_STAGE_SW, 1, 2, 2},
      {AXIS_STAGE_SE, 1, 2, 2},
      {AXIS_AUTOMATIC, 1, 2, 2},
      {AXIS_CLASSIC, 0, 0, 0},
  };
  for (const Case& c : cases) {
    DisplayFixture f;
    f.SetTypes(ISO_BAR, c.axis);
    f.SetData({{1, 2}});
    DrawFrameOnly(f, {{50, 200}});
    EXPECT_EQ(f.dc.Count("Rectangle"), c.rectangles) << c.axis;
    EXPECT_EQ(f.dc.Count("Polygon"), c.polygons) << c.axis;
    // One tick mark and one value grid line of two segments per tick.
    EXPECT_EQ(f.dc.Count("LineTo"), c.gridLines ? 1 + c.gridLines : 0) << c.axis;
  }
}

TEST(IsoFrame, SouthWestFloorRunsFromTheBackWallDownLeft) {
  DisplayFixture f;
  f.SetTypes(ISO_BAR, AXIS_STAGE_SW);
  f.display->GetStyle()->StyleA |= QVG_A_FILL_DISPLAY_AREA;
  f.SetData({{1, 2}});
  DrawFrameOnly(f, {});
  // Without explicit sizes the back wall stands at the right: (230, 50, 350, 150).
  const auto walls = f.dc.Calls("Rectangle");
  ASSERT_EQ(walls.size(), 1u);
  EXPECT_EQ(walls[0]->logical, (std::vector<LONG>{230, 50, 350, 150}));
  EXPECT_EQ(walls[0]->brushStyle, (UINT)BS_SOLID);
  const auto polygons = f.dc.Calls("Polygon");
  ASSERT_EQ(polygons.size(), 2u);
  // The floor: back edge, then the front edge from the data rectangle's left.
  const std::vector<LONG>& floor = polygons[1]->logical;
  ASSERT_GE(floor.size(), 10u);
  EXPECT_EQ(std::vector<LONG>(floor.end() - 10, floor.end()),
            (std::vector<LONG>{350, 150, 230, 150, 50, 250, 170, 250, 350, 150}));
}

TEST(IsoAxes, GroupLabelsFollowTheSortedBarsUnlessDataOrderIsKept) {
  for (BOOL keepOrder : {FALSE, TRUE}) {
    DisplayFixture f;
    f.SetTypes(ISO_BAR, AXIS_STAGE_SW);
    if (keepOrder) f.display->GetStyle()->StyleA |= QVG_A_AREAS_STORED_ORDER;
    f.SetData({{1, 1}, {5, 5}, {3, 3}});
    for (int g = 0; g < 3; ++g) f.chart.SetGroupText(g, ("G" + std::to_string(g)).c_str(), 0);
    f.Draw();
    const auto texts = Texts(f.display->GetXScaleComponent());
    if (keepOrder)
      EXPECT_EQ(texts, (std::vector<std::string>{"G0", "G1", "G2"}));
    else
      EXPECT_EQ(texts, (std::vector<std::string>{"G1", "G2", "G0"}));
    EXPECT_EQ(f.display->GetXTickList()->GetCount(), 3);
    // The index labels name the indexes of the first group, one tick each.
    EXPECT_EQ(Texts(f.display->GetAuxScaleComponent()).size(), 2u);
    EXPECT_EQ(f.display->GetAuxTickList()->GetCount(), 2);
    EXPECT_NE(dynamic_cast<QVGDecimalScale*>(f.display->GetYScaleComponent()), nullptr);
    EXPECT_FALSE(f.display->GetYTickList()->IsEmpty());
  }
}

TEST(IsoAxes, AScopeFromALaterGroupLabelsEachGroupWithItsOwnText) {
  DisplayFixture f;
  f.SetTypes(ISO_AREA, AXIS_STAGE_SE);
  f.display->GetStyle()->StyleA |= QVG_A_AREAS_STORED_ORDER;
  f.SetData({{1, 1}, {2, 2}, {3, 3}});
  for (int g = 0; g < 3; ++g) f.chart.SetGroupText(g, ("G" + std::to_string(g)).c_str(), 0);
  f.display->SetMinGroup(1);
  f.Draw();
  EXPECT_EQ(Texts(f.display->GetXScaleComponent()), (std::vector<std::string>{"G1", "G2"}));
}

TEST(IsoAxes, LabelsShrinkTheDataRectangle) {
  DisplayFixture f;
  f.SetTypes(ISO_BAR, AXIS_STAGE_SW);
  f.display->GetStyle()->SetFixedDisplayRect(FALSE);
  f.display->SetRect(50, 50, 350, 250);
  f.SetData({{10, 20, 30}, {5, 15, 25}});
  f.Draw();
  const CRect r = f.display->GetDataRect();
  EXPECT_LT(r.Height(), 200);
  EXPECT_GT(r.Height(), 20);
}

TEST(IsoAxes, NegativeValuesEndTheAxesSilentlyAndEmptyScopesDrawNone) {
  DisplayFixture f;
  f.SetTypes(ISO_BAR, AXIS_STAGE_SW);
  f.SetData({{4, -2, 1}});
  EXPECT_NO_THROW(f.Draw());
  // The value scale was made before the range was refused; nothing was labelled.
  EXPECT_EQ(f.display->GetXTickList()->GetCount(), 0);

  DisplayFixture empty;
  empty.SetTypes(ISO_BAR, AXIS_STAGE_SW);
  empty.Draw();
  EXPECT_EQ(empty.display->GetXScaleComponent(), nullptr);
  EXPECT_EQ(empty.display->GetYScaleComponent(), nullptr);
}

}  // namespace

namespace {

// Two indexes of one group on the SW stage without labels: the wall stands at
// (230, 50, 350, 150); index steps of 90 along x and 50 along y, groups 120 wide.
TEST(IsoBar, BoxesStandOnTheFloorFromBackToFront) {
  DisplayFixture f;
  f.SetTypes(ISO_BAR, AXIS_STAGE_SW);
  f.display->GetStyle()->SetLabelStyle(0);
  f.SetData({{10, 20}});
  f.Draw();
  const auto& p = f.display->polygons;
  ASSERT_EQ(p.size(), 6u);  // front, side and top of each box
  const double ys = 100 / f.display->YSpan;
  const int top0 = (int)(200 - 10 * ys);
  const std::vector<std::pair<int, int>> front{{140, 200}, {260, 200}, {260, top0}, {140, top0}, {140, 200}};
  ASSERT_EQ(p[0].size(), 5u);
  for (size_t k = 0; k < 5; ++k) EXPECT_EQ(std::make_pair((int)p[0][k].x, (int)p[0][k].y), front[k]) << k;
  // The side face runs back to the right, the top face closes the box.
  EXPECT_EQ(p[1][2].x, 350);
  EXPECT_EQ(p[1][2].y, top0 - 50);
  EXPECT_EQ(p[2][2].x, 230);
  // The second index is one step nearer the viewer.
  EXPECT_EQ(p[3][0].x, 50);
  EXPECT_EQ(p[3][0].y, 250);
  const auto records = f.Feedback();
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[5]->GetIndex(), 1);
  // The front box hides the back one but for its side face.
  EXPECT_EQ(f.chart.HitTest(300, 150)->GetIndex(), 0);
  EXPECT_EQ(f.chart.HitTest(200, 190)->GetIndex(), 1);
}

TEST(IsoBar, GroupsAreDrawnLargestAverageFirst) {
  DisplayFixture f;
  f.SetTypes(ISO_BAR, AXIS_STAGE_SE);
  f.SetData({{1, 1}, {5, 5}, {3, 3}});
  f.Draw();
  ASSERT_EQ(f.display->polygonGroups.size(), 18u);
  EXPECT_EQ(f.display->polygonGroups[0], 1);
  EXPECT_EQ(f.display->polygonGroups[6], 2);
  EXPECT_EQ(f.display->polygonGroups[12], 0);
}

TEST(IsoData, NegativeValuesOrASingleIndexForBandsTurnIntoBars) {
  struct Case {
    int graph;
    std::vector<double> values;
    BOOL turns;
  };
  const Case cases[] = {{ISO_BAR, {3, -1}, TRUE},
                        {ISO_AREA, {3, -1}, TRUE},
                        {RIBBON, {3}, TRUE},
                        {ISO_AREA, {3}, TRUE},
                        {ISO_BAR, {3}, FALSE}};
  for (const Case& c : cases) {
    DisplayFixture f;
    f.SetTypes(c.graph, AXIS_STAGE_SW);
    f.SetData({c.values});
    EXPECT_NO_THROW(f.Draw());
    EXPECT_EQ(f.display->GetGraphType() == VBAR, c.turns) << c.graph;
    if (c.turns) {
      EXPECT_EQ(f.display->GetAxisType(), AXIS_CLASSIC);
    }
  }
}

TEST(IsoArea, NullsAreBridgedAndRibbonsHaveNoFaces) {
  for (int graph : {ISO_AREA, RIBBON}) {
    DisplayFixture f;
    f.SetTypes(graph, AXIS_STAGE_SE);
    f.SetData({{1, NAN, 3}});
    f.Draw();
    const auto& p = f.display->polygons;
    const auto records = f.Feedback();
    if (graph == RIBBON) {
      ASSERT_EQ(p.size(), 1u);  // one band from the first to the third index
      ASSERT_EQ(records.size(), 2u);
    } else {
      ASSERT_EQ(p.size(), 3u);  // band, end face, outline
      EXPECT_EQ(p[2].size(), 5u);
      ASSERT_EQ(records.size(), 4u);
      EXPECT_EQ(records[3]->GetIndex(), -1);
      EXPECT_EQ(records[2]->GetIndex(), 2);
    }
    // The halves of the band answer for the points they touch.
    EXPECT_EQ(records[0]->GetIndex(), 2);
    EXPECT_EQ(records[1]->GetIndex(), 0);
    EXPECT_EQ(f.chart.GetGroupSize(0, FALSE), 3);
  }
}

TEST(IsoArea, FlatBandsAreLightenedWithBoxBitmaps) {
  InitLXchart();  // the shading patterns are module resources
  DisplayFixture f;
  f.SetTypes(RIBBON, AXIS_STAGE_SW);
  f.display->GetStyle()->StyleA |= QVG_A_BOX_BITMAPS;
  f.SetData({{5, 5}});
  f.Draw();
  int merged = 0;
  for (const LxRecordedCall* call : f.dc.Calls("Polygon")) merged += call->rop2 == R2_MERGEPEN;
  EXPECT_EQ(merged, 1);
  TermLXchart();
}

}  // namespace
