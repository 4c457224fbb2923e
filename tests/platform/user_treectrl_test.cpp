#include "user_testing.h"

namespace {

// A parent that records the tree's notifications and may refuse a change.
class TreeParent : public CWnd {
public:
  std::vector<std::string> notes;
  BOOL refuseSelection = FALSE;
  BOOL refuseExpansion = FALSE;
  UINT lastAction = 0;
  LPARAM lastNewData = 0;

protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    NMHDR* hdr = (NMHDR*)lParam;
    auto* tv = (NMTREEVIEW*)lParam;
    *result = 0;
    switch (hdr->code) {
      case TVN_SELCHANGING:
        notes.push_back("changing " + std::to_string(tv->itemNew.lParam));
        *result = refuseSelection;
        break;
      case TVN_SELCHANGED:
        notes.push_back("changed " + std::to_string(tv->itemOld.lParam) + ">" + std::to_string(tv->itemNew.lParam));
        lastAction = tv->action;
        lastNewData = tv->itemNew.lParam;
        break;
      case TVN_ITEMEXPANDING: notes.push_back("expanding"); *result = refuseExpansion; break;
      case TVN_ITEMEXPANDED: notes.push_back("expanded"); break;
      case TVN_DELETEITEM: notes.push_back("delete " + std::to_string(tv->itemOld.lParam)); break;
      case NM_CLICK: notes.push_back("click"); break;
      case NM_DBLCLK: notes.push_back("dblclk"); break;
      case NM_RCLICK: notes.push_back("rclick"); break;
      default: break;
    }
    return TRUE;
  }
};

class TreeTest : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0);
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                            CRect(10, 10, 210, 210), &parent, 21514));
    // Chart
    //   Components (1)      data 1
    //     Title             data 11
    //     Legend            data 12
    //   Data (2)            data 2
    chart = Add("Chart", TVI_ROOT, 100);
    components = Add("Components", chart, 1);
    title = Add("Title", components, 11);
    legend = Add("Legend", components, 12);
    data = Add("Data", chart, 2);
    parent.notes.clear();
  }
  void TearDown() override {
    tree.DestroyWindow();
    parent.DestroyWindow();
    UserTest::TearDown();
  }
  HTREEITEM Add(const char* text, HTREEITEM under, LPARAM value, HTREEITEM after = TVI_LAST) {
    return tree.InsertItem(TVIF_TEXT | TVIF_PARAM, text, 0, 0, 0, 0, value, under, after);
  }
  std::string Joined() const {
    std::string all;
    for (const auto& n : parent.notes) all += (all.empty() ? "" : ", ") + n;
    return all;
  }
  std::vector<std::string> Children(HTREEITEM item) const {
    std::vector<std::string> texts;
    for (HTREEITEM c = tree.GetChildItem(item); c; c = tree.GetNextSiblingItem(c))
      texts.push_back((const char*)tree.GetItemText(c));
    return texts;
  }
  CPoint LabelCentre(HTREEITEM item) const {
    CRect r;
    EXPECT_TRUE(tree.GetItemRect(item, &r, TRUE));
    return r.CenterPoint();
  }

  TreeParent parent;
  CTreeCtrl tree;
  HTREEITEM chart = nullptr, components = nullptr, title = nullptr, legend = nullptr, data = nullptr;
};

TEST_F(TreeTest, ItemsKeepTheirPlaceTextAndData) {
  EXPECT_EQ(tree.GetCount(), 5u);
  EXPECT_EQ(tree.GetRootItem(), chart);
  EXPECT_EQ(tree.GetChildItem(chart), components);
  EXPECT_EQ(tree.GetNextSiblingItem(components), data);
  EXPECT_EQ(tree.GetPrevSiblingItem(data), components);
  EXPECT_EQ(tree.GetNextSiblingItem(data), nullptr);
  EXPECT_EQ(tree.GetParentItem(legend), components);
  EXPECT_EQ(tree.GetParentItem(chart), nullptr);
  EXPECT_EQ(tree.GetItemData(legend), 12u);
  EXPECT_STREQ(tree.GetItemText(title), "Title");
  EXPECT_TRUE(tree.ItemHasChildren(components));
  EXPECT_FALSE(tree.ItemHasChildren(title));

  // Insertion places: first, after a given sibling, sorted.
  Add("Background", components, 10, TVI_FIRST);
  Add("Label", components, 13, title);
  Add("Display", components, 14, TVI_SORT);
  EXPECT_EQ(Children(components), (std::vector<std::string>{"Background", "Display", "Title", "Label", "Legend"}));

  EXPECT_TRUE(tree.SetItemText(title, "Main title"));
  EXPECT_TRUE(tree.SetItemData(title, 99));
  EXPECT_TRUE(tree.SetItemImage(title, 3, 4));
  int image = 0, selected = 0;
  EXPECT_TRUE(tree.GetItemImage(title, image, selected));
  EXPECT_EQ(image, 3);
  EXPECT_EQ(selected, 4);
  EXPECT_STREQ(tree.GetItemText(title), "Main title");
  EXPECT_EQ(tree.GetItemData(title), 99u);
}

