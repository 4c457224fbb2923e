#include "user_testing.h"

namespace {

using CommonControls = UserTest;

// A parent that records the notifications and commands its controls send.
class NotifyParentWnd : public CWnd {
public:
  std::vector<std::string> notes;
  BOOL refuse = FALSE;

protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    NMHDR* hdr = (NMHDR*)lParam;
    notes.push_back(hdr->code == TCN_SELCHANGING ? "changing" : hdr->code == TCN_SELCHANGE ? "changed" : "other");
    *result = hdr->code == TCN_SELCHANGING ? refuse : 0;
    return TRUE;
  }
};

struct Host {
  NotifyParentWnd parent;
  Host() { parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0); }
  ~Host() { parent.DestroyWindow(); }
};

// A 16-pixel-high strip: red image with a white corner, then a blue image.
void PaintStrip(CBitmap& strip) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  strip.CreateBitmap(32, 16, 1, 32, nullptr);
  CBitmap* old = dc.SelectObject(&strip);
  dc.FillSolidRect(0, 0, 16, 16, RGB(255, 0, 0));
  dc.FillSolidRect(0, 0, 4, 4, RGB(255, 255, 255));
  dc.FillSolidRect(16, 0, 16, 16, RGB(0, 0, 255));
  dc.SelectObject(old);
}

TEST_F(CommonControls, ImageListsCutAStripAndLeaveTheMaskColourOut) {
  CBitmap strip;
  PaintStrip(strip);
  CImageList images;
  ASSERT_TRUE(images.Create(16, 16, ILC_MASK, 2, 1));
  EXPECT_EQ(images.Add(&strip, RGB(255, 255, 255)), 0);
  EXPECT_EQ(images.GetImageCount(), 2);
  EXPECT_EQ(images.Add(&strip, RGB(255, 255, 255)), 2);

  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap target;
  target.CreateBitmap(40, 20, 1, 32, nullptr);
  CBitmap* old = dc.SelectObject(&target);
  dc.FillSolidRect(0, 0, 40, 20, RGB(0, 255, 0));
  EXPECT_TRUE(images.Draw(&dc, 0, CPoint(2, 2), ILD_TRANSPARENT));
  EXPECT_TRUE(images.Draw(&dc, 1, CPoint(20, 2), ILD_NORMAL));
  EXPECT_EQ(dc.GetPixel(3, 3), RGB(0, 255, 0));  // the white corner let the background through
  EXPECT_EQ(dc.GetPixel(10, 10), RGB(255, 0, 0));
  EXPECT_EQ(dc.GetPixel(25, 10), RGB(0, 0, 255));
  // A background colour fills the transparent pixels when drawn plainly.
  images.SetBkColor(RGB(0, 0, 0));
  images.Draw(&dc, 0, CPoint(2, 2), ILD_NORMAL);
  EXPECT_EQ(dc.GetPixel(3, 3), RGB(0, 0, 0));
  EXPECT_FALSE(images.Draw(&dc, 7, CPoint(0, 0), ILD_NORMAL));
  dc.SelectObject(old);

  EXPECT_TRUE(images.Remove(0));
  EXPECT_EQ(images.GetImageCount(), 3);
  EXPECT_TRUE(images.Remove(-1));
  EXPECT_EQ(images.GetImageCount(), 0);
}

TEST_F(CommonControls, ImageListsRefuseWhatTheyCannotUse) {
  CImageList images;
  EXPECT_FALSE(images.Create(0, 16, ILC_MASK, 0, 1));
  EXPECT_FALSE(images.Create(987654u, 16, 1, RGB(255, 255, 255)));  // no such bitmap
  EXPECT_EQ(images.GetSafeHandle(), nullptr);
  ASSERT_TRUE(images.Create(64, 16, ILC_MASK, 0, 1));
  CBitmap strip;
  PaintStrip(strip);
  EXPECT_EQ(images.Add(&strip, RGB(255, 255, 255)), -1);  // narrower than one image
  EXPECT_EQ(images.Add(nullptr, RGB(255, 255, 255)), -1);
}

