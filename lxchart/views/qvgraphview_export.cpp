// The chart view's pictures of its chart: on the clipboard, and as BMP and
// JPEG files.
#include "lxcore/image/dibimage.h"
#include "lxcore/image/jpegimage.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/views/qvgraphview.h"

void QVGraphView::DrawToBitmap(CDC* reference, CBitmap* bitmap) {
  QVGraph* chart = GetGraph();
  if (!chart || !bitmap) return;
  if (m_tip.IsTipVisible()) m_tip.HideTip();
  CDC memory;
  memory.CreateCompatibleDC(reference);
  CBitmap* old = memory.SelectObject(bitmap);
  const BOOL background = chart->GetBackgroundDraw();
  const BOOL surfaceSet = chart->IsSurfaceRectSet();
  const CRect surface = chart->GetSurfaceRect();
  BITMAP bm{};
  bitmap->GetBitmap(&bm);
  chart->SetSurfaceRect(0, 0, bm.bmWidth, bm.bmHeight, TRUE);
  chart->SetBackgroundDraw(FALSE);
  // Put back however the draw ends.
  struct Restore {
    QVGraph* chart;
    BOOL background, surfaceSet;
    CRect surface;
    CDC& memory;
    CBitmap* old;
    ~Restore() {
      chart->SetBackgroundDraw(background);
      chart->SetSurfaceRect(surface.left, surface.top, surface.right, surface.bottom, surfaceSet);
      memory.SelectObject(old);
    }
  } restore{chart, background, surfaceSet, surface, memory, old};
  chart->DrawGraph(&memory, nullptr);
}

void QVGraphView::OnEditCopy() {
  CClientDC dc(this);
  CRect client;
  GetClientRect(&client);
  CBitmap bitmap;
  if (!bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height())) return;
  DrawToBitmap(&dc, &bitmap);
  if (!::OpenClipboard(GetSafeHwnd())) return;  // the bitmap goes with the CBitmap
  ::EmptyClipboard();
  ::SetClipboardData(CF_BITMAP, (HANDLE)bitmap.Detach());
  ::CloseClipboard();
}

BOOL QVGraphView::SaveAsImage(CImageObject* image, const char* path, const char* cannotCreate) {
  CClientDC dc(this);
  CRect client;
  GetClientRect(&client);
  CBitmap bitmap;
  if (!bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height())) return FALSE;
  DrawToBitmap(&dc, &bitmap);
  if (!image->CreateFromBitmap(&dc, &bitmap)) {
    AfxMessageBox(cannotCreate, MB_OK);
    return FALSE;
  }
  // A file that cannot be written is said, not passed over in silence.
  if (!image->SaveImageFile(path)) {
    AfxMessageBox(CString("Can't write the image file ") + path + ".", MB_OK);
    return FALSE;
  }
  return TRUE;
}

BOOL QVGraphView::SaveAsDib(const char* path) {
  CDibImage image;
  return SaveAsImage(&image, path, "Create Image form bitmap failed.");
}

BOOL QVGraphView::SaveAsJpeg(const char* path) {
  CJpegImage image;
  return SaveAsImage(&image, path, "Can't create jpeg image.");
}

namespace {

const DWORD kSaveFlags =
    OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_EXPLORER | OFN_LONGNAMES;

}  // namespace

void QVGraphView::OnSaveAsDib() {
  CFileDialog dialog(FALSE, "bmp", nullptr, kSaveFlags, "Dib bitmap files(*.bmp)|*.bmp|All files(*.*)|*.*||");
  if (dialog.DoModal() == IDOK) SaveAsDib(dialog.GetPathName());
}

void QVGraphView::OnSaveAsJpeg() {
  CFileDialog dialog(FALSE, "jpg", nullptr, kSaveFlags, "Jpeg files(*.jpg)|*.jpg|All files(*.*)|*.*||");
  if (dialog.DoModal() == IDOK) SaveAsJpeg(dialog.GetPathName());
}
