// Drawing a bar the way a chart does (a saved state, a brush and the null
// pen, the box as a polygon, the outline in a pen, the state restored) takes
// nothing from the heap, whatever the brush and pen: a chart of thousands of
// bars costs no allocation for each.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "platform/gdi_testsupport.h"

namespace {

// The brushes and pens a chart's bars take: solid and hatched index brushes,
// a pattern brush, and solid, dashed and dotted outlines.
struct Tools {
  Tools() {
    brushes.push_back(std::make_unique<CBrush>(RGB(200, 30, 30)));
    for (int hatch = HS_HORIZONTAL; hatch <= HS_DIAGCROSS; ++hatch)
      brushes.push_back(std::make_unique<CBrush>(hatch, RGB(0, 0, 160)));
    BYTE rows[16] = {};
    for (int i = 0; i < 8; ++i) rows[2 * i] = (i & 1) ? 0xAA : 0x55;
    pattern.CreateBitmap(8, 8, 1, 1, rows);
    brushes.push_back(std::make_unique<CBrush>(&pattern));
    for (int style : {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOTDOT})
      pens.push_back(std::make_unique<CPen>(style, 1, RGB(0, 0, 0)));
  }
  CBrush* Brush(int k) { return brushes[(size_t)k % brushes.size()].get(); }
  CPen* Pen(int k) { return pens[(size_t)k % pens.size()].get(); }
  std::vector<std::unique_ptr<CBrush>> brushes;
  std::vector<std::unique_ptr<CPen>> pens;
  CBitmap pattern;
};

// Bar k of a row of bars, drawn as a chart draws it.
void DrawBar(CDC& dc, Tools& tools, int k) {
  const int l = (k * 7) % 190, t = 10 + (k * 13) % 60, r = l + 9, b = 95;
  POINT box[5] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
  const int saved = dc.SaveDC();
  dc.SelectObject(tools.Brush(k));
  dc.SelectStockObject(NULL_PEN);
  dc.SetPolyFillMode(ALTERNATE);
  dc.Polygon(box, 5);
  dc.RestoreDC(saved);
  CPen* old = dc.SelectObject(tools.Pen(k));
  dc.Polyline(box, 5);
  dc.SelectObject(old);
}

// The same bar as one rectangle with the brush and pen selected.
void DrawRectangle(CDC& dc, Tools& tools, int k) {
  const int l = (k * 7) % 190, t = 10 + (k * 13) % 60;
  CBrush* oldBrush = dc.SelectObject(tools.Brush(k));
  CPen* oldPen = dc.SelectObject(tools.Pen(k));
  dc.Rectangle(l, t, l + 10, 96);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

// Allocations while drawing the first `bars` bars, after one bar of each
// kind has been drawn (first uses may keep storage for later ones).
template <class Draw>
long AllocationsFor(int bars, Draw draw) {
  MemorySurface canvas(200, 100);
  Tools tools;
  for (int k = 0; k < 64; ++k) draw(canvas.dc, tools, k);
  const long before = HeapAllocations();
  for (int k = 0; k < bars; ++k) draw(canvas.dc, tools, k);
  return HeapAllocations() - before;
}

TEST(GdiBarAllocations, BarsAsPolygonsAndOutlinesAllocateNothing) {
  const long n = AllocationsFor(500, DrawBar), twice = AllocationsFor(1000, DrawBar);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(twice, 0);
}

TEST(GdiBarAllocations, RectanglesAllocateNothing) {
  EXPECT_EQ(AllocationsFor(500, DrawRectangle), 0);
  EXPECT_EQ(AllocationsFor(1000, DrawRectangle), 0);
}

TEST(GdiBarAllocations, HatchedFillRectAllocatesNothing) {
  auto fill = [](CDC& dc, Tools& tools, int k) {
    CRect r((k * 7) % 190, 0, (k * 7) % 190 + 10, 100);
    dc.SetBkMode(k % 2 ? TRANSPARENT : OPAQUE);
    dc.FillRect(&r, tools.brushes[1 + (size_t)k % 6].get());
  };
  EXPECT_EQ(AllocationsFor(500, fill), 0);
}

// Bars drawn over one another leave the same picture however often the
// brushes and states were used before.
TEST(GdiBarAllocations, RepeatedBarsDrawTheSamePixels) {
  MemorySurface once(200, 100), again(200, 100);
  Tools tools;
  for (int k = 0; k < 40; ++k) DrawBar(once.dc, tools, k);
  for (int round = 0; round < 3; ++round) {
    again.Clear(RGB(255, 255, 255));
    for (int k = 0; k < 40; ++k) DrawBar(again.dc, tools, k);
  }
  int differ = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) differ += once.At(x, y) != again.At(x, y);
  EXPECT_EQ(differ, 0);
}

}  // namespace