TEST_F(TreeTest, DeletingAnItemDeletesItsBranchAndTellsTheParentOfEach) {
  ASSERT_TRUE(tree.DeleteItem(components));
  EXPECT_EQ(Joined(), "delete 12, delete 11, delete 1");
  EXPECT_EQ(tree.GetCount(), 2u);
  EXPECT_EQ(tree.GetChildItem(chart), data);
  // A handle of a deleted item is refused, not followed.
  EXPECT_FALSE(tree.DeleteItem(title));
  EXPECT_EQ(tree.GetItemData(title), 0u);
  EXPECT_EQ(tree.GetNextSiblingItem(title), nullptr);
  EXPECT_TRUE(tree.DeleteAllItems());
  EXPECT_EQ(tree.GetCount(), 0u);
  EXPECT_EQ(tree.GetRootItem(), nullptr);
}

TEST_F(TreeTest, SelectingAsksThenTellsTheParentAndShowsTheItem) {
  EXPECT_EQ(tree.GetNextVisibleItem(chart), nullptr);  // everything starts collapsed
  ASSERT_TRUE(tree.SelectItem(legend));
  EXPECT_EQ(Joined(), "changing 12, changed 0>12");
  EXPECT_EQ(parent.lastAction, TVC_UNKNOWN);
  EXPECT_EQ(tree.GetSelectedItem(), legend);
  EXPECT_TRUE(tree.GetItemState(legend, TVIS_SELECTED));
  // The branches above it opened so that it can be seen.
  EXPECT_TRUE(tree.GetItemState(components, TVIS_EXPANDED));
  EXPECT_EQ(tree.GetNextVisibleItem(components), title);

  parent.notes.clear();
  parent.refuseSelection = TRUE;
  EXPECT_FALSE(tree.SelectItem(title));
  EXPECT_EQ(tree.GetSelectedItem(), legend);
  EXPECT_EQ(Joined(), "changing 11");

  // Collapsing the branch that holds the caret moves the caret onto the branch.
  parent.refuseSelection = FALSE;
  parent.notes.clear();
  EXPECT_TRUE(tree.Expand(components, TVE_COLLAPSE));
  EXPECT_EQ(tree.GetSelectedItem(), components);
  EXPECT_EQ(tree.GetNextVisibleItem(components), data);
  EXPECT_EQ(Joined(), "changing 1, changed 12>1");  // a program's expansion is not announced
}

TEST_F(TreeTest, MouseSelectsExpandsAndReportsClicks) {
  tree.Expand(chart, TVE_EXPAND);
  PumpWaitingMessages();
  CPoint onData = LabelCentre(data);
  UINT flags = 0;
  EXPECT_EQ(tree.HitTest(onData, &flags), data);
  EXPECT_TRUE(flags & TVHT_ONITEMLABEL);
  EXPECT_EQ(tree.HitTest(CPoint(5, 150), &flags), nullptr);
  EXPECT_TRUE(flags & TVHT_NOWHERE);
  EXPECT_EQ(tree.HitTest(CPoint(5, 250), &flags), nullptr);
  EXPECT_TRUE(flags & TVHT_BELOW);

  tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onData.x, onData.y));
  EXPECT_EQ(tree.GetSelectedItem(), data);
  EXPECT_EQ(parent.lastAction, TVC_BYMOUSE);
  EXPECT_EQ(parent.notes.back(), "click");

  parent.refuseExpansion = TRUE;
  parent.notes.clear();
  // Double click on a label with children toggles it unless the parent handles NM_DBLCLK.
  CPoint onComponents = LabelCentre(components);
  BOOL wasOpen = tree.GetItemState(components, TVIS_EXPANDED) != 0;
  tree.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(onComponents.x, onComponents.y));
  EXPECT_EQ(tree.GetItemState(components, TVIS_EXPANDED) != 0, wasOpen);  // the parent refused
  parent.refuseExpansion = FALSE;
  tree.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(onComponents.x, onComponents.y));
  EXPECT_NE(tree.GetItemState(components, TVIS_EXPANDED) != 0, wasOpen);

  parent.notes.clear();
  tree.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(onData.x, onData.y));
  EXPECT_EQ(Joined(), "rclick");
}

