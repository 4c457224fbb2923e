#pragma once
// Document templates: which document, frame and view classes make up one
// kind of document, with the kind's strings. CMultiDocTemplate keeps any
// number of open documents, each in its own frame.
#include "platform/user/docview/document.h"

class CFrameWnd;

class LXAPI CDocTemplate : public CCmdTarget {
  DECLARE_DYNAMIC(CDocTemplate)
public:
  enum DocStringIndex {
    windowTitle = 0, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName
  };

  ~CDocTemplate() override;
  CDocTemplate(const CDocTemplate&) = delete;
  CDocTemplate& operator=(const CDocTemplate&) = delete;

  // The '\n'-separated field of m_strDocStrings; FALSE when it is missing or empty.
  virtual BOOL GetDocString(CString& out, DocStringIndex index) const;
  // Reads m_strDocStrings from the string resourceId when it is still empty.
  virtual void LoadTemplate();

  virtual POSITION GetFirstDocPosition() const = 0;
  virtual CDocument* GetNextDoc(POSITION& pos) const = 0;
  virtual void AddDocument(CDocument* doc);
  virtual void RemoveDocument(CDocument* doc);
  // A new document of the template's class, added to the template; NULL
  // when the class cannot be created or is no document.
  virtual CDocument* CreateNewDocument();
  // A frame with the template's view on the document; NULL without a frame
  // class or when the frame cannot be made.
  virtual CFrameWnd* CreateNewFrame(CDocument* doc, CFrameWnd* other);
  virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible = TRUE);
  virtual void SetDefaultTitle(CDocument* doc) = 0;
  // A NULL path makes a new document, any other opens that file.
  virtual CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE) = 0;
  virtual void CloseAllDocuments(BOOL endSession);

  UINT m_nIDResource;
  CRuntimeClass* m_pDocClass;
  CRuntimeClass* m_pFrameClass;
  CRuntimeClass* m_pViewClass;
  CString m_strDocStrings;

protected:
  CDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass);
};

class LXAPI CMultiDocTemplate : public CDocTemplate {
  DECLARE_DYNAMIC(CMultiDocTemplate)
public:
  CMultiDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass);
  ~CMultiDocTemplate() override;

  POSITION GetFirstDocPosition() const override { return m_docList.GetHeadPosition(); }
  CDocument* GetNextDoc(POSITION& pos) const override { return static_cast<CDocument*>(m_docList.GetNext(pos)); }
  void AddDocument(CDocument* doc) override;
  void RemoveDocument(CDocument* doc) override;
  // The document name (or "Untitled") followed by a running number.
  void SetDefaultTitle(CDocument* doc) override;
  CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE) override;

  CPtrList m_docList;
  UINT m_nUntitledCount = 0;
};
