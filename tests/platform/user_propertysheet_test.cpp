#include "user_testing.h"

namespace {

const char kPageA[] = R"(DIALOG 0, 0, 180, 80
STYLE WS_CHILD | WS_CAPTION
CAPTION "First"
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT "&Value:", -1, 7, 7, 40, 9
    EDITTEXT 1001, 50, 7, 60, 12, ES_AUTOHSCROLL
END
)";

const char kPageB[] = R"(DIALOG 0, 0, 220, 120
STYLE WS_CHILD | WS_CAPTION
CAPTION "Second"
FONT 8, "MS Sans Serif"
BEGIN
    EDITTEXT 1002, 7, 7, 60, 12, ES_AUTOHSCROLL
    PUSHBUTTON "&Modify", 1003, 7, 30, 50, 14
END
)";

// A page that writes what the sheet asks of it into a shared log.
class LogPage : public CPropertyPage {
public:
  LogPage(const char* name, const char* templateText, int editId, std::vector<std::string>& log)
      : m_name(name), m_editId(editId), m_log(log) {
    InitModalIndirect(templateText);
  }
  int value = 0;
  int maximum = 100;
  BOOL allowSetActive = TRUE;
  LRESULT nextAnswer = 0;
  DWORD buttons = PSWIZB_BACK | PSWIZB_NEXT;

  BOOL OnInitDialog() override {
    Log("init");
    return CPropertyPage::OnInitDialog();
  }
  BOOL OnSetActive() override {
    Log("setactive");
    if (!allowSetActive) return FALSE;
    if (Sheet() && Sheet()->IsWizard()) Sheet()->SetWizardButtons(buttons);
    return CPropertyPage::OnSetActive();
  }
  BOOL OnKillActive() override {
    Log("killactive");
    return CPropertyPage::OnKillActive();
  }
  BOOL OnApply() override {
    Log("apply");
    return CPropertyPage::OnApply();
  }
  void OnReset() override { Log("reset"); }
  LRESULT OnWizardNext() override {
    Log("next");
    return nextAnswer;
  }
  BOOL OnWizardFinish() override {
    Log("finish");
    return TRUE;
  }
  using CPropertyPage::Sheet;

protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, m_editId, value);
    DDV_MinMaxInt(dx, value, 0, maximum);
  }
  void Log(const std::string& what) { m_log.push_back(m_name + " " + what); }

private:
  std::string m_name;
  int m_editId;
  std::vector<std::string>& m_log;
};

class SheetTest : public UserTest {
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
  std::string Joined() const {
    std::string all;
    for (const auto& l : log) all += (all.empty() ? "" : ", ") + l;
    return all;
  }
  static std::function<void()> Press(CPropertySheet& sheet, int button) {
    return [&sheet, button] { sheet.PressButton(button); };
  }
  static std::function<void()> Cancel(CPropertySheet& sheet) {
    return [&sheet] { sheet.PostMessage(WM_COMMAND, IDCANCEL); };
  }

  std::vector<std::string> log;
  std::vector<std::string> boxes;
  MessageBoxHandler previous;
};

TEST_F(SheetTest, PagesAreMadeWhenShownAndTheirDataTakenOnOK) {
  CPropertySheet sheet("Properties");
  LogPage a("A", kPageA, 1001, log), b("B", kPageB, 1002, log);
  a.value = 5;
  b.value = 7;
  sheet.AddPage(&a);
  sheet.AddPage(&b);
  EXPECT_EQ(sheet.GetPageCount(), 2);
  BOOL bExistedAtStart = TRUE;
  std::string tabs;
  InputScript script({[&] {
                        bExistedAtStart = b.m_hWnd != nullptr;
                        CTabCtrl* tab = sheet.GetTabControl();
                        ASSERT_NE(tab, nullptr);
                        for (int n = 0; n < tab->GetItemCount(); ++n) {
                          char text[32] = {};
                          TCITEM item{TCIF_TEXT, 0, 0, text, sizeof text, 0, 0};
                          tab->GetItem(n, &item);
                          tabs += std::string(text) + ";";
                        }
                        a.SetDlgItemText(1001, "42");
                        EXPECT_TRUE(sheet.SetActivePage(1));
                        EXPECT_EQ(sheet.GetActivePage(), &b);
                        EXPECT_EQ(sheet.GetActiveIndex(), 1);
                        EXPECT_EQ(tab->GetCurSel(), 1);
                        EXPECT_FALSE(a.IsWindowVisible());
                        b.SetDlgItemText(1002, "43");
                      },
                      Press(sheet, PSBTN_OK), Cancel(sheet)});
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_FALSE(bExistedAtStart);
  EXPECT_EQ(tabs, "First;Second;");
  EXPECT_EQ(a.value, 42);
  EXPECT_EQ(b.value, 43);
  EXPECT_EQ(Joined(), "A init, A setactive, A killactive, B init, B setactive, B killactive, A apply, B apply");
  EXPECT_EQ(a.m_hWnd, nullptr);
  EXPECT_EQ(b.m_hWnd, nullptr);
}

