#include "examples/viewer/viewerframe.h"

#include <algorithm>
#include <cstring>

#include "examples/viewer/samplechart.h"

#include "lxchart/lxchart.h"
#include "lxchart/ui/qvgpropertiescopy.h"

namespace {

enum : UINT {
  ID_FILE_OPEN = 57601,
  ID_FILE_SAVE_ARCHIVE = 57604,
  ID_FILE_SAVE_XML = 40001,
  ID_FILE_PRINT_PDF = 40002,
  ID_CHART_PROPERTIES = 40003,
  ID_APP_EXIT = 57665,
  IDW_MENU_BAR = 0xE800,
};

const char kMenu[] = R"(MENU
BEGIN
  POPUP "&File"
  BEGIN
    MENUITEM "&Open...", 57601
    MENUITEM "Save as &archive...", 57604
    MENUITEM "Save as &XML...", 40001
    MENUITEM SEPARATOR
    MENUITEM "Export &BMP...", 53509
    MENUITEM "Export &JPEG...", 53510
    MENUITEM SEPARATOR
    MENUITEM "Page set&up...", 53507
    MENUITEM "&Print to PDF...", 40002
    MENUITEM SEPARATOR
    MENUITEM "&Quit", 57665
  END
  POPUP "&Chart"
  BEGIN
    MENUITEM "&Wizard...", 53508
    MENUITEM "&Explorer...", 53505
    MENUITEM "&Properties...", 40003
    MENUITEM SEPARATOR
    MENUITEM "&Zoom out", 53506
    MENUITEM "Zoom out &all", 53500
  END
END
)";

const char kOpenFilter[] =
    "Chart files (*.qgt;*.xml;*.qvg)|*.qgt;*.xml;*.qvg|Templates (*.qgt)|*.qgt|XML charts (*.xml)|*.xml|"
    "Archives (*.qvg)|*.qvg|All files (*.*)|*.*||";

BOOL EndsWith(const CString& path, const char* extension) {
  CString lower = path;
  lower.MakeLower();
  int n = (int)strlen(extension);
  return lower.GetLength() >= n && lower.Right(n) == extension;
}

}  // namespace

IMPLEMENT_DYNCREATE(ViewerFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(ViewerFrame, CFrameWnd)
  ON_WM_SIZE()
  ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
  ON_COMMAND(ID_FILE_SAVE_ARCHIVE, OnSaveArchive)
  ON_COMMAND(ID_FILE_SAVE_XML, OnSaveXml)
  ON_COMMAND(ID_FILE_PRINT_PDF, OnPrintPdf)
  ON_COMMAND(ID_APP_EXIT, OnAppExit)
  ON_COMMAND(ID_CHART_PROPERTIES, OnChartProperties)
  ON_UPDATE_COMMAND_UI(ID_CHART_PROPERTIES, OnUpdateChartProperties)
END_MESSAGE_MAP()

BOOL ViewerFrame::OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) {
  if (!m_menu.LoadMenuIndirect(kMenu, sizeof kMenu - 1) || !m_menuBar.Create(&m_menu, this, IDW_MENU_BAR)) return FALSE;
  return CFrameWnd::OnCreateClient(cs, context);
}

void ViewerFrame::OnSize(UINT type, int cx, int cy) {
  CFrameWnd::OnSize(type, cx, cy);
  const int bar = MenuBar::Height();
  if (m_menuBar.GetSafeHwnd()) m_menuBar.MoveWindow(0, 0, cx, bar);
  if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST)) pane->MoveWindow(0, bar, cx, std::max(cy - bar, 0));
}

BOOL ViewerFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (QVGraphView* view = View(); view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Alt and a title's letter drops that menu, as on a menu bar of any desktop.
BOOL ViewerFrame::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_SYSKEYDOWN || (msg->message == WM_KEYDOWN && GetKeyState(VK_MENU) < 0)) {
    for (int title = 0; title < m_menu.GetMenuItemCount(); ++title) {
      CString text;
      m_menu.GetMenuString((UINT)title, text, MF_BYPOSITION);
      int amp = text.Find('&');
      if (amp >= 0 && amp + 1 < text.GetLength() && toupper((unsigned char)text[amp + 1]) == (int)msg->wParam) {
        m_menuBar.Drop(title);
        return TRUE;
      }
    }
  }
  return CFrameWnd::PreTranslateMessage(msg);
}

QVGraphView* ViewerFrame::View() const { return dynamic_cast<QVGraphView*>(GetActiveView()); }

