#include "user_testing.h"

namespace {

const char kSelecting[] = R"(DIALOG 0, 0, 186, 95
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Selecting"
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT "You have selected a mixture of groups and indices.", IDC_STATIC, 7, 7, 172, 20
    CONTROL "&Indices only", 21502, "Button", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 7, 30, 100, 10
    CONTROL "&Groups only", 21503, "Button", BS_AUTORADIOBUTTON, 7, 42, 100, 10
    CONTROL "&Both Groups and Indices as selected.", 21504, "Button", BS_AUTORADIOBUTTON, 7, 54, 160, 10
    EDITTEXT 21505, 7, 66, 40, 12, ES_AUTOHSCROLL
    DEFPUSHBUTTON "OK", IDOK, 129, 74, 50, 14
    PUSHBUTTON "Cancel", IDCANCEL, 73, 74, 50, 14
END
)";

class SelectQuery : public CDialog {
public:
  SelectQuery() { InitModalIndirect(kSelecting); }
  int m_nChoice = -1;
  int m_nCount = 3;

protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Radio(dx, 21502, m_nChoice);
    DDX_Text(dx, 21505, m_nCount);
  }
};

using UserDialogs = UserTest;

TEST_F(UserDialogs, TemplatesReadTheResourceScriptForm) {
  LxDialogTemplate t;
  CString error;
  ASSERT_TRUE(LxParseDialogTemplate(kSelecting, sizeof kSelecting - 1, t, &error)) << (const char*)error;
  EXPECT_EQ(t.rect, CRect(0, 0, 186, 95));
  EXPECT_STREQ(t.caption, "Selecting");
  EXPECT_EQ(t.pointSize, 8);
  ASSERT_EQ(t.items.size(), 7u);
  EXPECT_EQ(t.items[0].id, -1);
  EXPECT_STREQ(t.items[0].className, "STATIC");
  EXPECT_EQ(t.items[1].id, 21502);
  EXPECT_EQ(t.items[1].style & BS_TYPEMASK, BS_AUTORADIOBUTTON);
  EXPECT_TRUE(t.items[1].style & WS_GROUP);
  EXPECT_EQ(t.items[5].style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(t.items[6].rect, CRect(73, 74, 123, 88));
  const char notTab[] = "DIALOG 0,0,10,10\nBEGIN\nPUSHBUTTON \"x\", 5, 1, 2, 3, 4, NOT WS_TABSTOP\nEND";
  ASSERT_TRUE(LxParseDialogTemplate(notTab, sizeof notTab - 1, t, &error));
  EXPECT_FALSE(t.items[0].style & WS_TABSTOP);
}

TEST_F(UserDialogs, DamagedTemplatesAreRefusedWithAReason) {
  const char* cases[] = {
      "",
      "DIALOGUE 0, 0, 10, 10\nBEGIN\nEND",
      "DIALOG 0, 0, 10\nBEGIN\nEND",
      "DIALOG 0, 0, 10, 10\nBEGIN\nLTEXT \"never closed, 1, 0, 0, 5, 5\nEND",
      "DIALOG 0, 0, 10, 10\nBEGIN\nLTEXT \"a\", 1, 0, 0, 5, 5\n",
      "DIALOG 0, 0, 10, 10\nBEGIN\nLTEXT \"a\", WS_NOSUCHSTYLE, 0, 0, 5, 5\nEND",
      "DIALOG 0, 0, 99999999, 10\nBEGIN\nEND",
      "DIALOG 0, 0, 10, 10\nBEGIN\nFROBNICATE \"a\", 1, 0, 0, 5, 5\nEND",
      "DIALOG 0, 0, 10, 10\nFONT 900, \"Big\"\nBEGIN\nEND",
      "DIALOG 0, 0, 10, -4\nBEGIN\nEND",
      "DIALOG 0, 0, 10, 10\nBEGIN\nCONTROL \"a\", 1, \"Button\", 0, 1, 2, 3\nEND",
  };
  for (const char* text : cases) {
    LxDialogTemplate t;
    t.caption = "untouched";
    CString error;
    EXPECT_FALSE(LxParseDialogTemplate(text, strlen(text), t, &error)) << text;
    EXPECT_FALSE(error.IsEmpty()) << text;
    EXPECT_STREQ(t.caption, "untouched");
  }
}

// Runs a modal dialog and presses keys into it once it waits for input.
class KeyScript {
public:
  explicit KeyScript(std::vector<std::function<void()>> steps) : m_steps(std::move(steps)) {
    SetMessageWaitHook([this] {
      if (m_next < m_steps.size()) m_steps[m_next++]();
    });
  }
  ~KeyScript() { SetMessageWaitHook(nullptr); }

private:
  std::vector<std::function<void()>> m_steps;
  size_t m_next = 0;
};

void Press(UINT key) {
  InjectKey(key, TRUE);
  InjectKey(key, FALSE);
}

TEST_F(UserDialogs, ModalDialogExchangesDataAndEndsWithEnter) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  SelectQuery query;
  query.m_pParentWnd = &owner;
  query.m_nChoice = 0;
  BOOL ownerDisabled = FALSE;
  KeyScript script({[&] {
                      ownerDisabled = !owner.IsWindowEnabled();
                      CWnd* dialog = CWnd::GetActiveWindow();
                      ASSERT_EQ(dialog, &query);
                      EXPECT_EQ(query.IsDlgButtonChecked(21502), (UINT)BST_CHECKED);
                      // The first tab stop has the focus: the radio group.
                      EXPECT_EQ(GetFocus(), ::GetDlgItem(query.m_hWnd, 21502));
                      query.CheckRadioButton(21502, 21504, 21503);
                      query.SetDlgItemText(21505, "42");
                    },
                    [] { Press(VK_RETURN); }});
  EXPECT_EQ(query.DoModal(), IDOK);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(owner.IsWindowEnabled());
  EXPECT_EQ(query.m_nChoice, 1);
  EXPECT_EQ(query.m_nCount, 42);
  EXPECT_EQ(query.m_hWnd, nullptr);
  EXPECT_EQ(GetActiveWindow(), owner.m_hWnd);
  owner.DestroyWindow();
}

