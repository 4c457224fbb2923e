// Wide and dashed pens, arcs and pies, paths, region frames and printing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "gdi_testsupport.h"

namespace {

// Draws shapes through device contexts and checks what comes out: pixels, region queries, PNG
// files or printed pages. The drawing tests select a pen or brush into a MemorySurface, draw, and
// read the result back through At, Count or BoxNot. A surface keeps its ink and its context state,
// so tests that draw several shapes on one surface clear it and reset the state between steps. The
// printing tests attach a page sink to a printer context, go through StartDoc, StartPage, EndPage
// and EndDoc in that order, and then inspect the sink or its file. FileBytes returns an empty
// string when the file cannot be opened, which its callers assert against before searching the
// data.
std::string FileBytes(const std::filesystem::path& path) {
  std::string data;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) data.append(buf, n);
    std::fclose(f);
  }
  return data;
}
const COLORREF kWhite = RGB(255, 255, 255), kBlack = 0, kRed = RGB(255, 0, 0);

// Counts the pixels that differ from white, the default fill of a surface, so it is zero exactly
// when nothing visible has been drawn on it.
int Inked(const MemorySurface& s) { return s.Count([](COLORREF c) { return c != RGB(255, 255, 255); }); }

TEST(GdiPens, WidePenCapsAndJoins) {
  // leftmost is the first column the cap should reach. Half of the 8 pixel width is 4, so square
  // and round caps start at 20 - 4 = 16, while a flat cap stops at the end point, 20.
  struct Case { DWORD cap; int leftmost; };
  // A horizontal line from x = 20 to 40, 8 pixels wide.
  const Case cases[] = {{PS_ENDCAP_FLAT, 20}, {PS_ENDCAP_SQUARE, 16}, {PS_ENDCAP_ROUND, 16}};
  for (const Case& c : cases) {
    MemorySurface s;
    LOGBRUSH lb{BS_SOLID, kRed, 0};
    CPen pen(PS_GEOMETRIC | PS_SOLID | c.cap, 8, &lb);
    s.dc.SelectObject(&pen);
    s.dc.MoveTo(20, 30);
    s.dc.LineTo(40, 30);
    RECT box = s.BoxNot(kWhite);
    EXPECT_NEAR(box.left, c.leftmost, 1) << c.cap;
    // BoxNot returns inclusive edges, hence the + 1 to turn them into a height.
    EXPECT_NEAR(box.bottom - box.top + 1, 8, 1);
    EXPECT_EQ(s.At(30, 30), kRed);
    // The pixel (16, 26) is the outermost corner of the square cap: 20 - 4 across and 30 - 4 down.
    // The round cap reaches column 16 only near the line's axis, and the flat cap not at all.
    EXPECT_EQ(s.At(16, 26), c.cap == PS_ENDCAP_SQUARE ? kRed : kWhite);  // square caps fill the corner
  }
  // A right-angle corner: a mitre fills the outer corner, a bevel cuts it.
  for (DWORD join : {PS_JOIN_MITER, PS_JOIN_BEVEL, PS_JOIN_ROUND}) {
    MemorySurface s;
    LOGBRUSH lb{BS_SOLID, kRed, 0};
    CPen pen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | join, 10, &lb);
    s.dc.SelectObject(&pen);
    POINT pts[] = {{10, 40}, {40, 40}, {40, 10}};
    s.dc.Polyline(pts, 3);
    // With a half width of 5 the mitre's tip lies at (45, 45). The pixel (44, 44) is about 5.7
    // from the corner point (40, 40), beyond the radius of a round join, so only the mitre covers
    // it.
    EXPECT_EQ(s.At(44, 44), join == PS_JOIN_MITER ? kRed : kWhite) << join;
    // One pixel further in, the distance is about 4.2, which the round join covers. The bevel runs
    // from (45, 40) to (40, 45), where x + y = 85, and 43 + 43 = 86 is just past it.
    EXPECT_EQ(s.At(43, 43), join == PS_JOIN_BEVEL ? kWhite : kRed) << join;
  }
}

