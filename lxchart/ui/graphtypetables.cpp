/*
 * Turns table text into combo rows, list rows and layout objects, and a chart's component
 * rectangles back into layout text. A loader copies the table into a byte vector, the line walker
 * hands its lines to a parser, and the fill functions store the parsed code or record as item
 * data. Lines a parser rejects are skipped without a message. A missing table leaves a combo or
 * list unchanged, while the layout loader tries a disk file next and throws if that fails too.
 */
#include "lxchart/ui/graphtypetables.h"

#include <cmath>
#include <cstring>

#include "lxchart/model/lxchart_module.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphcomponent.h"
#include "platform/core/file.h"
#include "platform/core/msgbox.h"
#include "platform/core/resources.h"
#include "platform/core/scan.h"
#include "platform/core/stdiofile.h"
#include "platform/user/controls/controls.h"

// The array itself frees only its pointers, so the entries are deleted here.
QVGLayout::~QVGLayout() {
  for (INT_PTR i = 0; i < GetSize(); ++i) delete GetAt(i);
}

QVGLayoutList::~QVGLayoutList() { DeleteAll(); }

// Emptying the array after the deletes leaves no stale pointers, so the list can be refilled, and
// the destructor may follow an explicit call.
void QVGLayoutList::DeleteAll() {
  for (INT_PTR i = 0; i < GetSize(); ++i) delete GetAt(i);
  RemoveAll();
}

namespace {

bool IsTableBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

CString TrimmedRest(const char* text) {
  CString rest(text);
  rest.TrimRight();
  return rest;
}

bool FindOwnTable(LPCSTR name, LPCSTR type, std::vector<BYTE>& text) { return QVGLoadTableResource(name, type, FALSE, text); }

}  // namespace

// Each call of fn gets the same stack buffer, so fn must copy whatever it keeps.
void QVGForEachTableLine(const char* text, size_t size, const std::function<void(const char*)>& fn) {
  char line[QVG_TABLE_LINE_MAX + 1];
  size_t at = 0;
  while (at < size) {
    while (at < size && IsTableBlank(text[at])) ++at;
    if (at >= size) break;
    size_t end = at;
    while (end < size && text[end] != '\n') ++end;
    size_t length = end - at;
    // Only the copy is cut. `end` still marks the real line end, so the excess is dropped and not
    // read as another line.
    if (length > QVG_TABLE_LINE_MAX) length = QVG_TABLE_LINE_MAX;
    memcpy(line, text + at, length);
    line[length] = '\0';
    // A NUL inside the text ends the line there, as it would a C string.
    if (line[0] != '/' && line[0] != '\0') fn(line);
    at = end;
  }
}

BOOL QVGParseCodeLine(const char* line, DWORD* code, CString* description) {
  unsigned int value = 0;
  // Stays -1 if the scan stops before %n; the description then starts at the terminator and is
  // empty.
  int used = -1;
  if (LxScan(line, "%x %n", &value, &used) < 1) return FALSE;
  if (used < 0) used = (int)strlen(line);
  *code = value;
  *description = TrimmedRest(line + used);
  return TRUE;
}

BOOL QVGParseGraphTypeLine(const char* line, DWORD* code, CString* keyword, CString* description) {
  unsigned int value = 0;
  char word[QVG_TABLE_KEYWORD_MAX + 1] = {};
  int used = -1;
  // The width 255 must match QVG_TABLE_KEYWORD_MAX, as the buffer has just one byte more for the
  // NUL.
  if (LxScan(line, "%x %255s %n", &value, word, &used) < 2) return FALSE;
  if (used < 0) used = (int)strlen(line);
  *code = value;
  *keyword = word;
  *description = TrimmedRest(line + used);
  return TRUE;
}

