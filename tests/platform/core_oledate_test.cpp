#include <gtest/gtest.h>

#include "platform/core/oledate.h"

TEST(OleDate, BothWaysIncludingBeforeTheEpoch) {
  struct Case {
    DATE date;
    int year, month, day, hour, minute, second;
  } cases[] = {
      {0.0, 1899, 12, 30, 0, 0, 0},
      {1.0, 1899, 12, 31, 0, 0, 0},
      {2.5, 1900, 1, 1, 12, 0, 0},
      {-1.0, 1899, 12, 29, 0, 0, 0},
      {-1.25, 1899, 12, 29, 6, 0, 0},  // the fraction counts forward from the day
      {-2.75, 1899, 12, 28, 18, 0, 0},
      {60.0, 1900, 2, 28, 0, 0, 0},    // 1900 is no leap year here
      {61.0, 1900, 3, 1, 0, 0, 0},
      {36526.0, 2000, 1, 1, 0, 0, 0},
      {37622.5 + 1.0 / 86400, 2003, 1, 1, 12, 0, 1},
      {-657434.0, 100, 1, 1, 0, 0, 0},
      {2958465.0, 9999, 12, 31, 0, 0, 0},
  };
  for (const Case& c : cases) {
    COleDateTime t(c.date);
    EXPECT_EQ(t.GetYear(), c.year) << c.date;
    EXPECT_EQ(t.GetMonth(), c.month) << c.date;
    EXPECT_EQ(t.GetDay(), c.day) << c.date;
    EXPECT_EQ(t.GetHour(), c.hour) << c.date;
    EXPECT_EQ(t.GetMinute(), c.minute) << c.date;
    EXPECT_EQ(t.GetSecond(), c.second) << c.date;

    COleDateTime back(c.year, c.month, c.day, c.hour, c.minute, c.second);
    ASSERT_EQ(back.GetStatus(), COleDateTime::valid);
    EXPECT_NEAR(back.m_dt, c.date, 1e-9) << c.date;

    SYSTEMTIME st;
    ASSERT_TRUE(VariantTimeToSystemTime(c.date, &st));
    DATE again = 0;
    ASSERT_TRUE(SystemTimeToVariantTime(&st, &again));
    EXPECT_NEAR(again, c.date, 1e-9);
  }
}

