#include "platform/user/recttracker.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/user/input.h"
#include "platform/user/messages.h"
#include "platform/user/msgqueue.h"
#include "platform/user/wnd.h"

namespace {

// Which sides a handle moves: left, top, right, bottom.
struct Sides {
  bool left, top, right, bottom;
};
constexpr Sides kSidesOf[9] = {
    {true, true, false, false},  {false, true, true, false}, {false, false, true, true},
    {true, false, false, true},  {false, true, false, false}, {false, false, true, false},
    {false, false, false, true}, {true, false, false, false}, {true, true, true, true},
};

CPoint PointOf(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

}  // namespace

CRect CRectTracker::GetHandleRect(int handle) const {
  CRect r = m_rect;
  r.NormalizeRect();
  const int size = m_nHandleSize;
  const BOOL outside = (m_nStyle & resizeOutside) != 0;
  int x = 0, y = 0;
  switch (handle) {
    case hitTopLeft: x = r.left; y = r.top; break;
    case hitTopRight: x = r.right; y = r.top; break;
    case hitBottomRight: x = r.right; y = r.bottom; break;
    case hitBottomLeft: x = r.left; y = r.bottom; break;
    case hitTop: x = r.left + (r.Width() - size) / 2; y = r.top; break;
    case hitRight: x = r.right; y = r.top + (r.Height() - size) / 2; break;
    case hitBottom: x = r.left + (r.Width() - size) / 2; y = r.bottom; break;
    default: x = r.left; y = r.top + (r.Height() - size) / 2; break;
  }
  // Handles hang outside the rectangle or sit inside its edges.
  const bool atRight = handle == hitTopRight || handle == hitBottomRight || handle == hitRight;
  const bool atBottom = handle == hitBottomLeft || handle == hitBottomRight || handle == hitBottom;
  const bool sideX = handle == hitTop || handle == hitBottom;
  const bool sideY = handle == hitLeft || handle == hitRight;
  if (!sideX) x = (atRight != outside) ? x - size : x;
  if (!sideY) y = (atBottom != outside) ? y - size : y;
  return CRect(x, y, x + size, y + size);
}

UINT CRectTracker::GetHandleMask() const {
  UINT mask = 0x0F;
  CRect r = m_rect;
  r.NormalizeRect();
  // Side handles only where there is room beside the corner handles.
  const int room = (m_nStyle & resizeOutside) ? m_nHandleSize : m_nHandleSize * 3;
  if (r.Width() > room) mask |= 0x50;
  if (r.Height() > room) mask |= 0xA0;
  return mask;
}

void CRectTracker::GetTrueRect(LPRECT rect) const {
  CRect r = m_rect;
  r.NormalizeRect();
  if (m_nStyle & resizeOutside) r.InflateRect(m_nHandleSize, m_nHandleSize);
  if (m_nStyle & (solidLine | dottedLine | hatchedBorder)) r.InflateRect(1, 1);
  *rect = r;
}

int CRectTracker::HitTest(CPoint point) const {
  if (m_nStyle & (resizeInside | resizeOutside)) {
    const UINT mask = GetHandleMask();
    for (int handle = hitTopLeft; handle <= hitLeft; ++handle)
      if ((mask & (1u << handle)) && GetHandleRect(handle).PtInRect(point)) return NormalizeHit(handle);
  }
  CRect r = m_rect;
  r.NormalizeRect();
  return r.PtInRect(point) ? hitMiddle : hitNothing;
}

int CRectTracker::NormalizeHit(int handle) const {
  if (handle < hitTopLeft || handle > hitLeft) return handle;
  // Left and right (top and bottom) handles change places on an inverted rectangle.
  static const int kFlipX[8] = {hitTopRight, hitTopLeft, hitBottomLeft, hitBottomRight,
                                hitTop,      hitLeft,    hitBottom,     hitRight};
  static const int kFlipY[8] = {hitBottomLeft, hitBottomRight, hitTopRight, hitTopLeft,
                                hitBottom,     hitRight,       hitTop,      hitLeft};
  if (m_rect.Width() < 0) handle = kFlipX[handle];
  if (m_rect.Height() < 0) handle = kFlipY[handle];
  return handle;
}

BOOL CRectTracker::SetCursor(CWnd* wnd, UINT hitTest) const {
  if (hitTest != HTCLIENT) return FALSE;
  CPoint point;
  ::GetCursorPos(&point);
  wnd->ScreenToClient(&point);
  static const LPCTSTR kCursorOf[9] = {IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENS,
                                       IDC_SIZEWE,   IDC_SIZENS,   IDC_SIZEWE,   IDC_SIZEALL};
  const int handle = HitTest(point);
  if (handle == hitNothing) return FALSE;
  ::SetCursor(::LoadCursor(nullptr, kCursorOf[handle]));
  return TRUE;
}

void CRectTracker::Draw(CDC* dc) const {
  CRect r = m_rect;
  r.NormalizeRect();
  const int saved = dc->SaveDC();
  dc->SetBkMode(TRANSPARENT);
  dc->SelectStockObject(NULL_BRUSH);
  if (m_nStyle & (solidLine | dottedLine)) {
    CPen pen(m_nStyle & dottedLine ? PS_DOT : PS_SOLID, 1, RGB(0, 0, 0));
    dc->SelectObject(&pen);
    dc->Rectangle(r.left, r.top, r.right, r.bottom);
    dc->SelectStockObject(BLACK_PEN);
  }
  if (m_nStyle & (hatchInside | hatchedBorder)) {
    CBrush hatch(HS_BDIAGONAL, RGB(0, 0, 0));
    if (m_nStyle & hatchInside) {
      dc->SelectStockObject(NULL_PEN);
      dc->SelectObject(&hatch);
      dc->Rectangle(r.left + 1, r.top + 1, r.right, r.bottom);
    } else {
      CRect outer = r;
      outer.InflateRect(m_nHandleSize - 1, m_nHandleSize - 1);
      CRgn band, inner;
      band.CreateRectRgnIndirect(&outer);
      inner.CreateRectRgnIndirect(&r);
      band.CombineRgn(&band, &inner, RGN_DIFF);
      dc->FillRgn(&band, &hatch);
    }
  }
  if (m_nStyle & (resizeInside | resizeOutside)) {
    CBrush black(RGB(0, 0, 0));
    const UINT mask = GetHandleMask();
    for (int handle = hitTopLeft; handle <= hitLeft; ++handle)
      if (mask & (1u << handle)) {
        const CRect h = GetHandleRect(handle);
        dc->FillRect(&h, &black);
      }
  }
  dc->RestoreDC(saved);
}

void CRectTracker::DrawTrackerRect(LPCRECT rect, CWnd*, CDC* dc, CWnd*) {
  // Drawn in XOR, so that drawing the same rectangle again takes it away.
  CRect r = *rect;
  r.NormalizeRect();
  dc->DrawFocusRect(&r);
}

void CRectTracker::AdjustRect(int handle, LPRECT rect) {
  if (m_bAllowInvert || handle == hitMiddle) return;
  const Sides& moves = kSidesOf[handle];
  if (moves.left) rect->left = std::min(rect->left, rect->right - (LONG)m_sizeMin.cx);
  if (moves.right) rect->right = std::max(rect->right, rect->left + (LONG)m_sizeMin.cx);
  if (moves.top) rect->top = std::min(rect->top, rect->bottom - (LONG)m_sizeMin.cy);
  if (moves.bottom) rect->bottom = std::max(rect->bottom, rect->top + (LONG)m_sizeMin.cy);
}

void CRectTracker::OnChangedRect(const CRect&) {}

BOOL CRectTracker::Track(CWnd* wnd, CPoint point, BOOL allowInvert, CWnd* clipTo) {
  const int handle = HitTest(point);
  if (handle == hitNothing) return FALSE;
  m_bAllowInvert = allowInvert;
  return TrackHandle(handle, wnd, point, clipTo);
}

BOOL CRectTracker::TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert) {
  m_rect.SetRect(point.x, point.y, point.x, point.y);
  m_bAllowInvert = allowInvert;
  TrackHandle(hitBottomRight, wnd, point, nullptr);
  CRect r = m_rect;
  r.NormalizeRect();
  return !r.IsRectEmpty();
}

