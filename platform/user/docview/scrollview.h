#pragma once
// CScrollView: a view over a picture larger than its window. The picture's
// size is set with SetScrollSizes; the window scroll bars (added and taken
// away by the window system as the client area allows) move it, and
// OnPrepareDC moves the viewport origin so that OnDraw always draws in
// picture coordinates. Sizes are device units (MM_TEXT, the mapping mode the
// chart views use).
#include "platform/user/docview/view.h"

class LXAPI CScrollView : public CView {
  DECLARE_DYNAMIC(CScrollView)
public:
  // A page or line size of sizeDefault is a tenth of the total (a line a tenth of a page).
  static const SIZE sizeDefault;

  void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = sizeDefault, const SIZE& line = sizeDefault);
  CSize GetTotalSize() const { return m_totalLog; }
  void GetDeviceScrollSizes(int& mapMode, SIZE& total, SIZE& page, SIZE& line) const;
  // The picture point at the client area's top left corner.
  CPoint GetScrollPosition() const { return GetDeviceScrollPosition(); }
  CPoint GetDeviceScrollPosition() const;
  void ScrollToPosition(POINT pt);

  // Moves the viewport origin by the scroll position (not on a printer).
  void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;

protected:
  CScrollView() = default;
  void OnInitialUpdate() override;
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnHScroll(UINT code, UINT pos, CWnd* scrollBar);
  afx_msg void OnVScroll(UINT code, UINT pos, CWnd* scrollBar);
  DECLARE_MESSAGE_MAP()

  void UpdateBars();
  void OnScroll(int bar, UINT code, UINT pos);

  int m_nMapMode = MM_TEXT;
  CSize m_totalLog;
  CSize m_totalDev;
  CSize m_pageDev;
  CSize m_lineDev;

private:
  BOOL m_bInsideUpdate = FALSE;
};
