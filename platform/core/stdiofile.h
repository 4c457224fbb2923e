#pragma once
// Line-oriented files. Without CFile::typeBinary a file is in text mode and
// WriteString ends each line with CR LF, as the original platform wrote
// text files, so written texts stay byte-identical; ReadString takes CR LF,
// LF and a lone CR as line ends in either mode. Read and Write move bytes
// unchanged.
#include <vector>

#include "platform/core/file.h"

class LXAPI CStdioFile : public CFile {
  DECLARE_DYNAMIC(CStdioFile)
public:
  CStdioFile() = default;
  // Throws CFileException when the file cannot be opened.
  CStdioFile(const char* fileName, UINT openFlags);

  BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;
  void Close() override;
  void Abort() override;
  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override;

  // In text mode every LF becomes CR LF.
  virtual void WriteString(const char* text);
  // The next line without its end, however long; FALSE at the end of the file.
  virtual BOOL ReadString(CString& line);
  // At most maxChars - 1 characters up to and including the line end, which
  // is given as a single LF; the rest of a longer line comes with the next
  // call. NULL at the end of the file.
  virtual LPSTR ReadString(LPSTR buffer, UINT maxChars);

  BOOL IsTextMode() const { return m_text; }

private:
  int Peek();
  int Next() {
    int c = Peek();
    if (c >= 0) ++m_pos;
    return c;
  }
  void DropReadAhead();

  bool m_text = true;
  std::vector<char> m_buffer;
  size_t m_pos = 0;
  size_t m_end = 0;
};