TEST_F(SheetTest, APageWhoseDataFailTheirChecksStaysCurrent) {
  CPropertySheet sheet("Properties");
  LogPage a("A", kPageA, 1001, log), b("B", kPageB, 1002, log);
  a.maximum = 10;
  sheet.AddPage(&a);
  sheet.AddPage(&b);
  BOOL switched = TRUE;
  InputScript script({[&] {
                        a.SetDlgItemText(1001, "11");
                        switched = sheet.SetActivePage(&b);
                      },
                      Press(sheet, PSBTN_OK), Cancel(sheet)});
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_FALSE(switched);
  EXPECT_EQ(boxes.size(), 2u);  // once for the page change, once for OK
  // B was never made, so only A is told of the cancel.
  EXPECT_EQ(Joined(), "A init, A setactive, A killactive, A killactive, A reset");
}

TEST_F(SheetTest, ApplyIsOfferedOnlyWhileAPageIsModified) {
  CPropertySheet sheet("Properties");
  LogPage a("A", kPageA, 1001, log);
  sheet.AddPage(&a);
  BOOL before = TRUE, during = FALSE, after = TRUE;
  InputScript script({[&] {
                        before = sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled();
                        a.SetModified(TRUE);
                        during = sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled();
                        a.SetDlgItemText(1001, "9");
                        sheet.PressButton(PSBTN_APPLYNOW);
                        after = sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled();
                      },
                      Cancel(sheet)});
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_FALSE(before);
  EXPECT_TRUE(during);
  EXPECT_FALSE(after);
  EXPECT_EQ(a.value, 9);
  EXPECT_EQ(Joined(), "A init, A setactive, A killactive, A apply, A reset");
}

TEST_F(SheetTest, PagesComeAndGoWhileTheSheetIsOpen) {
  CPropertySheet sheet("Properties");
  LogPage a("A", kPageA, 1001, log), b("B", kPageB, 1002, log), c("C", kPageA, 1001, log);
  sheet.AddPage(&a);
  sheet.AddPage(&b);
  int tabsAfterAdd = 0, tabsAfterRemove = 0;
  CPropertyPage* activeAfterRemove = nullptr;
  InputScript script({[&] {
                        sheet.AddPage(&c);
                        tabsAfterAdd = sheet.GetTabControl()->GetItemCount();
                        log.clear();
                        sheet.RemovePage(&a);  // the current page: its neighbour takes over
                        activeAfterRemove = sheet.GetActivePage();
                        tabsAfterRemove = sheet.GetTabControl()->GetItemCount();
                        EXPECT_EQ(a.m_hWnd, nullptr);
                        EXPECT_TRUE(sheet.SetActivePage(&c));
                      },
                      Cancel(sheet)});
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(tabsAfterAdd, 3);
  EXPECT_EQ(tabsAfterRemove, 2);
  EXPECT_EQ(activeAfterRemove, &b);
  EXPECT_EQ(sheet.GetPageCount(), 2);
  EXPECT_EQ(sheet.GetPageIndex(&a), -1);
  EXPECT_EQ(Joined(), "B init, B setactive, B killactive, C init, C setactive, B reset, C reset");
}

