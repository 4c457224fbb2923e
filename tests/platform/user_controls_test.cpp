#include "user_testing.h"

namespace {

using UserControls = UserTest;

// A parent that records the notifications its controls send.
class NotifyWnd : public CWnd {
public:
  std::vector<std::string> notes;

protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (lParam) notes.push_back(std::to_string(LOWORD(wParam)) + ":" + std::to_string(HIWORD(wParam)));
    return CWnd::OnCommand(wParam, lParam);
  }
};

struct ParentAndControls {
  NotifyWnd parent;
  ParentAndControls() { parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0); }
  ~ParentAndControls() { parent.DestroyWindow(); }
};

TEST_F(UserControls, ListBoxRowsKeepTheirDataAndSortWhenAsked) {
  ParentAndControls host;
  CListBox list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_SORT | LBS_NOTIFY, CRect(10, 10, 110, 110), &host.parent, 7));
  EXPECT_EQ(list.AddString("pear"), 0);
  EXPECT_EQ(list.AddString("Apple"), 0);
  EXPECT_EQ(list.AddString("banana"), 1);
  EXPECT_EQ(list.InsertString(-1, "zz-last"), 3);  // inserting never sorts
  EXPECT_EQ(list.InsertString(9, "x"), LB_ERR);
  list.SetItemData(1, 0xBEEF);
  CString text;
  list.GetText(1, text);
  EXPECT_STREQ(text, "banana");
  EXPECT_EQ(list.GetItemData(1), 0xBEEFu);
  EXPECT_EQ(list.GetItemData(9), (DWORD_PTR)LB_ERR);
  EXPECT_EQ(list.FindStringExact(-1, "APPLE"), 0);
  EXPECT_EQ(list.FindStringExact(-1, "app"), LB_ERR);
  EXPECT_EQ(list.FindString(0, "p"), 2);  // the search starts after the given row
  EXPECT_EQ(list.FindString(2, "A"), 0);  // and wraps round

  EXPECT_EQ(list.SetCurSel(2), 2);
  EXPECT_EQ(list.DeleteString(0), 3);
  EXPECT_EQ(list.GetCurSel(), 1);  // the selection follows its row
  EXPECT_EQ(list.SetCurSel(-1), LB_ERR);
  EXPECT_EQ(list.GetCurSel(), LB_ERR);
  EXPECT_TRUE(host.parent.notes.empty());  // selections by message do not notify

  // The user's selections notify the parent.
  list.SetFocus();
  PumpWaitingMessages();
  host.parent.notes.clear();
  InjectKey(VK_DOWN, TRUE);
  InjectKey(VK_DOWN, FALSE);
  PumpWaitingMessages();
  EXPECT_EQ(list.GetCurSel(), 0);
  int row = list.GetItemHeight(0);
  InjectMouseButton(VK_LBUTTON, TRUE, 20, 10 + 2 * row + 2);
  InjectMouseButton(VK_LBUTTON, FALSE, 20, 10 + 2 * row + 2);
  PumpWaitingMessages();
  EXPECT_EQ(list.GetCurSel(), 2);
  std::vector<std::string> expected{"7:1", "7:1"};
  EXPECT_EQ(host.parent.notes, expected);
  BOOL outside;
  EXPECT_EQ(list.ItemFromPoint(CPoint(5, row + 1), outside), 1u);
  EXPECT_FALSE(outside);
  list.ItemFromPoint(CPoint(5, 95), outside);
  EXPECT_TRUE(outside);
}

TEST_F(UserControls, ComboBoxSelectsFromItsDroppedList) {
  ParentAndControls host;
  CComboBox combo;
  ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 150, 200), &host.parent, 9));
  CRect field;
  combo.GetWindowRect(&field);
  EXPECT_LT(field.Height(), 40);  // the creation height is the dropped height
  for (const char* t : {"Line", "Bar", "Pie"}) combo.AddString(t);
  combo.SetItemData(2, 0x20);
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  EXPECT_EQ(combo.SetCurSel(5), CB_ERR);
  combo.SetCurSel(1);
  CString text;
  combo.GetWindowText(text);
  EXPECT_STREQ(text, "Bar");

  host.parent.notes.clear();
  InjectMouseButton(VK_LBUTTON, TRUE, 20, 15);
  InjectMouseButton(VK_LBUTTON, FALSE, 20, 15);
  PumpWaitingMessages();
  ASSERT_TRUE(combo.GetDroppedState());
  int row = combo.GetItemHeight(0);
  int y = field.bottom + 2 * row + row / 2;  // the third row of the list below the field
  InjectMouseMove(20, y);
  InjectMouseButton(VK_LBUTTON, TRUE, 20, y);
  InjectMouseButton(VK_LBUTTON, FALSE, 20, y);
  PumpWaitingMessages();
  EXPECT_FALSE(combo.GetDroppedState());
  EXPECT_EQ(combo.GetCurSel(), 2);
  EXPECT_EQ(combo.GetItemData(combo.GetCurSel()), 0x20u);
  std::vector<std::string> expected{"9:3", "9:7", "9:1", "9:9", "9:8"};  // focus, drop, change, ok, close
  EXPECT_EQ(host.parent.notes, expected);
}

