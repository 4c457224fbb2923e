#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "lxchart/model/qvgcompiledpolygon.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphexception.h"
#include "platform/gdi/gdi.h"
#include "lxchart/model/lxchart_module.h"

namespace {

// The chart library's resources are in the search chain between the two calls.
class ChartResources : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  static void TearDownTestSuite() { TermLXchart(); }
  QVGraph chart;
};

int ErrorCodeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (QVGraphException* e) {
    int code = e->GetErrorCode();
    e->Delete();
    return code;
  }
  return -1;
}

std::string WriteTemp(const std::string& name, const std::string& content) {
  std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

}  // namespace

TEST_F(ChartResources, WigetAndLineEndTablesLoad) {
  const struct {
    const char* type;
    const char* name;
    int points;
  } cases[] = {{"WIGETS", "CIRCLE", 13},    {"WIGETS", "CROSS", 13},    {"WIGETS", "DIAMOND", 5},
               {"WIGETS", "HEX", 6},        {"WIGETS", "PLUS", 13},     {"WIGETS", "SQUARE", 5},
               {"WIGETS", "STAR", 11},      {"WIGETS", "TRIANGLE", 4},  {"LINE_ENDS", "ARROWA", 7},
               {"LINE_ENDS", "TAILA", 15}, {"LINE_ENDS", "ENDBLOB", 31}};
  for (const auto& c : cases) {
    QVGCompiledPolygon* polygon = chart.LoadPolygon(c.name, c.type);
    ASSERT_NE(polygon, nullptr) << c.name;
    EXPECT_EQ(polygon->GetPointCount(), c.points) << c.name;
    EXPECT_EQ(polygon->GetName(), c.name);
  }
  EXPECT_EQ(chart.GetPolygonCache()->GetCount(), (INT_PTR)_countof(cases));

  QVGCompiledPolygon* square = chart.LoadPolygon("SQUARE", "WIGETS");
  POINT* p = square->CompileAt(0, 0);
  EXPECT_EQ(p[0].x, -4);  // trunc(-6 + 0.5) = -5, then trunc(0 - 5 + 0.5)
  EXPECT_EQ(p[2].x, 6);
  EXPECT_EQ(p[2].y, 6);
  // The line end's tip is at the origin, its body one line width toward -x.
  QVGCompiledPolygon* arrow = chart.LoadPolygon("ARROWA", "LINE_ENDS");
  arrow->SetScaleX(100);
  arrow->SetScaleY(100);
  p = arrow->CompileAt(0, 0);
  EXPECT_EQ(p[1].x, -98);
  EXPECT_EQ(p[1].y, 100);
}

TEST_F(ChartResources, GetPolygonCachesByNameAndSetsTheAngle) {
  QVGCompiledPolygon* first = nullptr;
  QVGCompiledPolygon* second = nullptr;
  EXPECT_EQ(chart.GetPolygon("STAR", "WIGETS", &first, 30.0), 1);
  EXPECT_EQ(chart.GetPolygon("STAR", "WIGETS", &second, 0.0), 1);
  EXPECT_EQ(first, second);
  EXPECT_EQ(chart.GetPolygonCache()->GetCount(), 1);
  EXPECT_FALSE(second->GetRotate());
  chart.GetPolygon("STAR", "WIGETS", &second, 45.0);
  EXPECT_TRUE(second->GetRotate());
  EXPECT_DOUBLE_EQ(second->GetAngle(), 45.0);
}

