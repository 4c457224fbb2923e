// Operations that wait for the component base, the data store and the GDI.
#include "lxchart/model/qvgraph.h"

#include "platform/core/exceptions.h"

void QVGraph::Serialize(CArchive&) {}
void QVGraph::ReportSyntaxError(const char*) {}
void QVGraph::PrepareSurface(CDC* dc, CWnd* wnd) {
  m_drawDC = dc;
  m_drawWnd = wnd;
  m_inDraw = FALSE;
}
HFONT QVGraph::GetFont(const char*, int, int, int, HDC) { return nullptr; }
POSITION QVGraph::AddComponent(QVGraphComponent* component) { return m_components.AddTail((CObject*)component); }
QVGraphComponent* QVGraph::CreateComponent(int, int, LPCRECT, int, int, int, int, int) { return nullptr; }
CPen* QVGraph::GetPen(int, int, COLORREF) { return nullptr; }
void QVGraph::RemoveComponentsByName(const char*) {}
QVGraphComponent* QVGraph::FindComponent(const char*) { return nullptr; }
void QVGraph::CreateDefaultPalette(CPalette*) {}
void QVGraph::SerializeComponents(CArchive&) {}
void QVGraph::AddPointFeedback(int, int, int, int) {}
void QVGraph::AddPointFeedbackEx(int, int, int, int, int) {}
void QVGraph::SetClipPolygon(POINT*, int, int) {}
void QVGraph::SetClipRectPath(int, int, int, int, int) {}
void QVGraph::PopClipRegion() {}
void QVGraph::PushClipRegion() {}
void QVGraph::PrintBanded(CDC*, CWnd*) {}
CSize* QVGraph::GetSurfaceSize(CSize* size) {
  if (m_explicitSurfaceSet)
    size->SetSize(m_explicitSurface.Width(), m_explicitSurface.Height());
  else
    size->SetSize(200, 150);
  return size;
}
void QVGraph::AddRectFeedback(int, int, int, int, int, int) {}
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
void QVGraph::DrawGraph(CDC*, CWnd*) {}
QVGraphFeedback* QVGraph::HitTest(int, int) { return nullptr; }
void QVGraph::AddPolygonFeedback(POINT*, int, int, int) {}
QVGraphComponent* QVGraph::GetComponent(int, int) { return nullptr; }
QVGraphComponent* QVGraph::GetNextComponent(POSITION&, int) { return nullptr; }
POSITION QVGraph::GetFirstComponentPosition(int) { return nullptr; }
void QVGraph::SetCountryCode(int code) { m_countryCode = code; }
void QVGraph::AlignSurface(RECT*, RECT) {}
QVGraphComponent* QVGraph::GetCurrentComponent() {
  if (!m_currentPosition) AfxThrowInvalidArgException();
  return (QVGraphComponent*)m_components.GetAt(m_currentPosition);
}
BOOL QVGraph::IsAnyChartDrawing() { return FALSE; }
