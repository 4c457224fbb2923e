#pragma once
// Property sheets: pages (propertypage.h) shown one at a time, under a row of
// tabs with OK, Cancel and Apply, or, in wizard mode, without tabs and with
// Back, Next (or Finish) and Cancel. Pages are made when first shown; a page
// may be added or removed while the sheet is open. Modal with DoModal, which
// answers IDOK, IDCANCEL or (wizards) ID_WIZFINISH.
#include <vector>

#include "platform/user/controls/tabctrl.h"
#include "platform/user/dialogs/propertypage.h"

inline constexpr auto PSH_PROPTITLE = 0x00000001u;
inline constexpr auto PSH_WIZARD = 0x00000020u;
inline constexpr auto PSH_NOAPPLYNOW = 0x00000080u;
inline constexpr auto PSH_HASHELP = 0x00000200u;

inline constexpr auto PSWIZB_BACK = 0x00000001u;
inline constexpr auto PSWIZB_NEXT = 0x00000002u;
inline constexpr auto PSWIZB_FINISH = 0x00000004u;
inline constexpr auto PSWIZB_DISABLEDFINISH = 0x00000008u;

inline constexpr auto PSBTN_BACK = 0;
inline constexpr auto PSBTN_NEXT = 1;
inline constexpr auto PSBTN_FINISH = 2;
inline constexpr auto PSBTN_OK = 3;
inline constexpr auto PSBTN_APPLYNOW = 4;
inline constexpr auto PSBTN_CANCEL = 5;
inline constexpr auto PSBTN_HELP = 6;

// Identifiers of the sheet's own controls.
inline constexpr auto AFX_IDC_TAB_CONTROL = 0x3020;
inline constexpr auto ID_APPLY_NOW = 0x3021;
inline constexpr auto ID_WIZBACK = 0x3023;
inline constexpr auto ID_WIZNEXT = 0x3024;
inline constexpr auto ID_WIZFINISH = 0x3025;
inline constexpr auto IDHELP = 9;

// What the sheet is built with: PSH_ flags and the page shown first.
struct LxPropSheetHeader {
  DWORD dwFlags = 0;
  UINT nStartPage = 0;
};

class LXAPI CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)
public:
  CPropertySheet() = default;
  explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
  explicit CPropertySheet(LPCTSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);
  ~CPropertySheet() override;

  // -1 when there is no page or the first page's template cannot be made.
  virtual INT_PTR DoModal();
  // Modeless; the sheet stays until DestroyWindow.
  BOOL Create(CWnd* parent = nullptr, DWORD style = (DWORD)-1, DWORD exStyle = 0);
  void EndDialog(int result);
  virtual BOOL OnInitDialog();

  void AddPage(CPropertyPage* page);
  void RemovePage(CPropertyPage* page);
  void RemovePage(int index);
  int GetPageCount() const { return (int)m_pages.size(); }
  CPropertyPage* GetPage(int index) const;
  int GetPageIndex(CPropertyPage* page) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const { return m_nActive; }
  // The page leaves only when its OnKillActive agrees and the new one's OnSetActive does.
  BOOL SetActivePage(int index);
  BOOL SetActivePage(CPropertyPage* page);
  // PSH_PROPTITLE makes it "Properties for <text>".
  void SetTitle(LPCTSTR text, UINT style = 0);
  CTabCtrl* GetTabControl() const;
  // Tabs always stand in one row, the unstacked form.
  void EnableStackedTabs(BOOL) {}

  // Before the sheet is shown.
  void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
  BOOL IsWizard() const { return (m_psh.dwFlags & PSH_WIZARD) != 0; }
  // PSWIZB_ flags: Back and Next enabled, Finish shown in Next's place.
  void SetWizardButtons(DWORD flags);
  void SetFinishText(LPCTSTR text);
  // Presses one of the sheet's buttons (PSBTN_).
  BOOL PressButton(int button);

  BOOL PreTranslateMessage(MSG* msg) override;

  CWnd* m_pParentWnd = nullptr;
  LxPropSheetHeader m_psh;

protected:
  afx_msg void OnOK();
  afx_msg void OnCancel();
  afx_msg void OnApplyNow();
  afx_msg void OnWizardBack();
  afx_msg void OnWizardNext();
  afx_msg void OnWizardFinish();
  afx_msg void OnClose();
  afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  afx_msg void OnTabChanging(NMHDR* header, LRESULT* result);
  afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);

  DECLARE_MESSAGE_MAP()

private:
  friend class CPropertyPage;
  void PageModified();
  void CancelToClose();
  BOOL CreateSheetWindow(HWND owner, DWORD style, DWORD exStyle);
  void CreateButtons(HFONT font);
  void Layout();
  // Makes the page current, asking the old one first when askOld is set.
  BOOL Activate(int index, BOOL askOld);
  BOOL MakePage(CPropertyPage* page);
  void FocusPage(CPropertyPage* page);
  void ShowWizardButtons();
  void MoveFocus(HWND from, BOOL previous);
  HWND OwnerWindow() const;
  HWND Button(int id) const { return m_hWnd ? ::GetDlgItem(m_hWnd, id) : nullptr; }
  int WizardTarget(LRESULT answer, int step) const;

  std::vector<CPropertyPage*> m_pages;
  int m_nActive = -1;
  CString m_strCaption;
  CTabCtrl m_wndTab;
  DWORD m_dwWizButtons = PSWIZB_BACK | PSWIZB_NEXT;
  CString m_strFinishText;
  BOOL m_bModal = FALSE;
  CRect m_pageRect;  // where pages stand, in sheet client pixels
  HFONT m_hFont = nullptr;  // the sheet's and its buttons' font
};
