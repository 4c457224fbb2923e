#pragma once
// Annotation texts in template lines. A template line ends at a line break,
// so a text that holds one is written with its breaks escaped: "\n" for LF,
// "\r" for CR and "\\" for a backslash. Other backslashes read as they stand.
#include "platform/core/cstring.h"

LXAPI CString QVGEscapeTemplateText(const char* text);
LXAPI CString QVGUnescapeTemplateText(const char* text);
