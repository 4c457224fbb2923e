// A first LXchart program: a line chart with a title, axes and a legend, made
// in code, saved as BMP and JPEG and printed to a PDF file.
#include <lxchart/lxchart.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

// Draws the chart into a bitmap of the given size and writes it as an image file.
static bool SaveImage(QVGraph& chart, CImageObject& image, const char* path, int width, int height) {
  CDC screen;
  screen.Attach(::CreateDC("DISPLAY", nullptr, nullptr, nullptr));
  CDC memory;
  memory.CreateCompatibleDC(&screen);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&screen, width, height);
  CBitmap* old = memory.SelectObject(&bitmap);
  chart.SetSurfaceRect(0, 0, width, height, TRUE);
  chart.DrawGraph(&memory, nullptr);
  memory.SelectObject(old);
  if (!image.CreateFromBitmap(&memory, &bitmap) || !image.SaveImageFile(path)) {
    std::fprintf(stderr, "%s: %s\n", path, std::strerror(errno));
    return false;
  }
  return true;
}

// Prints the chart on one page of a printer whose pages go to a PDF file.
static bool PrintPdf(QVGraph& chart, const char* path) {
  CPdfPageSink pdf(path);
  LX_PRINTER letter;  // 300 dpi, 8.5 x 11 inches
  CDC printer;
  printer.Attach(LxCreatePrinterDC(letter, &pdf));
  if (printer.StartDoc("First chart") <= 0) return false;
  printer.StartPage();
  chart.SetSurfaceRect(0, 0, 0, 0, FALSE);  // a printed chart fills the page
  chart.DrawGraph(&printer, nullptr);
  printer.EndPage();
  return printer.EndDoc() > 0;
}

int main() {
  InitLXchart();
  // Message boxes (headless: lines on standard error) carry the library's errors.
  {
    QVGraph chart;
    // Rectangles in percent of the chart's surface. Border, shadow and fill
    // codes stand in their bits of the style word: border (bits 0-3),
    // shadow (4-7), fill (8-11; 0x100 is a solid colour). The graph type goes
    // in bits 16-23, the axis type in bits 24-31.
    const CRect whole(0, 0, 100, 100), top(5, 2, 95, 12), plot(8, 14, 74, 92), side(77, 30, 98, 60);
    chart.CreateComponent(QVG_BACKGROUND, QVG_PERCENT, &whole, 0, 0, 0x100, 0, 0);
    auto* title = static_cast<QVGraphTitle*>(chart.CreateComponent(QVG_TITLE, QVG_PERCENT, &top, 0, 0, 0, 0, 0));
    title->SetFont(20, QVG_FONT_BOLD, "Arial");  // points, style bits, face
    chart.CreateComponent(QVG_DISPLAY, QVG_PERCENT, &plot, 0, 0, 0, LINE << 16, AXIS_CLASSIC << 24);
    // A legend lists the groups of the display drawn before it; border 7 is a line.
    chart.CreateComponent(QVG_LEGEND, QVG_PERCENT, &side, 7, 0, 0x100, 0, 0);

    // The title shows the chart's label text; texts are kept per country
    // code (a number naming a language), and 1 is the one charts show.
    chart.SetLabelText("Sales per quarter", 1);
    // A value is addressed by index (a point along the axis) and group (a line).
    const char* const quarters[] = {"Q1", "Q2", "Q3", "Q4"};
    const double north[] = {12, 15, 11, 18}, south[] = {8, 9, 14, 16};
    for (int index = 0; index < 4; ++index) {
      chart.SetValue(index, 0, north[index]);
      chart.SetValue(index, 1, south[index]);
      chart.SetDataText(index, 0, quarters[index]);
    }
    chart.SetGroupText(0, "North", 0);
    chart.SetGroupText(1, "South", 0);

    CDibImage bmp;
    CJpegImage jpeg;
    const bool done = SaveImage(chart, bmp, "first.bmp", 800, 600) && SaveImage(chart, jpeg, "first.jpg", 800, 600) &&
                      PrintPdf(chart, "first.pdf");
    std::puts(done ? "wrote first.bmp, first.jpg and first.pdf" : "could not write the chart");
    if (!done) return 1;
  }
  TermLXchart();
  return 0;
}
