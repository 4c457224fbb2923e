#include "lxcore/factory/ftrfactory.h"

namespace quorvane::plinth {

CFTRFactory::~CFTRFactory() {
  for (auto& [runtimeClass, creator] : m_creators) delete creator;
}

void CFTRFactory::AddInitializer(IFTRInitializer* initializer) {
  if (!initializer) return;
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  m_initializers.push_back(initializer);
}

void CFTRFactory::RunInitializers() {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  // By index and counted before the call: an initializer may add another
  // one or look a formatter up, and must not be called a second time.
  while (m_nInitialized < m_initializers.size()) m_initializers[m_nInitialized++]->Initialize();
}

void CFTRFactory::RegisterType(const char* name, CRuntimeClass* runtimeClass) {
  if (!name || !runtimeClass) return;
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  m_types.emplace(name, runtimeClass);
}

void CFTRFactory::RegisterCreator(CRuntimeClass* runtimeClass, IFTRCreator* creator) {
  if (!creator) return;
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  if (!runtimeClass || !m_creators.emplace(runtimeClass, creator).second) delete creator;
}

CRuntimeClass* CFTRFactory::LookupType(const char* name) {
  if (!name) return nullptr;
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  RunInitializers();
  auto it = m_types.find(name);
  return it == m_types.end() ? nullptr : it->second;
}

IFTRCreator* CFTRFactory::LookupCreator(const CRuntimeClass* runtimeClass) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  RunInitializers();
  auto it = m_creators.find(runtimeClass);
  return it == m_creators.end() ? nullptr : it->second;
}

BOOL CFTRFactory::CreateObjectByType(const char* name, CObject*& object, IXMLSerialize*& formatter) {
  object = nullptr;
  formatter = nullptr;
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  CRuntimeClass* runtimeClass = LookupType(name);
  IFTRCreator* creator = runtimeClass ? LookupCreator(runtimeClass) : nullptr;
  if (!creator || !runtimeClass->m_pfnCreateObject) return FALSE;
  object = runtimeClass->CreateObject();
  if (!object) return FALSE;
  formatter = creator->CreateFormatter(object);
  if (!formatter) {
    delete object;
    object = nullptr;
    return FALSE;
  }
  return TRUE;
}

BOOL CFTRFactory::GetFormatter(CObject*& object, IXMLSerialize*& formatter) {
  formatter = nullptr;
  if (!object) return FALSE;
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  IFTRCreator* creator = LookupCreator(object->GetRuntimeClass());
  if (creator) formatter = creator->CreateFormatter(object);
  return formatter != nullptr;
}

CFTRFactory& GetFTRFactory() {
  static CFTRFactory factory;
  return factory;
}

}  // namespace quorvane::plinth
