#pragma once
// Regions as y-banded span lists: horizontal bands that do not overlap, in
// increasing y, each holding sorted, disjoint [x0, x1) spans. Adjacent bands
// with equal spans are merged, so equal pixel sets have equal lists.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace lxgdi {

// The edges of a band's spans: x0, x1, x0, x1, ... One or two spans (most
// bands, and every rectangle) are kept in place; more go to the heap.
class Spans {
public:
  Spans() = default;
  Spans(std::initializer_list<int> xs) {
    for (int x : xs) push_back(x);
  }
  Spans(const Spans&) = default;
  Spans& operator=(const Spans&) = default;
  Spans(Spans&& o) noexcept { *this = std::move(o); }
  Spans& operator=(Spans&& o) noexcept {
    std::copy(o.inline_, o.inline_ + kInline, inline_);
    heap_ = std::move(o.heap_);
    size_ = o.size_;
    o.heap_.clear();
    o.size_ = 0;
    return *this;
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const int* begin() const { return OnHeap() ? heap_.data() : inline_; }
  const int* end() const { return begin() + size_; }
  int* begin() { return OnHeap() ? heap_.data() : inline_; }
  int* end() { return begin() + size_; }
  int operator[](size_t k) const { return begin()[k]; }
  int& operator[](size_t k) { return begin()[k]; }
  int front() const { return begin()[0]; }
  int back() const { return begin()[size_ - 1]; }
  int& back() { return begin()[size_ - 1]; }
  void clear() {
    heap_.clear();
    size_ = 0;
  }
  void push_back(int x) {
    if (!OnHeap() && size_ < kInline) {
      inline_[size_++] = x;
      return;
    }
    if (!OnHeap()) heap_.assign(inline_, inline_ + size_);
    heap_.push_back(x);
    ++size_;
  }
  void pop_back() {
    if (OnHeap()) heap_.pop_back();
    --size_;
  }
  bool operator==(const Spans& o) const { return size_ == o.size_ && std::equal(begin(), end(), o.begin()); }

private:
  static constexpr size_t kInline = 4;
  // On the heap, heap_ holds every edge; it is never empty there.
  bool OnHeap() const { return !heap_.empty(); }
  int inline_[kInline] = {};
  std::vector<int> heap_;
  size_t size_ = 0;
};

struct Band {
  int y0, y1;
  Spans xs;
};

enum class RegionOp { And, Or, Xor, Diff };

class Region {
public:
  Region() = default;
  static Region FromRect(int64_t left, int64_t top, int64_t right, int64_t bottom);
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
  void Append(int y0, int y1, Spans&& xs);

private:
  std::vector<Band> bands_;
};

}  // namespace lxgdi
