#pragma once
// Arrays and maps with the original class library's interface: the CArray,
// CList and CMap templates and the fixed-type collections built on them.
// Out-of-range indexes raise CInvalidArgException instead of corrupting memory.
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/lists.h"

// Archive form of elements: scalars by their archive operators, strings with
// their length prefix, objects as object references, any other trivially
// copyable type as its bytes. Other pointers and types cannot be archived
// (CNotSupportedException); specialise for a type that needs more.
template <class TYPE>
void SerializeElements(CArchive& ar, TYPE* elements, INT_PTR count) {
  for (INT_PTR i = 0; i < count; ++i) {
    if constexpr (std::is_same_v<TYPE, CString> || std::is_arithmetic_v<TYPE>) {
      if (ar.IsStoring())
        ar << elements[i];
      else
        ar >> elements[i];
    } else if constexpr (std::is_pointer_v<TYPE> && std::is_base_of_v<CObject, std::remove_pointer_t<TYPE>>) {
      if (ar.IsStoring())
        ar.WriteObject(elements[i]);
      else
        elements[i] = static_cast<TYPE>(ar.ReadObject(RUNTIME_CLASS(std::remove_pointer_t<TYPE>)));
    } else if constexpr (std::is_pointer_v<TYPE> || !std::is_trivially_copyable_v<TYPE>) {
      (void)ar;
      AfxThrowNotSupportedException();
    } else {
      if (ar.IsStoring())
        ar.Write(&elements[i], sizeof(TYPE));
      else
        ar.EnsureRead(&elements[i], sizeof(TYPE));
    }
  }
}

// A growable array. GetData stays valid until the size changes.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
  CArray() = default;
  CArray(const CArray&) = delete;
  CArray& operator=(const CArray&) = delete;

  INT_PTR GetSize() const { return (INT_PTR)m_data.size(); }
  INT_PTR GetCount() const { return (INT_PTR)m_data.size(); }
  BOOL IsEmpty() const { return m_data.empty(); }
  INT_PTR GetUpperBound() const { return (INT_PTR)m_data.size() - 1; }
  // New elements are value-initialised (zero for scalars and pointers).
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
    (void)growBy;
    if (newSize < 0) AfxThrowInvalidArgException();
    m_data.resize((size_t)newSize);
  }
  void FreeExtra() { m_data.shrink_to_fit(); }
  void RemoveAll() { m_data.clear(); }

  const TYPE& GetAt(INT_PTR i) const { return m_data[Check(i)]; }
  TYPE& GetAt(INT_PTR i) { return m_data[Check(i)]; }
  void SetAt(INT_PTR i, ARG_TYPE v) { m_data[Check(i)] = v; }
  TYPE& ElementAt(INT_PTR i) { return m_data[Check(i)]; }
  const TYPE& ElementAt(INT_PTR i) const { return m_data[Check(i)]; }
  const TYPE* GetData() const { return m_data.data(); }
  TYPE* GetData() { return m_data.data(); }
  TYPE& operator[](INT_PTR i) { return m_data[Check(i)]; }
  const TYPE& operator[](INT_PTR i) const { return m_data[Check(i)]; }

  void SetAtGrow(INT_PTR i, ARG_TYPE v) {
    if (i < 0) AfxThrowInvalidArgException();
    if ((size_t)i >= m_data.size()) m_data.resize((size_t)i + 1);
    m_data[(size_t)i] = v;
  }
  INT_PTR Add(ARG_TYPE v) {
    m_data.push_back(v);
    return GetUpperBound();
  }
  INT_PTR Append(const CArray& other) {
    INT_PTR first = GetSize();
    m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
    return first;
  }
  void Copy(const CArray& other) {
    if (this != &other) m_data = other.m_data;
  }
  // Inserting at or past the end grows the array, as SetAtGrow does.
  void InsertAt(INT_PTR i, ARG_TYPE v, INT_PTR count = 1) {
    if (i < 0 || count < 0) AfxThrowInvalidArgException();
    if ((size_t)i > m_data.size()) m_data.resize((size_t)i);
    TYPE copy = v;  // v may refer into the array
    m_data.insert(m_data.begin() + i, (size_t)count, copy);
  }
  void InsertAt(INT_PTR start, const CArray* other) {
    if (start < 0 || !other) AfxThrowInvalidArgException();
    std::vector<TYPE> items = other->m_data;
    if ((size_t)start > m_data.size()) m_data.resize((size_t)start);
    m_data.insert(m_data.begin() + start, items.begin(), items.end());
  }
  void RemoveAt(INT_PTR i, INT_PTR count = 1) {
    if (i < 0 || count < 0 || (size_t)(i + count) > m_data.size()) AfxThrowInvalidArgException();
    m_data.erase(m_data.begin() + i, m_data.begin() + i + count);
  }

  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteCount((DWORD_PTR)GetSize());
    } else {
      DWORD_PTR count = ar.ReadCount();
      m_data.clear();
      m_data.resize(count);
    }
    SerializeElements<TYPE>(ar, m_data.data(), GetSize());
  }

