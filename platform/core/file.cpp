#include "platform/core/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CMemFile, CFile)

CFile::CFile(const char* fileName, UINT openFlags) {
  CFileException error;
  if (!Open(fileName, openFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile() {
  if (m_fd >= 0) ::close(m_fd);
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error) {
  if (m_fd >= 0) Close();
  int flags = O_CLOEXEC;
  switch (openFlags & 3) {
    case modeWrite: flags |= O_WRONLY; break;
    case modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY;
  }
  if (openFlags & modeCreate) {
    flags |= O_CREAT;
    if (!(openFlags & modeNoTruncate)) flags |= O_TRUNC;
  }
  m_strFileName = fileName ? fileName : "";
  int fd = ::open(m_strFileName, flags, 0666);
  if (fd >= 0) {
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
      ::close(fd);
      fd = -1;
      errno = EISDIR;
    }
  }
  if (fd < 0) {
    if (error) {
      error->m_lOsError = errno;
      error->m_cause = CFileException::OsErrorToException(errno);
      error->m_strFileName = m_strFileName;
    }
    return FALSE;
  }
  m_fd = fd;
  return TRUE;
}

void CFile::ThrowOsError(int osError) const {
  AfxThrowFileException(CFileException::OsErrorToException(osError), osError, m_strFileName);
}

void CFile::Close() {
  if (m_fd < 0) return;
  int fd = m_fd;
  m_fd = -1;
  if (::close(fd) != 0) ThrowOsError(errno);
}

void CFile::Abort() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

UINT CFile::Read(void* buffer, UINT count) {
  if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  size_t done = 0;
  while (done < count) {
    ssize_t n = ::read(m_fd, static_cast<char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowOsError(errno);
    if (n == 0) break;
    done += n;
  }
  return (UINT)done;
}

void CFile::Write(const void* buffer, UINT count) {
  if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  size_t done = 0;
  while (done < count) {
    ssize_t n = ::write(m_fd, static_cast<const char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowOsError(errno);
    done += n;
  }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  int whence = from == current ? SEEK_CUR : (from == end ? SEEK_END : SEEK_SET);
  off_t r = ::lseek(m_fd, offset, whence);
  if (r < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
  return (ULONGLONG)r;
}

ULONGLONG CFile::GetLength() const {
  struct stat st;
  if (m_fd < 0 || fstat(m_fd, &st) != 0) ThrowOsError(m_fd < 0 ? EBADF : errno);
  return (ULONGLONG)st.st_size;
}

void CFile::SetLength(ULONGLONG newLength) {
  if (::ftruncate(m_fd, (off_t)newLength) != 0) ThrowOsError(errno);
}

ULONGLONG CFile::GetPosition() const {
  off_t r = ::lseek(m_fd, 0, SEEK_CUR);
  if (r < 0) ThrowOsError(errno);
  return (ULONGLONG)r;
}

void CFile::Flush() {
  if (m_fd >= 0) ::fsync(m_fd);
}

CString CFile::GetFileName() const {
  int slash = m_strFileName.ReverseFind('/');
  return m_strFileName.Mid(slash + 1);
}

CString CFile::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot > 0 ? name.Left(dot) : name;
}

void CFile::Remove(const char* fileName) {
  if (::unlink(fileName) != 0)
    AfxThrowFileException(CFileException::OsErrorToException(errno), errno, fileName);
}

void CFile::Rename(const char* oldName, const char* newName) {
  if (::rename(oldName, newName) != 0)
    AfxThrowFileException(CFileException::OsErrorToException(errno), errno, oldName);
}

CMemFile::CMemFile(UINT growBytes) : m_nGrowBytes(growBytes) {}

CMemFile::CMemFile(const BYTE* buffer, UINT size, UINT growBytes) : m_nGrowBytes(growBytes) {
  Attach(buffer, size, growBytes);
}

void CMemFile::Attach(const BYTE* buffer, UINT size, UINT growBytes) {
  m_data.assign(buffer, buffer + size);
  m_position = 0;
  m_nGrowBytes = growBytes;
}

std::vector<BYTE> CMemFile::Detach() {
  std::vector<BYTE> out = std::move(m_data);
  m_data.clear();
  m_position = 0;
  return out;
}

void CMemFile::Close() {
  m_data.clear();
  m_position = 0;
}

UINT CMemFile::Read(void* buffer, UINT count) {
  size_t n = m_position < m_data.size() ? std::min<size_t>(count, m_data.size() - m_position) : 0;
  if (n) memcpy(buffer, m_data.data() + m_position, n);
  m_position += n;
  return (UINT)n;
}

void CMemFile::Write(const void* buffer, UINT count) {
  if (!count) return;
  if (m_position + count > m_data.size()) m_data.resize(m_position + count);
  memcpy(m_data.data() + m_position, buffer, count);
  m_position += count;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
  LONGLONG base = from == current ? (LONGLONG)m_position : (from == end ? (LONGLONG)m_data.size() : 0);
  if (base + offset < 0) AfxThrowFileException(CFileException::badSeek);
  m_position = (size_t)(base + offset);
  return m_position;
}

void CMemFile::SetLength(ULONGLONG newLength) {
  m_data.resize((size_t)newLength);
  if (m_position > m_data.size()) m_position = m_data.size();
}
