#pragma once
// The seam between the window system and a presentation back-end (a real
// display). Without one, everything runs headless. Internal to the platform
// library.
#include <memory>

#include "platform/core/geometry.h"
#include "platform/user/messages.h"

namespace lxuser {

class Presenter {
public:
  virtual ~Presenter() = default;
  // A descriptor that becomes readable when the display has events; -1 for none.
  virtual int EventDescriptor() const = 0;
  // Turns the display's pending events into input and invalidations; never blocks.
  virtual void ReadEvents() = 0;
  // A top-level window was shown, hidden, moved, resized, retitled or destroyed.
  virtual void WindowChanged(HWND topLevel) = 0;
  // Part of a top-level window's surface (window coordinates) holds new pixels.
  virtual void SurfaceChanged(HWND topLevel, const CRect& area) = 0;
  virtual void CursorChanged(HCURSOR cursor) = 0;
};

Presenter* CurrentPresenter();
void SetPresenter(std::unique_ptr<Presenter> presenter);

}  // namespace lxuser
