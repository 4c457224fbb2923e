// The non-client area in the plain classic look: borders, 3-D edges, the
// caption bar and the scroll-bar gutters.
#include "platform/user/metrics.h"
#include "platform/user/paint.h"
#include "platform/user/windowtable.h"
#include "platform/user/input.h"
#include "platform/user/scrollbar.h"

#include <algorithm>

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

// A raised button with a cross of two-pixel strokes.
void DrawCloseBox(HDC dc, CRect box) {
  FillRect(dc, &box, GetSysColorBrush(COLOR_3DFACE));
  Edge(dc, box, COLOR_3DHIGHLIGHT, COLOR_3DDKSHADOW);
  Edge(dc, box, COLOR_3DLIGHT, COLOR_3DSHADOW);
  int size = std::min(box.Width(), box.Height()) - 5;
  int left = box.left + (box.Width() - size) / 2, top = box.top + (box.Height() - size) / 2;
  for (int i = 0; i < size; ++i) {
    Line(dc, left + i, top + i, left + i + 2, top + i + 1, COLOR_BTNTEXT);
    Line(dc, left + size - 1 - i, top + i, left + size + 1 - i, top + i + 1, COLOR_BTNTEXT);
  }
}

// The track of a scroll bar: the classic checker of the highlight and the
// face colour, so that the thumb, in the face colour, stands out from it.
HBRUSH TrackBrush() {
  static HBRUSH brush = [] {
    COLORREF light = GetSysColor(COLOR_3DHIGHLIGHT), face = GetSysColor(COLOR_SCROLLBAR);
    DWORD pixels[64];
    for (int i = 0; i < 64; ++i) {
      COLORREF c = ((i / 8) + (i % 8)) % 2 ? light : face;
      pixels[i] = (DWORD)((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
    }
    // The pattern stays with the brush for the life of the program.
    return CreatePatternBrush(CreateBitmap(8, 8, 1, 32, pixels));
  }();
  return brush;
}

// The arrow of a scroll bar button: a solid triangle of four rows pointing
// up or down (left or right on a horizontal bar), towards the end it scrolls to.
void ArrowGlyph(HDC dc, const CRect& face, BOOL vertical, BOOL towardsEnd) {
  CPoint c = face.CenterPoint();
  // Row i of the triangle, counted from its tip, is 2i + 1 pixels wide.
  for (int i = 0; i < 4; ++i) {
    int along = towardsEnd ? 2 - i : i - 2, half = i;
    if (vertical)
      Line(dc, c.x - half, c.y + along, c.x + half + 1, c.y + along + 1, COLOR_BTNTEXT);
    else
      Line(dc, c.x + along, c.y - half, c.x + along + 1, c.y + half + 1, COLOR_BTNTEXT);
  }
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
    CRect close = CloseBoxRect(*w);
    if (!close.IsRectEmpty()) bar.right = close.left - 2;
    bar.DeflateRect(4, 0);
    DrawText(dc, w->text, w->text.GetLength(), &bar, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    if (!close.IsRectEmpty()) DrawCloseBox(dc, close);
    r.top += height;
  }
  if (w->exStyle & WS_EX_STATICEDGE) Edge(dc, r, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
  if (w->exStyle & WS_EX_CLIENTEDGE) {
    Edge(dc, r, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
    Edge(dc, r, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
  }
  for (int bar = SB_HORZ; bar <= SB_VERT; ++bar) {
    CRect sb = ScrollBarRect(*w, bar);
    if (sb.IsRectEmpty()) continue;
    FillRect(dc, &sb, TrackBrush());
    BOOL vertical = bar == SB_VERT;
    int arrow = vertical ? sb.Width() : sb.Height();
    CRect first = vertical ? CRect(sb.left, sb.top, sb.right, sb.top + arrow) : CRect(sb.left, sb.top, sb.left + arrow, sb.bottom);
    CRect last = vertical ? CRect(sb.left, sb.bottom - arrow, sb.right, sb.bottom)
                          : CRect(sb.right - arrow, sb.top, sb.right, sb.bottom);
    for (CRect box : {first, last}) {
      FillRect(dc, &box, GetSysColorBrush(COLOR_3DFACE));
      CRect face = box;
      Edge(dc, face, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
      Edge(dc, face, COLOR_3DHIGHLIGHT, COLOR_3DSHADOW);
      ArrowGlyph(dc, face, vertical, box == last);
    }
    const WindowRecord::ScrollBar& s = w->scroll[bar];
    int track = (vertical ? sb.Height() : sb.Width()) - 2 * arrow;
    int span = s.maximum - s.minimum + 1;
    if (track > 8 && span > 0) {
      int thumb = s.page > 0 ? std::max(8, (int)((long long)track * s.page / span)) : arrow;
      thumb = std::min(thumb, track);
      int range = std::max(1, s.maximum - std::max(s.page - 1, 0) - s.minimum);
      int offset = (int)((long long)(s.pos - s.minimum) * (track - thumb) / range);
      CRect box = vertical ? CRect(sb.left, sb.top + arrow + offset, sb.right, sb.top + arrow + offset + thumb)
                           : CRect(sb.left + arrow + offset, sb.top, sb.left + arrow + offset + thumb, sb.bottom);
      FillRect(dc, &box, GetSysColorBrush(COLOR_3DFACE));
      Edge(dc, box, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
      Edge(dc, box, COLOR_3DHIGHLIGHT, COLOR_3DSHADOW);
    }
  }
  ReleaseDC(hwnd, dc);
}

}  // namespace lxuser
