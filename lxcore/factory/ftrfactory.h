#pragma once
// The process's one formatter registry: element-type names to run-time
// classes, run-time classes to formatter creators, and the initializers that
// fill both. Shared objects add their initializers from static
// initialisation, before anything else of theirs runs; every initializer is
// called once before the first look-up.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "lxcore/xml/xmlserialize.h"
#include "platform/core/object.h"

namespace quorvane::plinth {

// Makes formatters for objects of one class. The formatter binds the
// caller's pointer variable itself, so that variable must outlive it.
class LXAPI IFTRCreator {
public:
  virtual ~IFTRCreator() = default;
  virtual IXMLSerialize* CreateFormatter(CObject*& object) = 0;
};

// Registers one class with the factory (RegisterType and RegisterCreator).
class LXAPI IFTRInitializer {
public:
  virtual void Initialize() = 0;

protected:
  ~IFTRInitializer() = default;
};

class LXAPI CFTRFactory {
public:
  CFTRFactory() = default;
  // Deletes the creators; the initializers belong to their modules.
  ~CFTRFactory();
  CFTRFactory(const CFTRFactory&) = delete;
  CFTRFactory& operator=(const CFTRFactory&) = delete;

  void AddInitializer(IFTRInitializer* initializer);
  // Calls every initializer that has not been called yet, in the order added.
  void RunInitializers();

  // The first registration of a name wins.
  void RegisterType(const char* name, CRuntimeClass* runtimeClass);
  // Takes the creator; a class that already has one keeps it, and the new
  // creator is deleted.
  void RegisterCreator(CRuntimeClass* runtimeClass, IFTRCreator* creator);

  CRuntimeClass* LookupType(const char* name);
  IFTRCreator* LookupCreator(const CRuntimeClass* runtimeClass);

  // A new object of the class registered under the name and a new formatter
  // bound to `object`; both NULL (and FALSE) when the name is unknown, the
  // class cannot be created dynamically or has no creator. The caller owns
  // both.
  BOOL CreateObjectByType(const char* name, CObject*& object, IXMLSerialize*& formatter);
  // A new formatter for the object's exact class (base classes are not
  // searched), bound to `object`; NULL when that class has no creator.
  BOOL GetFormatter(CObject*& object, IXMLSerialize*& formatter);

private:
  // Recursive, because initializers register while RunInitializers holds it.
  std::recursive_mutex m_lock;
  std::map<std::string, CRuntimeClass*> m_types;
  std::map<const CRuntimeClass*, IFTRCreator*> m_creators;
  std::vector<IFTRInitializer*> m_initializers;
  size_t m_nInitialized = 0;
};

// Constructed on first use, so callable from any shared object's static
// initialisation whatever the load order.
LXAPI CFTRFactory& GetFTRFactory();

}  // namespace quorvane::plinth
