#pragma once
// Locale information of the user, read from the environment (LC_ALL,
// LC_MEASUREMENT, LANG) as the C library's locales see it; the process's own
// locale is left alone.
#include "platform/core/wintypes.h"

typedef DWORD LCID;
typedef DWORD LCTYPE;

#define LOCALE_USER_DEFAULT 0x0400u
#define LOCALE_SYSTEM_DEFAULT 0x0800u
// "0" metric, "1" U.S. measures.
#define LOCALE_IMEASURE 0x0000000Du

// The characters written with the terminating NUL; with a size of 0 the
// size needed. 0 for a type that is not known or a buffer too small.
LXAPI int GetLocaleInfoA(LCID locale, LCTYPE type, LPSTR buffer, int size);
#define GetLocaleInfo GetLocaleInfoA
