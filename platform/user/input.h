#pragma once
// Mouse, keyboard, focus and activation. Real input from a display and
// injected input from tests take one path: an event is queued as raw input and
// becomes a window message when the message loop retrieves it, after
// hit-testing the window under the cursor, honouring capture and activating
// the window clicked.
#include "platform/user/messages.h"

LXAPI HWND SetCapture(HWND hwnd);
LXAPI BOOL ReleaseCapture();
LXAPI HWND GetCapture();

LXAPI HWND SetFocus(HWND hwnd);
LXAPI HWND GetFocus();
LXAPI HWND SetActiveWindow(HWND hwnd);
LXAPI HWND GetActiveWindow();
LXAPI BOOL SetForegroundWindow(HWND hwnd);
LXAPI HWND GetForegroundWindow();

// The cursor position is kept inside the clipping rectangle (screen
// coordinates; right and bottom edges excluded); NULL lifts the clipping.
LXAPI BOOL ClipCursor(LPCRECT rect);
LXAPI BOOL GetClipCursor(LPRECT rect);
LXAPI BOOL GetCursorPos(LPPOINT point);
// Moves the cursor (within the clipping) and queues the mouse move it causes.
LXAPI BOOL SetCursorPos(int x, int y);

// Standard cursors (instance NULL, an IDC_ name) and the module's own cursors
// (a cursor resource of the instance's module).
LXAPI HCURSOR LoadCursor(HINSTANCE instance, LPCTSTR name);
LXAPI HCURSOR SetCursor(HCURSOR cursor);
LXAPI HCURSOR GetCursor();
LXAPI int ShowCursor(BOOL show);

// High bit: the key is down; low bit: a toggle key is on.
LXAPI SHORT GetKeyState(int virtualKey);
LXAPI SHORT GetAsyncKeyState(int virtualKey);
LXAPI BOOL GetKeyboardState(BYTE* state);
LXAPI BOOL SetKeyboardState(const BYTE* state);

// Input as a display delivers it (screen coordinates). Buttons are
// VK_LBUTTON, VK_RBUTTON or VK_MBUTTON. Consecutive moves fold into one, as
// they do on a real display.
LXAPI void InjectMouseMove(int x, int y);
LXAPI void InjectMouseButton(UINT button, BOOL down, int x, int y);
LXAPI void InjectKey(UINT virtualKey, BOOL down);
