#include "lxchart/model/qvgraphcomponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "lxchart/model/archive_bytes.h"
#include "lxchart/model/qvgraphexception.h"
#include "lxchart/model/surface_graph.h"
#include "lxchart/model/test_devices.h"
#include "platform/core/stdiofile.h"
#include "platform/user/user.h"

namespace {
int ReadError(QVGraphComponent& c, const char* text) {
  try {
    c.ReadTemplateBase(text);
  } catch (QVGraphException* e) {
    const int code = e->GetErrorCode();
    e->Delete();
    return code;
  }
  return -1;
}

// Records the order of the draw steps.
class StepComponent : public QVGraphComponent {
public:
  void DrawBackground() override { m_steps += IsDrawing() ? "B" : "b"; }
  void DrawShadow() override { m_steps += "S"; }
  void DrawBorder() override { m_steps += "R"; }
  void DrawForeground() override {
    m_steps += "F";
    if (m_throw) ThrowGraphException(QVGERR_NULL_ITEM);
  }
  CString m_steps;
  bool m_throw = false;
};
}  // namespace

TEST(QVGraphComponent, Defaults) {
  QVGraphComponent c;
  EXPECT_EQ(c.GraphStyle.StyleC, 0x1011u);
  EXPECT_EQ(c.GraphStyle.ComponentStyle, 0x100u);
  EXPECT_EQ(c.Type, 53526);
  EXPECT_EQ(c.MarginX, 5.0);
  EXPECT_EQ(c.TickSize, 5.0);
  EXPECT_EQ(c.IndexStep, 1);
  EXPECT_TRUE(c.Dirty);
  EXPECT_FALSE(c.IsDrawing());
  EXPECT_EQ(c.GraphRect.Left, -1.0);
  CObject* created = RUNTIME_CLASS(QVGraphComponent)->CreateObject();
  EXPECT_NE(dynamic_cast<QVGraphComponent*>(created), nullptr);
  delete created;
}

TEST(QVGraphComponent, DrawRunsTheFourStepsAndClearsTheFlags) {
  ScreenDC dc;
  StepComponent c;
  c.Draw(&dc, nullptr);
  EXPECT_STREQ(c.m_steps, "BSRF");
  EXPECT_FALSE(c.IsDrawing());
  EXPECT_FALSE(c.Dirty);
  EXPECT_EQ(c.GetDrawDC(), &dc);

  c.m_throw = true;
  c.Dirty = TRUE;
  EXPECT_THROW(
      {
        try {
          c.Draw(&dc, nullptr);
        } catch (QVGraphException* e) {
          e->Delete();
          throw 1;
        }
      },
      int);
  EXPECT_FALSE(c.IsDrawing());
}

TEST(QVGraphComponentTemplate, ReadsTheBaseLine) {
  const char* text = "10 10 90 90 3 1 1 2 255 0 0 ";
  QVGraphComponent c;
  EXPECT_EQ(c.ReadTemplateBase(text), (int)strlen(text));
  EXPECT_EQ(c.GraphRect.Left, 10.0);
  EXPECT_EQ(c.GraphRect.Bottom, 90.0);
  EXPECT_EQ(c.GetMeasurement(), QVG_PERCENT);
  EXPECT_EQ(c.GraphStyle.ComponentStyle, 0x121u);
  EXPECT_EQ(c.GraphStyle.RGBColorA, RGB(255, 0, 0));
  EXPECT_EQ(c.MarginX, 2.5);  // margins follow the measurement

  QVGraphComponent angled;
  angled.ReadTemplateBase("0 0 100 50 0 0 4 0 0 0 255 255 0 0 45.5 rest");
  EXPECT_EQ(angled.GraphStyle.GetFillStyle(), 0x400u);
  EXPECT_EQ(angled.GraphStyle.RGBColorA, RGB(0, 0, 255));
  EXPECT_EQ(angled.GraphStyle.RGBColorB, RGB(255, 0, 0));
  EXPECT_EQ(angled.GraphStyle.Angle, 45.5);

  QVGraphComponent image;
  const char* named = "-1 -1 -1 -1 0 7 5 0 \"sky 2.bmp\" 1 extra";
  EXPECT_EQ(image.ReadTemplateBase(named), (int)(strstr(named, "extra") - named));
  EXPECT_STREQ(image.GraphStyle.Image, "sky 2.bmp");
  EXPECT_NE(image.GraphStyle.GetStretchImage(), 0u);
  image.ReadTemplateBase("-1 -1 -1 -1 0 7 5 0 \"a-b_c.d e\" 0 ");
  EXPECT_STREQ(image.GraphStyle.Image, "a-b_c.d e");
  EXPECT_EQ(image.GraphStyle.GetStretchImage(), 0u);
}

