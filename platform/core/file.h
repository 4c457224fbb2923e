#pragma once
// Files: CFile over a POSIX descriptor and CMemFile over a growing buffer.
// The open flags are those of the original class library.
#include <vector>

#include "platform/core/exceptions.h"

class LXAPI CFile : public CObject {
  DECLARE_DYNAMIC(CFile)
public:
  enum OpenFlags : UINT {
    modeRead = 0x0000, modeWrite = 0x0001, modeReadWrite = 0x0002,
    shareCompat = 0x0000, shareExclusive = 0x0010, shareDenyWrite = 0x0020, shareDenyRead = 0x0030,
    shareDenyNone = 0x0040, modeNoInherit = 0x0080, modeCreate = 0x1000, modeNoTruncate = 0x2000,
    typeText = 0x4000, typeBinary = 0x8000
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile() = default;
  // Throws CFileException when the file cannot be opened.
  CFile(const char* fileName, UINT openFlags);
  ~CFile() override;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
  virtual void Close();
  // Closes without throwing.
  virtual void Abort();
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG newLength);
  virtual ULONGLONG GetPosition() const;
  virtual void Flush();
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  BOOL IsOpen() const { return m_fd >= 0; }

  CString GetFileName() const;
  CString GetFileTitle() const;
  CString GetFilePath() const { return m_strFileName; }

  static void Remove(const char* fileName);
  static void Rename(const char* oldName, const char* newName);

protected:
  [[noreturn]] void ThrowOsError(int osError) const;

  int m_fd = -1;
  CString m_strFileName;
};

class LXAPI CMemFile : public CFile {
  DECLARE_DYNAMIC(CMemFile)
public:
  explicit CMemFile(UINT growBytes = 1024);
  // Reads (and, while it lasts, writes) a copy of the given bytes.
  CMemFile(const BYTE* buffer, UINT size, UINT growBytes = 0);
  ~CMemFile() override = default;

  BOOL Open(const char*, UINT, CFileException* = nullptr) override { return FALSE; }
  void Close() override;
  void Abort() override { Close(); }
  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetLength() const override { return m_data.size(); }
  void SetLength(ULONGLONG newLength) override;
  ULONGLONG GetPosition() const override { return m_position; }
  void Flush() override {}

  void Attach(const BYTE* buffer, UINT size, UINT growBytes = 0);
  const std::vector<BYTE>& Data() const { return m_data; }
  // Hands over the contents and leaves the file empty.
  std::vector<BYTE> Detach();

private:
  std::vector<BYTE> m_data;
  size_t m_position = 0;
  UINT m_nGrowBytes;
};
