#pragma once
// A list box whose rows the user drags to a new place: pressing on a row and
// moving the mouse starts a drag, an insertion mark follows the mouse, and
// releasing it calls Dropped with the dragged row, which by default moves the
// row to just before the row under the mouse. Escape or losing the capture
// cancels. Points given to the drag operations are screen coordinates.
#include "platform/user/controls/controls.h"

// Answers of Dragging: the cursor to show.
inline constexpr auto DL_STOPCURSOR = 1;
inline constexpr auto DL_COPYCURSOR = 2;
inline constexpr auto DL_MOVECURSOR = 3;

class LXAPI CDragListBox : public CListBox {
  DECLARE_DYNAMIC(CDragListBox)
public:
  // The row under a screen point, -1 when none; with autoScroll a point above
  // or below the list scrolls it by one row (and answers -1).
  int ItemFromPt(CPoint point, BOOL autoScroll = TRUE) const;

  // TRUE lets the drag start from the row under the point.
  virtual BOOL BeginDrag(CPoint point);
  virtual void CancelDrag(CPoint point);
  virtual UINT Dragging(CPoint point);
  virtual void Dropped(int sourceIndex, CPoint point);
  // Marks the place before row index (-1 removes the mark).
  virtual void DrawInsert(int index);

  BOOL IsDragging() const { return m_bDragging; }

protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg void OnCaptureChanged(CWnd* wnd);

  int m_nLast = -1;  // where the insertion mark is drawn

private:
  void EndDrag();
  void DrawMark(int index, BOOL erase);

  BOOL m_bPressed = FALSE;
  BOOL m_bDragging = FALSE;
  int m_nSource = -1;
  CPoint m_ptPress;

  DECLARE_MESSAGE_MAP()
};
