#pragma once
// A page of a property sheet (propertysheet.h): a child dialog made from its
// template inside the sheet when it is first shown. The sheet asks the page
// before it leaves (OnKillActive, which takes the page's data back with
// checks) and tells it when it becomes current (OnSetActive, which shows the
// data again after the first time), on OK or Apply (OnApply) and on Cancel
// (OnQueryCancel, then OnReset). Wizard pages also answer Back, Next and Finish.
#include "platform/user/dialogs/dialog.h"

class CPropertySheet;

class LXAPI CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)
public:
  CPropertyPage() = default;
  explicit CPropertyPage(UINT templateId, UINT captionId = 0);
  explicit CPropertyPage(LPCTSTR templateName, UINT captionId = 0);

  // FALSE keeps the page from becoming current.
  virtual BOOL OnSetActive();
  // FALSE keeps the page current (the data did not pass their checks).
  virtual BOOL OnKillActive();
  // FALSE keeps the sheet open; by default OnOK and TRUE.
  virtual BOOL OnApply();
  // By default OnCancel.
  virtual void OnReset();
  // FALSE keeps the sheet open.
  virtual BOOL OnQueryCancel();
  // 0 goes to the previous (next) page, -1 stays, anything else is the
  // template identifier of the page to go to.
  virtual LRESULT OnWizardBack();
  virtual LRESULT OnWizardNext();
  // FALSE keeps the wizard open.
  virtual BOOL OnWizardFinish();

  // Enables the sheet's Apply button (or disables it when no page is modified).
  void SetModified(BOOL changed = TRUE);
  BOOL IsModified() const { return m_bModified; }
  // After a change that cannot be undone: OK reads "Close" and Cancel is disabled.
  void CancelToClose();
  // The tab text: the caption string, else the template's caption.
  CString GetCaption() const;

  // Keys go to the sheet, which owns the default button and Escape.
  BOOL PreTranslateMessage(MSG* msg) override;

  void OnOK() override;
  void OnCancel() override;

protected:
  CPropertySheet* Sheet() const;

private:
  friend class CPropertySheet;
  // The page's window inside the sheet; FALSE when the template fails.
  BOOL CreatePage(CWnd* sheet);
  // The template's size in dialog units.
  BOOL TemplateSize(CSize& size) const;
  UINT TemplateId() const { return m_nPageTemplateId; }

  UINT m_nPageTemplateId = 0;
  UINT m_nCaptionId = 0;
  BOOL m_bFirstSetActive = TRUE;
  BOOL m_bModified = FALSE;
  CPropertySheet* m_pSheet = nullptr;
};
