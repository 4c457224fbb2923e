// The date scale: the step it takes for a span, the dates it labels on the
// clock and on the calendar, their texts, places and ticks, its archive, and
// ranges that cannot be labelled.
#include <climits>
#include <cmath>
#include <limits>

#include "lxchart/components/datesteps.h"
#include "lxchart/model/archive_bytes.h"
#include "scalefixture.h"

namespace {

using Strings = std::vector<std::string>;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

constexpr double kSecond = 1.0 / 86400;
constexpr double kTwoHours = 0.083333333332;

double Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  COleDateTime date(year, month, day, hour, minute, second);
  EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
  return date.m_dt;
}

Strings MarkTexts(const std::vector<QVGScaleMark>& marks, const char* format) {
  Strings texts;
  for (const QVGScaleMark& mark : marks) texts.push_back(COleDateTime(mark.value).Format(format).str());
  return texts;
}

TEST(DateSteps, StepsForSpansOfSecondsToCenturies) {
  struct Case {
    const char* what;
    double range, resolution;
    int length, textHeight;
    double step;
  };
  const Case cases[] = {
      // 400 / ((6 x 16) / 5) = 21 labels: a twenty-first of a day rounds up to two hours.
      {"one day", 1, 0, 400, 16, kTwoHours},
      {"one hour", 1.0 / 24, 0, 300, 16, 0.003472222222222},  // 15 labels: 5 minutes
      {"ten minutes", 10.0 / 1440, 0, 300, 16, 0.0006944444444444},
      // One second would do, but the automatic step is never below two.
      {"thirty seconds", 30 * kSecond, 0, 600, 16, 2.314814814814e-05},
      {"two weeks", 14, 0, 300, 16, 1},
      {"one year", 365, 0, 300, 16, 30},
      {"five years", 1826, 0, 300, 16, 180},
      {"ten years", 3652, 0, 300, 19, 365},
      {"the whole calendar", 3e6, 0, 300, 16, 3650},
      {"no room for a label", 1, 0, 10, 16, 3650},
      {"a zero text height leaves a pixel a label", 1, 0, 100, 0, 0.02083333333333},
      {"axes count as at most 65535 pixels", 1, 0, INT_MAX, 16, 0.0003472222222221},
      {"a resolution is the step", 1, 0.5, 400, 16, 0.5},
      {"a calendar resolution", 3652, 730, 300, 16, 730},
      {"0.1 asks for the automatic step", 1, 0.1, 400, 16, kTwoHours},
      {"a negative resolution", 1, -1, 400, 16, kTwoHours},
      {"a resolution that is not a number", 1, kNaN, 400, 16, kTwoHours},
      {"an infinite resolution", 1, kInf, 400, 16, kTwoHours},
      {"more than a label a pixel is kept", 1, 1.0 / 600, 400, 16, 1.0 / 600},
      {"a hundred thousand labels are kept", 1, 1e-5, 400, 16, 1e-5},
      {"beyond them the step is automatic", 1, 1e-9, 400, 16, kTwoHours},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QVGDateStep(c.range, c.resolution, c.length, c.textHeight), c.step) << c.what;
}

TEST(DateSteps, DefaultFormatsBySpan) {
  const std::pair<double, const char*> cases[] = {
      {30 * kSecond, "%S"},  {59 * kSecond, "%S"}, {61 * kSecond, "%M:%S"}, {1.0 / 24, "%M:%S"},
      {0.5, "%H:%M:%S"},     {1, "%H:%M:%S"},      {1.5, "%x"},             {3652, "%x"},
  };
  for (const auto& [range, format] : cases) EXPECT_STREQ(QVGDateFormat(range), format) << range;
}