QVGraph* ViewerFrame::Chart() const {
  QVGraphView* view = View();
  return view ? view->GetGraph() : nullptr;
}

void ViewerFrame::Refresh() {
  if (QVGraph* chart = Chart()) chart->InvalidateComponents();
  if (QVGraphView* view = View()) view->Invalidate();
}

void ViewerFrame::ShowSampleChart() {
  if (QVGraph* chart = Chart()) BuildSampleChart(*chart);
  if (CDocument* doc = GetActiveDocument()) doc->SetTitle("Sample chart");
  SetWindowText("Sample chart - LXchart viewer");
  Refresh();
}

BOOL ViewerFrame::OpenChart(const CString& path) {
  CDocument* doc = GetActiveDocument();
  QVGraph* chart = Chart();
  if (!doc || !chart) return FALSE;
  BOOL read = FALSE;
  if (EndsWith(path, ".qgt") || EndsWith(path, ".xml")) {
    try {
      if (EndsWith(path, ".qgt")) {
        chart->RemoveAllComponents();
        chart->ReadTemplate(path);
      } else {
        chart->LoadXMLFile(path);
      }
      read = TRUE;
    } catch (CException* e) {
      char why[256] = "";
      e->GetErrorMessage(why, sizeof why);
      e->Delete();
      CString text;
      text.Format("Cannot read %s: %s", (const char*)path, why);
      AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    }
  } else {
    read = doc->OnOpenDocument(path);  // tells the user itself when it fails
  }
  if (!read) return FALSE;
  doc->SetPathName(path);
  SetWindowText(doc->GetTitle() + " - LXchart viewer");
  Refresh();
  return TRUE;
}

void ViewerFrame::OnFileOpen() {
  CFileDialog dialog(TRUE, "qgt", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kOpenFilter, this);
  if (dialog.DoModal() == IDOK) OpenChart(dialog.GetPathName());
}

CString ViewerFrame::AskSaveName(LPCTSTR extension, LPCTSTR filter) const {
  CFileDialog dialog(FALSE, extension, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter,
                     const_cast<ViewerFrame*>(this));
  return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

void ViewerFrame::OnSaveArchive() {
  CString path = AskSaveName("qvg", "Archives (*.qvg)|*.qvg|All files (*.*)|*.*||");
  if (CDocument* doc = GetActiveDocument(); doc && !path.IsEmpty() && doc->OnSaveDocument(path)) doc->SetPathName(path);
}

void ViewerFrame::OnSaveXml() {
  CString path = AskSaveName("xml", "XML charts (*.xml)|*.xml|All files (*.*)|*.*||");
  QVGraph* chart = Chart();
  if (path.IsEmpty() || !chart) return;
  try {
    chart->SaveXMLFile(path);
  } catch (CException* e) {
    e->Delete();
    AfxMessageBox("The chart could not be written as XML.", MB_OK | MB_ICONEXCLAMATION);
  }
}

// The pages go to a PDF file on a Letter sheet at 300 dpi; the view prints
// them with its own page setup and print layout.
void ViewerFrame::OnPrintPdf() {
  CString path = AskSaveName("pdf", "PDF files (*.pdf)|*.pdf|All files (*.*)|*.*||");
  QVGraphView* view = View();
  if (path.IsEmpty() || !view) return;
  m_pdf = std::make_unique<CPdfPageSink>(path);
  LxAddPrinter("PDF", LX_PRINTER{}, m_pdf.get());
  LxSetDefaultPrinter("PDF");
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
}

void ViewerFrame::OnAppExit() { PostMessage(WM_CLOSE); }

QVGraphComponent* ViewerFrame::FirstDisplay() const {
  QVGraph* chart = Chart();
  return chart ? chart->GetComponent(0, QVG_DISPLAY) : nullptr;
}

void ViewerFrame::OnUpdateChartProperties(CCmdUI* ui) { ui->Enable(FirstDisplay() != nullptr); }

// The property sheet of the chart's first plot display.
void ViewerFrame::OnChartProperties() {
  QVGraphComponent* display = FirstDisplay();
  if (!display) return;  // the menu greys the item then
  const BOOL withFont = QVGWantsFontPage(display);
  QVGraphComponentProperties sheet(this, withFont, (UINT)display->GetType());
  QVGCopyComponentToSheet(display, sheet, withFont);
  if (sheet.DoModal() != IDOK) return;
  QVGCopySheetToComponent(sheet, display, withFont);
  Refresh();
}
