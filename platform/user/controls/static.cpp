// Static controls: text, filled rectangles and frames.
#include "platform/user/controls/controlbase.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"

namespace lxuser {

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = Find(hwnd);
  if (!w) return 0;
  UINT type = w->style & SS_TYPEMASK;
  switch (message) {
    case WM_PAINT: {
      if (type == SS_OWNERDRAW) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        CRect client;
        GetClientRect(hwnd, &client);
        DRAWITEMSTRUCT item{ODT_STATIC, (UINT)w->id, 0, ODA_DRAWENTIRE, 0, hwnd, dc, client, 0};
        SendMessage(w->parent, WM_DRAWITEM, w->id, (LPARAM)&item);
        EndPaint(hwnd, &ps);
        return 0;
      }
      CString text = w->text;
      BOOL enabled = IsWindowEnabled(hwnd);
      DWORD style = w->style;
      PaintControl(hwnd, [&](HDC dc, const CRect& client) {
        CRect r = client;
        switch (type) {
          case SS_BLACKRECT: FillColor(dc, r, COLOR_WINDOWFRAME); return;
          case SS_GRAYRECT: FillColor(dc, r, COLOR_3DSHADOW); return;
          case SS_WHITERECT: FillColor(dc, r, COLOR_WINDOW); return;
          case SS_BLACKFRAME:
          case SS_GRAYFRAME:
          case SS_WHITEFRAME:
          case SS_ETCHEDFRAME: {
            int color = type == SS_BLACKFRAME ? COLOR_WINDOWFRAME : type == SS_WHITEFRAME ? COLOR_WINDOW : COLOR_3DSHADOW;
            FrameRect(dc, &r, GetSysColorBrush(color));
            if (type == SS_ETCHEDFRAME) {
              CRect inner(r.left + 1, r.top + 1, r.right, r.bottom);
              FrameRect(dc, &inner, GetSysColorBrush(COLOR_3DHIGHLIGHT));
            }
            return;
          }
          default:
            break;
        }
        FillColor(dc, r, COLOR_3DFACE);
        SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        UINT format = type == SS_CENTER ? DT_CENTER | DT_WORDBREAK
                      : type == SS_RIGHT ? DT_RIGHT | DT_WORDBREAK
                      : type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP ? DT_LEFT | DT_SINGLELINE
                                                                       : DT_LEFT | DT_WORDBREAK;
        if (style & SS_CENTERIMAGE) format = (format & ~(UINT)DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
        if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
        DrawText(dc, text, text.GetLength(), &r, format | DT_EXPANDTABS);
      });
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_SETTEXT: {
      LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return result;
    }
    case WM_LBUTTONDOWN:
      if (w->style & SS_NOTIFY) NotifyParent(hwnd, STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (w->style & SS_NOTIFY) NotifyParent(hwnd, STN_DBLCLK);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace lxuser
