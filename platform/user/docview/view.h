#pragma once
// CView: a child window that shows a document. Views delete themselves when
// their window is destroyed and leave their document as they go.
#include "platform/user/docview/document.h"
#include "platform/user/wnd.h"

class CDocTemplate;
class CFrameWnd;
struct CPrintInfo;

// What a frame needs to make its view: passed as the creation parameter.
struct CCreateContext {
  CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};

class LXAPI CView : public CWnd {
  DECLARE_DYNAMIC(CView)
public:
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }
  CFrameWnd* GetParentFrame() const;

  virtual void OnDraw(CDC* dc) = 0;
  virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
  // Calls OnUpdate(NULL, 0, NULL).
  virtual void OnInitialUpdate();
  // Base: the whole view is invalidated.
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);

  // The view first, then its document.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  CDocument* m_pDocument = nullptr;

protected:
  CView() = default;
  void PostNcDestroy() override;
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

  friend class CDocument;
};
