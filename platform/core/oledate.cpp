#include "platform/core/oledate.h"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr long kEpochOffset = 25569;    // 1970-01-01 as an OLE day
constexpr double kMinDate = -657434.0;  // 0100-01-01
constexpr double kMaxDate = 2958466.0;  // 10000-01-01, excluded
constexpr long kSecondsPerDay = 86400;

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
long DaysFromCivil(long y, long m, long d) {
  y -= m <= 2;
  long era = (y >= 0 ? y : y - 399) / 400;
  long yoe = y - era * 400;
  long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long z, int& year, int& month, int& day) {
  z += 719468;
  long era = (z >= 0 ? z : z - 146096) / 146097;
  long doe = z - era * 146097;
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  day = (int)(doy - (153 * mp + 2) / 5 + 1);
  month = (int)(mp < 10 ? mp + 3 : mp - 9);
  year = (int)(yoe + era * 400 + (month <= 2));
}

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

bool ToDate(const SYSTEMTIME& st, DATE& date) {
  if (st.wYear < 100 || st.wYear > 9999 || st.wMonth < 1 || st.wMonth > 12 || st.wDay < 1 ||
      st.wDay > DaysInMonth(st.wYear, st.wMonth) || st.wHour > 23 || st.wMinute > 59 || st.wSecond > 59)
    return false;
  long day = DaysFromCivil(st.wYear, st.wMonth, st.wDay) + kEpochOffset;
  double time = (st.wHour * 3600 + st.wMinute * 60 + st.wSecond) / (double)kSecondsPerDay;
  date = day >= 0 ? day + time : day - time;
  return true;
}

bool FromDate(DATE date, SYSTEMTIME& st) {
  if (!(date >= kMinDate && date < kMaxDate)) return false;
  double whole = std::trunc(date);
  long day = (long)whole;
  long long seconds = std::llround(std::fabs(date - whole) * kSecondsPerDay);
  if (seconds >= kSecondsPerDay) {  // rounds up into the next day, forward on the time line
    ++day;
    seconds -= kSecondsPerDay;
  }
  int y, m, d;
  CivilFromDays(day - kEpochOffset, y, m, d);
  if (y > 9999) return false;
  st.wYear = (WORD)y;
  st.wMonth = (WORD)m;
  st.wDay = (WORD)d;
  st.wDayOfWeek = (WORD)(((day % 7) + 7 + 6) % 7);  // day 0 was a Saturday
  st.wHour = (WORD)(seconds / 3600);
  st.wMinute = (WORD)(seconds / 60 % 60);
  st.wSecond = (WORD)(seconds % 60);
  st.wMilliseconds = 0;
  return true;
}

}  // namespace

BOOL SystemTimeToVariantTime(const SYSTEMTIME* systemTime, DATE* date) {
  return systemTime && date && ToDate(*systemTime, *date);
}

BOOL VariantTimeToSystemTime(DATE date, SYSTEMTIME* systemTime) { return systemTime && FromDate(date, *systemTime); }

// --- COleDateTimeSpan

void COleDateTimeSpan::SetDateTimeSpan(LONG days, int hours, int minutes, int seconds) {
  m_span = days + hours / 24.0 + minutes / (24.0 * 60) + seconds / (double)kSecondsPerDay;
  m_status = valid;
}

LONGLONG COleDateTimeSpan::TotalSeconds() const { return std::llround(m_span * kSecondsPerDay); }
LONG COleDateTimeSpan::GetDays() const { return (LONG)(TotalSeconds() / kSecondsPerDay); }
LONG COleDateTimeSpan::GetHours() const { return (LONG)(TotalSeconds() / 3600 % 24); }
LONG COleDateTimeSpan::GetMinutes() const { return (LONG)(TotalSeconds() / 60 % 60); }
LONG COleDateTimeSpan::GetSeconds() const { return (LONG)(TotalSeconds() % 60); }

