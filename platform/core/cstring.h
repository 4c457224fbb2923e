#pragma once
// A char string (UTF-8 in practice) with the interface the chart code uses.
// Case-insensitive operations fold ASCII only.
#include <cstdarg>
#include <string>
#include <string_view>

#include "platform/core/wintypes.h"

class LXAPI CString {
public:
  CString() = default;
  CString(const char* text) : m_s(text ? text : "") {}
  CString(const char* text, int length) : m_s(text ? text : "", text && length > 0 ? length : 0) {}
  CString(char ch, int repeat = 1) : m_s(repeat > 0 ? repeat : 0, ch) {}
  CString(std::string text) : m_s(std::move(text)) {}
  CString(std::string_view text) : m_s(text) {}

  int GetLength() const noexcept { return (int)m_s.size(); }
  BOOL IsEmpty() const noexcept { return m_s.empty(); }
  void Empty() noexcept { m_s.clear(); }
  char GetAt(int i) const { return m_s.at(i); }
  void SetAt(int i, char ch) { m_s.at(i) = ch; }
  char operator[](int i) const { return m_s.at(i); }
  operator const char*() const noexcept { return m_s.c_str(); }
  const char* GetString() const noexcept { return m_s.c_str(); }
  const std::string& str() const noexcept { return m_s; }

  CString& operator=(const char* text) { m_s = text ? text : ""; return *this; }
  CString& operator=(char ch) { m_s.assign(1, ch); return *this; }
  CString& operator+=(const CString& s) { m_s += s.m_s; return *this; }
  CString& operator+=(const char* text) { if (text) m_s += text; return *this; }
  CString& operator+=(char ch) { m_s += ch; return *this; }
  void Append(const char* text, int length) { if (text && length > 0) m_s.append(text, length); }
  void AppendChar(char ch) { m_s += ch; }

  int Compare(const char* text) const noexcept;
  int CompareNoCase(const char* text) const noexcept;
  int Collate(const char* text) const noexcept { return Compare(text); }
  int CollateNoCase(const char* text) const noexcept { return CompareNoCase(text); }

  // Out-of-range counts and starts are clamped, as they are in MFC.
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;
  CString SpanIncluding(const char* set) const;
  CString SpanExcluding(const char* set) const;
  CString Tokenize(const char* delimiters, int& start) const;

  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  int Replace(char oldCh, char newCh);
  int Replace(const char* oldText, const char* newText);
  int Remove(char ch);
  int Insert(int index, char ch);
  int Insert(int index, const char* text);
  int Delete(int index, int count = 1);
  CString& TrimLeft();
  CString& TrimLeft(char target);
  CString& TrimLeft(const char* targets);
  CString& TrimRight();
  CString& TrimRight(char target);
  CString& TrimRight(const char* targets);
  CString& Trim() { return TrimRight().TrimLeft(); }
  CString& Trim(const char* targets) { return TrimRight(targets).TrimLeft(targets); }

  int Find(char ch, int start = 0) const noexcept;
  int Find(const char* text, int start = 0) const noexcept;
  int ReverseFind(char ch) const noexcept;
  int FindOneOf(const char* set) const noexcept;

  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void FormatV(const char* format, va_list args);
  // The string-table entry of the current resource chain; FALSE when absent.
  BOOL LoadString(UINT id);
  // The entry of that module's table only.
  BOOL LoadString(HINSTANCE hInstance, UINT id);

  // The buffer holds at least minLength characters plus a terminator until
  // ReleaseBuffer; ReleaseBuffer(-1) takes the length up to the first NUL.
  char* GetBuffer(int minLength = 0);
  char* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);
  void ReleaseBufferSetLength(int newLength) { ReleaseBuffer(newLength); }
  void Preallocate(int length) { m_s.reserve(length > 0 ? length : 0); }
  void FreeExtra() { m_s.shrink_to_fit(); }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
  friend CString operator+(const CString& a, const char* b) { CString r(a); r += b; return r; }
  friend CString operator+(const char* a, const CString& b) { CString r(a); r += b; return r; }
  friend CString operator+(const CString& a, char b) { CString r(a); r += b; return r; }
  friend CString operator+(char a, const CString& b) { CString r(a); r += b; return r; }

  friend bool operator==(const CString& a, const CString& b) noexcept { return a.m_s == b.m_s; }
  friend bool operator==(const CString& a, const char* b) noexcept { return a.Compare(b) == 0; }
  friend bool operator==(const char* a, const CString& b) noexcept { return b.Compare(a) == 0; }
  friend bool operator!=(const CString& a, const CString& b) noexcept { return a.m_s != b.m_s; }
  friend bool operator!=(const CString& a, const char* b) noexcept { return a.Compare(b) != 0; }
  friend bool operator!=(const char* a, const CString& b) noexcept { return b.Compare(a) != 0; }
  friend bool operator<(const CString& a, const CString& b) noexcept { return a.m_s < b.m_s; }
  friend bool operator>(const CString& a, const CString& b) noexcept { return a.m_s > b.m_s; }
  friend bool operator<=(const CString& a, const CString& b) noexcept { return a.m_s <= b.m_s; }
  friend bool operator>=(const CString& a, const CString& b) noexcept { return a.m_s >= b.m_s; }

private:
  std::string m_s;
};

// ASCII case folding comparisons, the multi-byte helpers of the original run-time.
LXAPI int _mbsicmp(const unsigned char* a, const unsigned char* b);
LXAPI int _stricmp(const char* a, const char* b);
LXAPI int _strnicmp(const char* a, const char* b, size_t count);
LXAPI int _tcsicmp(const char* a, const char* b);
LXAPI int _tcsnicmp(const char* a, const char* b, size_t count);
LXAPI int lstrcmpi(const char* a, const char* b);
LXAPI char* _strupr(char* text);
LXAPI char* _strlwr(char* text);
