#pragma once
// OLE dates: a DATE is days since 1899-12-30 00:00 as a double. For a
// negative DATE the integer part is the day and the fraction counts forward
// from it, so -1.25 is 1899-12-29 06:00 (not 18:00). Times are kept to the
// nearest second. Text is read and written in the C/English locale.
#include <ctime>

#include "platform/core/cstring.h"

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;  // 0 is Sunday
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};
typedef SYSTEMTIME* LPSYSTEMTIME;

inline constexpr auto VAR_TIMEVALUEONLY = 0x00000001u;
inline constexpr auto VAR_DATEVALUEONLY = 0x00000002u;

#define LOCALE_USER_DEFAULT 0x0400u
inline constexpr auto LOCALE_NOUSEROVERRIDE = 0x80000000u;
inline constexpr auto DISP_E_TYPEMISMATCH = ((HRESULT)0x80020005);

// Dates from year 100 to 9999; FALSE outside them.
LXAPI BOOL SystemTimeToVariantTime(const SYSTEMTIME* systemTime, DATE* date);
LXAPI BOOL VariantTimeToSystemTime(DATE date, SYSTEMTIME* systemTime);

// The date of a text in the forms COleDateTime::ParseDateTime reads, in the
// C/English locale whatever the locale asked for; DISP_E_TYPEMISMATCH for
// any other text.
LXAPI HRESULT VarDateFromStr(LPCSTR text, LCID locale, ULONG flags, DATE* date);

class LXAPI COleDateTimeSpan {
public:
  enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };

  COleDateTimeSpan() = default;
  COleDateTimeSpan(double days) : m_span(days) {}
  COleDateTimeSpan(LONG days, int hours, int minutes, int seconds) { SetDateTimeSpan(days, hours, minutes, seconds); }
  void SetDateTimeSpan(LONG days, int hours, int minutes, int seconds);
  DateTimeSpanStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeSpanStatus status) { m_status = status; }

  double GetTotalDays() const { return m_span; }
  double GetTotalHours() const { return m_span * 24; }
  double GetTotalMinutes() const { return m_span * 24 * 60; }
  double GetTotalSeconds() const { return m_span * 24 * 60 * 60; }
  // The parts of the span rounded to the second; negative spans give negative parts.
  LONG GetDays() const;
  LONG GetHours() const;
  LONG GetMinutes() const;
  LONG GetSeconds() const;
  // %D days, %H %M %S hours, minutes, seconds (two digits), %% a percent.
  CString Format(const char* format) const;

  operator double() const { return m_span; }
  COleDateTimeSpan operator+(const COleDateTimeSpan& o) const { return m_span + o.m_span; }
  COleDateTimeSpan operator-(const COleDateTimeSpan& o) const { return m_span - o.m_span; }
  COleDateTimeSpan operator-() const { return -m_span; }
  COleDateTimeSpan& operator+=(const COleDateTimeSpan& o) { m_span += o.m_span; return *this; }
  COleDateTimeSpan& operator-=(const COleDateTimeSpan& o) { m_span -= o.m_span; return *this; }

  double m_span = 0;
  DateTimeSpanStatus m_status = valid;

private:
  LONGLONG TotalSeconds() const;
};

class LXAPI COleDateTime {
public:
  enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

  COleDateTime() = default;
  COleDateTime(DATE date) : m_dt(date) {}
  COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
  }
  COleDateTime(const SYSTEMTIME& systemTime);
  // Local time.
  COleDateTime(time_t time);

  static COleDateTime GetCurrentTime();

  DateTimeStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeStatus status) { m_status = status; }

  // Each answers 0, makes the status invalid and leaves the value for a
  // date that is not valid (a day the month does not have, a year outside
  // 100 to 9999).
  int SetDateTime(int year, int month, int day, int hour, int minute, int second);
  int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }
  int SetTime(int hour, int minute, int second) { return SetDateTime(1899, 12, 30, hour, minute, second); }

  // -1 (AFX_OLE_DATETIME_ERROR) for a date that is not valid.
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 1 is Sunday
  int GetDayOfYear() const;  // 1 is 1 January
  BOOL GetAsSystemTime(SYSTEMTIME& systemTime) const;

  // strftime's conversions in English (%a %A %b %B %c %d %H %I %j %m %M %p
  // %S %w %x %X %y %Y %%; '#' drops leading zeros). Both forms give ""
  // for a null date and "Invalid DateTime" for an invalid one.
  CString Format(const char* format) const;
  // M/D/YYYY h:mm:ss AM, without the time at midnight and without the date
  // on 1899-12-30, as the original's default text; flags take one part only.
  CString Format(DWORD flags = 0) const;

  // Accepts, with an optional time (H:MM, H:MM:SS, with AM or PM):
  // numeric M/D/Y (separated by '/', '-' or '.'), ISO Y-M-D, day month-name
  // year and month-name day[,] year (names and three-letter abbreviations in
  // any case), or a time alone (on 1899-12-30). Two-digit years below 30
  // are 20xx, others 19xx. VAR_DATEVALUEONLY drops the time,
  // VAR_TIMEVALUEONLY the date. FALSE and an invalid status otherwise.
  BOOL ParseDateTime(const char* text, DWORD flags = 0);

  operator DATE() const { return m_dt; }
  COleDateTime& operator=(DATE date) {
    m_dt = date;
    m_status = valid;
    return *this;
  }
  // Arithmetic on the time line: a negative date's fraction counts forward.
  COleDateTime operator+(const COleDateTimeSpan& span) const;
  COleDateTime operator-(const COleDateTimeSpan& span) const;
  COleDateTimeSpan operator-(const COleDateTime& other) const;
  COleDateTime& operator+=(const COleDateTimeSpan& span) { return *this = *this + span; }
  COleDateTime& operator-=(const COleDateTimeSpan& span) { return *this = *this - span; }
  bool operator==(const COleDateTime& o) const { return Linear() == o.Linear(); }
  bool operator!=(const COleDateTime& o) const { return Linear() != o.Linear(); }
  bool operator<(const COleDateTime& o) const { return Linear() < o.Linear(); }
  bool operator>(const COleDateTime& o) const { return Linear() > o.Linear(); }
  bool operator<=(const COleDateTime& o) const { return Linear() <= o.Linear(); }
  bool operator>=(const COleDateTime& o) const { return Linear() >= o.Linear(); }

  DATE m_dt = 0;
  DateTimeStatus m_status = valid;

private:
  // Days on an ordinary time line, where a negative date's fraction counts forward.
  double Linear() const;
  static DATE FromLinear(double linear);
  bool Parts(SYSTEMTIME& st) const;
};

inline constexpr auto AFX_OLE_DATETIME_ERROR = (-1);
