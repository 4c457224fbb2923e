#pragma once
// Helpers of the data store tests: graph error codes, recorded message boxes
// and damaged archives.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "archive_bytes.h"
#include "lxchart/model/qvgraphexception.h"
#include "platform/core/exceptions.h"
#include "platform/core/msgbox.h"

// The code of the QVGraphException that f raises; -1 when it raises none.
inline int GraphErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (QVGraphException* e) {
    int code = e->GetErrorCode();
    e->Delete();
    return code;
  }
  return -1;
}

// The cause of the CArchiveException that f raises; -1 when it raises none.
inline int ArchiveErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (CArchiveException* e) {
    int cause = e->m_cause;
    e->Delete();
    return cause;
  }
  return -1;
}

// Records every message box shown while it lives.
class MessageBoxRecorder {
public:
  MessageBoxRecorder() {
    m_previous = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
      types.push_back(request.type);
      return IDOK;
    });
  }
  ~MessageBoxRecorder() { SetMessageBoxHandler(m_previous); }
  std::vector<UINT> types;

private:
  MessageBoxHandler m_previous;
};