TEST(DateSteps, ClockStepsRunFromTheStartAndAlwaysEndAtTheBound) {
  // Twelve two-hour steps end a moment short of the day's end, which is
  // then labelled once more.
  std::vector<QVGScaleMark> day = QVGDateMarks(1, 2, kTwoHours, TRUE);
  ASSERT_EQ(day.size(), 14u);
  EXPECT_LT(day[12].value, 2.0);
  EXPECT_EQ(day.back().value, 2.0);
  EXPECT_EQ(day.back().offset, 1.0);
  EXPECT_EQ(MarkTexts(day, "%H:%M"), (Strings{"00:00", "02:00", "04:00", "06:00", "08:00", "10:00", "12:00",
                                              "14:00", "16:00", "18:00", "20:00", "22:00", "00:00", "00:00"}));

  // Descending: from the maximum back to the minimum, offsets growing.
  const double start = Date(2026, 12, 18, 9, 0, 0);
  std::vector<QVGScaleMark> down = QVGDateMarks(start, start + 1.25, 0.5, FALSE);
  EXPECT_EQ(MarkTexts(down, "%d %H:%M"), (Strings{"19 15:00", "19 03:00", "18 15:00", "18 09:00"}));
  EXPECT_NEAR(down[1].offset, 0.5, 1e-9);
  EXPECT_NEAR(down.back().offset, 1.25, 1e-9);

  // A step landing on the bound labels it twice.
  EXPECT_EQ(QVGDateMarks(10, 11, 0.5, TRUE).size(), 4u);
  // A step too small to move the date ends the run at the bound.
  std::vector<QVGScaleMark> stalled = QVGDateMarks(40000, 40000 + 1e-9, 1e-13, TRUE);
  ASSERT_EQ(stalled.size(), 2u);
  EXPECT_EQ(stalled[1].value, 40000 + 1e-9);
}

TEST(DateSteps, CalendarStepsCountMonthsAndYearsFromMidnight) {
  // Months lacking the 31st give their last day; the anchor day comes back.
  const double jan31 = Date(2024, 1, 31, 12, 0, 0);
  std::vector<QVGScaleMark> months = QVGDateMarks(jan31, Date(2024, 5, 15, 6, 0, 0), 30, TRUE);
  EXPECT_EQ(MarkTexts(months, "%x %H:%M"),
            (Strings{"01/31/24 00:00", "02/29/24 00:00", "03/31/24 00:00", "04/30/24 00:00", "05/15/24 06:00"}));
  // The first date is the start's midnight, half a day before the start,
  // yet placed half a day along the axis.
  EXPECT_NEAR(months[0].offset, 0.5, 1e-9);
  EXPECT_NEAR(months[1].offset, 28.5, 1e-9);

  struct Case {
    double step;
    Strings texts;
  };
  const double min = Date(2001, 8, 31, 18, 0, 0), max = Date(2012, 3, 1);
  const Case cases[] = {
      {90, {"08/31/01", "11/30/01", "02/28/02", "05/31/02"}},
      {180, {"08/31/01", "02/28/02", "08/31/02", "02/28/03"}},
      {365, {"08/31/01", "08/31/02", "08/31/03", "08/31/04"}},
      {400, {"08/31/01", "08/31/02", "08/31/03", "08/31/04"}},  // any other long step is a year
      {730, {"08/31/01", "08/31/03", "08/31/05", "08/31/07"}},
      {1825, {"08/31/01", "08/31/06", "08/31/11", "03/01/12"}},
      {3650, {"08/31/01", "08/31/11", "03/01/12"}},
  };
  for (const Case& c : cases) {
    Strings texts = MarkTexts(QVGDateMarks(min, max, c.step, TRUE), "%x");
    texts.resize(std::min(texts.size(), c.texts.size()));
    EXPECT_EQ(texts, c.texts) << c.step;
  }
  EXPECT_EQ(MarkTexts(QVGDateMarks(min, max, 1825, FALSE), "%x"),
            (Strings{"03/01/12", "03/01/07", "03/01/02", "08/31/01"}));
  // Leap days step to the 28th in other years.
  EXPECT_EQ(MarkTexts(QVGDateMarks(Date(2024, 2, 29), Date(2026, 1, 1), 365, TRUE), "%x"),
            (Strings{"02/29/24", "02/28/25", "01/01/26"}));
}

