#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/locale.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/pdfsink.h"
#include "platform/gdi/printer.h"
#include "platform/user/winapp.h"
#include "user_testing.h"

namespace {

// A view that prints a known number of pages and notes how it is asked to.
class PageView : public CView {
public:
  UINT pages = 3;
  std::vector<std::string> log;
  void OnDraw(CDC* dc) override {
    if (dc->IsPrinting()) log.push_back("draw");
    dc->FillSolidRect(0, 0, 40, 40, RGB(0, 0, 255));
  }
  BOOL OnPreparePrinting(CPrintInfo* info) override {
    info->SetMaxPage(pages);
    log.push_back(info->m_bDirect ? "prepare direct" : "prepare");
    return DoPreparePrinting(info);
  }
  void OnBeginPrinting(CDC* dc, CPrintInfo*) override { log.push_back(dc->IsPrinting() ? "begin" : "begin?"); }
  void OnPrepareDC(CDC* dc, CPrintInfo* info) override {
    CView::OnPrepareDC(dc, info);
    if (info) log.push_back("page " + std::to_string(info->m_nCurPage));
  }
  void OnEndPrinting(CDC*, CPrintInfo*) override { log.push_back("end"); }
  std::string Joined() const {
    std::string all;
    for (const auto& l : log) all += (all.empty() ? "" : ", ") + l;
    return all;
  }

protected:
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PageView, CView)
  ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

// A sink that refuses to start a document.
class RefusingSink : public CPageCollector {
public:
  BOOL BeginDocument(LPCSTR, LPCSTR) override { return FALSE; }
};

LX_PRINTER SmallPrinter() {
  LX_PRINTER spec;
  spec.dpiX = spec.dpiY = 72;
  spec.pageWidth = 200;
  spec.pageHeight = 100;
  spec.physicalWidth = 200;
  spec.physicalHeight = 100;
  spec.offsetX = spec.offsetY = 0;
  return spec;
}

class PrintTest : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
      boxes.push_back(std::string(r.text));
      return IDOK;
    });
    parent.CreatePopup(CRect(0, 0, 300, 200));
    view = new PageView;
    ASSERT_TRUE(view->Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1));
  }
  void TearDown() override {
    if (view->GetSafeHwnd()) view->DestroyWindow();  // deletes the view
    parent.DestroyWindow();
    LxRemovePrinter("Collector");
    LxRemovePrinter("Other");
    LxSetDefaultPrinter(nullptr);
    SetMessageBoxHandler(previous);
    UserTest::TearDown();
  }
  LogWnd parent;
  PageView* view = nullptr;
  CPageCollector pages;
  std::vector<std::string> boxes;
  MessageBoxHandler previous;
};

TEST_F(PrintTest, DirectPrintRunsEveryPageOnTheDefaultPrinter) {
  CPageCollector other;
  LxAddPrinter("Collector", SmallPrinter(), &pages);
  LxAddPrinter("Other", SmallPrinter(), &other);
  LxSetDefaultPrinter("Collector");
  EXPECT_EQ(LxGetDefaultPrinter(), "Collector");
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
  // Each page is prepared before StartPage and again on it.
  EXPECT_EQ(view->Joined(),
            "prepare direct, begin, page 1, page 1, draw, page 2, page 2, draw, page 3, page 3, draw, end");
  ASSERT_EQ(pages.m_pages.size(), 3u);
  EXPECT_TRUE(other.m_pages.empty());
  EXPECT_EQ(pages.m_documentsEnded, 1);
  EXPECT_EQ(pages.m_pages[0].GetPixel(10, 10), RGB(0, 0, 255));
  EXPECT_EQ(pages.m_pages[0].GetPixel(100, 50), RGB(255, 255, 255));
  EXPECT_TRUE(boxes.empty());

  // Without a default set, the first printer by name.
  LxSetDefaultPrinter("Gone");
  EXPECT_EQ(LxGetDefaultPrinter(), "Collector");
}

TEST_F(PrintTest, JobOfUnknownLengthPrintsOnePage) {
  LxAddPrinter("Collector", SmallPrinter(), &pages);
  view->pages = 0xFFFF;
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
  EXPECT_EQ(pages.m_pages.size(), 1u);
  EXPECT_EQ(pages.m_documentsEnded, 1);
}

TEST_F(PrintTest, FailuresToStartAreSaidAndEndTheJob) {
  // No printer at all.
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(view->Joined(), "prepare direct");

  // A printer whose document cannot start: the job ends, the main window is usable again.
  RefusingSink refusing;
  LxAddPrinter("Collector", SmallPrinter(), &refusing);
  view->log.clear();
  boxes.clear();
  CWinApp app("print test");
  app.m_pMainWnd = &parent;
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
  app.m_pMainWnd = nullptr;
  EXPECT_EQ(view->Joined(), "prepare direct, begin, end");
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(refusing.m_pages.empty());
  EXPECT_TRUE(parent.IsWindowEnabled());
}

