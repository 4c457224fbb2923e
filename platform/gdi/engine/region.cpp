/*
 * Builds, combines and queries regions kept as sorted bands of spans. Combine sweeps two regions
 * downward, cuts them into row intervals over which neither changes, and lets CombineSpans work
 * out the spans of each interval. The results go through Append, which drops empty rows and merges
 * equal neighbours; operator== relies on that form. Point and row queries go through BandAt, whose
 * hint is kept by the caller.
 */
#include "platform/gdi/engine/region.h"

#include <algorithm>
#include <climits>

namespace lxgdi {

namespace {
// Half the int range keeps the difference of two clamped edges within an int, and leaves INT_MIN
// and INT_MAX free as markers in the sweeps.
int Clamp(int64_t v) { return (int)std::clamp<int64_t>(v, INT_MIN / 2, INT_MAX / 2); }

// With both inputs false every operation yields false, so a sweep ends outside and its edges stay
// paired.
bool Apply(RegionOp op, bool a, bool b) {
  switch (op) {
    case RegionOp::And: return a && b;
    case RegionOp::Or: return a || b;
    case RegionOp::Xor: return a != b;
    case RegionOp::Diff: return a && !b;
  }
  return false;
}

// One-dimensional combination of two sorted disjoint span lists.
Spans CombineSpans(const Spans* a, const Spans* b, RegionOp op) {
  static const Spans none;
  const Spans& A = a ? *a : none;
  const Spans& B = b ? *b : none;
  Spans out;
  size_t i = 0, j = 0;
  // Each edge toggles its side, and an output edge is written only where the combined state
  // changes. {0, 10} Diff {4, 6} changes at 0, 4, 6 and 10, giving {0, 4, 6, 10}.
  bool inA = false, inB = false, inOut = false;
  while (i < A.size() || j < B.size()) {
    int x = INT_MAX;
    if (i < A.size()) x = std::min(x, A[i]);
    if (j < B.size()) x = std::min(x, B[j]);
    // All edges at x are taken before the state is judged, so {0, 5} Or {5, 9} sees no change at 5
    // and gives {0, 9}.
    while (i < A.size() && A[i] == x) { inA = !inA; ++i; }
    while (j < B.size() && B[j] == x) { inB = !inB; ++j; }
    bool now = Apply(op, inA, inB);
    if (now != inOut) {
      if (!out.empty() && out.back() == x) out.pop_back();  // touching spans join
      else out.push_back(x);
      inOut = now;
    }
  }
  return out;
}
}  // namespace

// Rows must come in increasing y, as only the last band is looked at. On a merge xs is not moved
// from, so the caller still holds its contents.
void Region::Append(int y0, int y1, Spans&& xs) {
  if (y0 >= y1 || xs.empty()) return;
  if (!bands_.empty() && bands_.back().y1 == y0 && bands_.back().xs == xs) {
    bands_.back().y1 = y1;
    return;
  }
  bands_.push_back(Band{y0, y1, std::move(xs)});
}

Region Region::FromRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  Region r;
  int l = Clamp(left), t = Clamp(top), rr = Clamp(right), b = Clamp(bottom);
  // Inverted and empty rectangles, and those the clamp flattens, give an empty region.
  if (l < rr && t < b) r.bands_.push_back(Band{t, b, {l, rr}});
  return r;
}

