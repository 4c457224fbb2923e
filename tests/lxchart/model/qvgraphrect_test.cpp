#include "lxchart/model/qvgraphrect.h"

#include <gtest/gtest.h>

#include "lxchart/model/archive_bytes.h"
#include "lxchart/model/surface_graph.h"
#include "lxchart/model/test_devices.h"

namespace {
CRect Resolve(QVGraphRect& r, CDC* dc) {
  CRect out;
  r.GetDeviceRect(&out, dc, nullptr);
  return out;
}
}  // namespace

TEST(QVGraphRectArchive, DefaultLayoutAndRoundTrip) {
  QVGraphRect r;
  const BYTE minusOne[8] = {0, 0, 0, 0, 0, 0, 0xF0, 0xBF};
  std::vector<BYTE> expected;
  for (int i = 0; i < 4; ++i) expected.insert(expected.end(), minusOne, minusOne + 8);
  expected.insert(expected.end(), {0, 0, 0, 0});
  EXPECT_EQ(StoreBytes(r), expected);

  QVGraphRect stored;
  stored.SetMeasurement(QVG_PERCENT);
  stored.SetRect(10.5, 20.25, 90, 95);
  QVGraphRect loaded;
  LoadBytes(loaded, StoreBytes(stored));
  EXPECT_EQ(loaded.Left, 10.5);
  EXPECT_EQ(loaded.Top, 20.25);
  EXPECT_EQ(loaded.Right, 90.0);
  EXPECT_EQ(loaded.Bottom, 95.0);
  EXPECT_EQ(loaded.Type, QVG_PERCENT);

  expected.pop_back();
  try {
    LoadBytes(loaded, expected);
    FAIL() << "a short rectangle loaded";
  } catch (CArchiveException* e) {
    e->Delete();
  }
}

TEST(QVGraphRect, ResolvesEachUnitOnScreenAndPrinter) {
  SurfaceGraph graph(CRect(0, 0, 400, 300));
  ScreenDC screen;
  PrinterDC printer(600);
  struct Case {
    int type;
    double l, t, r, b;
    CDC* dc;
    CRect expected;
  } cases[] = {
      {QVG_PIXELS, -1, -1, -1, -1, &screen, CRect(0, 0, 400, 300)},
      {QVG_PIXELS, 10.9, 5, -1, 200, &screen, CRect(10, 5, 400, 200)},
      {QVG_PERCENT, 10, 10, 90, 90, &screen, CRect(40, 30, 360, 270)},
      {QVG_PERCENT, 10, 10, 90, 90, &printer, CRect(40, 30, 360, 270)},
      {QVG_MILLIMETRES, 25.4, 0, 50.8, 25.4, &screen, CRect(96, 0, 192, 96)},
      {QVG_MILLIMETRES, 10, 10, 10, 10, &screen, CRect(37, 37, 37, 37)},
      {QVG_MILLIMETRES, 25.4, 0, 50.8, -1, &printer, CRect(600, 0, 1200, 300)},
      {QVG_INCHES, 0.5, 1, 2, -1, &screen, CRect(48, 96, 192, 300)},
      {QVG_INCHES, 0.5, 1, 2, 2.5, &printer, CRect(300, 600, 1200, 1500)},
      {QVG_INCHES, -1, -1, 1, 1, nullptr, CRect(0, 0, 96, 96)},
  };
  for (const Case& c : cases) {
    QVGraphRect r;
    r.SetGraph(&graph);
    r.SetMeasurement(c.type);
    r.SetRect(c.l, c.t, c.r, c.b);
    EXPECT_EQ(Resolve(r, c.dc), c.expected) << c.type << " " << c.l << " " << c.t << " " << c.r << " " << c.b;
    CRect cached;
    r.GetCachedRect(&cached);
    EXPECT_EQ(cached, c.expected);
  }
}

TEST(QVGraphRect, ExplicitSurfaceMovesTheResult) {
  SurfaceGraph graph(CRect(0, 0, 400, 300));
  graph.PlaceExplicitSurface(CRect(50, 20, 450, 320));
  ScreenDC screen;
  QVGraphRect r;
  r.SetGraph(&graph);
  r.SetMeasurement(QVG_PERCENT);
  r.SetRect(10, 10, 90, 90);
  EXPECT_EQ(Resolve(r, &screen), CRect(90, 50, 410, 290));

  RECT device = {90, 50, 410, 290};
  r.SetFromDeviceRect(&device, &screen, nullptr);
  EXPECT_EQ(CRect(device), CRect(40, 30, 360, 270));  // the caller's rectangle moved too
  EXPECT_DOUBLE_EQ(r.Left, 10.0);
  EXPECT_DOUBLE_EQ(r.Bottom, 90.0);
}

TEST(QVGraphRect, DeviceRoundTripKeepsEveryPixel) {
  ScreenDC screen;
  PrinterDC printer(300);
  for (int width : {300, 333, 640, 1000}) {
    SurfaceGraph graph(CRect(0, 0, width, width * 3 / 4));
    for (int type : {QVG_PIXELS, QVG_MILLIMETRES, QVG_INCHES, QVG_PERCENT}) {
      for (CDC* dc : {(CDC*)&screen, (CDC*)&printer}) {
        QVGraphRect r;
        r.SetGraph(&graph);
        r.SetMeasurement(type);
        for (int x = 0; x < width; x += 7) {
          RECT device = {x, x / 2, x + 13, x / 2 + 11};
          r.SetFromDeviceRect(&device, dc);
          ASSERT_EQ(Resolve(r, dc), CRect(device)) << "type " << type << " width " << width << " x " << x;
        }
      }
    }
  }
}

TEST(QVGraphRect, MeasurementChangesForgetTheDeviceRect) {
  QVGraphRect r;
  r.SetRect(1, 2, 3, 4);
  CRect cached;
  r.GetCachedRect(&cached);
  EXPECT_EQ(cached, CRect(1, 2, 3, 4));
  r.SetMeasurement(QVG_PIXELS);
  r.GetCachedRect(&cached);
  EXPECT_EQ(cached, CRect(1, 2, 3, 4));
  r.SetMeasurement(QVG_INCHES);
  r.GetCachedRect(&cached);
  EXPECT_EQ(cached, CRect(0, 0, 0, 0));
  r.SetRect(1, 2, 3, 4);
  r.GetCachedRect(&cached);
  EXPECT_EQ(cached, CRect(0, 0, 0, 0));

  QVGraphRect fromRect(CRect(5, 6, 7, 8));
  EXPECT_EQ(fromRect.Type, QVG_PIXELS);
  fromRect.InflateLogical(4, 2);
  EXPECT_EQ(fromRect.Left, 3.0);
  EXPECT_EQ(fromRect.Right, 9.0);
  EXPECT_EQ(fromRect.Top, 5.0);
  EXPECT_EQ(fromRect.GetLogicalHeight(), 4.0);
  fromRect.GetCachedRect(&cached);
  EXPECT_EQ(cached, CRect(0, 0, 0, 0));
}