TEST_F(TreeTest, ThePlusButtonTogglesTheBranch) {
  tree.Expand(chart, TVE_EXPAND);
  CRect client;
  tree.GetClientRect(&client);
  // Find the button column by hit-testing along the row of "Components".
  CRect row;
  ASSERT_TRUE(tree.GetItemRect(components, &row, FALSE));
  int y = row.CenterPoint().y;
  int buttonX = -1;
  for (int x = 0; x < client.right && buttonX < 0; ++x) {
    UINT flags = 0;
    if (tree.HitTest(CPoint(x, y), &flags) == components && (flags & TVHT_ONITEMBUTTON)) buttonX = x;
  }
  ASSERT_GE(buttonX, 0);
  tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(buttonX, y));
  EXPECT_TRUE(tree.GetItemState(components, TVIS_EXPANDED));
  EXPECT_EQ(Joined(), "expanding, expanded, click");
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);  // the button does not select
  parent.notes.clear();
  parent.refuseExpansion = TRUE;
  tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(buttonX, y));
  EXPECT_TRUE(tree.GetItemState(components, TVIS_EXPANDED));
}

TEST_F(TreeTest, ArrowKeysWalkTheShownRows) {
  tree.SetFocus();
  tree.SelectItem(chart);
  tree.SendMessage(WM_KEYDOWN, VK_RIGHT);  // opens
  EXPECT_TRUE(tree.GetItemState(chart, TVIS_EXPANDED));
  tree.SendMessage(WM_KEYDOWN, VK_RIGHT);  // first child
  EXPECT_EQ(tree.GetSelectedItem(), components);
  tree.SendMessage(WM_KEYDOWN, VK_DOWN);  // Components is closed: on to Data
  EXPECT_EQ(tree.GetSelectedItem(), data);
  EXPECT_EQ(parent.lastAction, TVC_BYKEYBOARD);
  tree.SendMessage(WM_KEYDOWN, VK_LEFT);  // to the parent
  EXPECT_EQ(tree.GetSelectedItem(), chart);
  tree.SendMessage(WM_KEYDOWN, VK_END);
  EXPECT_EQ(tree.GetSelectedItem(), data);
}

TEST_F(TreeTest, ImagesComeFromTheImageList) {
  // One red and one blue 16-pixel image, white transparent.
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  CBitmap strip;
  strip.CreateBitmap(32, 16, 1, 32, nullptr);
  CBitmap* old = screen.SelectObject(&strip);
  screen.FillSolidRect(0, 0, 16, 16, RGB(255, 0, 0));
  screen.FillSolidRect(16, 0, 16, 16, RGB(0, 0, 255));
  screen.SelectObject(old);
  CImageList images;
  ASSERT_TRUE(images.Create(16, 16, ILC_MASK, 2, 1));
  EXPECT_EQ(images.Add(&strip, RGB(255, 255, 255)), 0);
  tree.SetImageList(&images, TVSIL_NORMAL);
  EXPECT_EQ(tree.GetImageList(TVSIL_NORMAL), images.GetSafeHandle());
  tree.SetItemImage(chart, 0, 1);
  tree.UpdateWindow();
  HBITMAP shot = LxCaptureWindow(tree.m_hWnd);
  ASSERT_NE(shot, nullptr);
  CRect label;
  tree.GetItemRect(chart, &label, TRUE);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ was = SelectObject(dc, shot);
  CRect frame;
  tree.GetWindowRect(&frame);
  CPoint origin(0, 0);
  tree.ClientToScreen(&origin);
  int dx = origin.x - frame.left, dy = origin.y - frame.top;
  EXPECT_EQ(GetPixel(dc, dx + label.left - 10, dy + label.CenterPoint().y), RGB(255, 0, 0));
  SelectObject(dc, was);
  DeleteDC(dc);
  DeleteObject(shot);
  tree.SelectItem(chart);  // the selected image now
  tree.UpdateWindow();
  shot = LxCaptureWindow(tree.m_hWnd);
  dc = CreateCompatibleDC(nullptr);
  was = SelectObject(dc, shot);
  EXPECT_EQ(GetPixel(dc, dx + label.left - 10, dy + label.CenterPoint().y), RGB(0, 0, 255));
  SelectObject(dc, was);
  DeleteDC(dc);
  DeleteObject(shot);
  tree.SetImageList(nullptr, TVSIL_NORMAL);
}

}  // namespace