CString COleDateTimeSpan::Format(const char* format) const {
  CString out;
  for (const char* p = format ? format : ""; *p; ++p) {
    if (*p != '%' || !p[1]) {
      out += *p;
      continue;
    }
    switch (*++p) {
      case 'D': out.AppendFormat("%ld", (long)GetDays()); break;
      case 'H': out.AppendFormat("%02ld", (long)GetHours()); break;
      case 'M': out.AppendFormat("%02ld", (long)GetMinutes()); break;
      case 'S': out.AppendFormat("%02ld", (long)GetSeconds()); break;
      default: out += *p;
    }
  }
  return out;
}

// --- COleDateTime

COleDateTime::COleDateTime(const SYSTEMTIME& systemTime) {
  if (!ToDate(systemTime, m_dt)) m_status = invalid;
}

COleDateTime::COleDateTime(time_t time) {
  struct tm local;
  if (!localtime_r(&time, &local) ||
      !SetDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec))
    m_status = invalid;
}

COleDateTime COleDateTime::GetCurrentTime() { return COleDateTime(::time(nullptr)); }

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
  SYSTEMTIME st{};
  bool inRange = year >= 0 && year <= 0xFFFF && month >= 0 && month <= 0xFFFF && day >= 0 && day <= 0xFFFF &&
                 hour >= 0 && hour <= 0xFFFF && minute >= 0 && minute <= 0xFFFF && second >= 0 && second <= 0xFFFF;
  if (inRange) st = {(WORD)year, (WORD)month, 0, (WORD)day, (WORD)hour, (WORD)minute, (WORD)second, 0};
  if (!inRange || !ToDate(st, m_dt)) {
    m_status = invalid;
    return 0;
  }
  m_status = valid;
  return 1;
}

bool COleDateTime::Parts(SYSTEMTIME& st) const { return m_status == valid && FromDate(m_dt, st); }

#define LX_DATE_PART(name, expression)         \
  int COleDateTime::name() const {             \
    SYSTEMTIME st;                             \
    if (!Parts(st)) return AFX_OLE_DATETIME_ERROR; \
    return (expression);                       \
  }
LX_DATE_PART(GetYear, st.wYear)
LX_DATE_PART(GetMonth, st.wMonth)
LX_DATE_PART(GetDay, st.wDay)
LX_DATE_PART(GetHour, st.wHour)
LX_DATE_PART(GetMinute, st.wMinute)
LX_DATE_PART(GetSecond, st.wSecond)
LX_DATE_PART(GetDayOfWeek, st.wDayOfWeek + 1)
LX_DATE_PART(GetDayOfYear, (int)(DaysFromCivil(st.wYear, st.wMonth, st.wDay) - DaysFromCivil(st.wYear, 1, 1) + 1))
#undef LX_DATE_PART

BOOL COleDateTime::GetAsSystemTime(SYSTEMTIME& systemTime) const { return Parts(systemTime); }

double COleDateTime::Linear() const {
  double whole = std::trunc(m_dt);
  return whole + std::fabs(m_dt - whole);
}

