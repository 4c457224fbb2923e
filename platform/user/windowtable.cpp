#include "platform/user/windowtable.h"

#include <map>
#include <mutex>
#include <unordered_map>

#include "platform/core/exceptions.h"
#include "platform/user/metrics.h"
#include "platform/user/presenter.h"
#include "platform/user/wnd.h"

namespace lxuser {
namespace {

struct Table {
  std::mutex lock;  // lookups may come from threads that post
  std::unordered_map<HWND, std::unique_ptr<WindowRecord>> windows;
  uintptr_t nextHandle = 0x10010;
  std::map<std::string, std::unique_ptr<WindowClass>> classes;
  CRect screen{0, 0, 1280, 1024};
  WindowRecord* desktop = nullptr;
};

Table& TheTable() {
  static Table table;
  return table;
}

HWND NewHandle(Table& t) {
  HWND h = reinterpret_cast<HWND>(t.nextHandle);
  t.nextHandle += 0x10;
  return h;
}

// The message being handled now, for Default() and GetCurrentMessage.
MSG g_current{};

}  // namespace

WindowRecord* Find(HWND hwnd) {
  if (!hwnd) return nullptr;
  Table& t = TheTable();
  std::lock_guard<std::mutex> guard(t.lock);
  auto it = t.windows.find(hwnd);
  return it == t.windows.end() ? nullptr : it->second.get();
}

WindowRecord& Desktop() {
  Table& t = TheTable();
  if (!t.desktop) {
    auto record = std::make_unique<WindowRecord>();
    record->windowClass = &RegisterClass(WindowClass{"#32769", 0, nullptr, nullptr, nullptr, &::DefWindowProc});
    record->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    record->rect = t.screen;
    t.desktop = &Add(std::move(record));
  }
  return *t.desktop;
}

WindowRecord& Add(std::unique_ptr<WindowRecord> record) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> guard(t.lock);
  record->hwnd = NewHandle(t);
  WindowRecord& added = *record;
  t.windows.emplace(added.hwnd, std::move(record));
  return added;
}

void Remove(HWND hwnd) {
  std::unique_ptr<WindowRecord> gone;
  {
    Table& t = TheTable();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.windows.find(hwnd);
    if (it == t.windows.end()) return;
    gone = std::move(it->second);
    t.windows.erase(it);
  }
  if (gone->handleWnd) gone->handleWnd->m_hWnd = nullptr;
}

const WindowClass* FindClass(LPCTSTR name) {
  if (!name) return nullptr;
  Table& t = TheTable();
  static bool builtins = false;
  if (!builtins) {
    builtins = true;
    RegisterBuiltinClasses();
  }
  // Class names compare without regard to ASCII case.
  for (auto& [key, cls] : t.classes)
    if (CString(key).CompareNoCase(name) == 0) return cls.get();
  return nullptr;
}

const WindowClass& RegisterClass(WindowClass cls) {
  if (const WindowClass* existing = FindClass(cls.name)) return *existing;
  Table& t = TheTable();
  auto& slot = t.classes[cls.name.str()];
  slot = std::make_unique<WindowClass>(std::move(cls));
  return *slot;
}

CRect ScreenRect() { return TheTable().screen; }

void SetScreenSize(int width, int height) {
  Table& t = TheTable();
  t.screen = CRect(0, 0, width, height);
  Desktop().rect = t.screen;
}

CRect FrameInsets(DWORD style, DWORD exStyle) {
  int frame = 0;
  if (style & WS_THICKFRAME)
    frame = GetSystemMetrics(SM_CXFRAME);
  else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
    frame = GetSystemMetrics(SM_CXDLGFRAME);
  else if (style & WS_BORDER)
    frame = GetSystemMetrics(SM_CXBORDER);
  if (exStyle & WS_EX_CLIENTEDGE) frame += GetSystemMetrics(SM_CXEDGE);
  if (exStyle & WS_EX_STATICEDGE) frame += GetSystemMetrics(SM_CXBORDER);
  CRect insets(frame, frame, frame, frame);
  if ((style & WS_CAPTION) == WS_CAPTION)
    insets.top += GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
  if (style & WS_VSCROLL) insets.right += GetSystemMetrics(SM_CXVSCROLL);
  if (style & WS_HSCROLL) insets.bottom += GetSystemMetrics(SM_CYHSCROLL);
  return insets;
}

CRect CloseBoxRect(const WindowRecord& w) {
  if ((w.style & WS_CAPTION) != WS_CAPTION || !(w.style & WS_SYSMENU)) return CRect();
  CRect insets = FrameInsets(w.style & ~(WS_CAPTION | WS_HSCROLL | WS_VSCROLL), w.exStyle);
  int caption = GetSystemMetrics((w.exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION) - 1;
  int height = caption - 4, width = height + 2;
  int right = w.rect.Width() - insets.right - 2, top = insets.top + 2;
  return CRect(right - width, top, right, top + height);
}

CRect ClientRect(const WindowRecord& w) {
  CRect insets = FrameInsets(w.style, w.exStyle);
  int width = w.rect.Width() - insets.left - insets.right;
  int height = w.rect.Height() - insets.top - insets.bottom;
  return CRect(0, 0, width > 0 ? width : 0, height > 0 ? height : 0);
}

CPoint ClientOrigin(const WindowRecord& w) {
  if (&w == &Desktop()) return CPoint(0, 0);
  CRect insets = FrameInsets(w.style, w.exStyle);
  CPoint origin(w.rect.left + insets.left, w.rect.top + insets.top);
  if (WindowRecord* parent = Find(w.parent)) origin += ClientOrigin(*parent);
  return origin;
}

BOOL IsShown(const WindowRecord& w) {
  for (const WindowRecord* r = &w; r; r = Find(r->parent))
    if (!(r->style & WS_VISIBLE)) return FALSE;
  return TRUE;
}

BOOL IsTopLevel(const WindowRecord& w) { return w.parent == Desktop().hwnd; }

HWND TopLevelOf(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  HWND desktop = Desktop().hwnd;
  while (w && w->parent && w->parent != desktop) w = Find(w->parent);
  return w && w->hwnd != desktop ? w->hwnd : nullptr;
}

void NotifyWindowChanged(HWND hwnd) {
  Presenter* presenter = CurrentPresenter();
  WindowRecord* w = Find(hwnd);
  // A window already gone may have been a top-level one the presenter shows.
  if (presenter && (!w || IsTopLevel(*w))) presenter->WindowChanged(hwnd);
}

LRESULT Deliver(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam) {
  struct Restore {
    MSG saved = g_current;
    ~Restore() { g_current = saved; }
  } restore;
  g_current = MSG{w.hwnd, message, wParam, lParam, g_current.time, g_current.pt};
  HWND hwnd = w.hwnd;
  try {
    if (w.wnd) return w.wnd->WindowProc(message, wParam, lParam);
    return w.windowClass->proc(hwnd, message, wParam, lParam);
  } catch (CException* e) {
    // As the framework did: report the failure and carry on with the next message.
    e->ReportError();
    e->Delete();
    return message == WM_CREATE ? -1 : 0;
  }
}

const MSG& CurrentMessage() { return g_current; }

}  // namespace lxuser