// The sheet's buttons take the first page's font; removing that page and
// making it again (which makes its font anew) leaves them a live font.
TEST_F(SheetTest, TheButtonsKeepTheirFontWhenTheFirstPageIsMadeAgain) {
  CPropertySheet sheet("Properties");
  LogPage a("A", kPageA, 1001, log), b("B", kPageB, 1002, log);
  sheet.AddPage(&a);
  sheet.AddPage(&b);
  LOGFONT before{}, after{};
  int beforeSize = 0, afterSize = 0;
  InputScript script({[&] {
                        HFONT font = (HFONT)sheet.GetDlgItem(IDCANCEL)->SendMessage(WM_GETFONT);
                        beforeSize = GetObject(font, sizeof before, &before);
                        sheet.RemovePage(&a);
                        sheet.AddPage(&a);
                        EXPECT_TRUE(sheet.SetActivePage(&a));
                        font = (HFONT)sheet.GetDlgItem(IDCANCEL)->SendMessage(WM_GETFONT);
                        afterSize = GetObject(font, sizeof after, &after);
                      },
                      Cancel(sheet)});
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  ASSERT_EQ(beforeSize, (int)sizeof(LOGFONT));
  ASSERT_EQ(afterSize, (int)sizeof(LOGFONT)) << "the buttons' font went with the page";
  EXPECT_EQ(after.lfHeight, before.lfHeight);
  EXPECT_STREQ(after.lfFaceName, "MS Sans Serif");
}

TEST_F(SheetTest, EnterPressesOKAndEscapeCancels) {
  CPropertySheet sheet("Properties");
  LogPage a("A", kPageA, 1001, log);
  sheet.AddPage(&a);
  InputScript script({[&] {
                        a.SetDlgItemText(1001, "3");
                        InjectKey(VK_RETURN, TRUE);
                        InjectKey(VK_RETURN, FALSE);
                      },
                      Cancel(sheet)});
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(a.value, 3);

  CPropertySheet other("Properties");
  LogPage b("B", kPageB, 1002, log);
  other.AddPage(&b);
  InputScript second({[] {
                        InjectKey(VK_ESCAPE, TRUE);
                        InjectKey(VK_ESCAPE, FALSE);
                      },
                      Cancel(other)});
  EXPECT_EQ(other.DoModal(), IDCANCEL);
}

TEST_F(SheetTest, AWizardWalksItsPagesWithBackNextAndFinish) {
  CPropertySheet sheet("Wizard");
  sheet.SetWizardMode();
  LogPage a("A", kPageA, 1001, log), b("B", kPageB, 1002, log), c("C", kPageA, 1001, log);
  a.buttons = PSWIZB_NEXT;
  c.buttons = PSWIZB_BACK | PSWIZB_FINISH;
  sheet.AddPage(&a);
  sheet.AddPage(&b);
  sheet.AddPage(&c);
  BOOL hasTabs = TRUE, backOnFirst = TRUE, finishShownLast = FALSE, nextShownLast = TRUE;
  InputScript script({[&] {
                        hasTabs = sheet.GetTabControl() != nullptr;
                        backOnFirst = sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled();
                        sheet.PressButton(PSBTN_NEXT);
                        b.nextAnswer = -1;  // B refuses once
                        sheet.PressButton(PSBTN_NEXT);
                        EXPECT_EQ(sheet.GetActivePage(), &b);
                        b.nextAnswer = 0;
                        sheet.PressButton(PSBTN_NEXT);
                        finishShownLast = sheet.GetDlgItem(ID_WIZFINISH)->IsWindowVisible();
                        nextShownLast = sheet.GetDlgItem(ID_WIZNEXT)->IsWindowVisible();
                        sheet.PressButton(PSBTN_BACK);
                        EXPECT_EQ(sheet.GetActivePage(), &b);
                        sheet.PressButton(PSBTN_NEXT);
                        sheet.PressButton(PSBTN_FINISH);
                      },
                      Cancel(sheet)});
  EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
  EXPECT_FALSE(hasTabs);
  EXPECT_FALSE(backOnFirst);
  EXPECT_TRUE(finishShownLast);
  EXPECT_FALSE(nextShownLast);
  EXPECT_EQ(Joined(),
            "A init, A setactive, A next, A killactive, B init, B setactive, B next, B next, B killactive, "
            "C init, C setactive, C killactive, B setactive, B next, B killactive, C setactive, C finish");
}

TEST_F(SheetTest, ASheetWithoutPagesOrWithABrokenTemplateDoesNotOpen) {
  CPropertySheet empty("Nothing");
  EXPECT_EQ(empty.DoModal(), -1);
  CPropertySheet sheet("Broken");
  LogPage broken("X", "DIALOG 0, 0, 10\nBEGIN\nEND", 1001, log);
  sheet.AddPage(&broken);
  InputScript script({Cancel(sheet)});
  EXPECT_EQ(sheet.DoModal(), -1);
  EXPECT_EQ(sheet.m_hWnd, nullptr);
}

}  // namespace
