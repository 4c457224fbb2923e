/*
 * Ties a view window to its document: creation joins it, painting goes through OnPrepareDC to
 * OnDraw, and destroying the window deletes the object, whose destructor leaves the document.
 */
#include "platform/user/docview/view.h"

#include "platform/user/docview/framewnd.h"
#include "platform/user/docview/printinfo.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
  ON_WM_CREATE()
  ON_WM_PAINT()
END_MESSAGE_MAP()

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

CFrameWnd* CView::GetParentFrame() const {
  for (CWnd* wnd = GetParent(); wnd; wnd = wnd->GetParent())
    if (wnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(wnd);
  return nullptr;
}

int CView::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  // lpCreateParams must be null or point to a CCreateContext, as the cast cannot check it.
  auto* context = static_cast<CCreateContext*>(cs->lpCreateParams);
  if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
  return 0;
}

void CView::OnPaint() {
  CPaintDC dc(this);
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

// For a job with a maximum of 0xFFFF, page 1 sets m_bContinuePrinting and page 2 clears it, which
// ends the loop in RunPrintJob.
void CView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  // A job of unknown length prints one page.
  if (dc && dc->IsPrinting() && info) info->m_bContinuePrinting = info->GetMaxPage() != 0xFFFF || info->m_nCurPage == 1;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// A view must therefore be made with new, and nothing may touch it after this call.
void CView::PostNcDestroy() { delete this; }
