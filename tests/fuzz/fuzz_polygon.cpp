// Polygon files: QVGraph::LoadPolygon (a name that is not a resource is
// read as a file: a count, then count x y pairs), the polygon compiled to a
// rectangle and at a point with rotation, and then the same file used by a
// chart as the data markers of a line display (OBJ_POINT, type "WIGETS") and
// as the bar shape of a bar display (OBJ_POLYGON_BAR, type "POLYGON"), drawn
// on a 160 x 120 bitmap.
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InitOnce();
  const std::string path = fuzz::WriteTemp("polygon", data, size, ".pol");
  {
    QVGraph chart;
    try {
      QVGCompiledPolygon* polygon = chart.LoadPolygon(path.c_str(), "POLYGON");
      RECT box{10, 10, 110, 60};
      polygon->CompileToRect(&box);
      polygon->SetScaleX(0.25);
      polygon->SetScaleY(-3.0);
      polygon->SetAngle(37.5);
      polygon->CompileAt(50.0f, 40.0f);
      polygon->GetPoints();
    } catch (CException* e) {
      e->Delete();
    }
  }
  QVGraph chart;
  CRect left(0, 0, 50, 100), right(50, 0, 100, 100);
  chart.CreateComponent(QVG_DISPLAY, 3, &left, 0, 0, 0, 0x00010000, 0x01000000);   // LINE
  chart.CreateComponent(QVG_DISPLAY, 3, &right, 0, 0, 0, 0x00030000, 0x01000000);  // VBAR
  QVGraphStyle marker;
  marker.Style = (2u << 8) | 1u;  // OBJ_POINT, solid line
  marker.ObjectName = path.c_str();
  QVGraphStyle bar;
  bar.Style = 10u << 8;  // OBJ_POLYGON_BAR
  bar.ObjectName = path.c_str();
  for (int i = 0; i < 4; ++i) {
    chart.SetDefaultDataStyle(marker);
    chart.SetValue(i, 0, 1.0 + i, 1);
    chart.SetDefaultDataStyle(bar);
    chart.SetValue(i, 1, 4.0 - i, 1);
  }
  fuzz::DrawChart(chart);
  return 0;
}
