#pragma once
// Formatters of the component base, the compound component and the
// components that draw from a scale's tick positions.
#include "lxchart/components/qvggridlines.h"
#include "lxchart/components/qvgdatawatcher.h"
#include "lxchart/components/qvgraphbackground.h"
#include "lxchart/components/qvgtickmarks.h"
#include "lxchart/model/qvgcompoundcomponent.h"
#include "lxchart/xml/ftrcreator.h"

class LXAPI QVGraphComponentFTR : public quorvane::plinth::CXMLSerializeImp {
  DECLARE_FTR_FACTORY(QVGraphComponentFTR, 53708)
public:
  QVGraphComponentFTR(QVGraphComponent*& object, const char* elementType)
      : CXMLSerializeImp(elementType), m_pQVGraphComponent(object) {}
  // A stored type id that names another of the library's component kinds
  // is refused (CXMLArchiveException, badClass): code that finds components
  // by kind relies on the id matching the class.
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGraphComponent*& m_pQVGraphComponent;
};

// Loading replaces (and deletes) the children.
class LXAPI QVGCompoundComponentFTR : public QVGraphComponentFTR {
  DECLARE_FTR_FACTORY(QVGCompoundComponentFTR, 53709)
public:
  QVGCompoundComponentFTR(QVGCompoundComponent*& object, const char* elementType)
      : QVGraphComponentFTR(quorvane::plinth::BaseReference<QVGraphComponent>(object), elementType),
        m_pQVGCompoundComponent(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGCompoundComponent*& m_pQVGCompoundComponent;
};

class LXAPI QVGraphBackgroundFTR : public QVGraphComponentFTR {
  DECLARE_FTR_FACTORY(QVGraphBackgroundFTR, 53715)
public:
  QVGraphBackgroundFTR(QVGraphBackground*& object, const char* elementType)
      : QVGraphComponentFTR(quorvane::plinth::BaseReference<QVGraphComponent>(object), elementType),
        m_pQVGraphBackground(object) {}

private:
  QVGraphBackground*& m_pQVGraphBackground;
};

class LXAPI QVGGridLinesFTR : public QVGraphComponentFTR {
  DECLARE_FTR_FACTORY(QVGGridLinesFTR, 53713)
public:
  QVGGridLinesFTR(QVGGridLines*& object, const char* elementType)
      : QVGraphComponentFTR(quorvane::plinth::BaseReference<QVGraphComponent>(object), elementType),
        m_pQVGGridLines(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGGridLines*& m_pQVGGridLines;
};

// The tick length goes under a second "TickSize", after the component's.
class LXAPI QVGTickMarksFTR : public QVGraphComponentFTR {
  DECLARE_FTR_FACTORY(QVGTickMarksFTR, 53722)
public:
  QVGTickMarksFTR(QVGTickMarks*& object, const char* elementType)
      : QVGraphComponentFTR(quorvane::plinth::BaseReference<QVGraphComponent>(object), elementType),
        m_pQVGTickMarks(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGTickMarks*& m_pQVGTickMarks;
};

class LXAPI QVGDataWatcherFTR : public QVGGridLinesFTR {
  DECLARE_FTR_FACTORY(QVGDataWatcherFTR, 53714)
public:
  QVGDataWatcherFTR(QVGDataWatcher*& object, const char* elementType)
      : QVGGridLinesFTR(quorvane::plinth::BaseReference<QVGGridLines>(object), elementType),
        m_pQVGDataWatcher(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGDataWatcher*& m_pQVGDataWatcher;
};