TEST(GdiPens, WideStrokesPaintEachPixelOnceUnderXor) {
  MemorySurface s;
  CPen pen(PS_SOLID, 9, RGB(255, 255, 255));
  s.dc.SelectObject(&pen);
  // XOR makes a second painting visible: white ink on white paper gives black, and a second pass
  // over the same pixel would turn it white again. The segments overlap at the joints, so the
  // whole polyline has to be painted as one shape.
  s.dc.SetROP2(R2_XORPEN);
  POINT pts[] = {{10, 10}, {50, 12}, {20, 50}, {55, 55}};
  s.dc.Polyline(pts, 4);
  int once = s.Count([](COLORREF c) { return c == kBlack; });
  EXPECT_GT(once, 300);
  // White XOR white can only give black, so a third colour would mean that the pen was mixed with
  // something else.
  EXPECT_EQ(s.Count([](COLORREF c) { return c != kBlack && c != RGB(255, 255, 255); }), 0);
}

TEST(GdiPens, CosmeticStylesAndUserStyles) {
  // on is the number of inked pixels in one period of the pattern, summed over its dashes and
  // dots.
  struct Case { int style; int on, period; };
  const Case cases[] = {{PS_SOLID, 60, 60}, {PS_DASH, 18, 24}, {PS_DOT, 3, 6}, {PS_DASHDOT, 12, 24}};
  for (const Case& c : cases) {
    MemorySurface s(80, 8);
    s.dc.SetBkMode(TRANSPARENT);
    CPen pen(c.style, 1, kBlack);
    s.dc.SelectObject(&pen);
    s.dc.MoveTo(0, 2);
    // The length is cut to whole periods, so the count does not depend on a partial dash. For
    // PS_DASH, 60 / 24 = 2 periods give a line of 48 pixels with 2 * 18 = 36 inked. LineTo leaves
    // out its end point, so the length equals the number of pixels.
    s.dc.LineTo(c.period * (60 / c.period), 2);
    EXPECT_EQ(Inked(s), c.on * (60 / c.period)) << c.style;
  }
  // Opaque mode fills the gaps with the background colour.
  MemorySurface o(80, 8);
  o.dc.SetBkColor(kRed);
  CPen dash(PS_DASH, 1, kBlack);
  o.dc.SelectObject(&dash);
  o.dc.MoveTo(0, 2);
  o.dc.LineTo(24, 2);
  // The dash covers columns 0 to 17 and the gap columns 18 to 23, so column 20 shows the
  // background colour and column 2 the pen.
  EXPECT_EQ(o.At(20, 2), kRed);
  EXPECT_EQ(o.At(2, 2), kBlack);
  // User styles: 2 on, 2 off for a cosmetic pen; logical lengths for a geometric one.
  LOGBRUSH lb{BS_SOLID, kBlack, 0};
  DWORD two[] = {2, 2};
  CPen user(PS_COSMETIC | PS_USERSTYLE, 1, &lb, 2, two);
  ASSERT_NE(user.m_hObject, nullptr);
  MemorySurface u(80, 8);
  u.dc.SetBkMode(TRANSPARENT);
  u.dc.SelectObject(&user);
  u.dc.MoveTo(0, 2);
  u.dc.LineTo(40, 2);
  // Forty pixels at 2 on and 2 off hold ten periods of 2 inked pixels each.
  EXPECT_EQ(Inked(u), 20);
  DWORD dashes[] = {10, 10};
  CPen geo(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 4, &lb, 2, dashes);
  MemorySurface g(80, 16);
  g.dc.SelectObject(&geo);
  g.dc.MoveTo(0, 8);
  g.dc.LineTo(40, 8);
  // Dashes and gaps are 10 units long: column 5 is in the first dash, 15 in the gap after it and
  // 25 in the second dash.
  EXPECT_EQ(g.At(5, 8), kBlack);
  EXPECT_EQ(g.At(15, 8), kWhite);
  EXPECT_EQ(g.At(25, 8), kBlack);
  // Bad user styles are refused.
  EXPECT_EQ(::ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, 4, &lb, 0, nullptr), nullptr);
  EXPECT_EQ(::ExtCreatePen(PS_COSMETIC | PS_SOLID, 3, &lb, 0, nullptr), nullptr);
}

// A pen centred on the edge would spread 3 pixels outside the rectangle. PS_INSIDEFRAME moves the
// whole width inwards, so the ink stays within columns 10 to 39; 40 is the exclusive right edge.
TEST(GdiPens, InsideFrameKeepsAWidePenInTheBox) {
  MemorySurface s;
  CPen pen(PS_INSIDEFRAME, 6, kRed);
  s.dc.SelectObject(&pen);
  s.dc.Rectangle(10, 10, 40, 40);
  RECT box = s.BoxNot(kWhite);
  EXPECT_GE(box.left, 10);
  EXPECT_LE(box.right, 39);
  // The left side of the frame is 6 wide and covers columns 10 to 15, so column 12 must be inked.
  EXPECT_EQ(s.At(12, 25), kRed);
}

