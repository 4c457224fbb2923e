// The chart view's pictures of its chart: on the clipboard, and as BMP and
// JPEG files.
#include "lxcore/image/dibimage.h"
#include "lxcore/image/jpegimage.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/views/qvgraphview.h"
#include "lxchart/views/qvgviewsupport.h"

void QVGraphView::DrawToBitmap(CDC* reference, CBitmap* bitmap) {
  if (m_tip.IsTipVisible()) m_tip.HideTip();
  QVGDrawChartToBitmap(GetGraph(), reference, bitmap);
}

// Copies the chart at the client area's size. The clipboard is opened only when the picture is
// ready, so a failure to create the bitmap leaves its earlier contents alone. Detach then gives up
// the handle, because the system owns a bitmap once it is on the clipboard and the CBitmap must
// not delete it.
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

// The common path of both file formats: the caller's image object decides the format and has to
// live only until this returns.
BOOL QVGraphView::SaveAsImage(CImageObject* image, const char* path, const char* cannotCreate) {
  CClientDC dc(this);
  CRect client;
  GetClientRect(&client);
  CBitmap bitmap;
  if (!bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height())) return FALSE;
  DrawToBitmap(&dc, &bitmap);
  return QVGWriteChartImage(&dc, &bitmap, image, path, cannotCreate);
}

BOOL QVGraphView::SaveAsDib(const char* path) {
  CDibImage image;
  return SaveAsImage(&image, path, "Create Image form bitmap failed.");
}

BOOL QVGraphView::SaveAsJpeg(const char* path) {
  CJpegImage image;
  return SaveAsImage(&image, path, "Can't create jpeg image.");
}

// Nothing is drawn or written unless QVGAskImagePath succeeds; the same holds for the JPEG
// command.
void QVGraphView::OnSaveAsDib() {
  CString path;
  if (QVGAskImagePath(FALSE, &path)) SaveAsDib(path);
}

void QVGraphView::OnSaveAsJpeg() {
  CString path;
  if (QVGAskImagePath(TRUE, &path)) SaveAsJpeg(path);
}
