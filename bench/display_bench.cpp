// Whole charts drawn through DrawGraph on an 800 x 600 memory bitmap: a line
// chart of a million points in one group, a bar chart of 100 groups by 100
// indexes, and the first draw of a new 10000-point line chart; as
// yardsticks, the same million-point polyline stroked directly on the device
// context, and the bar chart's rectangles drawn directly with its pens and
// brushes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "bench_support.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphdata.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/recordingdc.h"

namespace {

constexpr int kPoints = 1000000;


void BM_LineChartMillionPoints(benchmark::State& state) {
  QVGraph* chart = MakeChart(LINEONLY);
  for (int i = 0; i < kPoints; ++i) chart->SetValue(i, 0, Wave(i));
  Surface s;
  for (auto _ : state) chart->DrawGraph(&s.dc, nullptr);
  state.SetLabel("1000000 points");
  delete chart;
}

QVGraph* MakeBarChart() {
  QVGraph* chart = MakeChart(VBAR);
  for (int g = 0; g < 100; ++g)
    for (int i = 0; i < 100; ++i) chart->SetValue(i, g, Wave(i * 100 + g));
  return chart;
}

void BM_BarChart100x100(benchmark::State& state) {
  QVGraph* chart = MakeBarChart();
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

// The bars as the chart draws them, read from a recording of one draw: each
// bar is a filled polygon (its box) followed by its outline.
struct RecordedBar {
  RECT box;
  size_t brush, pen;
};

struct BarReference {
  std::vector<RecordedBar> bars;
  std::vector<std::unique_ptr<CBrush>> brushes;
  std::vector<std::unique_ptr<CPen>> pens;

  BarReference() {
    QVGraph* chart = MakeBarChart();
    chart->SetBackgroundDraw(FALSE);
    CRecordingDC recorder(800, 600);
    chart->DrawGraph(&recorder, nullptr);
    delete chart;
    std::map<std::tuple<UINT, COLORREF, LONG>, size_t> brushIndex;
    std::map<std::tuple<UINT, int, COLORREF>, size_t> penIndex;
    const auto& calls = recorder.GetCalls();
    for (size_t k = 0; k < calls.size(); ++k) {
      if (calls[k].name != "Polygon") continue;
      const LxRecordedCall& fill = calls[k];
      RECT box{fill.logical[0], fill.logical[1], fill.logical[0], fill.logical[1]};
      for (size_t i = 0; i + 1 < fill.logical.size(); i += 2) {
        box.left = std::min(box.left, fill.logical[i]);
        box.right = std::max(box.right, fill.logical[i]);
        box.top = std::min(box.top, fill.logical[i + 1]);
        box.bottom = std::max(box.bottom, fill.logical[i + 1]);
      }
      size_t next = k + 1;
      while (next < calls.size() && calls[next].name != "Polyline") ++next;
      if (next == calls.size()) break;
      const LxRecordedCall& outline = calls[next];
      auto brushKey = std::make_tuple(fill.brushStyle, fill.brushColor, fill.brushHatch);
      auto [b, newBrush] = brushIndex.try_emplace(brushKey, brushes.size());
      if (newBrush) {
        LOGBRUSH lb{fill.brushStyle, fill.brushColor, (ULONG_PTR)fill.brushHatch};
        brushes.push_back(std::make_unique<CBrush>());
        brushes.back()->CreateBrushIndirect(&lb);
      }
      auto penKey = std::make_tuple(outline.penStyle, outline.penWidth, outline.penColor);
      auto [p, newPen] = penIndex.try_emplace(penKey, pens.size());
      if (newPen) pens.push_back(std::make_unique<CPen>((int)outline.penStyle, outline.penWidth, outline.penColor));
      bars.push_back(RecordedBar{box, b->second, p->second});
    }
  }
};

// The same boxes, brushes and pens drawn straight on the device context: a
// rectangle whose outline covers the box's last row and column, as the
// chart's outline does.
void BM_DirectRectangles100x100(benchmark::State& state) {
  BarReference reference;
  Surface s;
  CBrush* oldBrush = s.dc.SelectObject(reference.brushes.front().get());
  CPen* oldPen = s.dc.SelectObject(reference.pens.front().get());
  for (auto _ : state)
    for (const RecordedBar& bar : reference.bars) {
      s.dc.SelectObject(reference.brushes[bar.brush].get());
      s.dc.SelectObject(reference.pens[bar.pen].get());
      s.dc.Rectangle(bar.box.left, bar.box.top, bar.box.right + 1, bar.box.bottom + 1);
    }
  state.SetLabel(std::to_string(reference.bars.size()) + " rectangles");
  s.dc.SelectObject(oldPen);
  s.dc.SelectObject(oldBrush);
}

// A chart drawn for the first time: its off-screen bitmap, axes and labels
// are made on the way.
void BM_LineChartFirstDraw10k(benchmark::State& state) {
  Surface s;
  for (auto _ : state) {
    state.PauseTiming();
    QVGraph* chart = MakeChart(LINEONLY);
    for (int i = 0; i < 10000; ++i) chart->SetValue(i, 0, Wave(i));
    state.ResumeTiming();
    chart->DrawGraph(&s.dc, nullptr);
    state.PauseTiming();
    delete chart;
    state.ResumeTiming();
  }
  state.SetLabel("10000 points");
}

}  // namespace

BENCHMARK(BM_LineChartMillionPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarChart100x100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectPolylineMillionPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectRectangles100x100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineChartFirstDraw10k)->Unit(benchmark::kMillisecond);