Region Region::Combine(const Region& a, const Region& b, RegionOp op) {
  Region out;
  size_t i = 0, j = 0;
  // The row reached so far; a band partly used resumes from here instead of from its own top.
  int y = INT_MIN;
  const auto& A = a.bands_;
  const auto& B = b.bands_;
  out.bands_.reserve(A.size() + B.size());
  while (i < A.size() || j < B.size()) {
    // The next interval starts at the lowest edge not yet passed.
    int start = INT_MAX;
    if (i < A.size()) start = std::min(start, std::max(A[i].y0, y));
    if (j < B.size()) start = std::min(start, std::max(B[j].y0, y));
    int end = INT_MAX;
    bool inA = i < A.size() && A[i].y0 <= start;
    bool inB = j < B.size() && B[j].y0 <= start;
    // The interval ends at the next band edge of either side. With A on rows 0 to 10 and B on 4 to
    // 6, the intervals are [0, 4), [4, 6) and [6, 10).
    if (i < A.size()) end = std::min(end, inA ? A[i].y1 : A[i].y0);
    if (j < B.size()) end = std::min(end, inB ? B[j].y1 : B[j].y0);
    out.Append(start, end, CombineSpans(inA ? &A[i].xs : nullptr, inB ? &B[j].xs : nullptr, op));
    y = end;
    if (i < A.size() && A[i].y1 <= y) ++i;
    if (j < B.size() && B[j].y1 <= y) ++j;
  }
  return out;
}

void Region::Bounds(int& left, int& top, int& right, int& bottom) const {
  if (bands_.empty()) {
    left = top = right = bottom = 0;
    return;
  }
  // The order of the bands gives top and bottom at once, but any band may be the widest, so left
  // and right need the scan.
  top = bands_.front().y0;
  bottom = bands_.back().y1;
  left = INT_MAX;
  right = INT_MIN;
  for (const Band& b : bands_) {
    left = std::min(left, b.xs.front());
    right = std::max(right, b.xs.back());
  }
}

const Band* Region::BandAt(int y, size_t& hint) const {
  if (bands_.empty()) return nullptr;
  // A search past the last band leaves the hint at the end, so it starts over here.
  if (hint >= bands_.size()) hint = 0;
  if (bands_[hint].y0 > y) {
    // Moving up: binary search from the start.
    auto it = std::upper_bound(bands_.begin(), bands_.end(), y, [](int v, const Band& b) { return v < b.y1; });
    hint = (size_t)(it - bands_.begin());
  } else {
    while (hint < bands_.size() && bands_[hint].y1 <= y) ++hint;
  }
  // The band found may begin below y, when y falls in a gap between bands.
  if (hint < bands_.size() && bands_[hint].y0 <= y && y < bands_[hint].y1) return &bands_[hint];
  return nullptr;
}

bool Region::Contains(int x, int y) const {
  size_t hint = 0;
  const Band* b = BandAt(y, hint);
  if (!b) return false;
  // Edges {2, 5} give one edge at or below x = 2, odd and inside, but two for x = 5, which is
  // outside.
  auto it = std::upper_bound(b->xs.begin(), b->xs.end(), x);
  return ((it - b->xs.begin()) & 1) != 0;
}

bool Region::IntersectsRect(int left, int top, int right, int bottom) const {
  // Ranges are half-open throughout, so a rectangle that merely touches a span does not meet it.
  if (left >= right || top >= bottom) return false;
  for (const Band& b : bands_) {
    if (b.y1 <= top || b.y0 >= bottom) continue;
    for (size_t k = 0; k + 1 < b.xs.size(); k += 2)
      if (b.xs[k] < right && b.xs[k + 1] > left) return true;
  }
  return false;
}

void Region::Offset(int dx, int dy) {
  for (Band& b : bands_) {
    // The sum is 64-bit, so it cannot overflow before Clamp cuts it.
    b.y0 = Clamp((int64_t)b.y0 + dy);
    b.y1 = Clamp((int64_t)b.y1 + dy);
    for (int& x : b.xs) x = Clamp((int64_t)x + dx);
  }
}

// Compares lists, not pixels: {0, 2, 2, 5} would differ from {0, 5}, so whoever calls Append must
// join touching spans first.
bool Region::operator==(const Region& o) const {
  if (bands_.size() != o.bands_.size()) return false;
  for (size_t k = 0; k < bands_.size(); ++k)
    if (bands_[k].y0 != o.bands_[k].y0 || bands_[k].y1 != o.bands_[k].y1 || bands_[k].xs != o.bands_[k].xs)
      return false;
  return true;
}

}  // namespace lxgdi
