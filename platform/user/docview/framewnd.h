#pragma once
// CFrameWnd: the top-level window around a document's view. It makes the
// view from its creation context, keeps it filling the client area, passes
// the keyboard focus on to it (when the frame is activated again, after a
// modal dialog for one) and closes the document when its last frame closes.
#include "platform/user/docview/view.h"

// Identifier of the view inside its frame.
inline constexpr auto AFX_IDW_PANE_FIRST = 0xE900;

class LXAPI CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)
public:
  CFrameWnd() = default;

  // An overlapped window with the context's view (resourceId is kept for
  // the frame's strings; the title comes from the document).
  virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW, CWnd* parent = nullptr,
                         CCreateContext* context = nullptr);
  // A view of the context's class as the child AFX_IDW_PANE_FIRST.
  CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
  // Initial update of the views of the document in this frame, then shown when asked.
  virtual void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);
  CView* GetActiveView() const { return m_pViewActive; }
  void SetActiveView(CView* view) { m_pViewActive = view; }
  CDocument* GetActiveDocument() const;

  UINT m_nIDHelp = 0;

protected:
  virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
  void PostNcDestroy() override;
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnClose();
  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

  CView* m_pViewActive = nullptr;
};
