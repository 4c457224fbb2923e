// The sample charts. Data are generated, so that every run draws the same pictures.
#include <algorithm>
#include <cmath>

#include "examples/gallery/gallery.h"
#include "lxchart/lxchart.h"

namespace {

const char* const kQuarters[] = {"Q1", "Q2", "Q3", "Q4", "Q5", "Q6"};
const char* const kRegions[] = {"North", "South", "East", "West"};

// Sales-like figures: four regions over six quarters, each with its own trend.
void QuarterlySales(QVGraph& chart, int groups = 4) {
  for (int group = 0; group < groups; ++group) {
    chart.SetGroupText(group, kRegions[group], 0);
    for (int index = 0; index < 6; ++index) {
      double value = 40 + 12 * group + 9 * index * (group % 2 ? -0.6 : 1.0) + 10 * std::sin(index + group);
      chart.SetValue(index, group, std::round(value));
      if (group == 0) chart.SetDataText(index, group, kQuarters[index]);
    }
  }
}

// Slowly varying signals with some noise-like ripple.
void Signals(QVGraph& chart, int groups, int points) {
  for (int group = 0; group < groups; ++group) {
    for (int index = 0; index < points; ++index) {
      double t = index / double(points);
      double value = 50 + 30 * std::sin(6.2831852 * (t + 0.2 * group)) + 6 * std::sin(61.0 * t + group);
      chart.SetValue(index, group, value);
      if (group == 0) {
        CString text;
        text.Format("%d", index);
        chart.SetDataText(index, group, text);
      }
    }
  }
}

// One year's sales of each region as the wedges of a pie, labelled with the
// region, the value and its share; the largest pulled out of the pie.
void RegionShares(QVGraph& chart) {
  const double sales[] = {182, 124, 96, 151};
  for (int index = 0; index < 4; ++index) {
    chart.SetValue(index, 0, sales[index]);
    chart.SetDataText(index, 0, kRegions[index]);
    QVGraphStyle* style = chart.FindDataItem(index, 0)->GetStyle();
    style->SetLabelStyle(0x70);
    if (index == 0) style->SetHighlight(1 << 8);
  }
}

// A light background and one display of the given types filling most of it.
QVGraphComponent* CodeDisplay(QVGraph& chart, int graph, int axis) {
  CRect whole(0, 0, 100, 100);
  QVGraphComponent* background = chart.CreateComponent(QVG_BACKGROUND, QVG_PERCENT, &whole, 0, 0, 0x100, 0, 0);
  background->GetStyle()->RGBColorA = RGB(250, 250, 240);
  CRect plot(4, 4, 96, 96);
  return chart.CreateComponent(QVG_DISPLAY, QVG_PERCENT, &plot, 0, 0, 0, graph << 16, axis << 24);
}

// Daily prices as a random-looking walk: high, low, open and close groups.
void DailyPrices(QVGraph& chart, int days) {
  const char* const names[] = {"High", "Low", "Open", "Close"};
  for (int group = 0; group < 4; ++group) chart.SetGroupText(group, names[group], 0);
  double close = 100;
  for (int day = 0; day < days; ++day) {
    const double open = close + 3 * std::sin(day * 1.7);
    close = open + 6 * std::sin(day * 0.9 + 0.5) + 2 * std::cos(day * 2.3);
    const double high = std::max(open, close) + 2 + 2 * std::fabs(std::sin(day * 1.3));
    const double low = std::min(open, close) - 2 - 2 * std::fabs(std::cos(day * 0.7));
    const double values[] = {high, low, open, close};
    for (int group = 0; group < 4; ++group) chart.SetValue(day, group, std::round(values[group] * 10) / 10);
    CString text;
    text.Format("%d", day + 1);
    chart.SetDataText(day, 0, text);
  }
}

// A small project plan: each task a pair of groups (start and end week),
// its two phases as two indexes.
void ProjectPlan(QVGraph& chart) {
  const char* const tasks[] = {"Survey", "Design", "Build", "Test", "Launch"};
  const double weeks[5][4] = {{0, 3, 4, 5}, {2, 6, 7, 9}, {6, 12, 13, 16}, {10, 14, 16, 19}, {18, 20, 21, 22}};
  for (int task = 0; task < 5; ++task) {
    chart.SetGroupText(2 * task, tasks[task], 0);
    chart.SetGroupText(2 * task + 1, tasks[task], 0);
    for (int phase = 0; phase < 2; ++phase) {
      chart.SetValue(phase, 2 * task, weeks[task][2 * phase]);
      chart.SetValue(phase, 2 * task + 1, weeks[task][2 * phase + 1]);
    }
  }
}


// Two clouds of measurements as (x, y) pairs in one group each: a rising
// curve and a falling one, with some scatter around them.
void Measurements(QVGraph& chart, int points) {
  const char* const names[] = {"Rising", "Falling"};
  for (int group = 0; group < 2; ++group) {
    chart.SetGroupText(group, names[group], 0);
    for (int n = 0; n < points; ++n) {
      const double x = 2 + 96.0 * n / (points - 1);
      const double trend = group == 0 ? 10 + 0.008 * x * x : 90 - 0.7 * x;
      const double y = trend + 7 * std::sin(n * 2.3 + group) * std::cos(n * 0.7);
      chart.SetValue(2 * n, group, std::round(x * 10) / 10);
      chart.SetValue(2 * n + 1, group, std::round(y * 10) / 10);
    }
  }
}

// Cities as bubbles: x is the distance from the coast, y the mean income,
// the size the population (one triple of groups).
void Cities(QVGraph& chart) {
  const double cities[8][3] = {{12, 48, 9},  {25, 62, 4}, {38, 40, 6},  {47, 71, 3},
                               {58, 55, 11}, {66, 33, 5}, {80, 64, 7},  {90, 45, 2.5}};
  const char* const names[] = {"Distance", "Income", "Population"};
  for (int group = 0; group < 3; ++group) chart.SetGroupText(group, names[group], 0);
  for (int index = 0; index < 8; ++index)
    for (int group = 0; group < 3; ++group) chart.SetValue(index, group, cities[index][group]);
}

// A wind field on a grid: each point a direction in degrees and a speed
// (one quadruple of groups: x, y, direction, length).
void WindField(QVGraph& chart) {
  int index = 0;
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 8; ++column, ++index) {
      const double x = 10 + column * 12, y = 10 + row * 15;
      const double direction = 60 + 40 * std::sin(column * 0.6) + 25 * std::cos(row * 0.9);
      const double speed = 5 + 3 * std::sin(column * 0.5 + row * 0.8);
      const double values[] = {x, y, std::round(direction), std::round(speed * 10) / 10};
      for (int group = 0; group < 4; ++group) chart.SetValue(index, group, values[group]);
      // Each arrow ends in an arrow head, from a small dot at its point.
      QVGraphStyle* style = chart.FindDataItem(index, 0)->GetStyle();
      style->SetObjectType(0xC00);
      style->SetObjectName("|ARROWA");
      style->SetExplicitSize(TRUE);
      style->MaxWidth = 3;
      style->MaxDepth = 8;
    }
  }
}