TEST(GdiArcs, PieAndArcRunCounterClockwise) {
  MemorySurface s;
  CBrush red(kRed);
  s.dc.SelectObject(&red);
  s.dc.SelectStockObject(NULL_PEN);
  // From the right (3 o'clock) to the top (12 o'clock), counter-clockwise: the upper right quarter.
  s.dc.Pie(10, 10, 51, 51, 60, 30, 30, 0);
  EXPECT_EQ(s.At(40, 20), kRed);
  EXPECT_EQ(s.At(20, 20), kWhite);
  EXPECT_EQ(s.At(40, 40), kWhite);
  // Without this the red quarter of the first pie would still be at (40, 20), where the clockwise
  // pie must leave white.
  s.Clear(kWhite);
  s.dc.SetArcDirection(AD_CLOCKWISE);
  // The same two radials swept clockwise enclose the other three quarters, so the upper right is
  // now the part left out.
  s.dc.Pie(10, 10, 51, 51, 60, 30, 30, 0);
  EXPECT_EQ(s.At(40, 20), kWhite);
  EXPECT_EQ(s.At(20, 40), kRed);
  s.Clear(kWhite);
  // The arc direction is context state and outlives the drawing call, so it is set back before the
  // arc and the chord, which expect a counter-clockwise sweep.
  s.dc.SetArcDirection(AD_COUNTERCLOCKWISE);
  // An arc is only stroked, never filled, so it needs a real pen in place of the null pen.
  s.dc.SelectStockObject(BLACK_PEN);
  s.dc.Arc(10, 10, 51, 51, 60, 30, 30, 0);
  RECT box = s.BoxNot(kWhite);
  // The quarter arc runs from the right end to the top, so its ink starts at about column 30 and
  // ends at about row 30; one pixel is allowed for rounding.
  EXPECT_GE(box.left, 29);
  EXPECT_LE(box.bottom, 31);
  s.Clear(kWhite);
  s.dc.Chord(10, 10, 51, 51, 60, 30, 0, 30);  // the upper half
  EXPECT_EQ(s.At(30, 20), kRed);
  EXPECT_EQ(s.At(30, 40), kWhite);
  // Degenerate boxes draw nothing.
  s.Clear(kWhite);
  // This box has no width, and the next call's has neither width nor height, with negative corner
  // sizes as well. Both must be accepted without leaving ink.
  s.dc.Pie(10, 10, 10, 40, 0, 0, 1, 1);
  s.dc.RoundRect(5, 5, 5, 5, -3, -3);
  EXPECT_EQ(Inked(s), 0);
}

TEST(GdiPaths, StrokeAndFillAndPathToRegion) {
  MemorySurface s;
  CBrush red(kRed);
  s.dc.SelectObject(&red);
  s.dc.BeginPath();
  s.dc.Rectangle(10, 10, 30, 30);
  s.dc.Ellipse(40, 40, 60, 60);
  EXPECT_EQ(Inked(s), 0);  // nothing is drawn while a path is open
  s.dc.EndPath();
  s.dc.StrokeAndFillPath();
  EXPECT_EQ(s.At(20, 20), kRed);
  // The left edge of the rectangle is stroked with the context's default black pen, while the
  // interior takes the red brush.
  EXPECT_EQ(s.At(10, 20), kBlack);
  EXPECT_EQ(s.At(50, 50), kRed);
  EXPECT_FALSE(s.dc.FillPath());  // the path is used up
  s.dc.BeginPath();
  POINT tri[] = {{0, 0}, {20, 0}, {0, 20}};
  s.dc.Polygon(tri, 3);
  s.dc.EndPath();
  CRgn rgn;
  ASSERT_TRUE(rgn.CreateFromPath(&s.dc));
  // The triangle's long side is the line x + y = 20, so (2, 2) is inside and (15, 15) outside.
  EXPECT_TRUE(rgn.PtInRegion(2, 2));
  EXPECT_FALSE(rgn.PtInRegion(15, 15));
  s.dc.BeginPath();
  s.dc.MoveTo(0, 0);
  s.dc.LineTo(10, 0);
  s.dc.AbortPath();
  // AbortPath threw the open path away, so there is nothing left to stroke and the call fails.
  EXPECT_FALSE(s.dc.StrokePath());
}

