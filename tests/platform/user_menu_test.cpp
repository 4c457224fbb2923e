#include "user_testing.h"

namespace {

const char kMenu[] = R"(// a context menu
IDR_CONTEXT MENU
BEGIN
    POPUP "First"
    BEGIN
        MENUITEM "&Open...", 101
        MENUITEM SEPARATOR
        MENUITEM "&Grey", 102, GRAYED
        MENUITEM "&Save", 103, CHECKED
    END
    POPUP "Second"
    {
        MENUITEM "Only", 201
    }
END
)";

using Menus = UserTest;

TEST_F(Menus, TemplatesGiveSubMenusItemsAndStates) {
  CMenu menu;
  CString error;
  ASSERT_TRUE(menu.LoadMenuIndirect(kMenu, sizeof kMenu - 1, &error)) << (const char*)error;
  ASSERT_EQ(menu.GetMenuItemCount(), 2);
  EXPECT_EQ(menu.GetMenuItemID(0), (UINT)-1);
  CMenu* first = menu.GetSubMenu(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetMenuItemCount(), 4);
  EXPECT_EQ(first->GetMenuItemID(0), 101u);
  EXPECT_EQ(first->GetMenuItemID(1), 0u);
  CString text;
  first->GetMenuString(103, text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "&Save");
  EXPECT_EQ(first->GetMenuState(102, MF_BYCOMMAND), MF_GRAYED);
  EXPECT_EQ(first->GetMenuState(1, MF_BYPOSITION), MF_SEPARATOR);
  EXPECT_EQ(first->CheckMenuItem(103, MF_UNCHECKED), MF_CHECKED);
  EXPECT_EQ(menu.GetSubMenu(1)->GetMenuItemID(0), 201u);
  EXPECT_EQ(menu.GetSubMenu(2), nullptr);
}

TEST_F(Menus, DamagedTemplatesAreRefusedWithAReason) {
  const char* cases[] = {
      "",
      "MENU",
      "MENU\nBEGIN\nMENUITEM \"a\", 1\n",
      "MENU\nBEGIN\nMENUITEM \"a\" 1\nEND",
      "MENU\nBEGIN\nMENUITEM \"never closed, 1\nEND",
      "MENU\nBEGIN\nMENUITEM \"a\", 99999999\nEND",
      "MENU\nBEGIN\nMENUITEM \"a\", 1, SHINY\nEND",
      "MENU\nBEGIN\nFROB \"a\", 1\nEND",
      "MENU\nBEGIN\nEND\nEND",
      "MENU\nBEGIN\nPOPUP \"a\"\nBEGIN\nPOPUP \"b\"\nBEGIN\nPOPUP \"c\"\nBEGIN\nPOPUP \"d\"\nBEGIN\nPOPUP \"e\"\nBEGIN\n"
      "POPUP \"f\"\nBEGIN\nPOPUP \"g\"\nBEGIN\nPOPUP \"h\"\nBEGIN\nPOPUP \"i\"\nBEGIN\nPOPUP \"j\"\nBEGIN\nEND\nEND\nEND\n"
      "END\nEND\nEND\nEND\nEND\nEND\nEND\nEND",
  };
  for (const char* text : cases) {
    CMenu menu;
    CString error;
    EXPECT_FALSE(menu.LoadMenuIndirect(text, strlen(text), &error)) << text;
    EXPECT_FALSE(error.IsEmpty()) << text;
    EXPECT_EQ(menu.GetMenuItemCount(), -1) << text;
  }
}

// The owner hears the command posted after the menu closes.
class CommandOwner : public CWnd {
public:
  std::vector<UINT> commands;
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(LOWORD(wParam));
    return TRUE;
  }
};

void Press(UINT key) {
  InjectKey(key, TRUE);
  InjectKey(key, FALSE);
}

TEST_F(Menus, KeysMoveOverSeparatorsAndGreyItemsAndReturnChooses) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenuIndirect(kMenu, sizeof kMenu - 1));
  CommandOwner owner;
  ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  {
    InputScript script({[] { Press(VK_DOWN); }, [] { Press(VK_DOWN); }, [] { Press(VK_RETURN); }});
    EXPECT_TRUE(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RIGHTBUTTON, 20, 20, &owner));
  }
  PumpWaitingMessages();
  EXPECT_EQ(owner.commands, std::vector<UINT>{103});
  {
    InputScript script({[] { Press(VK_DOWN); }, [] { Press(VK_ESCAPE); }});
    EXPECT_FALSE(menu.GetSubMenu(0)->TrackPopupMenu(0, 20, 20, &owner));
  }
  {
    InputScript script({[] { Press('O'); }});
    EXPECT_EQ(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD, 20, 20, &owner), 101);
  }
  PumpWaitingMessages();
  EXPECT_EQ(owner.commands.size(), 1u);
  owner.DestroyWindow();
}

TEST_F(Menus, OnlyAClickStartedInsideTheMenuChooses) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenuIndirect(kMenu, sizeof kMenu - 1));
  CMenu* first = menu.GetSubMenu(0);
  // The release of the press that opened the menu, then a click on the first row.
  InputScript script({[] { InjectMouseButton(MK_RBUTTON, FALSE, 52, 52); },
                      [] { InjectMouseMove(60, 60); },
                      [] { InjectMouseButton(MK_LBUTTON, TRUE, 60, 60); },
                      [] { InjectMouseButton(MK_LBUTTON, FALSE, 60, 60); }});
  EXPECT_EQ(first->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, 50, 50, nullptr), 101);
  // A press outside abandons it.
  InputScript outside({[] { InjectMouseButton(MK_LBUTTON, TRUE, 5, 5); }, [] { InjectMouseButton(MK_LBUTTON, FALSE, 5, 5); }});
  EXPECT_EQ(first->TrackPopupMenu(TPM_RETURNCMD, 50, 50, nullptr), 0);
}

}  // namespace
