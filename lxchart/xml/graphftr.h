#pragma once
// Formatters of the chart: its components first, then its style and the
// content of its data manager, written inline under the chart's own keys.
#include "lxchart/model/qvdynamicgraph.h"
#include "lxchart/xml/ftrcreator.h"

class LXAPI QVGraphFTR : public quorvane::plinth::CXMLSerializeImp {
  DECLARE_FTR_FACTORY(QVGraphFTR, 53735)
public:
  QVGraphFTR(QVGraph*& object, const char* elementType) : CXMLSerializeImp(elementType), m_pQVGraph(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;
  // "ComponentList". The data tags of the last draw are not written; loading
  // replaces the components and makes the chart their parent.
  virtual void XMLSerializeComponents(quorvane::plinth::IXMLArchive& archive);

private:
  // Everything but the components is read aside, so that a document that
  // fails part-way leaves the chart exactly as it was.
  void LoadAside(quorvane::plinth::IXMLArchive& archive);

  QVGraph*& m_pQVGraph;
};

class LXAPI QVDynamicGraphFTR : public QVGraphFTR {
  DECLARE_FTR_FACTORY(QVDynamicGraphFTR, 53736)
public:
  QVDynamicGraphFTR(QVDynamicGraph*& object, const char* elementType)
      : QVGraphFTR(quorvane::plinth::BaseReference<QVGraph>(object), elementType), m_pQVDynamicGraph(object) {}

private:
  QVDynamicGraph*& m_pQVDynamicGraph;
};
