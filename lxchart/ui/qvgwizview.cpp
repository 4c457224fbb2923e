/*
 * Paints the chart through a memory bitmap and turns mouse input into changes of a component's
 * rectangle. OnLButtonDown picks the component, selects it in the active page's combo and runs the
 * tracker; OnTrackerAdjust snaps a rectangle passed to it, and OnTrackerChanged stores the
 * tracker's rectangle in the component and refreshes the page. Tracking, TrackedComponent and the
 * tracker's style belong together: StopTracking and OnLButtonUp clear all three. The copy and
 * image commands render the chart at its total scroll size into a bitmap of their own.
 */
#include "lxchart/ui/qvgwizview.h"

#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphcomponent.h"
#include "lxchart/ui/graphtypetables.h"
#include "lxchart/ui/qvgwizsheet.h"
#include "lxchart/views/pagesetup.h"
#include "lxcore/image/dibimage.h"
#include "lxcore/image/jpegimage.h"
#include "platform/core/msgbox.h"
#include "platform/user/clipboard.h"

IMPLEMENT_DYNCREATE(QVGWizView, QVEScrollView)

BEGIN_MESSAGE_MAP(QVGWizView, QVEScrollView)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_SETCURSOR()
  ON_WM_CONTEXTMENU()
  ON_MESSAGE(QVG_WM_TRACKER_CHANGED, OnTrackerChanged)
  ON_MESSAGE(QVG_WM_TRACKER_ADJUST, OnTrackerAdjust)
  ON_COMMAND(ID_WIZ_STOP_TRACKING, OnStopTracking)
  ON_UPDATE_COMMAND_UI(ID_WIZ_STOP_TRACKING, OnUpdateStopTracking)
  ON_COMMAND(ID_WIZ_COPY, OnCopyToClipboard)
  ON_COMMAND(ID_WIZ_SAVE_DIB, OnSaveAsBitmap)
  ON_COMMAND(ID_WIZ_SAVE_JPEG, OnSaveAsJpeg)
  ON_COMMAND(ID_WIZ_SAVE_LAYOUT, OnSaveLayout)
  ON_COMMAND(ID_WIZ_PRINT, OnWizardPrint)
END_MESSAGE_MAP()

QVGWizView::QVGWizView() : Tracker(this) {
  m_pExternalGraph = nullptr;
  m_pDocument = nullptr;
}

// Null when the parent is not a wizard sheet, so each caller tests the result or falls back to a
// default.
QVGWizSheet* QVGWizView::Wizard() const { return dynamic_cast<QVGWizSheet*>(GetParent()); }

int QVGWizView::GridWidth() const {
  QVGWizSheet* sheet = Wizard();
  int g = sheet ? sheet->AdvancedPage.GridWidth : 1;
  // A grid narrower than a pixel would loop for ever and divide by zero.
  return g < 1 ? 1 : g;
}

// A printer gets the chart directly. On screen it is composed in memory and copied in one step,
// and the tracker and grid are added on top.
void QVGWizView::OnDraw(CDC* dc) {
  QVGraph* graph = GetGraph();
  if (!graph) return;
  if (dc->IsPrinting()) {
    graph->DrawGraph(dc, this);
    return;
  }
  QVGWizSheet* sheet = Wizard();
  // Each dimension takes the larger of frame and preview: a frame of 400 by 300 with a preview of
  // 600 by 200 gives 600 by 300. Without a sheet the scroll size is used.
  int w = sheet ? sheet->FrameRect.Width() : 0, h = sheet ? sheet->FrameRect.Height() : 0;
  if (sheet && sheet->PreviewWidth > w) w = sheet->PreviewWidth;
  if (sheet && sheet->PreviewHeight > h) h = sheet->PreviewHeight;
  if (!sheet) {
    CSize total = GetTotalSize();
    w = total.cx;
    h = total.cy;
  }
  if (w <= 0 || h <= 0) return;
  CDC memory;
  memory.CreateCompatibleDC(dc);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(dc, w, h);
  CBitmap* old = memory.SelectObject(&bitmap);
  // A new compatible bitmap has undefined contents, so it is painted white before the chart is
  // drawn.
  memory.FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
  // The flag is a setting of the graph and outlives this paint, so its old value is kept and put
  // back.
  const BOOL background = graph->GetBackgroundDraw();
  graph->SetBackgroundDraw(FALSE);
  graph->DrawGraph(&memory, this);
  graph->SetBackgroundDraw(background);
  dc->BitBlt(0, 0, w, h, &memory, 0, 0, SRCCOPY);
  // The bitmap must leave the device context before both are destroyed, because GDI can't delete a
  // bitmap that is still selected.
  memory.SelectObject(old);
  // The tracker and grid go straight to the window after the copy, which would otherwise paint
  // over them.
  if (Tracking) Tracker.Draw(dc);
  if (sheet && sheet->AdvancedPage.ShowGrid) ShowGrid(TRUE);
}

