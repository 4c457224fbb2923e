#include <gtest/gtest.h>

#include <cstdio>

#include "lxchart/model/lxchart_module.h"
#include "lxchart/model/qvgraphcomponent.h"
#include "lxchart/model/surface_graph.h"
#include "lxchart/model/test_devices.h"
#include "lxcore/image/jpegimage.h"
#include "platform/gdi/recordingdc.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// The bitmaps and the string table come from the library's resources.
class Fills : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  static void TearDownTestSuite() { TermLXchart(); }
  void SetUp() override { Clear(); }
  void Clear() {
    CBrush white(kWhite);
    CRect all(0, 0, 400, 300);
    m_dc.FillRect(&all, &white);
    m_dc.ClearCalls();
  }

  // A pixel-unit component at (20, 10, 220, 110) on a 400 x 300 chart.
  void Place(QVGraphComponent& c) {
    c.SetParent(&m_graph);
    c.SetRect(20, 10, 220, 110);
  }
  void Fill(QVGraphComponent& c, int code) {
    c.BeginDraw(&m_dc, nullptr);
    c.FillArea(nullptr, &c.GraphStyle, 0, code, CRect(20, 10, 220, 110));
    c.EndDraw();
  }

  SurfaceGraph m_graph{CRect(0, 0, 400, 300)};
  CRecordingDC m_dc{400, 300};
};

// Records the hooks.
class HookComponent : public QVGraphComponent {
public:
  void DrawUserBorder() override { ++m_borders; }
  void DrawUserShadow() override { ++m_shadows; }
  void DrawUserFill(CRgn* region, QVGraphStyle*, int, int code) override {
    m_fillCodes.push_back(code);
    CRect box;
    region->GetRgnBox(&box);
    m_fillBoxes.push_back(box);
  }
  int m_borders = 0, m_shadows = 0;
  std::vector<int> m_fillCodes;
  std::vector<CRect> m_fillBoxes;
};


// A 2 x 2 24-bit BMP of one colour.
void WriteBmp(const CString& path, COLORREF colour) {
  const BYTE header[54] = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 2, 0,
                           0,   0,   1,  0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B,
                           0,   0,   0,  0, 0,  0, 0, 0, 0, 0};
  const BYTE b = GetBValue(colour), g = GetGValue(colour), r = GetRValue(colour);
  const BYTE row[8] = {b, g, r, b, g, r, 0, 0};
  FILE* f = fopen(path, "wb");
  ASSERT_NE(f, nullptr);
  fwrite(header, 1, sizeof header, f);
  fwrite(row, 1, sizeof row, f);
  fwrite(row, 1, sizeof row, f);
  fclose(f);
}

}  // namespace

