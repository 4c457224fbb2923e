/*
 * Carries one data value between the field and its text box, with no range check.
 */
#include "lxchart/ui/qvgraphvalueedit.h"

BEGIN_MESSAGE_MAP(QVGraphValueEdit, CDialog)
END_MESSAGE_MAP()

QVGraphValueEdit::QVGraphValueEdit(CWnd* parent) : CDialog(IDD_GRAPH_VALUE_EDIT, parent) {}

void QVGraphValueEdit::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_GRAPH_VALUE, Value);
}
