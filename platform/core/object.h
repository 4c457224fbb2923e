#pragma once
// CObject and its run-time class records: kind tests, creation by name and the
// class identity that archives write.
#include "platform/core/wintypes.h"

class CObject;
class CArchive;

inline constexpr auto VERSIONABLE_SCHEMA = (0x80000000);

struct LXAPI CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;  // 0xFFFF for a class that is not serial
  CObject* (*m_pfnCreateObject)();
  CRuntimeClass* (*m_pfnGetBaseClass)();
  CRuntimeClass* m_pNextClass;  // the registered classes, newest first

  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
  CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : nullptr; }

  // Lookup among the registered classes by exact name; NULL when none.
  static CRuntimeClass* FromName(const char* className);
  static CObject* CreateObject(const char* className);
  // The head of the registered class list.
  static CRuntimeClass* FirstClass();

  // Class identity in an archive (the caller writes tags; these write the
  // schema, name length and name).
  void Store(CArchive& ar) const;
  static CRuntimeClass* Load(CArchive& ar, UINT* schema);
};

// Registers a run-time class at static initialisation, in whatever order the
// shared objects load.
struct LXAPI AFX_CLASSINIT {
  explicit AFX_CLASSINIT(CRuntimeClass* newClass);
};

class LXAPI CObject {
public:
  virtual ~CObject() = default;
  virtual CRuntimeClass* GetRuntimeClass() const;
  virtual void Serialize(CArchive& ar);
  virtual void AssertValid() const {}

  BOOL IsKindOf(const CRuntimeClass* cls) const;
  BOOL IsSerializable() const;

  static CRuntimeClass classCObject;
  static CRuntimeClass* GetThisClass();

protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)            \
public:                                        \
  static CRuntimeClass class##class_name;      \
  static CRuntimeClass* GetThisClass();        \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name)   \
  DECLARE_DYNCREATE(class_name)      \
  friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

#define LX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                         \
  static CRuntimeClass* lx_base_of_##class_name() { return RUNTIME_CLASS(base_class_name); }             \
  CRuntimeClass class_name::class##class_name = {#class_name, (int)sizeof(class_name), wSchema, pfnNew, \
                                                 &lx_base_of_##class_name, nullptr};                     \
  CRuntimeClass* class_name::GetThisClass() { return &class_name::class##class_name; }                   \
  CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  LX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                             \
  CObject* class_name::CreateObject() { return new class_name; }                     \
  LX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject) \
  static AFX_CLASSINIT lx_init_##class_name(&class_name::class##class_name);

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                                     \
  CObject* class_name::CreateObject() { return new class_name; }                                   \
  LX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)        \
  static AFX_CLASSINIT lx_init_##class_name(&class_name::class##class_name);                       \
  CArchive& operator>>(CArchive& ar, class_name*& pOb) {                                           \
    pOb = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));                      \
    return ar;                                                                                     \
  }