TEST_F(PrintTest, DirectPrintGoesToThePrinterTheCommandLineNames) {
  CPageCollector other;
  LxAddPrinter("Collector", SmallPrinter(), &pages);
  LxAddPrinter("Other", SmallPrinter(), &other);
  LxSetDefaultPrinter("Collector");
  CCommandLineInfo command;
  command.m_nShellCommand = CCommandLineInfo::FilePrintTo;
  command.m_strPrinterName = "Other";
  command.m_strDriverName = "WINSPOOL";
  CWinApp app("print test");
  app.m_pCmdInfo = &command;
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
  EXPECT_EQ(view->Joined(),
            "prepare direct, begin, page 1, page 1, draw, page 2, page 2, draw, page 3, page 3, draw, end");
  EXPECT_EQ(other.m_pages.size(), 3u);
  EXPECT_TRUE(pages.m_pages.empty());
  EXPECT_TRUE(boxes.empty());

  // A name the system does not know, and no port to file it in: the
  // framework's prompt, and nothing more.
  command.m_strPrinterName = "No such printer";
  view->log.clear();
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
  EXPECT_EQ(view->Joined(), "");
  EXPECT_EQ(boxes.size(), 1u);
  app.m_pCmdInfo = nullptr;
}

TEST_F(PrintTest, AQuitDuringAPageAbortsTheJob) {
  class QuittingView : public PageView {
  public:
    void OnPrint(CDC* dc, CPrintInfo* info) override {
      PageView::OnPrint(dc, info);
      if (info->m_nCurPage == 2) ::PostQuitMessage(0);
    }
  };
  LxAddPrinter("Collector", SmallPrinter(), &pages);
  auto* quitting = new QuittingView;
  ASSERT_TRUE(quitting->Create(nullptr, "quitting", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 2));
  quitting->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
  EXPECT_EQ(pages.m_pages.size(), 2u);
  EXPECT_TRUE(pages.m_aborted);
  EXPECT_EQ(pages.m_documentsEnded, 0);
  quitting->DestroyWindow();
}

TEST_F(PrintTest, PrintDialogChoosesPrinterAndPages) {
  CPageCollector other;
  LxAddPrinter("Collector", SmallPrinter(), &pages);
  LxAddPrinter("Other", SmallPrinter(), &other);
  view->pages = 4;
  int shown = 0;
  BOOL mainDisabled = FALSE;
  CWinApp app("print test");
  app.m_pMainWnd = &parent;
  InputScript script({
      [&] {
        CWnd* dialog = CWnd::GetActiveWindow();
        ASSERT_NE(dialog, nullptr);
        ++shown;
        // A job offers printing to a file unless its view says otherwise.
        EXPECT_TRUE(dialog->GetDlgItem(IDC_PRINT_TO_FILE)->IsWindowVisible());
        EXPECT_EQ(dialog->SendDlgItemMessage(IDC_PRINT_PRINTER, CB_GETCOUNT), 2);
        dialog->SendDlgItemMessage(IDC_PRINT_PRINTER, CB_SETCURSEL, 1);  // "Other"
        dialog->CheckRadioButton(IDC_PRINT_ALL, IDC_PRINT_PAGES, IDC_PRINT_PAGES);
        dialog->SetDlgItemText(IDC_PRINT_FROM, "3");
        dialog->SetDlgItemText(IDC_PRINT_TO, "9");
        dialog->SendMessage(WM_COMMAND, IDOK);  // out of range: said, the dialog stays
      },
      [&] {
        CWnd* dialog = CWnd::GetActiveWindow();
        EXPECT_EQ(boxes.size(), 1u);
        dialog->SetDlgItemText(IDC_PRINT_FROM, "2");
        dialog->SetDlgItemText(IDC_PRINT_TO, "3");
        dialog->SendMessage(WM_COMMAND, IDOK);
      },
      [&] { mainDisabled = !parent.IsWindowEnabled(); },
      [&] {
        if (CWnd* dialog = CWnd::GetActiveWindow()) dialog->SendMessage(WM_COMMAND, IDCANCEL);
      },
  });
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
  app.m_pMainWnd = nullptr;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(pages.m_pages.empty());
  EXPECT_EQ(other.m_pages.size(), 2u);
  EXPECT_EQ(view->Joined(), "prepare, begin, page 2, page 2, draw, page 3, page 3, draw, end");
  EXPECT_TRUE(parent.IsWindowEnabled());
}

TEST_F(PrintTest, CancelledPrintDialogPrintsNothing) {
  LxAddPrinter("Collector", SmallPrinter(), &pages);
  InputScript script({[&] {
    if (CWnd* dialog = CWnd::GetActiveWindow()) dialog->SendMessage(WM_COMMAND, IDCANCEL);
  }});
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
  EXPECT_EQ(view->Joined(), "prepare");
  EXPECT_EQ(pages.m_documentsEnded, 0);
}