TEST_F(ChartResources, StockShapesNeedNoResource) {
  QVGCompiledPolygon* triangle = nullptr;
  ASSERT_EQ(chart.GetPolygon(QVG_STOCK_SHAPE_PREFIX "TRIANGLE", "WIGETS", &triangle, 0.0), 1);
  EXPECT_EQ(triangle->GetPointCount(), 4);
  EXPECT_EQ(triangle->GetName(), "_KC_STOCK_SHAPE_TRIANGLE");
  QVGCompiledPolygon* again = nullptr;
  chart.GetPolygon("_KC_STOCK_SHAPE_TRIANGLE", nullptr, &again, 0.0);
  EXPECT_EQ(again, triangle);

  const struct {
    const char* name;
    int points;
  } cases[] = {{"BOX", 5}, {"CIRCLE", 19}, {"FLASH", 17}, {"HEXAGON", 7}, {"PENTAGON", 6}, {"DIAMOND", 5},
               {"box", 5},  // not in the table (exact comparison): the box
               {"", 5}};
  for (const auto& c : cases) {
    QVGCompiledPolygon* shape = nullptr;
    chart.GetPolygon((CString(QVG_STOCK_SHAPE_PREFIX) + c.name), nullptr, &shape, 0.0);
    EXPECT_EQ(shape->GetPointCount(), c.points) << c.name;
  }
}

TEST_F(ChartResources, PolygonFiles) {
  std::string path = WriteTemp("lxchart_triangle.pol", "3 0 0\n10 0\t5 8 and anything after");
  QVGCompiledPolygon* polygon = chart.LoadPolygon(path.c_str(), "WIGETS");
  ASSERT_EQ(polygon->GetPointCount(), 3);
  POINT* p = polygon->GetPoints();
  EXPECT_EQ(p[1].x, 10);
  EXPECT_EQ(p[2].y, 8);
  std::remove(path.c_str());

  std::string exponent = WriteTemp("lxchart_exp.pol", "2\r\n1.5e1 -2.5E+0\r\n+3. .5\r\n");
  polygon = chart.LoadPolygon(exponent.c_str(), "LINE_ENDS");
  ASSERT_EQ(polygon->GetPointCount(), 2);
  p = polygon->CompileAt(0, 0);
  EXPECT_EQ(p[0].x, 15);
  EXPECT_EQ(p[1].x, 3);
  std::remove(exponent.c_str());
}

TEST_F(ChartResources, DamagedOrMissingPolygonsRaiseNineteen) {
  const char* texts[] = {
      "",                  // no count
      "three 0 0",         // count is not a number
      "3 0 0 10 0 5",      // fewer pairs than announced
      "2 0 0 nan 1",       // only decimal numbers
      "2 0 0 0x10 1",      // hex is read as 0, then x is no number
      "1 inf 0",
      "-1",
      "1 . 0",
  };
  int n = 0;
  for (const char* text : texts) {
    std::string path = WriteTemp("lxchart_bad" + std::to_string(n++) + ".pol", text);
    EXPECT_EQ(ErrorCodeOf([&] { chart.LoadPolygon(path.c_str(), "WIGETS"); }), QVGERR_NO_POLYGON) << text;
    std::remove(path.c_str());
  }
  EXPECT_EQ(chart.GetPolygonCache()->GetCount(), 0);
  EXPECT_EQ(ErrorCodeOf([&] { chart.LoadPolygon("NO_SUCH_MARKER", "WIGETS"); }), QVGERR_NO_POLYGON);
  QVGCompiledPolygon* out = nullptr;
  EXPECT_EQ(ErrorCodeOf([&] { chart.GetPolygon("/nonexistent/marker", "WIGETS", &out, 0); }), QVGERR_NO_POLYGON);
  // A resource type is not a folder to search: the name must be the table's.
  EXPECT_EQ(ErrorCodeOf([&] { chart.LoadPolygon("CIRCLE", "LINE_ENDS"); }), QVGERR_NO_POLYGON);
}

TEST_F(ChartResources, PolygonNamesOfDevicesAndPipesAreNotRead) {
  EXPECT_EQ(ErrorCodeOf([&] { chart.LoadPolygon("/dev/zero", "WIGETS"); }), QVGERR_NO_POLYGON);
  std::string fifo = (std::filesystem::temp_directory_path() / "lxchart_polygon_fifo").string();
  ::unlink(fifo.c_str());
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(ErrorCodeOf([&] { chart.LoadPolygon(fifo.c_str(), "WIGETS"); }), QVGERR_NO_POLYGON);
  ::unlink(fifo.c_str());
  EXPECT_EQ(ErrorCodeOf([&] { chart.LoadPolygon(std::filesystem::temp_directory_path().c_str(), "WIGETS"); }),
            QVGERR_NO_POLYGON);
}