TEST_F(Fills, BorderCodes) {
  const struct {
    int code;
    int lines;
    int silver;
    COLORREF topLeft, bottomRight;
  } cases[] = {
      {1, 4, 0, kWhite, kBlack}, {2, 4, 0, kBlack, kWhite}, {3, 8, 4, kWhite, kBlack},
      {4, 12, 0, kWhite, kBlack}, {5, 12, 0, kBlack, kWhite}, {6, 24, 12, kWhite, kBlack},
  };
  for (const auto& t : cases) {
    QVGraphComponent c;
    Place(c);
    c.GraphStyle.ComponentStyle = (DWORD)t.code;  // no fill
    m_dc.ClearCalls();
    c.Draw(&m_dc, nullptr);
    auto lines = m_dc.Calls("LineTo");
    EXPECT_EQ((int)lines.size(), t.lines) << t.code;
    int silver = 0;
    for (const LxRecordedCall* l : lines) silver += l->penColor == RGB(0xC0, 0xC0, 0xC0);
    EXPECT_EQ(silver, t.silver) << t.code;
    EXPECT_EQ(m_dc.GetPixel(20, 50), t.topLeft) << t.code;
    EXPECT_EQ(m_dc.GetPixel(120, 10), t.topLeft) << t.code;
    EXPECT_EQ(m_dc.GetPixel(120, 110), t.bottomRight) << t.code;
    EXPECT_EQ(m_dc.GetPixel(220, 50), t.bottomRight) << t.code;
  }
  // Thick 3-D: three bevels, then silver from inset 3 to 5, and the inside untouched.
  EXPECT_EQ(m_dc.GetPixel(22, 50), kWhite);
  EXPECT_EQ(m_dc.GetPixel(23, 50), RGB(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(m_dc.GetPixel(25, 50), RGB(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(m_dc.GetPixel(217, 50), RGB(0xC0, 0xC0, 0xC0));

  QVGraphComponent line;
  Place(line);
  line.GraphStyle.ComponentStyle = 7;
  line.GraphStyle.RGBFrameColor = RGB(0, 0, 255);
  m_dc.ClearCalls();
  line.Draw(&m_dc, nullptr);
  auto rects = m_dc.Calls("Rectangle");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0]->penColor, RGB(0, 0, 255));
  EXPECT_EQ(rects[0]->brushStyle, (UINT)BS_NULL);
  EXPECT_EQ(rects[0]->logical, (std::vector<LONG>{20, 10, 220, 110}));

  HookComponent user;
  Place(user);
  user.GraphStyle.ComponentStyle = 12 | 0x50;
  user.Draw(&m_dc, nullptr);
  EXPECT_EQ(user.m_borders, 1);
  EXPECT_EQ(user.m_shadows, 1);
}

TEST_F(Fills, ShadowStripsWithTheMaskPattern) {
  QVGraphComponent c;
  Place(c);
  c.GraphStyle.ComponentStyle = 0x20;
  m_dc.ClearCalls();
  c.Draw(&m_dc, nullptr);
  auto rects = m_dc.Calls("Rectangle");
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0]->logical, (std::vector<LONG>{220, 18, 229, 119}));
  EXPECT_EQ(rects[1]->logical, (std::vector<LONG>{28, 110, 221, 119}));
  for (const LxRecordedCall* r : rects) {
    EXPECT_EQ(r->rop2, R2_MASKPEN);
    EXPECT_EQ(r->brushStyle, (UINT)BS_PATTERN);
    EXPECT_EQ(r->penStyle, (UINT)PS_NULL);
  }
  // A checkerboard: half the shadow darkens, half keeps the background.
  EXPECT_NE(m_dc.GetPixel(224, 60), m_dc.GetPixel(225, 60));
  EXPECT_EQ(m_dc.GetPixel(230, 60), kWhite);
  EXPECT_EQ(m_dc.GetROP2(), R2_COPYPEN);
}

TEST_F(Fills, PrintedShadowScalesWithTheResolution) {
  PrinterDC printer(600);
  DOCINFO doc = {};
  doc.lpszDocName = "shadow";
  ASSERT_GT(printer.StartDoc(&doc), 0);
  ASSERT_GT(printer.StartPage(), 0);
  QVGraphComponent c;
  c.SetRect(100, 100, 400, 300);
  c.GraphStyle.ComponentStyle = 0x20;
  c.Draw(&printer, nullptr);
  printer.EndPage();
  printer.EndDoc();
  ASSERT_EQ(printer.m_pages.m_pages.size(), 1u);
  const auto& page = printer.m_pages.m_pages[0];
  auto darkInColumn = [&](int x) {
    int dark = 0;
    for (int y = 160; y < 300; ++y) dark += page.GetPixel(x, y) == kBlack;
    return dark;
  };
  EXPECT_GT(darkInColumn(449), 0);  // 8 pixels at 96 dpi are 50 at 600
  EXPECT_EQ(darkInColumn(451), 0);
}

