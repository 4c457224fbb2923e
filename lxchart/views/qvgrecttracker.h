#pragma once
// A rectangle tracker that tells its owner window about every step: the
// owner may change each proposed rectangle in place (snap it to a grid)
// before the tracker limits it, and hears when the rectangle has changed.
#include "platform/user/user.h"

inline constexpr auto QVG_WM_TRACKER_CHANGED = (WM_USER + 15);
inline constexpr auto QVG_WM_TRACKER_ADJUST = (WM_USER + 16);

class LXAPI QVGRectTracker : public CRectTracker {
public:
  // A NULL owner makes a plain tracker.
  explicit QVGRectTracker(CWnd* owner) : m_pOwner(owner) {}

  // The owner gets QVG_WM_TRACKER_ADJUST with the handle and the rectangle.
  void AdjustRect(int handle, LPRECT rect) override;
  // The owner gets QVG_WM_TRACKER_CHANGED and reads the new rectangle from the tracker.
  void OnChangedRect(const CRect& oldRect) override;

  CWnd* m_pOwner;
};
