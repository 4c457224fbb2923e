#pragma once
// The points of a line stroked with a thin solid pen, taken one pixel column
// at a time. Within a column such a line only runs up and down, so a column
// the line has left sets the same pixels with its first, lowest, highest and
// last points as with all of them. The column the line ends in (or breaks in)
// keeps every point: its last pixel is left out unless an earlier stroke
// covers it, which only the whole path decides.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/wintypes.h"

class QVGColumnReducer {
public:
  explicit QVGColumnReducer(std::vector<POINT>& out) : m_out(out) {}
  QVGColumnReducer(const QVGColumnReducer&) = delete;
  QVGColumnReducer& operator=(const QVGColumnReducer&) = delete;

  void Add(POINT p) { Add(&p, 1); }
  void Add(const POINT* points, size_t count) {
    while (count > 0) {
      if (m_size > 0 && points[0].x != m_column[0].x) FlushColumn();
      size_t same = 1;
      while (same < count && points[same].x == points[0].x) ++same;
      Take(points, same);
      points += same;
      count -= same;
    }
  }
  // The line ends or breaks after the points added.
  void End() {
    m_out.insert(m_out.end(), m_column.begin(), m_column.begin() + (std::ptrdiff_t)m_size);
    m_size = 0;
  }

private:
  // Points of the column taken so far.
  void Take(const POINT* points, size_t count) {
    if (m_size + count > m_column.size()) m_column.resize(std::max<size_t>(64, 2 * (m_size + count)));
    std::copy(points, points + count, m_column.begin() + (std::ptrdiff_t)m_size);
    if (m_size == 0) m_low = m_high = 0;
    // The first of equal lowest or highest points counts.
    LONG low = m_column[m_low].y, high = m_column[m_high].y;
    for (size_t k = 0; k < count; ++k) {
      const LONG y = points[k].y;
      if (y < low) {
        low = y;
        m_low = m_size + k;
      } else if (y > high) {
        high = y;
        m_high = m_size + k;
      }
    }
    m_size += count;
  }
  void FlushColumn() {
    Emit(m_column[0]);
    Emit(m_column[std::min(m_low, m_high)]);
    Emit(m_column[std::max(m_low, m_high)]);
    Emit(m_column[m_size - 1]);
    m_size = 0;
  }
  // A point where the path already is adds no stroke inside it.
  void Emit(const POINT& p) {
    if (!m_out.empty() && m_out.back().x == p.x && m_out.back().y == p.y) return;
    m_out.push_back(p);
  }

  std::vector<POINT>& m_out;
  // The column's points are the first m_size.
  std::vector<POINT> m_column;
  size_t m_size = 0;
  // Where in the column its lowest and highest points are.
  size_t m_low = 0, m_high = 0;
};
