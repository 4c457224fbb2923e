#include "platform/core/scan.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

enum class Size { normal, hh, h, l, ll, L };

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 99;
}

class Scanner {
public:
  Scanner(const char* text, const char* format, va_list args) : m_in(text), m_format(format) { va_copy(m_args, args); }
  ~Scanner() { va_end(m_args); }

  int Run();

private:
  // Characters left in the current field.
  bool More(int width, int used) const { return *m_p && (width <= 0 || used < width); }
  void SkipSpace() {
    while (IsSpace(*m_p)) ++m_p;
  }
  bool Integer(int base, int width, unsigned long long& value, bool& negative);
  bool Decimal(int width, double& value);
  bool ScanSet(const char*& f, int width, char* out);
  template <class T>
  T* Arg() {
    return va_arg(m_args, T*);
  }
  void StoreInteger(Size size, bool isSigned, unsigned long long value);
  void StoreCount(Size size);

  const char* m_in;
  const char* m_p = m_in;
  const char* m_format;
  va_list m_args;
};

bool Scanner::Integer(int base, int width, unsigned long long& value, bool& negative) {
  int used = 0;
  negative = false;
  if (More(width, used) && (*m_p == '+' || *m_p == '-')) {
    negative = *m_p == '-';
    ++m_p;
    ++used;
  }
  bool digits = false;
  if ((base == 0 || base == 16) && More(width, used) && *m_p == '0') {
    ++m_p;
    ++used;
    digits = true;
    if (More(width, used) && (*m_p == 'x' || *m_p == 'X')) {
      ++m_p;
      ++used;
      base = 16;
      digits = false;
    } else if (base == 0) {
      base = 8;
    }
  }
  if (base == 0) base = 10;
  value = 0;
  while (More(width, used) && DigitValue(*m_p) < base) {
    // Wraps on overflow, keeping the low bits, as the original did.
    value = value * (unsigned)base + (unsigned)DigitValue(*m_p);
    ++m_p;
    ++used;
    digits = true;
  }
  return digits;
}

bool Scanner::Decimal(int width, double& value) {
  const char* start = m_p;
  int used = 0;
  auto take = [&] {
    ++m_p;
    ++used;
  };
  if (More(width, used) && (*m_p == '+' || *m_p == '-')) take();
  bool digits = false;
  while (More(width, used) && isdigit((unsigned char)*m_p)) take(), digits = true;
  if (More(width, used) && *m_p == '.') {
    take();
    while (More(width, used) && isdigit((unsigned char)*m_p)) take(), digits = true;
  }
  if (!digits) {
    m_p = start;
    return false;
  }
  if (More(width, used) && (*m_p == 'e' || *m_p == 'E')) {
    const char* mantissaEnd = m_p;
    int usedBefore = used;
    take();
    if (More(width, used) && (*m_p == '+' || *m_p == '-')) take();
    bool exponentDigits = false;
    while (More(width, used) && isdigit((unsigned char)*m_p)) take(), exponentDigits = true;
    if (!exponentDigits) {
      m_p = mantissaEnd;
      used = usedBefore;
    }
  }
  std::string number(start, m_p);
  if (number[0] == '+') number.erase(0, 1);
  auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large or too small in magnitude: as the C library reads it.
    value = strtod(number.c_str(), nullptr);
  }
  return true;
}

// The set after '[' up to its ']'; f is left after the ']'.
bool Scanner::ScanSet(const char*& f, int width, char* out) {
  bool member[256] = {};
  bool invert = false;
  if (*f == '^') {
    invert = true;
    ++f;
  }
  const char* first = f;
  for (; *f && (*f != ']' || f == first); ++f) {
    unsigned char c = (unsigned char)*f;
    if (f[1] == '-' && f[2] && f[2] != ']') {
      unsigned char to = (unsigned char)f[2];
      unsigned char lo = c < to ? c : to, hi = c < to ? to : c;
      for (unsigned v = lo; v <= hi; ++v) member[v] = true;
      f += 2;
    } else {
      member[c] = true;
    }
  }
  if (*f == ']') ++f;
  int used = 0;
  while (More(width, used) && member[(unsigned char)*m_p] != invert) {
    if (out) *out++ = *m_p;
    ++m_p;
    ++used;
  }
  if (out && used) *out = 0;
  return used > 0;
}