TEST(QVGraphComponentTemplate, BadLinesRaiseTheirCodes) {
  QVGraphComponent c;
  const struct {
    const char* text;
    int code;
  } cases[] = {
      {"10 10 90", QVGERR_COMPONENT_SYNTAX},
      {"10 10 90 90 0 x 1 0", QVGERR_COMPONENT_SYNTAX},
      {"10 10 90 90 0 16 0 0", QVGERR_COMPONENT_SYNTAX},
      {"10 10 90 90 0 -1 0 0", QVGERR_COMPONENT_SYNTAX},
      {"10 10 90 90 0 0 0 16", QVGERR_COMPONENT_SYNTAX},
      {"10 10 90 90 0 0 7 0", QVGERR_FILL_SYNTAX},
      {"10 10 90 90 0 0 -1 0", QVGERR_FILL_SYNTAX},
      {"10 10 90 90 0 0 1 0 255 0", QVGERR_FILL_SYNTAX},
      {"10 10 90 90 0 0 3 0 1 2 3 4 5", QVGERR_FILL_SYNTAX},
      {"10 10 90 90 0 0 4 0 1 2 3 4 5 6", QVGERR_FILL_SYNTAX},
      {"10 10 90 90 0 0 5 0 sky.bmp 1", QVGERR_FILL_SYNTAX},
      {"10 10 90 90 0 0 5 0 \"sky.bmp 1", QVGERR_FILL_SYNTAX},
      {"10 10 90 90 0 0 5 0 \"sky.bmp\"", QVGERR_FILL_SYNTAX},
      {"10 10 90 90 0 0 5 0 \"a\tb\" 1", QVGERR_FILL_SYNTAX},
      // An image file is never named by a template, nor a path as a resource.
      {"10 10 90 90 0 0 6 0", QVGERR_FILL_SYNTAX},
      {"10 10 90 90 0 0 6 0 \"sky.jpg\" 1", QVGERR_FILL_SYNTAX},
      {"10 10 90 90 0 0 5 0 \"/etc/passwd\" 1", QVGERR_FILL_SYNTAX},
      {"10 10 90 90 0 0 5 0 \"pics/sky.bmp\" 1", QVGERR_FILL_SYNTAX},
      {"10 10 90 90 0 0 5 0 \"C:\\sky.bmp\" 1", QVGERR_FILL_SYNTAX},
      {"10 10 90 90 0 0 5 0 \"\" 1", QVGERR_FILL_SYNTAX},
  };
  for (const auto& t : cases) EXPECT_EQ(ReadError(c, t.text), t.code) << t.text;
  // A refused line changes nothing.
  EXPECT_EQ(c.GraphStyle.ComponentStyle, 0x100u);
  EXPECT_EQ(c.GraphRect.Left, -1.0);
}

TEST(QVGraphComponentTemplate, WrittenLinesReadBack) {
  struct Setup {
    DWORD componentStyle;
    double angle;
    const char* image;
  } setups[] = {
      {0x000, 0, ""}, {0x135, 0, ""}, {0x2F7, 0, ""}, {0x37C, 0, ""}, {0x406, 45.5, ""},
      {0x80000500, 0, "brick-1_a.bmp"}, {0x500, 0, "sky 2"},
  };
  const CString path = TestOutputPath("component_template.txt");
  for (const Setup& s : setups) {
    QVGraphComponent c;
    c.SetMeasurement(QVG_MILLIMETRES);
    c.SetRect(1.5, 2.25, 80, -1);
    c.GraphStyle.ComponentStyle = s.componentStyle;
    c.SetFillColors(RGB(1, 2, 3), RGB(250, 128, 7));
    c.GraphStyle.Angle = s.angle;
    c.SetFillImage(s.image);
    {
      CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
      c.WriteTemplate(&file);
    }
    CStdioFile file(path, CFile::modeRead | CFile::typeText);
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    QVGraphComponent back;
    EXPECT_EQ(back.ReadTemplateBase(line), line.GetLength()) << (const char*)line;
    EXPECT_EQ(back.GraphStyle.ComponentStyle, s.componentStyle) << (const char*)line;
    EXPECT_EQ(back.GetMeasurement(), QVG_MILLIMETRES);
    EXPECT_EQ(back.GraphRect.Top, 2.25);
    EXPECT_EQ(back.GraphRect.Bottom, -1.0);
    const int fill = (int)((s.componentStyle >> 8) & 0xF);
    if (fill >= 1 && fill <= 4) {
      EXPECT_EQ(back.GraphStyle.RGBColorA, RGB(1, 2, 3));
    }
    if (fill >= 2 && fill <= 4) {
      EXPECT_EQ(back.GraphStyle.RGBColorB, RGB(250, 128, 7));
    }
    EXPECT_EQ(back.GraphStyle.Angle, s.angle);
    EXPECT_STREQ(back.GraphStyle.Image, fill >= 5 ? s.image : "");
  }
}

