#include "platform/core/cstring.h"

#include <algorithm>
#include <cstring>

#include "platform/core/crtformat.h"

namespace {

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

int _strnicmp(const char* a, const char* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    unsigned char ca = (unsigned char)FoldAscii(a[i]), cb = (unsigned char)FoldAscii(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (!ca) return 0;
  }
  return 0;
}
int _stricmp(const char* a, const char* b) { return _strnicmp(a ? a : "", b ? b : "", SIZE_MAX); }
int _mbsicmp(const unsigned char* a, const unsigned char* b) { return _stricmp((const char*)a, (const char*)b); }
int _tcsicmp(const char* a, const char* b) { return _stricmp(a, b); }
int _tcsnicmp(const char* a, const char* b, size_t count) { return _strnicmp(a ? a : "", b ? b : "", count); }
int lstrcmpi(const char* a, const char* b) { return _stricmp(a, b); }
char* _strupr(char* text) {
  for (char* p = text; p && *p; ++p)
    if (*p >= 'a' && *p <= 'z') *p = char(*p - 'a' + 'A');
  return text;
}
char* _strlwr(char* text) {
  for (char* p = text; p && *p; ++p) *p = FoldAscii(*p);
  return text;
}

int CString::Compare(const char* text) const noexcept {
  int r = strcmp(m_s.c_str(), text ? text : "");
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* text) const noexcept { return _stricmp(m_s.c_str(), text); }

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  first = std::clamp(first, 0, GetLength());
  count = std::clamp(count, 0, GetLength() - first);
  return CString(m_s.substr(first, count));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
  count = std::clamp(count, 0, GetLength());
  return CString(m_s.substr(m_s.size() - count));
}

CString CString::SpanIncluding(const char* set) const {
  size_t n = m_s.find_first_not_of(set ? set : "");
  return Left(n == std::string::npos ? GetLength() : (int)n);
}

CString CString::SpanExcluding(const char* set) const {
  size_t n = m_s.find_first_of(set ? set : "");
  return Left(n == std::string::npos ? GetLength() : (int)n);
}

CString CString::Tokenize(const char* delimiters, int& start) const {
  if (start < 0 || start >= GetLength()) {
    start = -1;
    return CString();
  }
  std::string_view delims(delimiters ? delimiters : "");
  size_t from = m_s.find_first_not_of(delims, start);
  if (from == std::string::npos) {
    start = -1;
    return CString();
  }
  size_t to = m_s.find_first_of(delims, from);
  if (to == std::string::npos) to = m_s.size();
  start = (int)(to + 1);
  return CString(m_s.substr(from, to - from));
}

CString& CString::MakeUpper() {
  _strupr(m_s.data());
  return *this;
}

CString& CString::MakeLower() {
  _strlwr(m_s.data());
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(m_s.begin(), m_s.end());
  return *this;
}

int CString::Replace(char oldCh, char newCh) {
  int n = 0;
  for (char& c : m_s)
    if (c == oldCh) {
      c = newCh;
      ++n;
    }
  return n;
}

int CString::Replace(const char* oldText, const char* newText) {
  if (!oldText || !*oldText) return 0;
  std::string_view from(oldText), to(newText ? newText : "");
  std::string out;
  int n = 0;
  size_t pos = 0;
  for (size_t hit; (hit = m_s.find(from, pos)) != std::string::npos; pos = hit + from.size(), ++n) {
    out.append(m_s, pos, hit - pos);
    out.append(to);
  }
  if (n) {
    out.append(m_s, pos);
    m_s = std::move(out);
  }
  return n;
}

int CString::Remove(char ch) {
  size_t before = m_s.size();
  m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
  return (int)(before - m_s.size());
}

int CString::Insert(int index, char ch) {
  index = std::clamp(index, 0, GetLength());
  m_s.insert(m_s.begin() + index, ch);
  return GetLength();
}

int CString::Insert(int index, const char* text) {
  index = std::clamp(index, 0, GetLength());
  m_s.insert(index, text ? text : "");
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  if (index < GetLength() && count > 0) m_s.erase(index, std::min(count, GetLength() - index));
  return GetLength();
}

CString& CString::TrimLeft() {
  size_t n = 0;
  while (n < m_s.size() && IsSpace(m_s[n])) ++n;
  m_s.erase(0, n);
  return *this;
}

CString& CString::TrimLeft(char target) {
  size_t n = m_s.find_first_not_of(target);
  m_s.erase(0, n == std::string::npos ? m_s.size() : n);
  return *this;
}

CString& CString::TrimLeft(const char* targets) {
  size_t n = m_s.find_first_not_of(targets ? targets : "");
  m_s.erase(0, n == std::string::npos ? m_s.size() : n);
  return *this;
}

CString& CString::TrimRight() {
  while (!m_s.empty() && IsSpace(m_s.back())) m_s.pop_back();
  return *this;
}

CString& CString::TrimRight(char target) {
  while (!m_s.empty() && m_s.back() == target) m_s.pop_back();
  return *this;
}

CString& CString::TrimRight(const char* targets) {
  size_t n = m_s.find_last_not_of(targets ? targets : "");
  m_s.erase(n == std::string::npos ? 0 : n + 1);
  return *this;
}

int CString::Find(char ch, int start) const noexcept {
  if (start < 0 || start > GetLength()) return -1;
  size_t n = m_s.find(ch, start);
  return n == std::string::npos ? -1 : (int)n;
}

int CString::Find(const char* text, int start) const noexcept {
  if (!text || start < 0 || start > GetLength()) return -1;
  size_t n = m_s.find(text, start);
  return n == std::string::npos ? -1 : (int)n;
}

int CString::ReverseFind(char ch) const noexcept {
  size_t n = m_s.rfind(ch);
  return n == std::string::npos ? -1 : (int)n;
}

int CString::FindOneOf(const char* set) const noexcept {
  size_t n = m_s.find_first_of(set ? set : "");
  return n == std::string::npos ? -1 : (int)n;
}

void CString::FormatV(const char* format, va_list args) { LxFormatV(m_s, format, args); }

void CString::Format(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  LxFormatV(m_s, format, ap);
  va_end(ap);
}

void CString::AppendFormat(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string more;
  LxFormatV(more, format, ap);
  va_end(ap);
  m_s += more;
}

char* CString::GetBuffer(int minLength) {
  if (minLength > GetLength()) m_s.resize(minLength);
  return m_s.data();
}

char* CString::GetBufferSetLength(int length) {
  m_s.resize(length > 0 ? length : 0);
  return m_s.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) newLength = (int)strnlen(m_s.c_str(), m_s.size());
  m_s.resize(std::min<size_t>(newLength, m_s.size()));
}
