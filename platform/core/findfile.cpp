#include "platform/core/findfile.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CFileFind, CObject)

namespace {

struct Search {
  std::string directory;  // with a trailing '/', or empty for the current one
  std::vector<std::string> names;
  size_t next = 0;
};

bool Matches(const char* pattern, const char* name) {
  if (strcmp(pattern, "*.*") == 0) return true;
  // Iterative wildcard match with one back-tracking point for the last '*'.
  const char *star = nullptr, *resume = nullptr;
  while (*name) {
    if (*pattern == '*') {
      star = pattern++;
      resume = name;
    } else if (*pattern == '?' || tolower((unsigned char)*pattern) == tolower((unsigned char)*name)) {
      ++pattern;
      ++name;
    } else if (star) {
      pattern = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  return !*pattern;
}

FILETIME ToFileTime(const timespec& t) {
  // Seconds from 1601-01-01 to 1970-01-01.
  ULONGLONG ticks = ((ULONGLONG)t.tv_sec + 11644473600ull) * 10000000ull + (ULONGLONG)t.tv_nsec / 100;
  return {(DWORD)ticks, (DWORD)(ticks >> 32)};
}

bool Fill(const Search& search, const std::string& name, WIN32_FIND_DATAA* data) {
  struct stat st;
  if (stat((search.directory + name).c_str(), &st) != 0 && lstat((search.directory + name).c_str(), &st) != 0)
    return false;
  *data = WIN32_FIND_DATAA{};
  DWORD attributes = 0;
  if (S_ISDIR(st.st_mode)) attributes |= FILE_ATTRIBUTE_DIRECTORY;
  if (!(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) attributes |= FILE_ATTRIBUTE_READONLY;
  if (name[0] == '.' && name != "." && name != "..") attributes |= FILE_ATTRIBUTE_HIDDEN;
  data->dwFileAttributes = attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
  data->ftCreationTime = ToFileTime(st.st_ctim);
  data->ftLastAccessTime = ToFileTime(st.st_atim);
  data->ftLastWriteTime = ToFileTime(st.st_mtim);
  ULONGLONG size = S_ISDIR(st.st_mode) ? 0 : (ULONGLONG)st.st_size;
  data->nFileSizeHigh = (DWORD)(size >> 32);
  data->nFileSizeLow = (DWORD)size;
  snprintf(data->cFileName, sizeof data->cFileName, "%s", name.c_str());
  return true;
}

bool Step(Search& search, WIN32_FIND_DATAA* data) {
  while (search.next < search.names.size())
    if (Fill(search, search.names[search.next++], data)) return true;
  return false;
}

}  // namespace

HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* data) {
  if (!pattern || !*pattern || !data) return INVALID_HANDLE_VALUE;
  std::string path = pattern;
  size_t slash = path.rfind('/');
  auto* search = new Search;
  search->directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
  if (leaf.find_first_of("*?") == std::string::npos) {
    if (!leaf.empty()) search->names.push_back(leaf);
  } else if (DIR* dir = opendir(search->directory.empty() ? "." : search->directory.c_str())) {
    while (dirent* entry = readdir(dir))
      if (Matches(leaf.c_str(), entry->d_name)) search->names.push_back(entry->d_name);
    closedir(dir);
    std::sort(search->names.begin(), search->names.end());
  }
  if (!Step(*search, data)) {
    delete search;
    return INVALID_HANDLE_VALUE;
  }
  return search;
}

BOOL FindNextFileA(HANDLE handle, WIN32_FIND_DATAA* data) {
  if (!handle || handle == INVALID_HANDLE_VALUE || !data) return FALSE;
  return Step(*static_cast<Search*>(handle), data);
}

BOOL FindClose(HANDLE handle) {
  if (!handle || handle == INVALID_HANDLE_VALUE) return FALSE;
  delete static_cast<Search*>(handle);
  return TRUE;
}

BOOL CFileFind::FindFile(LPCSTR pattern, DWORD) {
  Close();
  if (!pattern) pattern = "*.*";
  HANDLE search = FindFirstFileA(pattern, &m_next);
  if (search == INVALID_HANDLE_VALUE) return FALSE;
  m_search = search;
  m_hasNext = true;
  std::string root = pattern;
  size_t slash = root.rfind('/');
  root.resize(slash == std::string::npos ? 0 : slash == 0 ? 1 : slash);
  m_root = CString(std::move(root));
  return TRUE;
}

BOOL CFileFind::FindNextFile() {
  if (!m_search || !m_hasNext) return FALSE;
  m_found = m_next;
  m_hasFound = true;
  m_hasNext = FindNextFileA(m_search, &m_next);
  return m_hasNext;
}

void CFileFind::Close() {
  if (m_search) FindClose(m_search);
  m_search = nullptr;
  m_hasNext = m_hasFound = false;
  m_root.Empty();
}

CString CFileFind::GetFileName() const { return m_hasFound ? CString(m_found.cFileName) : CString(); }

CString CFileFind::GetFilePath() const {
  if (!m_hasFound) return CString();
  if (m_root.IsEmpty()) return GetFileName();
  return m_root == "/" ? "/" + GetFileName() : m_root + "/" + GetFileName();
}

CString CFileFind::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot > 0 ? name.Left(dot) : name;
}

ULONGLONG CFileFind::GetLength() const {
  return m_hasFound ? ((ULONGLONG)m_found.nFileSizeHigh << 32) | m_found.nFileSizeLow : 0;
}

BOOL CFileFind::IsDots() const {
  return m_hasFound && IsDirectory() && (strcmp(m_found.cFileName, ".") == 0 || strcmp(m_found.cFileName, "..") == 0);
}

BOOL CFileFind::MatchesMask(DWORD mask) const { return m_hasFound && (m_found.dwFileAttributes & mask) != 0; }
