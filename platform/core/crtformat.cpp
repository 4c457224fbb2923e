#include "platform/core/crtformat.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

struct Spec {
  std::string flags;
  int width = -1;
  int precision = -1;
  enum Length { None, Char, Short, Long, LongLong, Size, PtrDiff, LongDouble, Intmax } length = None;
  char conversion = 0;
};

std::string Render(const Spec& s, const char* fmtValue, ...) __attribute__((format(printf, 2, 3)));

std::string Render(const Spec&, const char* fmtValue, ...) {
  va_list ap;
  va_start(ap, fmtValue);
  char small[128];
  va_list copy;
  va_copy(copy, ap);
  int n = vsnprintf(small, sizeof small, fmtValue, copy);
  va_end(copy);
  std::string result;
  if (n < (int)sizeof small) {
    result.assign(small, n < 0 ? 0 : n);
  } else {
    result.resize(n + 1);
    vsnprintf(result.data(), n + 1, fmtValue, ap);
    result.resize(n);
  }
  va_end(ap);
  return result;
}

// Widens a two-digit exponent to three digits, as the original run-time wrote it.
void WidenExponent(std::string& text) {
  size_t e = text.find_first_of("eE");
  if (e == std::string::npos || e + 1 >= text.size()) return;
  size_t digits = e + 1;
  if (text[digits] == '+' || text[digits] == '-') ++digits;
  size_t end = digits;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  for (size_t count = end - digits; count < 3; ++count) text.insert(digits, 1, '0');
}

// Pads a rendered number to the field width the way printf would have.
void Pad(std::string& text, const Spec& s) {
  if (s.width < 0 || (int)text.size() >= s.width) return;
  size_t fill = s.width - text.size();
  if (s.flags.find('-') != std::string::npos) {
    text.append(fill, ' ');
  } else if (s.flags.find('0') != std::string::npos && text.find_first_of("0123456789") != std::string::npos &&
             text.find_first_of("nN") == std::string::npos) {
    size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-' || text[at] == ' ')) ++at;
    text.insert(at, fill, '0');
  } else {
    text.insert(0, fill, ' ');
  }
}

std::string Build(const Spec& s, const char* length, bool withWidth) {
  std::string f = "%" + s.flags;
  if (withWidth && s.width >= 0) f += std::to_string(s.width);
  if (s.precision >= 0) f += "." + std::to_string(s.precision);
  f += length;
  f += s.conversion;
  return f;
}

}  // namespace

