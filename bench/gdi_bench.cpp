// The raster engine's heavy cases: a long polyline, many hatched fills under
// a clip region, and many short strings.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/gdi/gdi.h"

namespace {
struct Canvas {
  Canvas() {
    dc.CreateCompatibleDC(nullptr);
    HDC screen = ::CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    bitmap.Attach(::CreateCompatibleBitmap(screen, 800, 600));
    ::DeleteDC(screen);
    old = dc.SelectObject(&bitmap);
  }
  // Members are destroyed in reverse order, bitmap before dc, so the old bitmap must go back first
  // or the bitmap would be deleted while still selected.
  ~Canvas() { dc.SelectObject(old); }
  CDC dc;
  CBitmap bitmap;
  CBitmap* old;
};

void BM_Polyline1M(benchmark::State& state) {
  Canvas c;
  std::vector<POINT> pts(1000000);
  // The integer division puts 1250 consecutive points on each x, so i = 1249 gives 0 and i = 1250
  // gives 1; those points span about two sine periods, sweeping y between 50 and 550.
  for (size_t i = 0; i < pts.size(); ++i)
    pts[i] = POINT{(LONG)(i * 800 / pts.size()), (LONG)(300 + 250 * std::sin(i * 0.01))};
  for (auto _ : state) c.dc.Polyline(pts.data(), (int)pts.size());
  state.SetLabel("1000000 points");
}
BENCHMARK(BM_Polyline1M)->Unit(benchmark::kMillisecond);

void BM_HatchedRectsUnderClip(benchmark::State& state) {
  Canvas c;
  CRgn clip;
  clip.CreateEllipticRgn(50, 50, 750, 550);
  c.dc.SelectClipRgn(&clip);
  CBrush hatch(HS_DIAGCROSS, RGB(200, 0, 0));
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i) {
      // The moduli leave room for the 20-pixel square: x stops at 779 and y at 579, so no square
      // passes 799 or 599.
      int x = (i * 37) % 780, y = (i * 53) % 580;
      CRect r(x, y, x + 20, y + 20);
      c.dc.FillRect(&r, &hatch);
    }
  state.SetLabel("10000 rectangles");
}
BENCHMARK(BM_HatchedRectsUnderClip)->Unit(benchmark::kMillisecond);

void BM_ShortStrings(benchmark::State& state) {
  Canvas c;
  CFont font;
  // The size is in tenths of a point, so 90 is 9 points.
  font.CreatePointFont(90, "Arial");
  c.dc.SelectObject(&font);
  c.dc.SetBkMode(TRANSPARENT);
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i) c.dc.TextOut((i * 37) % 760, (i * 53) % 580, "12.5%", 5);
  state.SetLabel("10000 strings");
}
BENCHMARK(BM_ShortStrings)->Unit(benchmark::kMillisecond);
}  // namespace
