// The log scale: decade labels, blank minor members that still record their
// tick positions, one-decade ranges, and the bounds it refuses.
#include <cmath>
#include <limits>

#include "scalefixture.h"

namespace {

using Strings = std::vector<std::string>;

class LogScaleTest : public ScaleFixture {};

TEST_F(LogScaleTest, DecadesCarryTextsAndTheirMultiplesStayBlank) {
  QVGLogScale scale;
  Prepare(scale, {0, 100}, {300, 100});
  scale.SetMinValue(1);
  scale.SetMaxValue(1000);
  scale.CreateLabels();
  Strings expected{"1"};
  for (const char* decade : {"", "10", "100"}) {
    if (*decade) expected.push_back(decade);
    for (int i = 2; i <= 9; ++i) expected.emplace_back();
  }
  expected.push_back("1000");
  EXPECT_EQ(Texts(scale), expected);
  // Every member records a tick, the decades a third of the axis apart.
  std::vector<CPoint> ticks = Ticks(scale);
  ASSERT_EQ(ticks.size(), expected.size());
  EXPECT_EQ(ticks[0], CPoint(0, 100));
  EXPECT_EQ(ticks[9], CPoint(100, 100));
  EXPECT_EQ(ticks[18], CPoint(200, 100));
  EXPECT_EQ(ticks.back(), CPoint(300, 100));
  EXPECT_EQ(ticks[1].x, (int)std::lround(100 * std::log10(2.0)));
}

TEST_F(LogScaleTest, OneDecadeWithRoomLabelsEveryDivision) {
  QVGLogScale scale;
  Prepare(scale, {0, 700}, {0, 0});
  scale.SetMinValue(2);
  scale.SetMaxValue(4);
  scale.CreateLabels();
  Strings texts = Texts(scale);
  ASSERT_EQ(texts.size(), 21u);
  EXPECT_EQ(texts.front(), "2");
  EXPECT_EQ(texts[1], "2.1");
  EXPECT_EQ(texts[19], "3.9");
  EXPECT_EQ(texts.back(), "4");
}

TEST_F(LogScaleTest, BoundsThatAreNotPositiveNumbersRaiseCode22) {
  const double bounds[][2] = {{0, 100}, {-1, 10}, {1, -5},
                              {std::numeric_limits<double>::quiet_NaN(), 10},
                              {1, std::numeric_limits<double>::infinity()}};
  for (const auto& b : bounds) {
    QVGLogScale scale;
    Prepare(scale, {0, 100}, {300, 100});
    scale.SetMinValue(b[0]);
    scale.SetMaxValue(b[1]);
    int code = -1;
    try {
      scale.CreateLabels();
    } catch (QVGraphException* e) {
      code = e->GetErrorCode();
      e->Delete();
    }
    EXPECT_EQ(code, QVGERR_NOT_LOGARITHMIC) << b[0] << ".." << b[1];
  }
  QVGLogScale empty;
  Prepare(empty, {0, 100}, {300, 100});
  empty.AddLabel("old");
  empty.SetMinValue(10);
  empty.SetMaxValue(10);
  empty.CreateLabels();
  EXPECT_EQ(empty.GetLabelCount(), 0);
}

TEST_F(LogScaleTest, ManyDecadesOnAShortAxisStayBounded) {
  QVGLogScale scale;
  Prepare(scale, {0, 100}, {300, 100});
  scale.SetMinValue(1e-300);
  scale.SetMaxValue(1e300);
  scale.CreateLabels();
  EXPECT_LT(scale.GetLabelCount(), 6000);
  EXPECT_EQ(Texts(scale).back(), "1e+300");  // no exponent zero to drop
}

}  // namespace
