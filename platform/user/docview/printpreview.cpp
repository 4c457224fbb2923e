#include "platform/user/docview/printpreview.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/user/docview/printinfo.h"
#include "platform/user/docview/view.h"
#include "platform/user/paint.h"

namespace {

const char kPreviewTemplate[] = R"(DIALOG 0, 0, 260, 300
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Print Preview"
FONT 8, "MS Sans Serif"
BEGIN
    PUSHBUTTON "&Print...", 0xE304, 4, 4, 44, 14
    PUSHBUTTON "&Next Page", 0xE302, 52, 4, 44, 14
    PUSHBUTTON "Pre&v Page", 0xE303, 100, 4, 44, 14
    LTEXT "", 0xE301, 150, 7, 56, 8
    DEFPUSHBUTTON "&Close", IDCANCEL, 212, 4, 44, 14
END
)";

// Space around the page below the buttons, in pixels.
const int kMargin = 8;
const int kButtonBand = 36;

}  // namespace

BEGIN_MESSAGE_MAP(CPrintPreviewDialog, CDialog)
  ON_WM_PAINT()
  ON_BN_CLICKED(AFX_ID_PREVIEW_NEXT, OnNextPage)
  ON_BN_CLICKED(AFX_ID_PREVIEW_PREV, OnPrevPage)
  ON_BN_CLICKED(AFX_ID_PREVIEW_PRINT, OnPrintPages)
END_MESSAGE_MAP()

CPrintPreviewDialog::CPrintPreviewDialog(CView* view, CPrintInfo* info) : m_pView(view), m_pInfo(info), m_sink(this) {
  m_pParentWnd = view;
}

CPrintPreviewDialog::~CPrintPreviewDialog() = default;

INT_PTR CPrintPreviewDialog::DoModal() {
  HDC printer = m_pInfo->m_pPD->m_pd.hDC;
  if (!printer || !InitModalIndirect(kPreviewTemplate, m_pParentWnd)) return -1;
  LX_PRINTER spec;
  spec.dpiX = ::GetDeviceCaps(printer, LOGPIXELSX);
  spec.dpiY = ::GetDeviceCaps(printer, LOGPIXELSY);
  spec.pageWidth = ::GetDeviceCaps(printer, HORZRES);
  spec.pageHeight = ::GetDeviceCaps(printer, VERTRES);
  spec.physicalWidth = ::GetDeviceCaps(printer, PHYSICALWIDTH);
  spec.physicalHeight = ::GetDeviceCaps(printer, PHYSICALHEIGHT);
  spec.offsetX = ::GetDeviceCaps(printer, PHYSICALOFFSETX);
  spec.offsetY = ::GetDeviceCaps(printer, PHYSICALOFFSETY);
  if (!m_dcPreview.Attach(LxCreatePrinterDC(spec, &m_sink))) return -1;
  m_dcPreview.m_bPrinting = TRUE;
  m_pInfo->m_nCurPage = m_pInfo->GetMinPage();
  m_pView->OnBeginPrinting(&m_dcPreview, m_pInfo);
  INT_PTR result = -1;
  if (m_dcPreview.StartDoc("Print Preview") > 0) {
    result = CDialog::DoModal();
    m_dcPreview.EndDoc();
  }
  m_pView->OnEndPrinting(&m_dcPreview, m_pInfo);
  m_dcPreview.DeleteDC();
  return result;
}

BOOL CPrintPreviewDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  CRect client;
  GetClientRect(&client);
  m_rectPage.SetRect(kMargin, kButtonBand, client.right - kMargin, client.bottom - kMargin);
  // The page's proportions, centred in the space below the buttons.
  const double w = m_dcPreview.GetDeviceCaps(HORZRES), h = m_dcPreview.GetDeviceCaps(VERTRES);
  if (w > 0 && h > 0) {
    const double scale = std::min(m_rectPage.Width() / w, m_rectPage.Height() / h);
    const int pw = std::max(1, (int)(w * scale)), ph = std::max(1, (int)(h * scale));
    const CPoint centre = m_rectPage.CenterPoint();
    m_rectPage.SetRect(centre.x - pw / 2, centre.y - ph / 2, centre.x - pw / 2 + pw, centre.y - ph / 2 + ph);
  }
  ShowPage(std::max<UINT>(m_pInfo->GetMinPage(), 1));
  return TRUE;
}

BOOL CPrintPreviewDialog::ShowPage(UINT page) {
  m_pInfo->m_nCurPage = page;
  m_pView->OnPrepareDC(&m_dcPreview, m_pInfo);
  if (!m_pInfo->m_bContinuePrinting) {
    m_pInfo->m_nCurPage = m_nPage;
    return FALSE;
  }
  m_pInfo->m_rectDraw.SetRect(0, 0, m_dcPreview.GetDeviceCaps(HORZRES), m_dcPreview.GetDeviceCaps(VERTRES));
  m_dcPreview.DPtoLP(&m_pInfo->m_rectDraw);
  if (m_dcPreview.StartPage() < 0) return FALSE;
  m_pView->OnPrepareDC(&m_dcPreview, m_pInfo);
  m_pView->OnPrint(&m_dcPreview, m_pInfo);
  m_dcPreview.EndPage();
  m_nPage = page;
  UpdateControls();
  Invalidate(TRUE);
  return TRUE;
}

BOOL CPrintPreviewDialog::Sink::AddPage(const LX_PAGE& page) {
  CPrintPreviewDialog& d = *m_owner;
  const int w = d.m_rectPage.Width(), h = d.m_rectPage.Height();
  if (w <= 0 || h <= 0 || page.width <= 0 || page.height <= 0) return TRUE;
  d.m_pictureSize = CSize(w, h);
  d.m_picture.assign((size_t)w * h, 0);
  for (int y = 0; y < h; ++y) {
    const DWORD* row = page.pixels + (size_t)((long long)y * page.height / h) * page.width;
    for (int x = 0; x < w; ++x) d.m_picture[(size_t)y * w + x] = row[(long long)x * page.width / w];
  }
  return TRUE;
}

void CPrintPreviewDialog::UpdateControls() {
  CString text;
  text.Format("Page %u", m_nPage);
  SetDlgItemText(AFX_ID_PREVIEW_NUMPAGE, text);
  GetDlgItem(AFX_ID_PREVIEW_PREV)->EnableWindow(m_nPage > m_pInfo->GetMinPage());
  GetDlgItem(AFX_ID_PREVIEW_NEXT)->EnableWindow(m_nPage < m_pInfo->GetMaxPage());
}

void CPrintPreviewDialog::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  CRect below(client.left, kButtonBand - kMargin / 2, client.right, client.bottom);
  dc.FillSolidRect(&below, RGB(128, 128, 128));
  if (m_picture.empty()) return;
  CBitmap bitmap;
  if (!bitmap.CreateBitmap(m_pictureSize.cx, m_pictureSize.cy, 1, 32, m_picture.data())) return;
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  CBitmap* old = memory.SelectObject(&bitmap);
  dc.BitBlt(m_rectPage.left, m_rectPage.top, m_pictureSize.cx, m_pictureSize.cy, &memory, 0, 0, SRCCOPY);
  memory.SelectObject(old);
}

void CPrintPreviewDialog::OnNextPage() {
  if (m_nPage < m_pInfo->GetMaxPage()) ShowPage(m_nPage + 1);
}

void CPrintPreviewDialog::OnPrevPage() {
  if (m_nPage > m_pInfo->GetMinPage()) ShowPage(m_nPage - 1);
}

void CPrintPreviewDialog::OnPrintPages() { EndDialog(IDOK); }
