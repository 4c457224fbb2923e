#pragma once
// One entry of a chart view's zoom stack: what a rubber-band zoom step
// changed on one plot display, so that zooming out can put it back. The
// first display of a step records its number n among the chart's displays;
// every further display of the same step records -1 - n, chaining it to the
// step's first record.
#include "lxchart/model/cscale.h"
#include "platform/core/object.h"

class LXAPI QVGZoom : public CObject {
public:
  void SetYScale(CScale scale) { m_yScale = scale; }
  CScale GetYScale() const { return m_yScale; }
  void SetXScale(CScale scale) { m_xScale = scale; }
  CScale GetXScale() const { return m_xScale; }
  void SetDisplay(int n) { m_nDisplay = n; }
  int GetDisplay() const { return m_nDisplay; }
  void SetMinRangeY(double v) { m_dMinRangeY = v; }
  double GetMinRangeY() const { return m_dMinRangeY; }
  void SetMaxRangeY(double v) { m_dMaxRangeY = v; }
  double GetMaxRangeY() const { return m_dMaxRangeY; }
  void SetMinRangeX(double v) { m_dMinRangeX = v; }
  double GetMinRangeX() const { return m_dMinRangeX; }
  void SetMaxRangeX(double v) { m_dMaxRangeX = v; }
  double GetMaxRangeX() const { return m_dMaxRangeX; }
  void SetMinGroup(int v) { m_nMinGroup = v; }
  int GetMinGroup() const { return m_nMinGroup; }
  void SetMaxGroup(int v) { m_nMaxGroup = v; }
  int GetMaxGroup() const { return m_nMaxGroup; }
  void SetMinIndex(int v) { m_nMinIndex = v; }
  int GetMinIndex() const { return m_nMinIndex; }
  void SetMaxIndex(int v) { m_nMaxIndex = v; }
  int GetMaxIndex() const { return m_nMaxIndex; }

  CScale m_yScale;
  CScale m_xScale;
  int m_nDisplay = 0;
  double m_dMinRangeY = 0.0;
  double m_dMaxRangeY = 0.0;
  double m_dMinRangeX = 0.0;
  double m_dMaxRangeX = 0.0;
  int m_nMinGroup = 0;
  int m_nMaxGroup = 0;
  int m_nMinIndex = 0;
  int m_nMaxIndex = 0;
};