TEST_F(Fills, SolidAndIndexFills) {
  QVGraphComponent c;
  Place(c);
  c.GraphStyle.RGBColorA = RGB(10, 200, 30);
  m_dc.ClearCalls();
  Fill(c, 0x100);
  auto rects = m_dc.Calls("Rectangle");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0]->logical, (std::vector<LONG>{20, 10, 221, 111}));
  EXPECT_EQ(rects[0]->penStyle, (UINT)PS_NULL);
  EXPECT_EQ(m_dc.GetPixel(20, 10), RGB(10, 200, 30));
  EXPECT_EQ(m_dc.GetPixel(219, 109), RGB(10, 200, 30));
  EXPECT_EQ(m_dc.GetPixel(220, 110), kWhite);

  c.CurrentGroup = 0x12;  // above 15 with hatch bits: a hatch in colour 2
  m_dc.ClearCalls();
  Fill(c, 0x10);
  rects = m_dc.Calls("Rectangle");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0]->brushStyle, (UINT)BS_HATCHED);
  EXPECT_EQ(rects[0]->brushHatch, HS_BDIAGONAL);
  EXPECT_EQ(rects[0]->brushColor, RGB(0, 0, 255));

  c.CurrentGroup = 5;
  m_dc.ClearCalls();
  Fill(c, 0x10);
  EXPECT_EQ(m_dc.Calls("Rectangle")[0]->brushStyle, (UINT)BS_SOLID);
  EXPECT_EQ(m_dc.Calls("Rectangle")[0]->brushColor, RGB(255, 0, 255));

  m_graph.SetIndexColorCount(4);
  c.CurrentGroup = 6;
  m_dc.ClearCalls();
  Fill(c, 0x10);
  EXPECT_EQ(m_dc.Calls("Rectangle")[0]->brushColor, (COLORREF)(2 * (16777215.0 / 4)));
  m_graph.SetIndexColorCount(16);
}

TEST_F(Fills, LinearShadesByBands) {
  QVGraphComponent c;
  c.SetParent(&m_graph);
  c.GraphStyle.SetColors(kBlack, kWhite);
  c.BeginDraw(&m_dc, nullptr);
  m_dc.ClearCalls();
  c.FillArea(nullptr, &c.GraphStyle, 0, 0x30, CRect(0, 0, 50, 256));
  auto bands = m_dc.Calls("FillRect");
  ASSERT_EQ(bands.size(), 86u);
  EXPECT_EQ(bands[0]->logical, (std::vector<LONG>{0, 0, 50, 3}));
  EXPECT_EQ(bands[1]->logical, (std::vector<LONG>{0, 3, 50, 6}));
  EXPECT_EQ(m_dc.GetPixel(10, 0), RGB(0, 0, 0));
  EXPECT_EQ(m_dc.GetPixel(10, 5), RGB(2, 2, 2));
  EXPECT_EQ(m_dc.GetPixel(10, 6), RGB(5, 5, 5));
  EXPECT_EQ(m_dc.GetPixel(10, 255), RGB(254, 254, 254));

  // Colours two apart over 100 pixels: one band of 150 in the first colour.
  c.GraphStyle.SetColors(RGB(100, 50, 50), RGB(102, 50, 50));
  m_dc.ClearCalls();
  c.FillArea(nullptr, &c.GraphStyle, 0, 0x200, CRect(0, 0, 40, 100));
  bands = m_dc.Calls("FillRect");
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0]->logical, (std::vector<LONG>{0, 0, 40, 150}));
  EXPECT_EQ(m_dc.GetPixel(39, 99), RGB(100, 50, 50));

  // Equal colours: bands of 3, all of the first colour; horizontal bands run along x.
  c.GraphStyle.SetColors(RGB(9, 9, 9), RGB(9, 9, 9));
  m_dc.ClearCalls();
  c.FillArea(nullptr, &c.GraphStyle, 0, 0x300, CRect(10, 0, 110, 20));
  bands = m_dc.Calls("FillRect");
  ASSERT_EQ(bands.size(), 34u);
  EXPECT_EQ(bands[1]->logical, (std::vector<LONG>{13, 0, 16, 20}));
  for (int x = 10; x < 110; x += 7) EXPECT_EQ(m_dc.GetPixel(x, 10), RGB(9, 9, 9)) << x;
  c.EndDraw();
}

