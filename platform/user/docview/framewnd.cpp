#include "platform/user/docview/framewnd.h"

#include "platform/user/docview/doctemplate.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_CLOSE()
  ON_WM_SETFOCUS()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
  m_nIDHelp = resourceId;
  return CreateEx(0, nullptr, "", style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                  parent ? parent->m_hWnd : nullptr, nullptr, context);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  auto* context = static_cast<CCreateContext*>(cs->lpCreateParams);
  return OnCreateClient(cs, context) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
  if (context && context->m_pNewViewClass) return CreateView(context) != nullptr;
  return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
  if (!context || !context->m_pNewViewClass || !context->m_pNewViewClass->IsDerivedFrom(RUNTIME_CLASS(CWnd)))
    return nullptr;
  CObject* object = context->m_pNewViewClass->CreateObject();
  if (!object) return nullptr;
  auto* wnd = static_cast<CWnd*>(object);
  CRect client;
  GetClientRect(&client);
  // A failed creation has already deleted a self-deleting view.
  if (!wnd->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, this, id, context)) return nullptr;
  if (wnd->IsKindOf(RUNTIME_CLASS(CView)) && !m_pViewActive) m_pViewActive = static_cast<CView*>(wnd);
  return wnd;
}

CDocument* CFrameWnd::GetActiveDocument() const { return m_pViewActive ? m_pViewActive->GetDocument() : nullptr; }

void CFrameWnd::InitialUpdateFrame(CDocument* doc, BOOL makeVisible) {
  if (doc) {
    SetWindowText(doc->GetTitle());
    for (POSITION pos = doc->GetFirstViewPosition(); pos;) {
      CView* view = doc->GetNextView(pos);
      if (view->GetParentFrame() == this) view->OnInitialUpdate();
    }
  }
  if (makeVisible) ShowWindow(SW_SHOW);
}

void CFrameWnd::OnSize(UINT, int cx, int cy) {
  if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST)) pane->MoveWindow(0, 0, cx, cy);
}

void CFrameWnd::OnClose() {
  CDocument* doc = GetActiveDocument();
  if (doc) {
    // The last frame of a document closes the document, which destroys it.
    for (POSITION pos = doc->GetFirstViewPosition(); pos;)
      if (doc->GetNextView(pos)->GetParentFrame() != this) {
        DestroyWindow();
        return;
      }
    doc->OnCloseDocument();
    return;
  }
  DestroyWindow();
}

void CFrameWnd::OnSetFocus(CWnd*) {
  if (m_pViewActive && m_pViewActive->GetSafeHwnd()) m_pViewActive->SetFocus();
}

void CFrameWnd::OnDestroy() { m_pViewActive = nullptr; }

void CFrameWnd::PostNcDestroy() { delete this; }
