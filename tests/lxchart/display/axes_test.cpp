#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_fixture.h"
#include "lxchart/components/qvgdatescale.h"
#include "lxchart/components/qvgdecimalscale.h"
#include "lxchart/components/qvgindexscale.h"
#include "lxchart/components/qvglogscale.h"
#include "lxchart/lxchart.h"

namespace {

class AxesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }

  // Three categories named A, B, C in one group (values 10, 20, 30), or the
  // given groups.
  void Prepare(int graph, int axis, std::vector<std::vector<double>> values = {{10, 20, 30}}) {
    f.SetTypes(graph, axis);
    f.SetData(values);
    const char* names[] = {"A", "B", "C", "D"};
    for (size_t i = 0; i < values[0].size() && i < 4; ++i) f.chart.SetDataText((int)i, 0, names[i]);
  }

  QVGDecimalScale* Category() { return dynamic_cast<QVGDecimalScale*>(f.display->GetXScaleComponent()); }
  QVGDecimalScale* Value() { return dynamic_cast<QVGDecimalScale*>(f.display->GetYScaleComponent()); }

  static std::vector<std::string> Texts(QVGraphLabelBlock* block) {
    std::vector<std::string> texts;
    for (int i = 0; i < block->GetLabelCount(); ++i) texts.push_back(block->GetLabel(i)->GetText(1).str());
    return texts;
  }
  static std::vector<CPoint> Ticks(CPtrList* list) {
    std::vector<CPoint> out;
    for (POSITION pos = list->GetHeadPosition(); pos;) out.emplace_back(*(POINT*)list->GetNext(pos));
    return out;
  }
  // The display measures its own rectangle (50, 50, 350, 250) instead of
  // being given a fixed one.
  void LetRectShrink() {
    f.display->GetStyle()->SetFixedDisplayRect(FALSE);
    CRect r(50, 50, 350, 250);
    f.display->SetRect(&r);
  }

  DisplayFixture f;
};

TEST_F(AxesTest, ClassicAxesLabelCategoriesBelowAndValuesLeft) {
  Prepare(VBAR, AXIS_CLASSIC);
  f.Draw();
  ASSERT_TRUE(dynamic_cast<QVGIndexScale*>(f.display->GetXScaleComponent()));
  ASSERT_TRUE(Value());
  EXPECT_EQ(Texts(Category()), (std::vector<std::string>{"A", "B", "C"}));
  // Bars: labels in the middle of each 100-pixel index cell, ticks on the bottom edge.
  const std::vector<CPoint> x = Ticks(f.display->GetXTickList());
  ASSERT_FALSE(x.empty());
  for (const CPoint& p : x) EXPECT_EQ(p.y, 250);
  EXPECT_EQ(Category()->GetPointStart(), CPoint(50, 250));
  EXPECT_EQ(Category()->GetPointEnd(), CPoint(350, 250));
  // Values from the computed range, up the left edge.
  EXPECT_EQ(Value()->GetMinValue(), f.display->Scale.Min);
  EXPECT_EQ(Value()->GetMaxValue(), f.display->Scale.Max);
  EXPECT_EQ(Value()->GetPointStart(), CPoint(50, 250));
  EXPECT_EQ(Value()->GetPointEnd(), CPoint(50, 50));
  EXPECT_EQ(Value()->GetLabelSide(), 0);
  const std::vector<CPoint> y = Ticks(f.display->GetYTickList());
  ASSERT_GE(y.size(), 3u);
  for (const CPoint& p : y) EXPECT_EQ(p.x, 50);
  EXPECT_EQ(y.front().y, 250);  // the lowest value sits on the bottom edge
  // Labels stand left of their axis and below theirs.
  CRect block;
  Value()->GetBlockRect(&block);
  EXPECT_LT(block.right, 50);
  Category()->GetBlockRect(&block);
  EXPECT_GT(block.top, 250);
  // The frame draws grid lines through every recorded tick.
  EXPECT_GE(f.dc.Count("LineTo"), (int)(x.size() + y.size()) * 2 + 4);
}

