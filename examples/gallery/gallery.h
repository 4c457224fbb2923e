#pragma once
// The gallery: sample charts, each drawn to an 800 x 600 bitmap, written as
// BMP and JPEG, and shown with the text that made it in index.html.
#include <functional>
#include <string>
#include <vector>

class QVGraph;

struct GalleryChart {
  std::string name;     // file stem of the images
  std::string caption;
  std::string templateFile;  // under the templates folder; empty for a chart built in code
  std::string code;          // the code that builds it (or adds data to the template)
  std::function<void(QVGraph&)> build;
};

// Every chart of the gallery, in the order shown.
std::vector<GalleryChart> GalleryCharts();

struct GalleryResult {
  std::string name;
  double drawMilliseconds = 0;
  std::vector<std::string> messages;  // message boxes raised while building or drawing
  bool written = false;
};

// Renders one chart into outputDir; templates are read from templateDir.
GalleryResult RenderChart(const GalleryChart& chart, const std::string& templateDir, const std::string& outputDir);

// Writes outputDir/index.html with every chart, its images and its source.
bool WriteIndex(const std::vector<GalleryChart>& charts, const std::vector<GalleryResult>& results,
                const std::string& templateDir, const std::string& outputDir);

// Shows the code of a chart built in code next to its picture.
#define GALLERY_CODE(...) #__VA_ARGS__, [](QVGraph & chart) __VA_ARGS__
