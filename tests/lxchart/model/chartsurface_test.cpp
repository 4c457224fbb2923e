#include <gtest/gtest.h>

#include "lxchart/model/qvgraph.h"
#include "platform/gdi/gdi.h"

namespace {

// A printer context of the given page size at 300 dpi, pages collected in memory.
struct Printer {
  explicit Printer(int width = 2400, int height = 3200) {
    LX_PRINTER spec;
    spec.pageWidth = width;
    spec.pageHeight = height;
    dc.Attach(LxCreatePrinterDC(spec, &pages));
  }
  CPageCollector pages;
  CDC dc;
};

}  // namespace

TEST(ChartSurface, AlignmentOnThePage) {
  const struct {
    int alignment;
    RECT surface;  // the explicit rectangle
    RECT page;
    RECT placed;
  } cases[] = {
      {0x22, {0, 0, 400, 300}, {0, 0, 1000, 800}, {300, 250, 700, 550}},
      {0x00, {20, 30, 420, 330}, {0, 0, 1000, 800}, {20, 30, 420, 330}},   // keep left and top
      {0x44, {20, 30, 420, 330}, {0, 0, 1000, 800}, {20, 30, 420, 330}},
      {0x11, {20, 30, 420, 330}, {0, 0, 1000, 800}, {0, 0, 400, 300}},      // no margins off the printer
      {0x33, {0, 0, 400, 300}, {0, 0, 1000, 800}, {600, 500, 1000, 800}},
      {0x55, {0, 0, 400, 300}, {0, 0, 1000, 800}, {300, 250, 700, 550}},    // any other code centres
      {0x30, {800, 0, 1200, 300}, {0, 0, 500, 400}, {1100, 0, 1500, 300}},  // the page grows by whole pages
      {0x03, {0, 900, 100, 1000}, {0, 0, 500, 400}, {0, 1100, 100, 1200}},
      {0x22, {0, 0, 400, 300}, {0, 0, 0, 0}, {-200, -150, 200, 150}},      // an empty page is not extended
  };
  for (const auto& c : cases) {
    QVGraph chart;
    chart.SetSurfaceRect(c.surface.left, c.surface.top, c.surface.right, c.surface.bottom, TRUE);
    chart.SetSurfaceAlignment(c.alignment);
    RECT r = c.surface;
    chart.AlignSurface(&r, c.page);
    EXPECT_EQ(CRect(r), CRect(c.placed)) << std::hex << c.alignment;
  }
  QVGraph unset;
  RECT r = {1, 2, 3, 4};
  unset.AlignSurface(&r, {0, 0, 100, 100});
  EXPECT_EQ(CRect(r), CRect(1, 2, 3, 4));
}

TEST(ChartSurface, DefaultSizesDiffer) {
  QVGraph chart;
  CSize size;
  EXPECT_EQ(*chart.GetSurfaceSize(&size), CSize(200, 150));
  chart.PrepareSurface(nullptr, nullptr);
  EXPECT_EQ(chart.GetDrawRect(), CRect(0, 0, 250, 150));
  EXPECT_FALSE(chart.IsDrawing());
}

TEST(ChartSurface, PrepareSurfaceOnAPrinterAndWithAnExplicitRectangle) {
  Printer printer(1200, 900);
  QVGraph chart;
  chart.PrepareSurface(&printer.dc, nullptr);
  EXPECT_EQ(chart.GetDrawRect(), CRect(0, 0, 1200, 900));
  EXPECT_EQ(chart.GetCurrentDC(), &printer.dc);
  CSize size;
  EXPECT_EQ(*chart.GetSurfaceSize(&size), CSize(1200, 900));
  EXPECT_EQ(chart.ClearDrawContext(), 0);
  EXPECT_EQ(chart.GetCurrentDC(), nullptr);

  // The explicit rectangle comes first and is aligned on itself.
  chart.SetSurfaceRect(100, 50, 500, 350, TRUE);
  chart.SetSurfaceAlignment(0x00);
  chart.PrepareSurface(&printer.dc, nullptr);
  EXPECT_EQ(chart.GetDrawRect(), CRect(100, 50, 500, 350));
  EXPECT_EQ(*chart.GetSurfaceSize(&size), CSize(400, 300));
  EXPECT_TRUE(chart.IsSurfaceRectSet());
  EXPECT_EQ(chart.GetSurfaceRect(), CRect(100, 50, 500, 350));
}

TEST(ChartPalette, DefaultEntries) {
  QVGraph chart;
  CPalette* palette = chart.GetPalette();
  EXPECT_EQ(palette->GetSafeHandle(), nullptr);
  chart.CreateDefaultPalette(palette);
  ASSERT_NE(palette->GetSafeHandle(), nullptr);
  PALETTEENTRY entries[256];
  ASSERT_EQ(palette->GetPaletteEntries(0, 256, entries), 256u);
  const struct {
    int i;
    BYTE r, g, b;
  } cases[] = {{0, 0, 0, 0}, {1, 36, 0, 0}, {7, 255, 0, 0}, {8, 0, 36, 0}, {9, 36, 36, 0},
               {63, 255, 255, 0}, {64, 0, 0, 85}, {128, 0, 0, 170}, {255, 255, 255, 255}, {90, 72, 109, 85}};
  for (const auto& c : cases) {
    EXPECT_EQ(entries[c.i].peRed, c.r) << c.i;
    EXPECT_EQ(entries[c.i].peGreen, c.g) << c.i;
    EXPECT_EQ(entries[c.i].peBlue, c.b) << c.i;
    EXPECT_EQ(entries[c.i].peFlags, 0) << c.i;
  }
  HGDIOBJ handle = palette->GetSafeHandle();
  chart.CreateDefaultPalette(palette);  // made once
  EXPECT_EQ(palette->GetSafeHandle(), handle);
}

TEST(ChartClip, RegionsAreSavedAndRestored) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, 100, 100);
  dc.SelectObject(&bitmap);
  QVGraph chart;
  chart.PrepareSurface(&dc, nullptr);

  chart.PushClipRegion();  // no clip yet
  dc.IntersectClipRect(10, 10, 60, 60);
  chart.PushClipRegion();
  chart.SetClipRectPath(20, 20, 40, 40, RGN_AND);
  CRect box;
  dc.GetClipBox(&box);
  EXPECT_EQ(box, CRect(20, 20, 40, 40));
  chart.PopClipRegion();
  dc.GetClipBox(&box);
  EXPECT_EQ(box, CRect(10, 10, 60, 60));
  POINT triangle[] = {{0, 0}, {30, 0}, {0, 30}};
  chart.SetClipPolygon(triangle, 3, RGN_COPY);
  dc.GetClipBox(&box);
  EXPECT_EQ(box, CRect(0, 0, 29, 29));  // the slanted edge keeps pixels whose centres lie inside
  chart.PopClipRegion();
  CRgn probe;
  probe.CreateRectRgn(0, 0, 1, 1);
  EXPECT_EQ(::GetClipRgn(dc.m_hDC, (HRGN)probe.GetSafeHandle()), 0);
  chart.PopClipRegion();  // nothing left: clipping stays off
  EXPECT_EQ(::GetClipRgn(dc.m_hDC, (HRGN)probe.GetSafeHandle()), 0);
  chart.ClearDrawContext();
}