QVGraphComponent* QVGWizView::ComponentFromPoint(int x, int y) {
  QVGraph* graph = GetGraph();
  if (!graph) return nullptr;
  CClientDC dc(this);
  QVGraphComponent* found = nullptr;
  CObList* components = graph->GetComponentList();
  // The walk doesn't stop at the first hit, so where rectangles overlap, the last component in the
  // list wins. If the sheet refuses to edit that one, the result is null, even if another lies
  // under the point.
  for (POSITION pos = components->GetHeadPosition(); pos;) {
    auto* component = static_cast<QVGraphComponent*>(components->GetNext(pos));
    CRect r;
    component->GetGraphRect()->GetDeviceRect(&r, &dc, nullptr);
    if (r.PtInRect(CPoint(x, y))) found = component;
  }
  QVGWizSheet* sheet = Wizard();
  if (found && sheet && !sheet->CanEditComponent(found)) return nullptr;
  return found;
}

void QVGWizView::StopTracking() {
  if (!Tracking) return;
  Tracking = FALSE;
  Tracker.m_nStyle = 0;
  Invalidate(FALSE);
  TrackedComponent = nullptr;
}

// Rounds to the nearest grid step, with the exact half going down: for g = 10, 14 and 15 give 10
// and 16 gives 20. g must not be 0, which GridWidth ensures.
int QVGWizView::Snap(int v, int g) {
  int m = v % g;
  return m > g / 2 ? v + (g - m) : v - m;
}

// Moves the whole rectangle by the shift of its top left corner, so its size stays. With a grid of
// 10, left 13 and right 57 become 10 and 54.
void QVGWizView::SnapRectToGrid(RECT* rect) {
  const int g = GridWidth();
  const int dx = Snap(rect->left, g) - rect->left;
  const int dy = Snap(rect->top, g) - rect->top;
  OffsetRect(rect, dx, dy);
}

void QVGWizView::ShowGrid(BOOL on) {
  const int g = GridWidth();
  CSize total = GetTotalSize();
  CClientDC dc(this);
  for (int x = 0; x < total.cx; x += g)
    for (int y = 0; y < total.cy; y += g) dc.SetPixel(x, y, RGB(0, 0, 0));
  GridShown = on;
}

void QVGWizView::OnLButtonDown(UINT flags, CPoint point) {
  QVGWizSheet* sheet = Wizard();
  // The click goes to the base class unless the sheet allows tracking and either Shift is down or
  // tracking already runs. Once started, further drags need no Shift.
  if (!sheet || !sheet->AllowTracking || (!(flags & MK_SHIFT) && !Tracking)) {
    QVEScrollView::OnLButtonDown(flags, point);
    return;
  }
  CClientDC dc(this);
  OnPrepareDC(&dc);
  if (!Tracking) {
    TrackedComponent = ComponentFromPoint(point.x, point.y);
    if (TrackedComponent) {
      Tracker.m_nStyle = CRectTracker::hatchedBorder | CRectTracker::resizeInside;
      CRect r;
      TrackedComponent->GetGraphRect()->GetDeviceRect(&r, &dc, nullptr);
      Tracker.m_rect = r;
      // Page 1 is Fill and page 2 is Font; any other index uses the combo of the main page.
      const int page = sheet->GetActiveIndex();
      QVGComboBox& combo = page == 1 ? sheet->FillPage.ComponentCombo
                           : page == 2 ? sheet->FontPage.ComponentCombo
                                       : sheet->MainPage.ComponentCombo;
      // The combos hold component pointers as item data, so the picked component can be found by
      // its address. CurrentComponent must be set before OnComponentSelected is called.
      sheet->CurrentComponent = combo.SelectByData(reinterpret_cast<DWORD_PTR>(TrackedComponent));
      sheet->OnComponentSelected();
      Tracking = TRUE;
    }
  }
  if (TrackedComponent) {
    // Track returns zero if the rectangle was not changed, and the component then isn't touched.
    // Snapping comes before the rectangle is converted back, so the stored position lies on the
    // grid.
    if (Tracker.Track(this, point, FALSE)) {
      if (sheet->AdvancedPage.SnapToGrid) SnapRectToGrid(&Tracker.m_rect);
      TrackedComponent->GetGraphRect()->SetFromDeviceRect(&Tracker.m_rect, &dc);
    }
    Invalidate(FALSE);
  }
}

