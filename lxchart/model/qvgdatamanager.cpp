#include "lxchart/model/qvgdatamanager.h"

#include "lxchart/model/qvgraphexception.h"
#include "platform/core/archive.h"
#include "platform/core/exceptions.h"

IMPLEMENT_SERIAL(QVGDataManager, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

struct ValueSum {
  double total = 0.0;
  long long values = 0;
  void Add(double value, BOOL null) {
    if (null) return;
    total += value;
    ++values;
  }
  // A group without values averages 0.0, which drawing code can use.
  double Average() const { return values ? total / (double)values : 0.0; }
  // Adds the values of items first..last of the group.
  void AddItems(QVGraphDataList* list, INT_PTR first, INT_PTR last) {
    list->VisitValues(first, last, [this](double value, BOOL null, QVGraphData*) { Add(value, null); });
  }
};

}  // namespace

QVGDataManager::QVGDataManager() { DefaultStyle.SetStyleKind(QVG_KIND_DATA); }

QVGDataManager::~QVGDataManager() {
  GraphAnnotationList.RemoveAll();
  DeleteGroups();
}

void QVGDataManager::DeleteGroups() {
  while (!Groups.IsEmpty()) delete static_cast<QVGraphDataList*>(Groups.RemoveHead());
  ResetGroupCursor();
}

QVGraphDataList* QVGDataManager::CreateDataList() { return new QVGraphDataList; }

void QVGDataManager::RemoveAll() {
  GraphAnnotationList.RemoveAll();
  DeleteGroups();
}

void QVGDataManager::ResetGroupCursor() {
  GroupCursorPos = nullptr;
  GroupCursorIndex = 0;
}

POSITION QVGDataManager::SeekGroup(UINT group) {
  UINT count = (UINT)Groups.GetCount();
  if (GroupCursorIndex >= count || !GroupCursorPos) {
    GroupCursorIndex = 0;
    GroupCursorPos = Groups.GetHeadPosition();
  }
  POSITION pos;
  UINT fromHead = group, fromTail = count - 1 - group;
  UINT fromCursor = group > GroupCursorIndex ? group - GroupCursorIndex : GroupCursorIndex - group;
  if (fromCursor < fromHead && fromCursor < fromTail) {
    pos = GroupCursorPos;
    for (UINT i = GroupCursorIndex; i < group; ++i) Groups.GetNext(pos);
    for (UINT i = GroupCursorIndex; i > group; --i) Groups.GetPrev(pos);
  } else if (fromHead <= fromTail) {
    pos = Groups.GetHeadPosition();
    for (UINT i = 0; i < group; ++i) Groups.GetNext(pos);
  } else {
    pos = Groups.GetTailPosition();
    for (UINT i = count - 1; i > group; --i) Groups.GetPrev(pos);
  }
  GroupCursorIndex = group;
  GroupCursorPos = pos;
  return pos;
}

QVGraphDataList* QVGDataManager::GetGroup(int group, BOOL create) {
  // Values are mostly set group by group: the cursor names the group already.
  if (GroupCursorPos && group >= 0 && (UINT)group == GroupCursorIndex && group < GetGroupCount()) {
    auto* list = static_cast<QVGraphDataList*>(Groups.GetAt(GroupCursorPos));
    if (!IsHidden(list)) return list;
  }
  return LocateGroup(group, create);
}

QVGraphDataList* QVGDataManager::LocateGroup(int group, BOOL create) {
  if (group < 0) ThrowGraphException(QVGERR_GROUP_RANGE);
  QVGraphDataList* list;
  if (group >= GetGroupCount()) {
    if (!create) ThrowGraphException(QVGERR_GROUP_RANGE);
    while (GetGroupCount() <= group) Groups.AddTail(CreateDataList());
    GroupCursorIndex = (UINT)group;
    GroupCursorPos = Groups.GetTailPosition();
    list = static_cast<QVGraphDataList*>(Groups.GetTail());
  } else {
    list = static_cast<QVGraphDataList*>(Groups.GetAt(SeekGroup((UINT)group)));
  }
  if (IsHidden(list)) ThrowGraphException(QVGERR_GROUP_RANGE);
  return list;
}

