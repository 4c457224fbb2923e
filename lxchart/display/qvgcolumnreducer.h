#pragma once
// The points of a line stroked with a thin solid pen, taken one pixel column
// at a time. Within a column such a line only runs up and down, so a column
// the line has left sets the same pixels with its first, lowest, highest and
// last points as with all of them. The column the line ends in (or breaks in)
// keeps every point: its last pixel is left out unless an earlier stroke
// covers it, which only the whole path decides.
#include <vector>

#include "platform/core/wintypes.h"

class QVGColumnReducer {
public:
  explicit QVGColumnReducer(std::vector<POINT>& out) : m_out(out) {}
  QVGColumnReducer(const QVGColumnReducer&) = delete;
  QVGColumnReducer& operator=(const QVGColumnReducer&) = delete;

  void Add(POINT p) {
    if (!m_column.empty() && p.x != m_column.front().x) FlushColumn();
    m_column.push_back(p);
  }
  // The line ends or breaks after the points added.
  void End() {
    m_out.insert(m_out.end(), m_column.begin(), m_column.end());
    m_column.clear();
  }

private:
  void FlushColumn() {
    size_t low = 0, high = 0;
    for (size_t i = 1; i < m_column.size(); ++i) {
      if (m_column[i].y < m_column[low].y) low = i;
      if (m_column[i].y > m_column[high].y) high = i;
    }
    Emit(m_column.front());
    Emit(m_column[low < high ? low : high]);
    Emit(m_column[low < high ? high : low]);
    Emit(m_column.back());
    m_column.clear();
  }
  // A point where the path already is adds no stroke inside it.
  void Emit(const POINT& p) {
    if (!m_out.empty() && m_out.back().x == p.x && m_out.back().y == p.y) return;
    m_out.push_back(p);
  }

  std::vector<POINT>& m_out;
  std::vector<POINT> m_column;
};
