#include "platform/core/locale.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

namespace {

// The measurement system of the environment's locale: 1 metric, 2 U.S.
int MeasurementSystem() {
  locale_t user = newlocale(LC_MEASUREMENT_MASK, "", (locale_t)0);
  if (!user) return 1;
  const char* value = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, user);
  const int system = value ? (unsigned char)value[0] : 1;
  freelocale(user);
  return system;
}

}  // namespace

int GetLocaleInfoA(LCID, LCTYPE type, LPSTR buffer, int size) {
  if (type != LOCALE_IMEASURE || size < 0) return 0;
  const char* text = MeasurementSystem() == 2 ? "1" : "0";
  const int needed = (int)std::strlen(text) + 1;
  if (size == 0) return needed;
  if (!buffer || size < needed) return 0;
  std::memcpy(buffer, text, needed);
  return needed;
}