TEST_F(PrintTest, PrintToFileWritesThePdfChosen) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("lx_print_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "chosen.pdf";
  CPdfPageSink pdf((dir / "default.pdf").c_str());
  LxAddPrinter("Collector", SmallPrinter(), &pdf);
  view->pages = 2;
  InputScript script({
      [&] {
        CWnd* dialog = CWnd::GetActiveWindow();
        dialog->CheckDlgButton(IDC_PRINT_TO_FILE, BST_CHECKED);
        dialog->SendMessage(WM_COMMAND, IDOK);
      },
      [&] {
        CWnd* dialog = CWnd::GetActiveWindow();
        dialog->SetDlgItemText(IDC_FILE_NAME, file.c_str());
        dialog->SendMessage(WM_COMMAND, IDOK);
      },
      [&] {
        if (CWnd* dialog = CWnd::GetActiveWindow()) dialog->SendMessage(WM_COMMAND, IDCANCEL);
      },
  });
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
  LxRemovePrinter("Collector");
  EXPECT_FALSE(std::filesystem::exists(dir / "default.pdf"));
  FILE* f = std::fopen(file.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::string data;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) data.append(buf, n);
  std::fclose(f);
  EXPECT_EQ(data.rfind("%PDF-", 0), 0u);
  EXPECT_NE(data.find("/Count 2"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST_F(PrintTest, PreviewShowsPagesWithoutPrintingThem) {
  LxAddPrinter("Collector", SmallPrinter(), &pages);
  struct Seen {
    std::string label;
    COLORREF corner, middle;
    BOOL prev, next;
  };
  std::vector<Seen> seen;
  auto look = [&] {
    auto* dialog = dynamic_cast<CPrintPreviewDialog*>(CWnd::FromHandle(::GetActiveWindow()));
    ASSERT_NE(dialog, nullptr);
    dialog->UpdateWindow();
    const CRect page = dialog->GetPageRect();
    CString label;
    dialog->GetDlgItemText(AFX_ID_PREVIEW_NUMPAGE, label);
    CDC* dc = dialog->GetDC();
    // The view's square covers the first fifth of the width and two fifths of the height.
    seen.push_back({std::string(label), dc->GetPixel(page.left + 2, page.top + 2),
                    dc->GetPixel(page.left + page.Width() / 2, page.top + page.Height() / 2),
                    dialog->GetDlgItem(AFX_ID_PREVIEW_PREV)->IsWindowEnabled(),
                    dialog->GetDlgItem(AFX_ID_PREVIEW_NEXT)->IsWindowEnabled()});
    dialog->ReleaseDC(dc);
  };
  auto press = [&](int id) { CWnd::GetActiveWindow()->SendDlgItemMessage(id, BM_CLICK); };
  {
    // Every step ends with something for the dialog to do.
    InputScript script({
        [&] {
          look();
          press(AFX_ID_PREVIEW_NEXT);
        },
        [&] {
          look();
          press(AFX_ID_PREVIEW_NEXT);
        },
        [&] {
          look();
          press(AFX_ID_PREVIEW_NEXT);  // there is no fourth page
          CWnd::GetActiveWindow()->SendMessage(WM_COMMAND, IDCANCEL);
        },
        [&] {
          if (CWnd* dialog = CWnd::GetActiveWindow()) dialog->SendMessage(WM_COMMAND, IDCANCEL);
        },
    });
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  }
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].label, "Page 1");
  EXPECT_EQ(seen[2].label, "Page 3");
  EXPECT_EQ(seen[0].corner, RGB(0, 0, 255));
  EXPECT_EQ(seen[0].middle, RGB(255, 255, 255));
  EXPECT_FALSE(seen[0].prev);
  EXPECT_TRUE(seen[0].next);
  EXPECT_TRUE(seen[1].prev && seen[1].next);
  EXPECT_FALSE(seen[2].next);
  EXPECT_EQ(view->Joined(), "prepare, begin, page 1, page 1, draw, page 2, page 2, draw, page 3, page 3, draw, end");
  EXPECT_TRUE(pages.m_pages.empty());  // nothing went to the printer

  // Print from the preview: the print command follows, with its dialog.
  view->log.clear();
  {
    InputScript script({
        [&] { press(AFX_ID_PREVIEW_PRINT); },
        [&] { CWnd::GetActiveWindow()->SendMessage(WM_COMMAND, IDOK); },
        [&] {
          if (CWnd* dialog = CWnd::GetActiveWindow()) dialog->SendMessage(WM_COMMAND, IDCANCEL);
        },
    });
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
  }
  EXPECT_EQ(pages.m_pages.size(), 3u);
}

TEST(PlatformLocale, MeasurementSystemAsWindowsGivesIt) {
  char buffer[2] = {'x', 'x'};
  EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, nullptr, 0), 2);
  EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, buffer, 1), 0);
  ASSERT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, buffer, 2), 2);
  EXPECT_TRUE(buffer[0] == '0' || buffer[0] == '1');
  EXPECT_EQ(buffer[1], '\0');
  EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, 0x7777, buffer, 2), 0);

  const char* saved = std::getenv("LC_ALL");
  const std::string keep = saved ? saved : "";
  setenv("LC_ALL", "C", 1);
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, buffer, 2);
  EXPECT_EQ(buffer[0], '0');
  if (saved)
    setenv("LC_ALL", keep.c_str(), 1);
  else
    unsetenv("LC_ALL");
}

}  // namespace