TEST(OleDate, RoundingWeekdaysAndRange) {
  COleDateTime almost(1.0 - 0.4 / 86400);  // rounds to the next midnight
  EXPECT_EQ(almost.GetDay(), 31);
  EXPECT_EQ(almost.GetHour(), 0);
  COleDateTime beforeEpoch(-1.0 - (86400 - 0.4) / 86400);  // forward from 12-29: 12-30 00:00
  EXPECT_EQ(beforeEpoch.GetDay(), 30);

  EXPECT_EQ(COleDateTime(0.0).GetDayOfWeek(), 7);  // Saturday
  EXPECT_EQ(COleDateTime(2003, 1, 5, 0, 0, 0).GetDayOfWeek(), 1);
  EXPECT_EQ(COleDateTime(2004, 12, 31, 0, 0, 0).GetDayOfYear(), 366);

  EXPECT_EQ(COleDateTime(2003, 2, 29, 0, 0, 0).GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(COleDateTime(99, 12, 31, 0, 0, 0).GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(COleDateTime(2003, 1, 1, 24, 0, 0).GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(COleDateTime(-657435.0).GetYear(), AFX_OLE_DATETIME_ERROR);
  EXPECT_EQ(COleDateTime(2958466.0).GetYear(), AFX_OLE_DATETIME_ERROR);
}

TEST(OleDate, ArithmeticAcrossTheEpoch) {
  COleDateTime t(-1.25);  // 1899-12-29 06:00
  COleDateTime later = t + COleDateTimeSpan(0, 12, 0, 0);
  EXPECT_EQ(later.GetDay(), 29);
  EXPECT_EQ(later.GetHour(), 18);
  EXPECT_DOUBLE_EQ(later.m_dt, -1.75);
  COleDateTime next = later + COleDateTimeSpan(0, 12, 0, 0);
  EXPECT_DOUBLE_EQ(next.m_dt, 0.25);
  EXPECT_NEAR((next - t).GetTotalHours(), 24.0, 1e-9);
  EXPECT_TRUE(t < later);
  EXPECT_TRUE(later < next);

  COleDateTimeSpan span(1, 2, 3, 4);
  EXPECT_EQ(span.GetDays(), 1);
  EXPECT_EQ(span.GetHours(), 2);
  EXPECT_EQ(span.GetMinutes(), 3);
  EXPECT_EQ(span.GetSeconds(), 4);
  EXPECT_STREQ(span.Format("%D days %H:%M:%S"), "1 days 02:03:04");
}

TEST(OleDate, Format) {
  COleDateTime t(2003, 1, 2, 15, 4, 5);
  EXPECT_STREQ(t.Format("%Y-%m-%d %H:%M:%S"), "2003-01-02 15:04:05");
  EXPECT_STREQ(t.Format("%a %A %b %B %#d %I%p %j %y %%"), "Thu Thursday Jan January 2 03PM 002 03 %");
  EXPECT_STREQ(t.Format("%c"), "01/02/03 15:04:05");
  EXPECT_STREQ(t.Format(), "1/2/2003 3:04:05 PM");
  EXPECT_STREQ(t.Format(VAR_DATEVALUEONLY), "1/2/2003");
  EXPECT_STREQ(t.Format(VAR_TIMEVALUEONLY), "3:04:05 PM");
  EXPECT_STREQ(COleDateTime(2003, 1, 2, 0, 0, 0).Format(), "1/2/2003");
  EXPECT_STREQ(COleDateTime(0.5).Format(), "12:00:00 PM");
  EXPECT_STREQ(COleDateTime(0.0).Format(), "12:00:00 AM");
  COleDateTime bad;
  bad.SetStatus(COleDateTime::invalid);
  EXPECT_STREQ(bad.Format("%Y"), "Invalid DateTime");
  bad.SetStatus(COleDateTime::null);
  EXPECT_STREQ(bad.Format(), "");
}

TEST(OleDate, ParseDateTime) {
  struct Case {
    const char* text;
    int year, month, day, hour, minute, second;
  } good[] = {
      {"1/2/2003", 2003, 1, 2, 0, 0, 0},
      {"12-31-99", 1999, 12, 31, 0, 0, 0},
      {"3.4.29", 2029, 3, 4, 0, 0, 0},
      {"2003-01-02", 2003, 1, 2, 0, 0, 0},
      {"2003-01-02T10:11:12", 2003, 1, 2, 10, 11, 12},
      {"2 Jan 2003", 2003, 1, 2, 0, 0, 0},
      {"2-january-2003 13:45", 2003, 1, 2, 13, 45, 0},
      {"Thu, 2 JAN 2003 1:02:03 pm", 2003, 1, 2, 13, 2, 3},
      {"January 2, 2003", 2003, 1, 2, 0, 0, 0},
      {"1/2/2003 12:30 AM", 2003, 1, 2, 0, 30, 0},
      {"  13:45:30  ", 1899, 12, 30, 13, 45, 30},
      {"1/1/1800", 1800, 1, 1, 0, 0, 0},
  };
  for (const Case& c : good) {
    COleDateTime t;
    ASSERT_TRUE(t.ParseDateTime(c.text)) << c.text;
    EXPECT_EQ(t.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(t, COleDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second)) << c.text;
  }
  EXPECT_LT(COleDateTime(1800, 1, 1, 0, 0, 0).m_dt, 0);

  const char* bad[] = {"", "   ", "hello", "2/30/2003", "13/1/2003", "1/2", "25:00", "13:00 pm",
                       "1/2/2003 extra", "1;2;2003", "2 Foo 2003", "1/2/3/4"};
  for (const char* text : bad) {
    COleDateTime t(1.0);
    EXPECT_FALSE(t.ParseDateTime(text)) << text;
    EXPECT_EQ(t.GetStatus(), COleDateTime::invalid) << text;
  }

  COleDateTime t;
  ASSERT_TRUE(t.ParseDateTime("1/2/2003 10:00", VAR_DATEVALUEONLY));
  EXPECT_EQ(t, COleDateTime(2003, 1, 2, 0, 0, 0));
  ASSERT_TRUE(t.ParseDateTime("1/2/2003 10:00", VAR_TIMEVALUEONLY));
  EXPECT_EQ(t, COleDateTime(1899, 12, 30, 10, 0, 0));
}

TEST(OleDate, VarDateFromStrAndInvalidDatesKeepTheirValue) {
  DATE date = -1;
  EXPECT_EQ(VarDateFromStr("Jan 2, 2003", LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, &date), S_OK);
  EXPECT_EQ(date, COleDateTime(2003, 1, 2, 0, 0, 0).m_dt);
  EXPECT_EQ(VarDateFromStr("12.5", LOCALE_USER_DEFAULT, 0, &date), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(VarDateFromStr("text", LOCALE_USER_DEFAULT, 0, &date), DISP_E_TYPEMISMATCH);

  COleDateTime t(2003, 1, 31, 0, 0, 0);
  DATE before = t.m_dt;
  EXPECT_EQ(t.SetDate(2003, 2, 31), 0);
  EXPECT_EQ(t.GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(t.m_dt, before);
  EXPECT_STREQ(t.Format("%x"), "Invalid DateTime");
}