TEST_F(AxesTest, CategoryLabelsStandAtNodesForLinesAndInCellsForBars) {
  struct Case {
    int graph;
    int firstTickX;
  };
  for (const Case& c : {Case{LINE, 50}, Case{VBAR, 100}}) {
    DisplayFixture g;
    g.SetTypes(c.graph, AXIS_CLASSIC);
    g.SetData({{10, 20, 30}});
    g.Draw();
    const std::vector<CPoint> x = Ticks(g.display->GetXTickList());
    ASSERT_EQ(x.size(), 3u) << c.graph;
    EXPECT_NEAR(x[0].x, c.firstTickX, 1) << c.graph;
  }
}

TEST_F(AxesTest, RightHandAxisTypesPutValuesOnTheRight) {
  struct Case {
    int axis;
    int startY;  // where the value axis starts: 3-D types start a depth higher
  };
  for (const Case& c : {Case{AXIS_CLASSIC_RIGHT, 250}, Case{AXIS_ISO_CLASSIC_RIGHT, 240}}) {
    DisplayFixture g;
    g.SetTypes(VBAR, c.axis);
    g.SetData({{10, 20, 30}});
    g.Draw();
    auto* value = dynamic_cast<QVGDecimalScale*>(g.display->GetYScaleComponent());
    ASSERT_TRUE(value);
    EXPECT_EQ(value->GetLabelSide(), 1);
    EXPECT_EQ(value->GetPointStart(), CPoint(350, c.startY));
    EXPECT_EQ(value->GetPointEnd(), CPoint(350, 50));
    CRect block;
    value->GetBlockRect(&block);
    EXPECT_GT(block.left, 350);
    for (const CPoint& p : Ticks(g.display->GetYTickList())) EXPECT_EQ(p.x, 350);
  }
}

TEST_F(AxesTest, PseudoThreeDShortensTheAxesByTheDepth) {
  Prepare(EX_VBAR, AXIS_AUTOMATIC);
  f.Draw();
  EXPECT_EQ(Category()->GetPointEnd(), CPoint(340, 250));
  EXPECT_EQ(Value()->GetPointEnd(), CPoint(50, 60));
}

TEST_F(AxesTest, NoOwnLabelStyleDrawsNoAxesButTheFrame) {
  Prepare(VBAR, AXIS_CLASSIC);
  f.display->GetStyle()->StyleC = 0x100F;
  f.Draw();
  EXPECT_EQ(f.display->GetXScaleComponent(), nullptr);
  EXPECT_EQ(f.display->GetYScaleComponent(), nullptr);
  EXPECT_TRUE(f.display->GetXTickList()->IsEmpty());
  EXPECT_TRUE(f.display->GetYTickList()->IsEmpty());
  // No text, no tick or grid line: the only strokes are the frame's and the data clip path's.
  EXPECT_EQ(f.dc.Count("ExtTextOut") + f.dc.Count("TextOut") + f.dc.Count("DrawText"), 0);
  EXPECT_EQ(f.dc.Count("MoveTo"), 2);
  EXPECT_EQ(f.dc.Count("LineTo"), 4 + 3);
}

TEST_F(AxesTest, HiddenAxesLeaveTheirTickListEmpty) {
  Prepare(VBAR, AXIS_CLASSIC);
  f.display->GetStyle()->StyleA |= QVG_A_NO_X_LABELS;
  f.Draw();
  EXPECT_TRUE(f.display->GetXTickList()->IsEmpty());
  EXPECT_FALSE(f.display->GetYTickList()->IsEmpty());
}

TEST_F(AxesTest, LabelsShrinkTheDataRectangleUnlessItIsFixed) {
  Prepare(VBAR, AXIS_CLASSIC);
  LetRectShrink();
  f.Draw();
  const CRect shrunk = f.display->GetDataRect();
  EXPECT_GT(shrunk.left, 50);
  EXPECT_LT(shrunk.bottom, 250);
  // The labels then lie outside the shrunk rectangle, inside the component.
  CRect block;
  Value()->GetBlockRect(&block);
  EXPECT_LE(block.right, shrunk.left);
  EXPECT_GE(block.left, 50 - 1);
  Category()->GetBlockRect(&block);
  EXPECT_GE(block.top, shrunk.bottom);
  EXPECT_LE(block.bottom, 250 + 1);
  // Ticks are recorded along the final edges.
  for (const CPoint& p : Ticks(f.display->GetXTickList())) EXPECT_EQ(p.y, shrunk.bottom);
  for (const CPoint& p : Ticks(f.display->GetYTickList())) EXPECT_EQ(p.x, shrunk.left);

  DisplayFixture fixed;
  fixed.SetTypes(VBAR, AXIS_CLASSIC);
  fixed.SetData({{10, 20, 30}});
  fixed.Draw();
  EXPECT_EQ(fixed.display->GetDataRect(), CRect(50, 50, 350, 250));
}