TEST(GdiRegions, CombineModesOffsetsAndFrames) {
  CRgn a, b, r;
  a.CreateRectRgn(0, 0, 20, 20);
  b.CreateRectRgn(10, 10, 30, 30);
  // CombineRgn writes its result into an existing region, so the target needs a handle first, even
  // if it is empty.
  r.CreateRectRgn(0, 0, 0, 0);
  // type is the expected return value. in must belong to the combined region and out must not; for
  // RGN_OR, (25, 5) is inside the bounding box of the union but in neither square.
  struct Case { int mode, type; POINT in, out; };
  const Case cases[] = {{RGN_AND, SIMPLEREGION, {15, 15}, {5, 5}},
                        {RGN_OR, COMPLEXREGION, {25, 25}, {25, 5}},
                        {RGN_XOR, COMPLEXREGION, {5, 5}, {15, 15}},
                        {RGN_DIFF, COMPLEXREGION, {5, 15}, {15, 15}},
                        {RGN_COPY, SIMPLEREGION, {5, 5}, {25, 25}}};
  for (const Case& c : cases) {
    EXPECT_EQ(r.CombineRgn(&a, &b, c.mode), c.type) << c.mode;
    EXPECT_TRUE(r.PtInRegion(c.in)) << c.mode;
    EXPECT_FALSE(r.PtInRegion(c.out)) << c.mode;
  }
  CRgn empty;
  empty.CreateRectRgn(5, 5, 5, 50);
  CRect box;
  EXPECT_EQ(empty.GetRgnBox(&box), NULLREGION);
  // An unknown mode is reported as ERROR. The union is built anew on the next line, so the later
  // checks do not rely on what r holds here.
  EXPECT_EQ(r.CombineRgn(&a, &b, 99), ERROR);
  r.CombineRgn(&a, &b, RGN_OR);
  r.OffsetRgn(100, 0);
  EXPECT_EQ(r.GetRgnBox(&box), COMPLEXREGION);
  EXPECT_EQ(box, CRect(100, 0, 130, 30));
  // Builds the same shape through a second handle, so that EqualRgn has to compare the areas
  // covered and not the handles.
  CRgn again;
  again.CreateRectRgn(0, 0, 1, 1);
  again.CombineRgn(&a, &b, RGN_OR);
  again.OffsetRgn(100, 0);
  EXPECT_TRUE(again.EqualRgn(&r));

  MemorySurface s;
  CRgn frame;
  frame.CreateRectRgn(10, 10, 30, 30);
  CBrush red(kRed);
  // The frame is drawn inside the region, 2 pixels wide at the sides and 3 pixels high at the top
  // and bottom. That is why column 11 and row 12 are red while column 12 and row 13 stay white.
  s.dc.FrameRgn(&frame, &red, 2, 3);
  EXPECT_EQ(s.At(10, 20), kRed);
  EXPECT_EQ(s.At(11, 20), kRed);
  EXPECT_EQ(s.At(12, 20), kWhite);
  EXPECT_EQ(s.At(20, 12), kRed);
  EXPECT_EQ(s.At(20, 13), kWhite);
  // The region has 20 * 20 = 400 pixels, and the untouched middle is (20 - 4) * (20 - 6) = 16 * 14
  // = 224, which leaves 176 red.
  EXPECT_EQ(s.Count([](COLORREF c) { return c == RGB(255, 0, 0); }), 400 - 16 * 14);
  s.dc.InvertRgn(&frame);
  EXPECT_EQ(s.At(20, 20), kBlack);
}

