#pragma once
// The wizard's component order: a drag list whose rows carry item data like
// QVGComboBox's. By its user's convention the last row is a placeholder
// (text " ", data 0) standing for the place after the last component: rows
// may be dropped on it, but it never moves and keeps its text. Before every
// move the parent gets WM_USER+14 with wParam the row that moves and lParam
// the row it goes before, so that it can reorder its own model first. Rows
// move by dragging and by Shift+Up / Shift+Down.
#include "platform/user/user.h"

inline constexpr auto QVG_WM_MOVE_ITEM = (WM_USER + 14);

class LXAPI QVGDragListBox : public CDragListBox {
public:
  ~QVGDragListBox() override = default;

  int AddItem(LPCTSTR text, DWORD_PTR data);
  int SelectByData(DWORD_PTR data);

  void Dropped(int sourceIndex, CPoint point) override;

  virtual void MoveItem(int from, int to);
  // Only the first row carrying oldData changes.
  virtual void ReplaceItemData(DWORD_PTR oldData, DWORD_PTR newData);
  virtual void DeleteByData(DWORD_PTR data);
  virtual DWORD_PTR GetSelectedData();
  // As QVGComboBox::RenameItem; the placeholder row cannot be renamed.
  virtual BOOL RenameItem(int index, LPCTSTR text);

protected:
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  DECLARE_MESSAGE_MAP()

private:
  void TellParent(int from, int to);
};
