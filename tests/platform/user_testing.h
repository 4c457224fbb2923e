#pragma once
// Shared set-up of the window-system tests: manual time, an empty queue, no
// capture, focus or cursor clipping left over from another test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/user/user.h"

class UserTest : public ::testing::Test {
protected:
  void SetUp() override {
    SetManualMessageClock(TRUE);
    Reset();
  }
  void TearDown() override {
    Reset();
    SetMessageWaitHook(nullptr);
  }
  static void Reset() {
    ReleaseCapture();
    ClipCursor(nullptr);
    SetFocus(nullptr);
    SetActiveWindow(nullptr);
    PumpWaitingMessages();
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
};

// A window that writes the messages it handles into a log.
class LogWnd : public CWnd {
public:
  std::vector<std::string> log;
  int createResult = 0;
  int mouseActivate = MA_ACTIVATE;

  BOOL CreatePopup(const CRect& rect, DWORD style = WS_POPUP | WS_VISIBLE, DWORD exStyle = 0, CWnd* owner = nullptr) {
    return CreateEx(exStyle, nullptr, "log", style, rect, owner, 0);
  }
  BOOL CreateChild(CWnd* parent, const CRect& rect, UINT id, DWORD style = WS_VISIBLE) {
    return Create(nullptr, "child", style, rect, parent, id);
  }
  void Log(const std::string& line) { log.push_back(line); }
  std::string Joined() const {
    std::string all;
    for (const auto& l : log) all += (all.empty() ? "" : " ") + l;
    return all;
  }

protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    Log("create");
    CWnd::OnCreate(cs);
    return createResult;
  }
  afx_msg void OnDestroy() { Log("destroy"); }
  afx_msg void OnPaint() {
    RECT r;
    GetUpdateRect(&r, FALSE);
    Log("paint " + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
        std::to_string(r.bottom));
    Default();
  }
  afx_msg void OnTimer(UINT_PTR id) { Log("timer " + std::to_string(id)); }
  afx_msg void OnMouseMove(UINT, CPoint p) { Log("move " + std::to_string(p.x) + "," + std::to_string(p.y)); }
  afx_msg void OnLButtonDown(UINT flags, CPoint p) {
    Log("down " + std::to_string(p.x) + "," + std::to_string(p.y) + ((flags & MK_LBUTTON) ? " L" : ""));
  }
  afx_msg void OnLButtonUp(UINT, CPoint p) { Log("up " + std::to_string(p.x) + "," + std::to_string(p.y)); }
  afx_msg void OnLButtonDblClk(UINT, CPoint p) { Log("dblclk " + std::to_string(p.x) + "," + std::to_string(p.y)); }
  afx_msg int OnMouseActivate(CWnd*, UINT, UINT) {
    Log("mouseactivate");
    return mouseActivate;
  }
  afx_msg void OnActivate(UINT state, CWnd*, BOOL) {
    Log(state == WA_INACTIVE ? "deactivate" : "activate");
    Default();
  }
  afx_msg void OnSetFocus(CWnd*) { Log("setfocus"); }
  afx_msg void OnKillFocus(CWnd*) { Log("killfocus"); }
  afx_msg void OnKeyDown(UINT key, UINT, UINT) { Log("key " + std::to_string(key)); }
  afx_msg void OnChar(UINT ch, UINT, UINT) { Log(std::string("char ") + (char)ch); }
  afx_msg void OnCaptureChanged(CWnd*) { Log("capturechanged"); }
  DECLARE_MESSAGE_MAP()
};

// Feeds input to a (modal) message loop each time it would wait for more.
class InputScript {
public:
  explicit InputScript(std::vector<std::function<void()>> steps) : m_steps(std::move(steps)) {
    SetMessageWaitHook([this] {
      if (m_next < m_steps.size()) m_steps[m_next++]();
    });
  }
  ~InputScript() { SetMessageWaitHook(nullptr); }

private:
  std::vector<std::function<void()>> m_steps;
  size_t m_next = 0;
};
