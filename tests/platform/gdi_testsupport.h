#pragma once
// A white colour memory bitmap selected into a memory context, and pixel
// helpers for the drawing tests.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

class MemorySurface {
public:
  explicit MemorySurface(int width = 64, int height = 64, COLORREF fill = RGB(255, 255, 255)) : w(width), h(height) {
    dc.CreateCompatibleDC(nullptr);
    HDC screen = ::CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    bitmap.Attach(::CreateCompatibleBitmap(screen, width, height));
    ::DeleteDC(screen);
    old = dc.SelectObject(&bitmap);
    Clear(fill);
  }
  ~MemorySurface() { dc.SelectObject(old); }
  void Clear(COLORREF c) {
    RECT r{0, 0, w, h};
    HBRUSH b = ::CreateSolidBrush(c);
    ::FillRect(dc.m_hDC, &r, b);
    ::DeleteObject(b);
  }
  COLORREF At(int x, int y) const { return ::GetPixel(dc.m_hDC, x, y); }
  // Pixels (device coordinates) that satisfy pred.
  int Count(const std::function<bool(COLORREF)>& pred) const {
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) n += pred(At(x, y)) ? 1 : 0;
    return n;
  }
  // Rows of a w x h corner at (x, y): '#' where the pixel differs from paper, '.' where not.
  std::vector<std::string> Picture(int x, int y, int width, int height, COLORREF paper = RGB(255, 255, 255)) const {
    std::vector<std::string> rows;
    for (int j = y; j < y + height; ++j) {
      std::string row;
      for (int i = x; i < x + width; ++i) row += At(i, j) == paper ? '.' : '#';
      rows.push_back(row);
    }
    return rows;
  }
  // The bounding box of the pixels different from c.
  RECT BoxNot(COLORREF c) const {
    RECT r{w, h, -1, -1};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (At(x, y) != c) {
          r.left = std::min<LONG>(r.left, x);
          r.top = std::min<LONG>(r.top, y);
          r.right = std::max<LONG>(r.right, x);
          r.bottom = std::max<LONG>(r.bottom, y);
        }
    return r;  // inclusive
  }

  int w, h;
  CDC dc;
  CBitmap bitmap;
  CBitmap* old = nullptr;
};
