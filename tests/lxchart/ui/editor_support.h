#pragma once
// Running the editing dialogs modally in tests: each time the dialog's loop
// would wait, the next step runs against the active (innermost) dialog; once
// the steps are used up every further wait cancels it, so a step that fails
// to close a dialog never hangs the test.
#include <functional>
#include <vector>

#include "lxchart/model/lxchart_module.h"
#include "platform/user_testing.h"

class DialogScript {
public:
  using Step = std::function<void(CWnd* dialog)>;
  explicit DialogScript(std::vector<Step> steps) : m_steps(std::move(steps)) {
    SetMessageWaitHook([this] {
      CWnd* dialog = CWnd::GetActiveWindow();
      if (!dialog) return;
      if (m_next < m_steps.size()) {
        m_steps[m_next++](dialog);
        // The loop waits again only after a message, so a step that posts
        // nothing still leads to the next one.
        ::PostMessage(nullptr, WM_NULL, 0, 0);
      } else {
        // Escape closes a menu left open; the command ends the dialog.
        ++m_cancels;
        InjectKey(VK_ESCAPE, TRUE);
        InjectKey(VK_ESCAPE, FALSE);
        dialog->PostMessage(WM_COMMAND, IDCANCEL, 0);
      }
    });
  }
  ~DialogScript() { SetMessageWaitHook(nullptr); }
  // How many waits found no step left (a dialog that did not close itself).
  int Cancels() const { return m_cancels; }

private:
  std::vector<Step> m_steps;
  size_t m_next = 0;
  int m_cancels = 0;
};

// Presses a button of the dialog as a click would.
inline void Click(CWnd* dialog, int id) { dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

// Records message boxes instead of showing them.
class MessageBoxLog {
public:
  MessageBoxLog() {
    m_previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
      texts.push_back(r.text);
      return IDOK;
    });
  }
  ~MessageBoxLog() { SetMessageBoxHandler(m_previous); }
  std::vector<CString> texts;

private:
  MessageBoxHandler m_previous;
};

// The window-system set-up with the module's resources in the chain.
class EditorTest : public UserTest {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
};
