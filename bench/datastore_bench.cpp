// Setting and reading a million values of one group, by (index, group)
// through the data manager and by index through the group's cursor.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_support.h"
#include "lxchart/model/qvgdatamanager.h"

namespace {

constexpr int kValues = 1000000;

void BM_ManagerSetByIndexGroup(benchmark::State& state) {
  for (auto _ : state) {
    auto* manager = new QVGDataManager;
    for (int i = 0; i < kValues; ++i) manager->SetValue(i, 0, i * 0.5, FALSE);
    benchmark::DoNotOptimize(manager->GetIndexCount());
    state.PauseTiming();  // freeing the items is not part of setting them
    delete manager;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kValues);
  state.SetLabel("1000000 values");
}

void BM_ManagerGetByIndexGroup(benchmark::State& state) {
  QVGDataManager manager;
  for (int i = 0; i < kValues; ++i) manager.SetValue(i, 0, i * 0.5, FALSE);
  for (auto _ : state) {
    double sum = 0.0;
    for (int i = 0; i < kValues; ++i) sum += manager.GetValue(i, 0);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kValues);
  state.SetLabel("1000000 values");
}

void BM_CursorSet(benchmark::State& state) {
  for (auto _ : state) {
    auto* list = new QVGraphDataList;
    for (int i = 0; i < kValues; ++i) list->GetItem(i, TRUE)->SetValue(i * 0.5);
    benchmark::DoNotOptimize(list->GetCount());
    state.PauseTiming();
    delete list;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kValues);
  state.SetLabel("1000000 values");
}

void BM_CursorGet(benchmark::State& state) {
  QVGraphDataList list;
  for (int i = 0; i < kValues; ++i) list.GetItem(i, TRUE)->SetValue(i * 0.5);
  for (auto _ : state) {
    double sum = 0.0;
    for (int i = 0; i < kValues; ++i) sum += list.GetItem(i)->GetValue();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kValues);
  state.SetLabel("1000000 values");
}

}  // namespace

BENCHMARK(BM_ManagerSetByIndexGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManagerGetByIndexGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CursorSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CursorGet)->Unit(benchmark::kMillisecond);

// A chart's data store against its targets: a million values set into a
// new chart, the chart freed again, the memory a plain value holds, the
// peak of a four-million-point line chart, and how set and draw grow with
// the points.
namespace {

QVGraph* LineChartOf(int points) {
  QVGraph* chart = MakeChart(LINEONLY);
  for (int i = 0; i < points; ++i) chart->SetValue(i, 0, Wave(i));
  return chart;
}

void BM_SetMillionValuesNewChart(benchmark::State& state) {
  // The values are made before the clock runs: setting them is what counts.
  std::vector<double> values(kValues);
  for (int i = 0; i < kValues; ++i) values[i] = Wave(i);
  for (auto _ : state) {
    QVGraph* chart = MakeChart(LINEONLY);
    for (int i = 0; i < kValues; ++i) chart->SetValue(i, 0, values[i]);
    state.PauseTiming();
    delete chart;
    state.ResumeTiming();
  }
  state.SetLabel("1000000 values");
}

void BM_FreeMillionValueChart(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QVGraph* chart = LineChartOf(kValues);
    state.ResumeTiming();
    delete chart;
  }
  state.SetLabel("1000000 values");
}

void BM_BytesPerValue(benchmark::State& state) {
  double grown = 0.0;
  for (auto _ : state) {
    const double before = ResidentBytes();
    QVGraph* chart = LineChartOf(kValues);
    grown = ResidentBytes() - before;
    delete chart;
  }
  state.counters["bytes_per_value"] = grown / kValues;
  state.SetLabel("1000000 values");
}

// What a million values of a bar chart hold once the chart has been drawn
// (without hit-test records): a draw gives plain items no objects.
void BM_BytesPerValueDrawnBars(benchmark::State& state) {
  double grown = 0.0;
  for (auto _ : state) {
    const double before = ResidentBytes();
    QVGraph* chart = MakeChart(VBAR);
    chart->SetFeedback(FALSE);
    for (int g = 0; g < 100; ++g)
      for (int i = 0; i < kValues / 100; ++i) chart->SetValue(i, g, Wave(i * 100 + g));
    {
      Surface s;
      chart->DrawGraph(&s.dc, nullptr);
    }
    grown = ResidentBytes() - before;
    delete chart;
  }
  state.counters["bytes_per_value"] = grown / kValues;
  state.SetLabel("100 x 10000 values, drawn");
}

void BM_LineChartPeak4M(benchmark::State& state) {
  double peak = 0.0;
  for (auto _ : state) {
    // Earlier cases leave the allocator's pages resident; only the chart's own
    // growth above them counts.
    ResetPeakResident();
    const double before = ResidentBytes();
    QVGraph* chart = LineChartOf(4000000);
    {
      Surface s;
      chart->DrawGraph(&s.dc, nullptr);
    }
    delete chart;
    peak = PeakResidentBytes() - before;
  }
  state.counters["peak_MiB"] = peak / (1 << 20);
  state.SetLabel("4000000 points, set and drawn: peak above the resident before");
}

// Set, drawn once and freed: time and resident growth per point.
void LineChartSetAndDrawn(benchmark::State& state, int points) {
  double grown = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    const double before = ResidentBytes();
    state.ResumeTiming();
    QVGraph* chart = LineChartOf(points);
    Surface s;
    chart->DrawGraph(&s.dc, nullptr);
    state.PauseTiming();
    grown = ResidentBytes() - before;
    state.ResumeTiming();
    delete chart;
  }
  state.counters["ns_per_point"] = benchmark::Counter((double)points * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["bytes_per_point"] = grown / points;
  state.SetLabel(std::to_string(points) + " points, set and drawn");
}

const bool kScalingRegistered = [] {
  for (int points : {1000000, 4000000, 10000000})
    benchmark::RegisterBenchmark(("BM_LineChartScaling" + std::to_string(points / 1000000) + "M").c_str(),
                                 LineChartSetAndDrawn, points)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

// Their untimed set-up dwarfs what they time, so the library would run them
// for minutes before its time budget filled: a fixed count is enough.
BENCHMARK(BM_SetMillionValuesNewChart)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FreeMillionValueChart)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BytesPerValue)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BytesPerValueDrawnBars)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LineChartPeak4M)->Unit(benchmark::kMillisecond)->Iterations(1);
