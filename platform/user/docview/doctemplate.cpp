#include "platform/user/docview/doctemplate.h"

#include <cstring>

#include "platform/core/msgbox.h"
#include "platform/user/docview/framewnd.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass,
                           CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass) {}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate() {
  if (m_strDocStrings.IsEmpty() && m_nIDResource) m_strDocStrings.LoadString(m_nIDResource);
}

BOOL CDocTemplate::GetDocString(CString& out, DocStringIndex index) const {
  out.Empty();
  const char* s = m_strDocStrings;
  for (int field = 0; field < (int)index; ++field) {
    s = strchr(s, '\n');
    if (!s) return FALSE;
    ++s;
  }
  const char* end = strchr(s, '\n');
  out = end ? CString(s, (int)(end - s)) : CString(s);
  return !out.IsEmpty();
}

void CDocTemplate::AddDocument(CDocument* doc) { doc->m_pDocTemplate = this; }

void CDocTemplate::RemoveDocument(CDocument* doc) { doc->m_pDocTemplate = nullptr; }

CDocument* CDocTemplate::CreateNewDocument() {
  if (!m_pDocClass || !m_pDocClass->IsDerivedFrom(RUNTIME_CLASS(CDocument))) return nullptr;
  auto* doc = static_cast<CDocument*>(m_pDocClass->CreateObject());
  if (doc) AddDocument(doc);
  return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd*) {
  if (!m_pFrameClass || !m_pFrameClass->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd))) return nullptr;
  auto* frame = static_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
  if (!frame) return nullptr;
  CCreateContext context;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pCurrentDoc = doc;
  context.m_pNewDocTemplate = this;
  context.m_pCurrentFrame = frame;
  // A frame whose creation fails has deleted itself.
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW, nullptr, &context)) return nullptr;
  return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible) {
  if (frame) frame->InitialUpdateFrame(doc, makeVisible);
}

void CDocTemplate::CloseAllDocuments(BOOL) {
  for (POSITION pos = GetFirstDocPosition(); pos; pos = GetFirstDocPosition()) {
    CDocument* doc = GetNextDoc(pos);
    doc->OnCloseDocument();
    // A document that does not delete itself still leaves the template.
    for (POSITION p = GetFirstDocPosition(); p;)
      if (GetNextDoc(p) == doc) {
        RemoveDocument(doc);
        break;
      }
  }
}

CMultiDocTemplate::CMultiDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass,
                                     CRuntimeClass* viewClass)
    : CDocTemplate(resourceId, docClass, frameClass, viewClass) {
  LoadTemplate();
}

CMultiDocTemplate::~CMultiDocTemplate() {
  // Documents left open no longer point at their template.
  for (POSITION pos = m_docList.GetHeadPosition(); pos;) static_cast<CDocument*>(m_docList.GetNext(pos))->m_pDocTemplate = nullptr;
}

void CMultiDocTemplate::AddDocument(CDocument* doc) {
  CDocTemplate::AddDocument(doc);
  if (!m_docList.Find(doc)) m_docList.AddTail(doc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* doc) {
  CDocTemplate::RemoveDocument(doc);
  if (POSITION pos = m_docList.Find(doc)) m_docList.RemoveAt(pos);
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* doc) {
  CString name;
  if (!GetDocString(name, docName)) name = "Untitled";
  CString title;
  title.Format("%s%u", (const char*)name, m_nUntitledCount + 1);
  doc->SetTitle(title);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR path, BOOL makeVisible) {
  CDocument* doc = CreateNewDocument();
  if (!doc) {
    AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
    return nullptr;
  }
  // The document must outlive a frame that fails or closes before the end.
  BOOL autoDelete = doc->m_bAutoDelete;
  doc->m_bAutoDelete = FALSE;
  CFrameWnd* frame = nullptr;
  if (m_pFrameClass) {
    frame = CreateNewFrame(doc, nullptr);
    if (!frame) {
      doc->m_bAutoDelete = autoDelete;
      AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
      delete doc;
      return nullptr;
    }
  }
  BOOL ok;
  if (!path) {
    SetDefaultTitle(doc);
    ok = doc->OnNewDocument();
    if (ok) ++m_nUntitledCount;
  } else {
    ok = doc->OnOpenDocument(path);
    if (ok) doc->SetPathName(path);
  }
  doc->m_bAutoDelete = autoDelete;
  if (!ok) {
    if (frame) frame->DestroyWindow();
    // Destroying the frame closed an auto-deleting document already.
    if (frame && autoDelete) return nullptr;
    delete doc;
    return nullptr;
  }
  InitialUpdateFrame(frame, doc, makeVisible);
  return doc;
}
