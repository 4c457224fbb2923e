// Placeholders of the template reader until its own file lands; the reader's
// file replaces this one.
#include "lxchart/model/qvgraph.h"

void QVGraph::ReadTemplate(const char*) {}
void QVGraph::ReportSyntaxError(const char*) {}
int QVGraph::ReadCustomTemplateCommand(const char*) { return 0; }
