#pragma once
// One group of data: the items by index, the group's own style and texts,
// and a cursor that makes access in ascending or descending index order one
// step per call.
// Values and null flags are held in arrays. An item has an object only when
// it has something of its own (a style other than a fresh item's, texts, a
// hi/lo range beyond its value, another class) or when a caller has asked
// for it by pointer; the object is then the item's home and lives as long as
// the item. Every item reads, writes, stores and loads as an object would.
// Walking the list as an object list (its head, tail or positions) gives
// every item its object, and from then on the list holds its items as
// objects in its nodes, as a dynamic list always does: one
// QVGraphDynamicData that stands for the whole group. The list owns its
// items.
#include <cmath>
#include <memory>
#include <typeinfo>
#include <unordered_map>

#include "lxchart/model/plainarray.h"
#include "lxchart/model/qvgraphdata.h"

class QVGraphDynamicData;
class QVGDynamicElement;

class LXAPI QVGraphDataList : public CObList {
  DECLARE_SERIAL(QVGraphDataList)
  friend class QVGraphDataListFTR;
public:
  QVGraphDataList();
  // The group text for the code; the style kind stays 0.
  QVGraphDataList(const char* text, int code);
  ~QVGraphDataList() override;
  QVGraphDataList(const QVGraphDataList&) = delete;
  QVGraphDataList& operator=(const QVGraphDataList&) = delete;

  // Items (each with its class), texts, style, dynamic flag. Loading
  // replaces the items the list held.
  void Serialize(CArchive& ar) override;
  // Items of the group; for a dynamic list, the buffer's count (code 6
  // without a buffer).
  virtual INT_PTR GetCount() const;
  virtual QVGraphData* CreateItem();
  // -2 inserts at the head, -1 appends; an index in the list replaces (and
  // deletes) the item there; beyond the list, new items pad the gap. The list
  // owns the item once stored; code 3 for any other index, and the item
  // stays the caller's.
  virtual void SetItem(QVGraphData* item, int index);
  // Scrolls the group by one item: the value enters at the head (the tail
  // item leaves) or at the tail (the head item leaves).
  virtual void ShiftValue(double value, BOOL atHead);
  virtual QVGraphAnnotationList* GetAnnotationList() { return &AnnotationList; }
  virtual QVGraphStyle* GetStyle() { return &GraphStyle; }
  virtual void SetDynamic(int dynamic);
  virtual const CString& GetAnnotation(int code) { return AnnotationList.GetAnnotation(code); }
  // -1 is the last item and -2 the first. Without create, code 3 for an index
  // outside the list; with it, new items are appended up to the index.
  // A dynamic list answers a view of its buffer's element at the index (null
  // where nothing was written); such a view stays valid for the next seven
  // look-ups in the list.
  virtual QVGraphData* GetItem(int index, BOOL create = FALSE);
  virtual void ResetCursor();
  virtual int IsDynamic() const { return Dynamic_Data; }

  void SetAnnotation(int code, const char* text) { AnnotationList.SetAnnotation(code, text); }
  void SetAnnotationText(const char* text, BOOL clearFirst, int code);
  // The buffer of a dynamic list; NULL when the list holds none.
  QVGraphDynamicData* GetDynamicBuffer() const;
  // GetItem without create that answers NULL instead of raising code 3.
  QVGraphData* FindItem(int index) {
    // Charts read a group index after index: the item after the cursor is
    // one step, taken here without a call.
    if (IsObjectList() && CursorPos && !Dynamic_Data && index >= 1 && (UINT)index == CursorIndex + 1) {
      POSITION next = CursorPos;
      CObList::GetNext(next);
      if (next) {
        CursorPos = next;
        CursorIndex = (UINT)index;
        return static_cast<QVGraphData*>(CObList::GetAt(next));
      }
    }
    return LookUpItem(index);
  }
  // Deletes every item.
  void RemoveAll();

  // The list as an object list: each of these first gives every item its
  // object in the list's nodes.
  BOOL IsEmpty() const { return GetCount() == 0; }
  CObject*& GetHead() { return ObjectNodes().CObList::GetHead(); }
  CObject*& GetTail() { return ObjectNodes().CObList::GetTail(); }
  POSITION GetHeadPosition() { return ObjectNodes().CObList::GetHeadPosition(); }
  POSITION GetTailPosition() { return ObjectNodes().CObList::GetTailPosition(); }
  POSITION FindIndex(INT_PTR index) { return ObjectNodes().CObList::FindIndex(index); }
  POSITION Find(CObject* item, POSITION startAfter = nullptr) { return ObjectNodes().CObList::Find(item, startAfter); }
  POSITION AddHead(CObject* item) { return ObjectNodes().CObList::AddHead(item); }
  POSITION AddTail(CObject* item) { return ObjectNodes().CObList::AddTail(item); }
  CObject* RemoveHead() { return ObjectNodes().CObList::RemoveHead(); }
  CObject* RemoveTail() { return ObjectNodes().CObList::RemoveTail(); }
  // Whether the items live in the list's nodes rather than in its arrays;
  // so they do too once anything was put into the nodes directly.
  BOOL IsObjectList() const { return ObjectList || !CObList::IsEmpty(); }

