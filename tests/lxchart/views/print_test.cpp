/*
 * Checks how a chart is laid out and printed: the rectangle behind a layout code, the split over
 * pages, the place on a PDF sheet and the dialogs that edit the settings. The layout tests use the
 * print settings alone on a printer device context that collects pages in memory. The fixture
 * tests send menu commands to a real view, whose chart is plain red, so red pixels on a page are
 * chart and white ones are paper. A print job borrows the chart's surface rectangle and alignment
 * when it begins and returns them when it ends.
 */
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "lxchart/components/qvgraphbackground.h"
#include "lxchart/model/lxchart_module.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/views/cgraphdoc.h"
#include "lxchart/views/pagesetup.h"
#include "lxchart/views/pagesetup2.h"
#include "lxchart/views/qvgraphview.h"
#include "platform/gdi/pdfsink.h"
#include "platform/gdi/printer.h"
#include "platform/user_testing.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

// Describes a printer with square pixels whose printable area is the whole sheet, so page
// coordinates need no offset. Width and height are in pixels.
LX_PRINTER Printer(int dpi, int width, int height) {
  LX_PRINTER spec;
  spec.dpiX = spec.dpiY = dpi;
  spec.pageWidth = spec.physicalWidth = width;
  spec.pageHeight = spec.physicalHeight = height;
  spec.offsetX = spec.offsetY = 0;
  return spec;
}

// The settings alone, with their job steps open to the tests.
class Settings : public QVGPrintSettings {
public:
  using QVGPrintSettings::BeginChartPrint;
  using QVGPrintSettings::EndChartPrint;
};

// Page size and expected rectangle are in printer pixels; the margin and the chart size are in
// inches. Of the alignment codes, 1 centres, 2 is right for the horizontal one and 3 uses the
// custom margin.
struct LayoutCase {
  int dpi, width, height, layout, vert, horz;
  double margin, chartWidth, chartHeight;
  CRect expected;
};

TEST(PrintLayout, RectanglesOfTheLayoutCodes) {
  // Sheet layouts lose half an inch each way: 11 x 8.5 inches gives 10.5 * 600 = 6300 by 8 * 600 =
  // 4800. Layout 11 is half the page high less two quarter-inch margins, 3300 - 300 = 3000, and
  // layout 12 does the same across, 1200 - 150 = 1050. Layout 13 is the custom size at the custom
  // margins, 300 + 6 * 300 = 2100 and 300 + 9 * 300 = 3000. Centring does not show in these
  // rectangles; it travels separately as the surface alignment.
  const LayoutCase cases[] = {
      {600, 4800, 6600, 4, 1, 1, 1.0, 6.0, 9.0, CRect(0, 0, 4660, 6715)},     // A4 portrait
      {600, 4800, 6600, 9, 1, 1, 1.0, 6.0, 9.0, CRect(0, 0, 6300, 4800)},     // US Letter landscape
      {300, 2400, 3200, 2, 0, 0, 1.0, 6.0, 9.0, CRect(0, 0, 800, 600)},       // printer pixels
      {600, 4800, 6600, 11, 1, 1, 1.0, 6.0, 9.0, CRect(150, 150, 4650, 3150)},  // quarter-inch margins
      {300, 2400, 3200, 10, 3, 0, 2.0, 6.0, 9.0, CRect(75, 600, 2325, 2600)},   // one custom margin
      {300, 2400, 3200, 12, 1, 1, 1.0, 6.0, 9.0, CRect(75, 75, 1125, 3125)},
      {300, 2400, 3200, 13, 3, 3, 1.0, 6.0, 9.0, CRect(300, 300, 2100, 3000)},
  };
  for (const LayoutCase& c : cases) {
    // Resolution and page size differ from case to case, so each one gets a printer of its own.
    CPageCollector sink;
    CDC printer;
    ASSERT_TRUE(printer.Attach(LxCreatePrinterDC(Printer(c.dpi, c.width, c.height), &sink)));
    QVGPrintSettings s;
    s.m_nPrintLayout = c.layout;
    s.m_nVertAlign = c.vert;
    s.m_nHorzAlign = c.horz;
    s.m_dMarginX = s.m_dMarginY = c.margin;
    s.m_dChartWidth = c.chartWidth;
    s.m_dChartHeight = c.chartHeight;
    CRect r;
    ASSERT_TRUE(s.GetLayoutRect(&printer, &r)) << c.layout;
    EXPECT_EQ(r, c.expected) << c.layout;
  }
  CPageCollector sink;
  CDC printer;
  printer.Attach(LxCreatePrinterDC(Printer(300, 2400, 3200), &sink));
  QVGPrintSettings s;
  s.m_nPrintLayout = -1;  // a PageSetup without a selection
  CRect r;
  EXPECT_FALSE(s.GetLayoutRect(&printer, &r));
  // Each hex digit is an alignment code plus one. The default, centred both ways, gives 0x22, and
  // the custom code 3 gives 0x44.
  EXPECT_EQ(s.GetSurfaceAlignment(), 0x22);
  s.m_nVertAlign = s.m_nHorzAlign = 3;
  EXPECT_EQ(s.GetSurfaceAlignment(), 0x44);
}

