#include "lxchart/model/cscale.h"

#include <cmath>

#include "platform/core/archive.h"

IMPLEMENT_SERIAL(CScale, CObject, VERSIONABLE_SCHEMA | 1)

double CScale::GetLogRange() const {
  if (Min <= 0.0 || Max <= 0.0) return 1.0;
  return log10(Max / Min);
}

void CScale::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << Max << Min << (LONG)Clean;
  } else {
    LONG clean = 0;
    ar >> Max >> Min >> clean;
    Clean = clean;
  }
}
