#pragma once
// Directory searches. A pattern is a directory and a last component with the
// wildcards '*' and '?', matched without regard to ASCII case ("*.*" also
// matches names without a dot); a last component without wildcards finds that
// entry itself. Entries come in name order, "." and ".." included. Linux
// names have no 8.3 short form: cAlternateFileName is always empty.
#include "platform/core/cstring.h"
#include "platform/core/object.h"

inline constexpr auto FILE_ATTRIBUTE_READONLY = 0x00000001u;
inline constexpr auto FILE_ATTRIBUTE_HIDDEN = 0x00000002u;
inline constexpr auto FILE_ATTRIBUTE_DIRECTORY = 0x00000010u;
inline constexpr auto FILE_ATTRIBUTE_ARCHIVE = 0x00000020u;
inline constexpr auto FILE_ATTRIBUTE_NORMAL = 0x00000080u;
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)

struct FILETIME {
  DWORD dwLowDateTime;  // 100-nanosecond intervals since 1601-01-01 UTC
  DWORD dwHighDateTime;
};

struct WIN32_FIND_DATAA {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD dwReserved0;
  DWORD dwReserved1;
  CHAR cFileName[MAX_PATH];
  CHAR cAlternateFileName[14];
};
typedef WIN32_FIND_DATAA WIN32_FIND_DATA;
typedef WIN32_FIND_DATAA* LPWIN32_FIND_DATAA;

// INVALID_HANDLE_VALUE when nothing matches.
LXAPI HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* data);
LXAPI BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* data);
LXAPI BOOL FindClose(HANDLE search);
inline HANDLE FindFirstFile(LPCSTR pattern, WIN32_FIND_DATAA* data) { return FindFirstFileA(pattern, data); }
inline BOOL FindNextFile(HANDLE search, WIN32_FIND_DATAA* data) { return FindNextFileA(search, data); }

// The class form: FindFile starts, each FindNextFile steps onto the next
// entry and answers FALSE when that entry is the last one.
class LXAPI CFileFind : public CObject {
  DECLARE_DYNAMIC(CFileFind)
public:
  CFileFind() = default;
  ~CFileFind() override { Close(); }
  CFileFind(const CFileFind&) = delete;
  CFileFind& operator=(const CFileFind&) = delete;

  // NULL searches "*.*" in the current directory.
  BOOL FindFile(LPCSTR pattern = nullptr, DWORD flags = 0);
  BOOL FindNextFile();
  void Close();

  CString GetFileName() const;
  CString GetFilePath() const;
  CString GetFileTitle() const;
  CString GetRoot() const { return m_root; }
  ULONGLONG GetLength() const;
  BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
  BOOL IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }
  BOOL IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
  BOOL IsDots() const;
  BOOL MatchesMask(DWORD mask) const;

private:
  HANDLE m_search = nullptr;
  bool m_hasNext = false;
  bool m_hasFound = false;
  WIN32_FIND_DATAA m_next{};
  WIN32_FIND_DATAA m_found{};
  CString m_root;
};
