#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "lxchart/model/lxchart_module.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphcomponent.h"
#include "lxchart/model/qvgraphexception.h"
#include "platform/core/msgbox.h"
#include "platform/gdi/gdi.h"

namespace {

std::vector<std::string> g_log;

// Fills its rectangle (device units) in its colour and logs its name.
class Painter : public QVGraphComponent {
public:
  Painter(const char* name, COLORREF color, RECT r) : m_color(color), m_r(r) { GraphStyle.SetObjectName(name); }
  void Draw(CDC* dc, CWnd* wnd) override {
    g_log.push_back((const char*)GraphStyle.ObjectName);
    m_passes.push_back(DrawPass);
    BeginDraw(dc, wnd);
    CBrush brush(m_color);
    dc->FillRect(&m_r, &brush);
    EndDraw();
    Dirty = FALSE;
    if (m_onDraw) m_onDraw(this);
  }
  std::function<void(Painter*)> m_onDraw;
  std::vector<int> m_passes;

private:
  COLORREF m_color;
  RECT m_r;
};

Painter* AddPainter(QVGraph& chart, const char* name, COLORREF color = RGB(255, 0, 0), RECT r = {0, 0, 50, 50}) {
  auto* p = new Painter(name, color, r);
  chart.AddComponent(p);
  return p;
}

struct MessageBoxes {
  MessageBoxes() {
    previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
      texts.push_back((const char*)r.text);
      return IDOK;
    });
  }
  ~MessageBoxes() { SetMessageBoxHandler(previous); }
  MessageBoxHandler previous;
  std::vector<std::string> texts;
};

// A memory context on a colour bitmap of its own, white.
struct Canvas {
  Canvas(int w, int h) {
    CDC screen;
    screen.Attach(::CreateDC("DISPLAY", nullptr, nullptr, nullptr));
    dc.CreateCompatibleDC(&screen);
    bitmap.CreateCompatibleBitmap(&screen, w, h);
    old = dc.SelectObject(&bitmap);
    RECT all = {0, 0, w, h};
    dc.FillSolidRect(&all, RGB(255, 255, 255));
  }
  ~Canvas() { dc.SelectObject(old); }
  void Clear() {
    BITMAP bm;
    bitmap.GetObject(sizeof(bm), &bm);
    RECT all = {0, 0, bm.bmWidth, bm.bmHeight};
    dc.FillSolidRect(&all, RGB(255, 255, 255));
  }
  // The number of states saved on the context.
  int SavedStates() {
    int level = dc.SaveDC();
    dc.RestoreDC(-1);
    return level;
  }
  CDC dc;
  CBitmap bitmap;
  CBitmap* old;
};

using Log = std::vector<std::string>;

class ChartDraw : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  void SetUp() override { g_log.clear(); }
  QVGraph chart;
};

}  // namespace

TEST_F(ChartDraw, EmptyChartLeavesTheContextUntouched) {
  Canvas canvas(100, 100);
  int states = canvas.SavedStates();
  canvas.dc.SetViewportOrg(3, 4);
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(canvas.SavedStates(), states);
  EXPECT_EQ(canvas.dc.GetViewportOrg(), CPoint(3, 4));
  EXPECT_EQ(chart.GetCurrentDC(), nullptr);
}

TEST_F(ChartDraw, ListOrderIsZOrderOffScreen) {
  AddPainter(chart, "background", RGB(0, 255, 0), {0, 0, 1000, 1000});
  AddPainter(chart, "red", RGB(255, 0, 0), {0, 0, 60, 60});
  AddPainter(chart, "blue", RGB(0, 0, 255), {30, 30, 90, 90});
  Canvas canvas(100, 100);
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(g_log, (Log{"background", "red", "blue"}));
  EXPECT_EQ(canvas.dc.GetPixel(10, 10), RGB(255, 0, 0));
  EXPECT_EQ(canvas.dc.GetPixel(45, 45), RGB(0, 0, 255));
  EXPECT_EQ(canvas.dc.GetPixel(95, 5), RGB(0, 255, 0));
}