private:
  size_t Check(INT_PTR i) const {
    if (i < 0 || (size_t)i >= m_data.size()) AfxThrowInvalidArgException();
    return (size_t)i;
  }

  std::vector<TYPE> m_data;
};

// A list of values with POSITION iteration; adding at either end while
// another loop holds a position is safe.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject, public LxNodeList<TYPE> {
public:
  explicit CList(INT_PTR blockSize = 10) : LxNodeList<TYPE>(blockSize) {}

  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteCount((DWORD_PTR)this->GetCount());
      for (POSITION pos = this->GetHeadPosition(); pos;) SerializeElements<TYPE>(ar, &this->GetNext(pos), 1);
    } else {
      DWORD_PTR count = ar.ReadCount();
      while (count--) {
        TYPE v{};
        SerializeElements<TYPE>(ar, &v, 1);
        this->AddTail(v);
      }
    }
  }
};

// Hashes of map keys; strings hash by their characters so that a CString key
// is found with a const char* argument.
inline size_t LxHashKey(std::string_view key) { return std::hash<std::string_view>()(key); }
inline size_t LxHashKey(const CString& key) { return LxHashKey(std::string_view(key.str())); }
inline size_t LxHashKey(const char* key) { return LxHashKey(std::string_view(key ? key : "")); }
template <class KEY>
size_t LxHashKey(const KEY& key) {
  return std::hash<KEY>()(key);
}

// A hash map with POSITION iteration. Positions are nodes, so they stay valid
// until their own entry is removed.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
public:
  struct CPair {
    const KEY key;
    VALUE value;
  };

  explicit CMap(INT_PTR blockSize = 10) { (void)blockSize; }
  CMap(const CMap&) = delete;
  CMap& operator=(const CMap&) = delete;
  ~CMap() override { RemoveAll(); }

  INT_PTR GetCount() const { return m_count; }
  INT_PTR GetSize() const { return m_count; }
  BOOL IsEmpty() const { return m_count == 0; }
  UINT GetHashTableSize() const { return (UINT)m_buckets.size(); }
  // Only takes effect while the map is empty.
  void InitHashTable(UINT size, BOOL = TRUE) {
    if (m_count == 0 && size > 0) m_buckets.assign(size, nullptr);
  }

  BOOL Lookup(ARG_KEY key, VALUE& value) const {
    const Assoc* a = Find(key);
    if (!a) return FALSE;
    value = a->pair.value;
    return TRUE;
  }
  CPair* PLookup(ARG_KEY key) {
    Assoc* a = Find(key);
    return a ? &a->pair : nullptr;
  }
  const CPair* PLookup(ARG_KEY key) const {
    const Assoc* a = Find(key);
    return a ? &a->pair : nullptr;
  }
  // The value under key, inserted value-initialised when absent.
  VALUE& operator[](ARG_KEY key) {
    if (Assoc* a = Find(key)) return a->pair.value;
    if (m_count >= (INT_PTR)m_buckets.size() * 2) Rehash(m_buckets.size() * 2 + 1);
    size_t b = Bucket(key);
    Assoc* a = new Assoc{{}, m_buckets[b], {KEY(key), VALUE{}}};
    m_buckets[b] = a;
    ++m_count;
    return a->pair.value;
  }
  void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
  BOOL RemoveKey(ARG_KEY key) {
    for (Assoc** link = &m_buckets[Bucket(key)]; *link; link = &(*link)->next) {
      if ((*link)->pair.key == key) {
        Assoc* dead = *link;
        *link = dead->next;
        delete dead;
        --m_count;
        return TRUE;
      }
    }
    return FALSE;
  }
  void RemoveAll() {
    for (Assoc*& head : m_buckets) {
      while (head) {
        Assoc* next = head->next;
        delete head;
        head = next;
      }
    }
    m_count = 0;
  }

  POSITION GetStartPosition() const { return First(0); }
  void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const {
    const Assoc* a = static_cast<const Assoc*>(pos);
    key = a->pair.key;
    value = a->pair.value;
    pos = a->next ? a->next : First(Bucket(a->pair.key) + 1);
  }

  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteCount((DWORD_PTR)m_count);
      for (POSITION pos = GetStartPosition(); pos;) {
        KEY key;
        VALUE value;
        GetNextAssoc(pos, key, value);
        SerializeElements<KEY>(ar, &key, 1);
        SerializeElements<VALUE>(ar, &value, 1);
      }
    } else {
      DWORD_PTR count = ar.ReadCount();
      while (count--) {
        KEY key{};
        VALUE value{};
        SerializeElements<KEY>(ar, &key, 1);
        SerializeElements<VALUE>(ar, &value, 1);
        SetAt(key, value);
      }
    }
  }

