#pragma once
// Print preview: the pages of a view's print job as the printer would print
// them, one at a time, in a modal window with Print, Next Page, Prev Page
// and Close. The job's OnBeginPrinting runs when the preview opens and its
// OnEndPrinting when it closes; each page shown is printed into a raster at
// the printer's resolution (never on the printer itself) and shrunk to fit.
#include <vector>

#include "platform/gdi/printer.h"
#include "platform/user/dialogs/dialog.h"

inline constexpr auto AFX_ID_PREVIEW_CLOSE = 0xE300;
inline constexpr auto AFX_ID_PREVIEW_NUMPAGE = 0xE301;
inline constexpr auto AFX_ID_PREVIEW_NEXT = 0xE302;
inline constexpr auto AFX_ID_PREVIEW_PREV = 0xE303;
inline constexpr auto AFX_ID_PREVIEW_PRINT = 0xE304;

class CView;
struct CPrintInfo;

class LXAPI CPrintPreviewDialog : public CDialog {
public:
  // The job of `view` prepared in `info` (its printer context included).
  CPrintPreviewDialog(CView* view, CPrintInfo* info);
  ~CPrintPreviewDialog() override;

  // IDOK when the user chose Print, IDCANCEL on Close, -1 when the preview cannot be made.
  INT_PTR DoModal() override;
  UINT GetCurrentPage() const { return m_nPage; }
  // Where the page is shown in the client area.
  CRect GetPageRect() const { return m_rectPage; }

protected:
  BOOL OnInitDialog() override;
  afx_msg void OnPaint();
  afx_msg void OnNextPage();
  afx_msg void OnPrevPage();
  afx_msg void OnPrintPages();
  DECLARE_MESSAGE_MAP()

private:
  // Keeps the last page printed, shrunk to the page rectangle.
  class Sink : public CPageSink {
  public:
    explicit Sink(CPrintPreviewDialog* owner) : m_owner(owner) {}
    BOOL BeginDocument(LPCSTR, LPCSTR) override { return TRUE; }
    BOOL AddPage(const LX_PAGE& page) override;
    BOOL EndDocument() override { return TRUE; }
    void AbortDocument() override {}

  private:
    CPrintPreviewDialog* m_owner;
  };

  // Prints the page into the preview; FALSE when the job has no such page.
  BOOL ShowPage(UINT page);
  void UpdateControls();

  CView* m_pView;
  CPrintInfo* m_pInfo;
  Sink m_sink;
  CDC m_dcPreview;
  UINT m_nPage = 1;
  CRect m_rectPage;
  std::vector<DWORD> m_picture;
  CSize m_pictureSize;
};
