#include "lxchart/model/qvgraphfeedback.h"

#include <cstdlib>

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
