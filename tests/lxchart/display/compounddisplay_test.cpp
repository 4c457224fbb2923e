#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lxchart/components/qvgdecimalscale.h"
#include "lxchart/components/qvggridlines.h"
#include "lxchart/components/qvgindexscale.h"
#include "lxchart/components/qvgraphlabel.h"
#include "lxchart/components/qvgtickmarks.h"
#include "lxchart/display/qvgaxismanager.h"
#include "lxchart/display/qvgcompounddisplay.h"
#include "lxchart/lxchart.h"
#include "lxchart/model/data_test_support.h"
#include "platform/gdi/recordingdc.h"

namespace {

class CompoundDisplayTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  CompoundDisplayTest() {
    chart.SetUseCache(FALSE);
    chart.SetBackgroundDraw(FALSE);
    CRect r(0, 0, 400, 300);
    compound = static_cast<QVGCompoundDisplay*>(
        chart.CreateComponent(QVG_COMPOUNDDISPLAY, QVG_PIXELS, &r, 0, 0, 0, VBAR << 16, AXIS_AUTOMATIC << 24));
    const char* names[] = {"Jan", "Feb", "Mar", "Apr"};
    for (int i = 0; i < 4; ++i) {
      chart.SetValue(i, 0, 10.0 * (i + 1));
      chart.SetDataText(i, 0, names[i]);
    }
  }
  QVGraphDisplay* Display() { return compound->GetLeftAxis()->GetDisplay(); }
  void Draw() { chart.DrawGraph(&dc, nullptr); }
  static std::vector<std::string> Texts(QVGraphLabelBlock* block) {
    std::vector<std::string> texts;
    for (int i = 0; i < block->GetLabelCount(); ++i) texts.push_back(block->GetLabel(i)->GetText(1).str());
    return texts;
  }

  QVGraph chart;
  QVGCompoundDisplay* compound = nullptr;
  CRecordingDC dc{400, 300};
};

TEST_F(CompoundDisplayTest, FactoryBuildsADisplayWithBottomAndLeftAxes) {
  ASSERT_TRUE(compound);
  EXPECT_EQ(compound->GetComponentList()->GetCount(), 4);
  ASSERT_TRUE(Display());
  EXPECT_EQ(chart.GetComponent(0, QVG_DISPLAY), Display());
  EXPECT_EQ(chart.GetComponent(0, -1), compound);
  EXPECT_TRUE(dynamic_cast<QVGIndexScale*>(compound->GetBottomAxis()->GetLabels()));
  EXPECT_TRUE(compound->GetBottomAxis()->GetTicks());
  EXPECT_TRUE(compound->GetBottomAxis()->GetGrids());
  EXPECT_TRUE(compound->GetLeftAxis()->GetLabels());
  EXPECT_EQ(compound->GetTopAxis()->GetLabels(), nullptr);
  EXPECT_EQ(compound->GetRightAxis()->GetDisplay(), nullptr);
  // The attached display draws no panel, axis labels, ticks or grid of its own.
  const QVGraphStyle* style = Display()->GetStyle();
  EXPECT_EQ(style->ComponentStyle & 0xFFF, 0u);
  EXPECT_EQ(style->StyleC & QVG_LABELSTYLE_MASK, 0u);
  EXPECT_FALSE(style->GetShowTickMarks());
  EXPECT_FALSE(style->GetShowYGridLines());
}

TEST_F(CompoundDisplayTest, AxesMeasureThenTheDataRectangleShrinksByTheirRoom) {
  Draw();
  const CRect data = Display()->GetDataRect();
  EXPECT_GT(data.left, 0);
  EXPECT_LT(data.bottom, 300);
  EXPECT_TRUE(Display()->GetStyle()->GetFixedDisplayRect());
  QVGDecimalScale* values = compound->GetLeftAxis()->GetLabels();
  EXPECT_EQ(values->GetMinValue(), Display()->Scale.Min);
  EXPECT_EQ(values->GetMaxValue(), Display()->Scale.Max);
  EXPECT_EQ(values->GetPointStart(), CPoint(data.left, data.bottom));
  EXPECT_EQ(values->GetPointEnd(), CPoint(data.left, data.top));
  EXPECT_EQ(Texts(compound->GetBottomAxis()->GetLabels()), (std::vector<std::string>{"Jan", "Feb", "Mar", "Apr"}));
  // Labels lie outside the data rectangle and the tick lists are filled.
  RECT block;
  values->GetBlockRect(&block);
  EXPECT_LE(block.right, data.left);
  EXPECT_FALSE(compound->LeftTicks.IsEmpty());
  EXPECT_FALSE(compound->BottomTicks.IsEmpty());
}

