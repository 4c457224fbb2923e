/*
 * Moves chart data between its objects and XML: a manager holds groups, a group holds data objects
 * or a dynamic buffer, and each level's formatter calls the one below. Items are stored under
 * numbered names such as Element0. Loading gathers buffer elements, list items and groups in
 * temporaries and replaces the current ones only after the last has been read, so a failure while
 * reading them leaves the old ones in place.
 */
#include "lxchart/xml/dataftr.h"

#include <cstring>
#include <memory>
#include <vector>

#include "lxchart/xml/oblistftr.h"
#include "lxcore/factory/ftrfactory.h"
#include "lxchart/xml/valueftr.h"
#include "lxchart/xml/xmlvalues.h"

using namespace quorvane::plinth;

IMPLEMENT_FTR_FACTORY(QVGraphData, QVGraphDataFTR)
IMPLEMENT_FTR_FACTORY(QVGraphDynamicData, QVGraphDynamicDataFTR)
IMPLEMENT_FTR_FACTORY(QVGraphDataList, QVGraphDataListFTR)
IMPLEMENT_FTR_FACTORY(QVGDataManager, QVGDataManagerFTR)
IMPLEMENT_FTR_FACTORY(QVGDynamicDataManager, QVGDynamicDataManagerFTR)

void QVGraphDataFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphData& d = *m_pQVGraphData;
  XMLSerializeOwnedList(ar, "AnnotationList", d.AnnotationList, RUNTIME_CLASS(QVGraphAnnotation));
  XMLMember<QVGraphStyleFTR>(ar, "GraphStyle", d.GraphStyle);
  XMLMember<CScaleFTR>(ar, "HiLoValue", d.HiLoValue);
  XMLDouble(ar, "Curr_Value", d.Curr_Value);
  XMLInt(ar, "Data_NULL", d.Data_NULL);
}

