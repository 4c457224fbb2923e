#include "lxchart/model/qvgraphfeedback.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/core/exceptions.h"
#include "platform/gdi/gdi.h"

QVGraphFeedback::QVGraphFeedback(const POINT* points, int count, int group, int index, QVGraph* chart)
    : m_index(index), m_group(group), m_chart(chart), m_region(new CRgn), m_type(QVG_FEEDBACK_POLYGON) {
  m_region->CreatePolygonRgn(const_cast<POINT*>(points), count, ALTERNATE);
}

QVGraphFeedback::QVGraphFeedback(int left, int top, int right, int bottom, int group, int index, QVGraph* chart)
    : m_index(index), m_group(group), m_chart(chart), m_rect(left, top, right, bottom), m_type(QVG_FEEDBACK_RECT) {}

QVGraphFeedback::QVGraphFeedback(int x, int y, int tolerance, int group, int index, QVGraph* chart)
    : m_index(index), m_group(group), m_chart(chart), m_tolerance(tolerance), m_point(x, y),
      m_type(QVG_FEEDBACK_POINT) {}

QVGraphFeedback::~QVGraphFeedback() {
  if (m_region) m_region->DeleteObject();
  delete m_region;
}

BOOL QVGraphFeedback::HitTest(int x, int y) {
  switch (m_type) {
    case QVG_FEEDBACK_POLYGON: return m_region && m_region->GetSafeHandle() && m_region->PtInRegion(x, y);
    case QVG_FEEDBACK_RECT: return m_rect.PtInRect(CPoint(x, y));
    case QVG_FEEDBACK_POINT:
      return std::abs(m_point.x - x) < m_tolerance && std::abs(m_point.y - y) < m_tolerance;
    default: return FALSE;
  }
}

void QVGFeedbackStore::AddPolygon(const POINT* points, int count, int group, int index) {
  if (!points || count < 0) count = 0;
  // Offsets are ints: a store this large has no memory left anyway.
  if (m_points.size() > (size_t)(INT_MAX - count)) AfxThrowMemoryException();
  m_records.push_back({QVG_FEEDBACK_POLYGON, group, index, (int)m_points.size(), count, 0, 0});
  m_points.insert(m_points.end(), points, points + count);
}

void QVGFeedbackStore::AddRect(int left, int top, int right, int bottom, int group, int index) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  m_records.push_back({QVG_FEEDBACK_RECT, group, index, left, top, right, bottom});
}

void QVGFeedbackStore::AddPoint(int x, int y, int tolerance, int group, int index) {
  m_records.push_back({QVG_FEEDBACK_POINT, group, index, x, y, tolerance, 0});
}

BOOL QVGFeedbackStore::Holds(const Record& r, size_t k, int x, int y) {
  switch (r.type) {
    case QVG_FEEDBACK_RECT: return x >= r.a && x < r.c && y >= r.b && y < r.d;
    case QVG_FEEDBACK_POINT: return std::abs((int64_t)r.a - x) < r.c && std::abs((int64_t)r.b - y) < r.c;
    case QVG_FEEDBACK_POLYGON: {
      // The region lies inside the points' bounds; only a record whose
      // bounds hold the point gets its region built.
      const POINT* p = m_points.data() + r.a;
      if (r.b == 0) return FALSE;
      int l = p[0].x, t = p[0].y, rr = p[0].x, b = p[0].y;
      for (int i = 1; i < r.b; ++i) {
        l = std::min(l, (int)p[i].x);
        rr = std::max(rr, (int)p[i].x);
        t = std::min(t, (int)p[i].y);
        b = std::max(b, (int)p[i].y);
      }
      if (x < l || x > rr || y < t || y > b) return FALSE;
      return ObjectAt(k)->HitTest(x, y);
    }
    default: return FALSE;
  }
}

QVGraphFeedback* QVGFeedbackStore::HitTest(int x, int y) {
  for (size_t k = m_records.size(); k-- > 0;)
    if (Holds(m_records[k], k, x, y)) return ObjectAt(k);
  return nullptr;
}

QVGraphFeedback* QVGFeedbackStore::ObjectAt(size_t k) {
  if (m_objects.size() < m_records.size()) m_objects.resize(m_records.size(), nullptr);
  QVGraphFeedback*& object = m_objects[k];
  if (object) return object;
  const Record& r = m_records[k];
  switch (r.type) {
    case QVG_FEEDBACK_POLYGON:
      object = new QVGraphFeedback(m_points.data() + r.a, r.b, r.group, r.index, m_chart);
      break;
    case QVG_FEEDBACK_RECT: object = new QVGraphFeedback(r.a, r.b, r.c, r.d, r.group, r.index, m_chart); break;
    default: object = new QVGraphFeedback(r.a, r.b, r.c, r.group, r.index, m_chart); break;
  }
  return object;
}

CObList* QVGFeedbackStore::GetList() {
  for (size_t k = (size_t)m_list.GetCount(); k < m_records.size(); ++k) m_list.AddTail(ObjectAt(k));
  return &m_list;
}

void QVGFeedbackStore::Clear() {
  m_list.RemoveAll();
  for (QVGraphFeedback* object : m_objects) delete object;
  m_objects.clear();
  m_records.clear();
  m_points.clear();
}
