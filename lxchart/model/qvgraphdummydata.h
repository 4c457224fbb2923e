#pragma once
// The item handed out for missing data: always null with the value 0.0.
// Its style and texts are ordinary and shared by everyone who receives it.
#include "lxchart/model/qvgraphdata.h"

class LXAPI QVGraphDummyData : public QVGraphData {
public:
  QVGraphDummyData();

  void SetValue(double) override {}
  void SetNull(int) override {}
  void SetAnnotationText(const char*, BOOL, int) override {}
  void SetAnnotation(int, const char*) override {}
};