namespace {

// Elements are kept as 64-bit patterns but stored as doubles. Copying the bytes keeps the bits,
// where a cast would convert the number: 0x3FF0000000000000 becomes 1.0, not about 4.6e18.
double BitsAsDouble(ULONGLONG bits) {
  double value;
  memcpy(&value, &bits, sizeof value);
  return value;
}

ULONGLONG DoubleAsBits(double value) {
  ULONGLONG bits;
  memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

void QVGraphDynamicDataFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphDataFTR::XMLSerialize(ar);
  QVGraphDynamicData& d = *m_pQVGraphDynamicData;
  // The longest name is the 18 characters of "DynamicDataBuffer_" with ten digits and the closing
  // zero, 29 in all.
  char name[40];
  if (ar.IsStoring()) {
    ar.WriteInt("Cyclic", d.IsCyclic());
    ar.WriteInt("HiLo", d.IsHiLo());
    ar.WriteInt("Ready", d.IsReady());
    ar.WriteUInt("BufferSize", d.GetCount());
    ar.WriteInt("DataType", d.GetDataType());
    ar.WriteUInt("GrowSize", (UINT)d.GetGrowSize());
    // A buffer that is not ready stores its settings but no elements. With Ready 0 and BufferSize
    // 100, loading reads no elements either and restores a count of 0.
    if (!d.IsReady()) return;
    for (UINT i = 0; i < d.GetCount(); ++i) {
      snprintf(name, sizeof name, "DynamicDataBuffer_%u", i);
      ar.WriteDouble(name, BitsAsDouble(d.GetElementBits(i)));
      if (d.IsHiLo()) {
        CScale range;
        d.GetElementHiLo(i, &range);
        snprintf(name, sizeof name, "HiLoBuffer_%u", i);
        XMLMember<CScaleFTR>(ar, name, range);
      }
    }
    return;
  }
  // The settings are read into locals, so the buffer itself stays unchanged until RestoreBuffer.
  int cyclic = d.IsCyclic(), hiLo = d.IsHiLo(), ready = d.IsReady(), dataType = d.GetDataType();
  UINT count = d.GetCount(), growSize = (UINT)d.GetGrowSize();
  ar.ReadInt("Cyclic", &cyclic, 0);
  ar.ReadInt("HiLo", &hiLo, 0);
  ar.ReadInt("Ready", &ready, 0);
  ar.ReadUInt("BufferSize", &count, 0);
  ar.ReadInt("DataType", &dataType, 0);
  ar.ReadUInt("GrowSize", &growSize, 0);
  if (dataType < QVGDYN_UNTYPED || dataType > QVGDYN_CHAR)
    throw new CXMLArchiveException(CArchiveException::badSchema, "A dynamic buffer has an unknown data type.");
  // The elements are collected as they are read, never allocated from the
  // stored count: a count beyond the document stops at the first missing
  // element.
  std::vector<ULONGLONG> elements;
  // Filled only for hi-lo data, one range for each element in the same order, so index i means the
  // same item in both vectors.
  std::vector<CScale> ranges;
  if (ready) {
    for (UINT i = 0; i < count; ++i) {
      snprintf(name, sizeof name, "DynamicDataBuffer_%u", i);
      double value = 0.0;
      // A missing element throws here, before RestoreBuffer has touched the old buffer.
      ar.ReadDouble(name, &value, XML_READ_REQUIRED);
      elements.push_back(DoubleAsBits(value));
      if (hiLo) {
        CScale range;
        CScale* target = &range;
        CScaleFTR formatter(target, LoadResourceString(CScaleFTR::ElementTypeId));
        snprintf(name, sizeof name, "HiLoBuffer_%u", i);
        ar.ReadObject(name, &formatter, XML_READ_REQUIRED);
        ranges.push_back(range);
      }
    }
  }
  // The count is that of the elements really read, not the stored one. The buffer must be restored
  // before the values are set, since they go in by index; a FALSE answer is reported as lack of
  // memory.
  if (!d.RestoreBuffer(cyclic, hiLo, ready, (UINT)elements.size(), dataType, (int)growSize)) AfxThrowMemoryException();
  for (UINT i = 0; i < (UINT)elements.size(); ++i) d.SetElementBits(i, elements[i]);
  for (UINT i = 0; i < (UINT)ranges.size(); ++i) d.SetElementHiLo(i, ranges[i]);
}

namespace {

// The items of a list that holds them in arrays, written as the object list
// they stand for: a plain item through a view of it.
class ArrayItemsFTR : public CXMLSerializeImp {
public:
  explicit ArrayItemsFTR(QVGraphDataList& list) : CXMLSerializeImp("ObList"), m_list(list) {}
  // Gives the type name of a real object list, so loading can read both storage forms through the
  // same ReadOwnedList call. The caller's buffer needs room for 8 characters.
  void GetElementType(char* buffer) override {
    if (buffer) strcpy(buffer, "CObList");
  }
  // Only writes, whatever the archive's direction; loading does not use this formatter.
  void XMLSerialize(IXMLArchive& archive) override {
    const int count = (int)m_list.GetCount();
    archive.WriteInt("Size", count);
    char name[32];
    for (int i = 0; i < count; ++i) {
      CObject* item = m_list.ViewItem(i);
      snprintf(name, sizeof name, "Element%d", i);
      archive.OpenElement(name, 0);
      XMLSerializeObject(&archive, &item);
      archive.CloseElement(name);
    }
  }

private:
  QVGraphDataList& m_list;
};

void WriteArrayItems(IXMLArchive& ar, const char* key, QVGraphDataList& list) {
  CFTRFactory& factory = GetFTRFactory();
  // All items are checked before the first is written, so one without a formatter raises the error
  // before any of the list is in the archive.
  for (int i = 0; i < (int)list.GetCount(); ++i)
    if (CObject* item = list.ViewItem(i); !factory.LookupCreator(item->GetRuntimeClass())) ThrowNoXMLForm(item, key);
  ArrayItemsFTR formatter(list);
  ar.WriteObject(key, formatter.GetXMLSerialize());
}

}  // namespace

void QVGraphDataListFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraphDataList& l = *m_pQVGraphDataList;
  if (ar.IsStoring()) {
    if (l.IsObjectList())
      WriteOwnedList(ar, "GraphDataList", l, RUNTIME_CLASS(QVGraphData));
    else
      WriteArrayItems(ar, "GraphDataList", l);
  } else {
    // When the list is not read, the group keeps its items. Otherwise each item leaves this list
    // before the group adopts it, so no pointer is held by both.
    CObList loaded(10);
    if (ReadOwnedList(ar, "GraphDataList", loaded, RUNTIME_CLASS(QVGraphData))) {
      // For a dynamic group this drops the fresh buffer the list was made
      // with: the stored one takes its place.
      l.RemoveAll();
      while (!loaded.IsEmpty()) l.AdoptLoaded(static_cast<QVGraphData*>(loaded.RemoveHead()));
    }
  }
  XMLSerializeOwnedList(ar, "AnnotationList", l.AnnotationList, RUNTIME_CLASS(QVGraphAnnotation));
  XMLMember<QVGraphStyleFTR>(ar, "GraphStyle", l.GraphStyle);
  // Read into a copy, so the group's mode changes only through SetDynamic, after the head has been
  // checked.
  int dynamic = l.Dynamic_Data;
  XMLInt(ar, "Dynamic_Data", dynamic);
  if (ar.IsLoading()) {
    // A dynamic group is read through its head buffer.
    if (dynamic) l.MakeObjectList();
    // An empty dynamic group passes; only a head of the wrong class is refused. MakeObjectList
    // comes first because this test looks at the objects in the list.
    if (dynamic && !l.CObList::IsEmpty() && !l.CObList::GetHead()->IsKindOf(RUNTIME_CLASS(QVGraphDynamicData)))
      throw new CXMLArchiveException(CArchiveException::badClass, "A dynamic group holds no buffer at its head.");
    l.SetDynamic(dynamic);
    l.ResetCursor();
  }
}

