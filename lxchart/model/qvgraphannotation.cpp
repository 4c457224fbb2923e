#include "lxchart/model/qvgraphannotation.h"

#include "platform/core/archive.h"

IMPLEMENT_SERIAL(QVGraphAnnotation, CObject, 1)

void QVGraphAnnotation::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << (LONG)Code << Annotation;
  } else {
    LONG code;
    ar >> code >> Annotation;
    Code = code;
  }
}
