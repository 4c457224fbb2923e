// The chart's data operations: forwarders to the data manager. With no
// manager, queries answer 0, empty texts or NULL and setters do nothing.
#include "lxchart/model/cscale.h"
#include "lxchart/model/qvgdatamanager.h"
#include "lxchart/model/qvgraph.h"

void QVGraph::SetValue(int index, int group, double value, int useDefaultStyle) {
  if (!m_manager) return;
  m_manager->SetValue(index, group, value, useDefaultStyle);
  m_isEmpty = FALSE;
}

void QVGraph::SetDataText(int index, int group, const char* text) {
  if (!m_manager) return;
  m_manager->SetItemAnnotation(index, group, text);
  InvalidateComponents();
}

void QVGraph::SetGroupText(int group, const char* text, int replaceAll) {
  if (!m_manager) return;
  m_manager->SetGroupAnnotation(group, text, replaceAll);
  InvalidateComponents();
}

void QVGraph::SetLabelText(const char* text, int countryCode) {
  if (m_manager) m_manager->SetAnnotation(text, countryCode);
}

void QVGraph::ApplyStyleRange(int firstIndex, int lastIndex, int firstGroup, int lastGroup, const QVGraphStyle* style,
                              BOOL groupStyleToo) {
  if (!m_manager) return;
  m_manager->ApplyStyle(firstGroup, lastGroup, firstIndex, lastIndex, style, groupStyleToo);
  InvalidateComponents();
}

void QVGraph::SetDefaultDataStyle(const QVGraphStyle& style) {
  if (m_manager) m_manager->SetDefaultStyle(style);
}

QVGraphStyle* QVGraph::GetDefaultDataStyle() { return m_manager ? m_manager->GetDefaultStyle() : nullptr; }

void QVGraph::ShiftValue(int group, double value, BOOL atHead) {
  if (m_manager) m_manager->ShiftValue(group, value, atHead);
}

void QVGraph::ClearData() {
  if (m_manager) m_manager->RemoveAll();
}

void QVGraph::ResetDataCursor() {
  if (m_manager) m_manager->ResetGroupCursor();
}

QVGraphDataList* QVGraph::NewDataList() { return m_manager ? m_manager->CreateDataList() : nullptr; }

void QVGraph::SetDataManager(QVGDataManager* manager, BOOL owned) {
  // Installing the manager the chart already has only changes who owns it.
  if (manager != m_manager && m_managerOwned) delete m_manager;
  m_manager = manager;
  m_managerOwned = owned;
  InvalidateComponents();
}

double QVGraph::GetValue(int index, int group) { return m_manager ? m_manager->GetValue(index, group) : 0.0; }

QVGraphData* QVGraph::GetDataItem(int index, int group) {
  return m_manager ? m_manager->GetOrCreateItem(index, group) : nullptr;
}

QVGraphData* QVGraph::FindDataItem(int index, int group) { return m_manager ? m_manager->GetItem(index, group) : nullptr; }

QVGraphData* QVGraph::ReadDataItem(int index, int group) {
  return m_manager ? m_manager->ReadItem(index, group) : nullptr;
}

QVGraphDataList* QVGraph::FindGroup(int group) { return m_manager ? m_manager->FindGroup(group) : nullptr; }

QVGraphDataList* QVGraph::GetGroup(int group, BOOL create) {
  return m_manager ? m_manager->GetGroup(group, create) : nullptr;
}

int QVGraph::GetGroupSize(int group, BOOL create) { return m_manager ? m_manager->GetItemCount(group, create) : 0; }
int QVGraph::GetGroupCount() { return m_manager ? m_manager->GetGroupCount() : 0; }
int QVGraph::GetIndexCount() { return m_manager ? m_manager->GetIndexCount() : 0; }
CPtrList* QVGraph::GetGroupList() { return m_manager ? m_manager->GetGroupList() : nullptr; }
POSITION QVGraph::GetFirstGroupPosition() { return m_manager ? m_manager->GetFirstGroupPosition() : nullptr; }

QVGraphDataList* QVGraph::GetNextGroup(POSITION& pos) {
  if (!m_manager) {
    pos = nullptr;
    return nullptr;
  }
  return m_manager->GetNextGroup(pos);
}

QVGraphAnnotationList* QVGraph::GetLabelList() { return m_manager ? m_manager->GetAnnotationList() : nullptr; }

void QVGraph::GetDataRange(CScale* out, BOOL hiLo) {
  if (m_manager)
    m_manager->GetScale(out, hiLo);
  else
    *out = CScale();
}

double QVGraph::GetTotal() { return m_manager ? m_manager->GetGrandTotal() : 0.0; }
double QVGraph::GetGroupTotal(int group) { return m_manager ? m_manager->GetGroupTotal(group) : 0.0; }

double QVGraph::GetRangeTotal(int firstGroup, int firstIndex, int lastGroup, int lastIndex) {
  return m_manager ? m_manager->GetRangeTotal(firstGroup, firstIndex, lastGroup, lastIndex) : 0.0;
}

double QVGraph::GetIndexTotal(int index, int firstGroup, int lastGroup) {
  return m_manager ? m_manager->GetIndexTotal(index, firstGroup, lastGroup) : 0.0;
}

double QVGraph::GetAverage(int firstIndex, int lastIndex, int group) {
  return m_manager ? m_manager->GetIndexRangeAverage(firstIndex, lastIndex, group) : 0.0;
}

double QVGraph::GetGroupAverage(int group) { return m_manager ? m_manager->GetGroupAverage(group) : 0.0; }

CString QVGraph::GetLabelText(int countryCode) { return m_manager ? m_manager->GetAnnotation(countryCode) : CString(); }

CString QVGraph::GetGroupText(int group, int countryCode) {
  return m_manager ? m_manager->GetGroupAnnotation(group, countryCode) : CString();
}

CString QVGraph::GetDataText(int group, int index, int countryCode) {
  return m_manager ? m_manager->GetItemAnnotation(group, index, countryCode) : CString();
}

void QVGraph::ParseData(const char* text) {
  if (!m_isEmpty) ResetChart();
  if (!m_manager) return;
  m_manager->ParseData(text);
  InvalidateComponents();
  m_isEmpty = FALSE;
}
