// The decimal scale: its member labels, their places beside the axis, the
// tick positions it records, and its archive.
#include <cmath>
#include <cstring>
#include <limits>

#include "lxchart/model/archive_bytes.h"
#include "scalefixture.h"

namespace {

using Strings = std::vector<std::string>;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

class DecimalScaleTest : public ScaleFixture {};

TEST_F(DecimalScaleTest, LabelsEveryTenAlongABottomAxis) {
  QVGDecimalScale scale;
  Prepare(scale, {0, 200}, {300, 200});
  scale.SetMinValue(0);
  scale.SetMaxValue(100);
  scale.CreateLabels();
  EXPECT_EQ(Texts(scale), (Strings{" 0 ", " 10 ", " 20 ", " 30 ", " 40 ", " 50 ", " 60 ", " 70 ", " 80 ", " 90 ",
                                   " 100 "}));
  EXPECT_EQ(scale.GetFormatString(), " %g ");  // the default is kept
  // Labels MarginX (5) pixels below the axis; ticks on the axis itself.
  std::vector<CPoint> at = Positions(scale), ticks = Ticks(scale);
  ASSERT_EQ(ticks.size(), 11u);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(at[i], CPoint(30 * i, 205));
    EXPECT_EQ(ticks[i], CPoint(30 * i, 200));
  }
  // Standing perpendicular to the axis, anchored at their right end.
  QVGraphLabel* first = scale.GetLabel(0);
  EXPECT_NEAR(first->GetAngle(), 90.0, 0.01);
  EXPECT_EQ(first->GetLocationPoint(), QVG_ANCHOR_RIGHT);
}

TEST_F(DecimalScaleTest, RangesAcrossZeroDescendingAndLeftAxes) {
  QVGDecimalScale scale;
  Prepare(scale, {50, 400}, {50, 100});  // upwards on the left
  scale.SetMinValue(-50);
  scale.SetMaxValue(50);
  scale.SetFormatString("%g");
  scale.CreateLabels();
  EXPECT_EQ(Texts(scale), (Strings{"-50", "-40", "-30", "-20", "-10", "0", "10", "20", "30", "40", "50"}));
  std::vector<CPoint> ticks = Ticks(scale);
  EXPECT_EQ(ticks.front(), CPoint(50, 400));
  EXPECT_EQ(ticks[5], CPoint(50, 250));
  EXPECT_EQ(ticks.back(), CPoint(50, 100));
  // Left of a vertical axis, horizontal, ending at their point.
  EXPECT_EQ(Positions(scale)[5], CPoint(45, 250));
  EXPECT_NEAR(scale.GetLabel(5)->GetAngle(), 0.0, 0.01);
  EXPECT_EQ(scale.GetLabel(5)->GetLocationPoint(), QVG_ANCHOR_RIGHT);

  // Members are reused and trimmed: the maximum now stands at the start.
  scale.SetDescending();
  scale.SetMinValue(0);
  scale.SetMaxValue(1);
  scale.CreateLabels();
  EXPECT_EQ(Texts(scale).front(), "1");
  EXPECT_EQ(Texts(scale).back(), "0");
  EXPECT_EQ(Ticks(scale).front(), CPoint(50, 400));
  EXPECT_EQ(scale.GetLabelCount(), 11);
}

TEST_F(DecimalScaleTest, TinyAndHugeSpansShortenTheirExponents) {
  struct Case {
    double min, max;
    Strings firstThree;
  };
  const Case cases[] = {
      {0, 1e12, {" 0 ", " 1e11 ", " 2e11 "}},
      {0, 1e-6, {" 0 ", " 1e-7 ", " 2e-7 "}},
      {-1e-6, 1e-6, {" -1e-6 ", " -8e-7 ", " -6e-7 "}},
  };
  for (const Case& c : cases) {
    QVGDecimalScale scale;
    Prepare(scale, {0, 200}, {300, 200});
    scale.SetMinValue(c.min);
    scale.SetMaxValue(c.max);
    scale.CreateLabels();
    Strings texts = Texts(scale);
    ASSERT_GE(texts.size(), 3u) << c.max;
    EXPECT_EQ(Strings(texts.begin(), texts.begin() + 3), c.firstThree) << c.max;
  }
  QVGDecimalScale grouped;
  Prepare(grouped, {0, 200}, {300, 200});
  grouped.GetStyle()->StyleA |= QVG_A_BIT18;
  grouped.SetMinValue(0);
  grouped.SetMaxValue(1000000);
  grouped.CreateLabels();
  EXPECT_EQ(Texts(grouped).at(1), "100,000");
  EXPECT_EQ(Texts(grouped).back(), " 1e6 ");  // %g writes an exponent there, never grouped
}

