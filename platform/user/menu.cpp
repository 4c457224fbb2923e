#include "platform/user/menu.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/core/resources.h"
#include "platform/user/input.h"
#include "platform/user/metrics.h"
#include "platform/user/msgqueue.h"
#include "platform/user/paint.h"
#include "platform/user/wnd.h"

IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace {

const int kMaxDepth = 8;
const int kMaxItems = 4096;
const int kMaxText = 1024;

// The template text as tokens: words, quoted texts, numbers and commas.
class MenuReader {
public:
  MenuReader(const char* text, size_t length) : m_p(text), m_end(text + length) {}

  bool Fail(const CString& why) {
    if (m_error.IsEmpty()) m_error.Format("line %d: %s", m_line, (const char*)why);
    return false;
  }
  const CString& Error() const { return m_error; }

  void Skip() {
    while (m_p < m_end) {
      if (*m_p == '\n') ++m_line;
      if (isspace((unsigned char)*m_p)) {
        ++m_p;
      } else if (*m_p == '/' && m_p + 1 < m_end && m_p[1] == '/') {
        while (m_p < m_end && *m_p != '\n') ++m_p;
      } else {
        break;
      }
    }
  }
  bool AtEnd() {
    Skip();
    return m_p >= m_end;
  }
  bool Peek(char c) {
    Skip();
    return m_p < m_end && *m_p == c;
  }
  bool Comma() {
    if (!Peek(',')) return false;
    ++m_p;
    return true;
  }
  bool Word(CString& word) {
    Skip();
    const char* start = m_p;
    while (m_p < m_end && (isalnum((unsigned char)*m_p) || *m_p == '_')) ++m_p;
    if (m_p == start || m_p - start > 64) return Fail("a keyword was expected");
    word = CString(start, (int)(m_p - start));
    word.MakeUpper();
    return true;
  }
  bool PeekWord(const char* word) {
    Skip();
    const char* save = m_p;
    int line = m_line;
    CString got;
    bool same = Word(got) && got == word;
    m_p = save;
    m_line = line;
    m_error.Empty();
    return same;
  }
  bool Text(CString& text) {
    Skip();
    if (m_p >= m_end || *m_p != '"') return Fail("a quoted text was expected");
    ++m_p;
    text.Empty();
    while (m_p < m_end && *m_p != '\n') {
      char c = *m_p++;
      if (c == '"') {
        if (m_p < m_end && *m_p == '"') {
          text += '"';
          ++m_p;
          continue;
        }
        return true;
      }
      if (c == '\\' && m_p < m_end && *m_p == 't') {
        c = '\t';
        ++m_p;
      }
      text += c;
      if (text.GetLength() > kMaxText) return Fail("a text is too long");
    }
    return Fail("a text is not closed");
  }
  bool Number(UINT& value) {
    Skip();
    char* end = nullptr;
    const unsigned long long v = strtoull(m_p, &end, 0);
    if (end == m_p || !end || end > m_end) return Fail("a number was expected");
    if (v > 0xFFFF) return Fail("an identifier is out of range");
    m_p = end;
    value = (UINT)v;
    return true;
  }
  bool Begin() {
    Skip();
    if (m_p < m_end && *m_p == '{') {
      ++m_p;
      return true;
    }
    CString w;
    return (Word(w) && w == "BEGIN") || Fail("BEGIN was expected");
  }
  bool IsEnd() {
    Skip();
    if (m_p < m_end && *m_p == '}') return true;
    return PeekWord("END");
  }
  void TakeEnd() {
    Skip();
    if (m_p < m_end && *m_p == '}') {
      ++m_p;
      return;
    }
    CString w;
    Word(w);
  }
  // The options after an item: GRAYED, INACTIVE, CHECKED and the layout
  // options that have no meaning here.
  bool Options(UINT& state) {
    while (Comma()) {
      CString w;
      if (!Word(w)) return false;
      if (w == "GRAYED")
        state |= MF_GRAYED;
      else if (w == "INACTIVE")
        state |= MF_DISABLED;
      else if (w == "CHECKED")
        state |= MF_CHECKED;
      else if (w != "HELP" && w != "MENUBREAK" && w != "MENUBARBREAK")
        return Fail("unknown option " + w);
    }
    return true;
  }

  int items = 0;

private:
  const char* m_p;
  const char* m_end;
  int m_line = 1;
  CString m_error;
};

bool ReadItems(MenuReader& r, std::vector<CMenu::Item>& out, int depth) {
  if (depth > kMaxDepth) return r.Fail("sub-menus are nested too deep");
  if (!r.Begin()) return false;
  while (!r.IsEnd()) {
    if (r.AtEnd()) return r.Fail("END was expected");
    if (++r.items > kMaxItems) return r.Fail("too many items");
    CString keyword;
    if (!r.Word(keyword)) return false;
    CMenu::Item item;
    if (keyword == "MENUITEM") {
      if (r.PeekWord("SEPARATOR")) {
        CString w;
        r.Word(w);
        item.state = MF_SEPARATOR;
      } else {
        if (!r.Text(item.text)) return false;
        if (!r.Comma()) return r.Fail("',' was expected");
        if (!r.Number(item.id) || !r.Options(item.state)) return false;
      }
    } else if (keyword == "POPUP") {
      if (!r.Text(item.text) || !r.Options(item.state)) return false;
      item.sub = std::make_unique<CMenu>();
      item.sub->CreatePopupMenu();
      std::vector<CMenu::Item> subItems;
      if (!ReadItems(r, subItems, depth + 1)) return false;
      for (CMenu::Item& s : subItems) {
        UINT flags = s.state | (s.sub ? MF_POPUP : 0);
        if (s.sub) {
          item.sub->AppendMenu(flags, (UINT_PTR)s.sub.release(), s.text);
        } else {
          item.sub->AppendMenu(flags, s.id, s.text);
        }
      }
    } else {
      return r.Fail("unknown statement " + keyword);
    }
    out.push_back(std::move(item));
  }
  r.TakeEnd();
  return true;
}

// The text without its & marks, and the letter after the first one (the
// first letter of a text without one).
CString PlainText(const CString& text, char* mnemonic) {
  CString plain;
  if (mnemonic) *mnemonic = 0;
  const char* p = text;
  for (; *p; ++p) {
    if (*p == '&' && p[1]) {
      ++p;
      if (*p != '&' && mnemonic && !*mnemonic) *mnemonic = (char)toupper((unsigned char)*p);
    }
    if (*p == '\t') break;  // accelerator texts are not shown
    plain += *p;
  }
  if (mnemonic && !*mnemonic && !plain.IsEmpty()) *mnemonic = (char)toupper((unsigned char)plain[0]);
  return plain;
}

// The pop-up window of one tracked menu.
class PopupWnd : public CWnd {
public:
  explicit PopupWnd(const std::vector<CMenu::Item>& items) : m_items(items) {}

  const std::vector<CMenu::Item>& m_items;
  std::vector<CRect> rows;
  int hot = -1;

  void Measure(CSize& size) {
    CClientDC dc(nullptr);
    CFont* old = dc.SelectObject(CFont::FromHandle((HFONT)GetStockObject(DEFAULT_GUI_FONT)));
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    const int rowHeight = std::max<int>(tm.tmHeight, 8) + 6;
    int width = 80, y = 2;
    for (const CMenu::Item& item : m_items) {
      const int h = (item.state & MF_SEPARATOR) ? 7 : rowHeight;
      rows.emplace_back(2, y, 0, y + h);
      y += h;
      if (!(item.state & MF_SEPARATOR)) width = std::max<int>(width, dc.GetTextExtent(PlainText(item.text, nullptr)).cx + 40);
    }
    dc.SelectObject(old);
    for (CRect& r : rows) r.right = width - 2;
    size = CSize(width + 2, y + 4);  // the border takes one pixel on each side
  }

  bool Selectable(int n) const {
    return n >= 0 && n < (int)m_items.size() && !(m_items[(size_t)n].state & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) &&
           !m_items[(size_t)n].sub;
  }
  int RowAt(CPoint p) const {
    for (size_t n = 0; n < rows.size(); ++n)
      if (rows[n].PtInRect(p)) return (int)n;
    return -1;
  }
  void SetHot(int n) {
    if (n == hot) return;
    hot = n;
    Invalidate(FALSE);
    UpdateWindow();
  }
  // The next selectable row up or down, wrapping round; the same row when there is none.
  void Step(int direction) {
    const int count = (int)m_items.size();
    int n = hot;
    for (int tries = 0; tries < count; ++tries) {
      n = n < 0 ? (direction > 0 ? 0 : count - 1) : (n + direction + count) % count;
      if (Selectable(n)) {
        SetHot(n);
        return;
      }
    }
  }

protected:
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_MENU));
    CFont* old = dc.SelectObject(CFont::FromHandle((HFONT)GetStockObject(DEFAULT_GUI_FONT)));
    dc.SetBkMode(TRANSPARENT);
    for (size_t n = 0; n < m_items.size(); ++n) {
      const CMenu::Item& item = m_items[n];
      const CRect& r = rows[n];
      if (item.state & MF_SEPARATOR) {
        dc.FillSolidRect(r.left + 2, r.top + 3, r.Width() - 4, 1, GetSysColor(COLOR_BTNSHADOW));
        continue;
      }
      const bool grey = (item.state & (MF_GRAYED | MF_DISABLED)) != 0;
      if ((int)n == hot) dc.FillSolidRect(&r, GetSysColor(COLOR_HIGHLIGHT));
      dc.SetTextColor(GetSysColor(grey ? COLOR_GRAYTEXT : (int)n == hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
      const CString text = PlainText(item.text, nullptr);
      dc.TextOut(r.left + 18, r.top + 3, text, text.GetLength());
      if (item.state & MF_CHECKED) dc.TextOut(r.left + 5, r.top + 3, "v", 1);
      if (item.sub) dc.TextOut(r.right - 10, r.top + 3, ">", 1);
    }
    dc.SelectObject(old);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PopupWnd, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

bool IsButtonDown(UINT m) { return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN; }
bool IsButtonUp(UINT m) { return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_MBUTTONUP; }

}  // namespace

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

BOOL CMenu::LoadMenu(UINT id) { return LoadMenu(MAKEINTRESOURCE(id)); }

BOOL CMenu::LoadMenu(LPCTSTR name) {
  HINSTANCE module = AfxFindResourceHandle(name, RT_MENU);
  HRSRC found = FindResource(module, name, RT_MENU);
  if (!found) return FALSE;
  const char* text = (const char*)LockResource(LoadResource(module, found));
  return text && LoadMenuIndirect(text, SizeofResource(module, found));
}

BOOL CMenu::LoadMenuIndirect(const char* text, size_t length, CString* error) {
  MenuReader r(text ? text : "", text ? length : 0);
  CString keyword;
  std::vector<Item> items;
  // An optional name before MENU, as resource scripts write it.
  bool ok = r.Word(keyword);
  if (ok && keyword != "MENU" && keyword != "MENUEX") ok = r.Word(keyword);
  if (ok && keyword != "MENU" && keyword != "MENUEX") ok = r.Fail("MENU was expected");
  if (ok) ok = ReadItems(r, items, 0);
  if (ok && !r.AtEnd()) ok = r.Fail("text after the menu's END");
  if (!ok) {
    if (error) *error = r.Error();
    return FALSE;
  }
  m_items = std::move(items);
  m_bCreated = TRUE;
  return TRUE;
}

BOOL CMenu::CreatePopupMenu() {
  m_items.clear();
  m_bCreated = TRUE;
  return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrMenu, LPCTSTR text) {
  if (!m_bCreated || (int)m_items.size() >= kMaxItems) return FALSE;
  Item item;
  item.state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR);
  if (!(flags & MF_SEPARATOR)) item.text = text ? text : "";
  if (flags & MF_POPUP) {
    auto* sub = reinterpret_cast<CMenu*>(idOrMenu);
    if (!sub) return FALSE;
    item.sub.reset(sub);
  } else if (!(flags & MF_SEPARATOR)) {
    item.id = (UINT)idOrMenu;
  }
  m_items.push_back(std::move(item));
  return TRUE;
}

