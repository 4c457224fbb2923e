#pragma once
// Message boxes as windows of the window system, for when a display shows
// them. Internal to the platform library.
#include "platform/core/msgbox.h"

namespace lxuser {

// Shows the box modally over its owner (or the active window) and answers
// the button pressed.
int ShowMessageBoxWindow(const MessageBoxRequest& request);

}  // namespace lxuser