TEST(QVGraphComponentTemplate, ImageFileFillIsWrittenBareAndRefused) {
  QVGraphComponent c;
  c.GraphStyle.ComponentStyle = 0x80000600;
  c.SetFillImage("/data/pics/sky.jpg");
  const CString path = TestOutputPath("component_template_fill6.txt");
  {
    CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    c.WriteTemplateBase(&file);
  }
  CStdioFile file(path, CFile::modeRead | CFile::typeText);
  CString line;
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_STREQ(line, "-1 -1 -1 -1 0 0 6 0 ");
  QVGraphComponent back;
  EXPECT_EQ(ReadError(back, line), QVGERR_FILL_SYNTAX);
}

TEST(QVGraphComponentArchive, LayoutOrderAndVersion) {
  QVGraphComponent c;
  c.HiLo = 7;
  c.SetScope(1, 2, 3, 4);
  c.Type = 53527;
  c.IndexStep = 5;
  c.GroupStep = 6;
  c.Scale.Include(10.0);
  c.Scale.Include(-4.0);
  std::vector<BYTE> bytes = StoreBytes(c);
  // Style 98 bytes, rectangle 36, version stamp 20, then the component's own fields.
  ASSERT_EQ(bytes.size(), 98u + 36 + 20 + 20 + 24 + 12);
  const BYTE stamp[20] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0x40, 1, 0, 0, 0};
  EXPECT_EQ(memcmp(&bytes[134], stamp, 20), 0);
  const BYTE ints[20] = {7, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0};
  EXPECT_EQ(memcmp(&bytes[154], ints, 20), 0);
  // Storing leaves the computed range alone.
  EXPECT_EQ(c.Scale.Max, 10.0);
  EXPECT_EQ(c.Scale.Min, -4.0);

  QVGraphComponent back;
  LoadBytes(back, bytes);
  EXPECT_EQ(back.HiLo, 7);
  EXPECT_EQ(back.GetMinIndex(), 1);
  EXPECT_EQ(back.GetMaxIndex(), 2);
  EXPECT_EQ(back.GetMinGroup(), 3);
  EXPECT_EQ(back.GetMaxGroup(), 4);
  EXPECT_EQ(back.Type, 53527);
  EXPECT_EQ(back.IndexStep, 5);
  EXPECT_EQ(back.GroupStep, 6);
  EXPECT_EQ(back.TickSize, 5.0);
}

