// Date text: COleDateTime::ParseDateTime and VarDateFromStr (the date
// forms of the data import and the date scales), then the parsed date is
// taken apart and formatted again.
//
// Input: byte 0 bits 0-1 are the flags (VAR_TIMEVALUEONLY, VAR_DATEVALUEONLY);
// the rest is the text, cut at its first NUL.
#include <string>

#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InitOnce();
  if (size < 1) return 0;
  const DWORD flags = data[0] & 3;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  COleDateTime date;
  if (date.ParseDateTime(text.c_str(), flags)) {
    date.GetYear();
    date.GetMonth();
    date.GetDay();
    date.GetHour();
    date.GetMinute();
    date.GetSecond();
    date.GetDayOfWeek();
    date.GetDayOfYear();
    SYSTEMTIME st;
    date.GetAsSystemTime(st);
    CString a = date.Format((DWORD)0);
    CString b = date.Format("%c %#x %j %A %B %p");
    COleDateTime again;
    again.ParseDateTime(a, 0);
  }
  DATE value = 0;
  if (VarDateFromStr(text.c_str(), LOCALE_USER_DEFAULT, flags, &value) == 0) {
    SYSTEMTIME st;
    VariantTimeToSystemTime(value, &st);
  }
  return 0;
}