TEST(GdiPrinting, OnePageRasterPerPageAtThePrintersResolution) {
  CPageCollector sink;
  LX_PRINTER spec;
  spec.dpiX = spec.dpiY = 150;
  spec.pageWidth = 300;
  spec.pageHeight = 400;
  LxAddPrinter("Test Printer", spec, &sink);
  CDC dc;
  ASSERT_TRUE(dc.CreateDC("WINSPOOL", "Test Printer", nullptr, nullptr));
  EXPECT_TRUE(dc.IsPrinting());
  EXPECT_EQ(dc.StartPage(), SP_ERROR);  // not inside a document
  ASSERT_GT(dc.StartDoc("Report"), 0);
  for (int page = 0; page < 2; ++page) {
    ASSERT_GT(dc.StartPage(), 0);
    // Banding shifts the viewport; the page raster keeps its own coordinates.
    dc.SetViewportOrg(0, -100 * page);
    CBrush red(kRed);
    dc.FillRect(CRect(10, 100 * page + 10, 20, 100 * page + 20), &red);
    ASSERT_GT(dc.EndPage(), 0);
  }
  ASSERT_GT(dc.EndDoc(), 0);
  EXPECT_STREQ(sink.m_docName, "Report");
  ASSERT_EQ(sink.m_pages.size(), 2u);
  EXPECT_EQ(sink.m_pages[0].width, 300);
  EXPECT_EQ(sink.m_pages[1].dpiY, 150);
  EXPECT_EQ(sink.m_pages[0].GetPixel(15, 15), kRed);
  EXPECT_EQ(sink.m_pages[1].GetPixel(15, 15), kRed);
  // Row 115 is where the second rectangle would appear if the viewport shift were ignored.
  EXPECT_EQ(sink.m_pages[1].GetPixel(15, 115), kWhite);
  EXPECT_EQ(sink.m_documentsEnded, 1);
  ASSERT_GT(dc.StartDoc("Aborted"), 0);
  dc.StartPage();
  EXPECT_GT(dc.AbortDoc(), 0);
  EXPECT_TRUE(sink.m_aborted);
  // The aborted page was started but never ended, so the sink still holds just the two pages of
  // the first document.
  EXPECT_EQ(sink.m_pages.size(), 2u);
  dc.DeleteDC();
  LxRemovePrinter("Test Printer");
  CDC none;
  // Printers are looked up by name, so creating a context fails once the name has been removed.
  EXPECT_FALSE(none.CreateDC("WINSPOOL", "Test Printer", nullptr, nullptr));
}

TEST(GdiPng, SurfacesAreWrittenForPeopleToLookAt) {
  MemorySurface s(40, 30);
  CBrush red(kRed);
  s.dc.SelectObject(&red);
  s.dc.Ellipse(2, 2, 38, 28);
  s.dc.TextOut(8, 8, "PNG", 3);
  // The environment variable chooses where the picture goes, so it can be kept for viewing;
  // otherwise the temporary directory is used.
  const char* dir = std::getenv("LXCHART_TEST_OUTPUT");
  std::filesystem::path out = dir ? dir : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(out);
  std::filesystem::path file = out / "gdi_png_test.png";
  ASSERT_TRUE(LxSaveDCPng(s.dc.m_hDC, file.c_str()));
  EXPECT_GT(std::filesystem::file_size(file), 50u);
  EXPECT_FALSE(LxSaveBitmapPng(nullptr, file.c_str()));
  EXPECT_FALSE(LxSaveDCPng(s.dc.m_hDC, "/nonexistent-dir/x.png"));
}

TEST(GdiPens, RetracedSegmentsDrawTheirPixelsAsAnyLineDoes) {
  // Polylines that go back over themselves along an axis, partly out of the
  // surface, under a rectangular clip and under a clip of many bands.
  const std::vector<POINT> lines[] = {
      {{5, 5}, {5, 40}, {5, 5}, {30, 5}, {5, 5}, {5, 40}},
      {{20, 40}, {20, 10}, {20, 40}, {20, 10}, {40, 10}, {40, 30}},
      {{50, 50}, {70, 50}, {50, 50}, {50, 70}, {50, 50}},
      {{-5, 20}, {10, 20}, {-5, 20}, {10, 25}, {10, 30}, {10, 25}}};
  for (const auto& line : lines) {
    MemorySurface fast(64, 64), general(64, 64);
    CRgn most;  // all but one corner pixel, which no line reaches
    most.CreateRectRgn(0, 0, 64, 64);
    CRgn corner;
    corner.CreateRectRgn(63, 0, 64, 1);
    // Taking one pixel away leaves a region that is no longer a single rectangle, so the general
    // surface is drawn through a complex clip while the fast one has no clip.
    most.CombineRgn(&most, &corner, RGN_DIFF);
    general.dc.SelectClipRgn(&most);
    CPen red(PS_SOLID, 1, kRed);
    for (MemorySurface* s : {&fast, &general}) {
      s->dc.SelectObject(&red);
      s->dc.Polyline(line.data(), (int)line.size());
    }
    general.dc.SelectClipRgn(nullptr);  // pixels outside the clip do not read back
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        ASSERT_EQ(fast.At(x, y), general.At(x, y)) << "line " << (&line - lines) << " at " << x << "," << y;
  }
}

