/*
 * Opens a document from a template picked by ChooseTemplate and links it below a parent, when it
 * is a ZEKComDoc. The document starts either empty with a first message or from a path.
 */
#include "lxchart/views/zekdocmanager.h"

#include <cstring>

void ZEKDocManager::OnFileNew() { CDocManager::OnFileNew(); }

CDocTemplate* ZEKDocManager::ChooseTemplate(const char* templateName) {
  if (m_templateList.IsEmpty()) {
    AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
    return nullptr;
  }
  if (m_templateList.GetCount() == 1) return static_cast<CDocTemplate*>(m_templateList.GetHead());
  CDocTemplate* chosen = nullptr;
  for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
    CDocTemplate* t = GetNextDocTemplate(pos);
    CString name;
    t->GetDocString(name, CDocTemplate::fileNewName);
    if (templateName && strcmp(name, templateName) == 0) chosen = t;
  }
  if (!chosen) CDocManager::OnFileNew();
  return chosen;
}

CDocument* ZEKDocManager::OpenChildDocument(const char* templateName, UINT type, WPARAM second, LPARAM third,
                                            ZEKComDoc* parent) {
  CDocTemplate* t = ChooseTemplate(templateName);
  if (!t) return nullptr;
  CDocument* doc = t->OpenDocumentFile(nullptr, TRUE);
  // A document of another class stays open, but is neither linked nor returned.
  if (!doc || !doc->IsKindOf(RUNTIME_CLASS(ZEKComDoc))) return nullptr;
  auto* child = static_cast<ZEKComDoc*>(doc);
  child->SetParentDoc(parent);
  // The parent is set before the message, so its handler can already call NotifyParent. The child
  // joins the parent's list only afterwards, so a NotifyChildren call made meanwhile does not
  // reach it.
  child->ProcessComMessage(type, second, third);
  if (parent) parent->AddChildDoc(child);
  return doc;
}

void ZEKDocManager::OpenChildDocumentFile(const char* templateName, const char* path, ZEKComDoc* parent) {
  CDocTemplate* t = ChooseTemplate(templateName);
  if (!t) return;
  // A new document has no parent while it loads, so NotifyParent called from its OnOpenDocument
  // answers 0.
  CDocument* doc = t->OpenDocumentFile(path, TRUE);
  if (!doc || !doc->IsKindOf(RUNTIME_CLASS(ZEKComDoc))) return;
  auto* child = static_cast<ZEKComDoc*>(doc);
  child->SetParentDoc(parent);
  if (parent) parent->AddChildDoc(child);
}
