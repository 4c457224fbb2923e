#pragma once
// The system's print queues. A printer context opened on one files its
// document as PDF in a temporary file and, at the end of the document, hands
// that file to the system's print command ("lp"); whether a queue exists is
// asked of "lpstat". Both are run directly, never through a shell, with the
// queue name as one argument of its own.
#include "platform/gdi/pdfsink.h"

// TRUE when the system has a print queue of that name.
LXAPI BOOL LxHasPrintQueue(LPCSTR name);

class LXAPI CSpoolPageSink : public CPdfPageSink {
public:
  explicit CSpoolPageSink(LPCSTR queue);
  ~CSpoolPageSink() override;
  // The document always goes to the queue, whatever output StartDoc names.
  BOOL BeginDocument(LPCSTR docName, LPCSTR output) override;
  BOOL EndDocument() override;
  void AbortDocument() override;

private:
  void RemoveFile();
  CString m_queue, m_file;
};
