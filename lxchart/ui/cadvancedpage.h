#pragma once
// The chart wizard's Misc page: the kinds of component that can be added,
// the component list in drawing order (reordered by dragging or with the
// move buttons, over a placeholder last row " "), and the preview's
// scroll-view, dragging and grid options.
#include "lxchart/ui/qvgcombobox.h"
#include "lxchart/ui/qvgdraglistbox.h"
#include "lxchart/ui/wizardids.h"
#include "platform/user/user.h"

class QVGWizSheet;

class LXAPI CAdvancedPage : public CPropertyPage {
  DECLARE_DYNCREATE(CAdvancedPage)
public:
  CAdvancedPage();

  QVGComboBox ChoiceCombo;
  QVGDragListBox ComponentList;
  BOOL UseScrollView = FALSE;
  BOOL ShowContent = FALSE;
  BOOL ShowGrid = FALSE;
  BOOL SnapToGrid = FALSE;
  int GridWidth = 9;

  BOOL OnInitDialog() override;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  QVGWizSheet* Wizard() const;
  afx_msg void OnAdd();
  afx_msg void OnDelete();
  afx_msg void OnUseScrollView();
  afx_msg void OnShowContent();
  afx_msg void OnShowGrid();
  afx_msg void OnSnapToGrid();
  afx_msg void OnGridWidthChanged();
  afx_msg void OnMoveHead();
  afx_msg void OnMoveUp();
  afx_msg void OnMoveDown();
  afx_msg void OnMoveEnd();
  afx_msg LRESULT OnMoveComponent(WPARAM from, LPARAM to);
  DECLARE_MESSAGE_MAP()

private:
  // Moves row s before row to in the sheet and the list and selects row selected.
  void MoveRow(int s, int to, int selected);
};