TEST_F(UserDialogs, EscapeCancelsAndBadNumbersKeepTheDialogOpen) {
  std::vector<CString> boxes;
  MessageBoxHandler previous = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
    boxes.push_back(r.text);
    return IDOK;
  });
  SelectQuery query;
  query.m_nChoice = 2;
  int endedWith = 0;
  KeyScript script({[&] { query.SetDlgItemText(21505, "many"); },
                    [] { Press(VK_RETURN); },  // refused: the dialog stays
                    [&] {
                      endedWith = query.m_hWnd ? 1 : 0;
                      Press(VK_ESCAPE);
                    }});
  EXPECT_EQ(query.DoModal(), IDCANCEL);
  SetMessageBoxHandler(previous);
  EXPECT_EQ(endedWith, 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_STREQ(boxes[0], "Please enter an integer.");
  EXPECT_EQ(query.m_nChoice, 2);  // read back as shown; the count that failed keeps its value
  EXPECT_EQ(query.m_nCount, 3);
}

TEST_F(UserDialogs, AMissingOrBrokenTemplateGivesMinusOne) {
  CDialog missing(64999);
  EXPECT_EQ(missing.DoModal(), -1);
  CDialog broken;
  broken.InitModalIndirect("DIALOG 0, 0, 10, 10\nBEGIN\nCONTROL \"x\", 1, \"NoSuchClass\", 0, 0, 0, 5, 5\nEND");
  EXPECT_EQ(broken.DoModal(), -1);
  EXPECT_EQ(broken.m_hWnd, nullptr);
}

}  // namespace
