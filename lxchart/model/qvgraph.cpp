/*
 * Owns a chart's components and its life cycle, and stores and loads the chart as a binary
 * archive. Components enter the list through AddComponent, which makes the chart their parent, and
 * from then on the chart deletes them. Searches walk the list from its head, by name or by type.
 * Setters that change one component mark it dirty, while chart-wide changes go through
 * InvalidateComponents. Loading appends components first, gathers everything else in a QVGraphLoad
 * and commits last, so a failure part way can be undone.
 */
#include "lxchart/model/qvgraph.h"

#include <cstring>

#include "lxchart/model/qvgcompoundcomponent.h"
#include "lxchart/model/qvgdatamanager.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/model/qvgraphcomponent.h"
#include "lxchart/model/qvgraphload.h"
#include "platform/core/exceptions.h"

IMPLEMENT_SERIAL(QVGraph, CObject, VERSIONABLE_SCHEMA | 1)

QVGraph::QVGraph() : m_manager(new QVGDataManager), m_managerOwned(TRUE) {
  Construct();
}

// With owned FALSE the manager is left alone by the destructor, so the caller must keep it alive
// as long as the chart uses it.
QVGraph::QVGraph(QVGDataManager* manager, BOOL owned)
    : m_manager(manager), m_managerOwned(owned) {
  Construct();
}

void QVGraph::Construct() { m_style.SetStyleKind(3); }

QVGraph::~QVGraph() {
  while (!m_polygons.IsEmpty()) delete m_polygons.RemoveHead();
  if (m_managerOwned) delete m_manager;
  // Cleared before the components go, so that a component destructor asking the chart for its
  // manager gets NULL and not a deleted object.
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
  // The remembered pen points at an object just deleted, so it goes together with the map.
  m_lastPen = {};
  for (POSITION pos = m_fonts.GetStartPosition(); pos;) {
    CString key;
    // The font map holds bare GDI handles, not CFont objects, so there is only the handle to
    // release.
    HFONT font = nullptr;
    m_fonts.GetNextAssoc(pos, key, font);
    ::DeleteObject(font);
  }
  m_fonts.RemoveAll();
  m_lastFont = {};
}

BOOL QVGraph::GetFeedbackState() { return m_feedbackEnabled; }
BOOL QVGraph::GetFeedback() { return m_feedbackEnabled; }
void QVGraph::SetFeedback(BOOL enabled) { m_feedbackEnabled = enabled; }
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
  // Reset first, because the position refers to a list node that is about to disappear.
  m_currentPosition = nullptr;
  while (!m_components.IsEmpty()) delete m_components.RemoveHead();
}

// Empties the chart of data, components and hit-test records; the chart style, the country code
// and the pen and font caches stay.
void QVGraph::ResetChart() {
  if (m_manager) m_manager->RemoveAll();
  RemoveAllComponents();
  DeleteFeedback();
  ResetDataCursor();
  m_isEmpty = TRUE;
}

void QVGraph::SetCountryCode(int code) {
  m_countryCode = code;
  InvalidateComponents();
}

// Takes ownership: the component is deleted when it is removed by name, when the list is cleared
// or when the chart ends. The tail is the top of the z-order.
POSITION QVGraph::AddComponent(QVGraphComponent* component) {
  component->SetParent(this);
  return m_components.AddTail(component);
}

QVGraphComponent* QVGraph::CreateComponent(int typeId, int measurement, LPCRECT rect, int border, int shadow, int fill,
                                           int graphType, int axisType) {
  QVGraphComponent* component = NewComponentOfType(typeId, graphType, axisType);
  if (!component) return nullptr;
  component->SetMeasurement(measurement);
  component->SetRect(rect);
  QVGraphStyle* style = component->GetStyle();
  // Replaces the low twelve bits: border in bits 0-3, shadow in 4-7, fill in 8-11. Border 0x2,
  // shadow 0x30 and fill 0x100 give 0x132. The masks keep a value with stray bits from spilling
  // into a neighbour's field, and the bits above keep what they had.
  style->ComponentStyle = (style->ComponentStyle & ~0xFFFu) | ((DWORD)border & 0xF) | ((DWORD)shadow & 0xF0) |
                          ((DWORD)fill & 0xF00);
  AddComponent(component);
  return component;
}

// Returns the first match in list order, looking at top-level components only. A NULL name is
// treated as the empty one and so finds an unnamed component.
QVGraphComponent* QVGraph::FindComponent(const char* name) {
  for (POSITION pos = m_components.GetHeadPosition(); pos;) {
    auto* component = static_cast<QVGraphComponent*>(m_components.GetNext(pos));
    if (component && component->GetStyle()->ObjectName == (name ? name : "")) return component;
  }
  return nullptr;
}

