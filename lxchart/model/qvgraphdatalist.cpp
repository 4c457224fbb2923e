/*
 * Stores a chart's data items in one of two forms and switches between them on demand. In array
 * form a plain item is a value and a flag byte, and an item that needs more becomes an object in a
 * map keyed by index. In node form the items are objects in the base CObList. MakeObjectList moves
 * from arrays to nodes, and RemoveAll goes back. A dynamic list uses nodes and reads its values
 * through the buffer at the head. Changes to plain items must pass through ExcludeFromRange and
 * IncludeInRange to keep the cached range and null count right.
 */
#include "lxchart/model/qvgraphdatalist.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

#include "lxchart/model/qvgdynamicelement.h"
#include "lxchart/model/qvgraphdynamicdata.h"
#include "lxchart/model/qvgraphexception.h"
#include "platform/core/archive.h"
#include "platform/core/exceptions.h"

IMPLEMENT_SERIAL(QVGraphDataList, CObList, 1)

namespace {
constexpr UINT kElementViews = 8;

// Plain items must store exactly what their objects would, so values
// compare by their bits: -0.0 and NaN payloads included.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

QVGraphDataList::QVGraphDataList() : CObList(10) { GraphStyle.SetStyleKind(QVG_KIND_DATA); }

QVGraphDataList::QVGraphDataList(const char* text, int code) : CObList(10) { AnnotationList.SetAnnotation(code, text); }

QVGraphDataList::~QVGraphDataList() { RemoveAll(); }

const QVGraphStyle& QVGraphDataList::PlainStyle() {
  // Made on first use and never destroyed: lists may outlive static destruction.
  static const QVGraphData* fresh = new QVGraphData;
  return *const_cast<QVGraphData*>(fresh)->GetStyle();
}

// An item is plain if a value and flags can rebuild it exactly: the exact class, no annotations,
// an untouched style, and a range that is either empty or just the value. An item set to 5
// qualifies; one set to 5 and then 9 has the range 5 to 9 and does not.
BOOL QVGraphDataList::IsPlainItem(QVGraphData* item) {
  if (typeid(*item) != typeid(QVGraphData) || !item->GetAnnotationList()->CObList::IsEmpty()) return FALSE;
  const QVGraphStyle& style = *item->GetStyle();
  if (style.Modified != PlainStyle().Modified || !style.SameAs(PlainStyle())) return FALSE;
  const CScale& range = *item->GetHiLoScale();
  const double value = item->GetValue(FALSE);
  if (range.Clean == 1) return SameBits(range.Max, 0.0) && SameBits(range.Min, 0.0) && SameBits(value, 0.0);
  return range.Clean == 0 && SameBits(range.Max, value) && SameBits(range.Min, value);
}

// The list owns its items in both forms. Dynamic_Data is left as it was.
void QVGraphDataList::RemoveAll() {
  DeleteArrayItems();
  while (!CObList::IsEmpty()) delete CObList::RemoveHead();
  ObjectList = FALSE;
  ResetCursor();
}

void QVGraphDataList::DeleteArrayItems() {
  for (auto& [index, item] : Objects) delete item;
  Objects.clear();
  Values.Free();
  Flags.Free();
  PlainRange.Reset();
  PlainNulls = 0;
  PlainRangeStale = FALSE;
}

void QVGraphDataList::ResetCursor() {
  CursorIndex = 0;
  CursorPos = nullptr;
}

void QVGraphDataList::SetDynamic(int dynamic) {
  // A dynamic list reads its buffer at the head of its nodes.
  if (dynamic) MakeObjectList();
  Dynamic_Data = dynamic;
  if (dynamic && !ElementViews) ElementViews = std::make_unique<QVGDynamicElement[]>(kElementViews);
}

void QVGraphDataList::SetAnnotationText(const char* text, BOOL clearFirst, int code) {
  if (clearFirst) AnnotationList.RemoveAll();
  AnnotationList.SetAnnotation(code, text);
}

QVGraphData* QVGraphDataList::CreateItem() { return new QVGraphData; }

QVGraphDynamicData* QVGraphDataList::GetDynamicBuffer() const {
  if (!Dynamic_Data || CObList::IsEmpty()) return nullptr;
  CObject* head = CObList::GetHead();
  return head->IsKindOf(RUNTIME_CLASS(QVGraphDynamicData)) ? static_cast<QVGraphDynamicData*>(head) : nullptr;
}

INT_PTR QVGraphDataList::GetCount() const {
  if (!Dynamic_Data) return IsObjectList() ? CObList::GetCount() : (INT_PTR)Values.size();
  QVGraphDynamicData* buffer = GetDynamicBuffer();
  if (!buffer) ThrowGraphException(QVGERR_NO_DATA_BUFFER);
  return buffer->GetCount();
}

CObList& QVGraphDataList::ObjectNodes() {
  MakeObjectList();
  return *this;
}

void QVGraphDataList::MakeObjectList() {
  if (ObjectList) return;
  // The array items come before anything put into the nodes directly.
  for (UINT i = (UINT)Values.size(); i-- > 0;) CObList::AddHead(ObjectAt(i));
  // The nodes own the objects now. The map must be emptied first, or DeleteArrayItems would delete
  // the objects just linked in.
  Objects.clear();
  DeleteArrayItems();
  ObjectList = TRUE;
  ResetCursor();
}

// SetNull has to come last because SetValue clears the null flag. An item without kRangedFlag
// keeps the zero value and empty range from Reset.
void QVGraphDataList::LoadPlainItem(QVGraphData& item, UINT index) const {
  item.Reset();
  if (Flags[index] & kRangedFlag) item.SetValue(Values[index]);
  item.SetNull((Flags[index] & kNullFlag) ? 1 : 0);
}

QVGraphData* QVGraphDataList::ObjectAt(UINT index) {
  BYTE& flags = Flags[index];
  if (flags & kObjectFlag) return Objects.find(index)->second;
  QVGraphData* item = CreateItem();
  LoadPlainItem(*item, index);
  // The old flags tell what the plain item contributed, so this must run before they are
  // overwritten.
  ExcludeFromRange(Values[index], flags);
  flags = kObjectFlag;
  Objects.emplace(index, item);
  return item;
}

// A value strictly inside the range cannot have set either end, so taking 5 out of 2 to 9 changes
// nothing. Taking out 9 marks the range stale, and GetPlainRange rescans when next asked.
void QVGraphDataList::ExcludeFromRange(double value, BYTE flags) {
  if (flags & kObjectFlag) return;
  if (flags & kNullFlag)
    --PlainNulls;
  else if (std::isfinite(value) && !PlainRange.Clean && (value <= PlainRange.Min || value >= PlainRange.Max))
    PlainRangeStale = TRUE;
}

// Returns FALSE and leaves the outputs alone unless all items are plain. Nulls and values that are
// not finite stay out of the range.
BOOL QVGraphDataList::GetPlainRange(CScale* range, INT_PTR* nulls) {
  if (!HasPlainItemsOnly()) return FALSE;
  if (PlainRangeStale) {
    PlainRange.Reset();
    for (size_t i = 0; i < Values.size(); ++i)
      if (!(Flags[i] & kNullFlag) && std::isfinite(Values[i])) PlainRange.Include(Values[i]);
    PlainRangeStale = FALSE;
  }
  *range = PlainRange;
  *nulls = PlainNulls;
  return TRUE;
}

void QVGraphDataList::AppendItems(UINT count) {
  // A list of another class may make items of another class.
  if (!IsObjectList() && typeid(*this) != typeid(QVGraphDataList)) MakeObjectList();
  if (IsObjectList()) {
    while (count--) CObList::AddTail(CreateItem());
    return;
  }
  // New plain items are null, hold 0.0 and have no range, so they add to PlainNulls alone.
  Values.resize(Values.size() + count, 0.0);
  Flags.resize(Flags.size() + count, kNullFlag);
  PlainNulls += count;
}

// Walks from the cursor, the head or the tail, whichever is nearest. With 100 nodes and the cursor
// at 50, index 60 takes 10 steps from the cursor rather than 39 from the tail. The index must be
// below the node count.
POSITION QVGraphDataList::Seek(UINT index) {
  UINT count = (UINT)CObList::GetCount();
  if (CursorIndex >= count || !CursorPos) {
    CursorIndex = 0;
    CursorPos = CObList::GetHeadPosition();
  }
  POSITION pos;
  UINT fromHead = index, fromTail = count - 1 - index;
  UINT fromCursor = index > CursorIndex ? index - CursorIndex : CursorIndex - index;
  if (fromCursor < fromHead && fromCursor < fromTail) {
    pos = CursorPos;
    for (UINT i = CursorIndex; i < index; ++i) CObList::GetNext(pos);
    for (UINT i = CursorIndex; i > index; --i) CObList::GetPrev(pos);
  } else if (fromHead <= fromTail) {
    pos = CObList::GetHeadPosition();
    for (UINT i = 0; i < index; ++i) CObList::GetNext(pos);
  } else {
    pos = CObList::GetTailPosition();
    for (UINT i = count - 1; i > index; --i) CObList::GetPrev(pos);
  }
  CursorIndex = index;
  CursorPos = pos;
  return pos;
}

QVGraphData* QVGraphDataList::ElementAt(int index) {
  QVGraphDynamicData* buffer = GetDynamicBuffer();
  if (!buffer) ThrowGraphException(QVGERR_NO_DATA_BUFFER);
  if (index == -1)
    index = buffer->GetCount() ? (int)buffer->GetCount() - 1 : 0;
  else if (index == -2)
    index = 0;
  else if (index < 0)
    ThrowGraphException(QVGERR_INDEX_RANGE);
  // Views are handed out in rotation, so a returned pointer is bound to another element by the
  // eighth call after it.
  QVGDynamicElement& view = ElementViews[NextView];
  NextView = (NextView + 1) % kElementViews;
  view.Bind(buffer, index);
  return &view;
}

// Turns an index into a position that exists, adding items if needed. With 3 items, index 5 adds 3
// and returns 5. On an empty list, -1 and -2 both add one item and return 0.
UINT QVGraphDataList::MakeRoom(int index) {
  if (index < -2) ThrowGraphException(QVGERR_INDEX_RANGE);
  const UINT count = (UINT)GetCount();
  if (index < 0 && count == 0)
    AppendItems(1);
  else if (index >= 0 && (UINT)index >= count)
    AppendItems((UINT)index + 1 - count);
  return index == -1 ? (UINT)GetCount() - 1 : index == -2 ? 0 : (UINT)index;
}

// -1 means the last item and -2 the first. In array form even a read turns a plain item into an
// object, which ViewItem avoids. Without create, an index outside the list throws.
QVGraphData* QVGraphDataList::GetItem(int index, BOOL create) {
  if (Dynamic_Data) return ElementAt(index);
  const INT_PTR count = GetCount();
  if (!create && (index < -2 || index >= count || count == 0)) ThrowGraphException(QVGERR_INDEX_RANGE);
  const UINT at = MakeRoom(index);
  if (!IsObjectList()) return ObjectAt(at);
  if (at + 1 == (UINT)CObList::GetCount()) {
    CursorIndex = at;
    CursorPos = CObList::GetTailPosition();
  } else if (at == 0) {
    CursorIndex = 0;
    CursorPos = CObList::GetHeadPosition();
  } else {
    Seek(at);
  }
  return static_cast<QVGraphData*>(CObList::GetAt(CursorPos));
}

QVGraphData* QVGraphDataList::LookUpItem(int index) {
  if (Dynamic_Data) return ElementAt(index);
  if (index < -2 || index >= (int)GetCount() || GetCount() == 0) return nullptr;
  return GetItem(index, FALSE);
}

// In array form a plain item comes back as a temporary copy: changes to it do not reach the list,
// and later calls reuse it. Here -1 and -2 give null.
QVGraphData* QVGraphDataList::ViewItem(int index) {
  if (Dynamic_Data || IsObjectList()) return FindItem(index);
  if (index < 0 || (size_t)index >= Values.size()) return nullptr;
  if (Flags[(size_t)index] & kObjectFlag) return Objects.find((UINT)index)->second;
  if (!PlainViews) PlainViews = std::make_unique<QVGraphData[]>(kPlainViews);
  QVGraphData& view = PlainViews[NextPlainView];
  NextPlainView = (NextPlainView + 1) % kPlainViews;
  view.GetStyle()->Copy(PlainStyle());
  LoadPlainItem(view, (UINT)index);
  return &view;
}

void QVGraphDataList::SetValueOfItem(int index, double value) {
  const UINT at = Dynamic_Data ? 0 : MakeRoom(index);
  if (Dynamic_Data || IsObjectList()) {
    GetItem(index, TRUE)->SetValue(value);
    return;
  }
  BYTE& flags = Flags[at];
  // A second value would widen the hi/lo range beyond the value itself.
  if ((flags & kObjectFlag) || ((flags & kRangedFlag) && !SameBits(Values[at], value))) {
    ObjectAt(at)->SetValue(value);
    return;
  }
  // The old value and flags must be taken out of the range before either is replaced.
  ExcludeFromRange(Values[at], flags);
  Values[at] = value;
  flags = kRangedFlag;
  IncludeInRange(value, flags);
}

// The value and kRangedFlag survive while an item is null, so clearing the flag brings the value
// back into the range.
void QVGraphDataList::SetNullAt(int index, BOOL null) {
  const UINT at = Dynamic_Data ? 0 : MakeRoom(index);
  if (Dynamic_Data || IsObjectList() || (Flags[at] & kObjectFlag)) {
    GetItem(index, TRUE)->SetNull(null);
    return;
  }
  BYTE& flags = Flags[at];
  ExcludeFromRange(Values[at], flags);
  flags = (BYTE)(null ? (flags | kNullFlag) : (flags & ~kNullFlag));
  IncludeInRange(Values[at], flags);
}

// Copying the default style onto a plain item changes nothing, so no object is made for it. In
// array form the index must name an existing item.
void QVGraphDataList::CopyStyleAt(int index, const QVGraphStyle& style) {
  if (Dynamic_Data || IsObjectList()) {
    GetItem(index, FALSE)->GetStyle()->Copy(style);
    return;
  }
  const UINT at = index == -1 ? (UINT)Values.size() - 1 : index == -2 ? 0 : (UINT)index;
  if (!(Flags[at] & kObjectFlag) && style.SameAs(PlainStyle())) return;
  ObjectAt(at)->GetStyle()->Copy(style);
}

void QVGraphDataList::PutObject(UINT index, QVGraphData* item) {
  BYTE& flags = Flags[index];
  if (flags & kObjectFlag) {
    auto found = Objects.find(index);
    delete found->second;
    found->second = item;
    return;
  }
  ExcludeFromRange(Values[index], flags);
  flags = kObjectFlag;
  Objects.emplace(index, item);
}

// Moves the key from to the key to and shifts the others. After rotating 4 items towards the tail,
// (3, 0, 1) sends 3 to 0, 0 to 1 and so on. A second map is built because shifted keys would
// collide with ones not yet moved.
void QVGraphDataList::MoveObjects(UINT from, UINT to, int shift) {
  std::unordered_map<UINT, QVGraphData*> moved;
  moved.reserve(Objects.size());
  for (auto& [index, item] : Objects) {
    moved.emplace(index == from ? to : (UINT)((long long)index + shift), item);
  }
  Objects.swap(moved);
}

// The list takes ownership of the item and deletes the one it replaces. -2 inserts at the head and
// -1 appends.
void QVGraphDataList::SetItem(QVGraphData* item, int index) {
  if (!item) AfxThrowInvalidArgException();
  if (index < -2) ThrowGraphException(QVGERR_INDEX_RANGE);
  if (!IsObjectList() && !Dynamic_Data) {
    const UINT count = (UINT)Values.size();
    if (index == -2) {
      Values.push_front(0.0);
      Flags.push_front(kObjectFlag);
      // Every item moves up one index.
      MoveObjects(count, count, 1);
      // The count passed above is not a key in use, so all objects shifted by one and key 0 is
      // free.
      Objects.emplace(0, item);
      return;
    }
    if (index >= 0 && (UINT)index < count) {
      // Putting the same object back must do nothing, since PutObject would delete it.
      if ((Flags[index] & kObjectFlag) && Objects.find((UINT)index)->second == item) return;
      PutObject((UINT)index, item);
      return;
    }
    // Fills the gap up to the new item: with 3 items and index 5, two null items are added. For a
    // derived list this also switches to nodes, hence the next test.
    if (index >= 0) AppendItems((UINT)index - count);
    if (IsObjectList()) {
      CObList::AddTail(item);
      return;
    }
    Values.push_back(0.0);
    Flags.push_back(kObjectFlag);
    Objects.emplace((UINT)Values.size() - 1, item);
    return;
  }
  if (index == -2) {
    CObList::AddHead(item);
    // The cursor still points at the same node, whose index has grown by one.
    if (CursorPos) ++CursorIndex;
    return;
  }
  if (index == -1) {
    CObList::AddTail(item);
    return;
  }
  if (index < (int)CObList::GetCount()) {
    POSITION pos = Seek((UINT)index);
    CObject* old = CObList::GetAt(pos);
    if (old == item) return;
    CObList::SetAt(pos, item);
    delete old;
    return;
  }
  if (index > 0) GetItem(index - 1, TRUE);
  CObList::AddTail(item);
}

void QVGraphDataList::ShiftValue(double value, BOOL atHead) {
  if (Dynamic_Data) {
    QVGraphDynamicData* buffer = GetDynamicBuffer();
    if (!buffer) ThrowGraphException(QVGERR_NO_DATA_BUFFER);
    buffer->ShiftValue(value, atHead);
    return;
  }
  INT_PTR count = GetCount();
  if (count == 0) return;
  if (!IsObjectList()) {
    // The item that leaves one end enters at the other with the value.
    const UINT last = (UINT)count - 1;
    if (atHead) {
      std::rotate(Values.begin(), Values.end() - 1, Values.end());
      std::rotate(Flags.begin(), Flags.end() - 1, Flags.end());
      if (!Objects.empty()) MoveObjects(last, 0, 1);
    } else {
      std::rotate(Values.begin(), Values.begin() + 1, Values.end());
      std::rotate(Flags.begin(), Flags.begin() + 1, Flags.end());
      if (!Objects.empty()) MoveObjects(0, last, -1);
    }
    SetValueAt(atHead ? 0 : (int)last, value);
    return;
  }
  if (count == 1) {
    static_cast<QVGraphData*>(CObList::GetHead())->SetValue(value);
    CursorIndex = 0;
    CursorPos = CObList::GetHeadPosition();
    return;
  }
  // The cursor keeps its index, so it moves one node before any node goes.
  POSITION cursor = nullptr;
  // After a shift to the head, index i holds the node that was at i - 1. The step is taken before
  // the end node is removed, while the links are intact. If it runs off the end, the cursor
  // restarts at the head.
  if (CursorPos && CursorIndex < (UINT)count) {
    cursor = CursorPos;
    if (atHead)
      CObList::GetPrev(cursor);
    else
      CObList::GetNext(cursor);
  }
  QVGraphData* moved;
  if (atHead) {
    moved = static_cast<QVGraphData*>(CObList::RemoveTail());
    moved->SetValue(value);
    CObList::AddHead(moved);
  } else {
    moved = static_cast<QVGraphData*>(CObList::RemoveHead());
    moved->SetValue(value);
    CObList::AddTail(moved);
  }
  if (!cursor) {
    CursorIndex = 0;
    cursor = CObList::GetHeadPosition();
  }
  CursorPos = cursor;
}

// Takes ownership of the loaded item. A plain one is reduced to its value and flags and then
// deleted.
void QVGraphDataList::AdoptLoaded(QVGraphData* item) {
  if (Dynamic_Data) MakeObjectList();
  if (IsObjectList()) {
    CObList::AddTail(item);
    return;
  }
  if (!IsPlainItem(item)) {
    Values.push_back(0.0);
    Flags.push_back(kObjectFlag);
    Objects.emplace((UINT)Values.size() - 1, item);
    return;
  }
  const BYTE flags = (BYTE)((item->IsNull() ? kNullFlag : 0) | (item->GetHiLoScale()->Clean ? 0 : kRangedFlag));
  Values.push_back(item->GetValue(FALSE));
  Flags.push_back(flags);
  IncludeInRange(Values.back(), flags);
  delete item;
}

// Writes what CObList would write for the same items as objects, a count and then the objects, so
// loading need not know which form was stored. The one scratch item serves all plain items because
// LoadPlainItem resets what differs between them.
void QVGraphDataList::SerializeArrayItems(CArchive& ar) {
  ar.WriteCount(Values.size());
  QVGraphData plain;
  for (UINT i = 0; i < (UINT)Values.size(); ++i) {
    if (Flags[i] & kObjectFlag) {
      ar.WriteObject(Objects.find(i)->second);
      continue;
    }
    ar.WriteNewObject(RUNTIME_CLASS(QVGraphData));
    LoadPlainItem(plain, i);
    plain.Serialize(ar);
  }
}

void QVGraphDataList::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    if (IsObjectList())
      CObList::Serialize(ar);
    else
      SerializeArrayItems(ar);
    AnnotationList.Serialize(ar);
    GraphStyle.Serialize(ar);
    ar << (LONG)Dynamic_Data;
    return;
  }
  RemoveAll();
  DWORD_PTR count = ar.ReadCount();
  while (count--) {
    CObject* item = ar.ReadNewObject(RUNTIME_CLASS(QVGraphData));
    if (!item) ar.ThrowArchive(CArchiveException::badIndex);
    AdoptLoaded(static_cast<QVGraphData*>(item));
  }
  AnnotationList.Serialize(ar);
  GraphStyle.Serialize(ar);
  LONG dynamic;
  ar >> dynamic;
  // A dynamic group is read through its head buffer.
  if (dynamic && !ObjectNodes().CObList::IsEmpty() && !CObList::GetHead()->IsKindOf(RUNTIME_CLASS(QVGraphDynamicData)))
    ar.ThrowArchive(CArchiveException::badClass);
  // Comes after the items are in place, because a dynamic list needs its buffer at the head of the
  // nodes.
  SetDynamic(dynamic);
}