QVGraphDataList* QVGDataManager::FindGroup(int group) {
  if (group < 0 || group >= GetGroupCount()) return nullptr;
  auto* list = static_cast<QVGraphDataList*>(Groups.GetAt(SeekGroup((UINT)group)));
  return IsHidden(list) ? nullptr : list;
}

QVGraphData* QVGDataManager::GetItem(int index, int group) {
  QVGraphDataList* list = FindGroup(group);
  QVGraphData* item = list ? list->FindItem(index) : nullptr;
  return item ? item : &DummyItem;
}

QVGraphData* QVGDataManager::ReadItem(int index, int group) {
  QVGraphDataList* list = FindGroup(group);
  QVGraphData* item = list ? list->ViewItem(index) : nullptr;
  return item ? item : &DummyItem;
}

QVGraphData* QVGDataManager::GetOrCreateItem(int index, int group) { return GetGroup(group, TRUE)->GetItem(index, TRUE); }

void QVGDataManager::SetValue(int index, int group, double value, BOOL useDefaultStyle) {
  QVGraphDataList* list = GetGroup(group, TRUE);
  list->SetValueAt(index, value);
  if (useDefaultStyle) list->CopyStyleAt(index, DefaultStyle);
}

void QVGDataManager::SetItemAnnotation(int index, int group, const char* text) {
  GetOrCreateItem(index, group)->SetAnnotation(1, text);
}

void QVGDataManager::SetGroupAnnotation(int group, const char* text, BOOL replaceAll) {
  GetGroup(group, TRUE)->SetAnnotationText(text, replaceAll, 1);
}

void QVGDataManager::ShiftValue(int group, double value, BOOL atHead) { GetGroup(group, TRUE)->ShiftValue(value, atHead); }

int QVGDataManager::GetItemCount(int group, BOOL create) { return (int)GetGroup(group, create)->GetCount(); }

CString QVGDataManager::GetGroupAnnotation(int group, int code) {
  if (group >= GetGroupCount()) return CString();
  return GetGroup(group, FALSE)->GetAnnotation(code);
}

CString QVGDataManager::GetItemAnnotation(int group, int index, int code) {
  if (group >= GetGroupCount()) return CString();
  // A plain item is read without an object; an index outside the group
  // raises as GetItem does.
  QVGraphDataList* list = GetGroup(group, FALSE);
  QVGraphData* item = list->ViewItem(index);
  return (item ? item : list->GetItem(index, FALSE))->GetAnnotation(code);
}

CScale* QVGDataManager::GetScale(CScale* out, BOOL hiLo) {
  out->Reset();
  for (POSITION pos = Groups.GetHeadPosition(); pos;) {
    auto* list = static_cast<QVGraphDataList*>(Groups.GetNext(pos));
    list->VisitValues(0, list->GetCount() - 1, [&](double value, BOOL, QVGraphData* item) {
      if (hiLo && item) {
        CScale range;
        item->GetHiLoValue(&range);
        out->Include(range.Max);
        out->Include(range.Min);
      } else {
        // A plain item's hi/lo range is its value.
        out->Include(value);
      }
    });
  }
  return out;
}

int QVGDataManager::GetIndexCount() {
  INT_PTR largest = 0;
  for (POSITION pos = Groups.GetHeadPosition(); pos;) {
    INT_PTR count = static_cast<QVGraphDataList*>(Groups.GetNext(pos))->GetCount();
    if (count > largest) largest = count;
  }
  return (int)largest;
}

double QVGDataManager::GetGroupTotal(int group) {
  group = ResolveGroup(group);
  if (group >= GetGroupCount()) return 0.0;
  QVGraphDataList* list = GetGroup(group, FALSE);
  ValueSum sum;
  sum.AddItems(list, 0, list->GetCount() - 1);
  return sum.total;
}

double QVGDataManager::GetGroupAverage(int group) {
  if (group >= GetGroupCount()) return 0.0;
  QVGraphDataList* list = GetGroup(group, FALSE);
  ValueSum sum;
  sum.AddItems(list, 0, list->GetCount() - 1);
  return sum.Average();
}