void QVGraph::RemoveComponentsByName(const char* name) {
  while (QVGraphComponent* component = FindComponent(name)) {
    POSITION at = m_components.Find(component);
    // Without this, GetCurrentComponent would read a freed node; with it, the call raises its
    // exception instead.
    if (at == m_currentPosition) m_currentPosition = nullptr;
    m_components.RemoveAt(at);
    delete component;
  }
}

// With typeId -1, n counts the top-level components. With a real type, one counter runs through
// the whole search, and compounds receive it by pointer so that the numbering goes on inside them.
// A compound that is itself of the type is counted before its contents.
QVGraphComponent* QVGraph::GetComponent(int n, int typeId) {
  int counter = 0;
  for (POSITION pos = m_components.GetHeadPosition(); pos;) {
    auto* component = static_cast<QVGraphComponent*>(m_components.GetNext(pos));
    if (!component) continue;
    if (typeId == -1) {
      if (counter == n) return component;
      ++counter;
      continue;
    }
    if (component->GetType() == typeId) {
      if (counter == n) return component;
      ++counter;
    }
    if (component->IsCompound()) {
      if (QVGraphComponent* found = static_cast<QVGCompoundComponent*>(component)->FindComponentByType(n, typeId, &counter))
        return found;
    }
  }
  return nullptr;
}

POSITION QVGraph::GetFirstComponentPosition(int typeId) {
  if (typeId == -1) return m_components.GetHeadPosition();
  for (POSITION pos = m_components.GetHeadPosition(); pos;) {
    // GetNext moves pos past the node it returns, so the node's own position is saved beforehand.
    POSITION at = pos;
    auto* component = static_cast<QVGraphComponent*>(m_components.GetNext(pos));
    if (component && component->GetType() == typeId) return at;
  }
  return nullptr;
}

// Leaves pos behind the component returned, ready for the next call. At the end of the list a
// typed walk answers NULL, but typeId -1 raises on a NULL pos, so such a caller must test pos
// first.
QVGraphComponent* QVGraph::GetNextComponent(POSITION& pos, int typeId) {
  if (typeId == -1) {
    if (!pos) AfxThrowInvalidArgException();
    return static_cast<QVGraphComponent*>(m_components.GetNext(pos));
  }
  // The node at pos is tested first, so that GetFirstComponentPosition and
  // this walk together visit every component of the type once.
  while (pos) {
    auto* component = static_cast<QVGraphComponent*>(m_components.GetNext(pos));
    if (component && component->GetType() == typeId) return component;
  }
  return nullptr;
}

QVGraphComponent* QVGraph::GetCurrentComponent() {
  if (!m_currentPosition) AfxThrowInvalidArgException();
  return static_cast<QVGraphComponent*>(m_components.GetAt(m_currentPosition));
}

void QVGraph::InvalidateComponents() {
  // The flag is TRUE from construction and after a load, and while it is set the components are
  // not visited. They are marked only when it goes from FALSE to TRUE.
  if (m_componentsInvalidated) return;
  m_componentsInvalidated = TRUE;
  for (POSITION pos = m_components.GetHeadPosition(); pos;)
    if (auto* component = static_cast<QVGraphComponent*>(m_components.GetNext(pos))) component->Dirty = TRUE;
}

void QVGraph::InvalidateWindow(CWnd* wnd, int updateMode, int argument) {
  m_invalidationPending = TRUE;
  // Stored before the loop, since components choose the area they invalidate by the update mode.
  m_updateMode = updateMode;
  m_invalidationArgument = argument;
  for (POSITION pos = m_components.GetHeadPosition(); pos;)
    if (auto* component = static_cast<QVGraphComponent*>(m_components.GetNext(pos))) component->Invalidate(wnd);
}

// Shared body of the four range setters: a number that matches no component is ignored, and only
// the changed component becomes dirty.
template <class Setter>
static void SetComponentScope(QVGraph* chart, int n, int typeId, Setter set) {
  if (QVGraphComponent* component = chart->GetComponent(n, typeId)) {
    set(component);
    component->Dirty = TRUE;
  }
}

