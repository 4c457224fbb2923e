/*
 * Carries the annotation's text and code between the fields and the dialog's controls.
 */
#include "lxchart/ui/qvgraphannotationedit.h"

BEGIN_MESSAGE_MAP(QVGraphAnnotationEdit, CDialog)
END_MESSAGE_MAP()

QVGraphAnnotationEdit::QVGraphAnnotationEdit(CWnd* parent) : CDialog(IDD_ANNOTATION_EDIT, parent) {}

void QVGraphAnnotationEdit::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_ANNOTATION_TEXT, Text);
  DDX_Text(dx, IDC_ANNOTATION_CODE, Code);
  // Must directly follow the exchange of Code, since a failed check returns the focus to the
  // control exchanged last.
  DDV_MinMaxInt(dx, Code, 1, 99);
}
