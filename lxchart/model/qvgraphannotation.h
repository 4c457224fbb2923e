#pragma once
// One text of a chart, group or item for one country code.
#include "platform/core/cstring.h"
#include "platform/core/object.h"

// Country codes name the language a text is written in; 1 is the default.
typedef int QVGCountryCode;

class LXAPI QVGraphAnnotation : public CObject {
  DECLARE_SERIAL(QVGraphAnnotation)
public:
  QVGraphAnnotation() = default;
  QVGraphAnnotation(int code, const char* text) : Code(code), Annotation(text) {}
  ~QVGraphAnnotation() override = default;

  void SetText(const char* text) { Annotation = text; }
  void Serialize(CArchive& ar) override;

  int Code = 1;
  CString Annotation;
};