TEST(DateSteps, TheEndsOfTheCalendarAndBadInputEndCleanly) {
  // Steps past year 9999 or before year 100 end at the bound.
  EXPECT_EQ(MarkTexts(QVGDateMarks(Date(9990, 1, 1), Date(9999, 12, 31, 23, 0, 0), 3650, TRUE), "%Y-%m-%d"),
            (Strings{"9990-01-01", "9999-12-31"}));
  EXPECT_EQ(MarkTexts(QVGDateMarks(Date(100, 1, 1), Date(105, 6, 1), 3650, FALSE), "%Y-%m-%d"),
            (Strings{"105-06-01", "100-01-01"}));
  const double ranges[][3] = {
      {5, 5, 1},    {10, 5, 1},         {kNaN, 5, 1},  {5, kInf, 1},  {-1e6, 0, 1},
      {0, 3e6, 1},  {0, 10, 0},         {0, 10, -1},   {0, 10, kNaN}, {0, 10, kInf},
  };
  for (const auto& r : ranges)
    EXPECT_TRUE(QVGDateMarks(r[0], r[1], r[2], TRUE).empty()) << r[0] << ".." << r[1] << " by " << r[2];
  EXPECT_TRUE(QVGIsCalendarDate(Date(100, 1, 1)));
  EXPECT_TRUE(QVGIsCalendarDate(-1.25));
  EXPECT_FALSE(QVGIsCalendarDate(3e6));
  EXPECT_FALSE(QVGIsCalendarDate(-kInf));
}

class DateScaleTest : public ScaleFixture {};

TEST_F(DateScaleTest, DefaultsAndTypeId) {
  QVGDateScale scale;
  EXPECT_EQ(scale.GetType(), QVG_DATESCALE);
  EXPECT_TRUE(scale.GetCheckOverlaps());
  EXPECT_TRUE(scale.GetAscending());
  EXPECT_EQ(scale.GetStyle()->ZAngle, -500.0);
  EXPECT_EQ(scale.GetMinValue(), 0.0);
  EXPECT_EQ(scale.GetResolution(), 0.0);
  EXPECT_TRUE(scale.GetFormatString().IsEmpty());
  scale.SetMinDate(COleDateTime(2020, 1, 1, 0, 0, 0));
  scale.SetMaxDate(COleDateTime(2020, 1, 2, 6, 0, 0));
  scale.SetDateResolution(COleDateTimeSpan(0, 12, 0, 0));
  EXPECT_EQ(scale.GetMinValue(), Date(2020, 1, 1));
  EXPECT_EQ(scale.GetMaxValue(), Date(2020, 1, 2, 6));
  EXPECT_EQ(scale.GetResolution(), 0.5);
  EXPECT_EQ(QVGDateScale::FormatDate("%d %B %Y", COleDateTime(2020, 1, 2, 0, 0, 0)), "02 January 2020");
  COleDateTime invalid(2020, 2, 30, 0, 0, 0), null;
  null.SetStatus(COleDateTime::null);
  EXPECT_EQ(QVGDateScale::FormatDate("%x", invalid), "Invalid DateTime");
  EXPECT_EQ(QVGDateScale::FormatDate("%x", null), "");
}

TEST_F(DateScaleTest, OneDayLabelsEveryTwoHoursAndRecordsItsTicks) {
  QVGDateScale scale;
  Prepare(scale, {0, 200}, {400, 200});
  const double day = Date(2026, 12, 18);
  scale.SetMinValue(day);
  scale.SetMaxValue(day + 1);
  scale.CreateLabels();
  Strings texts = Texts(scale);
  ASSERT_EQ(texts.size(), 14u);
  EXPECT_EQ(texts[0], "00:00:00");
  EXPECT_EQ(texts[1], "02:00:00");
  EXPECT_EQ(texts[11], "22:00:00");
  EXPECT_EQ(texts[13], "00:00:00");
  EXPECT_TRUE(scale.GetFormatString().IsEmpty());  // the default is not kept
  std::vector<CPoint> at = Positions(scale), ticks = Ticks(scale);
  ASSERT_EQ(ticks.size(), 14u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_NEAR(ticks[i].x, i * 400 / 12.0, 1) << i;
    EXPECT_EQ(ticks[i].y, 200);
    EXPECT_EQ(at[i].y, 205);  // MarginX below a bottom axis
  }
  EXPECT_EQ(ticks.back(), CPoint(400, 200));
  EXPECT_NEAR(scale.GetLabel(0)->GetAngle(), 90.0, 0.01);

  // Members are reused and trimmed; a descending scale starts at the maximum.
  scale.SetDescending();
  scale.SetFormatString("%a %H:%M");
  scale.SetResolution(0.5);
  scale.CreateLabels();
  EXPECT_EQ(Texts(scale), (Strings{"Sat 00:00", "Fri 12:00", "Fri 00:00", "Fri 00:00"}));
  EXPECT_EQ(Ticks(scale), (std::vector<CPoint>{{0, 200}, {200, 200}, {400, 200}, {400, 200}}));
}

