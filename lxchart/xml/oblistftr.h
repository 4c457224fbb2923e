#pragma once
// Object lists in XML: "Size", then one element "Element<i>" per item, each
// holding its "Type" (the element type of the item's exact class) and the
// item's content.
#include <cstdio>

#include "lxchart/xml/xmlserializeimp.h"
#include "lxcore/xml/xmlarchive.h"
#include "platform/core/lists.h"

namespace quorvane::plinth {

template <class LIST, class TYPE>
class CListFTRBase : public CXMLSerializeImp {
public:
  // Writes or reads one item inside its element.
  typedef void (*ElementFunction)(IXMLArchive* archive, TYPE* element);

  CListFTRBase(LIST*& list, const char* elementType, ElementFunction function)
      : CXMLSerializeImp(elementType), m_list(list), m_function(function) {}

  BOOL HasObject() override { return m_list != nullptr; }
  void EnsureObject() override {
    if (!m_list) m_list = new LIST(10);
  }

  // Loading takes the items out of the list without deleting them: the
  // list's owner decides what becomes of them.
  void XMLSerialize(IXMLArchive& archive) override {
    char name[32];
    if (archive.IsStoring()) {
      archive.WriteInt("Size", (int)m_list->GetCount());
      int i = 0;
      for (POSITION pos = m_list->GetHeadPosition(); pos; ++i) {
        TYPE element = m_list->GetNext(pos);
        snprintf(name, sizeof name, "Element%d", i);
        archive.OpenElement(name, 0);
        m_function(&archive, &element);
        archive.CloseElement(name);
      }
      return;
    }
    int size = 0;
    archive.ReadInt("Size", &size, XML_READ_REQUIRED);
    if (size < 0) throw new CXMLArchiveException(CArchiveException::badIndex, "A list has a negative size.");
    m_list->RemoveAll();
    // Every element must be present, so a size far beyond the document
    // stops at the first missing element.
    for (int i = 0; i < size; ++i) {
      snprintf(name, sizeof name, "Element%d", i);
      archive.OpenElement(name, 0);
      TYPE element = nullptr;
      m_function(&archive, &element);
      m_list->AddTail(element);
      archive.CloseElement(name);
    }
  }

protected:
  LIST*& m_list;
  ElementFunction m_function;
};

// Stores an object through the formatter of its exact class, and loads one
// through the factory by its "Type". An object whose class has no formatter
// is stored as an empty element, and an empty element, an unknown "Type" or
// a class that cannot be created loads as NULL.
LXAPI void XMLSerializeObject(IXMLArchive* archive, CObject** object);

class LXAPI CObListFTR : public CListFTRBase<CObList, CObject*> {
public:
  CObListFTR(CObList*& list, const char* elementType) : CListFTRBase(list, elementType, XMLSerializeObject) {}
  void GetElementType(char* buffer) override;
};

// The object lists that the library's classes own hold no NULL items and
// only objects of one kind. Storing raises CXMLArchiveException (badClass)
// for a NULL item or an object whose class has no formatter, rather than
// writing an element that would read back as nothing. Loading reads the
// list under the key into `loaded` (empty on entry) and raises the same
// exception for a NULL item or one of another kind; on any failure nothing
// read is kept. FALSE when the document has no list under the key.
LXAPI void WriteOwnedList(IXMLArchive& archive, const char* key, CObList& list, const CRuntimeClass* kind);
LXAPI BOOL ReadOwnedList(IXMLArchive& archive, const char* key, CObList& loaded, const CRuntimeClass* kind);
// Both directions for a list that deletes its items: loading deletes the
// old items and keeps those read; without the key the list stays as it was.
LXAPI BOOL XMLSerializeOwnedList(IXMLArchive& archive, const char* key, CObList& list, const CRuntimeClass* kind);

// What WriteOwnedList raises for a NULL item or one without a formatter.
[[noreturn]] LXAPI void ThrowNoXMLForm(const CObject* object, const char* key);

// Deletes every item of a list of objects.
LXAPI void DeleteListItems(CObList& list);

}  // namespace quorvane::plinth
