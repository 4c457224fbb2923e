#pragma once
// The row of tick positions a scale recorded, as tick marks and grid lines
// walk it: its ends, the major spacing, the points one spacing before the
// first and beyond the last position, and the minor divisions between two
// points.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/core/geometry.h"
#include "platform/core/lists.h"

// Half-up rounding, the one rounding of device positions.
inline int QVGRoundToInt(double v) {
  if (!(v > INT_MIN && v < INT_MAX)) return v > 0 ? INT_MAX : (v < 0 ? INT_MIN : 0);
  return (int)std::floor(v + 0.5);
}

class QVGAxisPoints {
public:
  // points holds POINT* and is not empty.
  explicit QVGAxisPoints(CPtrList* points) {
    POSITION pos = points->GetHeadPosition();
    m_first = *(POINT*)points->GetNext(pos);
    m_second = pos ? *(POINT*)points->GetAt(pos) : *(POINT*)points->GetTail();
    m_last = *(POINT*)points->GetTail();
    m_spacing = m_second.x != m_first.x ? m_second.x - m_first.x : m_first.y - m_second.y;
  }

  POINT First() const { return m_first; }
  POINT Last() const { return m_last; }
  int Spacing() const { return m_spacing; }
  BOOL IsHorizontal() const { return m_last.x > m_first.x; }
  BOOL IsVertical() const { return m_last.x == m_first.x; }

  // One spacing before the first position, along x or (upwards) along y.
  POINT Before(BOOL alongX) const {
    return alongX ? POINT{m_first.x - m_spacing, m_last.y} : POINT{m_last.x, m_first.y + m_spacing};
  }
  POINT Before() const { return Before(IsHorizontal()); }
  // One spacing beyond the last position.
  POINT Beyond(BOOL alongX) const {
    return alongX ? POINT{m_last.x + m_spacing, m_last.y} : POINT{m_last.x, m_last.y - m_spacing};
  }
  POINT Beyond() const { return Beyond(IsHorizontal()); }

  // The count points dividing from..to evenly, nearest to from first; at
  // most one per pixel of the interval, whatever count an archive asked for.
  template <typename Visit>
  static void ForEachMinor(POINT from, POINT to, int count, Visit visit) {
    const double dx = (double)to.x - from.x, dy = (double)to.y - from.y;
    const double span = std::max(std::fabs(dx), std::fabs(dy));
    const int n = (int)std::min<double>(count, span);
    for (int i = 1; i <= n; ++i)
      visit(POINT{QVGRoundToInt(from.x + i * dx / (n + 1)), QVGRoundToInt(from.y + i * dy / (n + 1))});
  }

private:
  POINT m_first, m_second, m_last;
  int m_spacing;
};
