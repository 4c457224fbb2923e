#pragma once
// CDocManager: the application's list of document templates and the
// new-document command that picks one of them.
#include "platform/user/docview/doctemplate.h"

class LXAPI CDocManager : public CObject {
  DECLARE_DYNAMIC(CDocManager)
public:
  CDocManager() = default;
  // Deletes the templates (and closes what they still hold open).
  ~CDocManager() override;
  CDocManager(const CDocManager&) = delete;
  CDocManager& operator=(const CDocManager&) = delete;

  // The manager owns the template from now on.
  virtual void AddDocTemplate(CDocTemplate* docTemplate);
  virtual POSITION GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }
  virtual CDocTemplate* GetNextDocTemplate(POSITION& pos) const {
    return static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
  }
  virtual int GetOpenDocumentCount();
  virtual void CloseAllDocuments(BOOL endSession);
  // No template: the failed-to-create prompt. One template: a new document
  // of it. Several: the user picks one by its file-new name in a list.
  virtual void OnFileNew();

  CPtrList m_templateList;
};
