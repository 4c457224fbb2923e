#include "platform/user/msgqueue.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/user/presenter.h"
#include "platform/user/windowtable.h"
#include "platform/user/wnd.h"

namespace {

constexpr UINT kMinimumElapse = 10;

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT elapse;
  DWORD due;
  TIMERPROC proc;
};

struct Queue {
  std::mutex lock;  // guards posted and wakeDescriptor users on other threads
  std::deque<MSG> posted;
  int wakeDescriptor = -1;

  BOOL quitPending = FALSE;
  int exitCode = 0;
  std::vector<Timer> timers;
  UINT_PTR nextThreadTimer = 1;
  MessageWaitHook waitHook;
  MSG lastRetrieved{};

  BOOL manualClock = FALSE;
  DWORD manualNow = 0;

  Queue() { wakeDescriptor = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC); }
  ~Queue() {
    if (wakeDescriptor >= 0) close(wakeDescriptor);
  }
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

DWORD RealClock() {
  using namespace std::chrono;
  static const steady_clock::time_point start = steady_clock::now();
  return (DWORD)duration_cast<milliseconds>(steady_clock::now() - start).count();
}

// Clock values wrap; comparisons go through the signed difference.
bool IsDue(DWORD due, DWORD now) { return (LONG)(due - now) <= 0; }

void Wake(Queue& q) {
  if (q.wakeDescriptor >= 0) {
    uint64_t one = 1;
    ssize_t written = write(q.wakeDescriptor, &one, sizeof one);
    (void)written;  // a full counter already wakes the reader
  }
}

void DrainWake(Queue& q) {
  if (q.wakeDescriptor >= 0) {
    uint64_t count;
    ssize_t got = read(q.wakeDescriptor, &count, sizeof count);
    (void)got;  // nothing to drain is fine
  }
}

MSG MakeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg{hwnd, message, wParam, lParam, GetMessageClock(), lxuser::CursorPosition()};
  return msg;
}

BOOL PeekPosted(Queue& q, MSG* msg, HWND filter, UINT filterMin, UINT filterMax, BOOL remove) {
  std::lock_guard<std::mutex> guard(q.lock);
  for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
    if (!lxuser::PassesFilter(*it, filter, filterMin, filterMax)) continue;
    *msg = *it;
    if (remove) q.posted.erase(it);
    return TRUE;
  }
  return FALSE;
}

BOOL PeekTimer(Queue& q, MSG* msg, HWND filter, UINT filterMin, UINT filterMax, BOOL remove) {
  DWORD now = GetMessageClock();
  Timer* earliest = nullptr;
  for (Timer& t : q.timers) {
    if (!IsDue(t.due, now)) continue;
    MSG candidate{t.hwnd, WM_TIMER, t.id, (LPARAM)t.proc, now, {0, 0}};
    if (!lxuser::PassesFilter(candidate, filter, filterMin, filterMax)) continue;
    if (!earliest || (LONG)(t.due - earliest->due) < 0) earliest = &t;
  }
  if (!earliest) return FALSE;
  *msg = MakeMessage(earliest->hwnd, WM_TIMER, earliest->id, (LPARAM)earliest->proc);
  if (remove) {
    // The next tick keeps the timer's own rhythm; missed ticks are not queued.
    while (IsDue(earliest->due, now)) earliest->due += earliest->elapse;
  }
  return TRUE;
}

BOOL PeekAny(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, BOOL remove) {
  Queue& q = TheQueue();
  if (lxuser::Presenter* presenter = lxuser::CurrentPresenter()) presenter->ReadEvents();
  if (filter && !IsWindow(filter)) return FALSE;
  if (PeekPosted(q, msg, filter, filterMin, filterMax, remove)) return TRUE;
  if (lxuser::NextInputMessage(msg, filter, filterMin, filterMax, remove)) return TRUE;
  if (q.quitPending) {
    *msg = MakeMessage(nullptr, WM_QUIT, (WPARAM)q.exitCode, 0);
    if (remove) q.quitPending = FALSE;
    return TRUE;
  }
  MSG paint{nullptr, WM_PAINT, 0, 0, 0, {0, 0}};
  if (lxuser::PassesFilter(paint, nullptr, filterMin, filterMax)) {
    if (HWND hwnd = lxuser::FindWindowToPaint(filter)) {
      *msg = MakeMessage(hwnd, WM_PAINT, 0, 0);
      return TRUE;
    }
  }
  return PeekTimer(q, msg, filter, filterMin, filterMax, remove);
}

// Waits for input from other threads or the display, or until the next timer.
void WaitForSomething(Queue& q) {
  int timeout = -1;
  if (!q.manualClock && !q.timers.empty()) {
    DWORD now = GetMessageClock();
    LONG soonest = 0x7FFFFFFF;
    for (const Timer& t : q.timers) soonest = std::min(soonest, (LONG)(t.due - now));
    timeout = std::max<LONG>(0, soonest);
  }
  pollfd fds[2];
  int count = 0;
  if (q.wakeDescriptor >= 0) fds[count++] = {q.wakeDescriptor, POLLIN, 0};
  if (lxuser::Presenter* presenter = lxuser::CurrentPresenter()) {
    int fd = presenter->EventDescriptor();
    if (fd >= 0) fds[count++] = {fd, POLLIN, 0};
  }
  poll(fds, count, timeout);
  DrainWake(q);
}

}  // namespace