TEST_F(ChartDraw, OffScreenDrawingCopiesTheSurfaceOnly) {
  AddPainter(chart, "background", RGB(0, 255, 0), {0, 0, 1000, 1000});
  AddPainter(chart, "a", RGB(255, 0, 0), {0, 0, 60, 60});
  chart.SetSurfaceRect(10, 20, 110, 220, TRUE);
  Canvas canvas(300, 300);
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(chart.GetDrawRect(), CRect(10, 20, 110, 220));
  // The bitmap reaches from the origin; only the surface is copied.
  EXPECT_EQ(canvas.dc.GetPixel(5, 5), RGB(255, 255, 255));
  EXPECT_EQ(canvas.dc.GetPixel(15, 25), RGB(255, 0, 0));
  EXPECT_EQ(canvas.dc.GetPixel(65, 65), RGB(0, 255, 0));
  EXPECT_EQ(canvas.dc.GetPixel(150, 150), RGB(255, 255, 255));

  // Drawn directly, nothing limits the components to the surface.
  chart.SetBackgroundDraw(FALSE);
  canvas.Clear();
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(canvas.dc.GetPixel(5, 5), RGB(255, 0, 0));
}

TEST_F(ChartDraw, UseCacheCopiesTheLastPictureUntilTheSizeChanges) {
  AddPainter(chart, "a", RGB(255, 0, 0), {0, 0, 60, 60});
  chart.SetSurfaceRect(0, 0, 100, 100, TRUE);
  Canvas canvas(200, 200);
  chart.DrawGraph(&canvas.dc, nullptr);
  chart.AddRectFeedback(0, 0, 10, 10, 0, 0);
  chart.SetUseCache(TRUE);
  canvas.Clear();
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(g_log.size(), 1u);
  EXPECT_EQ(canvas.dc.GetPixel(10, 10), RGB(255, 0, 0));  // the cached picture
  EXPECT_EQ(chart.GetFeedbackList()->GetCount(), 1);     // records of the last full draw stay
  chart.SetSurfaceRect(0, 0, 120, 100, TRUE);
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(g_log.size(), 2u);
  EXPECT_FALSE(chart.GetUseCache());
  EXPECT_TRUE(chart.GetFeedbackList()->IsEmpty());
}

TEST_F(ChartDraw, TagsAppendedWhileDrawingAreDrawnAndRemovedNextTime) {
  Painter* p = AddPainter(chart, "display");
  p->m_onDraw = [this](Painter*) {
    AddPainter(chart, QVG_TEMPORARY_TAG_NAME);
    AddPainter(chart, QVG_TAG_BLOCK_NAME);
  };
  AddPainter(chart, "after");
  Canvas canvas(60, 60);
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(g_log, (Log{"display", "after", QVG_TEMPORARY_TAG_NAME, QVG_TAG_BLOCK_NAME}));
  EXPECT_EQ(chart.GetComponentList()->GetCount(), 4);
  g_log.clear();
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(g_log, (Log{"display", "after", QVG_TEMPORARY_TAG_NAME, QVG_TAG_BLOCK_NAME}));
  EXPECT_EQ(chart.GetComponentList()->GetCount(), 4);

  // Tag mode 1 keeps the tags of earlier draws.
  chart.GetStyle()->StyleC = (chart.GetStyle()->StyleC & ~QVG_TAGMODE_MASK) | 0x10000000;
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(chart.GetComponentList()->GetCount(), 6);
}

TEST_F(ChartDraw, TagAppendedByTheLastComponentIsDrawn) {
  Painter* p = AddPainter(chart, "only");
  p->m_onDraw = [this](Painter* self) {
    if (g_log.size() == 1) AddPainter(chart, QVG_TEMPORARY_TAG_NAME);
    (void)self;
  };
  Canvas canvas(60, 60);
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(g_log, (Log{"only", QVG_TEMPORARY_TAG_NAME}));
}

TEST_F(ChartDraw, DrawPassAndPositionDuringTheDraw) {
  std::vector<bool> current;
  Painter* a = AddPainter(chart, "a");
  Painter* b = AddPainter(chart, "b");
  auto check = [&](Painter* self) {
    current.push_back(chart.GetCurrentComponent() == self && chart.IsDrawing());
  };
  a->m_onDraw = check;
  b->m_onDraw = check;
  EXPECT_EQ(chart.GetCurrentPosition(), nullptr);
  Canvas canvas(60, 60);
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(current, (std::vector<bool>{true, true}));
  EXPECT_EQ(a->m_passes, (std::vector<int>{1}));
  // After the draw no position is left behind, nor a context.
  EXPECT_EQ(chart.GetCurrentPosition(), nullptr);
  EXPECT_EQ(chart.GetCurrentDC(), nullptr);
  EXPECT_FALSE(chart.IsDrawing());
  chart.RemoveAllComponents();
  bool raised = false;
  try {
    chart.GetCurrentComponent();
  } catch (CInvalidArgException* e) {
    raised = true;
    e->Delete();
  }
  EXPECT_TRUE(raised);
}