void Scanner::StoreInteger(Size size, bool isSigned, unsigned long long value) {
  switch (size) {
    case Size::hh:
      if (isSigned) *Arg<signed char>() = (signed char)value; else *Arg<unsigned char>() = (unsigned char)value;
      break;
    case Size::h:
      if (isSigned) *Arg<short>() = (short)value; else *Arg<unsigned short>() = (unsigned short)value;
      break;
    case Size::l:
      if (isSigned) *Arg<long>() = (long)value; else *Arg<unsigned long>() = (unsigned long)value;
      break;
    case Size::ll:
    case Size::L:
      if (isSigned) *Arg<long long>() = (long long)value; else *Arg<unsigned long long>() = value;
      break;
    case Size::normal:
      if (isSigned) *Arg<int>() = (int)value; else *Arg<unsigned>() = (unsigned)value;
      break;
  }
}

void Scanner::StoreCount(Size size) { StoreInteger(size, true, (unsigned long long)(m_p - m_in)); }

int Scanner::Run() {
  int assigned = 0;
  bool converted = false;  // any conversion attempted on input
  for (const char* f = m_format; *f;) {
    if (IsSpace(*f)) {
      while (IsSpace(*f)) ++f;
      SkipSpace();
      continue;
    }
    if (*f != '%' || f[1] == '%') {
      if (*f == '%') {
        ++f;
        SkipSpace();
      }
      if (!*m_p) return converted ? assigned : EOF;
      if (*m_p != *f) return assigned;
      ++m_p;
      ++f;
      continue;
    }
    ++f;
    bool suppress = *f == '*';
    if (suppress) ++f;
    int width = 0;
    // A width past any text's length reads as the largest one.
    while (isdigit((unsigned char)*f)) {
      const int digit = *f++ - '0';
      width = width > (INT_MAX - digit) / 10 ? INT_MAX : width * 10 + digit;
    }
    Size size = Size::normal;
    if (f[0] == 'h' && f[1] == 'h') size = Size::hh, f += 2;
    else if (f[0] == 'l' && f[1] == 'l') size = Size::ll, f += 2;
    else if (*f == 'h') size = Size::h, ++f;
    else if (*f == 'l') size = Size::l, ++f;
    else if (*f == 'L' || *f == 'q' || *f == 'j') size = Size::L, ++f;
    else if (*f == 'z' || *f == 't') size = Size::l, ++f;
    char conversion = *f;
    if (!conversion) break;
    ++f;

    if (conversion == 'n') {
      if (!suppress) StoreCount(size);
      continue;
    }
    if (conversion != 'c' && conversion != '[') SkipSpace();
    if (!*m_p) return converted ? assigned : EOF;
    converted = true;

    switch (conversion) {
      case 'd': case 'i': case 'u': case 'o': case 'x': case 'X': {
        int base = conversion == 'd' || conversion == 'u' ? 10 : conversion == 'i' ? 0 : conversion == 'o' ? 8 : 16;
        unsigned long long value;
        bool negative;
        if (!Integer(base, width, value, negative)) return assigned;
        if (negative) value = 0 - value;
        if (!suppress) {
          StoreInteger(size, conversion == 'd' || conversion == 'i', value);
          ++assigned;
        }
        break;
      }
      case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A': {
        double value;
        if (!Decimal(width, value)) return assigned;
        if (!suppress) {
          if (size == Size::l) *Arg<double>() = value;
          else if (size == Size::L || size == Size::ll) *Arg<long double>() = value;
          else *Arg<float>() = (float)value;
          ++assigned;
        }
        break;
      }
      case 's': {
        char* out = suppress ? nullptr : Arg<char>();
        int used = 0;
        while (More(width, used) && !IsSpace(*m_p)) {
          if (out) *out++ = *m_p;
          ++m_p;
          ++used;
        }
        if (out) {
          *out = 0;
          ++assigned;
        }
        break;
      }
      case 'c': {
        char* out = suppress ? nullptr : Arg<char>();
        int count = width > 0 ? width : 1;
        int used = 0;
        while (used < count && *m_p) {
          if (out) *out++ = *m_p;
          ++m_p;
          ++used;
        }
        if (!suppress) ++assigned;
        break;
      }
      case '[': {
        char* out = suppress ? nullptr : Arg<char>();
        if (!ScanSet(f, width, out)) return assigned;
        if (!suppress) ++assigned;
        break;
      }
      default:
        return assigned;
    }
  }
  return assigned;
}

}  // namespace

int LxScanV(const char* text, const char* format, va_list args) {
  if (!text || !format) return EOF;
  Scanner scanner(text, format, args);
  return scanner.Run();
}

int LxScan(const char* text, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int result = LxScanV(text, format, args);
  va_end(args);
  return result;
}
