#pragma once
// Label texts of the scales: a label format is a printf format of one double,
// and its output is shortened afterwards (three-digit exponents become plain
// ones, thousands are grouped on request).
#include "platform/core/cstring.h"

// TRUE when format is plain text with exactly one conversion of a double
// (f, F, e, E, g, G, a or A, optionally with the 'l' modifier), taking only
// the flags "-+ #0" and a width and a precision of at most two digits each;
// "%%" counts as plain text. Formats reach the scales from templates,
// archives and XML documents, so nothing else may get near printf.
LXAPI BOOL QVGIsLabelFormat(const char* format);

// The format applied to value; a format that QVGIsLabelFormat refuses is
// replaced by "%g".
LXAPI CString QVGFormatLabelValue(const char* format, double value);

// Post-formatting of one number text. The first of "e+0", "E+0", "e-0",
// "E-0" found loses its plus sign and two leading exponent zeros
// (" 1e+006 " becomes " 1e6 ", "2.5e-007" becomes "2.5e-7"). A text without
// such an exponent is, when thousands is set, trimmed and its first run of
// digits grouped with ',' by threes in the integer part.
LXAPI void QVGPostFormatLabel(CString& text, BOOL thousands);