namespace lxuser {

BOOL PassesFilter(const MSG& msg, HWND filter, UINT filterMin, UINT filterMax) {
  if (filter && msg.hwnd != filter && !::IsChild(filter, msg.hwnd)) return FALSE;
  if (filterMin == 0 && filterMax == 0) return TRUE;
  return msg.message >= filterMin && msg.message <= filterMax;
}

void ForgetWindowTimers(HWND hwnd) {
  auto& timers = TheQueue().timers;
  timers.erase(std::remove_if(timers.begin(), timers.end(), [hwnd](const Timer& t) { return t.hwnd == hwnd; }),
               timers.end());
}

void ForgetWindowMessages(HWND hwnd) {
  Queue& q = TheQueue();
  std::lock_guard<std::mutex> guard(q.lock);
  q.posted.erase(std::remove_if(q.posted.begin(), q.posted.end(), [hwnd](const MSG& m) { return m.hwnd == hwnd; }),
                 q.posted.end());
}

}  // namespace lxuser

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !IsWindow(hwnd)) return FALSE;
  Queue& q = TheQueue();
  {
    std::lock_guard<std::mutex> guard(q.lock);
    q.posted.push_back(MSG{hwnd, message, wParam, lParam, GetMessageClock(), {0, 0}});
  }
  Wake(q);
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  Queue& q = TheQueue();
  q.quitPending = TRUE;
  q.exitCode = exitCode;
}

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  MSG found;
  if (!PeekAny(&found, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0)) return FALSE;
  if (removeFlags & PM_REMOVE) TheQueue().lastRetrieved = found;
  if (msg) *msg = found;
  return TRUE;
}

BOOL GetMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (hwnd && !IsWindow(hwnd)) return -1;
  Queue& q = TheQueue();
  for (;;) {
    if (PeekMessage(msg, hwnd, filterMin, filterMax, PM_REMOVE)) return msg->message != WM_QUIT;
    if (q.waitHook) {
      q.waitHook();
      if (PeekMessage(msg, hwnd, filterMin, filterMax, PM_REMOVE)) return msg->message != WM_QUIT;
    }
    if (q.manualClock && !q.timers.empty()) {
      // Manual time passes only while the thread would be idle.
      DWORD now = GetMessageClock();
      LONG soonest = 0x7FFFFFFF;
      for (const Timer& t : q.timers) soonest = std::min(soonest, (LONG)(t.due - now));
      if (soonest > 0) AdvanceMessageClock((DWORD)soonest);
      continue;
    }
    WaitForSomething(q);
  }
}

BOOL WaitMessage() {
  Queue& q = TheQueue();
  if (PeekMessage(nullptr, nullptr, 0, 0, PM_NOREMOVE)) return TRUE;
  WaitForSomething(q);
  return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || msg->message != WM_KEYDOWN) return FALSE;
  UINT ch = lxuser::CharFromKey((UINT)msg->wParam);
  if (!ch) return FALSE;
  Queue& q = TheQueue();
  std::lock_guard<std::mutex> guard(q.lock);
  // The character goes ahead of anything posted later, as it comes from the key.
  q.posted.push_front(MSG{msg->hwnd, WM_CHAR, ch, msg->lParam, msg->time, msg->pt});
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    // Only a timer that still exists calls its procedure.
    auto& timers = TheQueue().timers;
    for (const Timer& t : timers)
      if (t.hwnd == msg->hwnd && t.id == msg->wParam && (LPARAM)t.proc == msg->lParam) {
        t.proc(msg->hwnd, WM_TIMER, msg->wParam, GetMessageClock());
        return 0;
      }
    return 0;
  }
  if (!msg->hwnd) return 0;
  lxuser::WindowRecord* w = lxuser::Find(msg->hwnd);
  if (!w) return 0;
  return lxuser::Deliver(*w, msg->message, msg->wParam, msg->lParam);
}

LONG GetMessageTime() { return (LONG)TheQueue().lastRetrieved.time; }

DWORD GetMessagePos() {
  const POINT& pt = TheQueue().lastRetrieved.pt;
  return (DWORD)MAKELONG(pt.x, pt.y);
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  if (hwnd && !IsWindow(hwnd)) return 0;
  Queue& q = TheQueue();
  elapse = std::max(elapse, kMinimumElapse);
  DWORD due = GetMessageClock() + elapse;
  if (hwnd) {
    for (Timer& t : q.timers)
      if (t.hwnd == hwnd && t.id == id) {
        t = Timer{hwnd, id, elapse, due, proc};
        return id ? id : 1;
      }
  } else {
    id = q.nextThreadTimer++;
  }
  q.timers.push_back(Timer{hwnd, id, elapse, due, proc});
  return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  auto& timers = TheQueue().timers;
  auto it = std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  if (it == timers.end()) return FALSE;
  timers.erase(it);
  // A tick that was already retrieved by PeekMessage(PM_NOREMOVE) is not delivered later.
  return TRUE;
}

DWORD GetMessageClock() {
  Queue& q = TheQueue();
  return q.manualClock ? q.manualNow : RealClock();
}

void SetManualMessageClock(BOOL manual) {
  Queue& q = TheQueue();
  if (manual && !q.manualClock) q.manualNow = RealClock();
  if (!manual && q.manualClock) {
    // Timers keep their remaining time across the switch.
    DWORD real = RealClock();
    for (Timer& t : q.timers) t.due = real + (t.due - q.manualNow);
  }
  q.manualClock = manual;
}

void AdvanceMessageClock(DWORD milliseconds) {
  Queue& q = TheQueue();
  if (q.manualClock) q.manualNow += milliseconds;
}

MessageWaitHook SetMessageWaitHook(MessageWaitHook hook) {
  MessageWaitHook previous = std::move(TheQueue().waitHook);
  TheQueue().waitHook = std::move(hook);
  return previous;
}

int PumpWaitingMessages() {
  int count = 0;
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message != WM_QUIT) {
    PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
    TranslateMessage(&msg);
    DispatchMessage(&msg);
    ++count;
  }
  return count;
}
