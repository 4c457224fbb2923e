#include "platform/core/replacingfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

LxReplacingFile::LxReplacingFile(const char* destination) {
  CFileException error;
  if (!Open(destination, modeWrite, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

LxReplacingFile::~LxReplacingFile() { Abort(); }

BOOL LxReplacingFile::Open(const char* destination, UINT, CFileException* error) {
  Abort();
  static std::atomic<unsigned> counter{0};
  const std::string target = destination ? destination : "";
  // Beside the destination, so that the rename stays on one file system.
  const std::string temporary =
      target + ".~" + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1));
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (error) {
      error->m_lOsError = errno;
      error->m_cause = CFileException::OsErrorToException(errno);
      error->m_strFileName = target.c_str();
    }
    return FALSE;
  }
  // The file that is replaced keeps its permissions.
  struct stat st;
  if (::stat(target.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
  m_fd = fd;
  m_strFileName = target.c_str();
  m_strTemporary = temporary.c_str();
  return TRUE;
}

void LxReplacingFile::Commit() {
  if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  int failure = ::fsync(m_fd) == 0 ? 0 : errno;
  if (::close(m_fd) != 0 && !failure) failure = errno;
  m_fd = -1;
  if (!failure && ::rename(m_strTemporary, m_strFileName) != 0) failure = errno;
  if (failure) {
    ::unlink(m_strTemporary);
    m_strTemporary.Empty();
    ThrowOsError(failure);
  }
  m_strTemporary.Empty();
}

void LxReplacingFile::Abort() {
  CFile::Abort();
  if (!m_strTemporary.IsEmpty()) ::unlink(m_strTemporary);
  m_strTemporary.Empty();
}
