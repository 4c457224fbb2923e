/*
 * Shows a message box as a dialog built at run time and returns the id of its answer. The
 * constructor derives the buttons from the type and writes a template with provisional positions;
 * once the controls exist, OnInitDialog sets the texts, and Layout measures the message and sizes
 * the window around it. OnCommand ends the box with a button's id.
 */
#include "platform/user/dialogs/messageboxwindow.h"

#include <algorithm>
#include <vector>

#include "platform/user/dialogs/dialog.h"
#include "platform/user/input.h"
#include "platform/user/winapp.h"

namespace lxuser {
namespace {

struct Button {
  int id;
  const char* text;
};

// The buttons of each box type, in the order they stand.
std::vector<Button> ButtonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE:
      return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL:
      return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO:
      return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL:
      return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default:
      return {{IDOK, "OK"}};
  }
}

// Differs from the button ids, so GetDlgItem can tell the message text from them.
constexpr int kTextId = 0xFFFF;
// Pixels, not dialog units: Layout passes them straight to MoveWindow.
constexpr int kMargin = 12, kGap = 6, kButtonWidth = 75, kButtonHeight = 23, kMinTextWidth = 180,
              kMaxTextWidth = 480;

class MessageBoxWindow : public CDialog {
public:
  explicit MessageBoxWindow(const MessageBoxRequest& request) : m_request(request), m_buttons(ButtonsOf(request.type)) {
    // The default button's number sits in bits 8 and up: MB_DEFBUTTON2 is 0x100 and gives index 1.
    // An index beyond the buttons, such as that one with a lone OK, falls back to the first.
    const UINT defaultButton = (request.type & MB_DEFMASK) >> 8;
    m_default = m_buttons[defaultButton < m_buttons.size() ? defaultButton : 0].id;
    // Caption and message are left out and set later as window texts, so quotes or line breaks in
    // them cannot upset the template's syntax.
    CString text = "DIALOG 0, 0, 200, 80\nSTYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
                   "FONT 8, \"MS Sans Serif\"\nBEGIN\n";
    CString line;
    line.Format("LTEXT \"\", %d, 7, 7, 186, 40, SS_NOPREFIX\n", kTextId);
    text += line;
    for (const Button& b : m_buttons) {
      line.Format("%s \"%s\", %d, 7, 60, 50, 14\n", b.id == m_default ? "DEFPUSHBUTTON" : "PUSHBUTTON", b.text, b.id);
      text += line;
    }
    text += "END\n";
    InitModalIndirect(text, CWnd::FromHandle(request.owner ? request.owner : ::GetActiveWindow()));
  }

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetWindowText(!m_request.caption.IsEmpty() ? (const char*)m_request.caption
                  : AfxGetApp() && AfxGetApp()->m_pszAppName ? AfxGetApp()->m_pszAppName
                                                             : "Error");
    SetDlgItemText(kTextId, m_request.text);
    // The message must be set before this, and centring must follow it, since Layout changes the
    // window's size.
    Layout();
    CenterWindow();
    GotoDlgCtrl(GetDlgItem(m_default));
    // FALSE tells the dialog code that the focus has been set here and should not move to the
    // first control.
    return FALSE;
  }

protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    if (Has(id)) {
      EndDialog(id);
    } else if (id == IDCANCEL && m_buttons.size() == 1) {
      // Escape and the close box answer a lone OK; a question without Cancel must be answered.
      EndDialog(m_buttons[0].id);
    }
    return TRUE;
  }

private:
  bool Has(int id) const {
    return std::any_of(m_buttons.begin(), m_buttons.end(), [id](const Button& b) { return b.id == id; });
  }

  // The text as wide as it needs up to a limit, the buttons centred below it.
  void Layout() {
    CWnd* text = GetDlgItem(kTextId);
    CRect textRect(0, 0, kMaxTextWidth, 0);
    CDC* dc = text->GetDC();
    // Measuring needs the control's own font, or the text could be cut off. DT_CALCRECT draws
    // nothing and only adjusts textRect; DT_NOPREFIX matches the control's SS_NOPREFIX, so an
    // ampersand takes up its width.
    HGDIOBJ old = dc->SelectObject((HGDIOBJ)text->SendMessage(WM_GETFONT));
    dc->DrawText(m_request.text, &textRect, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    dc->SelectObject(old);
    text->ReleaseDC(dc);
    const int count = (int)m_buttons.size();
    // Three buttons take 3 * 75 + 2 * 6 = 237 pixels. With a text 300 wide they start at 12 + (300
    // - 237) / 2 = 43.
    const int row = count * kButtonWidth + (count - 1) * kGap;
    const int width = std::max({textRect.Width(), row, kMinTextWidth});
    text->MoveWindow(kMargin, kMargin, width, textRect.Height());
    const int buttonTop = kMargin + textRect.Height() + kMargin;
    int x = kMargin + (width - row) / 2;
    for (const Button& b : m_buttons) {
      GetDlgItem(b.id)->MoveWindow(x, buttonTop, kButtonWidth, kButtonHeight);
      x += kButtonWidth + kGap;
    }
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    // Window size minus client size is the frame and title bar, added so that the client area gets
    // the computed size.
    MoveWindow(window.left, window.top, width + 2 * kMargin + window.Width() - client.Width(),
               buttonTop + kButtonHeight + kMargin + window.Height() - client.Height());
  }

  // Held by reference, so the request must outlive the box; ShowMessageBoxWindow ensures this by
  // keeping the box local.
  const MessageBoxRequest& m_request;
  std::vector<Button> m_buttons;
  int m_default = IDOK;
};

}  // namespace

int ShowMessageBoxWindow(const MessageBoxRequest& request) {
  MessageBoxWindow box(request);
  const INT_PTR answer = box.DoModal();
  // A box that cannot be made answers as a headless one would.
  return answer > 0 ? (int)answer : DefaultMessageBoxButton(request.type);
}

}  // namespace lxuser