TEST_F(ChartDraw, AChartExceptionEndsTheLoopWithAMessage) {
  MessageBoxes boxes;
  AddPainter(chart, "first");
  Painter* thrower = AddPainter(chart, "thrower");
  thrower->m_onDraw = [](Painter*) { ThrowGraphException(QVGERR_NULL_ITEM); };
  AddPainter(chart, "never");
  Canvas canvas(60, 60);
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(g_log, (Log{"first", "thrower"}));
  EXPECT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(canvas.dc.GetPixel(10, 10), RGB(255, 0, 0));  // what was drawn is copied
  EXPECT_FALSE(QVGraph::IsAnyChartDrawing());
}

TEST_F(ChartDraw, ADrawWithoutTheLibraryStartedSaysSoOncePerStretch) {
  AddPainter(chart, "first");
  Canvas canvas(60, 60);
  MessageBoxes boxes;
  TermLXchart();
  chart.DrawGraph(&canvas.dc, nullptr);
  chart.DrawGraph(&canvas.dc, nullptr);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(std::string(boxes.texts[0]).find("before InitLXchart was called"), std::string::npos);
  EXPECT_EQ(g_log, (Log{"first", "first"}));  // the chart is drawn all the same

  InitLXchart();
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(boxes.texts.size(), 1u);
  TermLXchart();
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(boxes.texts.size(), 2u);
  InitLXchart();
}

TEST_F(ChartDraw, OtherExceptionsPassButLeaveTheChartsAbleToDraw) {
  Painter* thrower = AddPainter(chart, "thrower");
  thrower->m_onDraw = [](Painter*) { AfxThrowUserException(); };
  Canvas canvas(60, 60);
  int states = canvas.SavedStates();
  chart.SetUseCache(TRUE);
  chart.SetBackgroundDraw(FALSE);
  bool raised = false;
  try {
    chart.DrawGraph(&canvas.dc, nullptr);
  } catch (CUserException* e) {
    raised = true;
    e->Delete();
  }
  ASSERT_TRUE(raised);
  EXPECT_FALSE(QVGraph::IsAnyChartDrawing());
  EXPECT_EQ(chart.GetCurrentDC(), nullptr);
  EXPECT_EQ(chart.GetCurrentPosition(), nullptr);
  EXPECT_EQ(canvas.SavedStates(), states);
  EXPECT_FALSE(chart.GetBackgroundDraw());

  QVGraph other;
  AddPainter(other, "other");
  other.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(g_log.back(), "other");
}

TEST_F(ChartDraw, ADrawDuringADrawReturnsAtOnce) {
  QVGraph other;
  AddPainter(other, "inner");
  Painter* outer = AddPainter(chart, "outer");
  Canvas canvas(60, 60);
  outer->m_onDraw = [&](Painter*) { other.DrawGraph(&canvas.dc, nullptr); };
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(g_log, (Log{"outer"}));
}

TEST_F(ChartDraw, SurfaceSizeDuringAnOffScreenDrawIsTheBitmaps) {
  CSize seen;
  Painter* p = AddPainter(chart, "a");
  p->m_onDraw = [&](Painter*) { chart.GetSurfaceSize(&seen); };
  Canvas canvas(300, 200);
  chart.DrawGraph(&canvas.dc, nullptr);
  // Neither rectangle nor window: the target is as large as the bitmap of
  // the context drawn on, and so is the off-screen bitmap.
  EXPECT_EQ(seen, CSize(300, 200));
  chart.SetSurfaceRect(0, 0, 80, 40, TRUE);
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(seen, CSize(80, 40));
}

TEST_F(ChartDraw, PaletteDevicesGetThePalette) {
  AddPainter(chart, "a");
  LxSetScreenPaletteDevice(TRUE);
  Canvas canvas(60, 60);
  chart.DrawGraph(&canvas.dc, nullptr);
  LxSetScreenPaletteDevice(FALSE);
  EXPECT_TRUE(chart.GetPaletteDevice());
  EXPECT_NE(chart.GetPalette()->GetSafeHandle(), nullptr);
  Canvas plain(60, 60);
  chart.DrawGraph(&plain.dc, nullptr);
  EXPECT_FALSE(chart.GetPaletteDevice());
}

TEST_F(ChartDraw, FullDrawsReplaceTheHitTestRecords) {
  Painter* p = AddPainter(chart, "a");
  p->m_onDraw = [this](Painter*) { chart.AddPointFeedback(5, 5, 0, 0); };
  Canvas canvas(60, 60);
  chart.DrawGraph(&canvas.dc, nullptr);
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_EQ(chart.GetFeedbackList()->GetCount(), 1);
}

