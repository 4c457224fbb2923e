/*
 * Runs the modal colour dialog and repaints just the windows that exist, so a swatch without a
 * window still takes the colour.
 */
#include "lxchart/ui/qvgcolorchoice.h"

#include "lxchart/ui/qvswatchbutton.h"

BOOL QVGChooseSwatchColor(QVSwatchButton& swatch, CWnd* page) {
  CColorDialog dialog(swatch.Color, 0, nullptr);
  if (dialog.DoModal() != IDOK) return FALSE;
  swatch.Color = dialog.GetColor();
  if (page && page->m_hWnd) page->Invalidate();
  if (swatch.m_hWnd) swatch.Invalidate();
  return TRUE;
}
