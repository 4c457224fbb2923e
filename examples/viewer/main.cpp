// A chart viewer on the X display: lxchart_viewer [chart-file]
//
// Shows the chart file named (a template .qgt, an XML document .xml or an
// archive) or a sample chart in a chart view: resting the mouse on a data
// point shows its value, dragging over the plot zooms into it, dragging a
// point moves it. The menus open and save charts, export images, print to
// PDF and open the chart wizard, the explorer and the property sheet.
#include <cstdio>

#include "examples/viewer/viewerframe.h"
#include "lxchart/lxchart.h"

namespace {

class ViewerApp : public CWinApp {
public:
  explicit ViewerApp(const char* file) : CWinApp("LXchart viewer"), m_file(file) {}

  BOOL InitInstance() override {
    if (!LxOpenX11Display()) {
      std::fprintf(stderr, "lxchart_viewer: no X display to show the chart on (is DISPLAY set?)\n");
      return FALSE;
    }
    InitLXchart();
    m_template = std::make_unique<CMultiDocTemplate>(0, RUNTIME_CLASS(CGraphDoc), RUNTIME_CLASS(ViewerFrame),
                                                     RUNTIME_CLASS(QVGraphView));
    m_template->m_strDocStrings = "\nChart\nChart";
    CDocument* doc = m_template->OpenDocumentFile(nullptr, FALSE);
    POSITION pos = doc ? doc->GetFirstViewPosition() : nullptr;
    CView* view = pos ? doc->GetNextView(pos) : nullptr;
    auto* frame = view ? static_cast<ViewerFrame*>(view->GetParentFrame()) : nullptr;
    if (!frame) return FALSE;
    m_pMainWnd = frame;
    frame->MoveWindow(60, 40, 720, 540);
    if (!m_file || !frame->OpenChart(m_file)) frame->ShowSampleChart();
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    return TRUE;
  }

  int ExitInstance() override {
    if (m_template) m_template->CloseAllDocuments(TRUE);
    m_template.reset();
    TermLXchart();
    LxCloseDisplay();
    return CWinApp::ExitInstance();
  }

private:
  const char* m_file;
  std::unique_ptr<CMultiDocTemplate> m_template;
};

}  // namespace

int main(int argc, char** argv) {
  ViewerApp app(argc > 1 ? argv[1] : nullptr);
  return AfxWinRun(&app);
}