TEST(PrintLayout, JobSetsTheSurfaceAndGivesTheChartItsOwnBack) {
  CPageCollector sink;
  CDC printer;
  ASSERT_TRUE(printer.Attach(LxCreatePrinterDC(Printer(300, 1000, 700), &sink)));
  // Marks the device context as one that is printing, which a print job would do itself.
  printer.m_bPrinting = TRUE;
  QVGraph chart;
  // An alignment different from the job's 0x44 makes it visible below that the old one comes back.
  chart.SetSurfaceAlignment(0x11);
  Settings s;
  s.m_bUsePrintLayout = TRUE;
  s.m_nPrintLayout = 13;
  s.m_nVertAlign = s.m_nHorzAlign = 3;
  s.BeginChartPrint(&chart, &printer, nullptr);
  EXPECT_TRUE(chart.IsSurfaceRectSet());
  EXPECT_EQ(chart.GetSurfaceRect(), CRect(300, 300, 2100, 3000));
  EXPECT_EQ(chart.GetSurfaceAlignment(), 0x44);
  // Pages are counted from the page origin to the far edge of the surface, rounded up: 2100 / 1000
  // gives 3 across and 3000 / 700 gives 5 down.
  EXPECT_EQ(s.m_nPagesAcross, 3);
  EXPECT_EQ(s.m_nPagesDown, 5);
  s.EndChartPrint(&chart);
  EXPECT_FALSE(chart.IsSurfaceRectSet());
  EXPECT_EQ(chart.GetSurfaceRect(), CRect(0, 0, 0, 0));
  EXPECT_EQ(chart.GetSurfaceAlignment(), 0x11);

  // Without the layout the chart's own surface decides the pages; a layout
  // code without a rectangle leaves it so.
  chart.SetSurfaceRect(0, 0, 1500, 600, TRUE);
  s.m_nPrintLayout = -1;
  s.BeginChartPrint(&chart, &printer, nullptr);
  // 1500 / 1000 rounds up to 2 across, and 600 fits into the 700 of one page.
  EXPECT_EQ(s.m_nPagesAcross, 2);
  EXPECT_EQ(s.m_nPagesDown, 1);
  EXPECT_EQ(chart.GetSurfaceAlignment(), 0x11);
  s.EndChartPrint(&chart);
  // A surface that the chart had before the job survives it, unlike the one set by the layout
  // above.
  EXPECT_TRUE(chart.IsSurfaceRectSet());
  EXPECT_EQ(chart.GetSurfaceRect(), CRect(0, 0, 1500, 600));
}

