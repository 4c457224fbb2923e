#pragma once
// The frame's menu bar: a strip of titles across the top of the frame; a
// click on a title (or its Alt+letter) drops its menu down below it, and the
// chosen command goes to the frame. Before a menu drops, each of its items
// asks the frame's command routing whether it can act now, and the items
// that cannot are greyed.
#include <vector>

#include "platform/platform.h"

class MenuBar : public CWnd {
public:
  // The bar shows the sub-menus of the menu, which it keeps.
  BOOL Create(CMenu* menu, CWnd* frame, UINT id);
  static int Height();
  // Drops the menu of a title down; -1 for none there.
  void Drop(int title);
  int TitleAt(CPoint point) const;

protected:
  afx_msg void OnPaint();
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  DECLARE_MESSAGE_MAP()

private:
  CRect TitleRect(int title) const;
  void UpdateItems(CMenu* popup);
  CMenu* m_menu = nullptr;
  int m_dropped = -1;
};