TEST(QVGraphComponentArchive, UnstampedArchivesHaveNoSteps) {
  QVGraphComponent c;
  c.IndexStep = 5;
  std::vector<BYTE> bytes = StoreBytes(c);
  // An archive from before the stamp: a real range where the stamp goes, and no steps.
  const BYTE range[20] = {0, 0, 0, 0, 0, 0, 0x24, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  memcpy(&bytes[134], range, 20);
  bytes.resize(bytes.size() - 8);
  QVGraphComponent back;
  LoadBytes(back, bytes);
  EXPECT_EQ(back.IndexStep, 1);
  EXPECT_EQ(back.Scale.Max, 10.0);

  bytes.resize(bytes.size() - 3);
  try {
    LoadBytes(back, bytes);
    FAIL() << "a short component loaded";
  } catch (CArchiveException* e) {
    e->Delete();
  }
}

TEST(QVGraphComponent, ScopeTest) {
  QVGraphComponent c;
  EXPECT_TRUE(c.IsInRange(0, 0));
  EXPECT_TRUE(c.IsInRange(1000, 50));
  c.SetMinIndex(5);
  EXPECT_FALSE(c.IsInRange(4, 0));
  EXPECT_TRUE(c.IsInRange(5, 0));
  EXPECT_TRUE(c.IsInRange(500, 0));
  c.SetScope(2, 4, 1, 3);
  EXPECT_TRUE(c.IsInRange(2, 1));
  EXPECT_TRUE(c.IsInRange(4, 3));
  EXPECT_FALSE(c.IsInRange(5, 3));
  EXPECT_FALSE(c.IsInRange(3, 0));
  EXPECT_FALSE(c.IsInRange(3, 4));
  c.SetScope(-1, -1, 2, -1);
  EXPECT_TRUE(c.IsInRange(0, 0));  // a first group alone restricts nothing
  CRect scope;
  c.GetScope(&scope);
  EXPECT_EQ(scope, CRect(-1, -1, 2, -1));
  c.Dirty = FALSE;
  c.SetMaxGroup(3);
  EXPECT_TRUE(c.Dirty);
}

TEST(QVGraphComponent, RotatePointRoundsToNearest) {
  QVGraphComponent c;
  POINT p;
  const struct {
    int x, y;
    double angle;
    LONG ex, ey;
  } cases[] = {{-7, 3, 0, -7, 3}, {10, 0, 90, 0, -10}, {10, 0, 180, -10, 0}, {10, 0, 270, 0, 10}, {3, 4, 45, 5, 1}};
  for (const auto& t : cases) {
    c.RotatePoint(&p, t.x, t.y, t.angle, FALSE);
    EXPECT_EQ(p.x, t.ex) << t.angle;
    EXPECT_EQ(p.y, t.ey) << t.angle;
  }
  c.RotatePoint(&p, 10, 0, 3.1415926 / 2, TRUE);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, -10);
}

TEST(QVGraphComponent, DefaultMarginsByMeasurement) {
  const struct {
    int type;
    double margin, tick;
  } cases[] = {{QVG_PIXELS, 10, 5}, {QVG_MILLIMETRES, 5, 2.5}, {QVG_INCHES, 0.2, 0.1}, {QVG_PERCENT, 2.5, 1.25},
               {9, 10, 5}};
  for (const auto& t : cases) {
    QVGraphComponent c;
    c.SetMeasurement(t.type);
    EXPECT_EQ(c.MarginX, t.margin);
    EXPECT_EQ(c.MarginY, t.margin);
    EXPECT_EQ(c.TickSize, t.tick);
    EXPECT_EQ(c.GetMarginX(), t.margin);  // outside a draw: the stored value
  }
}

TEST(QVGraphComponent, MarginsInDevicePixelsWhileDrawing) {
  SurfaceGraph graph(CRect(0, 0, 400, 300));
  ScreenDC screen;
  PrinterDC printer(600);
  const struct {
    int type;
    CDC* dc;
    double x, y, tick;
  } cases[] = {
      {QVG_PIXELS, &screen, 10, 10, 5},
      {QVG_PIXELS, &printer, 62.5, 62.5, 31.25},
      {QVG_MILLIMETRES, &screen, 5 * 96 / (double)25.4f, 5 * 96 / (double)25.4f, 2.5 * 96 / (double)25.4f},
      {QVG_INCHES, &printer, 120, 120, 60},
      {QVG_PERCENT, &screen, 10, 7.5, 5},
  };
  for (const auto& t : cases) {
    for (bool attached : {true, false}) {
      QVGraphComponent c;
      if (attached) c.SetParent(&graph);
      c.SetMeasurement(t.type);
      // Drawing on its own, as previews and editors do, while the chart is not drawing.
      c.BeginDraw(t.dc, nullptr);
      if (attached || t.type != QVG_PERCENT) {
        EXPECT_DOUBLE_EQ(c.GetMarginX(), t.x) << t.type;
        EXPECT_DOUBLE_EQ(c.GetMarginY(), t.y) << t.type;
        EXPECT_DOUBLE_EQ(c.GetTickSize(), t.tick) << t.type;
      } else {
        EXPECT_EQ(c.GetMarginX(), 0.0);
      }
      c.EndDraw();
    }
  }
}

