#include "lxchart/model/qvgraphannotationlist.h"

#include "lxchart/model/templatetext.h"
#include "platform/core/archive.h"
#include "platform/core/stdiofile.h"

IMPLEMENT_SERIAL(QVGraphAnnotationList, CObList, 1)

const CString QVGraphAnnotationList::EmptyText;

QVGraphAnnotationList::~QVGraphAnnotationList() { RemoveAll(); }

void QVGraphAnnotationList::RemoveAll() {
  while (!IsEmpty()) delete RemoveHead();
}

QVGraphAnnotation* QVGraphAnnotationList::FindAnnotation(int code) const {
  for (POSITION pos = GetHeadPosition(); pos;) {
    auto* annotation = static_cast<QVGraphAnnotation*>(GetNext(pos));
    if (annotation->Code == code) return annotation;
  }
  return nullptr;
}

const CString& QVGraphAnnotationList::GetAnnotation(int code) {
  if (QVGraphAnnotation* annotation = FindAnnotation(code)) return annotation->Annotation;
  return EmptyText;
}

void QVGraphAnnotationList::SetAnnotation(int code, const char* text) {
  if (QVGraphAnnotation* annotation = FindAnnotation(code))
    annotation->SetText(text);
  else
    AddTail(new QVGraphAnnotation(code, text));
}

void QVGraphAnnotationList::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CObList::Serialize(ar);
    return;
  }
  // Appending to what the list held would leave the older text of a code in
  // front, where GetAnnotation finds it.
  RemoveAll();
  ar.ReadOwnedList(*this, RUNTIME_CLASS(QVGraphAnnotation));
}

void QVGraphAnnotationList::WriteTemplate(CStdioFile* file) {
  for (POSITION pos = GetHeadPosition(); pos;) {
    auto* annotation = static_cast<QVGraphAnnotation*>(GetNext(pos));
    CString line;
    line.Format("annotation %d %s\n", annotation->Code, (const char*)QVGEscapeTemplateText(annotation->Annotation));
    file->WriteString(line);
  }
}
