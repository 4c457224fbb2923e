#pragma once
// What a view's print job knows about itself while it runs: its print
// dialog (and through it the printer context), the page range and the page
// being printed.
#include "platform/core/geometry.h"
#include "platform/user/dialogs/printdialog.h"

inline constexpr auto ID_FILE_PRINT_SETUP = 57606;
inline constexpr auto ID_FILE_PRINT = 57607;
inline constexpr auto ID_FILE_PRINT_DIRECT = 57608;
inline constexpr auto ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr auto AFX_IDP_FAILED_TO_START_PRINT = 61702;

struct LXAPI CPrintInfo {
  CPrintInfo();
  // Deletes the dialog and the printer context it made.
  ~CPrintInfo();
  CPrintInfo(const CPrintInfo&) = delete;
  CPrintInfo& operator=(const CPrintInfo&) = delete;

  void SetMinPage(UINT page) { m_pPD->m_pd.nMinPage = (WORD)page; }
  void SetMaxPage(UINT page) { m_pPD->m_pd.nMaxPage = (WORD)page; }
  UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
  UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
  // The range asked for; the whole document unless the dialog chose pages.
  UINT GetFromPage() const { return m_pPD->PrintRange() ? m_pPD->m_pd.nFromPage : GetMinPage(); }
  UINT GetToPage() const { return m_pPD->PrintRange() ? m_pPD->m_pd.nToPage : GetMaxPage(); }

  CPrintDialog* m_pPD;
  BOOL m_bDocObject = FALSE;
  BOOL m_bPreview = FALSE;
  BOOL m_bDirect = FALSE;
  BOOL m_bContinuePrinting = TRUE;
  UINT m_nCurPage = 1;
  UINT m_nNumPreviewPages = 0;
  CString m_strPageDesc;
  LPVOID m_lpUserData = nullptr;
  CRect m_rectDraw;
};
