#pragma once
// The chart explorer's tree: it remembers where the mouse last was (in
// screen coordinates) and which item the last left or right press hit, for
// the explorer's context menu and double click.
#include "platform/user/user.h"

class LXAPI QVGTreeCtrl : public CTreeCtrl {
public:
  ~QVGTreeCtrl() override = default;

  CPoint GetLastPoint() const { return m_ptLast; }
  // NULL when the last press hit no item.
  HTREEITEM GetHitItem() const { return m_hHitItem; }

protected:
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnButtonDown(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

private:
  CPoint m_ptLast;
  HTREEITEM m_hHitItem = nullptr;
};
