#pragma once
// The message queue of the user-interface thread: posted messages, input,
// WM_PAINT for invalid windows and WM_TIMER for due timers, retrieved in that
// order of priority. Timers run on the message clock, which is the real
// monotonic clock unless a test switches it to manual time and advances it.
#include <functional>

#include "platform/user/messages.h"

// PostMessage may be called from any thread (a NULL window posts to the
// thread itself); everything else belongs to the user-interface thread.
LXAPI BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LXAPI void PostQuitMessage(int exitCode);
LXAPI BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Waits for a message; FALSE for WM_QUIT, -1 for an invalid window filter.
LXAPI BOOL GetMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax);
LXAPI BOOL TranslateMessage(const MSG* msg);
LXAPI LRESULT DispatchMessage(const MSG* msg);
LXAPI BOOL WaitMessage();
LXAPI LONG GetMessageTime();
LXAPI DWORD GetMessagePos();

// A timer of a window (hwnd not NULL: replaces the window's timer of the same
// identifier) or of the thread (hwnd NULL: a new identifier is answered).
// Elapse times below 10 ms are raised to 10 ms. Ticks missed while nobody
// retrieves messages fold into one WM_TIMER.
LXAPI UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
LXAPI BOOL KillTimer(HWND hwnd, UINT_PTR id);

// Milliseconds on the message clock.
LXAPI DWORD GetMessageClock();
// Manual time stops the clock where it is; it moves only by AdvanceMessageClock.
LXAPI void SetManualMessageClock(BOOL manual);
LXAPI void AdvanceMessageClock(DWORD milliseconds);

// Called when GetMessage finds nothing to retrieve, before it waits; it may
// post messages, inject input or advance the clock. With manual time and
// still nothing to retrieve, GetMessage moves the clock to the next timer
// instead of waiting for ever. Answers the previous hook.
using MessageWaitHook = std::function<void()>;
LXAPI MessageWaitHook SetMessageWaitHook(MessageWaitHook hook);

// Dispatches every message that can be retrieved now without waiting, WM_QUIT
// excepted (it stays pending); answers how many were dispatched.
LXAPI int PumpWaitingMessages();