TEST_F(DateScaleTest, LongRangesGoByTheCalendarAlongAnUpwardAxis) {
  QVGDateScale scale;
  Prepare(scale, {50, 400}, {50, 100});
  scale.SetMinValue(Date(2016, 7, 1, 12, 0, 0));
  scale.SetMaxValue(Date(2026, 7, 2));
  scale.CreateLabels();
  Strings texts = Texts(scale);
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_EQ(texts[0], "07/01/16");
  EXPECT_EQ(texts[1], "07/01/17");
  EXPECT_EQ(texts[10], "07/01/26");
  EXPECT_EQ(texts[11], "07/02/26");
  std::vector<CPoint> ticks = Ticks(scale);
  EXPECT_EQ(ticks.front(), CPoint(50, 400));
  EXPECT_EQ(ticks.back(), CPoint(50, 100));
  EXPECT_EQ(Positions(scale)[5].x, 45);  // left of an upward axis
}

TEST_F(DateScaleTest, CalendarLabelsStandForwardOfTheAxisStart) {
  // Ten days from midday by the month over 0..300: the first label, the
  // start's midnight, stands half a day along the axis, not before it.
  QVGDateScale scale;
  Prepare(scale, {0, 200}, {300, 200});
  const double start = Date(2000, 1, 1, 12, 0, 0);
  scale.SetMinValue(start);
  scale.SetMaxValue(start + 10);
  scale.SetResolution(30);
  scale.CreateLabels();
  std::vector<CPoint> ticks = Ticks(scale);
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_EQ(ticks[0], CPoint(15, 200));
  EXPECT_EQ(ticks[1], CPoint(300, 200));
}

TEST_F(DateScaleTest, AChosenStepIsKeptThoughLabelsCrowd) {
  // A 144-second step over a day on 400 pixels: the start, 599 steps, and
  // the end where the 600th step passes it.
  QVGDateScale scale;
  Prepare(scale, {0, 200}, {400, 200});
  scale.SetMinValue(1);
  scale.SetMaxValue(2);
  scale.SetResolution(1.0 / 600);
  scale.CreateLabels();
  EXPECT_EQ(scale.GetLabelCount(), 601);
}

TEST_F(DateScaleTest, FormatsAndResolutions) {
  struct Case {
    double min, max, resolution;
    const char* format;
    Strings firstThree;
  };
  const double noon = Date(2026, 12, 18, 12, 0, 0);
  const Case cases[] = {
      {noon, noon + 30 * kSecond, 0, "", {"00", "05", "10"}},
      {noon, noon + 1.0 / 24, 0, "", {"00:00", "05:00", "10:00"}},
      {noon, noon + 1.0 / 24, 0, "%I:%M %p", {"12:00 PM", "12:05 PM", "12:10 PM"}},
      {noon, noon + 3, 0.5, "%#d/%#m %H", {"18/12 12", "19/12 00", "19/12 12"}},
      {noon, noon + 3, 0.1, "%H", {"12", "18", "00"}},  // 0.1 is automatic
      {noon, noon + 3, 0, "%j %%", {"352 %", "352 %", "353 %"}},
      // Formats come from archives and documents: unknown codes stay as text.
      {noon, noon + 3, 0, "%s%n%*%", {"sn*%", "sn*%", "sn*%"}},
  };
  for (const Case& c : cases) {
    QVGDateScale scale;
    Prepare(scale, {0, 200}, {300, 200});
    scale.SetMinValue(c.min);
    scale.SetMaxValue(c.max);
    scale.SetResolution(c.resolution);
    scale.SetFormatString(c.format);
    scale.CreateLabels();
    Strings texts = Texts(scale);
    ASSERT_GE(texts.size(), 3u) << c.format;
    EXPECT_EQ(Strings(texts.begin(), texts.begin() + 3), c.firstThree) << c.format << " " << c.resolution;
  }
}