// The one page of a PDF file as the PDF sink writes it: the printable area's
// raster and where it lies on the sheet, in points from the sheet's top left.
struct PdfPage {
  // Both stay 0 when the file could not be read, which is how a caller recognises a failure.
  int width = 0, height = 0;
  // Three bytes per pixel, row after row from the top, so pixel (x, y) starts at (y * width + x) *
  // 3.
  std::vector<Bytef> rgb;
  double sheetWidth = 0, sheetHeight = 0;
  double left = 0, top = 0, imageWidth = 0, imageHeight = 0;

  // The box of the pixels that are not white.
  CRect Drawn() const {
    // The box starts inside out, so the first coloured pixel sets all four sides. A blank page
    // returns it unchanged, with a negative width and height.
    CRect box(width, height, 0, 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Bytef* p = &rgb[((size_t)y * width + x) * 3];
        if (p[0] == 255 && p[1] == 255 && p[2] == 255) continue;
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        // The right and bottom sides are exclusive, as usual for a CRect, hence the 1 added.
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
    return box;
  }
};

// Finds the parts it needs by searching the file's text, so it depends on the order and spelling
// that the sink uses and is no general PDF reader.
PdfPage ReadPdfPage(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string data = bytes.str();
  PdfPage page;
  const size_t image = data.find("/Subtype /Image");
  unsigned long length = 0;
  // The order of the tests matters: the searches start at the image entry, so its absence has to
  // be ruled out first.
  if (image == std::string::npos ||
      std::sscanf(data.c_str() + data.find("/Width", image), "/Width %d /Height %d", &page.width, &page.height) != 2 ||
      std::sscanf(data.c_str() + data.find("/Length", image), "/Length %lu", &length) != 1)
    return page;
  // Skips the keyword and its line break, 7 characters in all, to reach the first compressed byte.
  const size_t stream = data.find("stream\n", image) + 7;
  // uncompress reads this as the room available and overwrites it with the number of bytes
  // produced, which is why it is compared with the buffer size afterwards.
  uLongf size = (uLongf)page.width * page.height * 3;
  page.rgb.resize(size);
  // The stream must lie wholly within the file before it is unpacked, and it must yield exactly
  // three bytes for each pixel. Otherwise the size is reset to 0 to report the failure.
  if (stream + length > data.size() ||
      uncompress(page.rgb.data(), &size, (const Bytef*)data.data() + stream, length) != Z_OK ||
      size != page.rgb.size()) {
    page.width = page.height = 0;
    return page;
  }
  double x = 0, y = 0;
  std::sscanf(data.c_str() + data.find("/MediaBox"), "/MediaBox [0 0 %lf %lf]", &page.sheetWidth, &page.sheetHeight);
  // The search goes backwards from the command that draws the image to the start of its matrix,
  // whose numbers are width, 0, 0, height, x and y.
  std::sscanf(data.c_str() + data.rfind("q ", data.find(" cm /Im0 Do")), "q %lf 0 0 %lf %lf %lf cm",
              &page.imageWidth, &page.imageHeight, &x, &y);
  page.left = x;
  // PDF measures upwards from the bottom of the sheet. On a sheet 792 points high, an image 768
  // high at y = 12 has its top at 792 - 12 - 768 = 12.
  page.top = page.sheetHeight - y - page.imageHeight;
  return page;
}

// A chart view on a document whose chart is one red background over its surface.
class ChartPrintTest : public UserTest {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  void SetUp() override {
    UserTest::SetUp();
    // Keeps the text of each message box, so a test can tell whether one appeared, and answers OK.
    // The handler refers to this fixture, so TearDown has to replace it.
    previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
      boxes.push_back(std::string(r.text));
      return IDOK;
    });
    tmpl = std::make_unique<CMultiDocTemplate>(0, RUNTIME_CLASS(CGraphDoc), RUNTIME_CLASS(CFrameWnd),
                                               RUNTIME_CLASS(QVGraphView));
    tmpl->m_strDocStrings = "\nChart\nChart";
    doc = static_cast<CGraphDoc*>(tmpl->OpenDocumentFile(nullptr, TRUE));
    ASSERT_NE(doc, nullptr);
    POSITION pos = doc->GetFirstViewPosition();
    view = static_cast<QVGraphView*>(doc->GetNextView(pos));
    view->GetParentFrame()->MoveWindow(0, 0, 400, 300);
    chart = &doc->m_graph;
    // This is the chart's one component. Both fill colours are the same, which makes it a flat red
    // area.
    auto* background = new QVGraphBackground;
    background->SetMeasurement(3);
    background->SetRect(0, 0, 100, 100);
    background->SetComponentStyle(0x100);
    background->SetFillColors(kRed, kRed);
    chart->AddComponent(background);
    // The printer delivers its pages to a member of the fixture, so TearDown removes it before
    // that member is destroyed.
    LxAddPrinter("Chart printer", Printer(100, 1000, 700), &pages);
  }
  void TearDown() override {
    LxRemovePrinter("Chart printer");
    tmpl->CloseAllDocuments(FALSE);
    tmpl.reset();
    SetMessageBoxHandler(previous);
    UserTest::TearDown();
  }
  // Prints without the dialog. The job is finished when the message returns, so the pages can be
  // examined right away.
  void PrintDirect() { view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT); }

  std::unique_ptr<CMultiDocTemplate> tmpl;
  CGraphDoc* doc = nullptr;
  QVGraphView* view = nullptr;
  QVGraph* chart = nullptr;
  CPageCollector pages;
  std::vector<std::string> boxes;
  MessageBoxHandler previous;
};