TEST_F(CompoundDisplayTest, AxesThatNeedRoundAxesDrawOnRectangularOnes) {
  struct Case {
    int graph, drawnAs, axis;
  };
  for (const Case& c : {Case{PIE, VBAR, AXIS_CLASSIC}, Case{POLAR, VBAR, AXIS_CLASSIC},
                        Case{ISO_BAR, EX_VBAR, AXIS_ISO_CLASSIC}, Case{LINE, LINE, AXIS_AUTOMATIC}}) {
    QVGraph::ApplyDisplayTypes(Display()->GetStyle(), c.graph << 16, AXIS_AUTOMATIC << 24);
    Draw();
    EXPECT_EQ(Display()->GetGraphType(), c.drawnAs) << c.graph;
    EXPECT_EQ(Display()->GetAxisType(), c.axis) << c.graph;
  }
}

TEST_F(CompoundDisplayTest, LinkedRightAxisFollowsTheLeftScaled) {
  for (double factor : {2.0, 0.0}) {
    compound->SetRightAxisLabels(new QVGDecimalScale);
    compound->SetLinkRightAxis(1);
    compound->SetRightAxisFactor(factor);
    Draw();
    QVGDecimalScale* right = compound->GetRightAxis()->GetLabels();
    const double scale = factor == 0.0 ? 1.0 : factor;
    EXPECT_DOUBLE_EQ(right->GetMaxValue(), Display()->Scale.Max * scale) << factor;
    EXPECT_DOUBLE_EQ(right->GetMinValue(), Display()->Scale.Min * scale) << factor;
  }
}

TEST_F(CompoundDisplayTest, SecondRangeGoesToThePairedAxis) {
  compound->SetTopAxisLabels(new QVGDecimalScale);
  compound->SetPairLeftWithBottom(0);
  Draw();
  EXPECT_EQ(compound->GetTopAxis()->GetLabels()->GetMaxValue(), Display()->ScaleX.Max);
  EXPECT_EQ(compound->GetBottomAxis()->GetLabels()->GetMaxValue(), 0.0);  // nothing from the display

  // Swapped ranges put the display's X range on the left axis.
  compound->SetPairLeftWithBottom(1);
  compound->GetStyle()->StyleB |= QVG_B_SWAP_RANGES;
  Draw();
  EXPECT_EQ(compound->GetLeftAxis()->GetLabels()->GetMaxValue(), Display()->ScaleX.Max);
}

TEST_F(CompoundDisplayTest, AxesWiderThanTheRectangleMeetInTheMiddle) {
  CRect narrow(0, 0, 30, 300);
  compound->SetRect(&narrow);
  compound->SetRightAxisLabels(new QVGDecimalScale);
  EXPECT_NO_THROW(Draw());
  const CRect data = Display()->GetDataRect();
  EXPECT_EQ(data.left, data.right);
}

TEST_F(CompoundDisplayTest, ArchiveBringsBackExactlyTheArchivedChildren) {
  compound->SetLinkTopAxis(1);
  compound->SetTopAxisFactor(0.5);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << (CObject*)compound;
  }
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  CObject* object = nullptr;
  ar >> object;
  auto* loaded = dynamic_cast<QVGCompoundDisplay*>(object);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetComponentList()->GetCount(), 4);
  EXPECT_EQ(loaded->GetLinkTopAxis(), 1);
  EXPECT_EQ(loaded->GetTopAxisFactor(), 0.5);
  ASSERT_TRUE(loaded->GetLeftAxis());
  EXPECT_TRUE(loaded->GetLeftAxis()->GetDisplay());
  EXPECT_TRUE(dynamic_cast<QVGIndexScale*>(loaded->GetBottomAxis()->GetLabels()));
  delete loaded;
}

// An axis manager on its own.

class CountedScale : public QVGDecimalScale {
public:
  explicit CountedScale(int* deleted, int width = 0) : m_deleted(deleted), m_width(width) {}
  ~CountedScale() override { ++*m_deleted; }
  RECT* GetBlockRect(RECT* out) override {
    *out = RECT{0, 0, m_width, 10};
    return out;
  }

private:
  int* m_deleted;
  int m_width;
};

