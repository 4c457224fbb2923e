#pragma once
// Binary archives in the original class library's format, so that archives
// stay exchangeable: little-endian scalars, length-prefixed strings, and
// object references with class and object tags sharing one index count.
#include <unordered_map>
#include <vector>

#include "platform/core/file.h"

class CDocument;
class CObList;

class LXAPI CArchive {
public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

  CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return (m_nMode & load) != 0; }
  BOOL IsStoring() const { return (m_nMode & load) == 0; }
  CFile* GetFile() const { return m_pFile; }
  void Flush();
  void Close();
  void Abort();

  // Read answers fewer bytes than asked only at the end of the file.
  UINT Read(void* buffer, UINT count);
  void Write(const void* buffer, UINT count);
  // Throws CArchiveException::endOfFile unless all count bytes are there.
  void EnsureRead(void* buffer, UINT count);
  // The bytes left to load; loaders check lengths and counts against it.
  ULONGLONG GetRemaining() const;

  CArchive& operator<<(BYTE v) { return PutRaw(&v, 1); }
  CArchive& operator<<(char v) { return PutRaw(&v, 1); }
  CArchive& operator<<(bool v) { return *this << (BYTE)(v ? 1 : 0); }
  CArchive& operator<<(WORD v) { return PutRaw(&v, 2); }
  CArchive& operator<<(SHORT v) { return PutRaw(&v, 2); }
  CArchive& operator<<(LONG v) { return PutRaw(&v, 4); }
  CArchive& operator<<(DWORD v) { return PutRaw(&v, 4); }
  CArchive& operator<<(LONGLONG v) { return PutRaw(&v, 8); }
  CArchive& operator<<(ULONGLONG v) { return PutRaw(&v, 8); }
  CArchive& operator<<(float v) { return PutRaw(&v, 4); }
  CArchive& operator<<(double v) { return PutRaw(&v, 8); }
  CArchive& operator<<(const CString& s);
  CArchive& operator<<(const CObject* object) {
    WriteObject(object);
    return *this;
  }

  CArchive& operator>>(BYTE& v) { return GetRaw(&v, 1); }
  CArchive& operator>>(char& v) { return GetRaw(&v, 1); }
  CArchive& operator>>(bool& v) {
    BYTE b;
    *this >> b;
    v = b != 0;
    return *this;
  }
  CArchive& operator>>(WORD& v) { return GetRaw(&v, 2); }
  CArchive& operator>>(SHORT& v) { return GetRaw(&v, 2); }
  CArchive& operator>>(LONG& v) { return GetRaw(&v, 4); }
  CArchive& operator>>(DWORD& v) { return GetRaw(&v, 4); }
  CArchive& operator>>(LONGLONG& v) { return GetRaw(&v, 8); }
  CArchive& operator>>(ULONGLONG& v) { return GetRaw(&v, 8); }
  CArchive& operator>>(float& v) { return GetRaw(&v, 4); }
  CArchive& operator>>(double& v) { return GetRaw(&v, 8); }
  CArchive& operator>>(CString& s);
  // Any object; see ReadObject for the checked form.
  CArchive& operator>>(CObject*& object) {
    object = ReadObject(nullptr);
    return *this;
  }

  void WriteObject(const CObject* object);
  // Begins an object of the class that has no address of its own, so that
  // nothing refers back to it: the caller then writes what its Serialize
  // would. It takes an object index as WriteObject's objects do.
  void WriteNewObject(const CRuntimeClass* cls);
  // Raises badClass when the object is not of the requested class (NULL: any).
  CObject* ReadObject(const CRuntimeClass* requested);
  // For a caller that takes ownership of what it reads: a reference back to an
  // object loaded earlier raises badIndex, so that no two owners share one.
  // The null reference still answers NULL.
  CObject* ReadNewObject(const CRuntimeClass* requested);
  // The elements of a list that owns them (the count, then each object),
  // appended to list. Each must be a new object of the requested class: a
  // reference to an object read before (one already placed, or one still
  // being read, which would make a cycle) and the null reference raise
  // badIndex. On any failure the objects read are deleted and list holds
  // what it held before.
  void ReadOwnedList(CObList& list, const CRuntimeClass* requested);
  void WriteClass(const CRuntimeClass* cls);
  CRuntimeClass* ReadClass(const CRuntimeClass* requested = nullptr, UINT* schema = nullptr, DWORD* objectTag = nullptr);
  // Counts a WORD, or 0xFFFF and a DWORD; ReadCount rejects a count larger
  // than the bytes that remain (every element takes at least one).
  void WriteCount(DWORD_PTR count);
  DWORD_PTR ReadCount();
  // The schema of the object being loaded; answers -1 after the first call.
  UINT GetObjectSchema();
  void SetObjectSchema(UINT schema) { m_nObjectSchema = schema; }
  // Text lines inside an archive (written with CR LF).
  void WriteString(const char* text);
  BOOL ReadString(CString& text);

  [[noreturn]] void ThrowArchive(int cause) const;

  CDocument* m_pDocument = nullptr;
  CString m_strFileName;

private:
  CArchive& PutRaw(const void* p, UINT n);
  CArchive& GetRaw(void* p, UINT n);
  void FillBuffer();
  CObject* LoadObject(const CRuntimeClass* requested, bool allowReference);

  CFile* m_pFile;
  UINT m_nMode;
  std::vector<BYTE> m_buffer;
  size_t m_bufferPos = 0;   // next byte to read, or next free byte to write
  size_t m_bufferEnd = 0;   // bytes of file data in the buffer when loading
  UINT m_nObjectSchema = (UINT)-1;
  DWORD m_nMapCount = 1;
  std::unordered_map<const void*, DWORD> m_storeMap;
  struct LoadEntry {
    CObject* object;
    CRuntimeClass* cls;
    UINT schema;
  };
  std::vector<LoadEntry> m_loadArray;
};

// Typed reading of an object pointer: raises badClass for any other class.
template <class T>
CArchive& ReadTyped(CArchive& ar, T*& object) {
  object = static_cast<T*>(ar.ReadObject(RUNTIME_CLASS(T)));
  return ar;
}
