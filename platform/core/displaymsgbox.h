#pragma once
// The seam through which the window system shows message boxes as windows
// while a display shows its windows. Internal to the platform library.
#include "platform/core/msgbox.h"

// The box the default handler shows instead of writing to standard error;
// empty while the window system is headless. A host's own handler still
// comes first.
void SetDisplayMessageBox(MessageBoxHandler box);
