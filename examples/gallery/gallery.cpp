#include "examples/gallery/gallery.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "lxchart/lxchart.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

GalleryResult RenderChart(const GalleryChart& spec, const std::string& templateDir, const std::string& outputDir) {
  GalleryResult result;
  result.name = spec.name;
  MessageBoxHandler previous = SetMessageBoxHandler([&result](const MessageBoxRequest& box) {
    result.messages.push_back((const char*)box.text);
    return DefaultMessageBoxButton(box.type);
  });

  QVGraph chart;
  if (!spec.templateFile.empty()) chart.ReadTemplate((templateDir + "/" + spec.templateFile).c_str());
  if (spec.build) spec.build(chart);

  CDC screen;
  screen.Attach(::CreateDC("DISPLAY", nullptr, nullptr, nullptr));
  CDC dc;
  dc.CreateCompatibleDC(&screen);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&screen, kWidth, kHeight);
  CBitmap* old = dc.SelectObject(&bitmap);
  RECT all = {0, 0, kWidth, kHeight};
  dc.FillSolidRect(&all, RGB(255, 255, 255));
  chart.SetSurfaceRect(0, 0, kWidth, kHeight, TRUE);

  auto start = std::chrono::steady_clock::now();
  chart.DrawGraph(&dc, nullptr);
  result.drawMilliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  dc.SelectObject(old);

  CDibImage bmp;
  CJpegImage jpeg;
  std::string stem = outputDir + "/" + spec.name;
  result.written = bmp.CreateFromBitmap(&dc, &bitmap) && bmp.SaveImageFile((stem + ".bmp").c_str()) &&
                   jpeg.CreateFromBitmap(&dc, &bitmap) && jpeg.SaveImageFile((stem + ".jpg").c_str());
  SetMessageBoxHandler(previous);
  return result;
}

bool WriteIndex(const std::vector<GalleryChart>& charts, const std::vector<GalleryResult>& results,
                const std::string& templateDir, const std::string& outputDir) {
  std::ofstream html(outputDir + "/index.html");
  html << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>LXchart gallery</title>\n"
          "<style>body{font-family:sans-serif;margin:2em;background:#f4f4f4}"
          "section{background:#fff;margin:0 0 2em;padding:1em;border:1px solid #ccc}"
          "img{border:1px solid #999;max-width:100%}pre{background:#f8f8f8;padding:.5em;overflow:auto}"
          ".failed{color:#b00}</style></head><body>\n<h1>LXchart gallery</h1>\n";
  for (size_t i = 0; i < charts.size(); ++i) {
    const GalleryChart& chart = charts[i];
    const GalleryResult& result = results[i];
    html << "<section id=\"" << Escape(chart.name) << "\">\n<h2>" << Escape(chart.caption) << "</h2>\n";
    html << "<p><img src=\"" << Escape(chart.name) << ".jpg\" width=\"800\" height=\"600\" alt=\""
         << Escape(chart.caption) << "\"></p>\n<p><a href=\"" << Escape(chart.name) << ".bmp\">BMP</a> &middot; drawn in "
         << result.drawMilliseconds << " ms</p>\n";
    for (const std::string& message : result.messages)
      html << "<p class=\"failed\">Message: " << Escape(message) << "</p>\n";
    if (!chart.templateFile.empty())
      html << "<h3>Template " << Escape(chart.templateFile) << "</h3>\n<pre>"
           << Escape(ReadWhole(templateDir + "/" + chart.templateFile)) << "</pre>\n";
    if (!chart.code.empty()) html << "<h3>Code</h3>\n<pre>" << Escape(chart.code) << "</pre>\n";
    html << "</section>\n";
  }
  html << "</body></html>\n";
  return static_cast<bool>(html);
}
