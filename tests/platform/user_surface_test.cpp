#include "user_testing.h"

namespace {

using UserSurfaces = UserTest;

const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 160, 0);

// Reads pixels of a captured image.
class Image {
public:
  explicit Image(HBITMAP bitmap) : m_bitmap(bitmap), m_dc(CreateCompatibleDC(nullptr)) {
    m_old = SelectObject(m_dc, m_bitmap);
  }
  ~Image() {
    SelectObject(m_dc, m_old);
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
  }
  COLORREF At(int x, int y) const { return GetPixel(m_dc, x, y); }
  BOOL Valid() const { return m_bitmap != nullptr; }

private:
  HBITMAP m_bitmap;
  HDC m_dc;
  HGDIOBJ m_old;
};

class PatternWnd : public CWnd {
public:
  COLORREF fill = kRed;
  int paints = 0;

protected:
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    ++paints;
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, fill);
    dc.FillSolidRect(5, 5, 10, 10, kBlue);
  }
  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PatternWnd, CWnd)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

TEST_F(UserSurfaces, AWindowPaintsIntoItsSurfaceAndCanBeCaptured) {
  PatternWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE | WS_BORDER, CRect(40, 30, 100, 80), nullptr, 0));
  PumpWaitingMessages();
  EXPECT_EQ(wnd.paints, 1);
  Image image(LxCaptureWindow(wnd.m_hWnd));
  ASSERT_TRUE(image.Valid());
  EXPECT_EQ(image.At(0, 0), GetSysColor(COLOR_WINDOWFRAME));  // the border
  EXPECT_EQ(image.At(1, 1), kRed);                            // client (0, 0)
  EXPECT_EQ(image.At(6, 6), kBlue);
  EXPECT_EQ(image.At(15, 15), kBlue);
  EXPECT_EQ(image.At(16, 16), kRed);

  Image screen(LxCaptureWindow(GetDesktopWindow()));
  EXPECT_EQ(screen.At(41, 31), kRed);
  EXPECT_EQ(screen.At(46, 36), kBlue);
  wnd.DestroyWindow();
}

TEST_F(UserSurfaces, ChildrenDrawAtTheirPlaceAndTheClassBrushErases) {
  CBrush green;
  green.CreateSolidBrush(kGreen);
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0, nullptr, (HBRUSH)green.m_hObject), "", WS_POPUP | WS_VISIBLE,
                              CRect(0, 0, 100, 100), nullptr, 0));
  PatternWnd child;
  child.fill = kRed;
  ASSERT_TRUE(child.Create(nullptr, "", WS_VISIBLE, CRect(50, 40, 80, 70), &parent, 1));
  PumpWaitingMessages();
  {
    Image image(LxCaptureWindow(parent.m_hWnd));
    EXPECT_EQ(image.At(10, 10), kGreen);
    EXPECT_EQ(image.At(50, 40), kRed);
    EXPECT_EQ(image.At(56, 46), kBlue);
    EXPECT_EQ(image.At(79, 69), kRed);
    EXPECT_EQ(image.At(80, 70), kGreen);
  }
  // A child's drawing stays inside the child even when it reaches further.
  {
    CClientDC dc(&child);
    dc.FillSolidRect(-20, -20, 200, 200, kBlue);
  }
  Image image(LxCaptureWindow(parent.m_hWnd));
  EXPECT_EQ(image.At(49, 39), kGreen);
  EXPECT_EQ(image.At(50, 40), kBlue);
  EXPECT_EQ(image.At(80, 70), kGreen);
  parent.DestroyWindow();
}

TEST_F(UserSurfaces, PaintingIsClippedToTheInvalidPart) {
  PatternWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 60, 60), nullptr, 0));
  PumpWaitingMessages();
  wnd.fill = kGreen;
  CRect part(30, 30, 40, 40);
  wnd.InvalidateRect(&part);
  wnd.UpdateWindow();
  Image image(LxCaptureWindow(wnd.m_hWnd));
  EXPECT_EQ(image.At(35, 35), kGreen);
  EXPECT_EQ(image.At(29, 35), kRed);
  EXPECT_EQ(image.At(40, 35), kRed);
  wnd.DestroyWindow();
}

TEST_F(UserSurfaces, InvertingTwiceOnAClientContextRestoresThePicture) {
  PatternWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 60, 60), nullptr, 0));
  PumpWaitingMessages();
  CRect band(2, 2, 30, 30);
  for (int pass = 0; pass < 2; ++pass) {
    CClientDC dc(&wnd);
    dc.InvertRect(&band);
    Image image(LxCaptureWindow(wnd.m_hWnd));
    EXPECT_EQ(image.At(20, 20), pass == 0 ? RGB(0, 255, 255) : kRed);
    EXPECT_EQ(image.At(8, 8), pass == 0 ? RGB(255, 255, 0) : kBlue);
  }
  wnd.DestroyWindow();
}

TEST_F(UserSurfaces, TheScreenComposesTopLevelWindowsInZOrder) {
  PatternWnd back, front;
  back.fill = kGreen;
  ASSERT_TRUE(back.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 60, 60), nullptr, 0));
  ASSERT_TRUE(front.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(30, 30, 90, 90), nullptr, 0));
  PumpWaitingMessages();
  {
    Image screen(LxCaptureWindow(GetDesktopWindow()));
    EXPECT_EQ(screen.At(20, 20), kGreen);
    EXPECT_EQ(screen.At(50, 50), kRed);
  }
  back.BringWindowToTop();
  Image screen(LxCaptureWindow(GetDesktopWindow()));
  EXPECT_EQ(screen.At(50, 50), kGreen);
  EXPECT_EQ(screen.At(70, 70), kRed);
  front.DestroyWindow();
  back.DestroyWindow();
}

TEST_F(UserSurfaces, GrowingAWindowKeepsWhatItShowed) {
  PatternWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 40, 40), nullptr, 0));
  PumpWaitingMessages();
  wnd.fill = kGreen;
  wnd.MoveWindow(0, 0, 80, 40);
  PumpWaitingMessages();
  Image image(LxCaptureWindow(wnd.m_hWnd));
  EXPECT_EQ(image.At(20, 20), kRed);    // not repainted: the class has no redraw styles
  EXPECT_EQ(image.At(60, 20), kGreen);  // the new strip was painted
  wnd.DestroyWindow();
}

}  // namespace
