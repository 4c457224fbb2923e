#pragma once
// The texts of one chart, group or item, one per country code, in the order
// they were added. The list owns its annotations.
#include "lxchart/model/qvgraphannotation.h"
#include "platform/core/lists.h"

class LXAPI QVGraphAnnotationList : public CObList {
  DECLARE_SERIAL(QVGraphAnnotationList)
public:
  QVGraphAnnotationList() : CObList(10) {}
  ~QVGraphAnnotationList() override;
  QVGraphAnnotationList(const QVGraphAnnotationList&) = delete;
  QVGraphAnnotationList& operator=(const QVGraphAnnotationList&) = delete;

  // Loading replaces the texts the list holds.
  void Serialize(CArchive& ar) override;
  // The text of the first annotation with the code; an empty text when there is none.
  virtual const CString& GetAnnotation(int code);

  // Replaces the text of that code, or appends a new annotation.
  void SetAnnotation(int code, const char* text);
  QVGraphAnnotation* FindAnnotation(int code) const;
  // Deletes every annotation.
  void RemoveAll();

private:
  CString EmptyText;
};
