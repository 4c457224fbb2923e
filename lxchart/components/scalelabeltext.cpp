#include "lxchart/components/scalelabeltext.h"

#include <cstring>

namespace {

// Reads at most two digits; FALSE when a third follows.
BOOL SkipShortNumber(const char*& p) {
  int digits = 0;
  while (*p >= '0' && *p <= '9') {
    if (++digits > 2) return FALSE;
    ++p;
  }
  return TRUE;
}

}  // namespace

BOOL QVGIsLabelFormat(const char* format) {
  if (!format) return FALSE;
  int conversions = 0;
  for (const char* p = format; *p;) {
    if (*p++ != '%') continue;
    if (*p == '%') {
      ++p;
      continue;
    }
    while (*p && std::strchr("-+ #0", *p)) ++p;
    if (!SkipShortNumber(p)) return FALSE;
    if (*p == '.') {
      ++p;
      if (!SkipShortNumber(p)) return FALSE;
    }
    if (*p == 'l') ++p;
    if (!*p || !std::strchr("fFeEgGaA", *p)) return FALSE;
    ++p;
    ++conversions;
  }
  return conversions == 1;
}

CString QVGFormatLabelValue(const char* format, double value) {
  CString text;
  text.Format(QVGIsLabelFormat(format) ? format : "%g", value);
  return text;
}

void QVGPostFormatLabel(CString& text, BOOL thousands) {
  static const char* const kExponents[] = {"e+0", "E+0", "e-0", "E-0"};
  for (const char* exponent : kExponents) {
    int p = text.Find(exponent);
    if (p < 0) continue;
    CString rest = text.Mid(p + 3);
    if (!rest.IsEmpty() && rest[0] == '0') rest.Delete(0);
    CString shortened = text.Left(p + 1);
    if (text[p + 1] == '-') shortened += '-';
    text = shortened + rest;
    return;
  }
  if (!thousands) return;
  text.Trim();
  static const char kRun[] = "0123456789.";
  int d = text.FindOneOf(kRun);
  if (d < 0) return;
  int end = d;
  while (end < text.GetLength() && std::strchr(kRun, text[end])) {
    if (text[end] == '.') break;
    ++end;
  }
  // Every third digit from the end of the integer part, while more than
  // three digits remain before it.
  for (int at = end - 3; at > d; at -= 3) text.Insert(at, ',');
}