namespace {

// A printer of one page, collected in memory.
struct PrintJob {
  PrintJob(int width, int height) {
    LX_PRINTER spec;
    spec.pageWidth = width;
    spec.pageHeight = height;
    dc.Attach(LxCreatePrinterDC(spec, &pages));
    dc.StartDoc("chart");
    dc.StartPage();
  }
  void Finish() {
    dc.EndPage();
    dc.EndDoc();
  }
  CPageCollector pages;
  CDC dc;
};

}  // namespace

TEST_F(ChartDraw, BandedPrintingDrawsBandsOf128Lines) {
  std::vector<int> bandTops, bandHeights;
  Painter* p = AddPainter(chart, "page", RGB(0, 0, 255), {0, 0, 400, 300});
  p->m_onDraw = [&](Painter* self) {
    CDC* dc = self->GetDrawDC();
    bandTops.push_back(-dc->GetViewportOrg().y);
    BITMAP bm;
    dc->GetCurrentBitmap()->GetObject(sizeof(bm), &bm);
    bandHeights.push_back(bm.bmHeight);
    chart.AddPointFeedback(1, 1, 0, 0);
  };
  chart.AddRectFeedback(0, 0, 5, 5, 0, 0);  // a screen record
  chart.SetUseCache(TRUE);
  PrintJob job(400, 300);
  chart.SetBanding(TRUE);
  EXPECT_TRUE(chart.GetBanding());
  chart.DrawGraph(&job.dc, nullptr);
  job.Finish();
  EXPECT_EQ(bandTops, (std::vector<int>{0, 128, 256}));
  EXPECT_EQ(bandHeights, (std::vector<int>{128, 128, 128}));
  ASSERT_EQ(job.pages.m_pages.size(), 1u);
  for (int y : {0, 127, 128, 255, 256, 299}) EXPECT_EQ(job.pages.m_pages[0].GetPixel(200, y), RGB(0, 0, 255)) << y;

  // Everything the print changed is back: banding is off for the next print.
  EXPECT_FALSE(chart.GetBanding());
  EXPECT_FALSE(chart.IsSurfaceRectSet());
  EXPECT_TRUE(chart.GetFeedback());
  EXPECT_TRUE(chart.GetBackgroundDraw());
  EXPECT_EQ(chart.GetFeedbackList()->GetCount(), 1);  // the screen's records, none from the print
  EXPECT_FALSE(QVGraph::IsAnyChartDrawing());
}

TEST_F(ChartDraw, BandedPrintingRestoresTheChartWhenADrawFails) {
  Painter* p = AddPainter(chart, "page");
  p->m_onDraw = [](Painter*) { AfxThrowUserException(); };
  PrintJob job(400, 300);
  chart.SetBanding(TRUE);
  bool raised = false;
  try {
    chart.DrawGraph(&job.dc, nullptr);
  } catch (CUserException* e) {
    raised = true;
    e->Delete();
  }
  job.Finish();
  EXPECT_TRUE(raised);
  EXPECT_FALSE(chart.GetBanding());
  EXPECT_FALSE(chart.IsSurfaceRectSet());
  EXPECT_TRUE(chart.GetFeedback());
  EXPECT_TRUE(chart.GetBackgroundDraw());
  EXPECT_FALSE(QVGraph::IsAnyChartDrawing());
}

TEST_F(ChartDraw, UnbandedPrintingDrawsOnThePageWithMargins) {
  CRect surface;
  Painter* p = AddPainter(chart, "page", RGB(0, 0, 255), {0, 0, 100, 100});
  p->m_onDraw = [&](Painter*) { surface = chart.GetDrawRect(); };
  chart.SetSurfaceRect(0, 0, 400, 300, TRUE);
  chart.SetSurfaceAlignment(0x30);
  chart.SetUseCache(TRUE);
  chart.AddRectFeedback(0, 0, 5, 5, 0, 0);
  PrintJob job(1000, 800);
  chart.DrawGraph(&job.dc, nullptr);
  job.Finish();
  ASSERT_EQ(g_log.size(), 1u);  // printed although the cache flag is set
  // Right alignment leaves a quarter inch (300 dpi / 4) to the page's right edge.
  EXPECT_EQ(surface, CRect(1000 - 400 - 75, 0, 1000 - 75, 300));
  EXPECT_EQ(job.pages.m_pages[0].GetPixel(50, 50), RGB(0, 0, 255));
  EXPECT_EQ(chart.GetFeedbackList()->GetCount(), 1);
  EXPECT_TRUE(chart.GetBackgroundDraw());
  EXPECT_TRUE(chart.GetUseCache());
}

