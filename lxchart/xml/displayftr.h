#pragma once
// Formatters of the plot displays. The graph and axis types travel in the
// style word of "GraphStyle".
#include "lxchart/display/qvgaxismanager.h"
#include "lxchart/display/qvgcompounddisplay.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/xml/titleftr.h"

// Registered for its name, but the class cannot be created from a document.
class LXAPI QVGDisplayBaseFTR : public QVGraphTitleFTR {
  DECLARE_FTR_FACTORY(QVGDisplayBaseFTR, 53733)
public:
  QVGDisplayBaseFTR(QVGDisplayBase*& object, const char* elementType)
      : QVGraphTitleFTR(quorvane::plinth::BaseReference<QVGraphTitle>(object), elementType),
        m_pQVGDisplayBase(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGDisplayBase*& m_pQVGDisplayBase;
};

class LXAPI QVGraphDisplayFTR : public QVGDisplayBaseFTR {
  DECLARE_FTR_FACTORY(QVGraphDisplayFTR, 53734)
public:
  QVGraphDisplayFTR(QVGraphDisplay*& object, const char* elementType)
      : QVGDisplayBaseFTR(quorvane::plinth::BaseReference<QVGDisplayBase>(object), elementType),
        m_pQVGraphDisplay(object) {}

private:
  QVGraphDisplay*& m_pQVGraphDisplay;
};

// Writes neither the component's nor the compound's keys: only the six role
// children, their presence flags and the axis line. Loading replaces (and
// deletes) the children once six components have been read.
class LXAPI QVGAxisManagerFTR : public QVGCompoundComponentFTR {
  DECLARE_FTR_FACTORY(QVGAxisManagerFTR, 53712)
public:
  QVGAxisManagerFTR(QVGAxisManager*& object, const char* elementType)
      : QVGCompoundComponentFTR(quorvane::plinth::BaseReference<QVGCompoundComponent>(object), elementType),
        m_pQVGAxisManager(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGAxisManager*& m_pQVGAxisManager;
};

// The compound's keys, its four axis managers as its "ComponentList", then
// the axis links under their own names.
class LXAPI QVGCompoundDisplayFTR : public QVGCompoundComponentFTR {
  DECLARE_FTR_FACTORY(QVGCompoundDisplayFTR, 53737)
public:
  QVGCompoundDisplayFTR(QVGCompoundDisplay*& object, const char* elementType)
      : QVGCompoundComponentFTR(quorvane::plinth::BaseReference<QVGCompoundComponent>(object), elementType),
        m_pQVGCompoundDisplay(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGCompoundDisplay*& m_pQVGCompoundDisplay;
};
