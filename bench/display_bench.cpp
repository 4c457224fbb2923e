// Whole charts drawn through DrawGraph on an 800 x 600 memory bitmap: a line
// chart of a million points in one group, a bar chart of 100 groups by 100
// indexes, and, as the yardstick, the same million-point polyline stroked
// directly on the device context.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphdata.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr int kPoints = 1000000;

struct Surface {
  Surface() {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateBitmap(800, 600, 1, 32, nullptr);
    old = dc.SelectObject(&bitmap);
  }
  ~Surface() { dc.SelectObject(old); }
  CDC dc;
  CBitmap bitmap;
  CBitmap* old = nullptr;
};

double Wave(int i) { return std::sin(i * 0.0001) * 100.0 + (i % 17); }

QVGraph* MakeChart(int graphType) {
  auto* chart = new QVGraph;
  CRect r(0, 0, 800, 600);
  chart->CreateComponent(QVG_DISPLAY, 0, &r, 0, 0, 0, graphType << 16, AXIS_AUTOMATIC << 24);
  return chart;
}

void BM_LineChartMillionPoints(benchmark::State& state) {
  QVGraph* chart = MakeChart(LINEONLY);
  for (int i = 0; i < kPoints; ++i) chart->SetValue(i, 0, Wave(i));
  Surface s;
  for (auto _ : state) chart->DrawGraph(&s.dc, nullptr);
  state.SetLabel("1000000 points");
  delete chart;
}

void BM_BarChart100x100(benchmark::State& state) {
  QVGraph* chart = MakeChart(VBAR);
  for (int g = 0; g < 100; ++g)
    for (int i = 0; i < 100; ++i) chart->SetValue(i, g, Wave(i * 100 + g));
  Surface s;
  for (auto _ : state) chart->DrawGraph(&s.dc, nullptr);
  state.SetLabel("100 x 100 bars");
  delete chart;
}

void BM_DirectPolylineMillionPoints(benchmark::State& state) {
  std::vector<POINT> points(kPoints);
  for (int i = 0; i < kPoints; ++i)
    points[i] = POINT{(LONG)(i * 800.0 / kPoints), (LONG)(300 - Wave(i))};
  Surface s;
  CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
  CPen* old = s.dc.SelectObject(&pen);
  for (auto _ : state) s.dc.Polyline(points.data(), kPoints);
  state.SetLabel("1000000 points");
  s.dc.SelectObject(old);
}

}  // namespace

BENCHMARK(BM_LineChartMillionPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarChart100x100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectPolylineMillionPoints)->Unit(benchmark::kMillisecond);