TEST_F(ChartPrintTest, LargeLayoutPrintsOverSeveralPages) {
  view->m_bUsePrintLayout = TRUE;
  view->m_nPrintLayout = 3;  // 1024 x 768 printer pixels on 1000 x 700 pages
  view->m_nVertAlign = view->m_nHorzAlign = 0;
  PrintDirect();
  // A quarter inch at 100 dpi is 25 pixels, so the chart reaches to 25 + 1024 = 1049 across and 25
  // + 768 = 793 down. Both exceed the page, which makes two pages each way.
  ASSERT_EQ(pages.m_pages.size(), 4u);
  EXPECT_TRUE(boxes.empty());
  // The chart sits a quarter inch (25 pixels) from the top left corner;
  // page 2 is the strip right of the first page, page 3 the one below it.
  for (const auto& page : pages.m_pages) EXPECT_EQ(page.GetPixel(30, 30), kRed);
  EXPECT_EQ(pages.m_pages[0].GetPixel(10, 10), kWhite);
  EXPECT_EQ(pages.m_pages[0].GetPixel(990, 690), kRed);
  // The right-hand pages hold the last 1049 - 1000 = 49 columns, so x = 30 is chart and x = 60 is
  // paper. The lower pages hold the last 793 - 700 = 93 rows, so y = 80 is chart and y = 100 is
  // paper.
  EXPECT_EQ(pages.m_pages[1].GetPixel(30, 690), kRed);
  EXPECT_EQ(pages.m_pages[1].GetPixel(60, 30), kWhite);
  EXPECT_EQ(pages.m_pages[2].GetPixel(990, 80), kRed);
  EXPECT_EQ(pages.m_pages[2].GetPixel(30, 100), kWhite);
  EXPECT_EQ(pages.m_pages[3].GetPixel(60, 30), kWhite);
  EXPECT_EQ(pages.m_pages[3].GetPixel(30, 100), kWhite);
  EXPECT_EQ(view->m_nPagesAcross, 2);
  EXPECT_EQ(view->m_nPagesDown, 2);
  // The chart had no surface of its own and has none again.
  EXPECT_FALSE(chart->IsSurfaceRectSet());
}