  // Reading and writing values without handing out item objects.
  // Creates items up to the index as GetItem with create does, then sets the
  // value as QVGraphData::SetValue does.
  void SetValueAt(int index, double value) {
    // Values set in ascending index order each append a fresh item that
    // takes the value: nothing else in the list changes.
    if (index >= 0 && (size_t)index == Values.size() && !Dynamic_Data && !IsObjectList() &&
        typeid(*this) == typeid(QVGraphDataList)) {
      Values.push_back(value);
      Flags.push_back(kRangedFlag);
      IncludeInRange(value, kRangedFlag);
      return;
    }
    SetValueOfItem(index, value);
  }
  // Creates items as SetValueAt does, then sets the null flag.
  void SetNullAt(int index, BOOL null);
  // Copies the style into the item of the index (-1 the last, -2 the first,
  // else < count); an item left with
  // a fresh item's style keeps no object.
  void CopyStyleAt(int index, const QVGraphStyle& style);
  // Calls f(value, null, item) for the items first..last (last < GetCount()):
  // item is the item's object, NULL for a plain item, whose hi/lo range is
  // its value (or clean, at a value of 0).
  template <class F>
  void VisitValues(INT_PTR first, INT_PTR last, F f);
  // An array list whose every item is plain: values and null flags are all
  // there is, and every item's style is PlainStyle().
  BOOL HasPlainItemsOnly() const { return !IsObjectList() && Objects.empty(); }
  const double* GetValueArray() const { return Values.data(); }
  BOOL IsNullAt(INT_PTR index) const { return (Flags[(size_t)index] & kNullFlag) != 0; }
  // The range of the values of non-null items that are finite numbers, and
  // the count of null items, kept as values are set. FALSE when the list is
  // no array list or has items with objects.
  BOOL GetPlainRange(CScale* range, INT_PTR* nulls);
  // The item for a reading pass: the item's object, or a view of a plain
  // item that stays valid for the next kPlainViews - 1 views. NULL outside
  // the list.
  QVGraphData* ViewItem(int index);
  static constexpr UINT kPlainViews = 64;
  // The style of a fresh item.
  static const QVGraphStyle& PlainStyle();
  // Whether the item is what a plain array item can stand for.
  static BOOL IsPlainItem(QVGraphData* item);

private:
  enum : BYTE {
    kNullFlag = 1,
    // The hi/lo range holds the value alone; without it, it is clean.
    kRangedFlag = 2,
    // The item lives in Objects.
    kObjectFlag = 4,
  };

  void SetValueOfItem(int index, double value);
  QVGraphData* LookUpItem(int index);
  // Position of item index (< item count), walking from the nearest of head,
  // cursor and tail; the cursor then names it.
  POSITION Seek(UINT index);
  QVGraphData* ElementAt(int index);
  void AppendItems(UINT count);
  // Appends items as GetItem with create does; answers the index's position.
  UINT MakeRoom(int index);
  CObList& ObjectNodes();
  void MakeObjectList();
  // The object of an array item, made from its plain state when it has none.
  QVGraphData* ObjectAt(UINT index);
  void LoadPlainItem(QVGraphData& item, UINT index) const;
  // The item becomes the object of the index, deleting the one it replaces.
  void PutObject(UINT index, QVGraphData* item);
  // Renumbers the objects: the one at from goes to to, the others move by shift.
  void MoveObjects(UINT from, UINT to, int shift);
  // Appends an item just loaded, which nothing else refers to: kept as
  // values when it is plain.
  void AdoptLoaded(QVGraphData* item);
  void DeleteArrayItems();
  void IncludeInRange(double value, BYTE flags) {
    if (flags & kObjectFlag) return;
    if (flags & kNullFlag)
      ++PlainNulls;
    else if (std::isfinite(value))
      PlainRange.Include(value);
  }
  void ExcludeFromRange(double value, BYTE flags);
  void SerializeArrayItems(CArchive& ar);

  QVGraphStyle GraphStyle;
  QVGraphAnnotationList AnnotationList;
  UINT CursorIndex = 0;
  POSITION CursorPos = nullptr;
  int Dynamic_Data = 0;
  // Views handed out by a dynamic list, reused in turn.
  std::unique_ptr<QVGDynamicElement[]> ElementViews;
  UINT NextView = 0;

  BOOL ObjectList = FALSE;
  PlainArray<double> Values;
  PlainArray<BYTE> Flags;
  std::unordered_map<UINT, QVGraphData*> Objects;
  // The kept range of the plain items; a value that leaves it at its edge
  // marks it stale until it is next asked for.
  CScale PlainRange;
  INT_PTR PlainNulls = 0;
  BOOL PlainRangeStale = FALSE;
  std::unique_ptr<QVGraphData[]> PlainViews;
  UINT NextPlainView = 0;
};

template <class F>
void QVGraphDataList::VisitValues(INT_PTR first, INT_PTR last, F f) {
  if (first > last) return;
  if (Dynamic_Data) {
    for (INT_PTR i = first; i <= last; ++i) {
      QVGraphData* item = GetItem((int)i, FALSE);
      f(item->GetValue(FALSE), item->IsNull(), item);
    }
    return;
  }
  if (IsObjectList()) {
    POSITION pos = CObList::FindIndex(first);
    for (INT_PTR i = first; i <= last && pos; ++i) {
      auto* item = static_cast<QVGraphData*>(CObList::GetNext(pos));
      f(item->GetValue(FALSE), item->IsNull(), item);
    }
    return;
  }
  for (INT_PTR i = first; i <= last; ++i) {
    const BYTE flags = Flags[(size_t)i];
    if (flags & kObjectFlag) {
      QVGraphData* item = Objects.find((UINT)i)->second;
      f(item->GetValue(FALSE), item->IsNull(), item);
    } else {
      f(Values[(size_t)i], (BOOL)(flags & kNullFlag), (QVGraphData*)nullptr);
    }
  }
}
