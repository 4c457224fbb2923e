#pragma once
// The chart wizard's text tables, carried as resources of type "GRAPHTYPE":
// the graph types (GRAPH_TYPES), one axis-type table per graph-type keyword,
// the border, shadow, legend, key and measurement codes, and the ready-made
// component layouts (LAYOUT). Also the layout text the preview appends to a
// file, in the form the layout table is read in.
//
// Table text is read line by line: leading white space is skipped (so empty
// lines vanish), a line runs to the next LF, a line starting with '/' is a
// comment. Lines longer than QVG_TABLE_LINE_MAX characters are cut there.
#include <functional>
#include <vector>

#include "platform/core/collections.h"
#include "platform/core/cstring.h"

class CComboBox;
class CListBox;
class QVGraph;

inline constexpr auto QVG_TABLE_LINE_MAX = 1023;
inline constexpr auto QVG_TABLE_KEYWORD_MAX = 255;
// Resource type of every wizard table.
inline constexpr char QVG_TABLE_TYPE[] = "GRAPHTYPE";

// One graph type offered by the wizard. The code comes first: combos select
// these records by the integer at their head.
struct QVGGraphTypeItem {
  int Code = 0;     // the code in a display's Style word (bits 16 to 23)
  CString Keyword;  // the table keyword, also the name of its axis table
};

// One component of a layout. Name is "Background", "Title", "Display" or
// "Legend" without regard to case; users skip any other name.
struct QVGLayoutEntry {
  CString Name;
  int Measurement = 0;  // QVGMeasurement
  int Border = 0;       // ComponentStyle bits 0 to 3
  int Shadow = 0;       // ComponentStyle bits 4 to 7, shifted down
  int Fill = 0;         // ComponentStyle bits 8 to 11, shifted down
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// One layout: its entries in the order of the line; owns them.
class LXAPI QVGLayout : public CArray<QVGLayoutEntry*, QVGLayoutEntry*> {
public:
  QVGLayout() = default;
  ~QVGLayout() override;
  QVGLayout(const QVGLayout&) = delete;
  QVGLayout& operator=(const QVGLayout&) = delete;
};

// The layouts of a table in file order; owns them.
class LXAPI QVGLayoutList : public CArray<QVGLayout*, QVGLayout*> {
public:
  QVGLayoutList() = default;
  ~QVGLayoutList() override;
  QVGLayoutList(const QVGLayoutList&) = delete;
  QVGLayoutList& operator=(const QVGLayoutList&) = delete;
  void DeleteAll();
};

// Calls fn for each line of text that is not a comment, NUL-terminated and
// without its LF (a CR before it stays).
LXAPI void QVGForEachTableLine(const char* text, size_t size, const std::function<void(const char*)>& fn);

// "code description": a hexadecimal code (optionally 0x) and the rest of the
// line without trailing white space. FALSE when the line has no code.
LXAPI BOOL QVGParseCodeLine(const char* line, DWORD* code, CString* description);
// "code keyword description". FALSE when the code or the keyword is missing.
LXAPI BOOL QVGParseGraphTypeLine(const char* line, DWORD* code, CString* keyword, CString* description);
// The complete entries of one layout line, each "name measurement border
// shadow fill left top right bottom"; an incomplete entry ends the line.
// NULL when the line holds no complete entry.
LXAPI QVGLayout* QVGParseLayoutLine(const char* line);

// The table (name, type) from the chain of resource modules when
// searchChain, else from the library's own resources. FALSE when not found.
LXAPI BOOL QVGLoadTableResource(LPCSTR name, LPCSTR type, BOOL searchChain, std::vector<BYTE>& text);

// Adds each row's description to the combo with the code as item data; a
// missing table adds nothing. Answers the rows added.
LXAPI int QVGFillComboFromCodeTable(CComboBox* combo, LPCSTR name, LPCSTR type);
// Adds each graph type's description with a new QVGGraphTypeItem as item
// data (owned by the caller from then on); every row is taken.
LXAPI int QVGFillComboFromGraphTypes(CComboBox* combo, LPCSTR name, LPCSTR type);
// Adds the graph types a new chart may take (all but NONE and FREESTYLE)
// from the library's own table, with the plain code as item data.
LXAPI int QVGFillListFromGraphTypes(CListBox* list, LPCSTR name, LPCSTR type);
// Appends the layouts of the table (name, type) to layouts: the library's
// resource, else the file of that name. A file that cannot be opened or read
// throws CFileException (generic).
LXAPI void QVGLoadLayoutTable(LPCSTR name, LPCSTR type, QVGLayoutList& layouts);

// The layout line of the chart's backgrounds, displays, titles and legends,
// preceded by two line ends: each "Name 3 border shadow fill l t r b " with
// the rectangle in whole percent of a width x height surface whose screen
// resolution is dpiX x dpiY.
LXAPI CString QVGFormatLayoutText(QVGraph* graph, int width, int height, int dpiX, int dpiY);
// Appends text to the file in text mode, creating it when missing; a file
// error shows the message "File could not be opened " and answers FALSE.
LXAPI BOOL QVGAppendLayoutText(const char* path, const CString& text);