TEST_F(Fills, AngledShade) {
  QVGraphComponent c;
  c.SetParent(&m_graph);
  c.GraphStyle.SetColors(RGB(0, 0, 255), RGB(255, 0, 0));
  c.BeginDraw(&m_dc, nullptr);
  auto bandsAt = [&](double angle) {
    c.GraphStyle.Angle = angle;
    m_dc.ClearCalls();
    c.FillArea(nullptr, &c.GraphStyle, 0, 0x400, CRect(0, 0, 200, 100));
    std::vector<std::vector<LONG>> cells;
    for (const LxRecordedCall* call : m_dc.Calls("FillRect")) cells.push_back(call->logical);
    return cells;
  };
  const auto at5 = bandsAt(5), at95 = bandsAt(95), at3 = bandsAt(3), at45 = bandsAt(45), at88 = bandsAt(88);
  EXPECT_EQ(at95, at5);
  ASSERT_FALSE(at3.empty());
  EXPECT_EQ(at3[0], (std::vector<LONG>{0, 0, 3, 100}));  // horizontal shade
  EXPECT_EQ(at88[0], (std::vector<LONG>{0, 0, 200, 3}));  // vertical shade
  ASSERT_GT(at45.size(), 10u);
  // Diagonal cells: each band steps right and up.
  EXPECT_EQ(at45[1][0] - at45[0][0], at45[0][2] - at45[0][0]);
  EXPECT_EQ(at45[0][1] - at45[1][1], at45[0][3] - at45[0][1]);
  c.EndDraw();
  Clear();
  // The first colour at the top left corner, the last at the bottom right.
  QVGraphComponent placed;
  Place(placed);
  placed.GraphStyle.ComponentStyle = 0x400;
  placed.GraphStyle.SetColors(RGB(0, 0, 255), RGB(255, 0, 0));
  placed.GraphStyle.Angle = 45;
  placed.Draw(&m_dc, nullptr);
  EXPECT_LT(GetRValue(m_dc.GetPixel(21, 11)), 40);
  EXPECT_GT(GetRValue(m_dc.GetPixel(218, 108)), 180);
  EXPECT_EQ(m_dc.GetPixel(19, 50), kWhite);  // clipped to the component
  EXPECT_EQ(m_dc.GetPixel(221, 50), kWhite);
}

TEST_F(Fills, ResourceImagesTileOrStretch) {
  QVGraphComponent c;
  Place(c);
  c.GraphStyle.SetImage("#21609");
  m_dc.ClearCalls();
  Fill(c, 0x500);
  auto blits = m_dc.Calls("StretchBlt");
  ASSERT_EQ(blits.size(), 8u);  // 64 x 64 tiles over 200 x 100
  EXPECT_EQ(blits[1]->logical[0], 84);
  EXPECT_EQ(blits[1]->logical[2], 64);

  // Over a rectangle a million pixels a side only the tiles meeting the
  // 400 x 300 device are drawn: 8 x 5, from (-50, -6) to (398, 250).
  m_dc.ClearCalls();
  c.BeginDraw(&m_dc, nullptr);
  c.FillArea(nullptr, &c.GraphStyle, 0, 0x500, CRect(-50, -70, 1000000, 1000000));
  c.EndDraw();
  blits = m_dc.Calls("StretchBlt");
  ASSERT_EQ(blits.size(), 40u);
  EXPECT_EQ(blits[0]->logical[0], -50);
  EXPECT_EQ(blits[0]->logical[1], -6);
  EXPECT_EQ(blits[39]->logical[0], 398);
  EXPECT_EQ(blits[39]->logical[1], 250);

  c.GraphStyle.SetStretchImage(TRUE);
  m_dc.ClearCalls();
  Fill(c, 0x60);
  blits = m_dc.Calls("StretchBlt");
  ASSERT_EQ(blits.size(), 1u);
  EXPECT_EQ(blits[0]->logical[2], 200);
  EXPECT_EQ(blits[0]->logical[3], 100);

  c.GraphStyle.SetImage("NO_SUCH_BITMAP");
  m_dc.ClearCalls();
  Fill(c, 0x500);
  EXPECT_EQ(m_dc.Count("StretchBlt"), 0);
}

