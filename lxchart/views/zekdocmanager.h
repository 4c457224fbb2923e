#pragma once
// A document manager that opens a document from a template chosen by name
// as a child of a linked document and hands it a first message.
#include "lxchart/views/zekcomdoc.h"

class LXAPI ZEKDocManager : public CDocManager {
public:
  void OnFileNew() override;
  // One template is taken whatever its name; of several, the last whose
  // file-new name equals templateName (no match runs the ordinary new
  // command and answers NULL). NULL when no linked document was made.
  virtual CDocument* OpenChildDocument(const char* templateName, UINT type, WPARAM second, LPARAM third,
                                       ZEKComDoc* parent);
  void OpenChildDocumentFile(const char* templateName, const char* path, ZEKComDoc* parent);

private:
  // NULL after the no-template prompt or the ordinary new command.
  CDocTemplate* ChooseTemplate(const char* templateName);
};
