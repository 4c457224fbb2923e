/*
 * Reorders rows by mouse or by Shift with an arrow key. Both ways call TellParent and then
 * MoveItem with the same pair of numbers, so the parent's model and the list make the same move.
 * The second number is the row to go before, not the final position. The last row is a fixed
 * placeholder, which is why several limits stop one row short of the count.
 */
#include "lxchart/ui/qvgdraglistbox.h"

#include "lxchart/ui/datakeyedrows.h"

BEGIN_MESSAGE_MAP(QVGDragListBox, CDragListBox)
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

int QVGDragListBox::AddItem(LPCTSTR text, DWORD_PTR data) { return qvgrows::AddItem(*this, text, data); }

DWORD_PTR QVGDragListBox::GetSelectedData() { return qvgrows::GetSelectedData(*this); }

int QVGDragListBox::SelectByData(DWORD_PTR data) { return qvgrows::SelectByData(*this, data); }

void QVGDragListBox::DeleteByData(DWORD_PTR data) { qvgrows::DeleteByData(*this, data); }

void QVGDragListBox::ReplaceItemData(DWORD_PTR oldData, DWORD_PTR newData) {
  int count = GetCount();
  for (int n = 0; n < count; ++n)
    if (GetItemData(n) == oldData) {
      SetItemData(n, newData);
      return;
    }
}

void QVGDragListBox::MoveItem(int from, int to) { qvgrows::MoveItem(*this, from, to); }

BOOL QVGDragListBox::RenameItem(int index, LPCTSTR text) {
  // With four rows, 0 to 2 can be renamed and 3 is the placeholder.
  if (index < 0 || index >= GetCount() - 1) return FALSE;
  if (FindStringExact(-1, text) >= 0) return FALSE;
  DWORD_PTR data = GetItemData(index);
  DeleteString((UINT)index);
  int at = InsertString(index, text);
  if (at >= 0) SetItemData(at, data);
  return TRUE;
}

void QVGDragListBox::TellParent(int from, int to) {
  if (CWnd* parent = GetParent()) parent->SendMessage(QVG_WM_MOVE_ITEM, (WPARAM)from, (LPARAM)to);
}

void QVGDragListBox::Dropped(int sourceIndex, CPoint point) {
  DrawInsert(-1);
  int target = ItemFromPt(point, TRUE);
  // Onto itself or the row below it the row would stay where it is; the placeholder never moves.
  if (target == sourceIndex || target < 0 || target == sourceIndex + 1 || sourceIndex == GetCount() - 1) return;
  TellParent(sourceIndex, target);
  MoveItem(sourceIndex, target);
  // Taking the row out shifts the later ones up: row 1 dropped before row 4 ends at 3, while row 4
  // dropped before row 1 ends at 1.
  SetCurSel(sourceIndex < target ? target - 1 : target);
}

void QVGDragListBox::OnKeyDown(UINT key, UINT, UINT) {
  if (GetKeyState(VK_SHIFT) >= 0 || (key != VK_UP && key != VK_DOWN)) {
    Default();
    return;
  }
  int row = GetCurSel();
  int count = GetCount();
  if (key == VK_UP && row > 0 && row < count - 1) {
    TellParent(row, row - 1);
    MoveItem(row, row - 1);
    SetCurSel(row);
  } else if (key == VK_DOWN && row >= 0 && row < count - 2) {
    // Going before row + 2 is one step down: of four rows, row 1 goes before the placeholder at 3
    // and lands at 2.
    TellParent(row, row + 2);
    MoveItem(row, row + 2);
    SetCurSel(row);
  }
  // The list's own arrow step then puts the selection on the moved row.
  Default();
}