DATE COleDateTime::FromLinear(double linear) {
  double day = std::floor(linear);
  double time = linear - day;
  return day >= 0 ? day + time : day - time;
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const {
  COleDateTime result(FromLinear(Linear() + span.m_span));
  if (m_status != valid || span.m_status != COleDateTimeSpan::valid) result.m_status = invalid;
  return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const { return *this + (-span); }

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const {
  COleDateTimeSpan span(Linear() - other.Linear());
  if (m_status != valid || other.m_status != valid) span.m_status = COleDateTimeSpan::invalid;
  return span;
}

CString COleDateTime::Format(const char* format) const {
  SYSTEMTIME st;
  if (m_status == null) return CString();
  if (!Parts(st)) return "Invalid DateTime";
  CString out;
  for (const char* p = format ? format : ""; *p; ++p) {
    if (*p != '%' || !p[1]) {
      out += *p;
      continue;
    }
    ++p;
    bool noZeros = *p == '#';
    if (noZeros && p[1]) ++p;
    auto number = [&](int value, int digits) { out.AppendFormat("%0*d", noZeros ? 1 : digits, value); };
    int hour12 = st.wHour % 12 ? st.wHour % 12 : 12;
    switch (*p) {
      case 'a': out.Append(kDays[st.wDayOfWeek], 3); break;
      case 'A': out += kDays[st.wDayOfWeek]; break;
      case 'b': out.Append(kMonths[st.wMonth - 1], 3); break;
      case 'B': out += kMonths[st.wMonth - 1]; break;
      case 'c': out += Format("%m/%d/%y %H:%M:%S"); break;
      case 'd': number(st.wDay, 2); break;
      case 'H': number(st.wHour, 2); break;
      case 'I': number(hour12, 2); break;
      case 'j': number(GetDayOfYear(), 3); break;
      case 'm': number(st.wMonth, 2); break;
      case 'M': number(st.wMinute, 2); break;
      case 'p': out += st.wHour < 12 ? "AM" : "PM"; break;
      case 'S': number(st.wSecond, 2); break;
      case 'w': number(st.wDayOfWeek, 1); break;
      case 'x': out += Format("%m/%d/%y"); break;
      case 'X': out += Format("%H:%M:%S"); break;
      case 'y': number(st.wYear % 100, 2); break;
      case 'Y': number(st.wYear, 1); break;
      default: out += *p;
    }
  }
  return out;
}

CString COleDateTime::Format(DWORD flags) const {
  SYSTEMTIME st;
  if (m_status == null) return CString();
  if (!Parts(st)) return "Invalid DateTime";
  bool onEpochDay = st.wYear == 1899 && st.wMonth == 12 && st.wDay == 30;
  bool midnight = st.wHour == 0 && st.wMinute == 0 && st.wSecond == 0;
  bool date = !(flags & VAR_TIMEVALUEONLY) && ((flags & VAR_DATEVALUEONLY) || !onEpochDay);
  bool time = !(flags & VAR_DATEVALUEONLY) && ((flags & VAR_TIMEVALUEONLY) || !midnight || !date);
  CString out;
  if (date) out.Format("%d/%d/%d", st.wMonth, st.wDay, st.wYear);
  if (date && time) out += ' ';
  if (time) out.AppendFormat("%d:%02d:%02d %s", st.wHour % 12 ? st.wHour % 12 : 12, st.wMinute, st.wSecond,
                             st.wHour < 12 ? "AM" : "PM");
  return out;
}

namespace {

struct Token {
  enum Kind { number, word, separator } kind;
  std::string text;
  int value;
};

std::vector<Token> Tokenize(const char* text) {
  std::vector<Token> tokens;
  for (const char* p = text; *p;) {
    unsigned char c = (unsigned char)*p;
    if (isspace(c)) {
      ++p;
    } else if (isdigit(c)) {
      Token t{Token::number, "", 0};
      while (isdigit((unsigned char)*p) && t.text.size() < 6) t.value = t.value * 10 + (*p - '0'), t.text += *p++;
      tokens.push_back(t);
    } else if (isalpha(c)) {
      Token t{Token::word, "", 0};
      while (isalpha((unsigned char)*p)) t.text += (char)tolower((unsigned char)*p++);
      tokens.push_back(t);
    } else {
      tokens.push_back({Token::separator, std::string(1, *p++), 0});
    }
  }
  return tokens;
}

// 1 to 12 for a month's name or its first three (or more) letters; 0 otherwise.
int MonthOf(const std::string& word) {
  for (int m = 0; m < 12; ++m) {
    std::string name = kMonths[m];
    for (char& c : name) c = (char)tolower((unsigned char)c);
    if (word.size() >= 3 && name.compare(0, word.size(), word) == 0) return m + 1;
  }
  return 0;
}

bool IsDayName(const std::string& word) {
  for (const char* day : kDays) {
    std::string name = day;
    for (char& c : name) c = (char)tolower((unsigned char)c);
    if (word.size() >= 3 && name.compare(0, word.size(), word) == 0) return true;
  }
  return false;
}

int FullYear(const Token& t) {
  if (t.text.size() > 2) return t.value;
  return t.value < 30 ? 2000 + t.value : 1900 + t.value;
}

}  // namespace

BOOL COleDateTime::ParseDateTime(const char* text, DWORD flags) {
  std::vector<Token> tokens = Tokenize(text ? text : "");
  // The time: H:MM[:SS] with an optional AM or PM after it.
  int hour = 0, minute = 0, second = 0;
  bool hasTime = false;
  for (size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (tokens[i].kind != Token::number || tokens[i + 1].text != ":" || tokens[i + 2].kind != Token::number) continue;
    size_t end = i + 3;
    hour = tokens[i].value;
    minute = tokens[i + 2].value;
    if (end + 1 < tokens.size() && tokens[end].text == ":" && tokens[end + 1].kind == Token::number) {
      second = tokens[end + 1].value;
      end += 2;
    }
    if (end < tokens.size() && (tokens[end].text == "am" || tokens[end].text == "pm")) {
      if (hour < 1 || hour > 12) break;
      hour = hour % 12 + (tokens[end].text == "pm" ? 12 : 0);
      ++end;
    }
    tokens.erase(tokens.begin() + (long)i, tokens.begin() + (long)end);
    hasTime = true;
    break;
  }
  // The date: numbers and a month name; separators, day names and an ISO 'T' carry nothing.
  std::vector<Token> items;
  for (const Token& t : tokens) {
    if (t.kind == Token::separator) {
      if (t.text != "/" && t.text != "-" && t.text != "." && t.text != ",") return SetStatus(invalid), FALSE;
    } else if (t.kind == Token::word) {
      if (MonthOf(t.text)) items.push_back(t);
      else if (!IsDayName(t.text) && t.text != "t") return SetStatus(invalid), FALSE;
    } else {
      items.push_back(t);
    }
  }
  int year = 1899, month = 12, day = 30;
  auto kinds = [&](Token::Kind a, Token::Kind b, Token::Kind c) {
    return items.size() == 3 && items[0].kind == a && items[1].kind == b && items[2].kind == c;
  };
  const Token::Kind N = Token::number, W = Token::word;
  if (items.empty()) {
    if (!hasTime) return SetStatus(invalid), FALSE;
  } else if (kinds(N, N, N) && items[0].text.size() == 4) {
    year = items[0].value, month = items[1].value, day = items[2].value;
  } else if (kinds(N, N, N)) {
    month = items[0].value, day = items[1].value, year = FullYear(items[2]);
  } else if (kinds(N, W, N)) {
    day = items[0].value, month = MonthOf(items[1].text), year = FullYear(items[2]);
  } else if (kinds(W, N, N)) {
    month = MonthOf(items[0].text), day = items[1].value, year = FullYear(items[2]);
  } else {
    return SetStatus(invalid), FALSE;
  }
  if (flags & VAR_DATEVALUEONLY) hour = minute = second = 0;
  if (flags & VAR_TIMEVALUEONLY) year = 1899, month = 12, day = 30;
  return SetDateTime(year, month, day, hour, minute, second) ? TRUE : FALSE;
}

HRESULT VarDateFromStr(LPCSTR text, LCID, ULONG flags, DATE* date) {
  COleDateTime parsed;
  if (!date || !parsed.ParseDateTime(text, flags & (VAR_DATEVALUEONLY | VAR_TIMEVALUEONLY))) return DISP_E_TYPEMISMATCH;
  *date = parsed.m_dt;
  return S_OK;
}