TEST_F(AxesTest, HorizontalAxesSwapTheRoles) {
  Prepare(HBAR, AXIS_YX);
  f.Draw();
  EXPECT_EQ(Texts(Category()), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Category()->GetPointStart(), CPoint(50, 250));
  EXPECT_EQ(Category()->GetPointEnd(), CPoint(50, 50));
  for (const CPoint& p : Ticks(f.display->GetYTickList())) EXPECT_EQ(p.x, 50);
  EXPECT_EQ(Value()->GetPointStart(), CPoint(50, 250));
  EXPECT_EQ(Value()->GetPointEnd(), CPoint(350, 250));
  const std::vector<CPoint> x = Ticks(f.display->GetXTickList());
  ASSERT_GE(x.size(), 3u);
  for (const CPoint& p : x) EXPECT_EQ(p.y, 250);
  EXPECT_EQ(x.front().x, 50);
}

TEST_F(AxesTest, PercentStrataLabelsRunFromZeroToHundred) {
  struct Case {
    double labelStep;
    double resolution;
  };
  for (const Case& c : {Case{0.0, 5.0}, Case{20.0, 20.0}}) {
    DisplayFixture g;
    g.SetTypes(STRATAVBAR100, AXIS_CLASSIC);
    g.SetData({{10, 20, 30}, {5, 5, 5}});
    g.display->SetYLabelStep(c.labelStep);
    g.Draw();
    auto* value = dynamic_cast<QVGDecimalScale*>(g.display->GetYScaleComponent());
    ASSERT_TRUE(value);
    EXPECT_EQ(value->GetMinValue(), 0.0);
    EXPECT_EQ(value->GetMaxValue(), 100.0);
    EXPECT_EQ(value->GetResolution(), c.resolution);
  }
}

TEST_F(AxesTest, LogStyleMakesALogValueScale) {
  Prepare(LINE, AXIS_CLASSIC, {{1, 10, 1000}});
  f.display->GetStyle()->StyleA |= QVG_A_LOG_SCALE;
  f.Draw();
  EXPECT_TRUE(dynamic_cast<QVGLogScale*>(f.display->GetYScaleComponent()));
}

TEST_F(AxesTest, DateAxisTypesMakeADateValueScale) {
  struct Case {
    int graph, axis;
    BOOL date;
  };
  const Case cases[] = {{VBAR, AXIS_DATE, TRUE},          {VBAR, AXIS_ISO_DATE_RIGHT, TRUE}, {HBAR, AXIS_DATE_YX, TRUE},
                        {HBAR, AXIS_ISO_DATE_YX, TRUE}, {VBAR, AXIS_CLASSIC, FALSE},        {HBAR, AXIS_YX, FALSE}};
  for (const Case& c : cases) {
    DisplayFixture g;
    g.SetTypes(c.graph, c.axis);
    g.SetData({{45000, 45100, 45200}});
    g.Draw();
    EXPECT_EQ(dynamic_cast<QVGDateScale*>(g.display->GetYScaleComponent()) != nullptr, c.date) << c.axis;
  }
}

TEST_F(AxesTest, ScopeBeyondTheDataLabelsOnlyTheData) {
  Prepare(VBAR, AXIS_CLASSIC);
  f.display->SetScope(-1, 2147483646, -1, -1);
  f.Draw();
  EXPECT_EQ(Category()->GetMaxIndex(), 2);
  EXPECT_EQ(Texts(Category()).size(), 3u);
}

TEST_F(AxesTest, NoDataStillLabelsTheDefaultRange) {
  f.SetTypes(VBAR, AXIS_CLASSIC);
  EXPECT_NO_THROW(f.Draw());
  ASSERT_TRUE(Value());
  EXPECT_GT(Value()->GetLabelCount(), 1);
  EXPECT_EQ(Category()->GetLabelCount(), 0);
}

}  // namespace
