// Operations that wait for the component base, the data store and the GDI.
#include "lxchart/model/qvgraph.h"

#include "platform/core/exceptions.h"

void QVGraph::Serialize(CArchive&) {}
void QVGraph::ReportSyntaxError(const char*) {}
POSITION QVGraph::AddComponent(QVGraphComponent* component) { return m_components.AddTail((CObject*)component); }
QVGraphComponent* QVGraph::CreateComponent(int, int, LPCRECT, int, int, int, int, int) { return nullptr; }
void QVGraph::RemoveComponentsByName(const char*) {}
QVGraphComponent* QVGraph::FindComponent(const char*) { return nullptr; }
void QVGraph::SerializeComponents(CArchive&) {}
void QVGraph::InvalidateComponents() {}
void QVGraph::SetComponentMinIndex(int, int, int) {}
void QVGraph::SetComponentMaxIndex(int, int, int) {}
void QVGraph::SetComponentMinGroup(int, int, int) {}
void QVGraph::SetComponentMaxGroup(int, int, int) {}
void QVGraph::InvalidateWindow(CWnd*, int updateMode, int argument) {
  m_invalidationPending = TRUE;
  m_updateMode = updateMode;
  m_invalidationArgument = argument;
}
void QVGraph::ReadTemplate(const char*) {}
int QVGraph::ReadCustomTemplateCommand(const char*) { return 0; }
QVGraphComponent* QVGraph::GetComponent(int, int) { return nullptr; }
QVGraphComponent* QVGraph::GetNextComponent(POSITION&, int) { return nullptr; }
POSITION QVGraph::GetFirstComponentPosition(int) { return nullptr; }
void QVGraph::SetCountryCode(int code) { m_countryCode = code; }
QVGraphComponent* QVGraph::GetCurrentComponent() {
  if (!m_currentPosition) AfxThrowInvalidArgException();
  return (QVGraphComponent*)m_components.GetAt(m_currentPosition);
}
void QVGraph::DrawComponents(CDC*, CWnd*) {}