TEST_F(CommonControls, TabsAskTheParentBeforeTheSelectionMoves) {
  Host host;
  CTabCtrl tabs;
  ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 250, 150), &host.parent, 77));
  EXPECT_EQ(tabs.InsertItem(0, "General"), 0);
  EXPECT_EQ(tabs.InsertItem(1, "Fill"), 1);
  EXPECT_EQ(tabs.InsertItem(0, "Intro"), 0);
  EXPECT_EQ(tabs.GetItemCount(), 3);
  EXPECT_EQ(tabs.GetCurSel(), 1);  // the first tab inserted stays selected
  EXPECT_EQ(tabs.SetCurSel(2), 1);
  EXPECT_TRUE(host.parent.notes.empty());

  CRect first;
  ASSERT_TRUE(tabs.GetItemRect(0, &first));
  CPoint hit = first.CenterPoint();
  host.parent.refuse = TRUE;
  tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(hit.x, hit.y));
  EXPECT_EQ(tabs.GetCurSel(), 2);
  host.parent.refuse = FALSE;
  tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(hit.x, hit.y));
  EXPECT_EQ(tabs.GetCurSel(), 0);
  EXPECT_EQ(host.parent.notes, (std::vector<std::string>{"changing", "changing", "changed"}));

  // The display area lies inside the control below the tabs, and AdjustRect goes both ways.
  CRect area(0, 0, 250, 150);
  tabs.AdjustRect(FALSE, &area);
  EXPECT_GT(area.top, first.bottom - 1);
  tabs.AdjustRect(TRUE, &area);
  EXPECT_EQ(area, CRect(0, 0, 250, 150));
  EXPECT_TRUE(tabs.DeleteItem(0));
  EXPECT_EQ(tabs.GetCurSel(), -1);
}

class ToolTipTest : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    host = std::make_unique<Host>();
    ASSERT_TRUE(button.Create("Color", WS_CHILD | WS_VISIBLE, CRect(20, 20, 100, 50), &host->parent, 21835));
    ASSERT_TRUE(tips.Create(&host->parent));
  }
  void TearDown() override {
    tips.DestroyWindow();
    button.DestroyWindow();
    host.reset();
    UserTest::TearDown();
  }
  void Wait(DWORD ms) {
    AdvanceMessageClock(ms);
    PumpWaitingMessages();
  }
  MSG MoveOver(CWnd& wnd, CPoint p) { return MSG{wnd.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y), 0, {0, 0}}; }

  std::unique_ptr<Host> host;
  CButton button;
  CToolTipCtrl tips;
};

TEST_F(ToolTipTest, ARelayedMoveShowsTheTipAfterTheDelayUntilAClick) {
  // A tool added by message (not watched) sees only relayed events.
  TOOLINFO ti{};
  ti.cbSize = sizeof ti;
  ti.uFlags = TTF_IDISHWND;
  ti.hwnd = host->parent.m_hWnd;
  ti.uId = (UINT_PTR)button.m_hWnd;
  ti.lpszText = (LPSTR) "Background colour";
  ASSERT_TRUE(tips.SendMessage(TTM_ADDTOOL, 0, (LPARAM)&ti));
  EXPECT_EQ(tips.GetToolCount(), 1);
  CString text;
  tips.GetText(text, &button);
  EXPECT_STREQ(text, "Background colour");

  MSG move = MoveOver(button, CPoint(5, 5));
  tips.RelayEvent(&move);
  Wait(200);
  EXPECT_FALSE(tips.IsWindowVisible());
  Wait(400);
  EXPECT_TRUE(tips.IsWindowVisible());
  CString shown;
  tips.GetWindowText(shown);
  EXPECT_STREQ(shown, "Background colour");
  MSG click{button.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5), 0, {0, 0}};
  tips.RelayEvent(&click);
  EXPECT_FALSE(tips.IsWindowVisible());

  // The record must be the whole TOOLINFO; a short one is refused.
  ti.cbSize = 8;
  EXPECT_FALSE(tips.SendMessage(TTM_ADDTOOL, 0, (LPARAM)&ti));
  tips.DelTool(&button);
  EXPECT_EQ(tips.GetToolCount(), 0);
}

