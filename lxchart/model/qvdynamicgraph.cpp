#include "lxchart/model/qvdynamicgraph.h"

#include "lxchart/model/qvgdynamicdatamanager.h"

IMPLEMENT_SERIAL(QVDynamicGraph, QVGraph, VERSIONABLE_SCHEMA | 0)

QVDynamicGraph::QVDynamicGraph() { SetDataManager(new QVGDynamicDataManager, TRUE); }

QVDynamicGraph::QVDynamicGraph(QVGDataManager* manager, BOOL owned) : QVGraph(manager, owned) {}

QVGDynamicDataManager* QVDynamicGraph::DynamicManager() {
  QVGDataManager* manager = GetDataManager();
  return manager && manager->IsKindOf(RUNTIME_CLASS(QVGDynamicDataManager)) ? static_cast<QVGDynamicDataManager*>(manager)
                                                                             : nullptr;
}

CString QVDynamicGraph::GetDataText(int group, int index, int countryCode) {
  return QVGraph::GetDataText(group, index, countryCode);
}

void QVDynamicGraph::SetDynamicDataText(int index, int group, const char* text) {
  if (QVGDataManager* manager = GetDataManager()) manager->SetItemAnnotation(index, group, text);
}

void QVDynamicGraph::AddCharValue(int index, int group, char value) {
  if (QVGDynamicDataManager* manager = DynamicManager()) manager->AddCharValue(index, group, value);
}

void QVDynamicGraph::AddIntValue(int index, int group, int value) {
  if (QVGDynamicDataManager* manager = DynamicManager()) manager->AddIntValue(index, group, value);
}

void QVDynamicGraph::AddDynamicValue(int index, int group, double value) {
  if (QVGDynamicDataManager* manager = DynamicManager()) manager->AddDynamicValue(index, group, value);
}
