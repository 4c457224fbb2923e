#pragma once
// A combo box whose rows are found by their item data: plain keys
// (component types, graph-type codes, style codes) or pointers to records
// whose first field is an integer key (QVGGraphTypeItem). The combo never
// frees what its item data point to.
#include "platform/user/user.h"

class LXAPI QVGComboBox : public CComboBox {
public:
  ~QVGComboBox() override = default;

  // The new row's index, or the combo's error answer (then no data is set).
  int AddItem(LPCTSTR text, DWORD_PTR data);
  // Selects the first row carrying data and answers its row; without one,
  // row 0 is selected and 0 answered.
  int SelectByData(DWORD_PTR data);

  // FALSE for a row that does not exist or a text some row already has
  // (whole text, any letter case); else the row gets the text, keeping its data.
  virtual BOOL RenameItem(int index, LPCTSTR text);
  // The row at from goes before the row that stood at to (to may be the
  // count: the end); nothing when from equals to or either is out of range.
  virtual void MoveItem(int from, int to);
  // Every row carrying oldData gets newData.
  virtual void ReplaceItemData(DWORD_PTR oldData, DWORD_PTR newData);
  // As SelectByData, comparing key with the integer each row's record starts with.
  virtual int SelectByKey(int key);
  // Deletes the first row carrying data.
  virtual void DeleteByData(DWORD_PTR data);
  // The selected row's data; (DWORD_PTR)-1 when nothing is selected.
  virtual DWORD_PTR GetSelectedData();
};
