#pragma once
// The texts of one chart, group or item, one per country code, in the order
// they were added. The list owns its annotations.
#include "lxchart/model/qvgraphannotation.h"
#include "platform/core/lists.h"

class CStdioFile;

class LXAPI QVGraphAnnotationList : public CObList {
  DECLARE_SERIAL(QVGraphAnnotationList)
public:
  QVGraphAnnotationList() : CObList(10) {}
  ~QVGraphAnnotationList() override;
  QVGraphAnnotationList(const QVGraphAnnotationList&) = delete;
  QVGraphAnnotationList& operator=(const QVGraphAnnotationList&) = delete;

  // Loading replaces the texts the list holds.
  void Serialize(CArchive& ar) override;
  // One "annotation <code> <text>" template line per text. Line breaks in a
  // text are escaped, so that a text can never start a template line of its own.
  virtual void WriteTemplate(CStdioFile* file);
  // The text of the first annotation with the code; an empty text when there is none.
  virtual const CString& GetAnnotation(int code);

  // Replaces the text of that code, or appends a new annotation.
  void SetAnnotation(int code, const char* text);
  QVGraphAnnotation* FindAnnotation(int code) const;
  // Deletes every annotation.
  void RemoveAll();

private:
  // Every item embeds a list, so the text answered for a missing code is
  // one shared constant rather than a string per list.
  static const CString EmptyText;
};
