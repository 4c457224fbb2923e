/*
 * Stores and loads a whole chart. Storing writes the components, then the style, annotations,
 * settings and groups straight from the chart and its data manager. Loading collects everything
 * except the components in a QVGraphLoad, replaces the components last, and then commits the rest.
 */
#include "lxchart/xml/graphftr.h"

#include <cstring>

#include "lxchart/model/qvgraphcomponent.h"
#include "lxchart/model/qvgraphload.h"
#include "lxchart/xml/dataftr.h"
#include "lxchart/xml/oblistftr.h"
#include "lxchart/xml/valueftr.h"
#include "lxchart/xml/xmlvalues.h"

using namespace quorvane::plinth;

// Formatters are found by an object's exact class, so the dynamic chart needs a pair of its own
// even though it adds no keys.
IMPLEMENT_FTR_FACTORY(QVGraph, QVGraphFTR)
IMPLEMENT_FTR_FACTORY(QVDynamicGraph, QVDynamicGraphFTR)

void QVGraphFTR::XMLSerializeComponents(IXMLArchive& ar) {
  QVGraph& g = *m_pQVGraph;
  if (ar.IsStoring()) {
    // Stored, the data tags would load back as permanent labels.
    CObList kept(10);
    // The kept list only borrows the pointers; the chart still owns the components, so nothing in
    // it is deleted here.
    for (POSITION pos = g.m_components.GetHeadPosition(); pos;) {
      CObject* item = g.m_components.GetNext(pos);
      auto* component = static_cast<QVGraphComponent*>(item);
      // A NULL item gets an empty name instead of being dereferenced; if it is kept,
      // WriteOwnedList raises for it.
      const char* name = component ? (const char*)component->GetStyle()->ObjectName : "";
      if (strcmp(name, QVG_TEMPORARY_TAG_NAME) != 0 && strcmp(name, QVG_TAG_BLOCK_NAME) != 0) kept.AddTail(item);
    }
    WriteOwnedList(ar, "ComponentList", kept, RUNTIME_CLASS(QVGraphComponent));
    return;
  }
  CObList loaded(10);
  if (!ReadOwnedList(ar, "ComponentList", loaded, RUNTIME_CLASS(QVGraphComponent))) return;
  // Reached only with a complete list. Each component leaves loaded as the chart takes it, so the
  // two lists do not share one.
  g.RemoveAllComponents();
  while (!loaded.IsEmpty()) g.AddComponent(static_cast<QVGraphComponent*>(loaded.RemoveHead()));
  g.m_componentsInvalidated = TRUE;
}

void QVGraphFTR::XMLSerialize(IXMLArchive& ar) {
  QVGraph& g = *m_pQVGraph;
  if (ar.IsLoading()) {
    LoadAside(ar);
    return;
  }
  XMLSerializeComponents(ar);
  XMLMember<QVGraphStyleFTR>(ar, "GraphStyle", g.m_style);
  // A chart without a data manager stores the content of an empty one.
  QVGDataManager empty;
  QVGDataManager* manager = g.m_manager ? g.m_manager : &empty;
  XMLSerializeOwnedList(ar, "GraphAnnotationList", *manager->GetAnnotationList(), RUNTIME_CLASS(QVGraphAnnotation));
  XMLInt(ar, "BackgroundDraw", g.m_backgroundDraw);
  XMLInt(ar, "IsEmpty", g.m_isEmpty);
  int defaultGroup = manager->GetDefaultGroup();
  XMLInt(ar, "DefaultGroup", defaultGroup);
  QVGDataManagerFTR::XMLSerializeGroups(ar, *manager, "DataListCount");
  XMLInt(ar, "CountryCode", g.m_countryCode);
}

void QVGraphFTR::LoadAside(IXMLArchive& ar) {
  // An exception from a read below leaves before Commit, so the values gathered here do not reach
  // the chart.
  QVGraphLoad load(*m_pQVGraph);
  XMLMember<QVGraphStyleFTR>(ar, "GraphStyle", load.style);
  load.annotationsRead = ReadOwnedList(ar, "GraphAnnotationList", load.annotations, RUNTIME_CLASS(QVGraphAnnotation));
  XMLInt(ar, "BackgroundDraw", load.backgroundDraw);
  XMLInt(ar, "IsEmpty", load.isEmpty);
  XMLInt(ar, "DefaultGroup", load.defaultGroup);
  load.groupsRead = QVGDataManagerFTR::ReadGroups(ar, load.Manager(), "DataListCount", load.groups);
  XMLInt(ar, "CountryCode", load.countryCode);
  // Reading is by name, so the components can come last: they replace the
  // chart's only when their whole list has been read, and nothing after them
  // can fail.
  XMLSerializeComponents(ar);
  load.Commit();
}