TEST(ChartPenKeys, TenCharactersForUsualPens) {
  EXPECT_EQ(QVGraph::MakePenKey(0, 1, 0), "ABAAAAAAAA");
  EXPECT_EQ(QVGraph::MakePenKey(2, 3, RGB(0x12, 0x34, 0x56)), "CDCBEDGFAA");
  EXPECT_EQ(QVGraph::MakePenKey(0, 190, 0).GetLength(), 10);
}

TEST(ChartPenKeys, DifferentPensNeverShareAKey) {
  // Width 191 once made a NUL that cut the key short; widths 256 apart and
  // negative values wrapped onto others.
  const int widths[] = {0, 1, 190, 191, 192, 256, 257, 447, -1, -65, -66, 100000};
  for (int a : widths)
    for (int b : widths)
      if (a != b) {
        EXPECT_NE(QVGraph::MakePenKey(0, a, 0xFF), QVGraph::MakePenKey(0, b, 0xFF)) << a << " " << b;
      }
  EXPECT_NE(QVGraph::MakePenKey(0, 191, 0), QVGraph::MakePenKey(0, 191, RGB(255, 0, 0)));
  EXPECT_NE(QVGraph::MakePenKey(1, 5, 0), QVGraph::MakePenKey(257, 5, 0));
}

TEST(ChartFontKeys, FaceHeightFlagsAndAngle) {
  EXPECT_EQ(QVGraph::MakeFontKey("Arial", -13, 3, 90), "Arial,fffffff3,3,90");
  EXPECT_EQ(QVGraph::MakeFontKey("Arial", 20, 0x10, -45), "Arial,14,10,-45");
}

TEST(ChartDashPatterns, ByStyleAndWidth) {
  const struct {
    int style;
    int count;
    DWORD pattern[6];
  } cases[] = {{1, 2, {6, 12}}, {2, 2, {1, 9}}, {3, 4, {6, 12, 1, 12}}, {4, 6, {6, 9, 1, 9, 1, 9}}};
  for (const auto& c : cases) {
    DWORD pattern[6] = {};
    int count = 0;
    QVGraph::BuildDashPattern(3, c.style, pattern, &count);
    ASSERT_EQ(count, c.count) << c.style;
    for (int i = 0; i < count; ++i) EXPECT_EQ(pattern[i], c.pattern[i]) << c.style << " " << i;
  }
  DWORD untouched[6] = {7, 7, 7, 7, 7, 7};
  int count = 42;
  QVGraph::BuildDashPattern(3, 0, untouched, &count);
  QVGraph::BuildDashPattern(3, 5, untouched, &count);
  EXPECT_EQ(count, 42);
  EXPECT_EQ(untouched[0], 7u);
}

TEST(ChartPens, CosmeticAndGeometricPensAreShared) {
  QVGraph chart;
  CPen* thin = chart.GetPen(PS_DASH, 1, RGB(255, 0, 0));
  LOGPEN lp;
  ASSERT_TRUE(thin->GetLogPen(&lp));
  EXPECT_EQ(lp.lopnStyle, (UINT)PS_DASH);
  EXPECT_EQ(chart.GetPen(PS_DASH, 1, RGB(255, 0, 0)), thin);
  EXPECT_NE(chart.GetPen(PS_DASH, 1, RGB(255, 0, 1)), thin);

  CPen* wide = chart.GetPen(PS_DASH, 3, RGB(0, 0, 255));
  BYTE buffer[sizeof(EXTLOGPEN) + 8 * sizeof(DWORD)];
  auto* ext = reinterpret_cast<EXTLOGPEN*>(buffer);
  ASSERT_GT(wide->GetObject(sizeof(buffer), ext), 0);
  EXPECT_EQ(ext->elpPenStyle, (DWORD)(PS_GEOMETRIC | PS_ENDCAP_SQUARE | PS_USERSTYLE));
  EXPECT_EQ(ext->elpWidth, 3u);
  ASSERT_EQ(ext->elpNumEntries, 2u);
  EXPECT_EQ(ext->elpStyleEntry[0], 6u);
  EXPECT_EQ(ext->elpStyleEntry[1], 12u);

  // Widths that once shared one key get pens of their own.
  EXPECT_NE(chart.GetPen(PS_SOLID, 191, RGB(1, 2, 3)), chart.GetPen(PS_SOLID, 191, RGB(3, 2, 1)));
}