class WideTitle : public QVGraphLabel {
public:
  void CalcOutline(POINT*, int) override { Outline = {{0, 0}, {0, 8}, {20, 8}, {20, 0}, {0, 0}}; }
};

TEST(AxisManager, NewAxisHasNoRolesAndDrawsNothing) {
  QVGAxisManager axis;
  EXPECT_EQ(axis.GetComponentList()->GetCount(), 6);
  EXPECT_EQ(axis.GetLabels(), nullptr);
  EXPECT_EQ(axis.GetTicks(), nullptr);
  EXPECT_EQ(axis.GetGrids(), nullptr);
  EXPECT_EQ(axis.GetWatcher(), nullptr);
  EXPECT_EQ(axis.GetDisplay(), nullptr);
  EXPECT_EQ(axis.GetTitle(), nullptr);
  CRecordingDC dc(100, 100);
  axis.DrawPass = 1;
  axis.Draw(&dc, nullptr);
  EXPECT_EQ(dc.Count("LineTo") + dc.Count("ExtTextOut") + dc.Count("Polygon"), 0);
}

TEST(AxisManager, SettersReplaceAndRemoversHandBack) {
  QVGAxisManager axis;
  int deleted = 0;
  axis.SetLabels(new CountedScale(&deleted));
  axis.SetLabels(new CountedScale(&deleted));
  EXPECT_EQ(deleted, 1);
  auto* display = new QVGraphDisplay;
  axis.SetDisplay(display);
  EXPECT_EQ(axis.GetDisplay(), display);
  EXPECT_EQ(axis.RemoveDisplay(FALSE), display);
  EXPECT_FALSE(display->IsInCompound());
  EXPECT_EQ(axis.RemoveDisplay(FALSE), nullptr);
  EXPECT_EQ(axis.GetDisplay(), nullptr);
  delete display;
  EXPECT_EQ(axis.RemoveLabels(TRUE), nullptr);
  EXPECT_EQ(deleted, 2);
  axis.SetTicks(nullptr);  // nothing to take
  EXPECT_EQ(axis.GetTicks(), nullptr);
}

TEST(AxisManager, VerticalAxisNeedsLabelsTicksAndTitle) {
  QVGraph chart;
  int deleted = 0;
  QVGAxisManager axis;
  axis.SetParent(&chart);
  axis.SetLabels(new CountedScale(&deleted, 30));
  auto* ticks = new QVGTickMarks;
  ticks->SetTickLength(5);
  axis.SetTicks(ticks);
  axis.SetTitle(new WideTitle);
  EXPECT_EQ(axis.CalcAxisWidth(), 30 + 5 + 24);
  EXPECT_EQ(axis.CalcAxisHeight(), 10 + 5 + 8);
}

TEST(AxisManager, ArchiveRestoresChildrenFlagsAndPoints) {
  QVGAxisManager axis;
  axis.SetLabels(new QVGDecimalScale);
  axis.SetGrids(new QVGGridLines);
  axis.SetStartPoint(1, 2);
  axis.SetEndPoint(3, 4);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    axis.Serialize(ar);
  }
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  QVGAxisManager loaded;
  loaded.Serialize(ar);
  EXPECT_EQ(loaded.GetComponentList()->GetCount(), 6);
  EXPECT_TRUE(loaded.GetLabels());
  EXPECT_TRUE(loaded.GetGrids());
  EXPECT_EQ(loaded.GetTicks(), nullptr);
  EXPECT_EQ(loaded.GetStartPoint(), CPoint(1, 2));
  EXPECT_EQ(loaded.GetEndPoint(), CPoint(3, 4));
}

TEST(AxisManager, DamagedArchiveIsRefused) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    CObList two;
    QVGraphComponent a, b;
    two.AddTail(&a);
    two.AddTail(&b);
    two.Serialize(ar);  // two children where six roles are needed
  }
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  QVGAxisManager loaded;
  EXPECT_EQ(ArchiveErrorOf([&] { loaded.Serialize(ar); }), CArchiveException::badIndex);
  EXPECT_EQ(loaded.GetComponentList()->GetCount(), 6);
}

}  // namespace
