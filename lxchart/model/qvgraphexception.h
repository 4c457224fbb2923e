#pragma once
// The library's one exception type: an error code whose message lives in the
// module's string table. Thrown by pointer and deleted by whoever catches it.
#include "platform/core/exceptions.h"

enum QVGErrorCode {
  QVGERR_NONE = 0,
  QVGERR_GRAPH_CLASS = 1,
  QVGERR_GROUP_RANGE = 2,
  QVGERR_INDEX_RANGE = 3,
  QVGERR_DYNAMIC_DATA = 4,
  QVGERR_INCOMPATIBLE_DATA = 5,
  QVGERR_NO_DATA_BUFFER = 6,
  QVGERR_NULL_ITEM = 7,
  QVGERR_COMPONENT_SYNTAX = 8,
  QVGERR_FILL_SYNTAX = 9,
  QVGERR_FONT_SYNTAX = 10,
  QVGERR_LEGEND_SYNTAX = 11,
  QVGERR_DATA_COMPONENT_SYNTAX = 12,
  QVGERR_UNKNOWN_COMMAND = 13,
  QVGERR_BORDER_SYNTAX = 14,
  QVGERR_BUFFER_USAGE = 15,
  QVGERR_COMMAND_SYNTAX = 16,
  QVGERR_NO_DISPLAY_AREA = 17,
  QVGERR_OUTSIDE_DRAW = 18,
  QVGERR_NO_POLYGON = 19,
  QVGERR_WIGET_LOAD = 20,
  QVGERR_INCOMPATIBLE_TYPE = 21,
  QVGERR_NOT_LOGARITHMIC = 22,
  QVGERR_ODD_PAIRS = 23,
};

// String-table ids of the messages.
enum {
  IDS_QVGERR_NONE = 53512,
  IDS_QVGERR_UNDEFINED = 53517,
};

class LXAPI QVGraphException : public CException {
  DECLARE_DYNCREATE(QVGraphException)
public:
  explicit QVGraphException(int code = QVGERR_NONE) : CException(TRUE), m_nErrorCode(code) {}

  // The string-table text of the code; FALSE with an empty text for code 0,
  // a missing string, a NULL buffer or a zero size.
  BOOL GetErrorMessage(char* error, UINT maxError, UINT* helpContext = nullptr) const override;
  virtual UINT GetUndefinedMessageId() const { return IDS_QVGERR_UNDEFINED; }
  virtual UINT GetMessageId() const;

  // The message in an exclamation box.
  void ShowErrorMessage() const;
  int GetErrorCode() const { return m_nErrorCode; }

private:
  int m_nErrorCode;
};

[[noreturn]] LXAPI void ThrowGraphException(int code);
