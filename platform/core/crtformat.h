#pragma once
// printf-style formatting as the original C run-time did it: floating-point
// exponents carry at least three digits ("1e+006"); "%I64d" is a 64-bit
// integer. Everything else follows the C standard.
#include <cstdarg>
#include <string>

#include "platform/core/export.h"

LXAPI void LxFormatV(std::string& out, const char* format, va_list args);
LXAPI std::string LxFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
// sprintf/_snprintf of the original run-time; the result is always terminated
// and cut to the buffer; answers the length written, -1 when it was cut.
LXAPI int _snprintf(char* buffer, size_t count, const char* format, ...);
LXAPI int _stprintf(char* buffer, const char* format, ...);
