#pragma once
// Rows that carry a data word, for the list box and the combo box alike (both
// answer AddString, SetItemData, GetItemData, GetCurSel, SetCurSel, GetCount).
#include "platform/user/user.h"

namespace qvgrows {

template <class List>
int AddItem(List& list, LPCTSTR text, DWORD_PTR data) {
  int index = list.AddString(text);
  if (index >= 0) list.SetItemData(index, data);
  return index;
}

// The selected row's data; -1 with nothing selected.
template <class List>
DWORD_PTR GetSelectedData(List& list) {
  int selected = list.GetCurSel();
  return selected < 0 ? (DWORD_PTR)-1 : list.GetItemData(selected);
}

// Selects the first row with the data, else the first row; -1 without rows.
template <class List>
int SelectByData(List& list, DWORD_PTR data) {
  int count = list.GetCount();
  if (count < 0) return -1;
  for (int n = 0; n < count; ++n)
    if (list.GetItemData(n) == data) {
      list.SetCurSel(n);
      return n;
    }
  list.SetCurSel(0);
  return 0;
}

// Deletes the first row with the data.
template <class List>
void DeleteByData(List& list, DWORD_PTR data) {
  int count = list.GetCount();
  for (int n = 0; n < count; ++n)
    if (list.GetItemData(n) == data) {
      list.DeleteString((UINT)n);
      return;
    }
}

inline void RowText(CComboBox& list, int n, CString& text) { list.GetLBText(n, text); }
inline void RowText(CListBox& list, int n, CString& text) { list.GetText(n, text); }

// Moves row `from` to stand before the row now at `to` (the count: to the end),
// its data with it.
template <class List>
void MoveItem(List& list, int from, int to) {
  int count = list.GetCount();
  // Checked first: a failed insertion after the deletion would lose the row.
  if (from == to || from < 0 || from >= count || to < 0 || to > count) return;
  CString text;
  RowText(list, from, text);
  DWORD_PTR data = list.GetItemData(from);
  list.DeleteString((UINT)from);
  int at = list.InsertString(from < to ? to - 1 : to, text);
  if (at >= 0) list.SetItemData(at, data);
}

}  // namespace qvgrows