// The caller owns the result. "Title 3 0 1 2 10 2 90 12 Legend 3" gives one entry with border 0,
// shadow 1, fill 2 and the rectangle 10, 2, 90, 12; Legend yields only two fields, which ends the
// loop.
QVGLayout* QVGParseLayoutLine(const char* line) {
  auto* layout = new QVGLayout;
  const char* at = line;
  while (*at) {
    char name[QVG_TABLE_KEYWORD_MAX + 1] = {};
    int v[8] = {};
    int used = 0;
    int fields = LxScan(at, " %255s %d %d %d %d %d %d %d %d %n", name, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                        &v[7], &used);
    // Without a positive `used` the scan position would not advance and the same entry would be
    // read forever.
    if (fields < 9 || used <= 0) break;
    auto* entry = new QVGLayoutEntry;
    entry->Name = name;
    entry->Measurement = v[0];
    entry->Border = v[1];
    entry->Shadow = v[2];
    entry->Fill = v[3];
    entry->Left = v[4];
    entry->Top = v[5];
    entry->Right = v[6];
    entry->Bottom = v[7];
    layout->Add(entry);
    at += used;
  }
  if (layout->GetSize() == 0) {
    delete layout;
    return nullptr;
  }
  return layout;
}

BOOL QVGLoadTableResource(LPCSTR name, LPCSTR type, BOOL searchChain, std::vector<BYTE>& text) {
  HINSTANCE module = searchChain ? AfxFindResourceHandle(name, type) : GetModuleResourceHandle();
  HRSRC found = FindResource(module, name, type);
  if (!found) return FALSE;
  const BYTE* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
  // Resource bytes carry no terminator, so the vector's size is what bounds the later line walk.
  text.assign(bytes, bytes + SizeofResource(module, found));
  return TRUE;
}

int QVGFillComboFromCodeTable(CComboBox* combo, LPCSTR name, LPCSTR type) {
  std::vector<BYTE> text;
  if (!FindOwnTable(name, type, text)) return 0;
  int added = 0;
  QVGForEachTableLine(reinterpret_cast<const char*>(text.data()), text.size(), [&](const char* line) {
    DWORD code = 0;
    CString description;
    if (!QVGParseCodeLine(line, &code, &description)) return;
    // A sorted combo may insert the row anywhere, so the code is attached at the index AddString
    // returns.
    int index = combo->AddString(description);
    if (index < 0) return;
    combo->SetItemData(index, code);
    ++added;
  });
  return added;
}

int QVGFillComboFromGraphTypes(CComboBox* combo, LPCSTR name, LPCSTR type) {
  std::vector<BYTE> text;
  if (!QVGLoadTableResource(name, type, TRUE, text)) return 0;
  int added = 0;
  QVGForEachTableLine(reinterpret_cast<const char*>(text.data()), text.size(), [&](const char* line) {
    DWORD code = 0;
    CString keyword, description;
    if (!QVGParseGraphTypeLine(line, &code, &keyword, &description)) return;
    int index = combo->AddString(description);
    if (index < 0) return;
    // Allocated only once the row exists, so a failed AddString leaves no record without an owner.
    auto* item = new QVGGraphTypeItem;
    item->Code = (int)code;
    item->Keyword = keyword;
    combo->SetItemData(index, reinterpret_cast<DWORD_PTR>(item));
    ++added;
  });
  return added;
}

int QVGFillListFromGraphTypes(CListBox* list, LPCSTR name, LPCSTR type) {
  std::vector<BYTE> text;
  if (!FindOwnTable(name, type, text)) return 0;
  int added = 0;
  QVGForEachTableLine(reinterpret_cast<const char*>(text.data()), text.size(), [&](const char* line) {
    DWORD code = 0;
    CString keyword, description;
    if (!QVGParseGraphTypeLine(line, &code, &keyword, &description)) return;
    // A new chart cannot start without a type, and free-style displays have
    // no data of their own to show.
    if (code == 0x00000000 || code == 0x00190000) return;
    int index = list->AddString(description);
    if (index < 0) return;
    list->SetItemData(index, code);
    ++added;
  });
  return added;
}

