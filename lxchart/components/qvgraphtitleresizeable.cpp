/*
 * Draws a title in two passes when resizing is on. The first runs DrawForeground with Measuring
 * set, which leads to MeasureBox and replaces the component rectangle by the box of the text; the
 * second paints background, shadow, border and text into that box. The user's rectangle is saved
 * beforehand and put back at the end, while DrawnRect keeps the box for GetRect.
 */
#include "lxchart/components/qvgraphtitleresizeable.h"

#include "lxchart/model/qvgraph.h"

IMPLEMENT_SERIAL(QVGraphTitleResizeable, QVGraphTitle, VERSIONABLE_SCHEMA | 1)

QVGraphTitleResizeable::QVGraphTitleResizeable() : Resize(TRUE), Measuring(FALSE) {}

void QVGraphTitleResizeable::SetResize(BOOL resize) { Resize = resize; }

BOOL QVGraphTitleResizeable::GetResize() { return Resize; }

// The minimum of 4 matches Serialize, which reads the resize flag from versions above 3.
CScale* QVGraphTitleResizeable::GetVersionStamp(CScale* out) {
  QVGraphTitle::GetVersionStamp(out);
  out->Min = 4.0;
  return out;
}

void QVGraphTitleResizeable::GetRect(QVGraphRect* out) { *out = DrawnRect; }

// Runs just the measuring pass, without painting, and then restores the component rectangle; the
// overload without a context answers the box found last.
void QVGraphTitleResizeable::GetRect(QVGraphRect* out, CDC* dc, CWnd* wnd) {
  DrawnRect = *GetGraphRect();
  if (Resize) {
    QVGraph* chart = GetParent();
    BeginDraw(dc, wnd);
    if (chart) chart->PrepareSurface(dc, wnd);
    const QVGraphRect saved = *GetGraphRect();
    Measuring = TRUE;
    DrawForeground();
    Measuring = FALSE;
    EndDraw();
    if (chart) chart->ClearDrawContext();
    DrawnRect = *GetGraphRect();
    SetGraphRect(saved);
  } else {
    CRect device;
    DrawnRect.GetDeviceRect(&device, GetDrawDC(), GetDrawWnd());
  }
  *out = DrawnRect;
}

void QVGraphTitleResizeable::Draw(CDC* dc, CWnd* wnd) {
  BeginDraw(dc, wnd);
  const QVGraphRect saved = *GetGraphRect();
  if (Resize) {
    Measuring = TRUE;
    DrawForeground();
    DrawnRect = *GetGraphRect();
  } else {
    DrawnRect = *GetGraphRect();
    CRect device;
    DrawnRect.GetDeviceRect(&device, dc, wnd);
  }
  // Must be cleared before the painting pass, or DrawForeground would measure again instead of
  // drawing the text.
  Measuring = FALSE;
  DrawBackground();
  DrawShadow();
  DrawBorder();
  DrawForeground();
  EndDraw();
  Dirty = FALSE;
  SetGraphRect(saved);
}

void QVGraphTitleResizeable::DrawForeground() {
  if (!Measuring) {
    QVGraphTitle::DrawForeground();
    return;
  }
  if (!DrawPass || !IsDrawing() || !Resize) return;
  CDC* dc = GetDrawDC();
  UpdateContent();
  if (dc->IsPrinting() || Dirty || (Style & QVG_FONT_AUTOSIZE)) FontChanged = TRUE;
  if (FontChanged) CreateFont();
  if (!dc->IsPrinting()) FontChanged = FALSE;

  CFont* oldFont = dc->SelectObject(&Font);
  const COLORREF oldColor = dc->SetTextColor(RGBTextColor);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  CRect device;
  GetGraphRect()->GetDeviceRect(&device, dc, GetDrawWnd());
  CRect inner = GetInnerRect(device);
  inner.NormalizeRect();
  MeasureBox(dc, inner, (Style & QVG_FONT_NOWRAP) == 0);
  dc->SetBkMode(oldMode);
  dc->SelectObject(oldFont);
  dc->SetTextColor(oldColor);
}

// For an inner rectangle from 0 to 200 and a text 80 wide, the box runs from 60 to 140; a border
// of 1 and a margin of 4 device units widen it to 55 to 145.
void QVGraphTitleResizeable::MeasureBox(CDC* dc, const CRect& inner, BOOL wrap) {
  SIZE text;
  MeasureText(&text, Title, wrap, inner.right - inner.left);
  CRect box;
  box.left = (inner.left + inner.right) / 2 - text.cx / 2;
  box.right = box.left + text.cx;
  box.top = (inner.top + inner.bottom) / 2 - text.cy / 2;
  box.bottom = box.top + text.cy;
  box.InflateRect(GetBorderWidth() + DeviceCoord(GetMarginX()), GetBorderWidth() + DeviceCoord(GetMarginY()));

  // Keep the box on the surface of this draw.
  QVGraph* chart = GetParent();
  const CRect surface = chart ? chart->GetDrawRect() : CRect(0, 0, 0, 0);
  // The box is first shifted inwards and cut only if it is still too big: on a surface 100 wide,
  // 70 to 120 becomes 50 to 100.
  if (box.right > surface.right) {
    box.OffsetRect(surface.right - box.right, 0);
    if (box.left < 0) box.left = 0;
  } else if (box.left < 0) {
    box.OffsetRect(-box.left, 0);
    if (box.right > surface.right) box.right = surface.right;
  }
  if (box.top < 0) {
    box.OffsetRect(0, -box.top);
    if (box.bottom > surface.bottom) box.bottom = surface.bottom;
  } else if (box.bottom > surface.bottom) {
    box.OffsetRect(0, surface.bottom - box.bottom);
    if (box.top < 0) box.top = 0;
  }

  const QVGraphRect* own = GetGraphRect();
  QVGraphRect q = *own;
  q.SetFromDeviceRect(&box, dc);
  // Edges bound to the surface stay bound to it.
  if (own->Left == -1.0) {
    // With Left bound, Right holds the width, so it is computed before Left is overwritten: 0.2
    // and 0.7 become -1 and 0.5.
    q.Right = q.Right - q.Left;
    q.Left = -1.0;
  }
  if (own->Top == -1.0) {
    q.Bottom = q.Bottom - q.Top;
    q.Top = -1.0;
  }
  // Tested last, so that a bound right or bottom edge replaces the size computed above.
  if (own->Right == -1.0) q.Right = -1.0;
  if (own->Bottom == -1.0) q.Bottom = -1.0;
  SetGraphRect(q);
  CRect device;
  GetGraphRect()->GetDeviceRect(&device, dc, GetDrawWnd());
}

// Archives up to version 3 carry no flag and leave Resize as it is.
void QVGraphTitleResizeable::Serialize(CArchive& ar) {
  QVGraphTitle::Serialize(ar);
  if (ar.IsStoring()) {
    ar << (LONG)Resize;
  } else if (GetSchemaVersion(ar) > 3) {
    LONG resize;
    ar >> resize;
    Resize = resize;
  }
}
