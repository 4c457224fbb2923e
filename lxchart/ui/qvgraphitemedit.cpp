/*
 * Carries the chart's two switches between the fields and their check boxes; EditChart presets and
 * applies them.
 */
#include "lxchart/ui/qvgraphitemedit.h"

BEGIN_MESSAGE_MAP(QVGraphItemEdit, CDialog)
END_MESSAGE_MAP()

QVGraphItemEdit::QVGraphItemEdit(CWnd* parent) : CDialog(IDD_GRAPH_ITEM_EDIT, parent) {}

void QVGraphItemEdit::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Check(dx, IDC_GRAPH_BACKGROUND_DRAW, BackgroundDraw);
  DDX_Check(dx, IDC_GRAPH_FEEDBACK, Feedback);
}
