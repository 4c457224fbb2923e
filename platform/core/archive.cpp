#include "platform/core/archive.h"

#include <cstring>

#include "platform/core/lists.h"

namespace {

constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000;

}  // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void*)
    : m_pFile(file), m_nMode(mode) {
  m_buffer.resize(bufferSize < 128 ? 128 : bufferSize);
  if (file) m_strFileName = file->GetFilePath();
  m_loadArray.push_back({nullptr, nullptr, 0});
}

CArchive::~CArchive() {
  if (m_pFile && IsStoring() && !(m_nMode & bNoFlushOnDelete)) {
    try {
      Flush();
    } catch (CException* e) {
      e->Delete();
    }
  }
}

void CArchive::ThrowArchive(int cause) const { AfxThrowArchiveException(cause, m_strFileName); }

void CArchive::Flush() {
  if (!m_pFile) return;
  if (IsStoring()) {
    if (m_bufferPos) m_pFile->Write(m_buffer.data(), (UINT)m_bufferPos);
    m_bufferPos = 0;
  } else if (m_bufferPos < m_bufferEnd) {
    // Hand the unread bytes back so the file position is where loading stopped.
    m_pFile->Seek(-(LONGLONG)(m_bufferEnd - m_bufferPos), CFile::current);
    m_bufferPos = m_bufferEnd = 0;
  }
}

void CArchive::Close() {
  Flush();
  m_pFile = nullptr;
}

void CArchive::Abort() { m_pFile = nullptr; }

CArchive& CArchive::PutRaw(const void* p, UINT n) {
  Write(p, n);
  return *this;
}

CArchive& CArchive::GetRaw(void* p, UINT n) {
  EnsureRead(p, n);
  return *this;
}

void CArchive::Write(const void* p, UINT n) {
  if (!IsStoring()) ThrowArchive(CArchiveException::readOnly);
  if (!m_pFile) ThrowArchive(CArchiveException::genericException);
  const BYTE* bytes = static_cast<const BYTE*>(p);
  if (n >= m_buffer.size()) {
    Flush();
    m_pFile->Write(bytes, n);
    return;
  }
  if (m_bufferPos + n > m_buffer.size()) Flush();
  memcpy(m_buffer.data() + m_bufferPos, bytes, n);
  m_bufferPos += n;
}

void CArchive::FillBuffer() {
  m_bufferEnd = m_pFile->Read(m_buffer.data(), (UINT)m_buffer.size());
  m_bufferPos = 0;
}

UINT CArchive::Read(void* p, UINT n) {
  if (!IsLoading()) ThrowArchive(CArchiveException::writeOnly);
  if (!m_pFile) ThrowArchive(CArchiveException::genericException);
  BYTE* out = static_cast<BYTE*>(p);
  UINT done = 0;
  while (done < n) {
    if (m_bufferPos == m_bufferEnd) {
      if (n - done >= m_buffer.size()) {
        UINT got = m_pFile->Read(out + done, n - done);
        done += got;
        break;
      }
      FillBuffer();
      if (m_bufferEnd == 0) break;
    }
    size_t take = std::min<size_t>(n - done, m_bufferEnd - m_bufferPos);
    memcpy(out + done, m_buffer.data() + m_bufferPos, take);
    m_bufferPos += take;
    done += (UINT)take;
  }
  return done;
}

void CArchive::EnsureRead(void* p, UINT n) {
  if (Read(p, n) != n) ThrowArchive(CArchiveException::endOfFile);
}

ULONGLONG CArchive::GetRemaining() const {
  if (!m_pFile) return 0;
  ULONGLONG length = m_pFile->GetLength(), position = m_pFile->GetPosition();
  ULONGLONG inFile = length > position ? length - position : 0;
  return inFile + (m_bufferEnd - m_bufferPos);
}

CArchive& CArchive::operator<<(const CString& s) {
  size_t length = (size_t)s.GetLength();
  if (length < 0xFF) {
    *this << (BYTE)length;
  } else if (length < 0xFFFE) {
    *this << (BYTE)0xFF << (WORD)length;
  } else {
    *this << (BYTE)0xFF << (WORD)0xFFFF << (DWORD)length;
  }
  Write((const char*)s, (UINT)length);
  return *this;
}

