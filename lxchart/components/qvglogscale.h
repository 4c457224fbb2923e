#pragma once
// The decade scale: labels at the powers of ten, blank members marking the
// multiples between them (each still records a tick position), every
// division labelled when the range spans about one decade.
#include "lxchart/components/qvgdecimalscale.h"

class LXAPI QVGLogScale : public QVGDecimalScale {
  DECLARE_SERIAL(QVGLogScale)
public:
  QVGLogScale();
  QVGLogScale(int x1, int y1, int x2, int y2, double min, double max, double resolution, const CString& format);

  // Raises QVGraphException code 22 for a bound that is not a positive number.
  void CreateLabels() override;
};
