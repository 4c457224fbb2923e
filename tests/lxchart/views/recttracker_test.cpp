/*
 * Drives a rectangle tracker with scripted mouse input, once with a window that takes part in the
 * drag and once with none. Each test queues its moves and the button release in an InputScript
 * before calling Track, whose loop then consumes them. The owner rewrites each proposed rectangle
 * and logs its messages, so their order can be checked as well as the final rectangle.
 */
#include <string>
#include <vector>

#include "lxchart/views/qvgrecttracker.h"
#include "platform/user_testing.h"

namespace {

// Snaps every proposed right edge to a multiple of 10 and logs what it hears.
class SnappingOwner : public CWnd {
public:
  std::vector<std::string> log;

protected:
  afx_msg LRESULT OnAdjust(WPARAM handle, LPARAM rect) {
    auto* r = reinterpret_cast<RECT*>(rect);
    // Adding 5 before the integer division rounds to the nearest ten, so 213 becomes 218 / 10 * 10
    // = 210. The result goes back through the pointer in the message, not through the return
    // value.
    r->right = (r->right + 5) / 10 * 10;
    log.push_back("adjust " + std::to_string(handle) + " " + std::to_string(r->right));
    return 0;
  }
  afx_msg LRESULT OnChanged(WPARAM, LPARAM) {
    log.push_back("changed");
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SnappingOwner, CWnd)
  ON_MESSAGE(QVG_WM_TRACKER_ADJUST, OnAdjust)
  ON_MESSAGE(QVG_WM_TRACKER_CHANGED, OnChanged)
END_MESSAGE_MAP()


using TrackerOwner = UserTest;

TEST_F(TrackerOwner, OwnerAdjustsEveryProposalBeforeTheLimitsAndHearsEachChange) {
  SnappingOwner owner;
  ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  QVGRectTracker tracker(&owner);
  tracker.m_rect = CRect(100, 100, 200, 180);
  tracker.m_nStyle = CRectTracker::resizeInside;
  // Right handle dragged by 13 (snaps to 210), then far left (snaps to 60, then held at the minimum width).
  InputScript script({[] { InjectMouseMove(211, 140); }, [] { InjectMouseMove(58, 140); },
                      [] { InjectMouseButton(MK_LBUTTON, FALSE, 58, 140); }});
  EXPECT_TRUE(tracker.Track(&owner, CPoint(198, 140)));
  EXPECT_EQ(tracker.m_rect, CRect(100, 100, 104, 180));
  // The release proposes the last rectangle again, so it is adjusted once more but brings no
  // further change message.
  const std::vector<std::string> expected = {"adjust 5 210", "changed", "adjust 5 60", "changed", "adjust 5 60"};
  EXPECT_EQ(owner.log, expected);
  owner.DestroyWindow();
}

TEST_F(TrackerOwner, WithoutOwnerItIsAPlainTracker) {
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "plain", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  QVGRectTracker tracker(nullptr);
  tracker.m_rect = CRect(100, 100, 200, 180);
  InputScript script({[] { InjectMouseMove(160, 150); }, [] { InjectMouseButton(MK_LBUTTON, FALSE, 160, 150); }});
  EXPECT_TRUE(tracker.Track(&wnd, CPoint(150, 140)));
  // The drag from (150, 140) to (160, 150) moves both corners by (10, 10) and keeps the size.
  EXPECT_EQ(tracker.m_rect, CRect(110, 110, 210, 190));
  wnd.DestroyWindow();
}

}  // namespace
