#include "lxchart/components/qvgraphbackground.h"

#include "platform/core/stdiofile.h"

IMPLEMENT_SERIAL(QVGraphBackground, QVGraphComponent, VERSIONABLE_SCHEMA | 1)

QVGraphBackground::QVGraphBackground() { Type = 53527; }

void QVGraphBackground::WriteTemplateKeyword(CStdioFile* file) { file->WriteString("background "); }
