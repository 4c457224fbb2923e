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

// Numbers of records and points are ints: a store this large has no memory
// left anyway.
void QVGFeedbackStore::Append(const Entry& e, int points) {
  if (m_count > (size_t)(INT_MAX - 1) || m_points.size() > (size_t)(INT_MAX - points)) AfxThrowMemoryException();
  m_entries.push_back(e);
  m_entries.back().first = (int)m_count;
  m_count += (size_t)RecordsOf(e);
}

void QVGFeedbackStore::AddPolygon(const POINT* points, int count, int group, int index) {
  if (!points || count < 0) count = 0;
  Append({QVG_FEEDBACK_POLYGON, group, index, (int)m_points.size(), count, 0, 0, 0}, count);
  m_points.insert(m_points.end(), points, points + count);
}

void QVGFeedbackStore::AddRect(int left, int top, int right, int bottom, int group, int index) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  Append({QVG_FEEDBACK_RECT, group, index, left, top, right, bottom, 0}, 0);
}

void QVGFeedbackStore::AddPoint(int x, int y, int tolerance, int group, int index) {
  if (!m_entries.empty()) {
    Entry& run = m_entries.back();
    if (run.type == QVG_FEEDBACK_POINT && run.group == group && run.c == tolerance &&
        (int64_t)run.index + run.b == index && m_count < (size_t)INT_MAX && m_points.size() < (size_t)INT_MAX) {
      m_points.push_back({x, y});
      ++run.b;
      ++m_count;
      return;
    }
  }
  Append({QVG_FEEDBACK_POINT, group, index, (int)m_points.size(), 1, tolerance, 0, 0}, 1);
  m_points.push_back({x, y});
}

void QVGFeedbackStore::AddPoints(const POINT* points, const int* indexes, int count, int tolerance, int group) {
  for (int k = 0; k < count;) {
    AddPoint(points[k].x, points[k].y, tolerance, group, indexes[k]);
    // The run that point ends takes the points of the next indexes at once.
    const size_t room = std::min((size_t)INT_MAX - m_count, (size_t)INT_MAX - m_points.size());
    int end = k + 1;
    while (end < count && (size_t)(end - k - 1) < room && (int64_t)indexes[end - 1] + 1 == indexes[end]) ++end;
    const int more = end - k - 1;
    if (more > 0) {
      m_points.insert(m_points.end(), points + k + 1, points + end);
      m_entries.back().b += more;
      m_count += (size_t)more;
    }
    k = end;
  }
}

// at: the record within the entry (a point of a run).
BOOL QVGFeedbackStore::Holds(const Entry& e, int at, int x, int y) {
  switch (e.type) {
    case QVG_FEEDBACK_RECT: return x >= e.a && x < e.c && y >= e.b && y < e.d;
    case QVG_FEEDBACK_POINT: {
      const POINT& p = m_points[(size_t)e.a + at];
      return std::abs((int64_t)p.x - x) < e.c && std::abs((int64_t)p.y - y) < e.c;
    }
    case QVG_FEEDBACK_POLYGON: {
      // The region lies inside the points' bounds; only a record whose
      // bounds hold the point gets its region built.
      const POINT* p = m_points.data() + e.a;
      if (e.b == 0) return FALSE;
      int l = p[0].x, t = p[0].y, r = p[0].x, b = p[0].y;
      for (int i = 1; i < e.b; ++i) {
        l = std::min(l, (int)p[i].x);
        r = std::max(r, (int)p[i].x);
        t = std::min(t, (int)p[i].y);
        b = std::max(b, (int)p[i].y);
      }
      if (x < l || x > r || y < t || y > b) return FALSE;
      return ObjectAt(e, 0)->HitTest(x, y);
    }
    default: return FALSE;
  }
}

QVGraphFeedback* QVGFeedbackStore::HitTest(int x, int y) {
  for (size_t k = m_entries.size(); k-- > 0;) {
    const Entry& e = m_entries[k];
    for (int at = RecordsOf(e); at-- > 0;)
      if (Holds(e, at, x, y)) return ObjectAt(e, at);
  }
  return nullptr;
}

QVGraphFeedback* QVGFeedbackStore::ObjectAt(const Entry& e, int at) {
  if (m_objects.size() < m_count) m_objects.resize(m_count, nullptr);
  QVGraphFeedback*& object = m_objects[(size_t)e.first + at];
  if (object) return object;
  switch (e.type) {
    case QVG_FEEDBACK_POLYGON:
      object = new QVGraphFeedback(m_points.data() + e.a, e.b, e.group, e.index, m_chart);
      break;
    case QVG_FEEDBACK_RECT: object = new QVGraphFeedback(e.a, e.b, e.c, e.d, e.group, e.index, m_chart); break;
    default: {
      const POINT& p = m_points[(size_t)e.a + at];
      object = new QVGraphFeedback(p.x, p.y, e.c, e.group, e.index + at, m_chart);
    }
  }
  return object;
}

CObList* QVGFeedbackStore::GetList() {
  size_t next = (size_t)m_list.GetCount();
  if (next >= m_count) return &m_list;
  // The entry that holds the first record not yet listed, then every later one.
  auto entry = std::upper_bound(m_entries.begin(), m_entries.end(), next,
                                [](size_t n, const Entry& e) { return n < (size_t)e.first; }) -
               1;
  for (; entry != m_entries.end(); ++entry)
    for (int at = (int)(next - (size_t)entry->first); at < RecordsOf(*entry); ++at, ++next)
      m_list.AddTail(ObjectAt(*entry, at));
  return &m_list;
}

void QVGFeedbackStore::Clear() {
  m_list.RemoveAll();
  for (QVGraphFeedback* object : m_objects) delete object;
  m_objects.clear();
  m_entries.clear();
  m_points.clear();
  m_count = 0;
}
