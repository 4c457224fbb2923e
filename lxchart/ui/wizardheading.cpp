/*
 * Lets a heading control paint itself first, then draws the coloured text over the result.
 */
#include "lxchart/ui/wizardheading.h"

void QVGPaintWizardHeading(CWnd* page, int id, UINT textId, UINT format) {
  CWnd* control = page->GetDlgItem(id);
  if (!control) return;
  control->Invalidate();
  // Without this a pending WM_PAINT would later paint over the text.
  control->UpdateWindow();
  CClientDC dc(control);
  CRect r;
  control->GetClientRect(&r);
  dc.SetTextColor(RGB(0, 0, 255));
  dc.SetBkMode(TRANSPARENT);
  CString text;
  text.LoadString(textId);
  dc.DrawText(text, &r, format);
}
