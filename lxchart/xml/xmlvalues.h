#pragma once
// One call per key for both directions: storing writes the field, loading
// reads it back (and leaves it as it is when the document lacks the key).
#include "lxchart/xml/geometryftr.h"
#include "lxchart/xml/xmlserializeimp.h"

namespace quorvane::plinth {

inline void XMLInt(IXMLArchive& ar, const char* key, int& value) {
  if (ar.IsStoring()) ar.WriteInt(key, value);
  else ar.ReadInt(key, &value, 0);
}
inline void XMLUInt(IXMLArchive& ar, const char* key, UINT& value) {
  if (ar.IsStoring()) ar.WriteUInt(key, value);
  else ar.ReadUInt(key, &value, 0);
}
inline void XMLDWord(IXMLArchive& ar, const char* key, DWORD& value) {
  if (ar.IsStoring()) ar.WriteDWord(key, value);
  else ar.ReadDWord(key, &value, 0);
}
inline void XMLDouble(IXMLArchive& ar, const char* key, double& value) {
  if (ar.IsStoring()) ar.WriteDouble(key, value);
  else ar.ReadDouble(key, &value, 0);
}
inline void XMLString(IXMLArchive& ar, const char* key, CString& value) {
  if (ar.IsStoring()) ar.WriteString(key, value, XML_STRING_EMPTY | XML_STRING_EXACT);
  else ar.ReadString(key, &value, 0);
}
inline BOOL XMLObject(IXMLArchive& ar, const char* key, IXMLSerialize* formatter) {
  if (ar.IsStoring()) {
    ar.WriteObject(key, formatter->GetXMLSerialize());
    return TRUE;
  }
  return ar.ReadObject(key, formatter->GetXMLSerialize(), 0);
}

// A member object through a temporary formatter of its class, named from
// the string table.
template <class F, class T>
BOOL XMLMember(IXMLArchive& ar, const char* key, T& member) {
  T* target = &member;
  F formatter(target, LoadResourceString(F::ElementTypeId));
  return XMLObject(ar, key, &formatter);
}

inline void XMLRect(IXMLArchive& ar, const char* key, CRect& rect) {
  CRect* target = &rect;
  CRectFTR formatter(target, "CRect");
  XMLObject(ar, key, &formatter);
}
inline void XMLPoint(IXMLArchive& ar, const char* key, CPoint& point) {
  CPoint* target = &point;
  CPointFTR formatter(target, "CPoint");
  XMLObject(ar, key, &formatter);
}

}  // namespace quorvane::plinth