class SwatchButton : public CButton {
public:
  COLORREF color = RGB(0, 128, 255);
  int draws = 0;
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    ++draws;
    CDC* dc = CDC::FromHandle(item->hDC);
    CBrush brush(color);
    CBrush* old = dc->SelectObject(&brush);
    dc->Rectangle(&item->rcItem);
    dc->SelectObject(old);
  }
};

TEST_F(UserControls, ButtonsClickCheckAndDrawForTheirOwner) {
  ParentAndControls host;
  CButton push, check, radio1, radio2;
  SwatchButton swatch;
  ASSERT_TRUE(push.Create("OK", WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 60, 20), &host.parent, IDOK));
  ASSERT_TRUE(check.Create("Check", WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 30, 80, 50), &host.parent, 11));
  // Windows made later lie above earlier ones: the group's first button is made last.
  ASSERT_TRUE(radio2.Create("Two", WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(0, 90, 80, 110), &host.parent, 13));
  ASSERT_TRUE(radio1.Create("One", WS_VISIBLE | BS_AUTORADIOBUTTON | WS_GROUP, CRect(0, 60, 80, 80), &host.parent, 12));
  ASSERT_TRUE(swatch.Create("", WS_VISIBLE | BS_OWNERDRAW, CRect(100, 0, 140, 20), &host.parent, 14));
  PumpWaitingMessages();
  host.parent.notes.clear();

  auto click = [](int x, int y) {
    InjectMouseButton(VK_LBUTTON, TRUE, x, y);
    InjectMouseButton(VK_LBUTTON, FALSE, x, y);
    PumpWaitingMessages();
  };
  click(10, 10);
  click(10, 40);
  EXPECT_EQ(check.GetCheck(), BST_CHECKED);
  click(10, 70);
  click(10, 100);
  EXPECT_EQ(radio1.GetCheck(), BST_UNCHECKED);
  EXPECT_EQ(radio2.GetCheck(), BST_CHECKED);
  // A press released outside the button is no click.
  InjectMouseButton(VK_LBUTTON, TRUE, 10, 10);
  InjectMouseButton(VK_LBUTTON, FALSE, 200, 200);
  PumpWaitingMessages();
  std::vector<std::string> expected{"1:0", "11:0", "12:0", "13:0"};
  EXPECT_EQ(host.parent.notes, expected);

  EXPECT_GE(swatch.draws, 1);
  HBITMAP shot = LxCaptureWindow(swatch.m_hWnd);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, shot);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));  // the frame in the default pen
  EXPECT_EQ(GetPixel(dc, 20, 10), RGB(0, 128, 255));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(shot);
}

TEST_F(UserControls, EditFieldsTakeTypingWithinTheirRules) {
  ParentAndControls host;
  CEdit edit, digits;
  ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER, CRect(0, 0, 100, 20), &host.parent, 21));
  ASSERT_TRUE(digits.Create(WS_VISIBLE | ES_NUMBER, CRect(0, 30, 100, 50), &host.parent, 22));
  edit.SetWindowText("chart");
  EXPECT_FALSE(edit.GetModify());
  edit.SetFocus();
  edit.SetSel(0, -1);
  for (UINT key : {(UINT)'N', (UINT)'E', (UINT)'W'}) {
    InjectKey(key, TRUE);
    InjectKey(key, FALSE);
  }
  InjectKey(VK_BACK, TRUE);
  InjectKey(VK_BACK, FALSE);
  PumpWaitingMessages();
  CString text;
  edit.GetWindowText(text);
  EXPECT_STREQ(text, "ne");
  EXPECT_TRUE(edit.GetModify());
  edit.SetLimitText(3);
  edit.ReplaceSel("xyz");
  edit.GetWindowText(text);
  EXPECT_STREQ(text, "nex");

  digits.SetFocus();
  for (UINT key : {(UINT)'1', (UINT)'A', (UINT)'2'}) {
    InjectKey(key, TRUE);
    InjectKey(key, FALSE);
  }
  PumpWaitingMessages();
  digits.GetWindowText(text);
  EXPECT_STREQ(text, "12");
}

}  // namespace
