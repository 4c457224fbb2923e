// Renders the sample charts: lxchart_gallery [output-folder [templates-folder]]
#include <cstdio>
#include <filesystem>

#include "examples/gallery/gallery.h"
#include "lxchart/lxchart.h"

int main(int argc, char** argv) {
  std::string outputDir = argc > 1 ? argv[1] : "gallery";
  std::string templateDir = argc > 2 ? argv[2] : LXCHART_GALLERY_TEMPLATES;
  std::error_code error;
  std::filesystem::create_directories(outputDir, error);
  if (error) {
    std::fprintf(stderr, "gallery: cannot create %s: %s\n", outputDir.c_str(), error.message().c_str());
    return 1;
  }

  InitLXchart();
  std::vector<GalleryChart> charts = GalleryCharts();
  std::vector<GalleryResult> results;
  int failed = 0;
  double total = 0;
  for (const GalleryChart& chart : charts) {
    GalleryResult result = RenderChart(chart, templateDir, outputDir);
    bool ok = result.written && result.messages.empty();
    std::printf("%-24s %8.2f ms  %s\n", chart.name.c_str(), result.drawMilliseconds, ok ? "ok" : "FAILED");
    for (const std::string& message : result.messages) std::printf("    message: %s\n", message.c_str());
    failed += ok ? 0 : 1;
    total += result.drawMilliseconds;
    results.push_back(std::move(result));
  }
  bool indexWritten = WriteIndex(charts, results, templateDir, outputDir);
  TermLXchart();

  std::printf("%zu charts, %d failed, %.2f ms drawing in all; %s/index.html %s\n", charts.size(), failed, total,
              outputDir.c_str(), indexWritten ? "written" : "NOT written");
  return failed == 0 && indexWritten ? 0 : 1;
}
