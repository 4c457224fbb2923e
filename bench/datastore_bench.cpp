// Setting and reading a million values of one group, by (index, group)
// through the data manager and by index through the group's cursor.
#include <benchmark/benchmark.h>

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
