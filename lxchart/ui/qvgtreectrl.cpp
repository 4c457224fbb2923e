#include "lxchart/ui/qvgtreectrl.h"

BEGIN_MESSAGE_MAP(QVGTreeCtrl, CTreeCtrl)
  ON_WM_MOUSEMOVE()
  LX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnButtonDown)
  LX_MOUSE_ENTRY(WM_RBUTTONDOWN, OnButtonDown)
END_MESSAGE_MAP()

void QVGTreeCtrl::OnMouseMove(UINT, CPoint point) {
  m_ptLast = point;
  ClientToScreen(&m_ptLast);
  Default();
}

void QVGTreeCtrl::OnButtonDown(UINT, CPoint point) {
  // Remembered before the tree's own handling, which tells the parent of the click.
  m_hHitItem = HitTest(point);
  Default();
}
