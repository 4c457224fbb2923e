#include "lxchart/ui/qvgcomponentchoice.h"

BEGIN_MESSAGE_MAP(QVGComponentChoice, CDialog)
END_MESSAGE_MAP()

namespace {

// Our dialog templates carry no initial list data, so the rows are added here.
const char* const kKinds[] = {"Background", "Data display", "Legend", "Title", "Label"};

}  // namespace

QVGComponentChoice::QVGComponentChoice(CWnd* parent) : CDialog(IDD_COMPONENT_CHOICE, parent) {}

void QVGComponentChoice::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_COMPONENT_LIST, List);
}

BOOL QVGComponentChoice::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const char* kind : kKinds) List.AddString(kind);
  List.SetCurSel(Selection);
  return TRUE;
}

void QVGComponentChoice::OnOK() {
  Selection = List.GetCurSel();
  EndDialog(IDOK);
}