void QVGraph::SetComponentMinIndex(int n, int value, int typeId) {
  SetComponentScope(this, n, typeId, [value](QVGraphComponent* c) { c->SetMinIndex(value); });
}
void QVGraph::SetComponentMaxIndex(int n, int value, int typeId) {
  SetComponentScope(this, n, typeId, [value](QVGraphComponent* c) { c->SetMaxIndex(value); });
}
void QVGraph::SetComponentMinGroup(int n, int value, int typeId) {
  SetComponentScope(this, n, typeId, [value](QVGraphComponent* c) { c->SetMinGroup(value); });
}
void QVGraph::SetComponentMaxGroup(int n, int value, int typeId) {
  SetComponentScope(this, n, typeId, [value](QVGraphComponent* c) { c->SetMaxGroup(value); });
}

void QVGraph::SerializeComponents(CArchive& ar) {
  if (ar.IsStoring()) {
    // The data tags of the last draw are no part of the chart: stored, they
    // would load back as permanent labels.
    CObList kept;
    for (POSITION pos = m_components.GetHeadPosition(); pos;) {
      auto* component = static_cast<QVGraphComponent*>(m_components.GetNext(pos));
      const char* name = component ? (const char*)component->GetStyle()->ObjectName : "";
      if (strcmp(name, QVG_TEMPORARY_TAG_NAME) != 0 && strcmp(name, QVG_TAG_BLOCK_NAME) != 0) kept.AddTail(component);
    }
    // The temporary list borrows its pointers; its end does not delete the components, which still
    // belong to the chart.
    kept.Serialize(ar);
    return;
  }
  // Loaded components are appended to those already in the list.
  CObList loaded;
  ar.ReadOwnedList(loaded, RUNTIME_CLASS(QVGraphComponent));
  while (!loaded.IsEmpty()) AddComponent(static_cast<QVGraphComponent*>(loaded.RemoveHead()));
  m_componentsInvalidated = TRUE;
}

// Both branches must keep the same order: components, style, annotations, three flags and numbers,
// the group count, the groups, the country code. The archive has no field names, so a field moved
// on one side only shifts everything read after it.
void QVGraph::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    SerializeComponents(ar);
    m_style.Serialize(ar);
    // A chart without a data manager stores the archive of an empty one.
    QVGDataManager empty;
    QVGDataManager* manager = m_manager ? m_manager : &empty;
    manager->GetAnnotationList()->Serialize(ar);
    ar << (LONG)m_backgroundDraw << (LONG)m_isEmpty << (LONG)manager->GetDefaultGroup();
    ar << (LONG)manager->GetGroupCount();
    for (POSITION pos = manager->GetFirstGroupPosition(); pos;) manager->GetNextGroup(pos)->Serialize(ar);
    ar << (LONG)m_countryCode;
    return;
  }
  // The components come first in the archive and are appended as they are
  // read; should anything after them fail, they go again.
  POSITION lastKept = m_components.GetTailPosition();
  // Kept for the rollback, because SerializeComponents sets the flag. With an empty list lastKept
  // is NULL, which is also the tail position once all loaded components are removed, so the loop
  // below ends there too.
  BOOL invalidated = m_componentsInvalidated;
  try {
    SerializeComponents(ar);
    QVGraphLoad load(*this);
    load.style.Serialize(ar);
    // The archive's texts replace the chart's: appended, the older text of a
    // code would shadow the loaded one.
    load.annotations.Serialize(ar);
    load.annotationsRead = TRUE;
    // Read as LONG because they were stored as LONG; another width would put the archive out of
    // step.
    LONG backgroundDraw, isEmpty, defaultGroup, groups;
    ar >> backgroundDraw >> isEmpty >> defaultGroup;
    load.backgroundDraw = backgroundDraw;
    load.isEmpty = isEmpty;
    load.defaultGroup = defaultGroup;
    ar >> groups;
    // Every data list takes some bytes; a count beyond what is left is damage.
    if (groups < 0 || (ULONGLONG)groups > ar.GetRemaining()) AfxThrowArchiveException(CArchiveException::badIndex);
    load.groupsRead = TRUE;
    for (LONG g = 0; g < groups; ++g) {
      QVGraphDataList* list = load.Manager().CreateDataList();
      // Listed before it is read, so that a list whose reading throws is already held by load.
      load.groups.AddTail(list);
      list->Serialize(ar);
    }
    LONG countryCode;
    ar >> countryCode;
    load.countryCode = countryCode;
    // Comes after the last read, so that a short or damaged archive throws before the loaded parts
    // are applied.
    load.Commit();
  } catch (...) {
    while (m_components.GetTailPosition() != lastKept) delete m_components.RemoveTail();
    m_componentsInvalidated = invalidated;
    throw;
  }
}
