/*
 * Supplies the default answers a page gives its sheet, and makes the page's child window. Data
 * moves through UpdateData: OnKillActive reads the controls into the members and can refuse, and
 * OnSetActive writes the members back. The modified flag lives here, while m_pSheet, which the
 * sheet sets and clears, passes each change on to the Apply button.
 */
#include "platform/user/dialogs/propertypage.h"

#include "platform/core/resources.h"
#include "platform/user/dialogs/propertysheet.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId)
    : CDialog(templateId), m_nPageTemplateId(templateId), m_nCaptionId(captionId) {}

// A numeric resource name is kept as the identifier that wizard answers are matched with; a string
// name leaves 0.
CPropertyPage::CPropertyPage(LPCTSTR templateName, UINT captionId)
    : CDialog(templateName),
      m_nPageTemplateId(IS_INTRESOURCE(templateName) ? (UINT)(ULONG_PTR)templateName : 0),
      m_nCaptionId(captionId) {}

BOOL CPropertyPage::OnSetActive() {
  // The first time OnInitDialog has just shown the data.
  if (m_bFirstSetActive)
    m_bFirstSetActive = FALSE;
  else
    UpdateData(FALSE);
  return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
  // By default this clears the modified flag, so the sheet can disable Apply afterwards.
  OnOK();
  return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

BOOL CPropertyPage::OnQueryCancel() { return TRUE; }

LRESULT CPropertyPage::OnWizardBack() { return 0; }

LRESULT CPropertyPage::OnWizardNext() { return 0; }

BOOL CPropertyPage::OnWizardFinish() { return TRUE; }

void CPropertyPage::OnOK() { m_bModified = FALSE; }

void CPropertyPage::OnCancel() {}

void CPropertyPage::SetModified(BOOL changed) {
  m_bModified = changed;
  // Without a sheet only the flag changes; PageModified looks at the flags of all pages, not just
  // this one.
  if (m_pSheet) m_pSheet->PageModified();
}

void CPropertyPage::CancelToClose() {
  if (m_pSheet) m_pSheet->CancelToClose();
}

CString CPropertyPage::GetCaption() const {
  CString caption;
  if (m_nCaptionId && caption.LoadString(m_nCaptionId)) return caption;
  // Read from the template, because a tab needs its text before the page has a window.
  LxDialogTemplate t;
  return LoadTemplate(t) ? t.caption : CString();
}

BOOL CPropertyPage::PreTranslateMessage(MSG*) { return FALSE; }

CPropertySheet* CPropertyPage::Sheet() const { return m_pSheet; }

BOOL CPropertyPage::TemplateSize(CSize& size) const {
  LxDialogTemplate t;
  if (!LoadTemplate(t)) return FALSE;
  size = CSize(t.rect.Width(), t.rect.Height());
  return TRUE;
}

BOOL CPropertyPage::CreatePage(CWnd* sheet) {
  LxDialogTemplate t;
  if (!sheet || !LoadTemplate(t)) return FALSE;
  // Whatever frame the template asks for, a page is a plain child of the sheet.
  t.style &= ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | WS_VISIBLE | WS_DISABLED);
  t.style |= WS_CHILD | DS_CONTROL;
  // Lets a tab search that starts in the sheet go down into the page's controls.
  t.exStyle |= WS_EX_CONTROLPARENT;
  t.exStyle &= ~(WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE);
  t.rect = CRect(0, 0, t.rect.Width(), t.rect.Height());
  return CreateFromTemplate(t, sheet->GetSafeHwnd());
}
