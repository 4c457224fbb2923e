#pragma once
// Formatters of the data store: items, dynamic buffers, groups and managers.
#include "lxchart/model/qvgdatamanager.h"
#include "lxchart/model/qvgdynamicdatamanager.h"
#include "lxchart/model/qvgraphdynamicdata.h"
#include "lxchart/xml/ftrcreator.h"

class LXAPI QVGraphDataFTR : public quorvane::plinth::CXMLSerializeImp {
  DECLARE_FTR_FACTORY(QVGraphDataFTR, 53704)
public:
  QVGraphDataFTR(QVGraphData*& object, const char* elementType)
      : CXMLSerializeImp(elementType), m_pQVGraphData(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGraphData*& m_pQVGraphData;
};

// The item's keys, the buffer settings, then (when the buffer is ready) one
// value per written element, each element's 8 bytes taken as a double, and
// with hi/lo the element's range after it. Loading gives a buffer of
// exactly the elements the document holds.
class LXAPI QVGraphDynamicDataFTR : public QVGraphDataFTR {
  DECLARE_FTR_FACTORY(QVGraphDynamicDataFTR, 53706)
public:
  QVGraphDynamicDataFTR(QVGraphDynamicData*& object, const char* elementType)
      : QVGraphDataFTR(quorvane::plinth::BaseReference<QVGraphData>(object), elementType),
        m_pQVGraphDynamicData(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGraphDynamicData*& m_pQVGraphDynamicData;
};

class LXAPI QVGraphDataListFTR : public quorvane::plinth::CXMLSerializeImp {
  DECLARE_FTR_FACTORY(QVGraphDataListFTR, 53705)
public:
  QVGraphDataListFTR(QVGraphDataList*& object, const char* elementType)
      : CXMLSerializeImp(elementType), m_pQVGraphDataList(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

private:
  QVGraphDataList*& m_pQVGraphDataList;
};

class LXAPI QVGDataManagerFTR : public quorvane::plinth::CXMLSerializeImp {
  DECLARE_FTR_FACTORY(QVGDataManagerFTR, 53710)
public:
  QVGDataManagerFTR(QVGDataManager*& object, const char* elementType)
      : CXMLSerializeImp(elementType), m_pQVGDataManager(object) {}
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive) override;

  // The groups of a manager: their number under countKey, then one object
  // "Element<i>" per group. Loading replaces the groups only when every
  // stored group has been read; each is made by the manager's CreateDataList.
  static void XMLSerializeGroups(quorvane::plinth::IXMLArchive& archive, QVGDataManager& manager,
                                 const char* countKey);
  // Loading only: the stored groups appended to loaded (of QVGraphDataList*),
  // each made by the manager's CreateDataList; FALSE when the document has no
  // count. On failure the lists read are deleted again.
  static BOOL ReadGroups(quorvane::plinth::IXMLArchive& archive, QVGDataManager& manager, const char* countKey,
                         CPtrList& loaded);

private:
  QVGDataManager*& m_pQVGDataManager;
};

class LXAPI QVGDynamicDataManagerFTR : public QVGDataManagerFTR {
  DECLARE_FTR_FACTORY(QVGDynamicDataManagerFTR, 53711)
public:
  QVGDynamicDataManagerFTR(QVGDynamicDataManager*& object, const char* elementType)
      : QVGDataManagerFTR(quorvane::plinth::BaseReference<QVGDataManager>(object), elementType),
        m_pQVGDynamicDataManager(object) {}

private:
  QVGDynamicDataManager*& m_pQVGDynamicDataManager;
};
