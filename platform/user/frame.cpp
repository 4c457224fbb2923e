// The non-client area in the plain classic look: borders, 3-D edges, the
// caption bar and the scroll-bar gutters.
#include "platform/user/metrics.h"
#include "platform/user/paint.h"
#include "platform/user/windowtable.h"
#include "platform/user/input.h"

namespace {

void Line(HDC dc, int left, int top, int right, int bottom, int color) {
  RECT r{left, top, right, bottom};
  FillRect(dc, &r, GetSysColorBrush(color));
}

// Two-colour edge one pixel wide: first colour top and left, second bottom and right.
void Edge(HDC dc, CRect& r, int topLeft, int bottomRight) {
  Line(dc, r.left, r.top, r.right - 1, r.top + 1, topLeft);
  Line(dc, r.left, r.top, r.left + 1, r.bottom - 1, topLeft);
  Line(dc, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
  Line(dc, r.right - 1, r.top, r.right, r.bottom, bottomRight);
  r.DeflateRect(1, 1);
}

}  // namespace

namespace lxuser {

void DrawFrame(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  if (!w) return;
  CRect insets = FrameInsets(w->style, w->exStyle);
  if (insets.IsRectNull()) return;
  HDC dc = GetWindowDC(hwnd);
  CRect r(0, 0, w->rect.Width(), w->rect.Height());
  if (w->style & (WS_THICKFRAME | WS_DLGFRAME) || (w->exStyle & WS_EX_DLGMODALFRAME)) {
    CRect frame = r;
    Edge(dc, frame, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
    Edge(dc, frame, COLOR_3DHIGHLIGHT, COLOR_3DSHADOW);
    int rest = insets.left - 2 - ((w->exStyle & WS_EX_CLIENTEDGE) ? 2 : 0);
    for (int i = 0; i < rest; ++i) Edge(dc, frame, COLOR_3DFACE, COLOR_3DFACE);
    r = frame;
  } else if (w->style & WS_BORDER) {
    Edge(dc, r, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
  }
  if ((w->style & WS_CAPTION) == WS_CAPTION) {
    int height = GetSystemMetrics((w->exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
    BOOL active = GetActiveWindow() == hwnd;
    CRect bar(r.left, r.top, r.right, r.top + height - 1);
    FillRect(dc, &bar, GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    Line(dc, r.left, r.top + height - 1, r.right, r.top + height, COLOR_3DFACE);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColor = SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    bar.DeflateRect(4, 0);
    DrawText(dc, w->text, w->text.GetLength(), &bar, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    r.top += height;
  }
  if (w->exStyle & WS_EX_STATICEDGE) Edge(dc, r, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
  if (w->exStyle & WS_EX_CLIENTEDGE) {
    Edge(dc, r, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
    Edge(dc, r, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
  }
  // Scroll bars are drawn as empty gutters.
  if (w->style & WS_VSCROLL) Line(dc, r.right - GetSystemMetrics(SM_CXVSCROLL), r.top, r.right, r.bottom, COLOR_SCROLLBAR);
  if (w->style & WS_HSCROLL)
    Line(dc, r.left, r.bottom - GetSystemMetrics(SM_CYHSCROLL), r.right, r.bottom, COLOR_SCROLLBAR);
  ReleaseDC(hwnd, dc);
}

}  // namespace lxuser
