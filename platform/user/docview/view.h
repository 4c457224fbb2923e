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

  // Printing. A job asks OnPreparePrinting (the print dialog through
  // DoPreparePrinting) for its printer, then OnBeginPrinting; each page is
  // OnPrepareDC then OnPrint (OnDraw); OnEndPrinting ends it.
  virtual BOOL OnPreparePrinting(CPrintInfo* info);
  virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
  virtual void OnPrint(CDC* dc, CPrintInfo* info);
  virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
  // The print dialog, or the default printer for a direct print; FALSE
  // when it is cancelled or no printer context can be made.
  BOOL DoPreparePrinting(CPrintInfo* info);
  // The start of a print command: for ID_FILE_PRINT_DIRECT, the printer the
  // application's command line names for FilePrintTo (FALSE, with the
  // framework's prompt, when it cannot be opened), and no print dialog.
  BOOL BeginPrintCommand(CPrintInfo* info);
  // Runs the waiting messages between pages; FALSE when the application quits.
  static BOOL PumpPrintMessages(HDC dc, int code);

  // The view first, then its document.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  CDocument* m_pDocument = nullptr;

protected:
  CView() = default;
  void PostNcDestroy() override;
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnPaint();
  // The print command (ID_FILE_PRINT, or ID_FILE_PRINT_DIRECT without the dialog).
  afx_msg void OnFilePrint();
  // The job's pages in a preview window; its Print button runs ID_FILE_PRINT.
  afx_msg void OnFilePrintPreview();
  // A prepared job on its printer: the output file when printing to a file,
  // then the pages, with the main window disabled. FALSE when it did not
  // print (cancelled, or failed with the framework's prompt).
  BOOL RunPrintJob(CPrintInfo* info, LPCSTR docName);
  DECLARE_MESSAGE_MAP()

  friend class CDocument;
};
