/*
 * Runs a dialog of several pages, modal or modeless, with tabs or as a wizard. CreateSheetWindow
 * makes the window hidden and sends WM_INITDIALOG, whose handler makes the starting page, sizes
 * the sheet for the largest page and calls Activate. Later page changes, whether from tabs, wizard
 * buttons, keys or code, go through Activate too. Buttons, Enter, Escape and closing arrive as
 * WM_COMMAND; their handlers ask the pages before they call EndDialog. The page list holds plain
 * pointers, and wizard mode has to be set before the window is made.
 */
#include "platform/user/dialogs/propertysheet.h"

#include <algorithm>

#include "platform/user/input.h"
#include "platform/user/windowtable.h"
#include "platform/user/winapp.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
  ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
  ON_COMMAND(ID_WIZBACK, OnWizardBack)
  ON_COMMAND(ID_WIZNEXT, OnWizardNext)
  ON_COMMAND(ID_WIZFINISH, OnWizardFinish)
  ON_WM_CLOSE()
  ON_NOTIFY(TCN_SELCHANGING, AFX_IDC_TAB_CONTROL, OnTabChanging)
  ON_NOTIFY(TCN_SELCHANGE, AFX_IDC_TAB_CONTROL, OnTabChanged)
END_MESSAGE_MAP()

namespace {

// Pixels, used as they stand and not scaled with the font, unlike the page size, which comes from
// dialog units.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;

// Has no WS_VISIBLE: Create adds it for its default style, and DoModal shows the window itself
// once it is ready.
constexpr DWORD kSheetStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK;

}  // namespace

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage) : m_pParentWnd(parent) {
  m_strCaption.LoadString(captionId);
  m_psh.nStartPage = selectPage;
}

CPropertySheet::CPropertySheet(LPCTSTR caption, CWnd* parent, UINT selectPage) : m_pParentWnd(parent) {
  m_strCaption = caption ? caption : "";
  m_psh.nStartPage = selectPage;
}

// Pages are often members of a derived sheet, gone by the time this runs: they are not touched here.
CPropertySheet::~CPropertySheet() {
  // The window goes first, while the font its buttons use still exists.
  if (m_hWnd) DestroyWindow();
  if (m_hFont) DeleteObject(m_hFont);
}

// The owner is the top-level window, not the child given as parent, so that DoModal disables all
// of it. The sheet may itself be the main window; then it has no owner.
HWND CPropertySheet::OwnerWindow() const {
  CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  if (!parent || !parent->m_hWnd || parent == this) return nullptr;
  HWND top = lxuser::TopLevelOf(parent->m_hWnd);
  return top ? top : parent->m_hWnd;
}

// Success is judged by the active page, not by the answer to WM_INITDIALOG. If the starting page
// could not be made or its OnSetActive refused, no active page has a window, and the half-built
// sheet is destroyed. WS_VISIBLE is held back so that nothing shows while the layout is under way.
BOOL CPropertySheet::CreateSheetWindow(HWND owner, DWORD style, DWORD exStyle) {
  if (m_pages.empty()) return FALSE;
  CREATESTRUCT cs{nullptr, nullptr, nullptr, owner, 200, 300, 0, 0, (LONG)(style & ~WS_VISIBLE), m_strCaption,
                  "#32770", exStyle | WS_EX_CONTROLPARENT};
  if (!lxuser::CreateWindowFor(this, cs)) return FALSE;
  SendMessage(WM_INITDIALOG);
  CPropertyPage* page = GetActivePage();
  if (!page || !page->m_hWnd) {
    DestroyWindow();
    return FALSE;
  }
  return TRUE;
}

