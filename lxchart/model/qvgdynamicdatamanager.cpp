#include "lxchart/model/qvgdynamicdatamanager.h"

#include "lxchart/model/qvgraphdynamicdata.h"
#include "lxchart/model/qvgraphexception.h"

IMPLEMENT_SERIAL(QVGDynamicDataManager, QVGDataManager, VERSIONABLE_SCHEMA | 1)

QVGraphDataList* QVGDynamicDataManager::CreateDataList() {
  auto* list = new QVGraphDataList;
  auto* buffer = new QVGraphDynamicData;
  list->AddTail(buffer);
  list->SetDynamic(1);
  buffer->SetHiLo(FALSE);
  buffer->SetBufferSize(500);
  buffer->SetGrowSize(100);
  buffer->SetCyclic(FALSE);
  buffer->SetNull(0);
  return list;
}

CScale* QVGDynamicDataManager::GetScale(CScale* out, BOOL hiLo) {
  out->Reset();
  for (POSITION pos = Groups.GetHeadPosition(); pos;) {
    QVGraphDynamicData* buffer = static_cast<QVGraphDataList*>(Groups.GetNext(pos))->GetDynamicBuffer();
    if (!buffer) ThrowGraphException(QVGERR_GRAPH_CLASS);
    for (UINT i = 0; i < buffer->GetCount(); ++i) {
      if (hiLo) {
        CScale range;
        buffer->GetElementHiLo(i, &range);
        out->Include(range.Max);
        out->Include(range.Min);
      } else {
        out->Include(buffer->GetElementValue(i));
      }
    }
  }
  return out;
}

int QVGDynamicDataManager::GetIndexCount() {
  UINT largest = 0;
  for (POSITION pos = Groups.GetHeadPosition(); pos;) {
    QVGraphDynamicData* buffer = static_cast<QVGraphDataList*>(Groups.GetNext(pos))->GetDynamicBuffer();
    if (buffer && buffer->GetCount() > largest) largest = buffer->GetCount();
  }
  return (int)largest;
}

CString QVGDynamicDataManager::GetItemAnnotation(int group, int index, int code) {
  if (Groups.IsEmpty()) return CString();
  QVGraphDataList* list = GetGroup(group, FALSE);
  if (list->IsEmpty()) return CString();
  return list->GetItem(index, TRUE)->GetAnnotation(code);
}

double QVGDynamicDataManager::GetBufferTotal(int group) {
  group = ResolveGroup(group);
  if (Groups.IsEmpty() || group >= GetGroupCount()) return 0.0;
  QVGraphDynamicData* buffer = GetGroup(group, FALSE)->GetDynamicBuffer();
  if (!buffer) ThrowGraphException(QVGERR_NO_DATA_BUFFER);
  double total = 0.0;
  for (UINT i = 0; i < buffer->GetCount(); ++i) total += buffer->GetElementValue(i);
  return total;
}

QVGraphDynamicData* QVGDynamicDataManager::PlaceWrite(int index, int group) {
  QVGraphDynamicData* buffer = GetGroup(group, TRUE)->GetDynamicBuffer();
  if (!buffer) ThrowGraphException(QVGERR_NO_DATA_BUFFER);
  if (index == -1)
    index = buffer->GetCount() ? (int)buffer->GetCount() - 1 : 0;
  else if (index == -2)
    index = 0;
  else if (index < 0)
    ThrowGraphException(QVGERR_INDEX_RANGE);
  return buffer->SetWritePosition(index) ? buffer : nullptr;
}

void QVGDynamicDataManager::AddIntValue(int index, int group, int value) {
  if (QVGraphDynamicData* buffer = PlaceWrite(index, group)) buffer->AddIntValue(value);
}

void QVGDynamicDataManager::AddCharValue(int index, int group, char value) {
  if (QVGraphDynamicData* buffer = PlaceWrite(index, group)) buffer->AddCharValue(value);
}

void QVGDynamicDataManager::AddDynamicValue(int index, int group, double value) {
  if (QVGraphDynamicData* buffer = PlaceWrite(index, group)) buffer->SetValue(value);
}
