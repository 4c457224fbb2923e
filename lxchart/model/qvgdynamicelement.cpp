#include "lxchart/model/qvgdynamicelement.h"

BOOL QVGDynamicElement::IsNull() const {
  UINT element;
  return !Buffer->FindElement(Index, &element) || element >= Buffer->GetCount();
}

void QVGDynamicElement::GetHiLoValue(CScale* out) {
  UINT element;
  if (Buffer->FindElement(Index, &element))
    Buffer->GetElementHiLo(element, out);
  else
    out->Reset();
}

double QVGDynamicElement::GetValue(BOOL log) {
  UINT element;
  double value = Buffer->FindElement(Index, &element) ? Buffer->GetElementValue(element) : 0.0;
  return log ? LogOf(value) : value;
}

void QVGDynamicElement::SetValue(double value) {
  if (Buffer->SetWritePosition(Index)) Buffer->SetValue(value);
}
