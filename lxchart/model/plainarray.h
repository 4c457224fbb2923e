#pragma once
// A growable array of plain elements (copied as bytes, never constructed)
// for the millions of values and flags a data list can hold. Capacity
// doubles as elements are appended. A large array has a mapping of its own
// that grows by remapping its pages: nothing is copied and no page is
// touched twice, so a new chart fills at the speed of writing its values.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "platform/core/export.h"

class LXAPI PlainStorage {
public:
  PlainStorage() = default;
  ~PlainStorage() { Free(); }
  PlainStorage(const PlainStorage&) = delete;
  PlainStorage& operator=(const PlainStorage&) = delete;

  void* Bytes() const { return m_bytes; }
  size_t Capacity() const { return m_capacity; }
  // Keeps the first used bytes and makes room for at least least bytes.
  void Grow(size_t used, size_t least);
  void Free();

private:
  void* m_bytes = nullptr;
  size_t m_capacity = 0;
  bool m_mapped = false;
};

template <class T>
class PlainArray {
  static_assert(std::is_trivially_copyable_v<T>);

public:
  size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  T* data() { return static_cast<T*>(m_storage.Bytes()); }
  const T* data() const { return static_cast<const T*>(m_storage.Bytes()); }
  T* begin() { return data(); }
  T* end() { return data() + m_size; }
  T& operator[](size_t i) { return data()[i]; }
  const T& operator[](size_t i) const { return data()[i]; }
  T& back() { return data()[m_size - 1]; }

  void push_back(T value) {
    if (m_size == m_capacity) [[unlikely]]
      Reserve(m_size + 1);
    data()[m_size++] = value;
  }
  // Grows to count elements, the new ones set to value.
  void resize(size_t count, T value) {
    if (count > m_capacity) Reserve(count);
    if (count > m_size) std::fill(data() + m_size, data() + count, value);
    m_size = count;
  }
  void push_front(T value) {
    push_back(value);
    std::memmove(data() + 1, data(), (m_size - 1) * sizeof(T));
    data()[0] = value;
  }
  // Empties the array and gives its memory back.
  void Free() {
    m_storage.Free();
    m_size = m_capacity = 0;
  }

private:
  static constexpr size_t kFirstCapacity = 16;

  void Reserve(size_t least) {
    m_storage.Grow(m_size * sizeof(T), std::max({least, 2 * m_capacity, kFirstCapacity}) * sizeof(T));
    m_capacity = m_storage.Capacity() / sizeof(T);
  }

  PlainStorage m_storage;
  size_t m_size = 0;
  size_t m_capacity = 0;
};
