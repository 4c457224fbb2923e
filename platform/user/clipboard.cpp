#include "platform/user/clipboard.h"

#include <algorithm>
#include <vector>

#include "platform/core/globalmem.h"
#include "platform/gdi/gdiapi.h"
#include "platform/user/wnd.h"

namespace {

struct Entry {
  UINT format;
  HANDLE data;
};

struct Clipboard {
  BOOL open = FALSE;
  HWND openedBy = nullptr;
  HWND owner = nullptr;
  std::vector<Entry> entries;  // in the order they were set
};

Clipboard& TheClipboard() {
  static Clipboard clipboard;
  return clipboard;
}

void Release(const Entry& e) {
  if (!e.data) return;
  if (e.format == CF_BITMAP || e.format == CF_PALETTE)
    DeleteObject(e.data);
  else
    GlobalFree(e.data);
}

}  // namespace

BOOL OpenClipboard(HWND owner) {
  Clipboard& c = TheClipboard();
  if (c.open && c.openedBy != owner) return FALSE;
  if (owner && !IsWindow(owner)) return FALSE;
  c.open = TRUE;
  c.openedBy = owner;
  return TRUE;
}

BOOL CloseClipboard() {
  Clipboard& c = TheClipboard();
  if (!c.open) return FALSE;
  c.open = FALSE;
  c.openedBy = nullptr;
  return TRUE;
}

BOOL EmptyClipboard() {
  Clipboard& c = TheClipboard();
  if (!c.open) return FALSE;
  for (const Entry& e : c.entries) Release(e);
  c.entries.clear();
  c.owner = c.openedBy;
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
  Clipboard& c = TheClipboard();
  if (!c.open || format == 0) return nullptr;
  auto it = std::find_if(c.entries.begin(), c.entries.end(), [format](const Entry& e) { return e.format == format; });
  if (it != c.entries.end()) {
    if (it->data != data) Release(*it);
    it->data = data;
  } else {
    c.entries.push_back(Entry{format, data});
  }
  return data;
}

HANDLE GetClipboardData(UINT format) {
  Clipboard& c = TheClipboard();
  if (!c.open) return nullptr;
  for (const Entry& e : c.entries)
    if (e.format == format) return e.data;
  return nullptr;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  const auto& entries = TheClipboard().entries;
  return std::any_of(entries.begin(), entries.end(), [format](const Entry& e) { return e.format == format && e.data; });
}

int CountClipboardFormats() { return (int)TheClipboard().entries.size(); }

UINT EnumClipboardFormats(UINT format) {
  Clipboard& c = TheClipboard();
  if (!c.open) return 0;
  auto it = c.entries.begin();
  if (format != 0) {
    it = std::find_if(c.entries.begin(), c.entries.end(), [format](const Entry& e) { return e.format == format; });
    if (it == c.entries.end()) return 0;
    ++it;
  }
  return it == c.entries.end() ? 0 : it->format;
}

HWND GetClipboardOwner() {
  Clipboard& c = TheClipboard();
  if (c.owner && !IsWindow(c.owner)) c.owner = nullptr;
  return c.owner;
}

HWND GetOpenClipboardWindow() { return TheClipboard().open ? TheClipboard().openedBy : nullptr; }

BOOL CWnd::OpenClipboard() { return ::OpenClipboard(m_hWnd); }
