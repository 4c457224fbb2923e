#pragma once
// Regions as y-banded span lists: horizontal bands that do not overlap, in
// increasing y, each holding sorted, disjoint [x0, x1) spans. Adjacent bands
// with equal spans are merged, so equal pixel sets have equal lists.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lxgdi {

struct Band {
  int y0, y1;
  std::vector<int> xs;  // x0, x1, x0, x1, ...
};

struct SpanRow {  // one scan line's spans, as polygon scanning produces them
  int y;
  std::vector<int> xs;
};

enum class RegionOp { And, Or, Xor, Diff };

class Region {
public:
  Region() = default;
  static Region FromRect(int64_t left, int64_t top, int64_t right, int64_t bottom);
  // Rows in increasing y, each with sorted disjoint spans.
  static Region FromRows(const std::vector<SpanRow>& rows);
  static Region Combine(const Region& a, const Region& b, RegionOp op);

  bool Empty() const { return bands_.empty(); }
  bool IsRect() const { return bands_.size() == 1 && bands_[0].xs.size() == 2; }
  void Bounds(int& left, int& top, int& right, int& bottom) const;  // all 0 when empty
  bool Contains(int x, int y) const;
  bool IntersectsRect(int left, int top, int right, int bottom) const;
  void Offset(int dx, int dy);
  bool operator==(const Region& o) const;
  const std::vector<Band>& Bands() const { return bands_; }
  // The band holding row y, searching from a hint (bands are visited in y
  // order by most callers); nullptr when no band holds it.
  const Band* BandAt(int y, size_t& hint) const;
  // Adds rows [y0, y1) below everything held so far.
  void Append(int y0, int y1, std::vector<int>&& xs);

private:
  std::vector<Band> bands_;
};

}  // namespace lxgdi