// A button release that reaches the view while tracking ends it, with the same cleanup as
// StopTracking.
void QVGWizView::OnLButtonUp(UINT flags, CPoint point) {
  if (!Tracking) {
    QVEScrollView::OnLButtonUp(flags, point);
    return;
  }
  Tracking = FALSE;
  Tracker.m_nStyle = 0;
  Invalidate(FALSE);
  TrackedComponent = nullptr;
}

BOOL QVGWizView::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
  if (Tracking && Tracker.SetCursor(this, hitTest)) return TRUE;
  return QVEScrollView::OnSetCursor(wnd, hitTest, message);
}

LRESULT QVGWizView::OnTrackerAdjust(WPARAM, LPARAM lParam) {
  QVGWizSheet* sheet = Wizard();
  auto* rect = reinterpret_cast<RECT*>(lParam);
  if (!rect || !sheet || !sheet->AdvancedPage.SnapToGrid) return 0;
  const int g = GridWidth();
  // Only the left and top edges move here, so the size may change, unlike in SnapRectToGrid: with
  // a grid of 10, left 13 and right 57 become 10 and 57. The caller's rectangle is edited in
  // place.
  rect->left = Snap(rect->left, g);
  rect->top = Snap(rect->top, g);
  return 0;
}

LRESULT QVGWizView::OnTrackerChanged(WPARAM, LPARAM) {
  QVGWizSheet* sheet = Wizard();
  if (!TrackedComponent || !sheet) return 0;
  CClientDC dc(this);
  OnPrepareDC(&dc);
  CRect r = Tracker.m_rect;
  TrackedComponent->GetGraphRect()->SetFromDeviceRect(&r, &dc);
  // Only the first three pages show a component's values, so only they are refreshed while the
  // rectangle changes.
  if (sheet->GetActiveIndex() >= 0 && sheet->GetActiveIndex() < 3) sheet->OnComponentSelected();
  if (sheet->AdvancedPage.ShowContent) {
    Tracker.Draw(&dc);
    if (QVGraph* graph = GetGraph()) graph->DrawGraph(&dc, this);
    if (sheet->AdvancedPage.ShowGrid) ShowGrid(TRUE);
  }
  return 0;
}

