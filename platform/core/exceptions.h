#pragma once
// Exceptions in the MFC manner: thrown by pointer, caught as CException*,
// released with Delete().
#include "platform/core/cstring.h"
#include "platform/core/object.h"

class LXAPI CException : public CObject {
  DECLARE_DYNAMIC(CException)
public:
  explicit CException(BOOL autoDelete = TRUE) : m_bAutoDelete(autoDelete) {}
  void Delete();
  virtual BOOL GetErrorMessage(char* error, UINT maxError, UINT* helpContext = nullptr) const;
  virtual int ReportError(UINT type = 0, UINT messageId = 0) const;

protected:
  // The text GetErrorMessage copies out; empty when the exception has none.
  virtual CString ErrorText() const { return CString(); }

private:
  BOOL m_bAutoDelete;
};

class LXAPI CMemoryException : public CException {
  DECLARE_DYNAMIC(CMemoryException)
protected:
  CString ErrorText() const override { return "Out of memory."; }
};

class LXAPI CNotSupportedException : public CException {
  DECLARE_DYNAMIC(CNotSupportedException)
protected:
  CString ErrorText() const override { return "An unsupported operation was attempted."; }
};

class LXAPI CInvalidArgException : public CException {
  DECLARE_DYNAMIC(CInvalidArgException)
protected:
  CString ErrorText() const override { return "Encountered an improper argument."; }
};

class LXAPI CUserException : public CException {
  DECLARE_DYNAMIC(CUserException)
};

class LXAPI CResourceException : public CException {
  DECLARE_DYNAMIC(CResourceException)
protected:
  CString ErrorText() const override { return "A required resource was unavailable."; }
};

class LXAPI CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)
public:
  enum {
    none, genericException, fileNotFound, badPath, tooManyOpenFiles, accessDenied, invalidFile,
    removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation, lockViolation, diskFull, endOfFile
  };
  explicit CFileException(int cause = none, LONG osError = -1, const char* fileName = nullptr)
      : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
  // The cause that an errno stands for.
  static int OsErrorToException(LONG osError);

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;

protected:
  CString ErrorText() const override;
};

class LXAPI CArchiveException : public CException {
  DECLARE_DYNAMIC(CArchiveException)
public:
  enum { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema, bufferFull };
  explicit CArchiveException(int cause = none, const char* fileName = nullptr)
      : m_cause(cause), m_strFileName(fileName) {}

  int m_cause;
  CString m_strFileName;

protected:
  CString ErrorText() const override;
};

[[noreturn]] LXAPI void AfxThrowMemoryException();
[[noreturn]] LXAPI void AfxThrowNotSupportedException();
[[noreturn]] LXAPI void AfxThrowInvalidArgException();
[[noreturn]] LXAPI void AfxThrowUserException();
[[noreturn]] LXAPI void AfxThrowResourceException();
[[noreturn]] LXAPI void AfxThrowFileException(int cause, LONG osError = -1, const char* fileName = nullptr);
[[noreturn]] LXAPI void AfxThrowArchiveException(int cause, const char* fileName = nullptr);