void QVGDataManagerFTR::XMLSerializeGroups(IXMLArchive& ar, QVGDataManager& manager, const char* countKey) {
  char name[32];
  if (ar.IsStoring()) {
    ar.WriteInt(countKey, manager.GetGroupCount());
    int i = 0;
    for (POSITION pos = manager.GetFirstGroupPosition(); pos; ++i) {
      QVGraphDataList* group = manager.GetNextGroup(pos);
      QVGraphDataListFTR formatter(group, LoadResourceString(QVGraphDataListFTR::ElementTypeId));
      snprintf(name, sizeof name, "Element%d", i);
      ar.WriteObject(name, &formatter);
    }
    return;
  }
  CPtrList loaded(10);
  if (!ReadGroups(ar, manager, countKey, loaded)) return;
  // All groups have been read by now, so the old ones can go. AddTail copies the pointers, and the
  // temporary list does not delete what they point to when it goes out of scope. The cursor is
  // reset because it may still refer to a deleted group.
  manager.DeleteGroups();
  manager.Groups.AddTail(&loaded);
  manager.ResetGroupCursor();
}

BOOL QVGDataManagerFTR::ReadGroups(IXMLArchive& ar, QVGDataManager& manager, const char* countKey, CPtrList& loaded) {
  int count = 0;
  // Without the count key nothing is read and the caller keeps its groups; a count of 0 is a valid
  // answer and empties the manager.
  if (!ar.ReadInt(countKey, &count, 0)) return FALSE;
  if (count < 0) throw new CXMLArchiveException(CArchiveException::badIndex, "The number of groups is negative.");
  char name[32];
  // The caller's list may already hold groups, so this marks where the new ones begin. With two
  // there before and a failure after three more, the three are deleted and the two stay.
  const POSITION lastKept = loaded.GetTailPosition();
  try {
    // Every group must be present, so the loop ends with the document.
    for (int i = 0; i < count; ++i) {
      std::unique_ptr<QVGraphDataList> list(manager.CreateDataList());
      QVGraphDataList* target = list.get();
      QVGraphDataListFTR formatter(target, LoadResourceString(QVGraphDataListFTR::ElementTypeId));
      snprintf(name, sizeof name, "Element%d", i);
      ar.ReadObject(name, &formatter, XML_READ_REQUIRED);
      loaded.AddTail(list.get());
      // Ownership is given up only after AddTail has succeeded; if that throws, the unique_ptr
      // still deletes the group.
      list.release();
    }
  } catch (...) {
    while (loaded.GetTailPosition() != lastKept) delete static_cast<QVGraphDataList*>(loaded.RemoveTail());
    throw;
  }
  return TRUE;
}

void QVGDataManagerFTR::XMLSerialize(IXMLArchive& ar) {
  QVGDataManager& m = *m_pQVGDataManager;
  // The annotations come before the groups, so they are already loaded if reading a group throws.
  XMLSerializeOwnedList(ar, "GraphAnnotationList", m.GraphAnnotationList, RUNTIME_CLASS(QVGraphAnnotation));
  XMLSerializeGroups(ar, m, "DataCount");
}
