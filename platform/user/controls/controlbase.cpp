/*
 * Supplies the built-in controls with parent notification, painting, list storage and class
 * registration. PaintControl prepares the device context and hands it to a control's callback,
 * which draws with FillColor and the edge functions. ListModel only keeps rows and indexes: it
 * neither repaints nor notifies, so the window procedures do that after calling it.
 * RegisterControlClasses ties each class name to its procedure and has to run before such windows
 * are created.
 */
#include "platform/user/controls/controlbase.h"

#include <algorithm>
#include <cstring>

#include "platform/user/metrics.h"
#include "platform/user/paint.h"

namespace lxuser {
namespace {

// Lists are bounded so that a runaway caller gets the out-of-space answer.
constexpr size_t kMaxItems = 1u << 20;

}  // namespace

void NotifyParent(HWND control, UINT code) {
  WindowRecord* w = Find(control);
  if (!w || !(w->style & WS_CHILD)) return;
  // The identifier goes in the low word and the code in the high word: identifier 100 with code 1
  // gives 0x00010064. The call returns once the parent has handled it.
  SendMessage(w->parent, WM_COMMAND, MAKEWPARAM((UINT)w->id, code), (LPARAM)control);
}

HFONT ControlFont(HWND hwnd) {
  HFONT font = (HFONT)SendMessage(hwnd, WM_GETFONT, 0, 0);
  return font ? font : (HFONT)GetStockObject(DEFAULT_GUI_FONT);
}

int TextHeight(HWND hwnd) {
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(dc, ControlFont(hwnd));
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  // tm starts zeroed, so if the metrics cannot be read the height is 0 and 13 stands in for it.
  return tm.tmHeight > 0 ? tm.tmHeight : 13;
}

void PaintControl(HWND hwnd, const std::function<void(HDC dc, const CRect& client)>& paint) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (!dc) return;
  HGDIOBJ oldFont = SelectObject(dc, ControlFont(hwnd));
  int oldMode = SetBkMode(dc, TRANSPARENT);
  CRect client;
  GetClientRect(hwnd, &client);
  paint(dc, client);
  // The context goes back with the mode and font it came with, before EndPaint releases it.
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldFont);
  EndPaint(hwnd, &ps);
}

void FillColor(HDC dc, const CRect& rect, int sysColor) { FillRect(dc, &rect, GetSysColorBrush(sysColor)); }

namespace {

// The top and left strips stop one pixel short, leaving the top right and bottom left corners to
// the bottomRight colour. Shrinking r at the end lets a second call draw the inner ring.
void Edge(HDC dc, CRect& r, int topLeft, int bottomRight) {
  FillColor(dc, CRect(r.left, r.top, r.right - 1, r.top + 1), topLeft);
  FillColor(dc, CRect(r.left, r.top, r.left + 1, r.bottom - 1), topLeft);
  FillColor(dc, CRect(r.left, r.bottom - 1, r.right, r.bottom), bottomRight);
  FillColor(dc, CRect(r.right - 1, r.top, r.right, r.bottom), bottomRight);
  r.DeflateRect(1, 1);
}

}  // namespace