TEST_F(Fills, ImageFilesFallBackAndReloadPerName) {
  const CString red = TestOutputPath("fill_red.bmp"), green = TestOutputPath("fill_green.bmp");
  WriteBmp(red, RGB(255, 0, 0));
  WriteBmp(green, RGB(0, 255, 0));
  QVGraphComponent c;
  Place(c);
  c.GraphStyle.SetStretchImage(TRUE);

  c.SetFillImage(TestOutputPath("missing.bmp"));
  m_dc.ClearCalls();
  Fill(c, 0x600);
  EXPECT_EQ(m_dc.Count("StretchBlt"), 1);  // the default picture
  EXPECT_TRUE(c.GraphStyle.GetImageLoaded());

  c.SetFillImage(red);
  EXPECT_FALSE(c.GraphStyle.GetImageLoaded());
  Fill(c, 0x600);
  EXPECT_EQ(m_dc.GetPixel(100, 50), RGB(255, 0, 0));

  // A second style with another file in the same component gets its own image.
  QVGraphStyle other = c.GraphStyle;
  other.SetImage(green);
  c.BeginDraw(&m_dc, nullptr);
  c.FillArea(nullptr, &other, 0, 0x70, CRect(20, 10, 220, 110));
  EXPECT_EQ(m_dc.GetPixel(100, 50), RGB(0, 255, 0));
  c.FillArea(nullptr, &c.GraphStyle, 0, 0x70, CRect(20, 10, 220, 110));
  EXPECT_EQ(m_dc.GetPixel(100, 50), RGB(255, 0, 0));
  c.EndDraw();

  // A JPEG file: the bitmap reader refuses it, the JPEG reader takes it.
  const CString blue = TestOutputPath("fill_blue.jpg");
  CJpegImage jpeg;
  ASSERT_TRUE(jpeg.Create(8, 8));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) jpeg.SetPixel(x, y, RGB(0, 0, 255));
  ASSERT_TRUE(jpeg.SaveImageFile(blue));
  c.SetFillImage(blue);
  Fill(c, 0x600);
  EXPECT_GT(GetBValue(m_dc.GetPixel(100, 50)), 200);
  EXPECT_LT(GetRValue(m_dc.GetPixel(100, 50)), 50);

  // A damaged file and a directory are no images: the default picture again.
  const CString damaged = TestOutputPath("fill_damaged.bmp");
  FILE* f = fopen(damaged, "wb");
  ASSERT_NE(f, nullptr);
  fwrite("BM\x46\0\0\0\0\0", 1, 8, f);
  fclose(f);
  for (const CString& name : {damaged, TestOutputPath("")}) {
    c.SetFillImage(name);
    Fill(c, 0x600);
    EXPECT_TRUE(c.GraphStyle.GetImageLoaded());
    EXPECT_NE(m_dc.GetPixel(100, 50), RGB(0, 0, 255));
  }
}

TEST_F(Fills, PolygonsAndUserFills) {
  HookComponent c;
  c.SetParent(&m_graph);
  c.BeginDraw(&m_dc, nullptr);
  POINT triangle[4] = {{10, 10}, {110, 10}, {10, 110}, {10, 10}};

  c.GraphStyle.RGBColorA = RGB(0, 0, 255);
  m_dc.ClearCalls();
  c.FillPolygon(triangle, 4, &c.GraphStyle, 0);
  ASSERT_EQ(m_dc.Count("Polygon"), 1);
  EXPECT_EQ(m_dc.Calls("Polygon")[0]->polyFillMode, ALTERNATE);
  EXPECT_EQ(m_dc.GetPixel(20, 20), RGB(0, 0, 255));
  EXPECT_EQ(m_dc.GetPixel(100, 100), kWhite);

  // A data style: the caller's shade code wins over the style's interior.
  QVGraphStyle data;
  data.SetStyleKind(QVG_KIND_DATA);
  data.SetInterior(0x20);
  data.SetColors(kBlack, kWhite);
  m_dc.ClearCalls();
  c.FillPolygon(triangle, 4, &data, 0x30);
  EXPECT_EQ(m_dc.Count("Polygon"), 0);
  EXPECT_GT(m_dc.Count("FillRect"), 10);
  EXPECT_EQ(m_dc.GetPixel(100, 100), kWhite);  // clipped to the triangle

  c.FillPolygon(triangle, 4, &data, 0xC0);
  c.FillPolygon(triangle, 4, &data, 0x700);
  ASSERT_EQ(c.m_fillCodes.size(), 2u);
  EXPECT_EQ(c.m_fillCodes[0], 0xC0);
  EXPECT_EQ(c.m_fillCodes[1], 0x700);
  EXPECT_EQ(c.m_fillBoxes[1], CRect(10, 10, 110, 110));

  c.FillRect(nullptr, &data, 0, 0x20);  // nothing without a region
  CRgn region;
  region.CreateRectRgn(300, 200, 320, 210);
  m_dc.ClearCalls();
  c.FillRect(&region, &data, 0, 0x20);
  ASSERT_EQ(m_dc.Count("Rectangle"), 1);
  EXPECT_EQ(m_dc.Calls("Rectangle")[0]->logical, (std::vector<LONG>{300, 200, 321, 211}));
  c.EndDraw();
}

