#include <functional>
#include <vector>

#include "user_testing.h"

namespace {

class CountingTracker : public CRectTracker {
public:
  using CRectTracker::CRectTracker;
  void OnChangedRect(const CRect& old) override { changes.push_back(old); }
  std::vector<CRect> changes;
};

class RectTrackerTest : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "tracking", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  }
  void TearDown() override {
    wnd.DestroyWindow();
    UserTest::TearDown();
  }
  CWnd wnd;
};

TEST_F(RectTrackerTest, HitTestFindsHandlesMiddleAndNothing) {
  const CRect r(100, 100, 200, 180);
  CRectTracker tracker(&r, CRectTracker::resizeInside | CRectTracker::solidLine);
  EXPECT_EQ(tracker.HitTest(CPoint(101, 101)), CRectTracker::hitTopLeft);
  EXPECT_EQ(tracker.HitTest(CPoint(198, 178)), CRectTracker::hitBottomRight);
  EXPECT_EQ(tracker.HitTest(CPoint(150, 101)), CRectTracker::hitTop);
  EXPECT_EQ(tracker.HitTest(CPoint(101, 140)), CRectTracker::hitLeft);
  EXPECT_EQ(tracker.HitTest(CPoint(150, 140)), CRectTracker::hitMiddle);
  EXPECT_EQ(tracker.HitTest(CPoint(50, 50)), CRectTracker::hitNothing);
  // Without resize handles the whole rectangle is the middle.
  CRectTracker plain(&r, CRectTracker::solidLine);
  EXPECT_EQ(plain.HitTest(CPoint(101, 101)), CRectTracker::hitMiddle);
  // An inverted rectangle swaps the handles' meaning.
  const CRect inverted(200, 100, 100, 180);
  CRectTracker flipped(&inverted, CRectTracker::resizeInside);
  EXPECT_EQ(flipped.NormalizeHit(CRectTracker::hitTopLeft), CRectTracker::hitTopRight);
  EXPECT_EQ(flipped.NormalizeHit(CRectTracker::hitMiddle), CRectTracker::hitMiddle);
}

TEST_F(RectTrackerTest, DragMovesTheRectangleAndReportsEachChange) {
  const CRect r(100, 100, 200, 180);
  CountingTracker tracker(&r, CRectTracker::resizeInside);
  InputScript script({[] { InjectMouseMove(160, 145); }, [] { InjectMouseMove(170, 150); },
                      [] { InjectMouseButton(MK_LBUTTON, FALSE, 170, 150); }});
  EXPECT_TRUE(tracker.Track(&wnd, CPoint(150, 140)));
  EXPECT_EQ(tracker.m_rect, CRect(120, 110, 220, 190));
  ASSERT_EQ(tracker.changes.size(), 2u);
  EXPECT_EQ(tracker.changes[0], r);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(RectTrackerTest, EscapeOrRightButtonCancels) {
  const CRect r(100, 100, 200, 180);
  for (int cancel = 0; cancel < 2; ++cancel) {
    CountingTracker tracker(&r, CRectTracker::resizeInside);
    InputScript script({[] { InjectMouseMove(180, 160); },
                        [cancel] {
                          if (cancel == 0)
                            InjectKey(VK_ESCAPE, TRUE);
                          else
                            InjectMouseButton(MK_RBUTTON, TRUE, 180, 160);
                        }});
    EXPECT_FALSE(tracker.Track(&wnd, CPoint(150, 140)));
    EXPECT_EQ(tracker.m_rect, r);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
  }
}

TEST_F(RectTrackerTest, ResizeWithoutInversionStopsAtTheMinimumSize) {
  const CRect r(100, 100, 200, 180);
  CRectTracker tracker(&r, CRectTracker::resizeInside);
  // The bottom-right handle dragged far past the top-left corner.
  InputScript script({[] { InjectMouseMove(20, 20); }, [] { InjectMouseButton(MK_LBUTTON, FALSE, 20, 20); }});
  EXPECT_TRUE(tracker.Track(&wnd, CPoint(198, 178)));
  EXPECT_EQ(tracker.m_rect, CRect(100, 100, 104, 104));
}

TEST_F(RectTrackerTest, RubberBandDragsOutANewRectangle) {
  CRectTracker tracker;
  InputScript script({[] { InjectMouseMove(90, 70); }, [] { InjectMouseButton(MK_LBUTTON, FALSE, 90, 70); }});
  EXPECT_TRUE(tracker.TrackRubberBand(&wnd, CPoint(30, 40)));
  EXPECT_EQ(tracker.m_rect, CRect(30, 40, 90, 70));

  InputScript nothing({[] { InjectMouseButton(MK_LBUTTON, FALSE, 30, 40); }});
  EXPECT_FALSE(tracker.TrackRubberBand(&wnd, CPoint(30, 40)));
}

}  // namespace
