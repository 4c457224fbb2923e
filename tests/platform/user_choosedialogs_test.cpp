#include "user_testing.h"

namespace {

class ChooseDialogs : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
      boxes.push_back(r.text.str());
      return IDOK;
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(previous);
    UserTest::TearDown();
  }
  static void Command(int id, int code = BN_CLICKED) {
    CWnd* dialog = CWnd::GetActiveWindow();
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, code), (LPARAM)::GetDlgItem(dialog->m_hWnd, id));
  }
  static void Cancel() { CWnd::GetActiveWindow()->PostMessage(WM_COMMAND, IDCANCEL); }
  static CString Text(int id) {
    CString text;
    CWnd::GetActiveWindow()->GetDlgItemText(id, text);
    return text;
  }

  std::vector<std::string> boxes;
  MessageBoxHandler previous;
};

TEST_F(ChooseDialogs, TheColourDialogStartsAtItsColourAndAnswersTheOneChosen) {
  CString red, green, blue;
  InputScript script({[&] {
                        red = Text(COLOR_RED);
                        green = Text(COLOR_GREEN);
                        blue = Text(COLOR_BLUE);
                        Command(COLOR_BOX1 + 9);  // a basic colour
                        Command(IDOK);
                      },
                      [] { Cancel(); }});
  CColorDialog dialog(RGB(10, 20, 30));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_STREQ(red, "10");
  EXPECT_STREQ(green, "20");
  EXPECT_STREQ(blue, "30");
  EXPECT_EQ(dialog.GetColor(), CColorDialog::BasicColor(9));

  InputScript typed({[] {
                       CWnd::GetActiveWindow()->SetDlgItemText(COLOR_GREEN, "200");
                       Command(IDOK);
                     },
                     [] { Cancel(); }});
  CColorDialog second(RGB(1, 2, 3));
  EXPECT_EQ(second.DoModal(), IDOK);
  EXPECT_EQ(second.GetColor(), RGB(1, 200, 3));

  // Cancel keeps the colour the dialog was made with.
  InputScript cancelled({[] { Cancel(); }});
  CColorDialog third(RGB(7, 8, 9));
  EXPECT_EQ(third.DoModal(), IDCANCEL);
  EXPECT_EQ(third.GetColor(), RGB(7, 8, 9));
}

TEST_F(ChooseDialogs, TheColourDialogRefusesAValueAbove255) {
  InputScript script({[] {
                        CWnd::GetActiveWindow()->SetDlgItemText(COLOR_BLUE, "256");
                        Command(IDOK);
                      },
                      [] { Cancel(); }});
  CColorDialog dialog(RGB(1, 2, 3));
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("between 0 and 255"), std::string::npos);
  EXPECT_EQ(dialog.GetColor(), RGB(1, 2, 3));
}

TEST_F(ChooseDialogs, TheFontDialogStartsFromItsFontAndAnswersTheChoice) {
  LOGFONT initial{};
  initial.lfHeight = -16;  // 12 points on the 96-dpi screen
  initial.lfWeight = FW_BOLD;
  initial.lfItalic = 1;
  strcpy(initial.lfFaceName, "Courier New");
  CString face, size, style;
  InputScript script({[&] {
                        face = Text(IDC_FONT_FACE);
                        size = Text(IDC_FONT_SIZE);
                        style = Text(IDC_FONT_STYLE);
                        CWnd* dialog = CWnd::GetActiveWindow();
                        dialog->SetDlgItemText(IDC_FONT_SIZE, "10.5");
                        dialog->CheckDlgButton(IDC_FONT_UNDERLINE, BST_CHECKED);
                        dialog->SendDlgItemMessage(IDC_FONT_STYLE, CB_SETCURSEL, 2);  // Bold
                        dialog->SendDlgItemMessage(IDC_FONT_COLOR, CB_SELECTSTRING, (WPARAM)-1, (LPARAM) "Red");
                        Command(IDOK);
                      },
                      [] { Cancel(); }});
  CFontDialog dialog(&initial, CF_SCREENFONTS | CF_EFFECTS);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_STREQ(face, "Courier New");
  EXPECT_STREQ(size, "12");
  EXPECT_STREQ(style, "Bold Italic");
  EXPECT_STREQ(dialog.GetFaceName(), "Courier New");
  EXPECT_EQ(dialog.GetSize(), 105);
  EXPECT_TRUE(dialog.IsBold());
  EXPECT_EQ(dialog.GetWeight(), FW_BOLD);
  EXPECT_FALSE(dialog.IsItalic());
  EXPECT_TRUE(dialog.IsUnderline());
  EXPECT_FALSE(dialog.IsStrikeOut());
  EXPECT_EQ(dialog.GetColor(), RGB(255, 0, 0));
  EXPECT_EQ(dialog.m_lf.lfHeight, -14);
}

TEST_F(ChooseDialogs, TheFontDialogRefusesASizeThatIsNotANumber) {
  InputScript script({[] {
                        CWnd::GetActiveWindow()->SetDlgItemText(IDC_FONT_SIZE, "big");
                        Command(IDOK);
                      },
                      [] { Cancel(); }});
  CFontDialog dialog(nullptr, CF_SCREENFONTS);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Size must be"), std::string::npos);
}

}  // namespace