private:
  struct Assoc : __POSITION {
    Assoc* next;
    CPair pair;
  };

  size_t Bucket(ARG_KEY key) const { return LxHashKey(key) % m_buckets.size(); }
  Assoc* Find(ARG_KEY key) const {
    for (Assoc* a = m_buckets[Bucket(key)]; a; a = a->next)
      if (a->pair.key == key) return a;
    return nullptr;
  }
  POSITION First(size_t bucket) const {
    for (; bucket < m_buckets.size(); ++bucket)
      if (m_buckets[bucket]) return m_buckets[bucket];
    return nullptr;
  }
  void Rehash(size_t size) {
    std::vector<Assoc*> old(size, nullptr);
    old.swap(m_buckets);
    for (Assoc* head : old) {
      while (head) {
        Assoc* next = head->next;
        size_t b = Bucket(head->pair.key);
        head->next = m_buckets[b];
        m_buckets[b] = head;
        head = next;
      }
    }
  }

  std::vector<Assoc*> m_buckets = std::vector<Assoc*>(17, nullptr);
  INT_PTR m_count = 0;
};

// The fixed-type arrays.
class LXAPI CPtrArray : public CArray<void*, void*> {
  DECLARE_DYNAMIC(CPtrArray)
};
class LXAPI CUIntArray : public CArray<UINT, UINT> {
  DECLARE_DYNAMIC(CUIntArray)
};
class LXAPI CObArray : public CArray<CObject*, CObject*> {
  DECLARE_SERIAL(CObArray)
};
class LXAPI CDWordArray : public CArray<DWORD, DWORD> {
  DECLARE_SERIAL(CDWordArray)
};
class LXAPI CWordArray : public CArray<WORD, WORD> {
  DECLARE_SERIAL(CWordArray)
};
class LXAPI CByteArray : public CArray<BYTE, BYTE> {
  DECLARE_SERIAL(CByteArray)
};
class LXAPI CStringArray : public CArray<CString, const char*> {
  DECLARE_SERIAL(CStringArray)
};

// The fixed-type maps. Maps holding pointers they do not own are not serial.
class LXAPI CMapStringToPtr : public CMap<CString, const char*, void*, void*> {
  DECLARE_DYNAMIC(CMapStringToPtr)
public:
  explicit CMapStringToPtr(INT_PTR blockSize = 10) : CMap(blockSize) {}
};
class LXAPI CMapStringToOb : public CMap<CString, const char*, CObject*, CObject*> {
  DECLARE_SERIAL(CMapStringToOb)
public:
  explicit CMapStringToOb(INT_PTR blockSize = 10) : CMap(blockSize) {}
};
class LXAPI CMapStringToString : public CMap<CString, const char*, CString, const char*> {
  DECLARE_SERIAL(CMapStringToString)
public:
  explicit CMapStringToString(INT_PTR blockSize = 10) : CMap(blockSize) {}
};
class LXAPI CMapPtrToPtr : public CMap<void*, void*, void*, void*> {
  DECLARE_DYNAMIC(CMapPtrToPtr)
public:
  explicit CMapPtrToPtr(INT_PTR blockSize = 10) : CMap(blockSize) {}
};
class LXAPI CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {
  DECLARE_DYNAMIC(CMapWordToPtr)
public:
  explicit CMapWordToPtr(INT_PTR blockSize = 10) : CMap(blockSize) {}
};