TEST(GdiShapes, AxisAlignedPolygonsFillAsTheScanFillsThem) {
  // Each box as its four corners (clockwise, counter-clockwise, closed or
  // not) against the same box with a corner repeated, which the general
  // scan fills; under plain and fractional mappings, with and without a
  // pen, and running out of the surface.
  struct Box {
    int l, t, r, b;
  };
  // Besides plain boxes there are one with its corners swapped, one without width, one without
  // height, one crossing the left and bottom edges of the surface, and one of a single unit.
  const Box boxes[] = {{3, 4, 20, 17}, {20, 17, 3, 4}, {5, 5, 5, 30}, {2, 9, 40, 9}, {-8, 30, 12, 70}, {0, 0, 1, 1}, {5, 5, 15, 25}};
  for (int mapping = 0; mapping < 2; ++mapping)
    for (int withPen = 0; withPen < 2; ++withPen)
      for (const Box& k : boxes)
        for (int order = 0; order < 3; ++order) {
          POINT corners[5] = {{k.l, k.t}, {k.r, k.t}, {k.r, k.b}, {k.l, k.b}, {k.l, k.t}};
          // Swapping the second and fourth corners reverses the direction of travel; the first and
          // last stay equal, so the outline remains closed.
          if (order == 1) std::swap(corners[1], corners[3]);
          // Order 2 passes only four points and leaves it to Polygon to close the figure.
          const int n = order == 2 ? 4 : 5;
          // Taken after the swap, so both polygons run in the same direction. The doubled corner
          // adds an edge of zero length, which does not change the shape.
          POINT repeated[6] = {corners[0], corners[1], corners[1], corners[2], corners[3], corners[0]};
          MemorySurface fast(48, 48), scanned(48, 48);
          CBrush red(kRed);
          for (MemorySurface* s : {&fast, &scanned}) {
            // Scales by 1.3 and 0.7 and shifts by (1, 2), so corners fall between pixels: (3, 4)
            // maps to (4.9, 4.8). Both surfaces must round alike.
            if (mapping == 1) {
              s->dc.SetMapMode(MM_ANISOTROPIC);
              s->dc.SetWindowExt(10, 10);
              s->dc.SetViewportExt(13, 7);
              s->dc.SetViewportOrg(1, 2);
            }
            s->dc.SelectObject(&red);
            if (!withPen) s->dc.SelectStockObject(NULL_PEN);
          }
          fast.dc.Polygon(corners, n);
          scanned.dc.Polygon(repeated, 6);
          for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
              ASSERT_EQ(fast.At(x, y), scanned.At(x, y)) << "box " << (&k - boxes) << " order " << order
                                                        << " mapping " << mapping << " pen " << withPen << " at "
                                                        << x << "," << y;
        }
}

TEST(GdiShapes, Draw3dRectAndFillSolidRect) {
  MemorySurface s;
  // The arguments are a position and a size, so the box covers columns 10 to 29 and rows 10 to 19.
  // The second colour owns the right column and the bottom row, including the corners they share
  // with the first.
  s.dc.Draw3dRect(10, 10, 20, 10, kRed, kBlack);
  EXPECT_EQ(s.At(10, 10), kRed);
  EXPECT_EQ(s.At(28, 10), kRed);
  EXPECT_EQ(s.At(29, 10), kBlack);
  EXPECT_EQ(s.At(10, 19), kBlack);
  EXPECT_EQ(s.At(15, 15), kWhite);
  s.dc.FillSolidRect(40, 40, 5, 5, kRed);
  EXPECT_EQ(s.At(44, 44), kRed);
  EXPECT_EQ(s.At(45, 44), kWhite);
  // The fill colour is not left behind as the background colour, which is still the default white.
  EXPECT_EQ(s.dc.GetBkColor(), kWhite);
}
}  // namespace

