// Text data import of the data manager: tab- or comma-separated cells,
// rows ended by CR, LF, CR LF or '|'.
#include <cstring>
#include <string_view>

#include "lxchart/model/qvgdatamanager.h"
#include "platform/core/oledate.h"
#include "platform/core/scan.h"

namespace {

enum TokenKind { kText, kNumber, kSeparator, kRowEnd, kEnd };

struct Token {
  TokenKind kind;
  CString text;
  double value = 0.0;
};

// "0x1A" is an identifier, not a zero followed by letters.
bool HasHexPrefix(const char* cell) {
  while (*cell == ' ') ++cell;
  if (*cell == '+' || *cell == '-') ++cell;
  return cell[0] == '0' && (cell[1] == 'x' || cell[1] == 'X');
}

// A number when the run-time's "%g" reads one from the start of the cell
// (decimal only, so "Nancy" and "Information" stay text), else when the whole
// cell is a date, else text. Values are read as doubles so that every digit
// of "123456789" survives.
void ClassifyCell(Token& token) {
  token.kind = kText;
  if (HasHexPrefix(token.text)) return;
  double value;
  if (LxScan(token.text, "%lg", &value) == 1) {
    token.kind = kNumber;
    token.value = value;
    return;
  }
  COleDateTime date;
  if (date.ParseDateTime(token.text)) {
    token.kind = kNumber;
    token.value = (DATE)date;
  }
}

class DataTokenizer {
public:
  explicit DataTokenizer(std::string_view text) : m_text(text) {}

  Token NextDataToken() {
    Token token;
    if (m_pos >= m_text.size() || m_text[m_pos] == '\0') {
      token.kind = kEnd;
      return token;
    }
    char c = m_text[m_pos];
    if (c == '\t' || c == ',') {
      ++m_pos;
      token.kind = kSeparator;
      return token;
    }
    if (c == '\r' || c == '\n' || c == '|') {
      ++m_pos;
      // CR LF and "|" LF end one row; LF LF is two, so that a blank line
      // counts the same in LF and CR LF text.
      if (c != '\n' && m_pos < m_text.size() && m_text[m_pos] == '\n') ++m_pos;
      token.kind = kRowEnd;
      return token;
    }
    size_t end = m_text.find_first_of(std::string_view("\0\t,\r\n|", 6), m_pos);
    if (end == std::string_view::npos) end = m_text.size();
    token.text = CString(m_text.data() + m_pos, (int)(end - m_pos));
    m_pos = end;
    if (m_pos < m_text.size() && (m_text[m_pos] == '\t' || m_text[m_pos] == ',')) ++m_pos;
    ClassifyCell(token);
    return token;
  }

private:
  std::string_view m_text;
  size_t m_pos = 0;
};

// The index label of plain tables: i in base 26 with "A" for 0 ... "Z" for 25.
CString IndexLetters(int index) {
  CString letters;
  do {
    letters = CString((char)('A' + index % 26)) + letters;
    index /= 26;
  } while (index > 0);
  return letters;
}

}  // namespace

void QVGDataManager::ParseData(const char* text) { ParseData(text, text ? std::strlen(text) : 0); }

void QVGDataManager::ParseData(const char* text, size_t length) {
  RemoveAll();
  DataTokenizer tokens(std::string_view(text ? text : "", text ? length : 0));
  Token token = tokens.NextDataToken();
  bool labelled = token.kind == kSeparator || token.kind == kText;
  // The row and the cell within it; a labelled table's first row holds the
  // index labels and its first column the group labels.
  int row = 0, cell = 1;
  if (labelled) {
    if (token.kind == kText) SetAnnotation(token.text, 1);
    row = -1;
  } else if (token.kind == kNumber) {
    SetValue(0, 0, token.value, FALSE);
  } else {
    GetGroup(0, TRUE)->SetNullAt(0, TRUE);
    row = 1;
    cell = 0;
  }
  for (bool more = token.kind != kEnd; more;) {
    token = tokens.NextDataToken();
    switch (token.kind) {
      case kEnd:
        more = false;
        continue;
      case kRowEnd:
        ++row;
        cell = 0;
        continue;
      default:
        break;
    }
    bool empty = token.kind == kSeparator;
    if (!labelled) {
      if (token.kind == kNumber)
        SetValue(cell, row, token.value, FALSE);
      else
        GetGroup(row, TRUE)->SetNullAt(cell, TRUE);
    } else if (row < 0) {
      if (cell > 0 && !empty) {
        SetItemAnnotation(cell - 1, 0, token.text);
        if (token.kind == kText) GetGroup(0, TRUE)->SetNullAt(cell - 1, TRUE);
      }
    } else if (cell == 0) {
      if (!empty) SetGroupAnnotation(row, token.text, TRUE);
    } else if (token.kind == kNumber) {
      SetValue(cell - 1, row, token.value, FALSE);
    } else {
      QVGraphDataList* list = GetGroup(row, TRUE);
      if (empty) list->SetValueAt(cell - 1, 0.0);
      list->SetNullAt(cell - 1, TRUE);
    }
    ++cell;
  }
  if (labelled) return;
  for (int group = 0; group < GetGroupCount(); ++group) {
    CString label;
    label.Format("%d", group);
    SetGroupAnnotation(group, label, TRUE);
  }
  for (int index = 0, count = GetIndexCount(); index < count; ++index) SetItemAnnotation(index, 0, IndexLetters(index));
}