TEST(QVGraphComponent, PrintScaleAndBorderInnerRect) {
  QVGraphComponent c;
  ScreenDC screen;
  PrinterDC printer(600);
  EXPECT_EQ(c.GetPrintScaleX(&screen), 1.0);
  EXPECT_EQ(c.GetPrintScaleX(&printer), 6.25);
  EXPECT_EQ(c.GetPrintScaleY(&printer), 6.25);

  const struct {
    DWORD border;
    int width;
  } widths[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {6, 6}, {7, 1}, {8, 6}, {12, 6}, {15, 6}};
  for (const auto& w : widths) {
    c.GraphStyle.SetBorderStyle(w.border);
    EXPECT_EQ(c.GetBorderWidth(), w.width) << w.border;
  }
  c.GraphStyle.SetBorderStyle(6);
  c.MarginX = 4;
  c.MarginY = 2.5;
  EXPECT_EQ(c.GetInnerRect(CRect(0, 0, 100, 50)), CRect(10, 8, 90, 42));
}

TEST(QVGraphComponent, ParentAndHelpers) {
  SurfaceGraph graph(CRect(0, 0, 400, 300));
  graph.SetCountryCode(44);
  QVGraphComponent c;
  c.SetCountryCode(7);
  EXPECT_EQ(c.GetCountryCode(), 7);
  c.SetParent(&graph);
  EXPECT_EQ(c.GetParent(), &graph);
  EXPECT_EQ(c.GraphRect.GetGraph(), &graph);
  EXPECT_EQ(c.GetCountryCode(), 44);

  POINT pts[3] = {{5, 9}, {-2, 4}, {7, 1}};
  EXPECT_EQ(c.GetPointsExtent(pts, 3), CSize(9, 8));
  EXPECT_EQ(c.GetPointsExtent(pts, 0), CSize(0, 0));
  EXPECT_EQ(QVGraphComponent::GetPointsRect(pts, 3), CRect(-2, 1, 7, 9));
  c.OffsetPoints(pts, 2, 1, -1);
  EXPECT_EQ(pts[0].x, 6);
  EXPECT_EQ(pts[1].y, 3);
  EXPECT_EQ(pts[2].x, 7);
  EXPECT_DOUBLE_EQ(QVGraphComponent::GetDistance(0, 0, 3, -4), 5.0);
  EXPECT_EQ(QVGraphComponent::GetAngle(2, 2, 2, 2), 0.0);
  EXPECT_DOUBLE_EQ(QVGraphComponent::GetAngle(0, 0, 0, 5), std::acos(0.0));
  double values[4] = {3, -1, 2, 8};
  qsort(values, 4, sizeof(double), QVGraphComponent::CompareDescending);
  EXPECT_EQ(values[0], 8.0);
  EXPECT_EQ(values[3], -1.0);
}

TEST(QVGraphComponent, FillImageNameDropsTheLoadedMark) {
  QVGraphComponent c;
  c.SetFillImage("a.bmp");
  c.GraphStyle.SetImageLoaded(TRUE);
  c.SetFillImage("a.bmp");
  EXPECT_TRUE(c.GraphStyle.GetImageLoaded());
  c.SetFillImage("b.bmp");
  EXPECT_FALSE(c.GraphStyle.GetImageLoaded());
}

TEST(QVGraphComponent, InvalidateByUpdateMode) {
  SurfaceGraph graph(CRect(0, 0, 400, 300));
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  QVGraphComponent c;
  c.SetParent(&graph);
  c.SetRect(20, 10, 220, 110);
  c.GraphStyle.SetShadowStyle(0x20);
  ScreenDC dc;
  c.BeginDraw(&dc, nullptr);
  const struct {
    int mode;
    CRect expected;
  } cases[] = {{1, CRect(20, 10, 220, 110)},
               {256, CRect(20, 10, 220, 110)},
               {16, CRect(28, 18, 229, 119)},  // the two shadow strips
               {2, CRect(0, 0, 0, 0)}};
  for (const auto& t : cases) {
    wnd.ValidateRect(nullptr);
    graph.SetUpdateMode(t.mode);
    c.Invalidate(&wnd);
    CRect update;
    wnd.GetUpdateRect(&update);
    EXPECT_EQ(update, t.expected) << t.mode << ": " << update.left << "," << update.top << "," << update.right << ","
                                  << update.bottom;
  }
  // The draw in progress keeps its context.
  EXPECT_EQ(c.GetDrawDC(), &dc);
  EXPECT_TRUE(c.IsDrawing());
  c.EndDraw();
  c.Invalidate(nullptr);
  wnd.DestroyWindow();
}