void DrawSunkenEdge(HDC dc, CRect& rect) {
  Edge(dc, rect, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
  Edge(dc, rect, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
}

void DrawRaisedEdge(HDC dc, CRect& rect) {
  Edge(dc, rect, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
  Edge(dc, rect, COLOR_3DHIGHLIGHT, COLOR_3DSHADOW);
}

LRESULT ListModel::Add(LPCTSTR text) {
  if (items.size() >= kMaxItems) return LB_ERRSPACE;
  size_t at = items.size();
  if (sorted) {
    // Equal texts count as smaller, so a new row goes after its equals: "b" added to "a", "B", "c"
    // lands at index 2.
    at = 0;
    while (at < items.size() && items[at].text.CompareNoCase(text ? text : "") <= 0) ++at;
  }
  items.insert(items.begin() + (ptrdiff_t)at, Item{text ? text : "", 0});
  // Keeps the same row selected: a selection at or after the new row moves down by one.
  if (current >= (int)at) ++current;
  return (LRESULT)at;
}

// Puts the row where it is told even if the list is sorted; -1 appends.
LRESULT ListModel::Insert(int index, LPCTSTR text) {
  if (items.size() >= kMaxItems) return LB_ERRSPACE;
  if (index == -1) index = (int)items.size();
  if (index < 0 || index > (int)items.size()) return LB_ERR;
  items.insert(items.begin() + index, Item{text ? text : "", 0});
  if (current >= index) ++current;
  return index;
}

// Returns the number of rows left. Deleting row 1 moves a selection on row 3 to 2, and deleting
// the selected row leaves none.
LRESULT ListModel::Delete(int index) {
  if (!Valid(index)) return LB_ERR;
  items.erase(items.begin() + index);
  if (current == index)
    current = -1;
  else if (current > index)
    --current;
  // The top row must still exist after the last rows go; an empty list goes back to 0.
  if (top >= (int)items.size()) top = std::max(0, (int)items.size() - 1);
  return (LRESULT)items.size();
}

void ListModel::Reset() {
  items.clear();
  current = -1;
  top = 0;
}

LRESULT ListModel::Select(int index) {
  if (!Valid(index)) {
    current = -1;
    return LB_ERR;
  }
  current = index;
  return index;
}

LRESULT ListModel::Find(int startAfter, LPCTSTR text, BOOL exact) const {
  int count = (int)items.size();
  if (count == 0 || !text) return LB_ERR;
  size_t length = strlen(text);
  // Starting after the last row gives first == count, which the modulo below turns into 0. With 4
  // rows and startAfter 2 the order is 3, 0, 1, 2, so the starting row is tried last.
  int first = (startAfter < -1 || startAfter >= count) ? 0 : startAfter + 1;
  for (int n = 0; n < count; ++n) {
    const CString& candidate = items[(first + n) % count].text;
    BOOL match = exact ? candidate.CompareNoCase(text) == 0
                       : (size_t)candidate.GetLength() >= length &&
                             CString(candidate.Left((int)length)).CompareNoCase(text) == 0;
    if (match) return (first + n) % count;
  }
  return LB_ERR;
}

LRESULT ListModel::Text(int index, LPTSTR buffer) const {
  if (!Valid(index) || !buffer) return LB_ERR;
  const CString& text = items[index].text;
  // The terminator is copied too. No size is passed in, so the buffer must hold TextLength plus
  // one.
  memcpy(buffer, (const char*)text, (size_t)text.GetLength() + 1);
  return text.GetLength();
}

LRESULT ListModel::TextLength(int index) const { return Valid(index) ? items[index].text.GetLength() : LB_ERR; }
// A stored value of -1 looks the same as LB_ERR.
LRESULT ListModel::Data(int index) const { return Valid(index) ? (LRESULT)items[index].data : LB_ERR; }

LRESULT ListModel::SetData(int index, DWORD_PTR data) {
  if (!Valid(index)) return LB_ERR;
  items[index].data = data;
  return LB_OKAY;
}

void RegisterControlClasses() {
  HCURSOR arrow = StandardCursor(IDC_ARROW);
  HCURSOR beam = StandardCursor(IDC_IBEAM);
  RegisterClass(WindowClass{"BUTTON", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, arrow, nullptr, nullptr, &ButtonProc});
  RegisterClass(WindowClass{"STATIC", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, arrow, nullptr, nullptr, &StaticProc});
  RegisterClass(WindowClass{"EDIT", CS_DBLCLKS, beam, nullptr, nullptr, &EditProc});
  RegisterClass(WindowClass{"LISTBOX", CS_DBLCLKS, arrow, nullptr, nullptr, &ListBoxProc});
  RegisterClass(WindowClass{"COMBOBOX", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, arrow, nullptr, nullptr, &ComboBoxProc});
  // DropDown creates its pop-up list by this class name.
  RegisterClass(WindowClass{"ComboLBox", CS_SAVEBITS, arrow, nullptr, nullptr, &ComboListProc});
  RegisterCommonControlClasses();
}

}  // namespace lxuser
