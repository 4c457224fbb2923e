#include "platform/core/stdiofile.h"

#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile(const char* fileName, UINT openFlags) {
  CFileException error;
  if (!Open(fileName, openFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

BOOL CStdioFile::Open(const char* fileName, UINT openFlags, CFileException* error) {
  m_pos = m_end = 0;
  m_text = !(openFlags & typeBinary);
  return CFile::Open(fileName, openFlags, error);
}

void CStdioFile::Close() {
  m_pos = m_end = 0;
  CFile::Close();
}

void CStdioFile::Abort() {
  m_pos = m_end = 0;
  CFile::Abort();
}

int CStdioFile::Peek() {
  if (m_pos == m_end) {
    if (m_buffer.empty()) m_buffer.resize(8192);
    m_pos = 0;
    m_end = CFile::Read(m_buffer.data(), (UINT)m_buffer.size());
    if (m_end == 0) return -1;
  }
  return (unsigned char)m_buffer[m_pos];
}

// Gives the bytes read ahead back to the file, so that its position is ours.
void CStdioFile::DropReadAhead() {
  if (m_pos < m_end) CFile::Seek(-(LONGLONG)(m_end - m_pos), current);
  m_pos = m_end = 0;
}

UINT CStdioFile::Read(void* buffer, UINT count) {
  char* out = static_cast<char*>(buffer);
  UINT done = 0;
  while (done < count && m_pos < m_end) out[done++] = m_buffer[m_pos++];
  if (done < count) done += CFile::Read(out + done, count - done);
  return done;
}

void CStdioFile::Write(const void* buffer, UINT count) {
  DropReadAhead();
  CFile::Write(buffer, count);
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from) {
  if (from == current) offset -= (LONGLONG)(m_end - m_pos);
  m_pos = m_end = 0;
  return CFile::Seek(offset, from);
}

ULONGLONG CStdioFile::GetPosition() const { return CFile::GetPosition() - (m_end - m_pos); }

void CStdioFile::WriteString(const char* text) {
  if (!text) AfxThrowInvalidArgException();
  if (!m_text) {
    Write(text, (UINT)strlen(text));
    return;
  }
  std::string out;
  for (const char* p = text; *p; ++p) {
    if (*p == '\n') out += '\r';
    out += *p;
  }
  Write(out.data(), (UINT)out.size());
}

BOOL CStdioFile::ReadString(CString& line) {
  std::string text;
  int c = Next();
  if (c < 0) {
    line.Empty();
    return FALSE;
  }
  for (; c >= 0; c = Next()) {
    if (c == '\n') break;
    if (c == '\r') {
      if (Peek() == '\n') ++m_pos;
      break;
    }
    text += (char)c;
  }
  line = CString(std::move(text));
  return TRUE;
}

LPSTR CStdioFile::ReadString(LPSTR buffer, UINT maxChars) {
  if (!buffer || maxChars == 0) AfxThrowInvalidArgException();
  UINT n = 0;
  while (n + 1 < maxChars) {
    int c = Next();
    if (c < 0) break;
    if (c == '\r') {
      if (Peek() == '\n') ++m_pos;
      c = '\n';
    }
    buffer[n++] = (char)c;
    if (c == '\n') break;
  }
  buffer[n] = 0;
  return n ? buffer : nullptr;
}