BOOL CMenu::DestroyMenu() {
  const BOOL had = m_bCreated;
  m_items.clear();
  m_bCreated = FALSE;
  return had;
}

int CMenu::GetMenuItemCount() const { return m_bCreated ? (int)m_items.size() : -1; }

UINT CMenu::GetMenuItemID(int position) const {
  if (position < 0 || position >= (int)m_items.size() || m_items[(size_t)position].sub) return (UINT)-1;
  return m_items[(size_t)position].id;
}

CMenu* CMenu::GetSubMenu(int position) const {
  if (position < 0 || position >= (int)m_items.size()) return nullptr;
  return m_items[(size_t)position].sub.get();
}

int CMenu::Find(UINT item, UINT flags) const {
  if (flags & MF_BYPOSITION) return (int)item < (int)m_items.size() ? (int)item : -1;
  for (size_t n = 0; n < m_items.size(); ++n)
    if (!m_items[n].sub && !(m_items[n].state & MF_SEPARATOR) && m_items[n].id == item) return (int)n;
  return -1;
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
  const int n = Find(item, flags);
  text = n >= 0 ? m_items[(size_t)n].text : CString();
  return text.GetLength();
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
  const int n = Find(item, flags);
  if (n < 0) return (UINT)-1;
  return m_items[(size_t)n].state | (m_items[(size_t)n].sub ? MF_POPUP : 0);
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
  const int n = Find(item, enable);
  if (n < 0) return (UINT)-1;
  UINT& state = m_items[(size_t)n].state;
  const UINT before = state & (MF_GRAYED | MF_DISABLED);
  state = (state & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return before;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
  const int n = Find(item, check);
  if (n < 0) return (UINT)-1;
  UINT& state = m_items[(size_t)n].state;
  const UINT before = state & MF_CHECKED;
  state = (state & ~MF_CHECKED) | (check & MF_CHECKED);
  return before;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT) {
  if (!m_bCreated || m_items.empty()) return FALSE;
  PopupWnd popup(m_items);
  CSize size;
  popup.Measure(size);
  // Kept on the screen.
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  if (sw > 0 && x + size.cx > sw) x = std::max(0, sw - size.cx);
  if (sh > 0 && y + size.cy > sh) y = std::max(0, sh - size.cy);
  if (!popup.CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, nullptr, "", WS_POPUP | WS_BORDER, x, y, size.cx, size.cy,
                      owner ? owner->m_hWnd : nullptr, nullptr))
    return FALSE;
  popup.ShowWindow(SW_SHOWNOACTIVATE);
  popup.UpdateWindow();
  popup.SetCapture();

  int chosen = -1;
  bool done = false, pressedInside = false;
  while (!done) {
    MSG msg;
    const BOOL got = GetMessage(&msg, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0) PostQuitMessage((int)msg.wParam);
      break;
    }
    if (CWnd::GetCapture() != &popup && !IsWindow(popup.m_hWnd)) break;
    const UINT m = msg.message;
    if (m == WM_CANCELMODE) break;
    if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) {
      switch (msg.wParam) {
        case VK_UP:
          popup.Step(-1);
          break;
        case VK_DOWN:
          popup.Step(1);
          break;
        case VK_RETURN:
          if (popup.Selectable(popup.hot)) chosen = popup.hot;
          done = true;
          break;
        case VK_ESCAPE:
        case VK_MENU:
          done = true;
          break;
        default: {
          // The item whose & letter was typed.
          const int key = (int)msg.wParam;
          if (!isalnum(key)) break;
          for (size_t n = 0; n < m_items.size() && !done; ++n) {
            char letter = 0;
            PlainText(m_items[n].text, &letter);
            if (letter == toupper(key) && popup.Selectable((int)n)) {
              chosen = (int)n;
              done = true;
            }
          }
          break;
        }
      }
    } else if (m == WM_MOUSEMOVE || IsButtonDown(m) || IsButtonUp(m)) {
      CPoint p((short)LOWORD(msg.lParam), (short)HIWORD(msg.lParam));
      if (msg.hwnd != popup.m_hWnd) {
        ::ClientToScreen(msg.hwnd, &p);
        popup.ScreenToClient(&p);
      }
      const int row = popup.RowAt(p);
      if (m == WM_MOUSEMOVE) {
        if (row >= 0) popup.SetHot(popup.Selectable(row) ? row : -1);
      } else if (IsButtonDown(m)) {
        if (row < 0) done = true;  // a press elsewhere abandons the menu
        pressedInside = row >= 0;
      } else if (pressedInside && row >= 0 && (m != WM_RBUTTONUP || (flags & TPM_RIGHTBUTTON))) {
        // Only a press made inside the open menu chooses, so the release of
        // the press that opened it does not.
        if (popup.Selectable(row)) {
          chosen = row;
          done = true;
        }
      }
    } else if (m == WM_KEYUP || m == WM_SYSKEYUP || m == WM_CHAR) {
      // The menu has the keyboard.
    } else {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  if (CWnd::GetCapture() == &popup) ReleaseCapture();
  popup.DestroyWindow();

  const UINT id = chosen >= 0 ? m_items[(size_t)chosen].id : 0;
  if (flags & TPM_RETURNCMD) return (BOOL)id;
  if (id && owner && owner->m_hWnd && !(flags & TPM_NONOTIFY)) owner->PostMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
  return id != 0;
}
