#pragma once
// The window system: windows and their messages, the message loop with its
// timers, input, painting, the clipboard and the application object.
#include "platform/user/clipboard.h"
#include "platform/user/controls/controls.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/dialogs/filedialog.h"
#include "platform/user/display.h"
#include "platform/user/docview/docview.h"
#include "platform/user/input.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/msgmap.h"
#include "platform/user/msgqueue.h"
#include "platform/user/paint.h"
#include "platform/user/recttracker.h"
#include "platform/user/scrollbar.h"
#include "platform/user/winapp.h"
#include "platform/user/wnd.h"
