// A small host of the window system: a frame window with a drawing, shown on
// the X display when there is one. Clicks leave marks; Escape or closing the
// window ends it. "--seconds N" closes it by itself after N seconds. Without
// a display the drawing is made headless and the program says so.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/platform.h"

namespace {

constexpr UINT_PTR kCloseTimer = 1;

class DrawingWnd : public CWnd {
protected:
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    CBrush sky(RGB(200, 225, 255));
    CRect band(client.left, client.top, client.right, client.top + client.Height() / 2);
    dc.FillRect(&band, &sky);
    CPen pen(PS_SOLID, 3, RGB(0, 90, 160));
    CBrush sun(RGB(255, 200, 0));
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&sun);
    dc.Ellipse(client.right - 120, 20, client.right - 40, 100);
    // A small bar chart: the shape of what this window system will show.
    static const int values[] = {40, 75, 55, 90, 65};
    int width = client.Width() / 8;
    for (int i = 0; i < 5; ++i) {
      CBrush bar(RGB(40 * i, 120, 200 - 30 * i));
      dc.SelectObject(&bar);
      int x = width * (i + 1) + width / 2;
      dc.Rectangle(x, client.bottom - 20 - values[i] * 2, x + width - 6, client.bottom - 20);
      dc.SelectObject(&sun);
    }
    dc.MoveTo(width, client.bottom - 20);
    dc.LineTo(client.right - width / 2, client.bottom - 20);
    CBrush mark(RGB(200, 0, 0));
    dc.SelectObject(&mark);
    for (const CPoint& p : m_marks) dc.Ellipse(p.x - 5, p.y - 5, p.x + 5, p.y + 5);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
  }
  afx_msg void OnLButtonDown(UINT, CPoint point) {
    m_marks.push_back(point);
    CRect spot(point.x - 6, point.y - 6, point.x + 6, point.y + 6);
    InvalidateRect(&spot, FALSE);
  }
  afx_msg void OnKeyDown(UINT key, UINT, UINT) {
    if (key == VK_ESCAPE) DestroyWindow();
  }
  afx_msg void OnTimer(UINT_PTR id) {
    if (id == kCloseTimer) DestroyWindow();
  }
  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }

private:
  std::vector<CPoint> m_marks;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DrawingWnd, CWnd)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_WM_TIMER()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

class WindowApp : public CWinApp {
public:
  WindowApp(int seconds) : CWinApp("LXchart window"), m_seconds(seconds) {}

  BOOL InitInstance() override {
    m_display = LxOpenX11Display();
    auto* wnd = new DrawingWnd;
    if (!wnd->CreateEx(0, AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, LoadStandardCursor(IDC_CROSS)),
                       "LXchart window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 480, 360, nullptr, nullptr)) {
      delete wnd;
      return FALSE;
    }
    m_pMainWnd = wnd;
    m_window = wnd;
    if (!m_display) {
      wnd->UpdateWindow();
      std::printf("No X display: the window was drawn headless and is closed again.\n");
      wnd->DestroyWindow();
    } else if (m_seconds > 0) {
      wnd->SetTimer(kCloseTimer, (UINT)m_seconds * 1000, nullptr);
    }
    return TRUE;
  }

  int ExitInstance() override {
    delete m_window;
    LxCloseDisplay();
    return CWinApp::ExitInstance();
  }

private:
  int m_seconds;
  BOOL m_display = FALSE;
  CWnd* m_window = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  int seconds = 0;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atoi(argv[i + 1]);
  WindowApp app(seconds);
  return AfxWinRun(&app);
}
