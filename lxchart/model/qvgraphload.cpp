#include "lxchart/model/qvgraphload.h"

#include "lxchart/model/qvgdynamicdatamanager.h"
#include "lxchart/model/qvgraphdatalist.h"

QVGraphLoad::QVGraphLoad(QVGraph& chart)
    : style(chart.m_style),
      backgroundDraw(chart.m_backgroundDraw),
      isEmpty(chart.m_isEmpty),
      defaultGroup(chart.m_manager ? chart.m_manager->GetDefaultGroup() : 0),
      countryCode(chart.m_countryCode),
      m_chart(chart) {}

QVGraphLoad::~QVGraphLoad() {
  while (!groups.IsEmpty()) delete static_cast<QVGraphDataList*>(groups.RemoveHead());
}

QVGDataManager& QVGraphLoad::Manager() {
  if (m_chart.m_manager) return *m_chart.m_manager;
  if (!m_newManager)
    m_newManager.reset(m_chart.IsDynamic() ? new QVGDynamicDataManager : new QVGDataManager);
  return *m_newManager;
}

void QVGraphLoad::Commit() {
  QVGraph& g = m_chart;
  QVGDataManager& manager = Manager();
  if (m_newManager) {
    g.m_manager = m_newManager.release();
    g.m_managerOwned = TRUE;
  }
  g.m_style = style;
  if (annotationsRead) {
    QVGraphAnnotationList* texts = manager.GetAnnotationList();
    texts->RemoveAll();
    texts->AddTail(&annotations);
    annotations.CObList::RemoveAll();
  }
  g.m_backgroundDraw = backgroundDraw;
  g.m_isEmpty = isEmpty;
  manager.SetDefaultGroup(defaultGroup);
  if (groupsRead) {
    CPtrList* chartGroups = manager.GetGroupList();
    while (!chartGroups->IsEmpty()) delete static_cast<QVGraphDataList*>(chartGroups->RemoveHead());
    chartGroups->AddTail(&groups);
    groups.RemoveAll();
    manager.ResetGroupCursor();
  }
  g.m_countryCode = countryCode;
  g.m_componentsInvalidated = TRUE;
}