TEST(ChartPens, AFailedPenIsNotRemembered) {
  QVGraph chart;
  CPen* failed = chart.GetPen(PS_DASH, 0x40000000, 0);  // dashes longer than a pen takes
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->GetSafeHandle(), nullptr);
  EXPECT_NE(chart.GetPen(PS_SOLID, 1, 0)->GetSafeHandle(), nullptr);
}

TEST(ChartFonts, SharedPerKeyAndResolution) {
  QVGraph chart;
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  HFONT a = chart.GetFont("Arial", 10, 1, 0, screen.m_hDC);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(chart.GetFont("Arial", 10, 1, 0, screen.m_hDC), a);
  EXPECT_NE(chart.GetFont("Arial", 10, 0, 0, screen.m_hDC), a);
  EXPECT_NE(chart.GetFont("Arial", 10, 1, 90, screen.m_hDC), a);
  // -MulDiv(10, 96, 72) = -13: the same font as a height of -13.
  EXPECT_EQ(chart.GetFont("Arial", -13, 1, 0, screen.m_hDC), a);
  LOGFONT lf;
  ASSERT_GT(::GetObject(a, sizeof(lf), &lf), 0);
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(lf.lfWeight, 700);
  EXPECT_EQ(lf.lfEscapement, 0);

  LX_PRINTER spec;
  CPageCollector pages;
  CDC printer;
  printer.Attach(LxCreatePrinterDC(spec, &pages));
  HFONT onPrinter = chart.GetFont("Arial", 10, 1, 0, printer.m_hDC);
  EXPECT_NE(onPrinter, a);
  ASSERT_GT(::GetObject(onPrinter, sizeof(lf), &lf), 0);
  EXPECT_EQ(lf.lfHeight, -42);  // -MulDiv(10, 300, 72)
}

TEST(ChartFonts, CallerLogFontsAreKeptApart) {
  QVGraph chart;
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  LOGFONT first = {};
  first.lfHeight = -13;
  first.lfWeight = 400;
  std::strcpy(first.lfFaceName, "Arial");
  LOGFONT second = first;
  second.lfWidth = 20;
  HFONT a = chart.GetFont("Arial", -13, 0, 0, screen.m_hDC, &first);
  HFONT b = chart.GetFont("Arial", -13, 0, 0, screen.m_hDC, &second);
  EXPECT_NE(a, b);
  EXPECT_EQ(chart.GetFont("Arial", -13, 0, 0, screen.m_hDC, &first), a);
  LOGFONT out;
  ::GetObject(b, sizeof(out), &out);
  EXPECT_EQ(out.lfWidth, 20);
}

TEST(ChartFonts, LongFaceNamesAreCutWholeCharacters) {
  QVGraph chart;
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  // 29 ASCII bytes then a two-byte character: the cut at 30 would split it.
  std::string face(29, 'x');
  face += "\xC3\xA9yyyy";
  HFONT font = chart.GetFont(face.c_str(), 10, 0, 0, screen.m_hDC);
  LOGFONT lf;
  ASSERT_GT(::GetObject(font, sizeof(lf), &lf), 0);
  EXPECT_EQ(std::string(lf.lfFaceName), std::string(29, 'x'));
}