TEST_F(DecimalScaleTest, FormatsThatAreNotOneDoubleLabelWithG) {
  for (const char* format : {"%s", "%n", "%d items", "%g of %g", "%*g", "%.500f"}) {
    QVGDecimalScale scale;
    Prepare(scale, {0, 200}, {300, 200});
    scale.SetMinValue(0);
    scale.SetMaxValue(100);
    scale.SetFormatString(format);
    scale.CreateLabels();
    EXPECT_EQ(Texts(scale).at(1), "10") << format;
    EXPECT_EQ(scale.GetFormatString(), format);
  }
}

TEST_F(DecimalScaleTest, DegenerateRangesLeaveNoLabelsAndNeverLoop) {
  const double ranges[][2] = {{5, 5}, {100, 0}, {kNaN, 1}, {0, kNaN}, {0, kInf}, {-kInf, 0}, {-1e308, 1e308}};
  for (const auto& r : ranges) {
    QVGDecimalScale scale;
    Prepare(scale, {0, 200}, {300, 200});
    scale.AddLabel("old");
    scale.SetMinValue(r[0]);
    scale.SetMaxValue(r[1]);
    scale.CreateLabels();
    EXPECT_EQ(scale.GetLabelCount(), 0) << r[0] << ".." << r[1];
  }
  // Negative and non-finite resolutions count as automatic.
  for (double resolution : {-5.0, kNaN, kInf, -kInf}) {
    QVGDecimalScale scale;
    Prepare(scale, {0, 200}, {300, 200});
    scale.SetMinValue(0);
    scale.SetMaxValue(100);
    scale.SetResolution(resolution);
    scale.CreateLabels();
    EXPECT_EQ(scale.GetLabelCount(), 11) << resolution;
  }
  // An axis shorter than a pixel, or a scale that is not drawing, keeps its members.
  QVGDecimalScale shortAxis;
  Prepare(shortAxis, {10, 10}, {10, 10});
  shortAxis.AddLabel("kept");
  shortAxis.SetMaxValue(100);
  shortAxis.CreateLabels();
  EXPECT_EQ(Texts(shortAxis), Strings{"kept"});
  QVGDecimalScale idle;
  idle.SetParent(&chart);
  idle.SetMaxValue(100);
  idle.SetPointEnd({300, 0});
  idle.CreateLabels();
  EXPECT_EQ(idle.GetLabelCount(), 0);
}

// A component standing for a display: while the chart draws it, it labels
// its scale, as displays do.
class FakeDisplay : public QVGraphComponent {
public:
  explicit FakeDisplay(DWORD graphType) {
    Type = QVG_DISPLAY;
    GraphStyle.Style = graphType << 16;
  }
  void DrawForeground() override {
    scale->BeginDraw(GetDrawDC(), nullptr);
    scale->CreateLabels();
    scale->EndDraw();
  }
  QVGDecimalScale* scale = nullptr;
};

TEST_F(DecimalScaleTest, PercentLabelsInsideAHundredPercentStrataDisplay) {
  for (DWORD graph : {0x2Fu, 0x32u, 0x01u}) {
    QVGraph drawing;
    auto* display = new FakeDisplay(graph);
    drawing.AddComponent(display);
    display->SetParent(&drawing);
    QVGDecimalScale scale;
    scale.SetParent(&drawing);
    scale.SetFontSize(-16);
    scale.SetPointStart({0, 300});
    scale.SetPointEnd({0, 0});
    scale.SetMaxValue(100);
    scale.SetResolution(graph == 0x01u ? 0 : 25);
    display->scale = &scale;
    CRecordingDC target(400, 400);
    drawing.DrawGraph(&target, nullptr);
    if (graph == 0x01u) {
      EXPECT_EQ(Texts(scale).at(1), " 10 ");
    } else {
      EXPECT_EQ(Texts(scale), (Strings{" 0% ", " 25% ", " 50% ", " 75% ", " 100% "})) << graph;
      EXPECT_EQ(scale.GetFormatString(), " %.0f%% ");
    }
  }
}

