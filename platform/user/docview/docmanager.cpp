#include "platform/user/docview/docmanager.h"

#include "platform/core/msgbox.h"
#include "platform/user/controls/controls.h"
#include "platform/user/dialogs/dialog.h"

IMPLEMENT_DYNAMIC(CDocManager, CObject)

namespace {

const char kNewTypeTemplate[] = R"(DIALOG 0, 0, 160, 90
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "New"
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT "&New", IDC_STATIC, 7, 7, 90, 8
    LISTBOX 101, 7, 18, 90, 65, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP
    DEFPUSHBUTTON "OK", IDOK, 104, 18, 50, 14
    PUSHBUTTON "Cancel", IDCANCEL, 104, 36, 50, 14
END
)";

// The framework's choice of a template by its file-new name.
class NewTypeDialog : public CDialog {
public:
  explicit NewTypeDialog(const CPtrList* templates) : m_templates(templates) { InitModalIndirect(kNewTypeTemplate); }
  CDocTemplate* m_pSelected = nullptr;

protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(101, this);
    CListBox* list = &m_list;
    for (POSITION pos = m_templates->GetHeadPosition(); pos;) {
      auto* t = static_cast<CDocTemplate*>(m_templates->GetNext(pos));
      CString name;
      if (!t->GetDocString(name, CDocTemplate::fileNewName)) continue;
      int row = list->AddString(name);
      if (row >= 0) list->SetItemData(row, (DWORD_PTR)t);
    }
    list->SetCurSel(0);
    return TRUE;
  }
  void OnOK() override {
    int row = m_list.GetCurSel();
    m_pSelected = row >= 0 ? reinterpret_cast<CDocTemplate*>(m_list.GetItemData(row)) : nullptr;
    CDialog::OnOK();
  }

private:
  const CPtrList* m_templates;
  CListBox m_list;
};

}  // namespace

CDocManager::~CDocManager() {
  for (POSITION pos = m_templateList.GetHeadPosition(); pos;) {
    auto* t = static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
    t->CloseAllDocuments(TRUE);
    delete t;
  }
  m_templateList.RemoveAll();
}

void CDocManager::AddDocTemplate(CDocTemplate* docTemplate) {
  if (!docTemplate || m_templateList.Find(docTemplate)) return;
  docTemplate->LoadTemplate();
  m_templateList.AddTail(docTemplate);
}

int CDocManager::GetOpenDocumentCount() {
  int count = 0;
  for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
    CDocTemplate* t = GetNextDocTemplate(pos);
    for (POSITION d = t->GetFirstDocPosition(); d; t->GetNextDoc(d)) ++count;
  }
  return count;
}

void CDocManager::CloseAllDocuments(BOOL endSession) {
  for (POSITION pos = GetFirstDocTemplatePosition(); pos;) GetNextDocTemplate(pos)->CloseAllDocuments(endSession);
}

void CDocManager::OnFileNew() {
  if (m_templateList.IsEmpty()) {
    AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
    return;
  }
  auto* chosen = static_cast<CDocTemplate*>(m_templateList.GetHead());
  if (m_templateList.GetCount() > 1) {
    NewTypeDialog dialog(&m_templateList);
    if (dialog.DoModal() != IDOK || !dialog.m_pSelected) return;
    chosen = dialog.m_pSelected;
  }
  chosen->OpenDocumentFile(nullptr);
}