void QVGWizView::OnContextMenu(CWnd*, CPoint point) {
  CMenu menu;
  if (!menu.LoadMenu(IDM_WIZ_PREVIEW_MENU)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  // The entries are enabled by hand because MFC runs update handlers from the frame window, and
  // this menu's owner is the view.
  popup->EnableMenuItem(ID_WIZ_ZOOM_OUT, MF_BYCOMMAND | (CanZoomOut() ? MF_ENABLED : MF_GRAYED));
  popup->EnableMenuItem(ID_WIZ_STOP_TRACKING, MF_BYCOMMAND | (Tracking ? MF_ENABLED : MF_GRAYED));
  popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
}

void QVGWizView::OnStopTracking() { StopTracking(); }

void QVGWizView::OnUpdateStopTracking(CCmdUI* ui) { ui->Enable(Tracking); }

void QVGWizView::OnCopyToClipboard() {
  if (GetTip().GetSafeHwnd() && GetTip().IsWindowVisible()) GetTip().ShowWindow(SW_HIDE);
  CClientDC dc(this);
  CSize total = GetTotalSize();
  auto* bitmap = new CBitmap;
  bitmap->CreateCompatibleBitmap(&dc, total.cx, total.cy);
  DrawToBitmap(&dc, bitmap);
  if (OpenClipboard()) {
    EmptyClipboard();
    // Detach passes the bitmap handle to the clipboard, which owns it from then on, so the delete
    // below frees only the wrapper. If the clipboard can't be opened, the handle is still attached
    // and is destroyed with the object.
    SetClipboardData(CF_BITMAP, bitmap->Detach());
    CloseClipboard();
  }
  delete bitmap;
}

void QVGWizView::SaveImage(BOOL jpeg) {
  CFileDialog dialog(FALSE, nullptr, nullptr,
                     OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_EXPLORER |
                         OFN_LONGNAMES,
                     jpeg ? "Jpeg files(*.jpg)|*.jpg|All files(*.*)|*.*||"
                          : "Dib bitmap files(*.bmp)|*.bmp|All files(*.*)|*.*||");
  if (dialog.DoModal() != IDOK) return;
  CClientDC dc(this);
  CSize total = GetTotalSize();
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, total.cx, total.cy);
  DrawToBitmap(&dc, &bitmap);
  // The cast gives both arms of the conditional a common type.
  CImageObject* image = jpeg ? static_cast<CImageObject*>(new CJpegImage) : new CDibImage;
  if (image->CreateFromBitmap(&dc, &bitmap))
    image->SaveImageFile(dialog.GetPathName());
  else
    AfxMessageBox(jpeg ? "Can't create jpeg image." : "Create Image form bitmap failed.", MB_OK);
  delete image;
}

void QVGWizView::OnSaveAsBitmap() { SaveImage(FALSE); }
void QVGWizView::OnSaveAsJpeg() { SaveImage(TRUE); }

void QVGWizView::OnSaveLayout() {
  CFileDialog dialog(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     "Layout Files(*.txt)|*.txt | All Files(*.*)|*.*||");
  QVGraph* graph = GetGraph();
  // Without a graph the dialog isn't shown at all, since the test stops at the first condition.
  if (!graph || dialog.DoModal() != IDOK) return;
  CSize total = GetTotalSize();
  CClientDC dc(this);
  // The screen resolution goes into the layout text along with the total size in pixels.
  const int dx = dc.GetDeviceCaps(LOGPIXELSX), dy = dc.GetDeviceCaps(LOGPIXELSY);
  QVGAppendLayoutText(dialog.GetPathName(), QVGFormatLayoutText(graph, total.cx, total.cy, dx, dy));
}

void QVGWizView::OnWizardPrint() {
  PageSetup setup(nullptr);
  setup.m_bUseMaxSize = m_bUsePrintLayout;
  setup.m_nVert = m_nVertAlign;
  setup.m_nHorz = m_nHorzAlign;
  setup.m_nPreset = m_nPrintLayout;
  if (setup.DoModal() != IDOK) return;
  // The view's print settings are saved before the dialog's values replace them for PrintChart.
  // They are restored at the end, so the choices apply to this print only.
  const BOOL usePrintLayout = m_bUsePrintLayout;
  const int vert = m_nVertAlign, horz = m_nHorzAlign, layout = m_nPrintLayout;
  m_bUsePrintLayout = setup.m_bUseMaxSize;
  m_nVertAlign = setup.m_nVert;
  m_nHorzAlign = setup.m_nHorz;
  m_nPrintLayout = setup.m_nPreset;
  // The print path of the views wants a document; a preview has none.
  CDocument* dummy = nullptr;
  if (!m_pDocument && !GetParentFrame()) {
    dummy = new CDocument;
    m_pDocument = dummy;
  }
  PrintChart();
  if (dummy) {
    // The pointer is cleared before the document is deleted, so the view never holds a dangling
    // one.
    m_pDocument = nullptr;
    delete dummy;
  }
  m_bUsePrintLayout = usePrintLayout;
  m_nVertAlign = vert;
  m_nHorzAlign = horz;
  m_nPrintLayout = layout;
}