double QVGDataManager::GetIndexRangeAverage(int firstIndex, int lastIndex, int group) {
  if (group >= GetGroupCount()) return 0.0;
  QVGraphDataList* list = GetGroup(group, FALSE);
  INT_PTR count = list->GetCount();
  if (firstIndex >= count) return 0.0;
  INT_PTR first = firstIndex < 0 ? 0 : firstIndex;
  INT_PTR last = lastIndex < count - 1 ? lastIndex : count - 1;
  ValueSum sum;
  sum.AddItems(list, first, last);
  return sum.Average();
}

double QVGDataManager::GetRangeTotal(int firstGroup, int firstIndex, int lastGroup, int lastIndex) {
  int groups = GetGroupCount();
  if (firstGroup > groups - 1) return 0.0;
  if (lastGroup > groups - 1) lastGroup = groups - 1;
  ValueSum sum;
  for (int g = firstGroup; g <= lastGroup; ++g) {
    QVGraphDataList* list = GetGroup(g, FALSE);
    INT_PTR count = list->GetCount();
    if (count - 1 < firstIndex) continue;
    INT_PTR first = firstIndex < 0 ? 0 : firstIndex;
    INT_PTR last = lastIndex < count - 1 ? lastIndex : count - 1;
    sum.AddItems(list, first, last);
  }
  return sum.total;
}

double QVGDataManager::GetIndexTotal(int index, int firstGroup, int lastGroup) {
  if (index >= GetIndexCount()) ThrowGraphException(QVGERR_INDEX_RANGE);
  int groups = GetGroupCount();
  if (firstGroup == 0 && lastGroup == 0) lastGroup = groups - 1;
  if (firstGroup >= groups) return 0.0;
  if (lastGroup > groups - 1) lastGroup = groups - 1;
  double total = 0.0;
  for (int g = firstGroup; g <= lastGroup; ++g) total += ReadItem(index, g)->GetValue(FALSE);
  return total;
}

double QVGDataManager::GetGrandTotal() {
  ValueSum sum;
  for (POSITION pos = Groups.GetHeadPosition(); pos;) {
    auto* list = static_cast<QVGraphDataList*>(Groups.GetNext(pos));
    sum.AddItems(list, 0, list->GetCount() - 1);
  }
  return sum.total;
}

void QVGDataManager::ApplyStyle(int firstGroup, int lastGroup, int firstIndex, int lastIndex,
                                const QVGraphStyle* style, BOOL groupStyleToo) {
  int groups = GetGroupCount();
  if (lastGroup == -1 || lastGroup > groups - 1) lastGroup = groups - 1;
  if (lastIndex == -1) lastIndex = GetIndexCount() - 1;
  if (firstGroup == -1) firstGroup = 0;
  if (firstIndex == -1) firstIndex = 0;
  for (int g = firstGroup; g <= lastGroup; ++g) {
    QVGraphDataList* list = FindGroup(g);
    if (!list) continue;
    if (groupStyleToo) list->GetStyle()->Copy(*style);
    INT_PTR count = list->GetCount();
    if (firstIndex < 0) continue;
    INT_PTR last = lastIndex < count - 1 ? lastIndex : count - 1;
    for (INT_PTR i = firstIndex; i <= last; ++i) list->CopyStyleAt((int)i, *style);
  }
}

void QVGDataManager::Serialize(CArchive& ar) {
  GraphAnnotationList.Serialize(ar);
  if (ar.IsStoring()) {
    ar << (DWORD)Groups.GetCount();
    for (POSITION pos = Groups.GetHeadPosition(); pos;) static_cast<QVGraphDataList*>(Groups.GetNext(pos))->Serialize(ar);
    return;
  }
  DWORD count;
  ar >> count;
  if (count > ar.GetRemaining()) ar.ThrowArchive(CArchiveException::endOfFile);
  DeleteGroups();
  while (count--) {
    QVGraphDataList* list = CreateDataList();
    try {
      list->Serialize(ar);
    } catch (...) {
      delete list;
      throw;
    }
    Groups.AddTail(list);
  }
}
