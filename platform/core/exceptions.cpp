#include "platform/core/exceptions.h"

#include <cerrno>
#include <cstring>

#include "platform/core/msgbox.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

void CException::Delete() {
  if (m_bAutoDelete) delete this;
}

BOOL CException::GetErrorMessage(char* error, UINT maxError, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  CString text = ErrorText();
  if (error && maxError) {
    size_t n = std::min<size_t>(text.GetLength(), maxError - 1);
    memcpy(error, (const char*)text, n);
    error[n] = 0;
  }
  return !text.IsEmpty();
}

int CException::ReportError(UINT type, UINT messageId) const {
  CString text = ErrorText();
  if (text.IsEmpty() && (!messageId || !text.LoadString(messageId))) text = "No error message is available.";
  return AfxMessageBox(text, type ? type : MB_OK | MB_ICONEXCLAMATION);
}

int CFileException::OsErrorToException(LONG osError) {
  switch (osError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return accessDenied;
    case EBADF: return invalidFile;
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    case ENOSPC: return diskFull;
    default: return genericException;
  }
}

CString CFileException::ErrorText() const {
  static const char* const texts[] = {
      "No error occurred.", "An unspecified error occurred.", "could not be found.",
      "contains an incorrect path.", "could not be opened because there are too many open files.",
      "could not be accessed.", "is an invalid file.", "could not be removed because it is the current directory.",
      "could not be created because the directory is full.", "A seek failed on", "A hardware I/O error was reported while accessing",
      "A sharing violation occurred while accessing", "A locking violation occurred while accessing",
      "A disk full error occurred while writing", "An attempt was made to access beyond the end of"};
  const char* text = (m_cause >= 0 && m_cause <= endOfFile) ? texts[m_cause] : texts[genericException];
  if (m_strFileName.IsEmpty()) return text;
  return m_strFileName + " " + text;
}

CString CArchiveException::ErrorText() const {
  static const char* const texts[] = {
      "No error occurred.", "An unexpected error occurred while reading", "Tried to write to an archive opened for loading:",
      "An attempt was made to read beyond the end of", "Tried to read from an archive opened for storing:",
      "contains an incorrectly formatted archive.", "contains an unexpected object.",
      "contains an incorrect schema.", "The archive buffer is full:"};
  const char* text = (m_cause >= 0 && m_cause <= bufferFull) ? texts[m_cause] : texts[genericException];
  if (m_strFileName.IsEmpty()) return text;
  return CString(text) + " " + m_strFileName;
}

void AfxThrowMemoryException() { throw new CMemoryException; }
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AfxThrowInvalidArgException() { throw new CInvalidArgException; }
void AfxThrowUserException() { throw new CUserException; }
void AfxThrowResourceException() { throw new CResourceException; }
void AfxThrowFileException(int cause, LONG osError, const char* fileName) {
  throw new CFileException(cause, osError, fileName);
}
void AfxThrowArchiveException(int cause, const char* fileName) { throw new CArchiveException(cause, fileName); }
