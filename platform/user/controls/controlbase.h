#pragma once
// What the built-in controls share: notifying the parent, painting with the
// control's font, the classic 3-D edges and the list model of list boxes and
// combo boxes. Internal to the platform library.
#include <functional>
#include <vector>

#include "platform/user/controls/controls.h"
#include "platform/user/windowtable.h"

namespace lxuser {

// Tells the parent: WM_COMMAND with the control's identifier and the code.
void NotifyParent(HWND control, UINT code);
// Paints the invalid part through BeginPaint with the control's font selected.
void PaintControl(HWND hwnd, const std::function<void(HDC dc, const CRect& client)>& paint);
// The control's font (WM_SETFONT), or the stock GUI font.
HFONT ControlFont(HWND hwnd);
// Classic sunken (or raised) two-pixel edge drawn inside the rectangle, which shrinks by it.
void DrawSunkenEdge(HDC dc, CRect& rect);
void DrawRaisedEdge(HDC dc, CRect& rect);
void FillColor(HDC dc, const CRect& rect, int sysColor);
int TextHeight(HWND hwnd);

// The rows of a list box or a combo box.
struct ListModel : ControlState {
  struct Item {
    CString text;
    DWORD_PTR data = 0;
  };
  std::vector<Item> items;
  int current = -1;
  int top = 0;
  int itemHeight = 16;
  BOOL sorted = FALSE;

  // The control's error answers: LB_ERR/CB_ERR and LB_ERRSPACE/CB_ERRSPACE have the same values.
  LRESULT Add(LPCTSTR text);
  LRESULT Insert(int index, LPCTSTR text);
  LRESULT Delete(int index);
  void Reset();
  LRESULT Select(int index);  // -1 clears; an index out of range clears and fails
  // The first row after startAfter (wrapping round) whose text starts with,
  // or (exact) equals, the text without regard to case.
  LRESULT Find(int startAfter, LPCTSTR text, BOOL exact) const;
  LRESULT Text(int index, LPTSTR buffer) const;
  LRESULT TextLength(int index) const;
  LRESULT Data(int index) const;
  LRESULT SetData(int index, DWORD_PTR data);
  BOOL Valid(int index) const { return index >= 0 && index < (int)items.size(); }
};

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ComboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void RegisterControlClasses();
void RegisterCommonControlClasses();

}  // namespace lxuser