TEST_F(ChartPrintTest, PageOriginFollowsThePageNumber) {
  CDC printer;
  ASSERT_TRUE(printer.CreateDC(nullptr, "Chart printer", nullptr, nullptr));
  // The view's print methods are called directly here, so the test prepares the device context
  // itself.
  printer.m_bPrinting = TRUE;
  view->m_bUsePrintLayout = TRUE;
  view->m_nPrintLayout = 3;
  CPrintInfo info;
  view->OnBeginPrinting(&printer, &info);
  EXPECT_EQ(info.GetMaxPage(), 4u);
  EXPECT_EQ(info.m_nCurPage, 1u);
  // Pages run from left to right and then down. With two across, page 3 is column 0 of row 1, so
  // its origin is (0, 700).
  const CPoint origins[] = {CPoint(0, 0), CPoint(1000, 0), CPoint(0, 700), CPoint(1000, 700)};
  for (UINT page = 1; page <= 4; ++page) {
    // The page number must be set before OnPrepareDC, which derives the origin from it.
    info.m_nCurPage = page;
    view->OnPrepareDC(&printer, &info);
    EXPECT_EQ(printer.GetWindowOrg(), origins[page - 1]) << page;
  }
  // Ends what OnBeginPrinting started; without it the chart would keep the job's surface.
  view->OnEndPrinting(&printer, &info);
  EXPECT_FALSE(chart->IsSurfaceRectSet());
}

TEST_F(ChartPrintTest, WithoutLayoutTheChartFillsOnePage) {
  PrintDirect();
  ASSERT_EQ(pages.m_pages.size(), 1u);
  // Samples 5 pixels in from opposite corners show that the red reaches across the whole 1000 x
  // 700 page.
  EXPECT_EQ(pages.m_pages[0].GetPixel(5, 5), kRed);
  EXPECT_EQ(pages.m_pages[0].GetPixel(995, 695), kRed);
}

