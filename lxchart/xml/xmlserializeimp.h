#pragma once
// The base of every formatter: it keeps the element-type name and answers
// the parts of IXMLSerialize that do not depend on the class formatted.
#include <memory>

#include "lxcore/xml/xmlserialize.h"
#include "platform/core/cstring.h"

namespace quorvane::plinth {

class LXAPI CXMLSerializeImp : public IXMLSerialize {
public:
  // The name is copied; NULL stays NULL and reads back as an empty name.
  explicit CXMLSerializeImp(const char* elementType);
  ~CXMLSerializeImp() override;
  CXMLSerializeImp(const CXMLSerializeImp&) = delete;
  CXMLSerializeImp& operator=(const CXMLSerializeImp&) = delete;

  // Fills a buffer of XML_ELEMENT_TYPE_SIZE characters; a longer name is cut.
  void GetElementType(char* buffer) override;
  BOOL HasObject() override { return TRUE; }
  void EnsureObject() override {}
  IXMLSerialize* GetXMLSerialize() override { return this; }

private:
  std::unique_ptr<char[]> m_elementType;
};

// The text of a string of the library's own table (the element-type names),
// found whether or not InitLXchart has linked the library in.
LXAPI CString LoadResourceString(UINT id);

inline BOOL IsStoring(IXMLArchive& archive) { return archive.IsStoring(); }

// A formatter of a derived class hands its base formatter the same pointer
// variable, seen as a pointer to the base. With single inheritance from
// CObject both views hold the same address.
template <class Base, class Derived>
Base*& BaseReference(Derived*& object) {
  static_assert(std::is_base_of_v<Base, Derived>);
  return reinterpret_cast<Base*&>(object);
}

}  // namespace quorvane::plinth
