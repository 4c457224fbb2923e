#pragma once
// The small pop-up that shows a few lines of text near a screen point: the
// value under the mouse, or of a point being dragged. One window is reused
// for every tip; it hides itself after a timeout or when the mouse moves
// over it.
#include "platform/core/cstring.h"
#include "platform/user/user.h"

inline constexpr auto TIP_DEFAULT_TIMEOUT = 5000;
inline constexpr auto ID_TIMER_TIPHIDE = 2000;

class LXAPI QVGraphTip : public CWnd {
public:
  QVGraphTip();
  ~QVGraphTip() override;

  virtual int SetTimeout(int ms);
  virtual int GetTimeout();
  virtual BOOL IsTipVisible();
  // Lines are separated by '\n'; the tip stands above the point, or below it
  // near the top of the screen, and left of it near the right edge.
  virtual void ShowTip(CString text, int x, int y, HWND parent);
  // The whole formatted text is shown, however long.
  virtual void ShowTipFormat(int x, int y, HWND parent, const char* format, ...)
      __attribute__((format(printf, 5, 6)));
  virtual void ShowTipFormat(int x, int y, CWnd* parent, const char* format, ...)
      __attribute__((format(printf, 5, 6)));
  virtual void ShowTip(CString text, int x, int y, CWnd* parent);
  virtual void HideTip();

  void SetBkColor(COLORREF color);
  void SetTextColor(COLORREF color) { m_crText = color; }

  COLORREF m_crText = 0;
  int m_nTimeout = TIP_DEFAULT_TIMEOUT;
  HBRUSH m_hBrush = nullptr;
  CString m_strClassName;
  CString m_strText;
  int m_nX = 0;
  int m_nY = 0;
  BOOL m_bVisible = FALSE;

protected:
  afx_msg void OnPaint();
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnTimer(UINT_PTR id);
  DECLARE_MESSAGE_MAP()
};
