/*
 * Fills the button's rectangle with a temporary brush, which is deselected again before it is
 * destroyed.
 */
#include "lxchart/ui/qvswatchbutton.h"

void QVSwatchButton::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  CBrush brush(Color);
  CBrush* old = dc->SelectObject(&brush);
  const RECT& r = item->rcItem;
  dc->Rectangle(r.left, r.top, r.right, r.bottom);
  dc->SelectObject(old);
}
