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
void QVGraph::SetDefaultDataStyle(const QVGraphStyle&) {}
QVGraphStyle* QVGraph::GetDefaultDataStyle() { return nullptr; }
void QVGraph::RemoveComponentsByName(const char*) {}
QVGraphComponent* QVGraph::FindComponent(const char*) { return nullptr; }
void QVGraph::CreateDefaultPalette(CPalette*) {}
void QVGraph::SerializeComponents(CArchive&) {}
void QVGraph::AddPointFeedback(int, int, int, int) {}
void QVGraph::AddPointFeedbackEx(int, int, int, int, int) {}
void QVGraph::ClearData() {}
void QVGraph::ResetDataCursor() {}
void QVGraph::SetClipPolygon(POINT*, int, int) {}
void QVGraph::SetClipRectPath(int, int, int, int, int) {}
void QVGraph::PopClipRegion() {}
void QVGraph::PushClipRegion() {}
void QVGraph::PrintBanded(CDC*, CWnd*) {}
QVGraphDataList* QVGraph::NewDataList() { return nullptr; }
QVGraphData* QVGraph::FindDataItem(int, int) { return nullptr; }
QVGraphData* QVGraph::GetDataItem(int, int) { return nullptr; }
CSize* QVGraph::GetSurfaceSize(CSize* size) {
  if (m_explicitSurfaceSet)
    size->SetSize(m_explicitSurface.Width(), m_explicitSurface.Height());
  else
    size->SetSize(200, 150);
  return size;
}
void QVGraph::SetDataManager(QVGDataManager*, BOOL) {}
void QVGraph::ShiftValue(int, double, BOOL) {}
void QVGraph::AddRectFeedback(int, int, int, int, int, int) {}
void QVGraph::InvalidateComponents() {}
void QVGraph::ApplyStyleRange(int, int, int, int, const QVGraphStyle*, BOOL) {}
void QVGraph::SetComponentMinIndex(int, int, int) {}
void QVGraph::SetComponentMaxIndex(int, int, int) {}
void QVGraph::SetComponentMinGroup(int, int, int) {}
void QVGraph::SetComponentMaxGroup(int, int, int) {}
double QVGraph::GetAverage(int, int, int) { return 0.0; }
double QVGraph::GetGroupAverage(int) { return 0.0; }
double QVGraph::GetIndexTotal(int, int, int) { return 0.0; }
void QVGraph::RemoveAllComponents() {}
void QVGraph::SetLabelText(const char*, int) {}
void QVGraph::InvalidateWindow(CWnd*, int updateMode, int argument) {
  m_invalidationPending = TRUE;
  m_updateMode = updateMode;
  m_invalidationArgument = argument;
}
void QVGraph::ParseData(const char*) {}
void QVGraph::ResetChart() {}
double QVGraph::GetGroupTotal(int) { return 0.0; }
double QVGraph::GetRangeTotal(int, int, int, int) { return 0.0; }
int QVGraph::GetGroupSize(int, BOOL) { return 0; }
void QVGraph::ReadTemplate(const char*) {}
int QVGraph::ReadCustomTemplateCommand(const char*) { return 0; }
CString QVGraph::GetGroupText(int, int) { return CString(); }
CString QVGraph::GetDataText(int, int, int) { return CString(); }
CString QVGraph::GetLabelText(int) { return CString(); }
int QVGraph::GetGroupCount() { return 0; }
int QVGraph::GetIndexCount() { return 0; }
void QVGraph::GetDataRange(CScale*, BOOL) {}
QVGraphDataList* QVGraph::GetGroup(int, BOOL) { return nullptr; }
void QVGraph::DrawGraph(CDC*, CWnd*) {}
QVGraphFeedback* QVGraph::HitTest(int, int) { return nullptr; }
void QVGraph::AddPolygonFeedback(POINT*, int, int, int) {}
double QVGraph::GetTotal() { return 0.0; }
QVGraphAnnotationList* QVGraph::GetLabelList() { return nullptr; }
double QVGraph::GetValue(int, int) { return 0.0; }
QVGraphComponent* QVGraph::GetComponent(int, int) { return nullptr; }
QVGraphComponent* QVGraph::GetNextComponent(POSITION&, int) { return nullptr; }
POSITION QVGraph::GetFirstComponentPosition(int) { return nullptr; }
CPtrList* QVGraph::GetGroupList() { return nullptr; }
POSITION QVGraph::GetFirstGroupPosition() { return nullptr; }
QVGraphDataList* QVGraph::GetNextGroup(POSITION&) { return nullptr; }
void QVGraph::SetCountryCode(int code) { m_countryCode = code; }
void QVGraph::AlignSurface(RECT*, RECT) {}
QVGraphComponent* QVGraph::GetCurrentComponent() {
  if (!m_currentPosition) AfxThrowInvalidArgException();
  return (QVGraphComponent*)m_components.GetAt(m_currentPosition);
}
BOOL QVGraph::IsAnyChartDrawing() { return FALSE; }
void QVGraph::DeleteFeedback() {}
