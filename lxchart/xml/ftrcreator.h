#pragma once
// How a formatter joins the factory: a creator makes formatters of one
// class, and an initializer nested in the formatter registers the class's
// element-type name, run-time class and creator when the factory asks.
//
// A formatter declares itself with DECLARE_FTR_FACTORY(formatter, id) in its
// class body (id: the string-table entry of its element type), and its
// source file defines the initializer with IMPLEMENT_FTR_FACTORY(class,
// formatter). ftrregistration.cpp then adds the initializer to the factory.
#include "lxchart/xml/xmlserializeimp.h"
#include "lxcore/factory/ftrfactory.h"

namespace quorvane::plinth {

template <class T, class F>
class CFTRCreator : public IFTRCreator {
public:
  IXMLSerialize* CreateFormatter(CObject*& object) override {
    return new F(reinterpret_cast<T*&>(object), LoadResourceString(F::ElementTypeId));
  }
};

// What every initializer does: the element type comes from the formatter
// itself, as storing will write it.
template <class T, class F>
void RegisterFormatter() {
  char name[XML_ELEMENT_TYPE_SIZE] = {};
  {
    T* none = nullptr;
    F formatter(none, LoadResourceString(F::ElementTypeId));
    formatter.GetElementType(name);
  }
  if (!name[0]) return;
  CFTRFactory& factory = GetFTRFactory();
  factory.RegisterType(name, RUNTIME_CLASS(T));
  factory.RegisterCreator(RUNTIME_CLASS(T), new CFTRCreator<T, F>);
}

}  // namespace quorvane::plinth

#define DECLARE_FTR_FACTORY(formatter, id)                                          \
public:                                                                             \
  static constexpr UINT ElementTypeId = id;                                         \
  class LXAPI formatter##FTRFactoryInitializer : public quorvane::plinth::IFTRInitializer { \
  public:                                                                           \
    void Initialize() override;                                                     \
  };                                                                                \
  static formatter##FTRFactoryInitializer FactoryInitializer;

#define IMPLEMENT_FTR_FACTORY(class_name, formatter)                                 \
  constinit formatter::formatter##FTRFactoryInitializer formatter::FactoryInitializer; \
  void formatter::formatter##FTRFactoryInitializer::Initialize() {                   \
    quorvane::plinth::RegisterFormatter<class_name, formatter>();                    \
  }
