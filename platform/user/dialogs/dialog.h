#pragma once
// Dialogs made from templates (dialogtemplate.h): modal with DoModal, which
// disables the owner and runs a nested message loop until EndDialog, or
// modeless with Create. Enter presses the default button, Escape cancels and
// Tab moves between the controls that take it.
#include "platform/user/controls/controls.h"
#include "platform/user/dialogs/datax.h"
#include "platform/user/dialogs/dialogtemplate.h"

class LXAPI CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  explicit CDialog(LPCTSTR templateName, CWnd* parent = nullptr);
  ~CDialog() override;

  // The template as text instead of a resource.
  BOOL InitModalIndirect(const char* templateText, CWnd* parent = nullptr);
  // -1 when the template cannot be found or read or a control cannot be made.
  virtual INT_PTR DoModal();
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  BOOL Create(LPCTSTR templateName, CWnd* parent = nullptr);
  BOOL CreateIndirect(const char* templateText, CWnd* parent = nullptr);
  void EndDialog(int result);

  virtual BOOL OnInitDialog();
  void GotoDlgCtrl(CWnd* control);
  void NextDlgCtrl();
  void PrevDlgCtrl();
  void SetDefID(UINT id);
  DWORD GetDefID() const;
  // Dialog units to pixels with this dialog's font.
  void MapDialogRect(LPRECT rect) const;
  BOOL PreTranslateMessage(MSG* msg) override;

  CWnd* m_pParentWnd = nullptr;
  UINT m_nIDHelp = 0;

protected:
  virtual void OnOK();
  virtual void OnCancel();
  afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  afx_msg void OnClose();

  // Pages of property sheets make their windows from the template themselves.
  BOOL LoadTemplate(LxDialogTemplate& out) const;
  BOOL CreateFromTemplate(const LxDialogTemplate& t, HWND owner);
  HWND OwnerWindow() const;

private:

  UINT m_nTemplateId = 0;
  CString m_strTemplateName;
  CString m_strTemplateText;
  HFONT m_hFont = nullptr;
  SIZE m_baseUnits{6, 13};
  UINT m_nDefId = IDOK;
  BOOL m_bModal = FALSE;

  DECLARE_MESSAGE_MAP()
};
