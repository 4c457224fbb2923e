#include "lxchart/model/qvgraph.h"

#include "lxchart/model/qvgdatamanager.h"
#include "platform/core/exceptions.h"

IMPLEMENT_SERIAL(QVGraph, CObject, VERSIONABLE_SCHEMA | 1)

QVGraph::QVGraph() : m_manager(new QVGDataManager), m_managerOwned(TRUE) {
  Construct();
}

QVGraph::QVGraph(QVGDataManager* manager, BOOL owned)
    : m_manager(manager), m_managerOwned(owned) {
  Construct();
}

void QVGraph::Construct() { m_style.SetStyleKind(3); }

QVGraph::~QVGraph() {
  while (!m_polygons.IsEmpty()) delete m_polygons.RemoveHead();
  if (m_managerOwned) delete m_manager;
  m_manager = nullptr;
  RemoveAllComponents();
  DeleteFeedback();
  m_bitmap.DeleteObject();
  m_palette.DeleteObject();
  for (POSITION pos = m_pens.GetStartPosition(); pos;) {
    CString key;
    void* pen = nullptr;
    m_pens.GetNextAssoc(pos, key, pen);
    static_cast<CPen*>(pen)->DeleteObject();
    delete static_cast<CPen*>(pen);
  }
  m_pens.RemoveAll();
  for (POSITION pos = m_fonts.GetStartPosition(); pos;) {
    CString key;
    HFONT font = nullptr;
    m_fonts.GetNextAssoc(pos, key, font);
    ::DeleteObject(font);
  }
  m_fonts.RemoveAll();
}

BOOL QVGraph::GetFeedbackState() { return m_feedbackEnabled; }
BOOL QVGraph::GetFeedback() { return m_feedbackEnabled; }
void QVGraph::SetFeedback(BOOL enabled) { m_feedbackEnabled = enabled; }
CObList* QVGraph::GetFeedbackList() { return &m_feedback; }
CObList* QVGraph::GetComponentList() { return &m_components; }
QVGraphStyle* QVGraph::GetStyle() { return &m_style; }
void QVGraph::SetIndexColorCount(int count) { m_indexColorCount = count; }
int QVGraph::GetIndexColorCount() { return m_indexColorCount; }
BOOL QVGraph::GetBackgroundDraw() { return m_backgroundDraw; }
void QVGraph::SetBackgroundDraw(BOOL enabled) { m_backgroundDraw = enabled; }
BOOL QVGraph::IsDynamic() { return FALSE; }
int QVGraph::GetCountryCode() { return m_countryCode; }
POSITION QVGraph::GetCurrentPosition() { return m_currentPosition; }


void QVGraph::RemoveAllComponents() {
  m_currentPosition = nullptr;
  while (!m_components.IsEmpty()) delete m_components.RemoveHead();
}

void QVGraph::DeleteFeedback() {
  while (!m_feedback.IsEmpty()) delete m_feedback.RemoveHead();
}

void QVGraph::ResetChart() {
  if (m_manager) m_manager->RemoveAll();
  RemoveAllComponents();
  DeleteFeedback();
  ResetDataCursor();
  m_isEmpty = TRUE;
}