BOOL CRectTracker::TrackHandle(int handle, CWnd* wnd, CPoint start, CWnd* clipTo) {
  if (!wnd || !wnd->GetSafeHwnd()) return FALSE;
  const CRect original = m_rect;
  const Sides& moves = kSidesOf[handle];
  CWnd* drawOn = clipTo ? clipTo : wnd;
  CDC* dc = drawOn->GetDC();
  CRect shown;
  BOOL drawn = FALSE, committed = FALSE;
  wnd->SetCapture();
  for (;;) {
    MSG msg;
    if (!::GetMessage(&msg, nullptr, 0, 0)) {
      // The application is ending: cancel and let the outer loop see the quit too.
      ::PostQuitMessage((int)msg.wParam);
      break;
    }
    if (CWnd::GetCapture() != wnd) break;
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
      const CPoint p = PointOf(msg.lParam);
      const CSize d = p - start;
      CRect r = original;
      if (moves.left) r.left += d.cx;
      if (moves.right) r.right += d.cx;
      if (moves.top) r.top += d.cy;
      if (moves.bottom) r.bottom += d.cy;
      AdjustRect(handle, &r);
      if (r != m_rect) {
        const CRect old = m_rect;
        if (drawn) DrawTrackerRect(&shown, clipTo, dc, wnd);
        drawn = FALSE;
        m_rect = r;
        OnChangedRect(old);
        if (msg.message == WM_MOUSEMOVE) {
          shown = m_rect;
          DrawTrackerRect(&shown, clipTo, dc, wnd);
          drawn = TRUE;
        }
      }
      if (msg.message == WM_LBUTTONUP) {
        committed = m_rect != original;
        break;
      }
    } else if ((msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) || msg.message == WM_RBUTTONDOWN) {
      break;
    } else {
      ::DispatchMessage(&msg);
    }
  }
  if (drawn) DrawTrackerRect(&shown, clipTo, dc, wnd);
  if (CWnd::GetCapture() == wnd) ::ReleaseCapture();
  drawOn->ReleaseDC(dc);
  if (!committed) m_rect = original;
  return committed;
}
