#pragma once
// Formatted text scanning with the original C run-time's rules where they
// differ from glibc's sscanf, which the chart's readers rely on:
// - %e %f %g read decimal numbers only: no "nan", "inf" or hex; a number
//   whose exponent has no digits ("100ergs") is read up to the 'e';
// - %[...] takes ']' right after '[' or '^' and '-' at either end literally;
//   a range may be written in either order ("z-a" is "a-z");
// - %n stores the characters consumed so far and is not counted.
// Also: %d %i %u %o %x %X %c %s %%, '*' suppression, field widths and the
// size prefixes h hh l ll L I64. Answers the fields assigned, or EOF (-1)
// when the text ends before the first conversion.
#include <cstdarg>

#include "platform/core/wintypes.h"

LXAPI int LxScan(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));
LXAPI int LxScanV(const char* text, const char* format, va_list args);
