/*
 * Shows a window-sized part of a larger picture, with the scroll bar positions as the one record
 * of which part. UpdateBars fits the bar ranges to the client area; bar messages and
 * ScrollToPosition change the positions and shift the window's pixels by the distance moved.
 * Painting reads the positions back in OnPrepareDC, so a position must be set before the pixels
 * are shifted.
 */
#include "platform/user/docview/scrollview.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/user/scrollbar.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
  ON_WM_SIZE()
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

void CScrollView::SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line) {
  m_nMapMode = mapMode;
  m_totalLog = CSize(std::max<LONG>(total.cx, 0), std::max<LONG>(total.cy, 0));
  m_totalDev = m_totalLog;
  m_pageDev = page;
  m_lineDev = line;
  // The page is settled before the line that is derived from it: a total of 1000 with default
  // sizes gives a page of 100 and a line of 10.
  if (m_pageDev.cx <= 0) m_pageDev.cx = m_totalDev.cx / 10;
  if (m_pageDev.cy <= 0) m_pageDev.cy = m_totalDev.cy / 10;
  if (m_lineDev.cx <= 0) m_lineDev.cx = m_pageDev.cx / 10;
  if (m_lineDev.cy <= 0) m_lineDev.cy = m_pageDev.cy / 10;
  if (m_hWnd) {
    UpdateBars();
    Invalidate(TRUE);
  }
}

void CScrollView::GetDeviceScrollSizes(int& mapMode, SIZE& total, SIZE& page, SIZE& line) const {
  mapMode = m_nMapMode;
  total = m_totalDev;
  page = m_pageDev;
  line = m_lineDev;
}

CPoint CScrollView::GetDeviceScrollPosition() const {
  return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

void CScrollView::ScrollToPosition(POINT pt) {
  const CPoint before = GetDeviceScrollPosition();
  SetScrollPos(SB_HORZ, pt.x);
  SetScrollPos(SB_VERT, pt.y);
  const CPoint after = GetDeviceScrollPosition();
  // The positions are read back because SetScrollPos keeps them in range; going from 0 down to 40
  // shifts the pixels by -40, that is, up.
  if (after != before) ScrollWindow(before.x - after.x, before.y - after.y);
}

void CScrollView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  dc->SetMapMode(m_nMapMode);
  if (!dc->IsPrinting()) {
    const CPoint pos = GetDeviceScrollPosition();
    dc->SetViewportOrg(-pos.x, -pos.y);
  }
  CView::OnPrepareDC(dc, info);
}

void CScrollView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  UpdateBars();
}

void CScrollView::UpdateBars() {
  // Bars coming or going change the client area, and that sends WM_SIZE.
  if (m_bInsideUpdate || !m_hWnd) return;
  m_bInsideUpdate = TRUE;
  const CPoint before = GetDeviceScrollPosition();
  // Twice: a bar that appears narrows the other direction's page.
  for (int round = 0; round < 2; ++round) {
    CRect client;
    GetClientRect(&client);
    const LONG totals[2] = {m_totalDev.cx, m_totalDev.cy};
    const LONG pages[2] = {client.Width(), client.Height()};
    for (int bar = SB_HORZ; bar <= SB_VERT; ++bar) {
      // The range includes both ends, hence total - 1: a total of 1000 in a client area of 300
      // scrolls from 0 to 700.
      SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, std::max<LONG>(totals[bar] - 1, 0),
                    (UINT)std::max<LONG>(pages[bar], 0), 0, 0};
      SetScrollInfo(bar, &si, TRUE);
    }
  }
  const CPoint after = GetDeviceScrollPosition();
  // A larger client area can pull the position back, and then the pixels on screen belong to the
  // old one.
  if (after != before) Invalidate(TRUE);
  m_bInsideUpdate = FALSE;
}

void CScrollView::OnSize(UINT, int, int) { UpdateBars(); }

void CScrollView::OnHScroll(UINT code, UINT pos, CWnd*) { OnScroll(SB_HORZ, code, pos); }
void CScrollView::OnVScroll(UINT code, UINT pos, CWnd*) { OnScroll(SB_VERT, code, pos); }

void CScrollView::OnScroll(int bar, UINT code, UINT pos) {
  const int current = GetScrollPos(bar);
  const int line = bar == SB_HORZ ? m_lineDev.cx : m_lineDev.cy;
  const int page = bar == SB_HORZ ? m_pageDev.cx : m_pageDev.cy;
  const int total = bar == SB_HORZ ? m_totalDev.cx : m_totalDev.cy;
  int next = current;
  switch (code) {
    case SB_LINEUP: next -= line; break;
    case SB_LINEDOWN: next += line; break;
    case SB_PAGEUP: next -= page; break;
    case SB_PAGEDOWN: next += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: next = (int)pos; break;
    case SB_TOP: next = 0; break;
    case SB_BOTTOM: next = total; break;
    default: return;
  }
  SetScrollPos(bar, next);
  // SB_BOTTOM asks for the total, which lies past the last position, and SetScrollPos cuts it
  // back; only the distance really moved shifts the pixels.
  const int moved = GetScrollPos(bar) - current;
  if (moved != 0) ScrollWindow(bar == SB_HORZ ? -moved : 0, bar == SB_VERT ? -moved : 0);
}
