#pragma once
// A rectangle the user moves or resizes with the mouse: its outline and
// eight resize handles are drawn, a hit test says which part the mouse is
// over, and Track follows the mouse (capturing it) until the left button is
// released, Escape or the right button cancels, or the capture is lost.
// AdjustRect and OnChangedRect let a subclass constrain and follow each step.
#include "platform/core/geometry.h"

class CDC;
class CWnd;

class LXAPI CRectTracker {
public:
  enum StyleFlags {
    solidLine = 1,
    dottedLine = 2,
    hatchedBorder = 4,
    resizeInside = 8,
    resizeOutside = 16,
    hatchInside = 32,
  };
  enum TrackerHit {
    hitNothing = -1,
    hitTopLeft = 0,
    hitTopRight = 1,
    hitBottomRight = 2,
    hitBottomLeft = 3,
    hitTop = 4,
    hitRight = 5,
    hitBottom = 6,
    hitLeft = 7,
    hitMiddle = 8,
  };

  CRectTracker() = default;
  CRectTracker(LPCRECT rect, UINT style) : m_nStyle(style), m_rect(*rect) {}
  virtual ~CRectTracker() = default;

  void Draw(CDC* dc) const;
  // The rectangle with its handles and border.
  void GetTrueRect(LPRECT rect) const;
  // Sets the cursor for the part under the mouse; FALSE when the mouse is
  // not over the tracker (the caller then sets its own).
  BOOL SetCursor(CWnd* wnd, UINT hitTest) const;
  // TRUE when the rectangle was changed and committed by releasing the left
  // button; FALSE (rectangle as before) when cancelled or left unchanged.
  BOOL Track(CWnd* wnd, CPoint point, BOOL allowInvert = FALSE, CWnd* clipTo = nullptr);
  // A new rectangle dragged out from point by its bottom-right corner; TRUE
  // when it is not empty.
  BOOL TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert = TRUE);
  int HitTest(CPoint point) const;
  // The handle a hit means once the rectangle is inverted.
  int NormalizeHit(int handle) const;

  virtual void DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* wnd);
  // Keeps a rectangle that may not invert from turning over (no side passes
  // the opposite one, and the minimum size holds).
  virtual void AdjustRect(int handle, LPRECT rect);
  virtual void OnChangedRect(const CRect& oldRect);
  // Bit n set: handle n is shown (corners 0-3, sides 4-7); side handles
  // are left out when the rectangle is too small for them.
  virtual UINT GetHandleMask() const;

  UINT m_nStyle = 0;
  CRect m_rect;
  CSize m_sizeMin{4, 4};
  int m_nHandleSize = 7;

protected:
  BOOL TrackHandle(int handle, CWnd* wnd, CPoint point, CWnd* clipTo);
  // The rectangle of handle n.
  CRect GetHandleRect(int handle) const;

  BOOL m_bAllowInvert = FALSE;
};
