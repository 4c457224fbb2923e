#pragma once
// The chart over a dynamic data manager: every group is one typed value
// buffer, filled through the four Add/Set operations here.
#include "lxchart/model/qvgraph.h"

class QVGDynamicDataManager;

class LXAPI QVDynamicGraph : public QVGraph {
  DECLARE_SERIAL(QVDynamicGraph)
public:
  QVDynamicGraph();
  QVDynamicGraph(QVGDataManager* manager, BOOL owned);
  ~QVDynamicGraph() override = default;

  BOOL IsDynamic() override { return TRUE; }
  CString GetDataText(int group, int index, int countryCode) override;

  // The item annotation, without invalidating the components.
  virtual void SetDynamicDataText(int index, int group, const char* text);
  virtual void AddCharValue(int index, int group, char value);
  virtual void AddIntValue(int index, int group, int value);
  virtual void AddDynamicValue(int index, int group, double value);

private:
  // The installed manager when it is a dynamic one.
  QVGDynamicDataManager* DynamicManager();
};