// On the Letter sheet of a PDF printer at 300 dpi (printable area 2400 x 3200
// pixels, 18 pt in from the left and 12 pt down): the chart lies where the
// print layout and alignment put it, at the layout's aspect, drawn on the
// sheet at the printer's resolution in both directions.
TEST_F(ChartPrintTest, OnAPdfSheetTheChartHasThePlaceAndAspectOfItsLayout) {
  // The 800 x 600 chart is centred at (2400 - 800) / 2 = 800 and (3200 - 600) / 2 = 1300. Layout
  // 11 is 3200 / 2 - 150 = 1450 pixels high and so starts at (3200 - 1450) / 2 = 875.
  struct Case {
    BOOL useLayout;
    int layout, vert, horz;
    CRect expected;  // printer pixels on the printable area
  } cases[] = {
      {FALSE, 0, 1, 1, CRect(0, 0, 2400, 3200)},     // the whole printable area
      {TRUE, 2, 1, 1, CRect(800, 1300, 1600, 1900)},  // 800 x 600, centred
      {TRUE, 0, 0, 0, CRect(75, 75, 395, 315)},       // 320 x 240, a quarter inch from the top left
      {TRUE, 11, 1, 1, CRect(75, 875, 2325, 2325)},   // full width, half height, centred
      {TRUE, 13, 3, 3, CRect(300, 300, 2100, 3000)},  // 6 x 9 inches at one-inch margins
  };
  // The environment variable chooses a folder for the PDF; without it the system's temporary
  // folder is used.
  const char* dir = std::getenv("LXCHART_TEST_OUTPUT");
  const std::filesystem::path out = dir ? dir : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(out);
  const std::filesystem::path file = out / "chart_print_layout.pdf";
  // The size of one printer pixel in points, 0.24.
  const double pt = 72.0 / 300;
  for (const Case& c : cases) {
    // The cases share one file name, so a file has to be read before the next case writes its own.
    CPdfPageSink pdf(file.c_str());
    LxAddPrinter("PDF printer", LX_PRINTER{}, &pdf);
    LxSetDefaultPrinter("PDF printer");
    view->m_bUsePrintLayout = c.useLayout;
    view->m_nPrintLayout = c.layout;
    view->m_nVertAlign = c.vert;
    view->m_nHorzAlign = c.horz;
    PrintDirect();
    // The printer refers to the sink, which ends with this round of the loop, so it is removed
    // first.
    LxRemovePrinter("PDF printer");
    const PdfPage page = ReadPdfPage(file);
    // A file that could not be read has width 0. Stopping here keeps the divisions and the pixel
    // search below from working on an empty page.
    ASSERT_EQ(page.width, 2400) << c.layout;
    ASSERT_EQ(page.height, 3200) << c.layout;
    // Letter paper is 8.5 x 11 inches, which is 612 x 792 points.
    EXPECT_NEAR(page.sheetWidth, 612, 0.01);
    EXPECT_NEAR(page.sheetHeight, 792, 0.01);
    EXPECT_NEAR(page.imageWidth / page.width, pt, 1e-6);
    EXPECT_NEAR(page.imageHeight / page.height, pt, 1e-6);
    const CRect drawn = page.Drawn();
    EXPECT_NEAR(drawn.left, c.expected.left, 1) << c.layout;
    EXPECT_NEAR(drawn.top, c.expected.top, 1) << c.layout;
    EXPECT_NEAR(drawn.right, c.expected.right, 1) << c.layout;
    EXPECT_NEAR(drawn.bottom, c.expected.bottom, 1) << c.layout;
    // The same on the sheet, in points.
    EXPECT_NEAR(page.left + drawn.left * page.imageWidth / page.width, 18 + c.expected.left * pt, 2 * pt);
    // The tolerance is two printer pixels, 0.48 points. For the centred chart the expected top is
    // 12 + 1300 * 0.24 = 324 points.
    EXPECT_NEAR(page.top + drawn.top * page.imageHeight / page.height, 12 + c.expected.top * pt, 2 * pt);
    EXPECT_NEAR((double)drawn.Width() / drawn.Height(), (double)c.expected.Width() / c.expected.Height(), 0.002)
        << c.layout;
  }
}

TEST_F(ChartPrintTest, PrintDialogOffersNeitherFileNorPageRange) {
  int shown = 0;
  // The dialog is modal and SendMessage does not return until it closes, so the steps that operate
  // it are handed over beforehand.
  InputScript script({
      [&] {
        CWnd* dialog = CWnd::GetActiveWindow();
        ++shown;
        EXPECT_FALSE(dialog->GetDlgItem(IDC_PRINT_TO_FILE)->IsWindowVisible());
        EXPECT_FALSE(dialog->GetDlgItem(IDC_PRINT_PAGES)->IsWindowEnabled());
        dialog->SendMessage(WM_COMMAND, IDOK);
      },
      [&] {
        // A fallback: a dialog still open after OK is cancelled, so the test fails on its checks
        // and does not hang.
        if (CWnd* dialog = CWnd::GetActiveWindow()) dialog->SendMessage(WM_COMMAND, IDCANCEL);
      },
  });
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(pages.m_pages.size(), 1u);
}

