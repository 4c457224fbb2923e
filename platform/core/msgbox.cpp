#include "platform/core/msgbox.h"

#include "platform/core/displaymsgbox.h"

#include <cstdio>
#include <mutex>

namespace {

std::mutex g_lock;
MessageBoxHandler& Handler() {
  static MessageBoxHandler handler;
  return handler;
}
MessageBoxHandler& DisplayBox() {
  static MessageBoxHandler box;
  return box;
}

int WriteToStandardError(const MessageBoxRequest& request) {
  if (request.caption.IsEmpty())
    fprintf(stderr, "%s\n", (const char*)request.text);
  else
    fprintf(stderr, "%s: %s\n", (const char*)request.caption, (const char*)request.text);
  return DefaultMessageBoxButton(request.type);
}

}  // namespace

void SetDisplayMessageBox(MessageBoxHandler box) {
  std::lock_guard<std::mutex> guard(g_lock);
  DisplayBox() = std::move(box);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  std::lock_guard<std::mutex> guard(g_lock);
  MessageBoxHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

int DefaultMessageBoxButton(UINT type) {
  static const int buttons[][3] = {{IDOK, IDOK, IDOK},          {IDOK, IDCANCEL, IDCANCEL},
                                   {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
                                   {IDYES, IDNO, IDNO},          {IDRETRY, IDCANCEL, IDCANCEL}};
  UINT kind = type & MB_TYPEMASK;
  UINT button = (type & MB_DEFMASK) >> 8;
  if (kind > 5) kind = 0;
  if (button > 2) button = 0;
  return buttons[kind][button];
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  MessageBoxRequest request{owner, text, caption, type};
  MessageBoxHandler handler;
  {
    std::lock_guard<std::mutex> guard(g_lock);
    handler = Handler() ? Handler() : DisplayBox();
  }
  return handler ? handler(request) : WriteToStandardError(request);
}

int AfxMessageBox(const char* text, UINT type, UINT) { return MessageBox(nullptr, text, nullptr, type); }

int AfxMessageBox(UINT stringId, UINT type, UINT) {
  CString text;
  text.LoadString(stringId);
  return AfxMessageBox(text, type);
}