void QVGLoadLayoutTable(LPCSTR name, LPCSTR type, QVGLayoutList& layouts) {
  std::vector<BYTE> text;
  if (!FindOwnTable(name, type, text)) {
    // A null name or an integer resource id cannot serve as a file path, so there is no fallback
    // for it.
    if (!name || IS_INTRESOURCE(name)) AfxThrowFileException(CFileException::genericException);
    CFile file;
    CFileException error;
    if (!file.Open(name, CFile::modeRead | CFile::typeBinary, &error))
      AfxThrowFileException(CFileException::genericException, error.m_lOsError, name);
    try {
      ULONGLONG length = file.GetLength();
      // Checked before the resize, so an oversized file fails without its length being allocated
      // or narrowed to UINT.
      if (length > LX_MAX_TABLE_FILE) AfxThrowFileException(CFileException::genericException, -1, name);
      text.resize((size_t)length);
      if (file.Read(text.data(), (UINT)length) != length) AfxThrowFileException(CFileException::genericException, -1, name);
    } catch (CFileException* e) {
      // The system error is saved before the exception is deleted. The new one has the generic
      // cause whichever step failed.
      LONG osError = e->m_lOsError;
      e->Delete();
      AfxThrowFileException(CFileException::genericException, osError, name);
    }
  }
  QVGForEachTableLine(reinterpret_cast<const char*>(text.data()), text.size(), [&](const char* line) {
    if (QVGLayout* layout = QVGParseLayoutLine(line)) layouts.Add(layout);
  });
}

namespace {

// The edge v in whole percent of extent, for a rectangle in unit.
int EdgePercent(double v, int unit, double extent, int dpi) {
  // Any other unit is taken as percent already and only truncated, so 12.9 gives 12. Values an int
  // cannot hold give -1.
  if (unit != QVG_PIXELS && unit != QVG_MILLIMETRES && unit != QVG_INCHES) {
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0) return -1;
    return (int)v;
  }
  if (v < 0.0 || extent <= 0.0) return -1;
  double percent = v / extent * 100.0;
  // Millimetres become pixels through 25.4 mm per inch: 50.8 mm at 96 dpi is 192 pixels, which is
  // 25 percent of an extent of 768.
  if (unit == QVG_MILLIMETRES) percent = v * dpi / (extent * 25.4) * 100.0;
  if (unit == QVG_INCHES) percent = v * dpi / extent * 100.0;
  if (!std::isfinite(percent) || percent > 2147483647.0) return -1;
  return (int)percent;
}

}  // namespace

CString QVGFormatLayoutText(QVGraph* graph, int width, int height, int dpiX, int dpiY) {
  // The line ends put the layout on a line of its own even if the file's last line was left open.
  CString text("\n\n");
  CObList* components = graph->GetComponentList();
  for (POSITION pos = components->GetHeadPosition(); pos;) {
    auto* component = static_cast<QVGraphComponent*>(components->GetNext(pos));
    int type = component->GetType();
    if (type < QVG_BACKGROUND || type > QVG_LEGEND) continue;
    CString name;
    // The component type doubles as the string resource id of its name.
    name.LoadString((UINT)type);
    const QVGraphRect& rect = component->GraphRect;
    DWORD style = component->GraphStyle.ComponentStyle;
    int unit = rect.Type;
    text += name;
    // The 3 is written whatever the rectangle's unit, because the edges are converted first. A
    // style of 0x213 gives border 3, shadow 1 and fill 2.
    text.AppendFormat(" %d %d %d %d %d %d %d %d ", 3, (int)(style & QVG_BORDER_MASK), (int)((style & QVG_SHADOW_MASK) >> 4),
                      (int)((style & QVG_FILL_MASK) >> 8), EdgePercent(rect.Left, unit, width, dpiX),
                      EdgePercent(rect.Top, unit, height, dpiY), EdgePercent(rect.Right, unit, width, dpiX),
                      EdgePercent(rect.Bottom, unit, height, dpiY));
  }
  return text;
}

BOOL QVGAppendLayoutText(const char* path, const CString& text) {
  try {
    // modeNoTruncate keeps the existing text that modeCreate alone would discard; the file still
    // opens at its start, hence the seek.
    CStdioFile file(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeText);
    file.SeekToEnd();
    file.WriteString(text);
    // Closed inside the try so that an error while flushing buffered text is also reported.
    file.Close();
  } catch (CFileException* e) {
    e->Delete();
    AfxMessageBox(CString("File could not be opened ") + path, MB_OK);
    return FALSE;
  }
  return TRUE;
}