void LxFormatV(std::string& out, const char* format, va_list args) {
  out.clear();
  if (!format) return;
  va_list ap;
  va_copy(ap, args);
  const char* p = format;
  while (*p) {
    if (*p != '%') {
      const char* next = strchr(p, '%');
      size_t n = next ? (size_t)(next - p) : strlen(p);
      out.append(p, n);
      p += n;
      continue;
    }
    ++p;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    Spec s;
    while (*p && strchr("-+ #0", *p)) s.flags += *p++;
    if (*p == '*') {
      s.width = va_arg(ap, int);
      if (s.width < 0) {
        s.flags += '-';
        s.width = -s.width;
      }
      ++p;
    } else {
      while (*p >= '0' && *p <= '9') s.width = (s.width < 0 ? 0 : s.width) * 10 + (*p++ - '0');
    }
    if (*p == '.') {
      ++p;
      s.precision = 0;
      if (*p == '*') {
        s.precision = va_arg(ap, int);
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') s.precision = s.precision * 10 + (*p++ - '0');
      }
    }
    if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
      s.length = Spec::LongLong;
      p += 3;
    } else if (p[0] == 'I' && p[1] == '3' && p[2] == '2') {
      p += 3;
    } else if (*p == 'I') {
      s.length = Spec::Size;
      ++p;
    } else if (p[0] == 'h' && p[1] == 'h') {
      s.length = Spec::Char;
      p += 2;
    } else if (*p == 'h') {
      s.length = Spec::Short;
      ++p;
    } else if (p[0] == 'l' && p[1] == 'l') {
      s.length = Spec::LongLong;
      p += 2;
    } else if (*p == 'l') {
      s.length = Spec::Long;
      ++p;
    } else if (*p == 'L') {
      s.length = Spec::LongDouble;
      ++p;
    } else if (*p == 'z') {
      s.length = Spec::Size;
      ++p;
    } else if (*p == 't') {
      s.length = Spec::PtrDiff;
      ++p;
    } else if (*p == 'j') {
      s.length = Spec::Intmax;
      ++p;
    }
    s.conversion = *p;
    if (!*p) break;
    ++p;
    std::string piece;
    switch (s.conversion) {
      case 'd':
      case 'i':
      case 'u':
      case 'x':
      case 'X':
      case 'o': {
        bool isSigned = s.conversion == 'd' || s.conversion == 'i';
        switch (s.length) {
          case Spec::LongLong:
          case Spec::Intmax:
            piece = isSigned ? Render(s, Build(s, "ll", true).c_str(), va_arg(ap, long long))
                             : Render(s, Build(s, "ll", true).c_str(), va_arg(ap, unsigned long long));
            break;
          case Spec::Long:
            piece = isSigned ? Render(s, Build(s, "l", true).c_str(), va_arg(ap, long))
                             : Render(s, Build(s, "l", true).c_str(), va_arg(ap, unsigned long));
            break;
          case Spec::Size:
          case Spec::PtrDiff:
            piece = isSigned ? Render(s, Build(s, "ll", true).c_str(), (long long)va_arg(ap, ptrdiff_t))
                             : Render(s, Build(s, "ll", true).c_str(), (unsigned long long)va_arg(ap, size_t));
            break;
          case Spec::Short:
            piece = isSigned ? Render(s, Build(s, "h", true).c_str(), va_arg(ap, int))
                             : Render(s, Build(s, "h", true).c_str(), va_arg(ap, unsigned));
            break;
          case Spec::Char:
            piece = isSigned ? Render(s, Build(s, "hh", true).c_str(), va_arg(ap, int))
                             : Render(s, Build(s, "hh", true).c_str(), va_arg(ap, unsigned));
            break;
          default:
            piece = isSigned ? Render(s, Build(s, "", true).c_str(), va_arg(ap, int))
                             : Render(s, Build(s, "", true).c_str(), va_arg(ap, unsigned));
        }
        break;
      }
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'f':
      case 'F':
      case 'a':
      case 'A': {
        std::string noWidth = Build(s, s.length == Spec::LongDouble ? "L" : "", false);
        piece = s.length == Spec::LongDouble ? Render(s, noWidth.c_str(), va_arg(ap, long double))
                                             : Render(s, noWidth.c_str(), va_arg(ap, double));
        if (s.conversion != 'a' && s.conversion != 'A' && s.conversion != 'f' && s.conversion != 'F')
          WidenExponent(piece);
        Pad(piece, s);
        break;
      }
      case 'c':
        piece = Render(s, Build(s, "", true).c_str(), va_arg(ap, int));
        break;
      case 's': {
        const char* text = va_arg(ap, const char*);
        piece = Render(s, Build(s, "", true).c_str(), text ? text : "(null)");
        break;
      }
      case 'p':
        piece = Render(s, Build(s, "", true).c_str(), va_arg(ap, void*));
        break;
      case 'n':
        *va_arg(ap, int*) = (int)out.size();
        break;
      default:
        piece = Build(s, "", true);
    }
    out += piece;
  }
  va_end(ap);
}

std::string LxFormat(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string out;
  LxFormatV(out, format, ap);
  va_end(ap);
  return out;
}

int _snprintf(char* buffer, size_t count, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string out;
  LxFormatV(out, format, ap);
  va_end(ap);
  if (count == 0) return -1;
  size_t n = out.size() < count ? out.size() : count - 1;
  memcpy(buffer, out.data(), n);
  buffer[n] = 0;
  return n == out.size() ? (int)n : -1;
}

int _stprintf(char* buffer, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string out;
  LxFormatV(out, format, ap);
  va_end(ap);
  memcpy(buffer, out.c_str(), out.size() + 1);
  return (int)out.size();
}