// Two directional patterns round the full circle: groups in pairs, the
// angles in degrees and the magnitudes at the same indices.
void DirectionalPatterns(QVGraph& chart) {
  const char* const names[] = {"Wind", "Speed", "Gusts", "Peak"};
  for (int group = 0; group < 4; ++group) chart.SetGroupText(group, names[group], 0);
  for (int index = 0; index <= 36; ++index) {
    const double angle = index * 10.0, a = angle * 3.1415926 / 180;
    chart.SetValue(index, 0, angle);
    chart.SetValue(index, 1, std::round((6 + 3 * std::cos(3 * a)) * 10) / 10);
    chart.SetValue(index, 2, angle);
    chart.SetValue(index, 3, std::round((3 + 1.5 * std::sin(2 * a + 0.5)) * 10) / 10);
    // Plain lines, each pair in its own colour.
    for (int group : {0, 2}) {
      QVGraphStyle* style = chart.FindDataItem(index, group)->GetStyle();
      style->Style = (style->Style & ~QVG_OBJECTTYPE_MASK) | 0x400;
    }
  }
}

}  // namespace

std::vector<GalleryChart> GalleryCharts() {
  std::vector<GalleryChart> charts;
  charts.push_back({"vbar", "Vertical bars from a template", "vbar.qgt",
                    GALLERY_CODE({
                      chart.SetLabelText("Quarterly sales by region", 1);
                      QuarterlySales(chart);
                    })});
  charts.push_back({"line", "Lines with markers from a template", "line.qgt",
                    GALLERY_CODE({
                      chart.SetLabelText("Quarterly sales by region", 1);
                      QuarterlySales(chart);
                    })});
  charts.push_back({"stacked", "Stacked bars from a template", "stacked.qgt",
                    GALLERY_CODE({
                      chart.SetLabelText("Stacked sales", 1);
                      QuarterlySales(chart);
                    })});
  charts.push_back({"area", "Area chart from a template", "area.qgt",
                    GALLERY_CODE({
                      chart.SetLabelText("Two signals", 1);
                      Signals(chart, 2, 60);
                      // A template line carries the panel's fonts; its texts are set here.
                      if (auto* panel = dynamic_cast<QVGTextPanel*>(chart.GetComponent(0, QVG_TEXTPANEL))) {
                        panel->SetTitleOrientation(QVG_TITLE_LEFT);
                        panel->SetTitleText("About", 1);
                        panel->SetBodyText("Two slowly varying signals, each with a fast ripple, "
                                           "sampled at 60 points.", 1);
                        panel->GetTitleStyle()->RGBColorA = RGB(40, 70, 140);
                      }
                    })});
  charts.push_back({"hbar", "Horizontal bars from a template", "hbar.qgt",
                    GALLERY_CODE({
                      chart.SetLabelText("Sales, horizontal", 1);
                      QuarterlySales(chart, 3);
                      // Labels along a horizontal value axis are as wide as their text: a step
                      // of 20 keeps them apart.
                      if (auto* display = dynamic_cast<QVGDisplayBase*>(chart.GetComponent(0, QVG_DISPLAY)))
                        display->SetXLabelStep(20);
                    })});
  charts.push_back({"exvbar", "Pseudo-3-D bars from a template", "exvbar.qgt",
                    GALLERY_CODE({
                      chart.SetLabelText("Sales in depth", 1);
                      QuarterlySales(chart, 3);
                    })});
  charts.push_back({"pie", "A pie with an exploded wedge from a template", "pie.qgt",
                    GALLERY_CODE({
                      chart.SetLabelText("Sales by region", 1);
                      RegionShares(chart);
                    })});
  charts.push_back({"isopie", "A tilted pie from a template", "isopie.qgt",
                    GALLERY_CODE({
                      chart.SetLabelText("Sales by region, tilted", 1);
                      RegionShares(chart);
                    })});
  charts.push_back({"isobar", "Iso bars on a 3/4 stage from a template", "isobar.qgt",
                    GALLERY_CODE({
                      chart.SetLabelText("Sales as a manhattan", 1);
                      QuarterlySales(chart, 3);
                      // Shaded fronts and lit tops.
                      chart.GetComponent(0, QVG_DISPLAY)->GetStyle()->StyleA |= QVG_A_BOX_BITMAPS;
                    })});
  charts.push_back({"isoarea", "An iso area on a 3/4 stage from a template", "isoarea.qgt",
                    GALLERY_CODE({
                      chart.SetLabelText("Sales as rooftops", 1);
                      QuarterlySales(chart, 3);
                      chart.GetComponent(0, QVG_DISPLAY)->GetStyle()->StyleA |= QVG_A_BOX_BITMAPS;
                    })});
  charts.push_back({"lineonly_code", "A long line chart built in code", "",
                    GALLERY_CODE({
                      CRect whole(0, 0, 100, 100);
                      QVGraphComponent* background =
                          chart.CreateComponent(QVG_BACKGROUND, QVG_PERCENT, &whole, 0, 0, 0x100 /* solid */, 0, 0);
                      background->GetStyle()->RGBColorA = RGB(250, 250, 240);
                      CRect plot(4, 4, 96, 96);
                      QVGraphComponent* display =
                          chart.CreateComponent(QVG_DISPLAY, QVG_PERCENT, &plot, 0, 0, 0, LINEONLY << 16,
                                                AXIS_CLASSIC << 24);
                      display->GetStyle()->StyleA |= QVG_A_FILL_DISPLAY_AREA;
                      display->GetStyle()->RGBColorA = RGB(255, 255, 255);
                      Signals(chart, 3, 2000);
                    })});
  charts.push_back({"candle_code", "Candles of daily prices built in code", "",
                    GALLERY_CODE({
                      // Prices far from zero: the axis need not reach down to it.
                      CodeDisplay(chart, CANDLE, AXIS_AUTOMATIC)->GetStyle()->StyleA |= QVG_A_NO_FORCED_ZERO;
                      DailyPrices(chart, 24);
                    })});
  charts.push_back({"gantt_code", "A project plan as gantt bars built in code", "",
                    GALLERY_CODE({
                      CodeDisplay(chart, GANTT, AXIS_AUTOMATIC);
                      ProjectPlan(chart);
                    })});
  charts.push_back({"step_code", "Step lines built in code", "",
                    GALLERY_CODE({
                      CodeDisplay(chart, STEP, AXIS_AUTOMATIC);
                      QuarterlySales(chart, 2);
                    })});
  charts.push_back({"scatter_code", "XY scatter of measurement pairs built in code", "",
                    GALLERY_CODE({
                      CodeDisplay(chart, XYSCATTERA, AXIS_AUTOMATIC);
                      Measurements(chart, 30);
                    })});
  charts.push_back({"bubble_code", "Bubbles sized in axis units built in code", "",
                    GALLERY_CODE({
                      // Sizes in axis units: the ranges take in the whole bubbles.
                      CodeDisplay(chart, BUBBLE, AXIS_AUTOMATIC)->GetStyle()->StyleB |= 1u << 25;
                      Cities(chart);
                    })});
  charts.push_back({"vector_code", "A field of arrows built in code", "",
                    GALLERY_CODE({
                      CodeDisplay(chart, VECTOR_TAIL, AXIS_AUTOMATIC)->GetStyle()->StyleB |= 1u << 25;
                      WindField(chart);
                    })});
  charts.push_back({"compound_code", "A compound display: axes managed around the plot, built in code", "",
                    GALLERY_CODE({
                      CRect whole(0, 0, 100, 100);
                      QVGraphComponent* background =
                          chart.CreateComponent(QVG_BACKGROUND, QVG_PERCENT, &whole, 0, 0, 0x100 /* solid */, 0, 0);
                      background->GetStyle()->RGBColorA = RGB(245, 248, 255);
                      CRect plot(4, 4, 96, 96);
                      chart.CreateComponent(QVG_COMPOUNDDISPLAY, QVG_PERCENT, &plot, 0, 0, 0, VBAR << 16,
                                            AXIS_AUTOMATIC << 24);
                      QuarterlySales(chart);
                    })});
  charts.push_back({"strata_code", "Strata bands of sales built in code", "",
                    GALLERY_CODE({
                      CodeDisplay(chart, STRATA, AXIS_AUTOMATIC);
                      QuarterlySales(chart);
                    })});
  charts.push_back({"stratabar_code", "Each region's quarters as shares of its year, built in code", "",
                    GALLERY_CODE({
                      CodeDisplay(chart, STRATAHBARG100, AXIS_AUTOMATIC);
                      QuarterlySales(chart);
                    })});
  charts.push_back({"polar_code", "Polar lines of angle and magnitude pairs built in code", "",
                    GALLERY_CODE({
                      CodeDisplay(chart, POLAR, AXIS_AUTOMATIC);
                      DirectionalPatterns(chart);
                    })});
  charts.push_back({"web_code", "A web of quarterly sales built in code", "",
                    GALLERY_CODE({
                      CodeDisplay(chart, WEB, AXIS_AUTOMATIC);
                      QuarterlySales(chart, 3);
                    })});
  return charts;
}
