#include "lxchart/xml/xmlserializeimp.h"

#include <cstring>

#include "lxchart/model/lxchart_module.h"

namespace quorvane::plinth {

CXMLSerializeImp::CXMLSerializeImp(const char* elementType) {
  if (!elementType) return;
  size_t length = strlen(elementType);
  m_elementType = std::make_unique<char[]>(length + 1);
  memcpy(m_elementType.get(), elementType, length + 1);
}

CXMLSerializeImp::~CXMLSerializeImp() = default;

void CXMLSerializeImp::GetElementType(char* buffer) {
  if (!buffer) return;
  buffer[0] = 0;
  if (!m_elementType) return;
  strncpy(buffer, m_elementType.get(), XML_ELEMENT_TYPE_SIZE - 1);
  buffer[XML_ELEMENT_TYPE_SIZE - 1] = 0;
}

CString LoadResourceString(UINT id) {
  CString text;
  text.LoadString(GetModuleResourceHandle(), id);
  return text;
}

}  // namespace quorvane::plinth
