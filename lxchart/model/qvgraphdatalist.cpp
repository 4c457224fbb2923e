#include "lxchart/model/qvgraphdatalist.h"

#include "lxchart/model/qvgdynamicelement.h"
#include "lxchart/model/qvgraphdynamicdata.h"
#include "lxchart/model/qvgraphexception.h"
#include "platform/core/archive.h"
#include "platform/core/exceptions.h"

IMPLEMENT_SERIAL(QVGraphDataList, CObList, 1)

namespace {
constexpr UINT kElementViews = 8;
}

QVGraphDataList::QVGraphDataList() : CObList(10) { GraphStyle.SetStyleKind(QVG_KIND_DATA); }

QVGraphDataList::QVGraphDataList(const char* text, int code) : CObList(10) { AnnotationList.SetAnnotation(code, text); }

QVGraphDataList::~QVGraphDataList() { RemoveAll(); }

void QVGraphDataList::RemoveAll() {
  while (!IsEmpty()) delete RemoveHead();
  ResetCursor();
}

void QVGraphDataList::ResetCursor() {
  CursorIndex = 0;
  CursorPos = nullptr;
}

void QVGraphDataList::SetDynamic(int dynamic) {
  Dynamic_Data = dynamic;
  if (dynamic && !ElementViews) ElementViews = std::make_unique<QVGDynamicElement[]>(kElementViews);
}

void QVGraphDataList::SetAnnotationText(const char* text, BOOL clearFirst, int code) {
  if (clearFirst) AnnotationList.RemoveAll();
  AnnotationList.SetAnnotation(code, text);
}

QVGraphData* QVGraphDataList::CreateItem() { return new QVGraphData; }

QVGraphDynamicData* QVGraphDataList::GetDynamicBuffer() const {
  if (!Dynamic_Data || IsEmpty()) return nullptr;
  CObject* head = CObList::GetHead();
  return head->IsKindOf(RUNTIME_CLASS(QVGraphDynamicData)) ? static_cast<QVGraphDynamicData*>(head) : nullptr;
}

INT_PTR QVGraphDataList::GetCount() const {
  if (!Dynamic_Data) return CObList::GetCount();
  QVGraphDynamicData* buffer = GetDynamicBuffer();
  if (!buffer) ThrowGraphException(QVGERR_NO_DATA_BUFFER);
  return buffer->GetCount();
}

void QVGraphDataList::AppendItems(UINT count) {
  while (count--) AddTail(CreateItem());
}

POSITION QVGraphDataList::Seek(UINT index) {
  UINT count = (UINT)CObList::GetCount();
  if (CursorIndex >= count || !CursorPos) {
    CursorIndex = 0;
    CursorPos = GetHeadPosition();
  }
  POSITION pos;
  UINT fromHead = index, fromTail = count - 1 - index;
  UINT fromCursor = index > CursorIndex ? index - CursorIndex : CursorIndex - index;
  if (fromCursor < fromHead && fromCursor < fromTail) {
    pos = CursorPos;
    for (UINT i = CursorIndex; i < index; ++i) GetNext(pos);
    for (UINT i = CursorIndex; i > index; --i) GetPrev(pos);
  } else if (fromHead <= fromTail) {
    pos = GetHeadPosition();
    for (UINT i = 0; i < index; ++i) GetNext(pos);
  } else {
    pos = GetTailPosition();
    for (UINT i = count - 1; i > index; --i) GetPrev(pos);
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
  QVGDynamicElement& view = ElementViews[NextView];
  NextView = (NextView + 1) % kElementViews;
  view.Bind(buffer, index);
  return &view;
}

QVGraphData* QVGraphDataList::GetItem(int index, BOOL create) {
  if (Dynamic_Data) return ElementAt(index);
  if (index < -2) ThrowGraphException(QVGERR_INDEX_RANGE);
  if (index < 0) {
    if (IsEmpty()) {
      if (!create) ThrowGraphException(QVGERR_INDEX_RANGE);
      AppendItems(1);
    }
    if (index == -1) {
      CursorIndex = (UINT)CObList::GetCount() - 1;
      CursorPos = GetTailPosition();
    } else {
      CursorIndex = 0;
      CursorPos = GetHeadPosition();
    }
    return static_cast<QVGraphData*>(GetAt(CursorPos));
  }
  UINT count = (UINT)CObList::GetCount();
  if ((UINT)index >= count) {
    if (!create) ThrowGraphException(QVGERR_INDEX_RANGE);
    AppendItems((UINT)index + 1 - count);
    CursorIndex = (UINT)index;
    CursorPos = GetTailPosition();
    return static_cast<QVGraphData*>(GetAt(CursorPos));
  }
  return static_cast<QVGraphData*>(GetAt(Seek((UINT)index)));
}

QVGraphData* QVGraphDataList::LookUpItem(int index) {
  if (Dynamic_Data) return ElementAt(index);
  if (index < -2 || IsEmpty() || index >= (int)CObList::GetCount()) return nullptr;
  return GetItem(index, FALSE);
}

void QVGraphDataList::SetItem(QVGraphData* item, int index) {
  if (!item) AfxThrowInvalidArgException();
  if (index < -2) ThrowGraphException(QVGERR_INDEX_RANGE);
  if (index == -2) {
    AddHead(item);
    if (CursorPos) ++CursorIndex;
    return;
  }
  if (index == -1) {
    AddTail(item);
    return;
  }
  if (index < (int)CObList::GetCount()) {
    POSITION pos = Seek((UINT)index);
    CObject* old = GetAt(pos);
    if (old == item) return;
    SetAt(pos, item);
    delete old;
    return;
  }
  if (index > 0) GetItem(index - 1, TRUE);
  AddTail(item);
}

void QVGraphDataList::ShiftValue(double value, BOOL atHead) {
  if (Dynamic_Data) {
    QVGraphDynamicData* buffer = GetDynamicBuffer();
    if (!buffer) ThrowGraphException(QVGERR_NO_DATA_BUFFER);
    buffer->ShiftValue(value, atHead);
    return;
  }
  INT_PTR count = CObList::GetCount();
  if (count == 0) return;
  if (count == 1) {
    static_cast<QVGraphData*>(CObList::GetHead())->SetValue(value);
    CursorIndex = 0;
    CursorPos = GetHeadPosition();
    return;
  }
  // The cursor keeps its index, so it moves one node before any node goes.
  POSITION cursor = nullptr;
  if (CursorPos && CursorIndex < (UINT)count) {
    cursor = CursorPos;
    if (atHead)
      GetPrev(cursor);
    else
      GetNext(cursor);
  }
  QVGraphData* moved;
  if (atHead) {
    moved = static_cast<QVGraphData*>(RemoveTail());
    moved->SetValue(value);
    AddHead(moved);
  } else {
    moved = static_cast<QVGraphData*>(RemoveHead());
    moved->SetValue(value);
    AddTail(moved);
  }
  if (!cursor) {
    CursorIndex = 0;
    cursor = GetHeadPosition();
  }
  CursorPos = cursor;
}

void QVGraphDataList::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CObList::Serialize(ar);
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
    AddTail(item);
  }
  AnnotationList.Serialize(ar);
  GraphStyle.Serialize(ar);
  LONG dynamic;
  ar >> dynamic;
  // A dynamic group is read through its head buffer.
  if (dynamic && !IsEmpty() && !CObList::GetHead()->IsKindOf(RUNTIME_CLASS(QVGraphDynamicData)))
    ar.ThrowArchive(CArchiveException::badClass);
  SetDynamic(dynamic);
}
