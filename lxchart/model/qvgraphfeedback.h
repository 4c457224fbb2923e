#pragma once
// Hit-test records: where a data item landed on the surface, as a polygon
// region, a rectangle or a point with a tolerance, with its group and index.
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/lists.h"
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

// A chart's hit-test records in the order of registration. A drawing
// registers one record per item, up to millions, so records are kept as a few
// integers, and the points of consecutive items of a line (same group, next
// index, same tolerance) share one entry with two integers a point. A
// record's QVGraphFeedback object (with the polygon's region) is made only
// when a hit test answers it or the list is asked for, and lives until the
// records are cleared.
class LXAPI QVGFeedbackStore {
public:
  explicit QVGFeedbackStore(QVGraph* chart) : m_chart(chart) {}
  ~QVGFeedbackStore() { Clear(); }
  QVGFeedbackStore(const QVGFeedbackStore&) = delete;
  QVGFeedbackStore& operator=(const QVGFeedbackStore&) = delete;

  void AddPolygon(const POINT* points, int count, int group, int index);
  // The rectangle is normalised.
  void AddRect(int left, int top, int right, int bottom, int group, int index);
  void AddPoint(int x, int y, int tolerance, int group, int index);
  // AddPoint for each point in turn, with the point's index.
  void AddPoints(const POINT* points, const int* indexes, int count, int tolerance, int group);

  // The last registered record that holds (x, y): the item drawn last lies
  // on top. Null when none does.
  QVGraphFeedback* HitTest(int x, int y);
  // Every record's object in order; records added later join the list the
  // next time it is asked for, and objects already handed out stay valid.
  CObList* GetList();
  size_t GetCount() const { return m_count; }
  void Clear();

private:
  // One entry: a rectangle, a polygon, or a run of points.
  struct Entry {
    int type, group, index;
    // Rectangle: left, top, right, bottom. Polygon: its first point in
    // m_points and the point count. Points: the first in m_points, the
    // count, the tolerance.
    int a, b, c, d;
    int first;  // number of the entry's first record
  };
  // Entries hold one record each but a run of points, which holds b.
  static int RecordsOf(const Entry& e) { return e.type == QVG_FEEDBACK_POINT ? e.b : 1; }
  void Append(const Entry& e, int points);
  BOOL Holds(const Entry& e, int at, int x, int y);
  QVGraphFeedback* ObjectAt(const Entry& e, int at);

  QVGraph* m_chart;
  std::vector<Entry> m_entries;
  std::vector<POINT> m_points;
  size_t m_count = 0;
  // By record; null until made.
  std::vector<QVGraphFeedback*> m_objects;
  CObList m_list{10};
};
