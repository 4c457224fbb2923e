#include "platform/user/dialogs/dialogtemplate.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/core/msgbox.h"
#include "platform/user/controls/controls.h"
#include "platform/user/messages.h"

namespace {

// Bounds on what a template may ask for.
constexpr size_t kMaxItems = 1024;
constexpr int kMaxText = 4096;
constexpr long kMaxUnits = 32767;

struct Symbol {
  const char* name;
  DWORD value;
};

// The names templates use in styles and identifiers.
const Symbol kSymbols[] = {
    {"WS_OVERLAPPED", WS_OVERLAPPED}, {"WS_POPUP", WS_POPUP}, {"WS_CHILD", WS_CHILD},
    {"WS_MINIMIZE", WS_MINIMIZE}, {"WS_VISIBLE", WS_VISIBLE}, {"WS_DISABLED", WS_DISABLED},
    {"WS_CLIPSIBLINGS", WS_CLIPSIBLINGS}, {"WS_CLIPCHILDREN", WS_CLIPCHILDREN}, {"WS_MAXIMIZE", WS_MAXIMIZE},
    {"WS_CAPTION", WS_CAPTION}, {"WS_BORDER", WS_BORDER}, {"WS_DLGFRAME", WS_DLGFRAME},
    {"WS_VSCROLL", WS_VSCROLL}, {"WS_HSCROLL", WS_HSCROLL}, {"WS_SYSMENU", WS_SYSMENU},
    {"WS_THICKFRAME", WS_THICKFRAME}, {"WS_GROUP", WS_GROUP}, {"WS_TABSTOP", WS_TABSTOP},
    {"WS_MINIMIZEBOX", WS_MINIMIZEBOX}, {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX},
    {"WS_OVERLAPPEDWINDOW", WS_OVERLAPPEDWINDOW}, {"WS_POPUPWINDOW", WS_POPUPWINDOW},
    {"WS_EX_DLGMODALFRAME", WS_EX_DLGMODALFRAME}, {"WS_EX_TOPMOST", WS_EX_TOPMOST},
    {"WS_EX_TRANSPARENT", WS_EX_TRANSPARENT}, {"WS_EX_TOOLWINDOW", WS_EX_TOOLWINDOW},
    {"WS_EX_WINDOWEDGE", WS_EX_WINDOWEDGE}, {"WS_EX_CLIENTEDGE", WS_EX_CLIENTEDGE},
    {"WS_EX_STATICEDGE", WS_EX_STATICEDGE}, {"WS_EX_CONTROLPARENT", WS_EX_CONTROLPARENT},
    {"WS_EX_NOPARENTNOTIFY", WS_EX_NOPARENTNOTIFY}, {"WS_EX_APPWINDOW", WS_EX_APPWINDOW},
    {"DS_ABSALIGN", DS_ABSALIGN}, {"DS_SYSMODAL", DS_SYSMODAL}, {"DS_SETFONT", DS_SETFONT},
    {"DS_MODALFRAME", DS_MODALFRAME}, {"DS_NOIDLEMSG", DS_NOIDLEMSG}, {"DS_SETFOREGROUND", DS_SETFOREGROUND},
    {"DS_3DLOOK", DS_3DLOOK}, {"DS_FIXEDSYS", DS_FIXEDSYS}, {"DS_CONTROL", DS_CONTROL}, {"DS_CENTER", DS_CENTER},
    {"DS_CENTERMOUSE", DS_CENTERMOUSE}, {"DS_CONTEXTHELP", DS_CONTEXTHELP}, {"DS_SHELLFONT", DS_SHELLFONT},
    {"BS_PUSHBUTTON", BS_PUSHBUTTON}, {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON}, {"BS_CHECKBOX", BS_CHECKBOX},
    {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX}, {"BS_RADIOBUTTON", BS_RADIOBUTTON}, {"BS_3STATE", BS_3STATE},
    {"BS_AUTO3STATE", BS_AUTO3STATE}, {"BS_GROUPBOX", BS_GROUPBOX}, {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON},
    {"BS_OWNERDRAW", BS_OWNERDRAW}, {"BS_LEFTTEXT", BS_LEFTTEXT},
    {"SS_LEFT", SS_LEFT}, {"SS_CENTER", SS_CENTER}, {"SS_RIGHT", SS_RIGHT}, {"SS_BLACKRECT", SS_BLACKRECT},
    {"SS_GRAYRECT", SS_GRAYRECT}, {"SS_WHITERECT", SS_WHITERECT}, {"SS_BLACKFRAME", SS_BLACKFRAME},
    {"SS_GRAYFRAME", SS_GRAYFRAME}, {"SS_WHITEFRAME", SS_WHITEFRAME}, {"SS_SIMPLE", SS_SIMPLE},
    {"SS_LEFTNOWORDWRAP", SS_LEFTNOWORDWRAP}, {"SS_OWNERDRAW", SS_OWNERDRAW}, {"SS_ETCHEDFRAME", SS_ETCHEDFRAME},
    {"SS_NOPREFIX", SS_NOPREFIX}, {"SS_NOTIFY", SS_NOTIFY}, {"SS_CENTERIMAGE", SS_CENTERIMAGE},
    {"SS_SUNKEN", SS_SUNKEN},
    {"ES_LEFT", ES_LEFT}, {"ES_CENTER", ES_CENTER}, {"ES_RIGHT", ES_RIGHT}, {"ES_MULTILINE", ES_MULTILINE},
    {"ES_UPPERCASE", ES_UPPERCASE}, {"ES_LOWERCASE", ES_LOWERCASE}, {"ES_PASSWORD", ES_PASSWORD},
    {"ES_AUTOVSCROLL", ES_AUTOVSCROLL}, {"ES_AUTOHSCROLL", ES_AUTOHSCROLL}, {"ES_NOHIDESEL", ES_NOHIDESEL},
    {"ES_READONLY", ES_READONLY}, {"ES_WANTRETURN", ES_WANTRETURN}, {"ES_NUMBER", ES_NUMBER},
    {"LBS_NOTIFY", LBS_NOTIFY}, {"LBS_SORT", LBS_SORT}, {"LBS_NOREDRAW", LBS_NOREDRAW},
    {"LBS_MULTIPLESEL", LBS_MULTIPLESEL}, {"LBS_OWNERDRAWFIXED", LBS_OWNERDRAWFIXED},
    {"LBS_HASSTRINGS", LBS_HASSTRINGS}, {"LBS_USETABSTOPS", LBS_USETABSTOPS},
    {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT}, {"LBS_EXTENDEDSEL", LBS_EXTENDEDSEL},
    {"LBS_DISABLENOSCROLL", LBS_DISABLENOSCROLL}, {"LBS_STANDARD", LBS_STANDARD},
    {"CBS_SIMPLE", CBS_SIMPLE}, {"CBS_DROPDOWN", CBS_DROPDOWN}, {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
    {"CBS_OWNERDRAWFIXED", CBS_OWNERDRAWFIXED}, {"CBS_AUTOHSCROLL", CBS_AUTOHSCROLL}, {"CBS_SORT", CBS_SORT},
    {"CBS_HASSTRINGS", CBS_HASSTRINGS}, {"CBS_NOINTEGRALHEIGHT", CBS_NOINTEGRALHEIGHT},
    {"IDOK", IDOK}, {"IDCANCEL", IDCANCEL}, {"IDABORT", IDABORT}, {"IDRETRY", IDRETRY}, {"IDIGNORE", IDIGNORE},
    {"IDYES", IDYES}, {"IDNO", IDNO}, {"IDC_STATIC", (DWORD)-1}};

class Reader {
public:
  Reader(const char* text, size_t length) : m_p(text), m_end(text + length) {}

  void SkipBlanks() {
    for (;;) {
      while (m_p < m_end && isspace((unsigned char)*m_p)) ++m_p;
      if (m_end - m_p >= 2 && m_p[0] == '/' && m_p[1] == '/') {
        while (m_p < m_end && *m_p != '\n') ++m_p;
        continue;
      }
      return;
    }
  }
  bool AtEnd() {
    SkipBlanks();
    return m_p >= m_end;
  }
  // A word: letters, digits and underscores.
  bool Word(CString& out) {
    SkipBlanks();
    const char* start = m_p;
    while (m_p < m_end && (isalnum((unsigned char)*m_p) || *m_p == '_')) ++m_p;
    if (m_p == start || m_p - start > 64) return Fail("a keyword or name was expected");
    out = CString(start, (int)(m_p - start));
    return true;
  }
  bool PeekWord(CString& out) {
    const char* saved = m_p;
    bool ok = Word(out);
    m_p = saved;
    return ok;
  }
  bool Punct(char c) {
    SkipBlanks();
    if (m_p < m_end && *m_p == c) {
      ++m_p;
      return true;
    }
    return false;
  }
  bool Expect(char c) { return Punct(c) || Fail(CString("'") + c + "' was expected"); }
  bool String(CString& out) {
    SkipBlanks();
    if (m_p >= m_end || *m_p != '"') return Fail("a quoted text was expected");
    ++m_p;
    std::string text;
    while (m_p < m_end) {
      char c = *m_p++;
      if (c == '"') {
        if (m_p < m_end && *m_p == '"') {  // "" stands for one quote
          text += '"';
          ++m_p;
          continue;
        }
        if ((int)text.size() > kMaxText) return Fail("a text is too long");
        out = CString(text);
        return true;
      }
      if (c == '\\' && m_p < m_end) {
        char e = *m_p++;
        text += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
        continue;
      }
      if (c == '\n') break;
      text += c;
    }
    return Fail("a text is not closed");
  }
  // One term of an expression: a number, a name, or NOT term (which clears bits).
  bool Term(long& value, bool& negated) {
    SkipBlanks();
    negated = false;
    CString word;
    if (PeekWord(word) && word == "NOT") {
      Word(word);
      negated = true;
    }
    SkipBlanks();
    bool minus = Punct('-');
    SkipBlanks();
    if (m_p < m_end && isdigit((unsigned char)*m_p)) {
      char* stop = nullptr;
      std::string digits(m_p, (size_t)std::min<ptrdiff_t>(m_end - m_p, 24));
      unsigned long long v = strtoull(digits.c_str(), &stop, 0);
      size_t used = (size_t)(stop - digits.c_str());
      m_p += used;
      while (m_p < m_end && (*m_p == 'L' || *m_p == 'l' || *m_p == 'U' || *m_p == 'u')) ++m_p;
      if (v > 0xFFFFFFFFull) return Fail("a number is too large");
      value = minus ? -(long)v : (long)(DWORD)v;
      return true;
    }
    if (!Word(word)) return false;
    for (const Symbol& s : kSymbols)
      if (word == s.name) {
        value = minus ? -(long)(LONG)s.value : (long)(LONG)s.value;
        return true;
      }
    return Fail("unknown name " + word);
  }
  // Terms joined by '|' (and '+'), NOT terms removing bits.
  bool Expression(long& value, long* removed = nullptr) {
    long v;
    bool negated;
    if (!Term(v, negated)) return false;
    value = negated ? 0 : v;
    long cleared = negated ? v : 0;
    while (Punct('|') || Punct('+')) {
      if (!Term(v, negated)) return false;
      if (negated)
        cleared |= v;
      else
        value |= v;
    }
    value &= ~cleared;
    if (removed) *removed = cleared;
    return true;
  }
  bool Units(long& value) {
    if (!Expression(value)) return false;
    if (value < -kMaxUnits || value > kMaxUnits) return Fail("a position or size is out of range");
    return true;
  }
  bool Rect(CRect& rect) {
    long x, y, cx, cy;
    if (!Units(x) || !Expect(',') || !Units(y) || !Expect(',') || !Units(cx) || !Expect(',') || !Units(cy)) return false;
    if (cx < 0 || cy < 0) return Fail("a size is negative");
    rect = CRect((int)x, (int)y, (int)(x + cx), (int)(y + cy));
    return true;
  }
  bool Fail(const CString& why) {
    if (m_error.IsEmpty()) {
      int line = 1;
      for (const char* p = m_start; p < m_p && p < m_end; ++p) line += *p == '\n';
      m_error.Format("line %d: %s", line, (const char*)why);
    }
    return false;
  }
  void SetStart(const char* start) { m_start = start; }
  const CString& Error() const { return m_error; }

private:
  const char* m_p;
  const char* m_end;
  const char* m_start = nullptr;
  CString m_error;
};

struct Statement {
  const char* keyword;
  const char* className;
  DWORD style;
  bool hasText;
};

// The short statements and what they stand for; CONTROL names its class itself.
const Statement kStatements[] = {
    {"LTEXT", "STATIC", SS_LEFT | WS_GROUP, true},
    {"RTEXT", "STATIC", SS_RIGHT | WS_GROUP, true},
    {"CTEXT", "STATIC", SS_CENTER | WS_GROUP, true},
    {"PUSHBUTTON", "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {"CHECKBOX", "BUTTON", BS_CHECKBOX | WS_TABSTOP, true},
    {"AUTOCHECKBOX", "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, true},
    {"RADIOBUTTON", "BUTTON", BS_RADIOBUTTON, true},
    {"AUTORADIOBUTTON", "BUTTON", BS_AUTORADIOBUTTON, true},
    {"STATE3", "BUTTON", BS_3STATE | WS_TABSTOP, true},
    {"AUTO3STATE", "BUTTON", BS_AUTO3STATE | WS_TABSTOP, true},
    {"GROUPBOX", "BUTTON", BS_GROUPBOX, true},
    {"EDITTEXT", "EDIT", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    {"LISTBOX", "LISTBOX", LBS_NOTIFY | WS_BORDER, false},
    {"COMBOBOX", "COMBOBOX", 0, false},
};

bool ReadItem(Reader& r, const CString& keyword, LxDialogItem& item) {
  long value;
  if (keyword == "CONTROL") {
    long style;
    if (!r.String(item.text) || !r.Expect(',') || !r.Expression(value) || !r.Expect(',') || !r.String(item.className) ||
        !r.Expect(',') || !r.Expression(style) || !r.Expect(',') || !r.Rect(item.rect))
      return false;
    item.id = (int)value;
    item.style = (DWORD)style | WS_CHILD | WS_VISIBLE;
  } else {
    const Statement* st = nullptr;
    for (const Statement& s : kStatements)
      if (keyword == s.keyword) st = &s;
    if (!st) return r.Fail("unknown statement " + keyword);
    if (st->hasText && (!r.String(item.text) || !r.Expect(','))) return false;
    if (!r.Expression(value) || !r.Expect(',') || !r.Rect(item.rect)) return false;
    item.id = (int)value;
    item.className = st->className;
    item.style = st->style | WS_CHILD | WS_VISIBLE;
    if (r.Punct(',')) {
      long style, removed = 0;
      if (!r.Expression(style, &removed)) return false;
      // A style given with a short statement adds to its own (NOT takes bits away).
      item.style = (item.style | (DWORD)style) & ~(DWORD)removed;
    }
  }
  if (r.Punct(',')) {
    long exStyle;
    if (!r.Expression(exStyle)) return false;
    item.exStyle = (DWORD)exStyle;
  }
  return true;
}

}  // namespace

BOOL LxParseDialogTemplate(const char* text, size_t length, LxDialogTemplate& out, CString* error) {
  LxDialogTemplate result;
  Reader r(text ? text : "", text ? length : 0);
  r.SetStart(text);
  auto fail = [&]() {
    if (error) *error = r.Error();
    return FALSE;
  };
  CString word;
  if (!r.Word(word) || (word != "DIALOG" && word != "DIALOGEX")) {
    r.Fail("a template starts with DIALOG");
    return fail();
  }
  if (!r.Rect(result.rect)) return fail();
  result.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
  for (;;) {
    if (!r.Word(word)) return fail();
    long value;
    if (word == "STYLE") {
      if (!r.Expression(value)) return fail();
      result.style = (DWORD)value;
    } else if (word == "EXSTYLE") {
      if (!r.Expression(value)) return fail();
      result.exStyle = (DWORD)value;
    } else if (word == "CAPTION") {
      if (!r.String(result.caption)) return fail();
      result.style |= WS_CAPTION;
    } else if (word == "FONT") {
      long points;
      if (!r.Expression(points) || !r.Expect(',') || !r.String(result.fontName)) return fail();
      if (points <= 0 || points > 72) {
        r.Fail("a font size is out of range");
        return fail();
      }
      result.pointSize = (int)points;
      // DIALOGEX fonts may carry weight, italic and character set; they are not used.
      while (r.Punct(','))
        if (!r.Expression(value)) return fail();
    } else if (word == "CLASS" || word == "MENU") {
      CString ignored;
      if (!(r.String(ignored) || r.Word(ignored))) return fail();
    } else if (word == "BEGIN") {
      break;
    } else {
      r.Fail("unknown statement " + word);
      return fail();
    }
  }
  for (;;) {
    if (r.AtEnd()) {
      r.Fail("END is missing");
      return fail();
    }
    if (!r.Word(word)) return fail();
    if (word == "END") break;
    if (result.items.size() >= kMaxItems) {
      r.Fail("too many controls");
      return fail();
    }
    LxDialogItem item;
    if (!ReadItem(r, word, item)) return fail();
    result.items.push_back(std::move(item));
  }
  out = std::move(result);
  return TRUE;
}