namespace {

// The length prefix, and whether the characters that follow are UTF-16.
DWORD ReadStringLength(CArchive& ar, bool& wide) {
  wide = false;
  BYTE b;
  ar >> b;
  if (b < 0xFF) return b;
  WORD w;
  ar >> w;
  if (w == 0xFFFE) {
    wide = true;
    ar >> b;
    if (b < 0xFF) return b;
    ar >> w;
  }
  if (w < 0xFFFF) return w;
  DWORD d;
  ar >> d;
  return d;
}

void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += (char)c;
  } else if (c < 0x800) {
    out += (char)(0xC0 | (c >> 6));
    out += (char)(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += (char)(0xE0 | (c >> 12));
    out += (char)(0x80 | ((c >> 6) & 0x3F));
    out += (char)(0x80 | (c & 0x3F));
  } else {
    out += (char)(0xF0 | (c >> 18));
    out += (char)(0x80 | ((c >> 12) & 0x3F));
    out += (char)(0x80 | ((c >> 6) & 0x3F));
    out += (char)(0x80 | (c & 0x3F));
  }
}

}  // namespace

CArchive& CArchive::operator>>(CString& s) {
  bool wide;
  DWORD length = ReadStringLength(*this, wide);
  ULONGLONG bytes = wide ? (ULONGLONG)length * 2 : length;
  if (bytes > GetRemaining()) ThrowArchive(CArchiveException::endOfFile);
  if (!wide) {
    char* p = s.GetBufferSetLength((int)length);
    EnsureRead(p, length);
    s.ReleaseBuffer((int)length);
    return *this;
  }
  std::vector<WORD> units(length);
  EnsureRead(units.data(), length * 2);
  std::string utf8;
  for (size_t i = 0; i < units.size(); ++i) {
    uint32_t c = units[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
    AppendUtf8(utf8, c);
  }
  s = CString(std::move(utf8));
  return *this;
}

void CArchive::WriteClass(const CRuntimeClass* cls) {
  if (!IsStoring()) ThrowArchive(CArchiveException::readOnly);
  auto found = m_storeMap.find(cls);
  if (found != m_storeMap.end()) {
    DWORD index = found->second;
    if (index < kBigObjectTag)
      *this << (WORD)(kClassTag | index);
    else
      *this << kBigObjectTag << (DWORD)(kBigClassTag | index);
    return;
  }
  *this << kNewClassTag;
  cls->Store(*this);
  m_storeMap[cls] = m_nMapCount++;
}

void CArchive::WriteObject(const CObject* object) {
  if (!IsStoring()) ThrowArchive(CArchiveException::readOnly);
  if (!object) {
    *this << kNullTag;
    return;
  }
  auto found = m_storeMap.find(object);
  if (found != m_storeMap.end()) {
    DWORD index = found->second;
    if (index < kBigObjectTag)
      *this << (WORD)index;
    else
      *this << kBigObjectTag << index;
    return;
  }
  CRuntimeClass* cls = object->GetRuntimeClass();
  if (cls->m_wSchema == 0xFFFF) AfxThrowNotSupportedException();
  WriteClass(cls);
  m_storeMap[object] = m_nMapCount++;
  const_cast<CObject*>(object)->Serialize(*this);
}

void CArchive::WriteNewObject(const CRuntimeClass* cls) {
  if (!IsStoring()) ThrowArchive(CArchiveException::readOnly);
  WriteClass(cls);
  ++m_nMapCount;
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, UINT* schema, DWORD* objectTag) {
  if (!IsLoading()) ThrowArchive(CArchiveException::writeOnly);
  WORD tag;
  *this >> tag;
  DWORD obTag;
  if (tag == kBigObjectTag)
    *this >> obTag;
  else
    obTag = ((DWORD)(tag & kClassTag) << 16) | (tag & ~kClassTag);
  if (!(obTag & kBigClassTag)) {
    if (objectTag) *objectTag = obTag;
    return nullptr;
  }
  CRuntimeClass* cls;
  UINT loadedSchema;
  if (tag == kNewClassTag) {
    cls = CRuntimeClass::Load(*this, &loadedSchema);
    // Only serial classes may be created from an archive.
    if (!cls || cls->m_wSchema == 0xFFFF) ThrowArchive(CArchiveException::badClass);
    UINT ours = cls->m_wSchema;
    if (!(ours & VERSIONABLE_SCHEMA) && (ours & ~VERSIONABLE_SCHEMA) != loadedSchema)
      ThrowArchive(CArchiveException::badSchema);
    m_loadArray.push_back({nullptr, cls, loadedSchema});
    ++m_nMapCount;
  } else {
    DWORD index = obTag & ~kBigClassTag;
    if (index == 0 || index >= m_loadArray.size() || !m_loadArray[index].cls || m_loadArray[index].object)
      ThrowArchive(CArchiveException::badIndex);
    cls = m_loadArray[index].cls;
    loadedSchema = m_loadArray[index].schema;
  }
  if (requested && !cls->IsDerivedFrom(requested)) ThrowArchive(CArchiveException::badClass);
  if (schema) *schema = loadedSchema;
  if (objectTag) *objectTag = 0;
  return cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested) { return LoadObject(requested, true); }

CObject* CArchive::ReadNewObject(const CRuntimeClass* requested) { return LoadObject(requested, false); }

CObject* CArchive::LoadObject(const CRuntimeClass* requested, bool allowReference) {
  UINT schema = 0;
  DWORD obTag = 0;
  CRuntimeClass* cls = ReadClass(requested, &schema, &obTag);
  if (!cls) {
    if (obTag && !allowReference) ThrowArchive(CArchiveException::badIndex);
    if (obTag >= m_loadArray.size() || (obTag && !m_loadArray[obTag].object))
      ThrowArchive(CArchiveException::badIndex);
    CObject* object = m_loadArray[obTag].object;
    if (object && requested && !object->IsKindOf(requested)) ThrowArchive(CArchiveException::badClass);
    return object;
  }
  CObject* object = cls->CreateObject();
  if (!object) ThrowArchive(CArchiveException::badClass);
  m_loadArray.push_back({object, cls, schema});
  ++m_nMapCount;
  UINT saved = m_nObjectSchema;
  m_nObjectSchema = schema;
  try {
    object->Serialize(*this);
  } catch (...) {
    // The half-read object is not handed to anyone; later back-references to it fail.
    m_loadArray[m_loadArray.size() - 1].object = nullptr;
    delete object;
    throw;
  }
  m_nObjectSchema = saved;
  return object;
}

void CArchive::ReadOwnedList(CObList& list, const CRuntimeClass* requested) {
  CObList loaded;
  try {
    for (DWORD_PTR count = ReadCount(); count--;) {
      CObject* object = ReadNewObject(requested);
      if (!object) ThrowArchive(CArchiveException::badIndex);
      loaded.AddTail(object);
    }
  } catch (...) {
    while (!loaded.IsEmpty()) delete loaded.RemoveHead();
    throw;
  }
  list.AddTail(&loaded);
}

void CArchive::WriteCount(DWORD_PTR count) {
  if (count < 0xFFFF) {
    *this << (WORD)count;
  } else {
    *this << (WORD)0xFFFF << (DWORD)count;
  }
}

DWORD_PTR CArchive::ReadCount() {
  WORD w;
  *this >> w;
  DWORD_PTR count = w;
  if (w == 0xFFFF) {
    DWORD d;
    *this >> d;
    count = d;
  }
  if (count > GetRemaining()) ThrowArchive(CArchiveException::endOfFile);
  return count;
}

UINT CArchive::GetObjectSchema() {
  UINT schema = m_nObjectSchema;
  m_nObjectSchema = (UINT)-1;
  return schema;
}

void CArchive::WriteString(const char* text) {
  std::string line = text ? text : "";
  size_t pos = 0;
  // Bare LF becomes CR LF, as the original wrote text in archives.
  while ((pos = line.find('\n', pos)) != std::string::npos) {
    if (pos == 0 || line[pos - 1] != '\r') {
      line.insert(pos, 1, '\r');
      ++pos;
    }
    ++pos;
  }
  Write(line.data(), (UINT)line.size());
}

BOOL CArchive::ReadString(CString& text) {
  std::string line;
  char c;
  bool any = false;
  while (Read(&c, 1) == 1) {
    any = true;
    if (c == '\n') break;
    if (c == '\r') {
      char next;
      if (Read(&next, 1) == 1 && next != '\n') --m_bufferPos;
      break;
    }
    line += c;
  }
  text = CString(std::move(line));
  return any;
}