TEST_F(Fills, OutlinesByLineCode) {
  QVGraphComponent c;
  c.SetParent(&m_graph);
  c.BeginDraw(&m_dc, nullptr);
  POINT line[3] = {{10, 10}, {100, 10}, {100, 60}};
  QVGraphStyle data;
  data.SetStyleKind(QVG_KIND_DATA);
  data.RGBFrameColor = RGB(0, 128, 0);
  const struct {
    int code;
    UINT penStyle;
    COLORREF colour;
  } cases[] = {{2, PS_SOLID, kBlack}, {4, PS_SOLID, RGB(0, 128, 0)}, {5, PS_DASH, RGB(0, 128, 0)},
               {6, PS_DOT, RGB(0, 128, 0)}, {8, PS_DASHDOTDOT, RGB(0, 128, 0)}, {9, PS_SOLID, kBlack}};
  for (const auto& t : cases) {
    m_dc.ClearCalls();
    c.DrawPolyline(line, 3, &data, t.code);
    auto polylines = m_dc.Calls("Polyline");
    ASSERT_EQ(polylines.size(), 1u) << t.code;
    EXPECT_EQ(polylines[0]->penStyle & PS_STYLE_MASK, t.penStyle) << t.code;
    EXPECT_EQ(polylines[0]->penColor, t.colour) << t.code;
  }
  c.CurrentGroup = 9;
  m_dc.ClearCalls();
  c.DrawPolyline(line, 3, &data, 1);
  EXPECT_EQ(m_dc.Calls("Polyline")[0]->penStyle & PS_STYLE_MASK, (UINT)PS_DASH);
  EXPECT_EQ(m_dc.Calls("Polyline")[0]->penColor, RGB(128, 0, 128));

  m_dc.ClearCalls();
  c.DrawPolyline(line, 3, &data, 3);  // no bitmap named: the frame colour
  auto frames = m_dc.Calls("FrameRgn");
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(m_dc.GetPixel(50, 10), RGB(0, 128, 0));  // the shape's own top edge

  CRgn region;
  region.CreateRectRgn(200, 100, 260, 150);
  data.FrameWidth = 2;
  m_dc.ClearCalls();
  c.FrameRegion(&region, &data, 0, 4);
  c.FrameRegion(&region, &data, 0, 7);
  data.SetLineType(0);
  c.FrameRegion(&region, &data, 0, 0);
  frames = m_dc.Calls("FrameRgn");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0]->logical, (std::vector<LONG>{200, 100, 260, 150, 2, 2}));
  EXPECT_EQ(frames[1]->logical, (std::vector<LONG>{200, 100, 260, 150, 1, 1}));
  EXPECT_EQ(m_dc.GetPixel(201, 120), RGB(0, 128, 0));
  EXPECT_EQ(m_dc.GetPixel(200, 120), kBlack);  // the 1-pixel black frame drawn last
  EXPECT_EQ(m_dc.GetPixel(202, 120), kWhite);
  c.EndDraw();
}
