// Controls as a person sees them on an X display: every check reads the
// dialog's pixels back from the X server, not from the surface behind it.
#include "platform/user/controls/treectrl.h"
#include "x11_display_test.h"

namespace {

using x11test::PumpUntil;
using x11test::ServerImage;

// The tree has lines, lines at the root and buttons (0x0007).
const char kControls[] = R"(DIALOG 0, 0, 220, 150
STYLE WS_POPUP | WS_BORDER
FONT 8, "MS Sans Serif"
BEGIN
    COMBOBOX 101, 7, 7, 90, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
    CONTROL "&One", 102, "Button", BS_AUTORADIOBUTTON | WS_GROUP, 7, 26, 60, 10
    CONTROL "&Two", 103, "Button", BS_AUTORADIOBUTTON, 7, 40, 60, 10
    LISTBOX 104, 7, 56, 90, 80, WS_VSCROLL | WS_BORDER
    CONTROL "", 105, "SysTreeView32", 0x0007 | WS_BORDER, 110, 7, 100, 130
END
)";

COLORREF Sys(int index) { return GetSysColor(index); }
unsigned long Rgb(COLORREF c) { return ((unsigned long)GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

class ControlsOnDisplay : public OnDisplayTest {
protected:
  void SetUp() override {
    OnDisplayTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(dialog.CreateIndirect(kControls));
    dialog.MoveWindow(20, 20, dialog.Width(), dialog.Height());
    HWND combo = dialog.GetDlgItem(101)->m_hWnd;
    for (const char* text : {"Alpha", "Beta"}) ::SendMessage(combo, CB_ADDSTRING, 0, (LPARAM)text);
    dialog.CheckRadioButton(102, 103, 103);
    HWND list = dialog.GetDlgItem(104)->m_hWnd;
    for (int i = 0; i < 30; ++i) {
      CString row;
      row.Format("Row %d", i);
      ::SendMessage(list, LB_ADDSTRING, 0, (LPARAM)(LPCSTR)row);
    }
    ::SendMessage(list, LB_SETCURSEL, 29, 0);  // scrolled to the bottom
    HWND tree = dialog.GetDlgItem(105)->m_hWnd;
    HTREEITEM root = Insert(tree, TVI_ROOT, "Chart");
    for (const char* text : {"Components", "Data list", "Data list"}) Insert(tree, root, text);
    ::SendMessage(tree, TVM_EXPAND, TVE_EXPAND, (LPARAM)root);
    dialog.ShowWindow(SW_SHOW);
    dialog.UpdateWindow();
  }
  void TearDown() override {
    if (dialog.m_hWnd) dialog.DestroyWindow();
    OnDisplayTest::TearDown();
  }
  static HTREEITEM Insert(HWND tree, HTREEITEM parent, const char* text) {
    TVINSERTSTRUCT insert{parent, TVI_LAST, {TVIF_TEXT, nullptr, 0, 0, const_cast<LPSTR>(text), 0, 0, 0, 0, 0}};
    return (HTREEITEM)::SendMessage(tree, TVM_INSERTITEM, 0, (LPARAM)&insert);
  }
  // The dialog as the server shows it, once it is on the screen.
  ServerImage Shown() {
    CRect r;
    dialog.GetWindowRect(&r);
    ServerImage image;
    EXPECT_TRUE(PumpUntil([&] {
      ::Window id = x11test::FindWindowAt(probe, r.left, r.top, (unsigned)r.Width(), (unsigned)r.Height());
      return image.Read(probe, id) && image.Colours(0, 0, image.width, image.height) > 3;
    })) << "the dialog never reached the screen";
    return image;
  }
  // A control's rectangle in the dialog window's coordinates.
  CRect Place(UINT id) {
    CRect r, d;
    dialog.GetDlgItem(id)->GetWindowRect(&r);
    dialog.GetWindowRect(&d);
    r.OffsetRect(-d.left, -d.top);
    return r;
  }

  class Dialog : public CDialog {
  public:
    int Width() {
      CRect r;
      GetWindowRect(&r);
      return r.Width();
    }
    int Height() {
      CRect r;
      GetWindowRect(&r);
      return r.Height();
    }
  } dialog;
};

TEST_F(ControlsOnDisplay, AComboBoxShowsOneDropArrowAtItsRightEnd) {
  ServerImage image = Shown();
  CRect combo = Place(101);
  // The arrow is a triangle of 7 + 5 + 3 + 1 pixels in the button text colour,
  // the only ones in a field showing no text; all of it within the last
  // button's width of the field, with no empty scroll bar square beside it.
  const unsigned long ink = Rgb(Sys(COLOR_BTNTEXT));
  EXPECT_EQ(image.Count(combo.left, combo.top, combo.right, combo.bottom, ink), 16);
  const int button = GetSystemMetrics(SM_CXVSCROLL) + 2;
  EXPECT_EQ(image.Count(combo.right - button, combo.top, combo.right, combo.bottom, ink), 16);
}

TEST_F(ControlsOnDisplay, RadioButtonsAreRound) {
  ServerImage image = Shown();
  for (UINT id : {102u, 103u}) {
    CRect r = Place(id);
    // The 13-pixel mark at the left, centred on the button's height.
    int top = r.top + (r.Height() - 13) / 2, left = r.left;
    const unsigned long face = Rgb(Sys(COLOR_3DFACE)), shadow = Rgb(Sys(COLOR_3DSHADOW));
    for (CPoint corner : {CPoint(0, 0), CPoint(12, 0), CPoint(0, 12), CPoint(12, 12), CPoint(1, 1)})
      EXPECT_EQ(image.At(left + corner.x, top + corner.y), face) << id << " corner " << corner.x << "," << corner.y;
    EXPECT_EQ(image.At(left + 6, top), shadow) << id << ": the rim's top";
    EXPECT_EQ(image.At(left, top + 6), shadow) << id << ": the rim's left";
    const unsigned long centre = image.At(left + 6, top + 6);
    EXPECT_EQ(centre, Rgb(Sys(id == 103 ? COLOR_WINDOWTEXT : COLOR_WINDOW))) << id << ": the dot";
  }
}

TEST_F(ControlsOnDisplay, AListsScrollBarHasArrowsAndItsThumbFollowsTheList) {
  ServerImage image = Shown();
  CRect list = Place(104);
  const int cx = GetSystemMetrics(SM_CXVSCROLL);
  CRect bar(list.right - 1 - cx, list.top + 1, list.right - 1, list.bottom - 1);
  const unsigned long ink = Rgb(Sys(COLOR_BTNTEXT)), face = Rgb(Sys(COLOR_3DFACE));
  EXPECT_EQ(image.Count(bar.left, bar.top, bar.right, bar.top + cx, ink), 16) << "the up arrow";
  EXPECT_EQ(image.Count(bar.left, bar.bottom - cx, bar.right, bar.bottom, ink), 16) << "the down arrow";
  // Scrolled to the bottom: the thumb (plain face colour) sits just above the
  // down arrow, the checkered track fills the rest up to the up arrow.
  const int x = bar.CenterPoint().x;
  EXPECT_EQ(image.At(x, bar.bottom - cx - 4), face);
  EXPECT_EQ(image.At(x + 1, bar.bottom - cx - 4), face);
  int track = bar.top + cx + 2;
  EXPECT_NE(image.At(x, track), image.At(x + 1, track)) << "the track above the thumb";
}

TEST_F(ControlsOnDisplay, TheTreeDrawsConnectorLinesFromTheRootToItsLastChild) {
  ServerImage image = Shown();
  CRect tree = Place(105);
  const unsigned long line = Rgb(Sys(COLOR_3DSHADOW));
  // Dotted lines: the root's children hang from one vertical line a level in.
  int best = 0;
  for (int x = tree.left + 2; x < tree.left + 40; ++x) best = std::max(best, image.Count(x, tree.top, x + 1, tree.bottom, line));
  const int rowHeight = (int)::SendMessage(dialog.GetDlgItem(105)->m_hWnd, TVM_GETITEMHEIGHT, 0, 0);
  EXPECT_GE(best, rowHeight) << "no vertical connector reaching down to the last child";
}

}  // namespace
