#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "display_fixture.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/model/qvgraphexception.h"

namespace {

struct RangeCase {
  const char* name;
  std::vector<std::vector<double>> data;
  DWORD styleA;
  double min, max;
};

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTest, NiceRange) {
  const RangeCase& c = GetParam();
  DisplayFixture f;
  f.SetTypes(LINE, AXIS_AUTOMATIC);
  f.display->GetStyle()->StyleA |= c.styleA;
  f.SetData(c.data);
  f.display->CalcRanges();
  EXPECT_NEAR(f.display->Scale.Min, c.min, 1e-9) << c.name;
  EXPECT_NEAR(f.display->Scale.Max, c.max, 1e-9) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RangeTest,
    ::testing::Values(RangeCase{"no data", {}, 0, 0.0, 1.05}, RangeCase{"all zero", {{0, 0}}, 0, 0.0, 1.05},
                      RangeCase{"constant", {{5, 5, 5}}, 0, 0.0, 6.0},
                      RangeCase{"all negative", {{-43, -7}}, 0, -50.0, 0.0},
                      RangeCase{"zero to 9.3", {{0, 9.3}}, 0, 0.0, 10.0},
                      RangeCase{"log from zero", {{0, 50}}, QVG_A_LOG_SCALE, 0.0001, 100.0}));

TEST(Ranges, ManualAndClampedLimits) {
  DisplayFixture f;
  f.SetTypes(LINE, AXIS_AUTOMATIC);
  f.SetData({{20, 30}});
  f.display->SetMinRangeY(0);
  f.display->SetMaxRangeY(10);
  f.display->GetStyle()->SetManualRange(TRUE);
  f.display->CalcRanges();
  EXPECT_DOUBLE_EQ(f.display->Scale.Min, 0.0);
  EXPECT_DOUBLE_EQ(f.display->Scale.Max, 10.0);

  f.display->GetStyle()->SetManualRange(FALSE);
  f.display->GetStyle()->StyleA |= QVG_A_CLAMP_RANGE | QVG_A_NO_FORCED_ZERO;
  f.display->CalcRanges();  // still computed in this draw
  EXPECT_DOUBLE_EQ(f.display->Scale.Max, 10.0);
  f.display->SetRangesComputed(FALSE);
  f.display->CalcStandardRange();
  // Data wholly above the limit: spanned by the limit and the data minimum.
  EXPECT_DOUBLE_EQ(f.display->Scale.Min, 10.0);
  EXPECT_DOUBLE_EQ(f.display->Scale.Max, 20.0);
}

TEST(Ranges, ValuesThatAreNotNumbersTakeNoPart) {
  DisplayFixture f;
  f.SetTypes(VBAR, AXIS_AUTOMATIC);
  f.SetData({{1, 2, 3}});
  f.chart.SetValue(3, 0, std::numeric_limits<double>::infinity());
  f.chart.SetValue(4, 0, std::nan(""));
  f.display->CalcRanges();
  DisplayFixture clean;
  clean.SetTypes(VBAR, AXIS_AUTOMATIC);
  clean.SetData({{1, 2, 3}});
  clean.display->CalcRanges();
  EXPECT_DOUBLE_EQ(f.display->Scale.Max, clean.display->Scale.Max);
  EXPECT_DOUBLE_EQ(f.display->Scale.Min, 0.0);
  f.display->SetRangesComputed(FALSE);
  f.Draw();
  EXPECT_EQ(f.display->objects.size(), 3u);
}

TEST(Ranges, ScopeBeyondTheDataIsCutAndCreatesNothing) {
  DisplayFixture f;
  f.SetTypes(VBAR, AXIS_AUTOMATIC);
  f.SetData({{1, 2}, {3}});
  f.display->SetScope(0, 5, 0, 2147483646);
  f.display->CalcRanges();
  EXPECT_EQ(f.display->GroupCount, 2);
  EXPECT_EQ(f.display->IndexCount, 2);
  EXPECT_EQ(f.chart.GetGroupCount(), 2);
  f.display->SetRangesComputed(FALSE);
  f.Draw();
  EXPECT_EQ(f.chart.GetGroupCount(), 2);
  EXPECT_EQ(f.chart.GetGroupSize(1, FALSE), 1);
}

TEST(Ranges, ReversedOrNegativeScopesAreEmpty) {
  const int scopes[][4] = {{0, -1, 3, 1}, {3, 1, -1, -1}, {-5, -1, -1, -1}, {-1, -1, -7, -1}};
  for (const auto& s : scopes) {
    DisplayFixture f;
    f.SetTypes(STACK_VBAR, AXIS_AUTOMATIC);
    f.SetData({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}});
    f.display->SetScope(s[0], s[1], s[2], s[3]);
    f.Draw();
    EXPECT_TRUE(f.display->GroupCount == 0 || f.display->IndexCount == 0);
    EXPECT_TRUE(f.display->objects.empty());
  }
}

TEST(Ranges, HiLoOnlyForStockTypes) {
  DisplayFixture f;
  f.SetTypes(STOCK, AXIS_AUTOMATIC);
  f.SetData({{1, 2}});
  f.display->CalcRanges();
  EXPECT_EQ(f.display->HiLo, 1);
  f.SetTypes(LINE, AXIS_AUTOMATIC);
  f.display->SetRangesComputed(FALSE);
  f.display->CalcRanges();
  EXPECT_EQ(f.display->HiLo, 0);
}

TEST(Ranges, UserRangesLiveOnlyForValueXTypes) {
  DisplayFixture f;
  f.SetTypes(LINE, AXIS_AUTOMATIC);
  f.SetData({{1, 2}});
  CScale user;
  user.Include(-5.0);
  user.Include(5.0);
  f.display->SetXScale(user);
  f.display->CalcRanges();
  EXPECT_TRUE(f.display->GetXScale().IsClean());

  f.SetTypes(XYSCATTERI, AXIS_AUTOMATIC);
  f.display->SetXScale(user);
  f.display->SetRangesComputed(FALSE);
  f.display->CalcRanges();
  EXPECT_DOUBLE_EQ(f.display->GetXScale().Min, -5.0);
  EXPECT_FALSE(f.display->GetXScaleAutoFilled());
  EXPECT_TRUE(f.display->GetYScaleAutoFilled());
}

TEST(Ranges, RecomputedOnEveryDraw) {
  DisplayFixture f;
  f.SetTypes(VBAR, AXIS_AUTOMATIC);
  f.SetData({{1, 2}});
  f.Draw();
  EXPECT_LT(f.display->Scale.Max, 3.0);
  EXPECT_FALSE(f.display->GetRangesComputed());
  f.chart.SetValue(0, 0, 9.3);
  f.Draw();
  EXPECT_DOUBLE_EQ(f.display->Scale.Max, 10.0);
}

TEST(Ranges, LabelStringsAndTickStepStayBounded) {
  DisplayFixture f;
  CStringList texts;
  EXPECT_THROW(
      {
        try {
          f.display->GetYLabelStrings(1.0, &texts);
        } catch (QVGraphException* e) {
          const int code = e->GetErrorCode();
          e->Delete();
          EXPECT_EQ(code, QVGERR_OUTSIDE_DRAW);
          throw 1;
        }
      },
      int);
  f.display->YSpan = 0.0;
  EXPECT_DOUBLE_EQ(f.display->GetYTickStep(), 1.0);
  f.display->YSpan = 250.0;
  EXPECT_DOUBLE_EQ(f.display->GetYTickStep(), 10.0);
}

}  // namespace
