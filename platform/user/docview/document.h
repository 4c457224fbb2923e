#pragma once
// CDocument: the data side of the document/view framework. A document knows
// its views, its template, its title and path, and reads and writes itself
// through Serialize on an archive of its file.
#include "platform/core/archive.h"
#include "platform/core/cstring.h"
#include "platform/core/lists.h"
#include "platform/user/msgmap.h"

class CDocTemplate;
class CView;

// Framework prompts (string-table ids).
inline constexpr auto AFX_IDP_FAILED_TO_OPEN_DOC = 61697;
inline constexpr auto AFX_IDP_FAILED_TO_SAVE_DOC = 61698;
inline constexpr auto AFX_IDP_FAILED_TO_CREATE_DOC = 61700;

// The largest document file that OnOpenDocument reads.
inline constexpr auto LX_MAX_DOCUMENT_FILE = (256u * 1024u * 1024u);

class LXAPI CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)
public:
  CDocument();
  ~CDocument() override;
  CDocument(const CDocument&) = delete;
  CDocument& operator=(const CDocument&) = delete;

  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(LPCTSTR title);
  const CString& GetPathName() const { return m_strPathName; }
  // The title becomes the file-name part of the path.
  virtual void SetPathName(LPCTSTR path, BOOL addToMRU = TRUE);
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

  void AddView(CView* view);
  // A document without views and with m_bAutoDelete set closes itself.
  void RemoveView(CView* view);
  POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
  CView* GetNextView(POSITION& pos) const { return static_cast<CView*>(m_viewList.GetNext(pos)); }
  // OnUpdate of every view but the sender.
  void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

  virtual void DeleteContents() {}
  virtual BOOL OnNewDocument();
  // Only a regular file of at most LX_MAX_DOCUMENT_FILE bytes is read; any
  // failure is reported with a message box and answers FALSE.
  virtual BOOL OnOpenDocument(LPCTSTR path);
  virtual BOOL OnSaveDocument(LPCTSTR path);
  // Destroys the frames of the views, empties the document and, with
  // m_bAutoDelete, deletes it.
  virtual void OnCloseDocument();
  virtual void OnChangedViewList();

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  CString m_strTitle;
  CString m_strPathName;
  CDocTemplate* m_pDocTemplate = nullptr;
  CPtrList m_viewList;
  BOOL m_bModified = FALSE;
  BOOL m_bAutoDelete = TRUE;

private:
  BOOL m_bClosing = FALSE;
};