TEST_F(ChartDraw, InvalidationOncePerDraw) {
  Painter* p = AddPainter(chart, "a");
  Canvas canvas(60, 60);
  chart.DrawGraph(&canvas.dc, nullptr);
  EXPECT_FALSE(p->Dirty);
  chart.InvalidateComponents();
  EXPECT_TRUE(p->Dirty);
  p->Dirty = FALSE;
  chart.InvalidateComponents();  // already invalidated since the draw
  EXPECT_FALSE(p->Dirty);
  chart.SetCountryCode(7);
  EXPECT_FALSE(p->Dirty);
  EXPECT_EQ(chart.GetCountryCode(), 7);
  chart.DrawGraph(&canvas.dc, nullptr);
  chart.SetCountryCode(8);
  EXPECT_TRUE(p->Dirty);
}

TEST_F(ChartDraw, RecordedDrawShowsListOrderAndOneCopy) {
  AddPainter(chart, "red", RGB(255, 0, 0), {0, 0, 60, 60});
  AddPainter(chart, "green", RGB(0, 255, 0), {5, 5, 15, 15});
  CRecordingDC dc(300, 300);

  // Drawn directly, the components' calls reach the target in list order.
  chart.SetBackgroundDraw(FALSE);
  chart.DrawGraph(&dc, nullptr);
  auto fills = dc.Calls("FillRect");
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0]->logical, (std::vector<LONG>{0, 0, 60, 60}));
  EXPECT_EQ(fills[1]->logical, (std::vector<LONG>{5, 5, 15, 15}));
  EXPECT_EQ(dc.Count("StretchBlt"), 0);
  EXPECT_EQ(dc.Count("SaveDC"), 1);
  EXPECT_EQ(dc.Count("RestoreDC"), 1);

  // Off screen the target sees one copy of the surface and nothing else drawn.
  dc.ClearCalls();
  chart.SetBackgroundDraw(TRUE);
  chart.SetSurfaceRect(10, 20, 110, 220, TRUE);
  chart.DrawGraph(&dc, nullptr);
  EXPECT_EQ(dc.Count("FillRect"), 0);
  auto copies = dc.Calls("StretchBlt");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0]->logical[0], 10);
  EXPECT_EQ(copies[0]->logical[1], 20);
  EXPECT_EQ(copies[0]->logical[2], 100);
  EXPECT_EQ(copies[0]->logical[3], 200);
  EXPECT_EQ((DWORD)copies[0]->logical[8], SRCCOPY);
}

TEST_F(ChartDraw, RecordedBandsOnAPrinter) {
  AddPainter(chart, "page", RGB(0, 0, 255), {0, 0, 100, 100});
  CRecordingDC dc(300, 300);
  dc.m_bPrinting = TRUE;  // a printer as far as the chart can tell
  const int pageWidth = dc.GetDeviceCaps(HORZRES), pageHeight = dc.GetDeviceCaps(VERTRES);
  chart.SetBanding(TRUE);
  chart.DrawGraph(&dc, nullptr);
  auto copies = dc.Calls("StretchBlt");
  ASSERT_EQ((int)copies.size(), (pageHeight + 127) / 128);
  int top = 0;
  for (const LxRecordedCall* copy : copies) {
    EXPECT_EQ(copy->logical[0], 0);
    EXPECT_EQ(copy->logical[1], top);
    EXPECT_EQ(copy->logical[2], pageWidth);
    EXPECT_EQ(copy->logical[3], std::min(128, pageHeight - top));
    top += 128;
  }
  EXPECT_EQ(g_log.size(), copies.size());
  EXPECT_FALSE(chart.GetBanding());
  // A second print without SetBanding is drawn unbanded, straight onto the page.
  dc.ClearCalls();
  chart.DrawGraph(&dc, nullptr);
  EXPECT_EQ(dc.Count("StretchBlt"), 0);
  EXPECT_EQ(dc.Count("FillRect"), 1);
}

TEST_F(ChartDraw, AContextWithoutABitmapGivesTheDefaultSurface) {
  CSize seen;
  Painter* p = AddPainter(chart, "a");
  p->m_onDraw = [&](Painter*) { chart.GetSurfaceSize(&seen); };
  CDC screen;
  screen.Attach(::CreateDC("DISPLAY", nullptr, nullptr, nullptr));
  chart.DrawGraph(&screen, nullptr);
  EXPECT_EQ(seen, CSize(200, 150));
  EXPECT_EQ(chart.GetDrawRect(), CRect(0, 0, 200, 150));
}
