// The benchmark program's entry: Google Benchmark's own report, with five
// repetitions unless told otherwise so that every case has a median, then a
// table of the medians and of each case against its reference and targets.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Cases measured against another, with the largest ratio they may take: a
// chart against drawing its line or its bars alone.
struct Reference {
  std::string name;
  double limit;
};
const std::map<std::string, Reference> kReferences = {
    {"BM_LineChartMillionPoints", {"BM_DirectPolylineMillionPoints", 2.0}},
    {"BM_BarChart100x100", {"BM_DirectRectangles100x100", 1.5}},
};

// The longest median a case may take, in milliseconds.
const std::map<std::string, double> kTargets = {
    {"BM_BarChart100x100", 15.0},
    {"BM_LineChartFirstDraw10k", 5.0},
    {"BM_SetMillionValuesNewChart", 30.0},
    {"BM_FreeMillionValueChart", 5.0},
};

// Targets on a counter a case reports: at most limit, or with a reference
// case at most limit times the reference's counter.
struct CounterTarget {
  const char* caseName;
  const char* counter;
  double limit;
  const char* reference;
};
const CounterTarget kCounterTargets[] = {
    {"BM_BytesPerValue", "bytes_per_value", 24.0, nullptr},
    {"BM_BytesPerValueDrawnBars", "bytes_per_value", 24.0, nullptr},
    {"BM_LineChartPeak4M", "peak_MiB", 250.0, nullptr},
    // Linear in the points: per point, larger charts cost what a
    // million-point one does.
    {"BM_LineChartScaling4M", "ns_per_point", 1.5, "BM_LineChartScaling1M"},
    {"BM_LineChartScaling4M", "bytes_per_point", 1.5, "BM_LineChartScaling1M"},
    {"BM_LineChartScaling10M", "ns_per_point", 1.5, "BM_LineChartScaling1M"},
    {"BM_LineChartScaling10M", "bytes_per_point", 1.5, "BM_LineChartScaling1M"},
};

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

double ToMilliseconds(double value, benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kNanosecond: return value / 1e6;
    case benchmark::kMicrosecond: return value / 1e3;
    case benchmark::kSecond: return value * 1e3;
    default: return value;
  }
}

// The console report, keeping each case's median wall time and size label.
class TableReporter : public benchmark::ConsoleReporter {
public:
  struct Row {
    std::string name, size;
    double median = 0.0;
    bool fromMedian = false;
    std::map<std::string, double> counters;
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      // A single repetition has no aggregates: its one run is the median.
      if (!median && (run.run_type != Run::RT_Iteration || run.repetitions > 1)) continue;
      Row& row = RowFor(run.run_name.function_name);
      if (row.fromMedian && !median) continue;
      row.median = ToMilliseconds(run.GetAdjustedRealTime(), run.time_unit);
      row.fromMedian = median;
      for (const auto& [name, counter] : run.counters) row.counters[name] = counter.value;
      if (!run.report_label.empty()) row.size = run.report_label;
    }
  }

  void PrintTable() const {
    if (m_rows.empty()) return;
    std::printf("\n%-34s %-22s %12s  %-20s %s\n", "case", "size", "median (ms)", "target (ms)", "ratio");
    for (const Row& row : m_rows) {
      std::printf("%-34s %-22s %12.2f", row.name.c_str(), row.size.c_str(), row.median);
      char target[32] = "";
      if (auto t = kTargets.find(row.name); t != kTargets.end())
        std::snprintf(target, sizeof target, "<= %.1f %s", t->second, Verdict(row.median <= t->second));
      std::printf("  %-20s", target);
      auto reference = kReferences.find(row.name);
      if (reference != kReferences.end())
        if (const Row* base = Find(reference->second.name); base && base->median > 0.0) {
          const double ratio = row.median / base->median;
          std::printf(" %.2f x %s (<= %.1f %s)", ratio, base->name.c_str(), reference->second.limit,
                      Verdict(ratio <= reference->second.limit));
        }
      for (const CounterTarget& target : kCounterTargets)
        if (row.name == target.caseName) PrintCounterTarget(row, target);
      std::printf("\n");
    }
  }

private:
  void PrintCounterTarget(const Row& row, const CounterTarget& target) const {
    auto value = row.counters.find(target.counter);
    if (value == row.counters.end()) return;
    if (!target.reference) {
      std::printf(" %s %.2f (<= %.1f %s)", target.counter, value->second, target.limit,
                  Verdict(value->second <= target.limit));
      return;
    }
    const Row* base = Find(target.reference);
    if (!base) return;
    auto baseValue = base->counters.find(target.counter);
    if (baseValue == base->counters.end() || baseValue->second <= 0.0) return;
    const double ratio = value->second / baseValue->second;
    std::printf(" %s %.2f = %.2f x %s (<= %.1f %s)", target.counter, value->second, ratio, target.reference,
                target.limit, Verdict(ratio <= target.limit));
  }

  Row& RowFor(const std::string& name) {
    for (Row& row : m_rows)
      if (row.name == name) return row;
    m_rows.push_back(Row{name, "", 0.0, false, {}});
    return m_rows.back();
  }
  const Row* Find(const std::string& name) const {
    for (const Row& row : m_rows)
      if (row.name == name) return &row;
    return nullptr;
  }

  std::vector<Row> m_rows;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  bool repetitionsGiven = false;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0) repetitionsGiven = true;
  static char defaultRepetitions[] = "--benchmark_repetitions=5";
  if (!repetitionsGiven) args.push_back(defaultRepetitions);
  int count = (int)args.size();
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintTable();
  benchmark::Shutdown();
  return 0;
}
