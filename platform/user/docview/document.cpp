#include "platform/user/docview/document.h"

#include <sys/stat.h>

#include "platform/core/msgbox.h"
#include "platform/core/path.h"
#include "platform/core/replacingfile.h"
#include "platform/user/docview/doctemplate.h"
#include "platform/user/docview/framewnd.h"
#include "platform/user/docview/view.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::CDocument() = default;

CDocument::~CDocument() {
  // Views still open lose their document rather than point at a dead one.
  for (POSITION pos = m_viewList.GetHeadPosition(); pos;) static_cast<CView*>(m_viewList.GetNext(pos))->m_pDocument = nullptr;
  m_viewList.RemoveAll();
  if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR title) { m_strTitle = title ? title : ""; }

void CDocument::SetPathName(LPCTSTR path, BOOL) {
  m_strPathName = path ? path : "";
  SetTitle(PathFindFileNameA(m_strPathName));
}

void CDocument::AddView(CView* view) {
  if (!view || m_viewList.Find(view)) return;
  m_viewList.AddTail(view);
  view->m_pDocument = this;
  OnChangedViewList();
}

void CDocument::RemoveView(CView* view) {
  POSITION pos = view ? m_viewList.Find(view) : nullptr;
  if (!pos) return;
  m_viewList.RemoveAt(pos);
  view->m_pDocument = nullptr;
  OnChangedViewList();
}

void CDocument::OnChangedViewList() {
  if (m_bAutoDelete && m_viewList.IsEmpty() && !m_bClosing) OnCloseDocument();
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
  for (POSITION pos = m_viewList.GetHeadPosition(); pos;) {
    CView* view = GetNextView(pos);
    if (view != sender) view->OnUpdate(sender, hint, hintObject);
  }
}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR path) {
  struct stat st {};
  // A device, pipe or directory named as a document is refused before it is
  // opened: opening a pipe could block and a device never ends.
  if (!path || stat(path, &st) != 0 || !S_ISREG(st.st_mode) || (unsigned long long)st.st_size > LX_MAX_DOCUMENT_FILE) {
    AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
    AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  DeleteContents();
  try {
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    ar.m_pDocument = this;
    Serialize(ar);
    ar.Close();
  } catch (CException* e) {
    e->Delete();
    file.Abort();
    DeleteContents();
    AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR path) {
  // Written beside the file and put in its place once complete: a save that
  // fails leaves the document's file as it was.
  LxReplacingFile file;
  if (!path || !file.Open(path)) {
    AfxMessageBox(AFX_IDP_FAILED_TO_SAVE_DOC);
    return FALSE;
  }
  try {
    CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
    ar.m_pDocument = this;
    Serialize(ar);
    ar.Close();
    file.Commit();
  } catch (CException* e) {
    e->Delete();
    file.Abort();
    AfxMessageBox(AFX_IDP_FAILED_TO_SAVE_DOC);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::OnCloseDocument() {
  // Destroying the frames removes the views one by one; the flag keeps the
  // last of them from closing the document a second time.
  m_bClosing = TRUE;
  while (!m_viewList.IsEmpty()) {
    CView* view = static_cast<CView*>(m_viewList.GetHead());
    CWnd* frame = view->GetParentFrame();
    if (frame)
      frame->DestroyWindow();
    else
      view->DestroyWindow();
    if (!m_viewList.IsEmpty() && m_viewList.GetHead() == view) RemoveView(view);
  }
  m_bClosing = FALSE;
  DeleteContents();
  if (m_bAutoDelete) delete this;
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
