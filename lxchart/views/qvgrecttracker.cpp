/*
 * Sends each tracker event to the owner synchronously, so a rectangle the owner edits in place is
 * what the base class then receives.
 */
#include "lxchart/views/qvgrecttracker.h"

void QVGRectTracker::AdjustRect(int handle, LPRECT rect) {
  if (m_pOwner) m_pOwner->SendMessage(QVG_WM_TRACKER_ADJUST, (WPARAM)handle, (LPARAM)rect);
  CRectTracker::AdjustRect(handle, rect);
}

void QVGRectTracker::OnChangedRect(const CRect& oldRect) {
  if (m_pOwner) m_pOwner->SendMessage(QVG_WM_TRACKER_CHANGED, 0, 0);
  CRectTracker::OnChangedRect(oldRect);
}
