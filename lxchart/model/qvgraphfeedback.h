#pragma once
// Hit-test records: where a data item landed on the surface, as a polygon
// region, a rectangle or a point with a tolerance, with its group and index.
#include "platform/core/geometry.h"
#include "platform/core/object.h"

class CRgn;
class QVGraph;

enum QVGFeedbackType {
  QVG_FEEDBACK_POLYGON = 0,
  QVG_FEEDBACK_RECT = 1,
  QVG_FEEDBACK_POINT = 2,
};

class LXAPI QVGraphFeedback : public CObject {
public:
  QVGraphFeedback() = default;
  // A polygon record: the points filled with the alternate rule.
  QVGraphFeedback(const POINT* points, int count, int group, int index, QVGraph* chart);
  QVGraphFeedback(int left, int top, int right, int bottom, int group, int index, QVGraph* chart);
  QVGraphFeedback(int x, int y, int tolerance, int group, int index, QVGraph* chart);
  ~QVGraphFeedback() override;
  QVGraphFeedback(const QVGraphFeedback&) = delete;
  QVGraphFeedback& operator=(const QVGraphFeedback&) = delete;

  virtual int GetGroup() { return m_group; }
  virtual CRgn* GetRegion() { return m_region; }
  virtual void GetPoint(CPoint* out) { *out = m_point; }
  virtual int GetTolerance() { return m_tolerance; }
  virtual void GetRect(CRect* out) { *out = m_rect; }
  virtual int GetType() { return m_type; }

  // Whether (x, y) lies in the record: inside the region, inside the
  // rectangle (right and bottom edges excluded), or closer to the point than
  // the tolerance on both axes.
  BOOL HitTest(int x, int y);

  int GetIndex() const { return m_index; }
  QVGraph* GetChart() const { return m_chart; }

  int m_index = 0;

private:
  int m_group = 0;
  QVGraph* m_chart = nullptr;
  CRgn* m_region = nullptr;
  int m_tolerance = 5;
  CPoint m_point;
  CRect m_rect;
  int m_type = -1;
};
