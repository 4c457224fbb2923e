/*
 * Finds, renames and replaces combo rows by the data they carry, leaving adding, moving and
 * deleting to the qvgrows helpers it shares with the drag list. SelectByKey reads item data as a
 * pointer, so its rows must hold 0 or a live record. Combos with plain keys need SelectByData
 * instead.
 */
#include "lxchart/ui/qvgcombobox.h"

#include "lxchart/ui/datakeyedrows.h"

int QVGComboBox::AddItem(LPCTSTR text, DWORD_PTR data) { return qvgrows::AddItem(*this, text, data); }

DWORD_PTR QVGComboBox::GetSelectedData() { return qvgrows::GetSelectedData(*this); }

int QVGComboBox::SelectByData(DWORD_PTR data) { return qvgrows::SelectByData(*this, data); }

int QVGComboBox::SelectByKey(int key) {
  int count = GetCount();
  if (count < 0) return -1;
  for (int n = 0; n < count; ++n) {
    DWORD_PTR data = GetItemData(n);
    // Rows without a record (no data, or the error answer) have no key.
    if (data == 0 || data == (DWORD_PTR)CB_ERR) continue;
    if (*reinterpret_cast<const int*>(data) == key) {
      SetCurSel(n);
      return n;
    }
  }
  SetCurSel(0);
  return 0;
}

void QVGComboBox::DeleteByData(DWORD_PTR data) { qvgrows::DeleteByData(*this, data); }

void QVGComboBox::ReplaceItemData(DWORD_PTR oldData, DWORD_PTR newData) {
  int count = GetCount();
  for (int n = 0; n < count; ++n)
    if (GetItemData(n) == oldData) SetItemData(n, newData);
}

void QVGComboBox::MoveItem(int from, int to) { qvgrows::MoveItem(*this, from, to); }

BOOL QVGComboBox::RenameItem(int index, LPCTSTR text) {
  if (index < 0 || index >= GetCount()) return FALSE;
  // The row's own text counts as taken too, so a change of letter case alone is refused.
  if (FindStringExact(-1, text) >= 0) return FALSE;
  DWORD_PTR data = GetItemData(index);
  DeleteString((UINT)index);
  int at = InsertString(index, text);
  if (at >= 0) SetItemData(at, data);
  return TRUE;
}
