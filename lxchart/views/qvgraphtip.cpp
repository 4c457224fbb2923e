/*
 * Shows, paints and removes a text pop-up placed around a screen point. The ShowTip and
 * ShowTipFormat variants all end in the ShowTip that takes a window handle, which creates the
 * window or hides the one still up, measures the text, places the window and starts the hide
 * timer. OnPaint splits the stored text again with the function used for measuring, so both agree
 * on the lines. HideTip destroys the window, so m_bVisible also tells whether a window exists to
 * be reused.
 */
#include "lxchart/views/qvgraphtip.h"

#include <cstdarg>
#include <vector>

#include "platform/gdi/gdi.h"

namespace {

// The lines of a tip: split at '\n', a trailing '\n' adding no empty line.
std::vector<CString> SplitLines(const CString& text) {
  // An empty line between two others is kept, so "a\n\nb" gives three lines, while an empty text
  // gives none.
  std::vector<CString> lines;
  const char* p = text;
  const char* end = p + text.GetLength();
  while (p < end) {
    const char* q = p;
    while (q < end && *q != '\n') ++q;
    lines.emplace_back(p, (int)(q - p));
    p = q < end ? q + 1 : q;
  }
  return lines;
}

}  // namespace

BEGIN_MESSAGE_MAP(QVGraphTip, CWnd)
  ON_WM_PAINT()
  ON_WM_MOUSEMOVE()
  ON_WM_TIMER()
END_MESSAGE_MAP()

QVGraphTip::QVGraphTip() : m_hBrush(CreateSolidBrush(RGB(0xFF, 0xFF, 0xDF))) {}

QVGraphTip::~QVGraphTip() {
  if (m_hBrush) DeleteObject(m_hBrush);
}

int QVGraphTip::SetTimeout(int ms) { return m_nTimeout = ms; }

int QVGraphTip::GetTimeout() { return m_nTimeout; }

BOOL QVGraphTip::IsTipVisible() { return m_bVisible; }

void QVGraphTip::SetBkColor(COLORREF color) {
  if (m_hBrush) DeleteObject(m_hBrush);
  m_hBrush = CreateSolidBrush(color);
}

void QVGraphTip::ShowTip(CString text, int x, int y, HWND parent) {
  if (m_bVisible) {
    ShowWindow(SW_HIDE);
    UpdateWindow();
  } else {
    if (m_strClassName.IsEmpty())
      m_strClassName = AfxRegisterWndClass(CS_BYTEALIGNCLIENT | CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW, nullptr, m_hBrush);
    // On failure m_bVisible is still FALSE, so the next call tries again. The desktop DC is taken
    // only after this point, so the early return has nothing to release.
    if (!CreateEx(WS_EX_WINDOWEDGE, m_strClassName, "", WS_POPUP, 0, 0, 0, 0, parent, nullptr)) return;
  }
  CWnd* desktop = CWnd::GetDesktopWindow();
  CDC* dc = desktop->GetDC();
  m_strText = text;
  m_nX = x;
  m_nY = y;

  CGdiObject* oldFont = dc->SelectStockObject(DEFAULT_GUI_FONT);
  int w = 4, h = 4;
  const std::vector<CString> lines = SplitLines(text);
  for (const CString& line : lines) {
    const CSize extent = dc->GetTextExtent(line);
    if (extent.cx > w) w = extent.cx;
    h = extent.cy;
  }
  dc->SelectObject(oldFont);

  // Four border widths leave two on each side, and OnPaint starts its first line two below the top
  // to match. Two lines of 13 pixels with a 1-pixel border make a height of 30.
  const int width = w + 4 * GetSystemMetrics(SM_CXBORDER);
  const int height = h * (int)lines.size() + 4 * GetSystemMetrics(SM_CYBORDER);
  CRect screen;
  desktop->GetClientRect(&screen);
  // With x 1000, width 60 and a screen 1024 wide, the right edge would fall at 1060, so left
  // becomes 940. With y 20 and height 30, the place above the point would be at -15, so top
  // becomes 55.
  const int left = x + width < screen.right ? x : x - width;
  const int top = y - height - 5 > 0 ? y - height - 5 : y + height + 5;
  MoveWindow(left, top, width, height, TRUE);
  ShowWindow(SW_SHOWNOACTIVATE);
  UpdateWindow();
  m_bVisible = TRUE;
  desktop->ReleaseDC(dc);
  // A timeout of zero or less starts no timer here, and the tip stays until something else hides
  // it.
  if (GetTimeout() > 0) SetTimer(ID_TIMER_TIPHIDE, (UINT)GetTimeout(), nullptr);
}

void QVGraphTip::ShowTip(CString text, int x, int y, CWnd* parent) {
  ShowTip(text, x, y, parent ? parent->GetSafeHwnd() : nullptr);
}

void QVGraphTip::ShowTipFormat(int x, int y, HWND parent, const char* format, ...) {
  CString text;
  va_list args;
  va_start(args, format);
  text.FormatV(format, args);
  va_end(args);
  ShowTip(text, x, y, parent);
}

void QVGraphTip::ShowTipFormat(int x, int y, CWnd* parent, const char* format, ...) {
  CString text;
  va_list args;
  va_start(args, format);
  text.FormatV(format, args);
  va_end(args);
  ShowTip(text, x, y, parent);
}

void QVGraphTip::HideTip() {
  if (m_bVisible) DestroyWindow();
  m_bVisible = FALSE;
}

void QVGraphTip::OnPaint() {
  CPaintDC dc(this);
  CGdiObject* oldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
  const COLORREF oldColor = dc.SetTextColor(m_crText);
  const int oldMode = dc.SetBkMode(TRANSPARENT);

  CRect r;
  GetWindowRect(&r);
  ScreenToClient(&r);
  FillRect(dc.GetSafeHdc(), &r, m_hBrush);
  CBrush black(RGB(0, 0, 0));
  dc.FrameRect(&r, &black);

  const int h = dc.GetTextExtent("A", 1).cy;
  CRect line(r.left, 2 * GetSystemMetrics(SM_CYBORDER), r.right, 0);
  for (const CString& text : SplitLines(m_strText)) {
    line.bottom = line.top + h;
    dc.DrawText(text, &line, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    line.top = line.bottom;
  }

  dc.SetBkMode(oldMode);
  dc.SetTextColor(oldColor);
  dc.SelectObject(oldFont);
}

void QVGraphTip::OnMouseMove(UINT, CPoint) { HideTip(); }

void QVGraphTip::OnTimer(UINT_PTR) {
  // Killed before HideTip, because the timer belongs to the window that HideTip destroys.
  KillTimer(ID_TIMER_TIPHIDE);
  HideTip();
}
