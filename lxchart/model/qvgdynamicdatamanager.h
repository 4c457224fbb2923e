#pragma once
// The data manager of the dynamic chart: every group is a dynamic list whose
// one buffer starts with 500 elements and grows by 100.
#include "lxchart/model/qvgdatamanager.h"

class QVGraphDynamicData;

class LXAPI QVGDynamicDataManager : public QVGDataManager {
  DECLARE_SERIAL(QVGDynamicDataManager)
public:
  QVGDynamicDataManager() = default;
  ~QVGDynamicDataManager() override = default;

  QVGraphDataList* CreateDataList() override;
  // Code 1 for a group that holds no buffer.
  CScale* GetScale(CScale* out, BOOL hiLo) override;
  // The largest buffer count; a group without a buffer counts 0.
  int GetIndexCount() override;
  // Every index of a group shares its buffer's texts.
  CString GetItemAnnotation(int group, int index, int code) override;

  // The sum of the group's written elements; -1 is the default group.
  virtual double GetBufferTotal(int group);
  // Each places the group buffer's write position at the index (-1 the last
  // written element, -2 the first) and writes there; a value the buffer
  // cannot place is dropped. Code 6 for a group without a buffer.
  virtual void AddIntValue(int index, int group, int value);
  virtual void AddCharValue(int index, int group, char value);
  virtual void AddDynamicValue(int index, int group, double value);

private:
  QVGraphDynamicData* PlaceWrite(int index, int group);
};
