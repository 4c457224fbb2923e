// The print job of a view.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/user/dialogs/filedialog.h"
#include "platform/user/docview/printinfo.h"
#include "platform/user/docview/printpreview.h"
#include "platform/user/docview/view.h"
#include "platform/user/msgqueue.h"
#include "platform/user/winapp.h"

BOOL CView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }
void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
  CPrintDialog* dialog = info->m_pPD;
  dialog->m_pd.nFromPage = (WORD)info->GetMinPage();
  dialog->m_pd.nToPage = (WORD)info->GetMaxPage();
  if (info->m_bPreview || info->m_bDirect) {
    // BeginPrintCommand may already have put a named printer's context here; the defaults are
    // fetched only when it has not.
    if (!dialog->m_pd.hDC && !dialog->GetDefaults()) {
      AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
      return FALSE;
    }
  } else if (dialog->DoModal() != IDOK) {
    return FALSE;
  }
  if (!dialog->m_pd.hDC) {
    AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
    return FALSE;
  }
  return TRUE;
}

BOOL CView::BeginPrintCommand(CPrintInfo* info) {
  const MSG* msg = GetCurrentMessage();
  // Other commands, such as the ID_FILE_PRINT that the preview sends, leave m_bDirect alone, so
  // DoPreparePrinting shows the dialog.
  if (!msg || msg->message != WM_COMMAND || LOWORD(msg->wParam) != ID_FILE_PRINT_DIRECT) return TRUE;
  const CWinApp* app = AfxGetApp();
  const CCommandLineInfo* command = app ? app->m_pCmdInfo : nullptr;
  if (command && command->m_nShellCommand == CCommandLineInfo::FilePrintTo) {
    info->m_pPD->m_pd.hDC = ::CreateDC(command->m_strDriverName, command->m_strPrinterName, command->m_strPortName,
                                       nullptr);
    if (!info->m_pPD->m_pd.hDC) {
      AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
      return FALSE;
    }
  }
  info->m_bDirect = TRUE;
  return TRUE;
}

BOOL CView::PumpPrintMessages(HDC, int) {
  MSG msg;
  // PM_NOREMOVE leaves the message for AfxPumpMessage to fetch and dispatch; an empty queue ends
  // the loop at once, so printing does not wait here for input.
  while (::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE))
    if (!AfxPumpMessage()) return FALSE;
  return TRUE;
}

void CView::OnFilePrint() {
  CPrintInfo info;
  if (!BeginPrintCommand(&info) || !OnPreparePrinting(&info)) return;
  RunPrintJob(&info, m_pDocument ? (LPCSTR)m_pDocument->GetTitle() : "");
}

void CView::OnFilePrintPreview() {
  CPrintInfo info;
  info.m_bPreview = TRUE;
  if (!OnPreparePrinting(&info)) return;
  CPrintPreviewDialog preview(this, &info);
  // Print starts a fresh job with its own CPrintInfo: the one used here has m_bPreview set, which
  // would skip the print dialog.
  if (preview.DoModal() == IDOK) SendMessage(WM_COMMAND, ID_FILE_PRINT);
}

BOOL CView::RunPrintJob(CPrintInfo* info, LPCSTR docName) {
  // The printer files its pages as PDF: so is the output file named.
  CString output;
  if (info->m_pPD->PrintToFile() && !info->m_bDocObject) {
    CFileDialog dialog(FALSE, "pdf", "Output.pdf", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||");
    // Cancelling here needs no OnEndPrinting, as OnBeginPrinting has not run yet.
    if (dialog.DoModal() != IDOK) return FALSE;
    output = dialog.GetPathName();
  }
  const CString name = docName ? docName : "";
  // DOCINFO holds only pointers, so name and output must outlive StartDoc.
  DOCINFO document{sizeof(DOCINFO), name, output.IsEmpty() ? nullptr : (LPCSTR)output, nullptr, 0};

  CDC dc;
  dc.Attach(info->m_pPD->m_pd.hDC);
  dc.m_bPrinting = TRUE;
  OnBeginPrinting(&dc, info);
  dc.SetAbortProc(PumpPrintMessages);

  CWnd* main = AfxGetMainWnd();
  // EnableWindow returns nonzero when the window was already disabled, so a main window that
  // something else disabled is not enabled at the end.
  const BOOL mainDisabled = main && main->GetSafeHwnd() && !main->EnableWindow(FALSE);
  auto enableMain = [&] {
    if (mainDisabled) main->EnableWindow(TRUE);
  };
  if (dc.StartDoc(&document) == SP_ERROR) {
    enableMain();
    // OnEndPrinting pairs with the OnBeginPrinting above on this path too, while dc still holds
    // the printer context.
    OnEndPrinting(&dc, info);
    dc.Detach();
    AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
    return FALSE;
  }

  BOOL error = FALSE;
  if (info->m_bDocObject) {
    OnPrepareDC(&dc, info);
    OnPrint(&dc, info);
  } else {
    // high is raised to low when it is smaller, because std::clamp needs ordered bounds.
    const UINT low = info->GetMinPage(), high = std::max(info->GetMaxPage(), low);
    const UINT from = std::clamp(info->GetFromPage(), low, high), to = std::clamp(info->GetToPage(), low, high);
    // A range given backwards prints backwards: from 5 to 2 gives step -1 and end 1, so pages 5,
    // 4, 3 and 2.
    const int step = to >= from ? 1 : -1;
    const UINT end = to == 0xFFFF ? 0xFFFF : to + step;
    for (info->m_nCurPage = from; info->m_nCurPage != end; info->m_nCurPage += step) {
      OnPrepareDC(&dc, info);
      if (!info->m_bContinuePrinting) break;
      info->m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
      dc.DPtoLP(&info->m_rectDraw);
      if (dc.StartPage() < 0) {
        error = TRUE;
        break;
      }
      // Prepared again because StartPage may reset the context's attributes; the first call was
      // needed to learn whether to go on and to set the mapping for DPtoLP.
      OnPrepareDC(&dc, info);
      OnPrint(&dc, info);
      // FALSE from the pump means that the application is quitting, and the job is then aborted
      // like one with a failed page.
      if (dc.EndPage() < 0 || !PumpPrintMessages(dc.GetSafeHdc(), 0)) {
        error = TRUE;
        break;
      }
    }
  }
  if (error)
    dc.AbortDoc();
  else
    dc.EndDoc();
  enableMain();
  OnEndPrinting(&dc, info);
  // The handle stays with m_pPD; a CDC that still held it would delete it in its destructor.
  dc.Detach();
  return !error;
}
