// A host program built against an installed LXchart. It includes only the
// umbrella header, shows a chart document in a chart view and a scroll view,
// and opens the chart wizard and the chart explorer on it.
#include <lxchart/lxchart.h>

#include <cstdio>

namespace {

// The dialogs close themselves once they are up, as a person pressing
// Cancel would, so that the program never waits for one.
class ClosingWizard : public QVGWizSheet {
public:
  using QVGWizSheet::QVGWizSheet;
  BOOL OnInitDialog() override {
    BOOL focus = QVGWizSheet::OnInitDialog();
    pages = GetPageCount();
    PostMessage(WM_COMMAND, IDCANCEL, 0);
    return focus;
  }
  int pages = 0;
};

class ClosingExplorer : public QVGraphEditDialog {
public:
  BOOL OnInitDialog() override {
    BOOL focus = QVGraphEditDialog::OnInitDialog();
    for (HTREEITEM item = Tree.GetChildItem(ComponentsItem); item; item = Tree.GetNextSiblingItem(item)) ++components;
    PostMessage(WM_COMMAND, IDCANCEL, 0);
    return focus;
  }
  int components = 0;
};

}  // namespace

// The host's own names, in its own namespace and class, beside the library's
// constants of the same names.
namespace host {
enum Result { OK, ERROR };
enum Answer { IDOK = 10, IDCANCEL };
constexpr int MB_OK = 7;
struct Window {
  int WS_CHILD = 3;
  int SW_SHOW = 4;
};
}  // namespace host

int main() {
  InitLXchart();
  SetMessageBoxHandler([](const MessageBoxRequest& request) {
    std::fprintf(stderr, "%s\n", (const char*)request.text);
    return IDOK;
  });
  CString text;
  text.Format("LXchart %g", 1e6);
  std::puts(text);
  host::Window window;
  std::printf("host names %d %d %d %d %d %d, library's %d %d %u\n", host::OK, host::ERROR, host::IDOK, host::MB_OK,
              window.WS_CHILD, window.SW_SHOW, ERROR, IDOK, MB_OK);

  CMultiDocTemplate charts(0, RUNTIME_CLASS(CGraphDoc), RUNTIME_CLASS(CFrameWnd), RUNTIME_CLASS(QVGraphView));
  charts.m_strDocStrings = "\nChart\nChart";
  CMultiDocTemplate scrolled(0, RUNTIME_CLASS(CGraphDoc), RUNTIME_CLASS(CFrameWnd), RUNTIME_CLASS(QVGScrollView));
  auto* doc = static_cast<CGraphDoc*>(charts.OpenDocumentFile(nullptr, TRUE));
  QVGraph& chart = doc->m_graph;
  auto* display = new QVGraphDisplay;
  chart.AddComponent(display);
  QVGraph::ApplyDisplayTypes(display->GetStyle(), LINE << 16, AXIS_CLASSIC << 24);
  display->SetDataRect(100, 100, 900, 700, TRUE);
  for (int i = 0; i < 10; ++i) chart.SetValue(i, 0, i * i);

  CFrameWnd* frame = scrolled.CreateNewFrame(doc, nullptr);
  scrolled.InitialUpdateFrame(frame, doc, TRUE);
  int views = 0;
  for (POSITION pos = doc->GetFirstViewPosition(); pos;) {
    CView* view = doc->GetNextView(pos);
    view->Invalidate();
    view->UpdateWindow();
    ++views;
  }
  std::printf("views %d\n", views);

  ClosingWizard wizard(&chart, "Chart Wizard");
  const INT_PTR wizardResult = wizard.DoModal();
  std::printf("wizard %s, %d pages\n", wizardResult == IDCANCEL ? "cancelled" : "ended", wizard.pages);
  ClosingExplorer explorer;
  explorer.Graph = &chart;
  const INT_PTR explorerResult = explorer.DoModal();
  std::printf("explorer %s, %d components\n", explorerResult == IDCANCEL ? "cancelled" : "ended", explorer.components);

  charts.CloseAllDocuments(FALSE);
  TermLXchart();
  return 0;
}
