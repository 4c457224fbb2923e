/*
 * Moves lists of objects to and from XML, and settles who owns the objects when a read fails.
 * XMLSerializeObject handles one item and is the function CObListFTR calls for each element. The
 * owned-list functions wrap that formatter with checks: writing tests the items before any output,
 * and reading deletes what it has built if anything raises.
 */
#include "lxchart/xml/oblistftr.h"

#include <cstring>
#include <memory>
#include <string>

#include "lxcore/factory/ftrfactory.h"

namespace quorvane::plinth {

void XMLSerializeObject(IXMLArchive* archive, CObject** object) {
  if (archive->IsStoring()) {
    if (!*object) return;
    CObject* target = *object;
    IXMLSerialize* raw = nullptr;
    if (!GetFTRFactory().GetFormatter(target, raw)) return;
    std::unique_ptr<IXMLSerialize> formatter(raw);
    char type[XML_ELEMENT_TYPE_SIZE] = {};
    formatter->GetElementType(type);
    // This is the same name RegisterFormatter gave the factory, which lets loading find the class
    // again.
    archive->WriteString("Type", type, XML_STRING_EMPTY | XML_STRING_EXACT);
    archive->WriteObject(nullptr, formatter->GetXMLSerialize());
    return;
  }
  *object = nullptr;
  CString type;
  if (!archive->ReadString("Type", &type, 0)) return;
  // The formatter is bound to this variable, so it must outlive the formatter.
  CObject* created = nullptr;
  IXMLSerialize* raw = nullptr;
  if (!GetFTRFactory().CreateObjectByType(type, created, raw)) return;
  // If the read raises, both pointers clean up: the formatter goes first, being declared last,
  // then the half-read object. The caller's pointer stays null until the read has succeeded.
  std::unique_ptr<CObject> owned(created);
  std::unique_ptr<IXMLSerialize> formatter(raw);
  archive->ReadObject(nullptr, formatter->GetXMLSerialize(), 0);
  formatter.reset();
  *object = owned.release();
}

void CObListFTR::GetElementType(char* buffer) {
  if (buffer) strcpy(buffer, "CObList");
}

void DeleteListItems(CObList& list) {
  while (!list.IsEmpty()) delete list.RemoveHead();
}

// For a NULL item under "ComponentList" the text reads: An item of "ComponentList" is missing.
void ThrowNoXMLForm(const CObject* object, const char* key) {
  std::string text = std::string("An item of \"") + key + "\" ";
  text += object ? std::string("of class ") + object->GetRuntimeClass()->m_lpszClassName + " has no XML form."
                 : std::string("is missing.");
  throw new CXMLArchiveException(CArchiveException::badClass, text.c_str());
}

void WriteOwnedList(IXMLArchive& archive, const char* key, CObList& list, const CRuntimeClass* kind) {
  CFTRFactory& factory = GetFTRFactory();
  for (POSITION pos = list.GetHeadPosition(); pos;) {
    CObject* item = list.GetNext(pos);
    // The whole list is tested before WriteObject, so one bad item stops the list before its
    // element is begun.
    if (!item || !item->IsKindOf(kind) || !factory.LookupCreator(item->GetRuntimeClass())) ThrowNoXMLForm(item, key);
  }
  CObList* target = &list;
  CObListFTR formatter(target, "ObList");
  archive.WriteObject(key, formatter.GetXMLSerialize());
}

BOOL ReadOwnedList(IXMLArchive& archive, const char* key, CObList& loaded, const CRuntimeClass* kind) {
  CObList* target = &loaded;
  CObListFTR formatter(target, "ObList");
  try {
    if (!archive.ReadObject(key, formatter.GetXMLSerialize(), 0)) return FALSE;
    for (POSITION pos = loaded.GetHeadPosition(); pos;) {
      CObject* item = loaded.GetNext(pos);
      if (!item || !item->IsKindOf(kind)) {
        std::string text = std::string("An item of \"") + key + "\" is missing or not a " + kind->m_lpszClassName + ".";
        throw new CXMLArchiveException(CArchiveException::badClass, text.c_str());
      }
    }
  } catch (...) {
    // If Element2 of five raises, the objects of Element0 and Element1 are already in loaded and
    // are deleted here. A NULL entry does no harm, as deleting null does nothing.
    DeleteListItems(loaded);
    throw;
  }
  return TRUE;
}

BOOL XMLSerializeOwnedList(IXMLArchive& archive, const char* key, CObList& list, const CRuntimeClass* kind) {
  if (archive.IsStoring()) {
    WriteOwnedList(archive, key, list, kind);
    return TRUE;
  }
  CObList loaded(10);
  if (!ReadOwnedList(archive, key, loaded, kind)) return FALSE;
  // The old items are deleted only after a full read; a stored "Size" of 0 therefore empties the
  // list.
  DeleteListItems(list);
  list.AddTail(&loaded);
  // Both lists hold the same pointers at this point, and clearing loaded leaves list as the one
  // owner.
  loaded.RemoveAll();
  return TRUE;
}

}  // namespace quorvane::plinth
