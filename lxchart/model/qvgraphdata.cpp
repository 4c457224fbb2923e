#include "lxchart/model/qvgraphdata.h"

#include "platform/core/archive.h"

IMPLEMENT_SERIAL(QVGraphData, CObject, 1)

QVGraphData::QVGraphData() { GraphStyle.SetStyleKind(QVG_KIND_DATA); }

QVGraphData::QVGraphData(double value, const char* text, int style) {
  SetValue(value);
  GraphStyle.Style = (DWORD)style;
  AnnotationList.SetAnnotation(1, text);
}

double QVGraphData::GetValue(BOOL log) { return log ? LogOf(Curr_Value) : Curr_Value; }

void QVGraphData::SetValue(double value) {
  Curr_Value = value;
  HiLoValue.Include(value);
  SetNull(0);
}

void QVGraphData::Reset() {
  Curr_Value = 0.0;
  HiLoValue.Reset();
}

void QVGraphData::SetAnnotationText(const char* text, BOOL clearFirst, int code) {
  if (clearFirst) AnnotationList.RemoveAll();
  SetAnnotation(code, text);
}

void QVGraphData::Serialize(CArchive& ar) {
  AnnotationList.Serialize(ar);
  GraphStyle.Serialize(ar);
  HiLoValue.Serialize(ar);
  if (ar.IsStoring()) {
    ar << Curr_Value << (LONG)Data_NULL;
  } else {
    LONG null;
    ar >> Curr_Value >> null;
    Data_NULL = null;
  }
}
