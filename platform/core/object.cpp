#include "platform/core/object.h"

#include <cstring>
#include <mutex>

#include "platform/core/archive.h"

namespace {

// Function-local so that classes registering from any shared object's static
// initialisation find it constructed.
struct ClassRegistry {
  std::mutex lock;
  CRuntimeClass* head = nullptr;
};

ClassRegistry& Registry() {
  static ClassRegistry registry;
  return registry;
}

}  // namespace

CRuntimeClass CObject::classCObject = {"CObject", (int)sizeof(CObject), 0xFFFF, nullptr, nullptr, nullptr};

CRuntimeClass* CObject::GetThisClass() { return &classCObject; }
CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }
void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* newClass) {
  ClassRegistry& r = Registry();
  std::lock_guard<std::mutex> guard(r.lock);
  newClass->m_pNextClass = r.head;
  r.head = newClass;
}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* c = this; c; c = c->GetBaseClass())
    if (c == base) return TRUE;
  return FALSE;
}

CRuntimeClass* CRuntimeClass::FirstClass() {
  ClassRegistry& r = Registry();
  std::lock_guard<std::mutex> guard(r.lock);
  return r.head;
}

CRuntimeClass* CRuntimeClass::FromName(const char* className) {
  if (!className) return nullptr;
  for (CRuntimeClass* c = FirstClass(); c; c = c->m_pNextClass)
    if (strcmp(c->m_lpszClassName, className) == 0) return c;
  return nullptr;
}

CObject* CRuntimeClass::CreateObject(const char* className) {
  CRuntimeClass* c = FromName(className);
  return c ? c->CreateObject() : nullptr;
}

void CRuntimeClass::Store(CArchive& ar) const {
  WORD length = (WORD)strlen(m_lpszClassName);
  ar << (WORD)m_wSchema << length;
  ar.Write(m_lpszClassName, length);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* schema) {
  WORD wSchema, length;
  ar >> wSchema >> length;
  // Class names are identifiers; anything longer is not one of ours.
  if (length >= 64) AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
  char name[64];
  if (ar.Read(name, length) != length) AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
  name[length] = 0;
  if (schema) *schema = wSchema;
  return FromName(name);
}
