#include "lxchart/model/qvgraphexception.h"

#include <cstring>

#include "platform/core/msgbox.h"

IMPLEMENT_DYNCREATE(QVGraphException, CException)

namespace {
const UINT kMessageIds[] = {53512, 53560, 53561, 53562, 53563, 53564, 53513, 53524, 53565, 53566, 53567, 53511,
                            53568, 53569, 53570, 53514, 53515, 53516, 53519, 53520, 53518, 53521, 53522, 53523};

// Bytes of text that fit in limit without splitting a UTF-8 sequence.
size_t WholeCharacters(const char* text, size_t length, size_t limit) {
  if (length <= limit) return length;
  size_t n = limit;
  while (n > 0 && ((unsigned char)text[n] & 0xC0) == 0x80) --n;
  return n;
}
}  // namespace

UINT QVGraphException::GetMessageId() const {
  if (m_nErrorCode < 0 || m_nErrorCode >= (int)(sizeof(kMessageIds) / sizeof(kMessageIds[0])))
    return GetUndefinedMessageId();
  return kMessageIds[m_nErrorCode];
}

BOOL QVGraphException::GetErrorMessage(char* error, UINT maxError, UINT* helpContext) const {
  if (!error || maxError == 0) return FALSE;
  CString text;
  if (m_nErrorCode == QVGERR_NONE || !text.LoadString(GetMessageId())) {
    error[0] = 0;
    if (helpContext) *helpContext = 0;
    return FALSE;
  }
  if (helpContext) *helpContext = GetMessageId();
  size_t n = WholeCharacters(text, (size_t)text.GetLength(), maxError - 1);
  memcpy(error, (const char*)text, n);
  error[n] = 0;
  return TRUE;
}

void QVGraphException::ShowErrorMessage() const {
  char text[256];
  if (!GetErrorMessage(text, sizeof(text))) {
    // Code 0 has a text of its own saying that nothing more is known; an
    // empty box would say less.
    CString fallback;
    fallback.LoadString(GetMessageId());
    AfxMessageBox(fallback, MB_ICONEXCLAMATION, 0);
    return;
  }
  AfxMessageBox(text, MB_ICONEXCLAMATION, 0);
}

void ThrowGraphException(int code) { throw new QVGraphException(code); }