INT_PTR CPropertySheet::DoModal() {
  HWND owner = OwnerWindow();
  BOOL disabledOwner = owner && ::IsWindowEnabled(owner);
  if (disabledOwner) ::EnableWindow(owner, FALSE);
  m_bModal = TRUE;
  // Reset before the window is made, so that an EndDialog called while the sheet initialises is
  // noticed below and the loop is not entered.
  m_nModalResult = -1;
  if (!CreateSheetWindow(owner, kSheetStyle, 0)) {
    m_bModal = FALSE;
    if (disabledOwner) ::EnableWindow(owner, TRUE);
    return -1;
  }
  if (m_bModal && m_nModalResult == -1) {
    ShowWindow(SW_SHOW);
    FocusPage(GetActivePage());
    RunModalLoop();
  }
  // The owner is enabled before the sheet disappears: a disabled window cannot be activated, and
  // some other window could come to the front instead.
  if (disabledOwner) ::EnableWindow(owner, TRUE);
  if (owner && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(owner);
  if (m_hWnd) {
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    DestroyWindow();
  }
  m_bModal = FALSE;
  // Pages can outlive the sheet, so their pointers to it are dropped. MakePage sets them again if
  // the sheet is run once more.
  for (CPropertyPage* page : m_pages) page->m_pSheet = nullptr;
  return m_nModalResult;
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD exStyle) {
  if (parent) m_pParentWnd = parent;
  if (style == (DWORD)-1) style = kSheetStyle | WS_VISIBLE;
  if (!CreateSheetWindow(OwnerWindow(), style, exStyle)) return FALSE;
  // The window is still hidden at this point, whatever the style says. Without WS_VISIBLE in the
  // style, showing it is up to the caller.
  if (style & WS_VISIBLE) {
    ShowWindow(SW_SHOW);
    FocusPage(GetActivePage());
  }
  return TRUE;
}

// A modal sheet only leaves its loop here and DoModal destroys the window afterwards. A modeless
// one is destroyed at once, so the handlers make this call their last step.
void CPropertySheet::EndDialog(int result) {
  m_nModalResult = result;
  if (m_bModal)
    EndModalLoop(result);
  else if (m_hWnd)
    DestroyWindow();
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

// The order matters: the first page must exist before its font and dialog units can be used, the
// buttons before Layout places them, and the final size before CenterWindow.
BOOL CPropertySheet::OnInitDialog() {
  if (m_pages.empty()) return FALSE;
  if (!IsWizard())
    m_wndTab.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, CRect(0, 0, 10, 10), this,
                    AFX_IDC_TAB_CONTROL);
  // A start page out of range moves to the nearest end: with 3 pages, 5 becomes 2.
  int start = std::clamp((int)m_psh.nStartPage, 0, (int)m_pages.size() - 1);
  CPropertyPage* first = m_pages[(size_t)start];
  if (!MakePage(first)) return FALSE;
  // The sheet keeps a copy of the page's font: the page's own goes with the
  // page, and pages come and go while the sheet and its buttons stay.
  HFONT pageFont = (HFONT)first->SendMessage(WM_GETFONT);
  LOGFONT logFont{};
  if (m_hFont) DeleteObject(m_hFont);
  m_hFont = pageFont && GetObject(pageFont, sizeof logFont, &logFont) ? CreateFontIndirect(&logFont) : nullptr;
  HFONT font = m_hFont ? m_hFont : pageFont;
  SendMessage(WM_SETFONT, (WPARAM)font, FALSE);
  if (m_wndTab.m_hWnd) m_wndTab.SendMessage(WM_SETFONT, (WPARAM)font, FALSE);
  CreateButtons(font);

  // Room for the largest page, in the first page's dialog units.
  CSize largest(0, 0);
  for (CPropertyPage* page : m_pages) {
    CSize units;
    // A page whose template cannot be loaded does not count towards the size.
    if (!page->TemplateSize(units)) continue;
    CRect r(0, 0, units.cx, units.cy);
    first->MapDialogRect(&r);
    largest.cx = std::max(largest.cx, (LONG)r.Width());
    largest.cy = std::max(largest.cy, (LONG)r.Height());
  }
  m_pageRect = CRect(kMargin, kMargin, kMargin + largest.cx, kMargin + largest.cy);
  if (m_wndTab.m_hWnd) {
    for (size_t n = 0; n < m_pages.size(); ++n) m_wndTab.InsertItem((int)n, m_pages[n]->GetCaption());
    // AdjustRect with TRUE grows the page area to the whole tab control, and with FALSE it goes
    // back. If the control needs 4 pixels at the sides and bottom and 24 on top, a 200 by 100 page
    // gives (-4, -24, 204, 104), moved to (7, 7, 215, 135), and the page area becomes (11, 31,
    // 211, 131).
    CRect tab(0, 0, largest.cx, largest.cy);
    m_wndTab.AdjustRect(TRUE, &tab);
    tab.OffsetRect(kMargin - tab.left, kMargin - tab.top);
    m_wndTab.MoveWindow(&tab, FALSE);
    m_pageRect = tab;
    m_wndTab.AdjustRect(FALSE, &m_pageRect);
  }
  Layout();
  CWnd* owner = m_pParentWnd ? m_pParentWnd : nullptr;
  CenterWindow(owner);
  if (IsWizard()) ShowWizardButtons();
  // There is no earlier page to ask. The first page already has its window, and this puts it in
  // the page area, which is settled only now.
  Activate(start, FALSE);
  return TRUE;
}

// A wizard has both Next and Finish from the start, and ShowWizardButtons switches between them.
// The Apply button exists even when PSH_NOAPPLYNOW keeps it hidden. A text given to SetFinishText
// before the window was made is picked up here.
void CPropertySheet::CreateButtons(HFONT font) {
  struct Spec {
    int id;
    const char* text;
    BOOL shown;
  };
  std::vector<Spec> buttons;
  if (IsWizard())
    buttons = {{ID_WIZBACK, "< &Back", TRUE},
               {ID_WIZNEXT, "&Next >", TRUE},
               {ID_WIZFINISH, m_strFinishText.IsEmpty() ? "Finish" : (const char*)m_strFinishText, FALSE},
               {IDCANCEL, "Cancel", TRUE},
               {IDHELP, "&Help", (m_psh.dwFlags & PSH_HASHELP) != 0}};
  else
    buttons = {{IDOK, "OK", TRUE},
               {IDCANCEL, "Cancel", TRUE},
               {ID_APPLY_NOW, "&Apply", !(m_psh.dwFlags & PSH_NOAPPLYNOW)},
               {IDHELP, "&Help", (m_psh.dwFlags & PSH_HASHELP) != 0}};
  for (const Spec& b : buttons) {
    DWORD style = WS_CHILD | WS_TABSTOP | (b.shown ? WS_VISIBLE : 0u) |
                  ((b.id == IDOK || b.id == ID_WIZNEXT) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    // CREATESTRUCT takes the height before the width and y before x. The position stays 0 until
    // Layout.
    CREATESTRUCT cs{nullptr, nullptr, (HMENU)(UINT_PTR)b.id, m_hWnd, kButtonHeight, kButtonWidth, 0, 0, (LONG)style,
                    b.text, "BUTTON", 0};
    HWND button = lxuser::CreateWindowFor(nullptr, cs);
    if (button) ::SendMessage(button, WM_SETFONT, (WPARAM)font, FALSE);
  }
  // Nothing has been modified yet; PageModified enables it later.
  if (HWND apply = Button(ID_APPLY_NOW)) ::EnableWindow(apply, FALSE);
}

void CPropertySheet::Layout() {
  CRect area = m_wndTab.m_hWnd ? CRect() : m_pageRect;
  if (m_wndTab.m_hWnd) {
    m_wndTab.GetWindowRect(&area);
    ScreenToClient(&area);
  }
  // The buttons of one row, right-aligned under the pages; Back and Next touch.
  std::vector<int> order = IsWizard() ? std::vector<int>{ID_WIZBACK, ID_WIZNEXT, IDCANCEL, IDHELP}
                                      : std::vector<int>{IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP};
  std::vector<HWND> row;
  // The button's own style bit is tested because IsWindowVisible also looks at the parents, and
  // the sheet is still hidden during layout.
  for (int id : order)
    if (HWND b = Button(id); b && (::GetWindowLong(b, GWL_STYLE) & WS_VISIBLE)) row.push_back(b);
  // Three wizard buttons take 3 * 75 + 2 * 6 = 237, less the gap between Back and Next, so 231.
  // With both margins the client area is at least 245 wide; at that width Back stands at 7, Next
  // at 82 and Cancel at 163.
  int rowWidth = (int)row.size() * kButtonWidth + std::max(0, (int)row.size() - 1) * kButtonGap;
  if (IsWizard() && row.size() >= 2) rowWidth -= kButtonGap;
  int width = std::max((int)area.right + kMargin, rowWidth + 2 * kMargin);
  int top = area.bottom + kMargin;
  int x = width - kMargin - rowWidth;
  for (size_t n = 0; n < row.size(); ++n) {
    ::MoveWindow(row[n], x, top, kButtonWidth, kButtonHeight, FALSE);
    int id = ::GetDlgCtrlID(row[n]);
    if (id == ID_WIZBACK) ::MoveWindow(row[n], x, top, kButtonWidth, kButtonHeight, FALSE);
    x += kButtonWidth + ((IsWizard() && id == ID_WIZBACK) ? 0 : kButtonGap);
  }
  // Finish takes Next's place.
  if (HWND next = Button(ID_WIZNEXT), finish = Button(ID_WIZFINISH); next && finish) {
    CRect r;
    ::GetWindowRect(next, &r);
    ScreenToClient(&r);
    ::MoveWindow(finish, r.left, r.top, r.Width(), r.Height(), FALSE);
  }
  // The sizes so far are those of the client area, while SetWindowPos takes the outer size, so the
  // frame is added.
  CRect insets = lxuser::FrameInsets(GetStyle(), GetExStyle());
  SetWindowPos(nullptr, 0, 0, width + insets.left + insets.right, top + kButtonHeight + kMargin + insets.top + insets.bottom,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CPropertySheet::MakePage(CPropertyPage* page) {
  if (page->m_hWnd) return TRUE;
  // Set before the window is made, so that page code running during creation already reaches the
  // sheet.
  page->m_pSheet = this;
  // A new window gets its data from OnInitDialog, so the next OnSetActive has to skip its own
  // update again.
  page->m_bFirstSetActive = TRUE;
  if (!page->CreatePage(this)) return FALSE;
  // The first page is made before the page area has been worked out; Activate places it later.
  if (!m_pageRect.IsRectEmpty())
    page->SetWindowPos(&wndTop, m_pageRect.left, m_pageRect.top, m_pageRect.Width(), m_pageRect.Height(),
                       SWP_NOACTIVATE);
  return TRUE;
}

void CPropertySheet::FocusPage(CPropertyPage* page) {
  // While the sheet is hidden the focus stays where it is; DoModal and Create call this again
  // after showing the window.
  if (!page || !page->m_hWnd || !IsWindowVisible()) return;
  if (HWND first = GetNextDlgTabItem(page->m_hWnd, nullptr, FALSE))
    ::SetFocus(first);
  else
    ::SetFocus(m_hWnd);
}

// The index moves only after the new page's OnSetActive has agreed, so a refusal at any step
// leaves the old page shown and current. An old page that was asked has by then already taken its
// data back. Inside OnSetActive, GetActivePage still answers the old page.
BOOL CPropertySheet::Activate(int index, BOOL askOld) {
  if (index < 0 || index >= (int)m_pages.size()) return FALSE;
  CPropertyPage* old = GetActivePage();
  CPropertyPage* page = m_pages[(size_t)index];
  if (page == old && page->m_hWnd) return TRUE;
  if (askOld && old && old->m_hWnd && !old->OnKillActive()) return FALSE;
  if (!MakePage(page) || !page->OnSetActive()) return FALSE;
  m_nActive = index;
  if (old && old != page && old->m_hWnd) old->ShowWindow(SW_HIDE);
  page->SetWindowPos(&wndTop, m_pageRect.left, m_pageRect.top, m_pageRect.Width(), m_pageRect.Height(),
                     SWP_SHOWWINDOW | SWP_NOACTIVATE);
  // Keeps the tab in step when the change came from a key or from code instead of a click.
  if (m_wndTab.m_hWnd) m_wndTab.SetCurSel(index);
  FocusPage(page);
  return TRUE;
}

// The sheet does not own the page, which must stay alive while it is in the list. In an open sheet
// only a tab is added now; the page area keeps the size worked out at the start.
void CPropertySheet::AddPage(CPropertyPage* page) {
  if (!page) return;
  m_pages.push_back(page);
  page->m_pSheet = this;
  if (m_hWnd && m_wndTab.m_hWnd) m_wndTab.InsertItem((int)m_pages.size() - 1, page->GetCaption());
}

void CPropertySheet::RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }

void CPropertySheet::RemovePage(int index) {
  if (index < 0 || index >= (int)m_pages.size()) return;
  CPropertyPage* page = m_pages[(size_t)index];
  if (m_hWnd) {
    if (index == m_nActive) {
      // The page going away is not asked; a neighbour takes its place.
      m_nActive = -1;
      int neighbour = index + 1 < (int)m_pages.size() ? index + 1 : index - 1;
      if (neighbour >= 0) Activate(neighbour, FALSE);
    }
    if (page->m_hWnd) page->DestroyWindow();
    if (m_wndTab.m_hWnd) m_wndTab.DeleteItem(index);
  }
  m_pages.erase(m_pages.begin() + index);
  page->m_pSheet = nullptr;
  // The neighbour was activated while the leaving page was still in the list. Removing current
  // page 1 of 0 to 2 makes page 2 current, and this step turns the index into 1. Removing the last
  // page makes the one before it current, whose index stays right.
  if (m_nActive > index) --m_nActive;
  if (m_nActive >= (int)m_pages.size()) m_nActive = -1;
  if (m_wndTab.m_hWnd && m_nActive >= 0) m_wndTab.SetCurSel(m_nActive);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < (int)m_pages.size() ? m_pages[(size_t)index] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* page) const {
  auto found = std::find(m_pages.begin(), m_pages.end(), page);
  return found == m_pages.end() ? -1 : (int)(found - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const {
  // Without a window the current page is the one the sheet would start with, or null if that index
  // is out of range.
  if (!m_hWnd) return GetPage((int)m_psh.nStartPage);
  return GetPage(m_nActive);
}

BOOL CPropertySheet::SetActivePage(int index) {
  if (index < 0 || index >= (int)m_pages.size()) return FALSE;
  // Before the sheet is open this only chooses the starting page, and no page is asked.
  if (!m_hWnd) {
    m_psh.nStartPage = (UINT)index;
    return TRUE;
  }
  return Activate(index, TRUE);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

void CPropertySheet::SetTitle(LPCTSTR text, UINT style) {
  m_strCaption = text ? text : "";
  if (style & PSH_PROPTITLE) m_strCaption = "Properties for " + m_strCaption;
  if (m_hWnd) SetWindowText(m_strCaption);
}

CTabCtrl* CPropertySheet::GetTabControl() const {
  return m_wndTab.m_hWnd ? const_cast<CTabCtrl*>(&m_wndTab) : nullptr;
}

// Works before the window exists too: the flags are kept and OnInitDialog applies them.
void CPropertySheet::SetWizardButtons(DWORD flags) {
  m_dwWizButtons = flags;
  ShowWizardButtons();
}

void CPropertySheet::SetFinishText(LPCTSTR text) {
  m_strFinishText = text ? text : "";
  m_dwWizButtons = PSWIZB_FINISH;
  if (HWND finish = Button(ID_WIZFINISH)) ::SetWindowText(finish, m_strFinishText);
  ShowWizardButtons();
  // ShowWizardButtons enables or disables Back but does not change whether it is visible, so it is
  // hidden here.
  if (HWND back = Button(ID_WIZBACK)) ::ShowWindow(back, SW_HIDE);
}

void CPropertySheet::ShowWizardButtons() {
  HWND back = Button(ID_WIZBACK), next = Button(ID_WIZNEXT), finish = Button(ID_WIZFINISH);
  // A tabbed sheet lacks these buttons, and so does a wizard without a window yet; then there is
  // nothing to update.
  if (!back || !next || !finish) return;
  // PSWIZB_BACK with PSWIZB_DISABLEDFINISH, for example, is 1 + 8 = 9: Back is enabled and Finish
  // stands greyed in Next's place.
  BOOL finishing = (m_dwWizButtons & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
  ::EnableWindow(back, (m_dwWizButtons & PSWIZB_BACK) != 0);
  ::EnableWindow(next, (m_dwWizButtons & PSWIZB_NEXT) != 0);
  ::EnableWindow(finish, (m_dwWizButtons & PSWIZB_FINISH) != 0);
  ::ShowWindow(next, finishing ? SW_HIDE : SW_SHOWNA);
  ::ShowWindow(finish, finishing ? SW_SHOWNA : SW_HIDE);
}

BOOL CPropertySheet::PressButton(int button) {
  // Indexed by the PSBTN_ values, so the order must follow theirs: PSBTN_OK is 3 and finds IDOK.
  static const int kIds[] = {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDOK, ID_APPLY_NOW, IDCANCEL, IDHELP};
  if (button < 0 || button >= (int)(sizeof kIds / sizeof kIds[0]) || !m_hWnd) return FALSE;
  HWND control = Button(kIds[button]);
  if (control && !::IsWindowEnabled(control)) return FALSE;
  SendMessage(WM_COMMAND, MAKEWPARAM(kIds[button], BN_CLICKED), (LPARAM)control);
  return TRUE;
}

// Only the active page is asked with OnKillActive, since a page left by the user was asked on
// leaving. Pages not yet shown have no window and are skipped. If page 1 of 0 to 2 refuses
// OnApply, page 0 has already been applied, page 2 has not, and page 1 is brought up with the
// sheet still open.
void CPropertySheet::OnOK() {
  CPropertyPage* active = GetActivePage();
  if (active && active->m_hWnd && !active->OnKillActive()) return;
  for (size_t n = 0; n < m_pages.size(); ++n) {
    if (!m_pages[n]->m_hWnd) continue;
    if (!m_pages[n]->OnApply()) {
      Activate((int)n, FALSE);
      return;
    }
  }
  EndDialog(IDOK);
}

void CPropertySheet::OnApplyNow() {
  CPropertyPage* active = GetActivePage();
  if (active && active->m_hWnd && !active->OnKillActive()) return;
  for (size_t n = 0; n < m_pages.size(); ++n)
    if (m_pages[n]->m_hWnd && !m_pages[n]->OnApply()) {
      Activate((int)n, FALSE);
      return;
    }
  // The default OnApply has cleared each page's flag, so this normally disables Apply. A page that
  // is still modified keeps it enabled.
  PageModified();
}

// The active page alone can veto; after that every page with a window gets OnReset, including
// those modified and then left.
void CPropertySheet::OnCancel() {
  CPropertyPage* active = GetActivePage();
  if (active && active->m_hWnd && !active->OnQueryCancel()) return;
  for (CPropertyPage* page : m_pages)
    if (page->m_hWnd) page->OnReset();
  EndDialog(IDCANCEL);
}

// Closing takes the same way as the Cancel button, so the active page can refuse it.
void CPropertySheet::OnClose() { SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)Button(IDCANCEL)); }

// With 4 pages and page 2 current, answer 0 and step 1 give page 3; from page 3 the result is -1
// and the wizard stays. Pages made from a string template name have identifier 0, so they cannot
// be reached by identifier.
int CPropertySheet::WizardTarget(LRESULT answer, int step) const {
  if (answer == -1) return -1;
  if (answer == 0) {
    int to = m_nActive + step;
    return to >= 0 && to < (int)m_pages.size() ? to : -1;
  }
  for (size_t n = 0; n < m_pages.size(); ++n)
    if (m_pages[n]->TemplateId() == (UINT)answer) return (int)n;
  return -1;
}

// SetActivePage asks the page's OnKillActive, so going back also checks the data.
void CPropertySheet::OnWizardBack() {
  CPropertyPage* active = GetActivePage();
  if (!active) return;
  int to = WizardTarget(active->OnWizardBack(), -1);
  if (to >= 0) SetActivePage(to);
}

void CPropertySheet::OnWizardNext() {
  CPropertyPage* active = GetActivePage();
  if (!active) return;
  // The page's OnWizardNext runs before its OnKillActive, so by default the members do not yet
  // hold what was just typed unless it calls UpdateData itself.
  int to = WizardTarget(active->OnWizardNext(), 1);
  if (to >= 0) SetActivePage(to);
}

// Neither OnKillActive nor OnApply is called on this path, so the last page takes its data and
// does its work in its own OnWizardFinish.
void CPropertySheet::OnWizardFinish() {
  CPropertyPage* active = GetActivePage();
  if (active && !active->OnWizardFinish()) return;
  EndDialog(ID_WIZFINISH);
}

// A nonzero result stops the tab change, so the page's refusal keeps its tab selected.
void CPropertySheet::OnTabChanging(NMHDR*, LRESULT* result) {
  CPropertyPage* active = GetActivePage();
  *result = active && active->m_hWnd && !active->OnKillActive();
}

void CPropertySheet::OnTabChanged(NMHDR*, LRESULT* result) {
  int chosen = m_wndTab.GetCurSel();
  // The old page was already asked in OnTabChanging and is not asked twice. The control has moved
  // its selection by now, so if the new page refuses, the tab is set back.
  if (!Activate(chosen, FALSE) && m_nActive >= 0) m_wndTab.SetCurSel(m_nActive);
  *result = 0;
}

// Apply stays enabled as long as one page is modified, so a page that clears its flag does not
// disable it for the others. A wizard has no such button.
void CPropertySheet::PageModified() {
  BOOL any = std::any_of(m_pages.begin(), m_pages.end(), [](CPropertyPage* p) { return p->IsModified(); });
  if (HWND apply = Button(ID_APPLY_NOW)) ::EnableWindow(apply, any);
}

void CPropertySheet::CancelToClose() {
  if (HWND ok = Button(IDOK)) ::SetWindowText(ok, "Close");
  if (HWND cancel = Button(IDCANCEL)) ::EnableWindow(cancel, FALSE);
}

void CPropertySheet::MoveFocus(HWND from, BOOL previous) {
  // The active page's controls first, then the sheet's visible buttons.
  std::vector<HWND> stops;
  if (CPropertyPage* page = GetActivePage(); page && page->m_hWnd) {
    HWND first = GetNextDlgTabItem(page->m_hWnd, nullptr, FALSE);
    // The walk ends when it comes back to the first control; the limit ends it if it never does.
    for (HWND at = first; at && stops.size() < 1024;) {
      stops.push_back(at);
      at = GetNextDlgTabItem(page->m_hWnd, at, FALSE);
      if (at == first) break;
    }
  }
  for (int id : {IDOK, ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL, ID_APPLY_NOW, IDHELP})
    if (HWND b = Button(id); b && ::IsWindowVisible(b) && ::IsWindowEnabled(b)) stops.push_back(b);
  if (stops.empty()) return;
  auto found = std::find(stops.begin(), stops.end(), from);
  int at = found == stops.end() ? -1 : (int)(found - stops.begin());
  int count = (int)stops.size();
  // Adding count - 1 is one step back without a negative number: with 5 stops, going back from 0
  // gives 4. A window not among the stops starts at the first or, going back, at the last.
  int to = at < 0 ? (previous ? count - 1 : 0) : (at + (previous ? count - 1 : 1)) % count;
  ::SetFocus(stops[(size_t)to]);
}

BOOL CPropertySheet::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN || !m_hWnd) return FALSE;
  if (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd)) return FALSE;
  // The focused control says which keys it needs for itself. The sheet's own window is not asked
  // and counts as needing none.
  UINT code = msg->hwnd != m_hWnd ? (UINT)::SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, (LPARAM)msg) : 0;
  if (code & DLGC_WANTALLKEYS) return FALSE;
  switch (msg->wParam) {
    case VK_RETURN: {
      if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        // A focused push button is the one Enter presses, on its own dialog.
        ::SendMessage(::GetParent(msg->hwnd), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(msg->hwnd), BN_CLICKED),
                      (LPARAM)msg->hwnd);
        return TRUE;
      }
      int id = IDOK;
      // Enter presses the button that leads forward: OK, or in a wizard whichever of Finish and
      // Next is shown.
      if (IsWizard()) id = ::IsWindowVisible(Button(ID_WIZFINISH)) ? ID_WIZFINISH : ID_WIZNEXT;
      HWND button = Button(id);
      // The key is used up even so; otherwise it would go on to the focused control.
      if (button && !::IsWindowEnabled(button)) return TRUE;
      SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)button);
      return TRUE;
    }
    case VK_ESCAPE:
      SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)Button(IDCANCEL));
      return TRUE;
    case VK_TAB:
      if (GetKeyState(VK_CONTROL) < 0) {
        if (!IsWizard() && !m_pages.empty()) {
          int count = (int)m_pages.size();
          // Wraps at both ends: with 3 pages, going back from page 0 gives (0 + 2) % 3 = 2. The
          // current page can still refuse through OnKillActive.
          SetActivePage((m_nActive + (GetKeyState(VK_SHIFT) < 0 ? count - 1 : 1)) % count);
        }
        return TRUE;
      }
      // A control that takes tabs as input gets the key; Ctrl+Tab was handled above and still
      // changes pages from there.
      if (code & DLGC_WANTTAB) return FALSE;
      MoveFocus(msg->hwnd, GetKeyState(VK_SHIFT) < 0);
      return TRUE;
    default:
      return FALSE;
  }
}