TEST_F(ToolTipTest, WatchedToolsPopUpWhenTheMouseRestsAndHideByThemselves) {
  ASSERT_TRUE(tips.AddTool(&button, "Title colour"));
  CRect area(5, 5, 40, 15);
  ASSERT_TRUE(tips.AddTool(&host->parent, "Area", &area, 7));
  CPoint over(30, 30);
  host->parent.ClientToScreen(&over);
  SetCursorPos(over.x, over.y);
  Wait(100);
  Wait(600);
  EXPECT_TRUE(tips.IsWindowVisible());
  Wait(5100);
  EXPECT_FALSE(tips.IsWindowVisible());  // the auto-pop delay
  tips.UpdateTipText("New text", &button);
  CString text;
  tips.GetText(text, &button);
  EXPECT_STREQ(text, "New text");
  // The rectangle tool of the parent.
  CPoint inArea(10, 10);
  host->parent.ClientToScreen(&inArea);
  SetCursorPos(inArea.x, inArea.y);
  Wait(100);
  Wait(600);
  EXPECT_TRUE(tips.IsWindowVisible());
  tips.GetWindowText(text);
  EXPECT_STREQ(text, "Area");
  tips.Activate(FALSE);
  EXPECT_FALSE(tips.IsWindowVisible());
}

// Logs the drops the drag list reports.
class LoggingDragList : public CDragListBox {
public:
  std::vector<std::pair<int, int>> drops;
  void Dropped(int source, CPoint point) override {
    drops.emplace_back(source, ItemFromPt(point, FALSE));
    CDragListBox::Dropped(source, point);
  }
};

TEST_F(CommonControls, DraggingARowMovesItBeforeTheRowItIsDroppedOn) {
  Host host;
  LoggingDragList list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(20, 10, 150, 200), &host.parent, 5));
  for (const char* t : {"A", "B", "C", " "}) list.SetItemData(list.AddString(t), (DWORD_PTR)t[0]);
  int h = list.GetItemHeight(0);
  auto screen = [&](int x, int y) {
    CPoint p(x, y);
    list.ClientToScreen(&p);
    return p;
  };
  EXPECT_EQ(list.ItemFromPt(screen(5, h / 2)), 0);
  EXPECT_EQ(list.ItemFromPt(screen(5, 5 * h)), -1);  // below the last row
  EXPECT_EQ(list.ItemFromPt(screen(-3, h / 2)), -1);

  // Press on A, move (a drag starts after a few pixels), release on the placeholder row.
  list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, h / 2));
  EXPECT_FALSE(list.IsDragging());
  list.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, h + h / 2));
  EXPECT_TRUE(list.IsDragging());
  list.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 3 * h + h / 2));
  list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 3 * h + h / 2));
  ASSERT_EQ(list.drops.size(), 1u);
  EXPECT_EQ(list.drops[0], std::make_pair(0, 3));
  std::string order;
  for (int n = 0; n < list.GetCount(); ++n) order += (char)list.GetItemData(n);
  EXPECT_EQ(order, "BCA ");
  EXPECT_EQ(list.GetCurSel(), 2);

  // A press without a move is a plain click, and a drop just below the source changes nothing.
  list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, h / 2));
  list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, h / 2));
  EXPECT_EQ(list.drops.size(), 1u);
  list.Dropped(0, screen(5, h + h / 2));
  order.clear();
  for (int n = 0; n < list.GetCount(); ++n) order += (char)list.GetItemData(n);
  EXPECT_EQ(order, "BCA ");
}

}  // namespace

namespace {

TEST_F(CommonControls, WindowsWithoutAnObjectAreMadeByClassName) {
  Host host;
  HWND edit = CreateWindowEx(WS_EX_CLIENTEDGE, "EDIT", "abc", WS_CHILD | WS_VISIBLE, 5, 6, 80, 20, host.parent.m_hWnd,
                             (HMENU)(UINT_PTR)21808, nullptr, nullptr);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(::GetDlgItem(host.parent.m_hWnd, 21808), edit);
  EXPECT_EQ(CWnd::FromHandlePermanent(edit), nullptr);
  char text[8] = {};
  ::GetWindowText(edit, text, sizeof text);
  EXPECT_STREQ(text, "abc");
  EXPECT_TRUE(::GetWindowLong(edit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", WS_CHILD, 0, 0, 1, 1, host.parent.m_hWnd, nullptr, nullptr, nullptr),
            nullptr);
}

}  // namespace
