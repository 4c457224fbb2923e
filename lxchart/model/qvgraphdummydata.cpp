#include "lxchart/model/qvgraphdummydata.h"

QVGraphDummyData::QVGraphDummyData() {
  HiLoValue.Reset();
  Curr_Value = 0.0;
  Data_NULL = 1;
}