TEST_F(ChartPrintTest, PageSetupEditsAlignmentAndPreset) {
  view->m_nPrintLayout = 2;
  InputScript script({
      [&] {
        CWnd* dialog = CWnd::GetActiveWindow();
        ASSERT_NE(dialog, nullptr);
        // The list offers the codes 0 to 9, and its row number is the layout code itself, so
        // layout 2 appears as row 2.
        EXPECT_EQ(dialog->SendDlgItemMessage(IDC_PRESET_SIZE, CB_GETCOUNT), 10);
        EXPECT_EQ(dialog->SendDlgItemMessage(IDC_PRESET_SIZE, CB_GETCURSEL), 2);
        // Unticked: alignment and size are not to be had.
        EXPECT_FALSE(dialog->GetDlgItem(IDC_PRESET_SIZE)->IsWindowEnabled());
        EXPECT_FALSE(dialog->GetDlgItem(IDC_ALIGN_RIGHT)->IsWindowEnabled());
        EXPECT_EQ(dialog->IsDlgButtonChecked(IDC_ALIGN_CENTER), (UINT)BST_CHECKED);
        // Ticking the box is what enables the alignment and size controls, so it comes before they
        // are changed.
        dialog->SendDlgItemMessage(IDC_USE_MAX_SIZE, BM_CLICK);
        EXPECT_TRUE(dialog->GetDlgItem(IDC_PRESET_SIZE)->IsWindowEnabled());
        EXPECT_TRUE(dialog->GetDlgItem(IDC_ALIGN_RIGHT)->IsWindowEnabled());
        dialog->CheckRadioButton(IDC_ALIGN_LEFT, IDC_ALIGN_RIGHT, IDC_ALIGN_RIGHT);
        dialog->SendDlgItemMessage(IDC_PRESET_SIZE, CB_SETCURSEL, 5);
        dialog->SendMessage(WM_COMMAND, IDOK);
      },
      [&] {
        if (CWnd* dialog = CWnd::GetActiveWindow()) dialog->SendMessage(WM_COMMAND, IDCANCEL);
      },
  });
  view->SendMessage(WM_COMMAND, ID_CHART_PAGE_SETUP);
  EXPECT_TRUE(view->m_bUsePrintLayout);
  EXPECT_EQ(view->m_nPrintLayout, 5);
  EXPECT_EQ(view->m_nHorzAlign, 2);
  // The vertical alignment was not touched and keeps its centred default.
  EXPECT_EQ(view->m_nVertAlign, 1);
}

TEST_F(ChartPrintTest, PageSetupAfterAMarginLayoutShowsNoSize) {
  view->m_bUsePrintLayout = TRUE;
  view->m_nPrintLayout = 11;
  InputScript script({
      [&] {
        CWnd* dialog = CWnd::GetActiveWindow();
        // Layout 11 lies beyond the ten rows of the list, so nothing is selected.
        EXPECT_EQ(dialog->SendDlgItemMessage(IDC_PRESET_SIZE, CB_GETCURSEL), CB_ERR);
        dialog->SendMessage(WM_COMMAND, IDOK);
      },
      [&] {
        if (CWnd* dialog = CWnd::GetActiveWindow()) dialog->SendMessage(WM_COMMAND, IDCANCEL);
      },
  });
  view->SendMessage(WM_COMMAND, ID_CHART_PAGE_SETUP);
  // Accepting the dialog stores the empty selection, so the earlier margin layout is lost.
  EXPECT_EQ(view->m_nPrintLayout, -1);
  // A layout without a rectangle prints the chart as it draws.
  PrintDirect();
  ASSERT_EQ(pages.m_pages.size(), 1u);
  EXPECT_EQ(pages.m_pages[0].GetPixel(995, 695), kRed);
}