namespace {
TEST(GdiPrinting, PdfSinkFilesOnePagePerRaster) {
  const char* dir = std::getenv("LXCHART_TEST_OUTPUT");
  std::filesystem::path out = dir ? dir : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(out);
  std::filesystem::path file = out / "gdi_print_test.pdf";
  CPdfPageSink pdf(file.c_str());
  LX_PRINTER spec;
  // At 72 dpi a pixel is exactly one point, so the page of 200 x 100 pixels gives a MediaBox with
  // the same numbers.
  spec.dpiX = spec.dpiY = 72;
  spec.pageWidth = spec.physicalWidth = 200;
  spec.pageHeight = spec.physicalHeight = 100;
  spec.offsetX = spec.offsetY = 0;
  CDC dc;
  ASSERT_TRUE(dc.Attach(LxCreatePrinterDC(spec, &pdf)));
  // Parentheses delimit strings in a PDF, so those in the title must appear in the file with
  // backslashes.
  ASSERT_GT(dc.StartDoc("Two (pages)"), 0);
  for (int i = 0; i < 2; ++i) {
    dc.StartPage();
    dc.Ellipse(10, 10, 190, 90);
    dc.EndPage();
  }
  ASSERT_GT(dc.EndDoc(), 0);
  const std::string data = FileBytes(file);
  ASSERT_FALSE(data.empty());
  EXPECT_EQ(data.rfind("%PDF-1.4", 0), 0u);
  EXPECT_NE(data.find("/Count 2"), std::string::npos);
  EXPECT_NE(data.find("/MediaBox [0 0 200.000 100.000]"), std::string::npos);
  EXPECT_NE(data.find("(Two \\(pages\\))"), std::string::npos);
  EXPECT_EQ(data.substr(data.size() - 6), "%%EOF\n");
  // Every cross-reference entry points at its object.
  size_t xref = std::stoul(data.substr(data.rfind("startxref") + 10));
  ASSERT_EQ(data.compare(xref, 4, "xref"), 0);
  // Seven characters are "xref", a line break and "0 ", the number of the first object; the object
  // count follows.
  size_t count = std::stoul(data.substr(xref + 7));
  size_t entries = data.find('\n', xref + 5) + 1 + 20;  // past the free entry
  for (size_t i = 1; i < count; ++i) {
    // Entries are 20 bytes long and begin with a ten digit offset. Object 1 is at entries itself,
    // since the free entry 0 has been skipped.
    size_t off = std::stoul(data.substr(entries + (i - 1) * 20, 10));
    // The length compared is the digits of i plus the six characters of " 0 obj", for example 7
    // for "1 0 obj".
    EXPECT_EQ(data.compare(off, std::to_string(i).size() + 6, std::to_string(i) + " 0 obj"), 0) << i;
  }
  CPdfPageSink nowhere("/nonexistent-dir/out.pdf");
  CDC bad;
  bad.Attach(LxCreatePrinterDC(spec, &nowhere));
  // A sink whose file cannot be created makes StartDoc fail, so the caller learns of it before
  // drawing any page.
  EXPECT_EQ(bad.StartDoc("x"), SP_ERROR);
}

// A Letter printer at 300 dpi: the sheet is 8.5 x 11 inches, the printable
// area 8 x 10.667 inches, a quarter of an inch in from the left, at the top.
TEST(GdiPrinting, PdfPageIsTheSheetWithThePrintableAreaAtItsOffset) {
  const char* dir = std::getenv("LXCHART_TEST_OUTPUT");
  std::filesystem::path out = dir ? dir : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(out);
  std::filesystem::path file = out / "gdi_print_letter.pdf";
  CPdfPageSink pdf(file.c_str());
  LX_PRINTER letter;  // the defaults are Letter
  letter.offsetY = 0;
  CDC dc;
  ASSERT_TRUE(dc.Attach(LxCreatePrinterDC(letter, &pdf)));
  ASSERT_GT(dc.StartDoc("Letter"), 0);
  dc.StartPage();
  // Fills the printable area: 2400 / 300 * 72 = 576 points across and 3200 / 300 * 72 = 768 points
  // down.
  dc.Rectangle(0, 0, 2400, 3200);
  dc.EndPage();
  ASSERT_GT(dc.EndDoc(), 0);
  const std::string data = FileBytes(file);
  ASSERT_FALSE(data.empty());
  EXPECT_NE(data.find("/MediaBox [0 0 612.000 792.000]"), std::string::npos);
  // 576 x 768 pt drawn 18 pt from the left and at the top, so 24 pt above the bottom edge.
  EXPECT_NE(data.find("q 576.000 0 0 768.000 18.000 24.000 cm /Im0 Do Q"), std::string::npos);
}
}  // namespace