TEST_F(DecimalScaleTest, TypeIdsOfEveryConstructor) {
  EXPECT_EQ(QVGDecimalScale().GetType(), QVG_DECIMALSCALE);
  EXPECT_EQ(QVGDecimalScale(0, 0, 100, 0, 0, 1, 0, "%g").GetType(), QVG_DECIMALSCALE);
  EXPECT_EQ(QVGLogScale().GetType(), QVG_LOGSCALE);
  EXPECT_EQ(QVGLogScale(0, 0, 100, 0, 1, 10, 0, "%g").GetType(), QVG_LOGSCALE);
  EXPECT_EQ(QVGIndexScale().GetType(), QVG_INDEXSCALE);
  EXPECT_EQ(QVGGroupScale().GetType(), QVG_GROUPSCALE);
  QVGDecimalScale full(1, 2, 3, 4, -1, 1, 0.5, "%.1f");
  EXPECT_EQ(full.GetPointStart(), CPoint(1, 2));
  EXPECT_EQ(full.GetPointEnd(), CPoint(3, 4));
  EXPECT_EQ(full.GetResolution(), 0.5);
  EXPECT_FALSE(full.GetCheckOverlaps());
  EXPECT_TRUE(QVGLogScale().GetCheckOverlaps());
}

TEST_F(DecimalScaleTest, ArchiveAppendsTheScaleFieldsToTheLabelBlock) {
  QVGDecimalScale scale;
  scale.SetDescending();
  scale.SetPointStart({1, 2});
  scale.SetPointEnd({3, 4});
  scale.SetMinValue(-2.5);
  scale.SetMaxValue(7.25);
  scale.SetResolution(0.5);
  scale.SetLabelSide(1);
  scale.SetFormatString("%s%n");  // kept as it came, never used as it is
  std::vector<BYTE> bytes = StoreBytes(scale);
  QVGraphLabelBlock block;
  const size_t blockSize = StoreBytes(block).size();
  ASSERT_EQ(bytes.size(), blockSize + 5 * 4 + 3 * 8 + 4 + 1 + 4);
  LONG head[5];
  std::memcpy(head, bytes.data() + blockSize, sizeof head);
  EXPECT_EQ(head[0], 0);
  EXPECT_EQ(head[1], 1);
  EXPECT_EQ(head[4], 4);
  double values[3];
  std::memcpy(values, bytes.data() + blockSize + 20, sizeof values);
  EXPECT_EQ(values[0], -2.5);
  EXPECT_EQ(values[2], 0.5);
  EXPECT_EQ(bytes[blockSize + 48], 4);  // the format's length byte, after the label side

  QVGDecimalScale loaded;
  LoadBytes(loaded, bytes);
  EXPECT_FALSE(loaded.GetAscending());
  EXPECT_EQ(loaded.GetPointStart(), CPoint(1, 2));
  EXPECT_EQ(loaded.GetPointEnd(), CPoint(3, 4));
  EXPECT_EQ(loaded.GetMinValue(), -2.5);
  EXPECT_EQ(loaded.GetMaxValue(), 7.25);
  EXPECT_EQ(loaded.GetResolution(), 0.5);
  EXPECT_EQ(loaded.GetLabelSide(), 1);
  EXPECT_EQ(loaded.GetFormatString(), "%s%n");

  bytes.resize(bytes.size() - 3);
  QVGDecimalScale damaged;
  EXPECT_THROW(
      {
        try {
          LoadBytes(damaged, bytes);
        } catch (CArchiveException* e) {
          e->Delete();
          throw 1;
        }
      },
      int);
}

TEST_F(DecimalScaleTest, ChartArchivesBringBackEveryScaleClass) {
  QVGraph source;
  source.AddComponent(new QVGDecimalScale);
  source.AddComponent(new QVGLogScale);
  source.AddComponent(new QVGIndexScale);
  source.AddComponent(new QVGGroupScale);
  source.AddComponent(new QVGTickMarks);
  source.AddComponent(new QVGGridLines);
  std::vector<BYTE> bytes = StoreBytes(source);
  QVGraph loaded;
  LoadBytes(loaded, bytes);
  const CRuntimeClass* classes[] = {RUNTIME_CLASS(QVGDecimalScale), RUNTIME_CLASS(QVGLogScale),
                                    RUNTIME_CLASS(QVGIndexScale),   RUNTIME_CLASS(QVGGroupScale),
                                    RUNTIME_CLASS(QVGTickMarks),    RUNTIME_CLASS(QVGGridLines)};
  CObList* list = loaded.GetComponentList();
  ASSERT_EQ(list->GetCount(), 6);
  int i = 0;
  for (POSITION pos = list->GetHeadPosition(); pos; ++i)
    EXPECT_EQ(list->GetNext(pos)->GetRuntimeClass(), classes[i]) << i;
}

}  // namespace