TEST_F(ChartPrintTest, PrintPageSetupSwitchesUnitsAndSetsTheLayout) {
  view->m_bInches = TRUE;
  // The custom horizontal alignment makes the dialog open with the X margin enabled, while the Y
  // margin stays locked until its own option is chosen.
  view->m_nHorzAlign = 3;
  std::vector<CString> shown;
  auto margin = [&](CWnd* dialog) {
    CString text;
    dialog->GetDlgItemText(IDC_MARGIN_X, text);
    return text;
  };
  auto click = [](CWnd* dialog, int id) { dialog->SendDlgItemMessage(id, BM_CLICK); };
  InputScript script({
      [&] {
        CWnd* dialog = CWnd::GetActiveWindow();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->GetDlgItem(IDC_MARGIN_X)->IsWindowEnabled());
        EXPECT_FALSE(dialog->GetDlgItem(IDC_MARGIN_Y)->IsWindowEnabled());
        EXPECT_FALSE(dialog->GetDlgItem(IDC_CHART_WIDTH)->IsWindowEnabled());
        EXPECT_EQ(dialog->IsDlgButtonChecked(IDC_SIZE_FULL), (UINT)BST_CHECKED);
        shown.push_back(margin(dialog));
        click(dialog, IDC_UNITS_CM);
        shown.push_back(margin(dialog));
        CString unit;
        dialog->GetDlgItemText(IDC_UNIT_WIDTH, unit);
        EXPECT_EQ(unit, "cm");
        // Going to centimetres and back must show 1 again, so the conversion may leave no rounding
        // residue in the text.
        click(dialog, IDC_UNITS_INCHES);
        shown.push_back(margin(dialog));
        dialog->GetDlgItemText(IDC_UNIT_WIDTH, unit);
        EXPECT_EQ(unit, "in");
        click(dialog, IDC_SIZE_CUSTOM);
        EXPECT_TRUE(dialog->GetDlgItem(IDC_CHART_WIDTH)->IsWindowEnabled());
        click(dialog, IDC_VERT_CUSTOM);
        EXPECT_TRUE(dialog->GetDlgItem(IDC_MARGIN_Y)->IsWindowEnabled());
        dialog->SetDlgItemText(IDC_CHART_WIDTH, "0.1");  // below the smallest width
        // OK is refused for this width: a message box appears and the dialog stays open for the
        // next step.
        dialog->SendMessage(WM_COMMAND, IDOK);
      },
      [&] {
        CWnd* dialog = CWnd::GetActiveWindow();
        EXPECT_EQ(boxes.size(), 1u);  // the dialog is still there
        // Inches are in force at this point, so the chart is to be 2 inches wide with a margin of
        // half an inch.
        dialog->SetDlgItemText(IDC_CHART_WIDTH, "2");
        dialog->SetDlgItemText(IDC_MARGIN_Y, "0.5");
        // The unit is switched after typing, so the new entries have to be converted along with
        // the old ones: 2 becomes 5.08 and 0.5 becomes 1.27.
        click(dialog, IDC_UNITS_CM);
        EXPECT_EQ(margin(dialog), "2.54");
        dialog->SendMessage(WM_COMMAND, IDOK);
      },
      [&] {
        if (CWnd* dialog = CWnd::GetActiveWindow()) dialog->SendMessage(WM_COMMAND, IDCANCEL);
      },
  });
  view->SendMessage(WM_COMMAND, ID_CHART_PRINT_SETUP);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], "1");
  EXPECT_EQ(shown[1], "2.54");
  EXPECT_EQ(shown[2], "1");
  EXPECT_TRUE(view->m_bUsePrintLayout);
  EXPECT_EQ(view->m_nPrintLayout, 13);
  EXPECT_EQ(view->m_nVertAlign, 3);
  EXPECT_FALSE(view->m_bInches);
  // The settings hold inches whichever unit the dialog shows, so 5.08 cm is stored as 2.
  EXPECT_NEAR(view->m_dChartWidth, 2.0, 1e-12);
  EXPECT_NEAR(view->m_dMarginY, 0.5, 1e-12);
  // The height was never edited and has come through the unit changes intact.
  EXPECT_NEAR(view->m_dChartHeight, 9.0, 1e-12);
}

TEST_F(ChartPrintTest, CancelledPrintPageSetupChangesNothing) {
  InputScript script({[&] {
    if (CWnd* dialog = CWnd::GetActiveWindow()) dialog->SendMessage(WM_COMMAND, IDCANCEL);
  }});
  view->SendMessage(WM_COMMAND, ID_CHART_PRINT_SETUP);
  // Accepting this dialog turns the layout on, so FALSE here shows that cancelling wrote nothing
  // back.
  EXPECT_FALSE(view->m_bUsePrintLayout);
  EXPECT_EQ(view->m_nPrintLayout, 0);
}

}  // namespace