TEST_F(DateScaleTest, RangesThatCannotBeLabelledLeaveNoLabelsAndNeverLoop) {
  const double ranges[][2] = {{5, 5},   {45000, 44000}, {kNaN, 1},     {0, kNaN},
                              {0, kInf}, {-kInf, 0},    {-1e6, 45000}, {45000, 1e7}};
  for (const auto& r : ranges) {
    QVGDateScale scale;
    Prepare(scale, {0, 200}, {300, 200});
    scale.AddLabel("old");
    scale.SetMinValue(r[0]);
    scale.SetMaxValue(r[1]);
    scale.CreateLabels();
    EXPECT_EQ(scale.GetLabelCount(), 0) << r[0] << ".." << r[1];
  }
  // Resolutions that cannot be a step are automatic ones.
  QVGDateScale automatic;
  Prepare(automatic, {0, 200}, {400, 200});
  automatic.SetMinValue(45000);
  automatic.SetMaxValue(45001);
  automatic.CreateLabels();
  ASSERT_GT(automatic.GetLabelCount(), 10);
  for (double resolution : {-5.0, kNaN, kInf, 1e-12}) {
    QVGDateScale scale;
    Prepare(scale, {0, 200}, {400, 200});
    scale.SetMinValue(45000);
    scale.SetMaxValue(45001);
    scale.SetResolution(resolution);
    scale.CreateLabels();
    EXPECT_EQ(Texts(scale), Texts(automatic)) << resolution;
  }
  // An axis far longer than any device still gets a bounded number of labels.
  QVGDateScale longAxis;
  Prepare(longAxis, {-1000000000, 0}, {1000000000, 0});
  longAxis.SetMinValue(45000);
  longAxis.SetMaxValue(45001);
  longAxis.CreateLabels();
  EXPECT_GT(longAxis.GetLabelCount(), 100);
  EXPECT_LE(longAxis.GetLabelCount(), 65535 / 19 + 2);
  // A scale that is not drawing is left alone.
  QVGDateScale idle;
  idle.SetParent(&chart);
  idle.SetMaxValue(45000);
  idle.SetPointEnd({300, 0});
  idle.CreateLabels();
  EXPECT_EQ(idle.GetLabelCount(), 0);
}

TEST_F(DateScaleTest, ArchiveIsTheDecimalScaleLayout) {
  QVGDateScale scale;
  scale.SetDescending();
  scale.SetPointStart({1, 2});
  scale.SetPointEnd({3, 4});
  scale.SetMinValue(Date(2020, 1, 1));
  scale.SetMaxValue(Date(2021, 1, 1, 6));
  scale.SetResolution(30);
  scale.SetLabelSide(1);
  scale.SetFormatString("%b %Y");
  std::vector<BYTE> bytes = StoreBytes(scale);
  QVGDecimalScale decimal;
  LoadBytes(decimal, bytes);
  EXPECT_EQ(StoreBytes(decimal), bytes);

  QVGDateScale loaded;
  LoadBytes(loaded, bytes);
  EXPECT_FALSE(loaded.GetAscending());
  EXPECT_EQ(loaded.GetPointEnd(), CPoint(3, 4));
  EXPECT_EQ(loaded.GetMinValue(), Date(2020, 1, 1));
  EXPECT_EQ(loaded.GetMaxValue(), Date(2021, 1, 1, 6));
  EXPECT_EQ(loaded.GetResolution(), 30.0);
  EXPECT_EQ(loaded.GetLabelSide(), 1);
  EXPECT_EQ(loaded.GetFormatString(), "%b %Y");
  EXPECT_EQ(loaded.GetType(), QVG_DATESCALE);

  bytes.resize(bytes.size() - 10);
  QVGDateScale damaged;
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

  QVGraph source;
  source.AddComponent(new QVGDateScale);
  std::vector<BYTE> chartBytes = StoreBytes(source);
  QVGraph loadedChart;
  LoadBytes(loadedChart, chartBytes);
  CObList* list = loadedChart.GetComponentList();
  ASSERT_EQ(list->GetCount(), 1);
  EXPECT_EQ(list->GetHead()->GetRuntimeClass(), RUNTIME_CLASS(QVGDateScale));
}

}  // namespace
