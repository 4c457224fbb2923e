/*
 * Exercises the three ways a chart view gives away its picture: drawing to a bitmap, copying to
 * the clipboard and saving image files. The fixture opens an empty chart document with its frame
 * and view and lays one plainly coloured background over it, so that a single pixel tells whether
 * the drawing arrived. Message boxes are caught by a handler and kept in a list, where the failure
 * test reads them back.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "lxchart/components/qvgraphbackground.h"
#include "lxchart/model/lxchart_module.h"
#include "lxchart/views/cgraphdoc.h"
#include "lxchart/views/qvgraphview.h"
#include "lxchart/model/test_devices.h"
#include "platform/user_testing.h"

namespace {

class ExportTest : public UserTest {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  void SetUp() override {
    UserTest::SetUp();
    // Answering IDOK at once keeps a box from waiting for a user. The handler captures the
    // fixture, so TearDown must put the previous one back.
    previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
      boxes.push_back(r.text.str());
      return IDOK;
    });
    tmpl = std::make_unique<CMultiDocTemplate>(0, RUNTIME_CLASS(CGraphDoc), RUNTIME_CLASS(CFrameWnd),
                                               RUNTIME_CLASS(QVGraphView));
    tmpl->m_strDocStrings = "\nChart\nChart";
    doc = static_cast<CGraphDoc*>(tmpl->OpenDocumentFile(nullptr, TRUE));
    ASSERT_NE(doc, nullptr);
    POSITION pos = doc->GetFirstViewPosition();
    view = static_cast<QVGraphView*>(doc->GetNextView(pos));
    view->GetParentFrame()->MoveWindow(0, 0, 480, 360);
    // The rectangle is in percent, so 0 to 100 covers the surface at whatever size it is drawn.
    CRect whole(0, 0, 100, 100);
    QVGraphComponent* background = doc->m_graph.CreateComponent(QVG_BACKGROUND, QVG_PERCENT, &whole, 0, 0, 0x100, 0, 0);
    background->GetStyle()->RGBColorA = RGB(10, 120, 200);
  }
  void TearDown() override {
    // The documents close while their template still exists and the recording handler is still in
    // place.
    tmpl->CloseAllDocuments(FALSE);
    tmpl.reset();
    SetMessageBoxHandler(previous);
    UserTest::TearDown();
  }
  // Reads up to n leading bytes. A file that can't be opened gives an empty string and a shorter
  // one gives just the bytes it has, so either fails a comparison with a signature.
  static std::string Head(const CString& path, size_t n) {
    std::string bytes(n, '\0');
    FILE* f = fopen(path, "rb");
    if (!f) return "";
    bytes.resize(fread(bytes.data(), 1, n, f));
    fclose(f);
    return bytes;
  }

  MessageBoxHandler previous;
  std::vector<std::string> boxes;
  std::unique_ptr<CMultiDocTemplate> tmpl;
  CGraphDoc* doc = nullptr;
  QVGraphView* view = nullptr;
};

TEST_F(ExportTest, DrawToBitmapFillsTheBitmapAndLeavesTheSurfaceAlone) {
  QVGraph& chart = doc->m_graph;
  // The surface is made larger than the 400 x 300 bitmap, so a drawing that kept the surface size
  // could be told from one fitted to the bitmap, and a surface left changed would show afterwards.
  chart.SetSurfaceRect(0, 0, 1024, 768, TRUE);
  chart.SetBackgroundDraw(TRUE);
  CClientDC dc(view);
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 400, 300));
  view->DrawToBitmap(&dc, &bitmap);
  EXPECT_EQ(chart.GetSurfaceRect(), CRect(0, 0, 1024, 768));
  EXPECT_TRUE(chart.IsSurfaceRectSet());
  EXPECT_TRUE(chart.GetBackgroundDraw());
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  CBitmap* old = memory.SelectObject(&bitmap);
  // The background fills the bitmap's own size, not the 1024 x 768 surface.
  EXPECT_EQ(memory.GetPixel(399, 299), RGB(10, 120, 200));
  memory.SelectObject(old);
}

TEST_F(ExportTest, CopyPutsTheClientAreaOnTheClipboard) {
  view->SendMessage(WM_COMMAND, ID_EDIT_COPY);
  ASSERT_TRUE(OpenClipboard(nullptr));
  // The handle still belongs to the clipboard: it is wrapped, not deleted, and is read before
  // EmptyClipboard releases it.
  auto* bitmap = CBitmap::FromHandle((HBITMAP)GetClipboardData(CF_BITMAP));
  ASSERT_NE(bitmap, nullptr);
  BITMAP bm{};
  bitmap->GetBitmap(&bm);
  CRect client;
  view->GetClientRect(&client);
  EXPECT_EQ(bm.bmWidth, client.Width());
  EXPECT_EQ(bm.bmHeight, client.Height());
  EmptyClipboard();
  CloseClipboard();
}

TEST_F(ExportTest, SavesBmpAndJpegFilesAndSaysWhenItCannot) {
  const CString bmp = TestOutputPath("view_export.bmp"), jpg = TestOutputPath("view_export.jpg");
  EXPECT_TRUE(view->SaveAsDib(bmp));
  EXPECT_EQ(Head(bmp, 2), "BM");
  EXPECT_TRUE(view->SaveAsJpeg(jpg));
  // FF D8 is the marker that opens a JPEG stream, as BM opens a bitmap file.
  EXPECT_EQ(Head(jpg, 2), "\xFF\xD8");
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(view->SaveAsDib("/nonexistent-folder/chart.bmp"));
  EXPECT_FALSE(view->SaveAsJpeg("/nonexistent-folder/chart.jpg"));
  // This must stop the test on failure, since the next lines index both entries.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "Can't write the image file /nonexistent-folder/chart.bmp: No such file or directory.");
  EXPECT_EQ(boxes[1], "Can't write the image file /nonexistent-folder/chart.jpg: No such file or directory.");
}

}  // namespace
