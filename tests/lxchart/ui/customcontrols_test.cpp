/*
 * Checks the chart editor's custom controls through windows that are actually created, sent
 * messages and painted. The CustomControls fixture supplies a visible parent window that logs row
 * moves; Fill loads a list or combo with four known rows, and Rows flattens the result to one
 * string, so that order, text and data are compared together. TileTest adds a layout tile wired to
 * a chart and a layout, whose entries are turned into chart components at each paint. The swatch
 * needs no window and draws into a recording device context instead.
 */
#include "lxchart/ui/qvgcombobox.h"
#include "lxchart/ui/qvgdraglistbox.h"
#include "lxchart/ui/qvgstatic.h"
#include "lxchart/ui/qvgtooltipctrl.h"
#include "lxchart/ui/qvgtreectrl.h"
#include "lxchart/ui/qvswatchbutton.h"
#include "editor_support.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphcomponent.h"
#include "lxchart/ui/graphtypetables.h"
#include "platform/gdi/recordingdc.h"

namespace {

// A parent that records the moves its drag list announces.
class MoveParent : public CWnd {
public:
  // Pairs of (from, to) in order of arrival. Both indexes count the rows as they stood before the
  // move, so {0, 3} takes row 0 and puts it before old row 3, where it ends up as row 2.
  std::vector<std::pair<int, int>> moves;
  afx_msg LRESULT OnMoveItem(WPARAM from, LPARAM to) {
    moves.emplace_back((int)from, (int)to);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MoveParent, CWnd)
  ON_MESSAGE(QVG_WM_MOVE_ITEM, OnMoveItem)
END_MESSAGE_MAP()

class CustomControls : public EditorTest {
protected:
  // The base set-up runs first, and the parent must exist before a test body starts, since the
  // controls are created as its children.
  void SetUp() override {
    EditorTest::SetUp();
    parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
  }
  // Destroying the parent also destroys the window of a control that is a fixture member, such as
  // the tile of TileTest, before the base class tears down.
  void TearDown() override {
    parent.DestroyWindow();
    EditorTest::TearDown();
  }
  // Gives each row as text=data followed by a semicolon, so Fill's rows read "A=1;B=2;C=3; =0;".
  // An empty control gives an empty string.
  template <class List>
  static std::string Rows(List& list) {
    std::string rows;
    for (int n = 0; n < list.GetCount(); ++n) {
      CString text;
      // The two MFC classes name their text getter differently. The branch not taken is discarded
      // at compile time, so neither class needs the other's method.
      if constexpr (std::is_base_of_v<CComboBox, List>)
        list.GetLBText(n, text);
      else
        list.GetText(n, text);
      rows += std::string(text) + "=" + std::to_string(list.GetItemData(n)) + ";";
    }
    return rows;
  }
  // Rows A, B, C and the placeholder, with data 1, 2, 3 and 0.
  template <class List>
  static void Fill(List& list) {
    list.AddItem("A", 1);
    list.AddItem("B", 2);
    list.AddItem("C", 3);
    list.AddItem(" ", 0);
  }
  // Dropped takes a screen point while GetItemRect answers in client coordinates, hence the
  // conversion.
  CPoint ScreenRow(CListBox& list, int row) {
    CRect r;
    list.GetItemRect(row, &r);
    CPoint p = r.CenterPoint();
    list.ClientToScreen(&p);
    return p;
  }

  MoveParent parent;
};

TEST_F(CustomControls, ComboRowsAreFoundByTheirData) {
  QVGComboBox combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 150, 200), &parent, 1));
  Fill(combo);
  // With nothing selected the answer is -1 rather than 0, because 0 is the data of the placeholder
  // row.
  EXPECT_EQ(combo.GetSelectedData(), (DWORD_PTR)-1);
  EXPECT_EQ(combo.SelectByData(3), 2);
  EXPECT_EQ(combo.GetSelectedData(), 3u);
  EXPECT_EQ(combo.SelectByData(42), 0);  // no row carries it: the first row
  EXPECT_EQ(combo.GetCurSel(), 0);

  // Record rows are selected by the key their record starts with.
  QVGGraphTypeItem line{0x10000, "LINE"}, bar{0x30000, "VBAR"};
  QVGComboBox types;
  ASSERT_TRUE(types.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(10, 40, 150, 200), &parent, 2));
  // The row data is the address of the record, not a number, so the records must stay alive as
  // long as the combo may read a key through them.
  types.AddItem("Line", (DWORD_PTR)&line);
  types.AddItem("Bar", (DWORD_PTR)&bar);
  EXPECT_EQ(types.SelectByKey(0x30000), 1);
  // An unknown key falls back to row 0, as SelectByData does.
  EXPECT_EQ(types.SelectByKey(0x70000), 0);

  combo.AddItem("C again", 3);
  combo.ReplaceItemData(3, 7);  // every row carrying 3
  EXPECT_EQ(Rows(combo), "A=1;B=2;C=7; =0;C again=7;");
  // Only the first match goes: "C" is removed while "C again" keeps its 7. Data that no row
  // carries, such as 99, changes nothing.
  combo.DeleteByData(7);
  combo.DeleteByData(99);
  EXPECT_EQ(Rows(combo), "A=1;B=2; =0;C again=7;");
}

TEST_F(CustomControls, MovingARowPutsItBeforeTheRowNamed) {
  // The target is counted with the moving row still in place. For {0, 3}, A is taken out, the
  // placeholder slides from 3 to 2, and A goes in before it. A target equal to the row count, as
  // in {0, 4}, means the end; a target beyond that or a negative source leaves the rows alone.
  struct Case {
    int from, to;
    const char* rows;
  } cases[] = {
      {0, 3, "B=2;C=3;A=1; =0;"}, {2, 0, "C=3;A=1;B=2; =0;"}, {1, 1, "A=1;B=2;C=3; =0;"},
      {0, 4, "B=2;C=3; =0;A=1;"}, {0, 9, "A=1;B=2;C=3; =0;"}, {-1, 2, "A=1;B=2;C=3; =0;"},
  };
  for (const Case& c : cases) {
    // Fresh controls for each case keep one case's order from becoming the next one's start.
    QVGComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(10, 10, 150, 200), &parent, 1));
    Fill(combo);
    combo.MoveItem(c.from, c.to);
    EXPECT_EQ(Rows(combo), c.rows) << c.from << "->" << c.to;
    QVGDragListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD, CRect(10, 10, 150, 200), &parent, 2));
    Fill(list);
    list.MoveItem(c.from, c.to);
    EXPECT_EQ(Rows(list), c.rows) << c.from << "->" << c.to;
  }
}

TEST_F(CustomControls, RenamingRefusesTakenNamesAndThePlaceholder) {
  QVGComboBox combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(10, 10, 150, 200), &parent, 1));
  QVGDragListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD, CRect(160, 10, 300, 200), &parent, 2));
  combo.AddItem("Title_A", 5);
  combo.AddItem("Legend_B", 6);
  combo.AddItem(" ", 0);
  list.AddItem("Title_A", 5);
  list.AddItem("Legend_B", 6);
  list.AddItem(" ", 0);

  EXPECT_FALSE(combo.RenameItem(1, "title_a"));  // taken, whatever the case
  EXPECT_FALSE(list.RenameItem(0, "Title_A"));   // even by the row itself
  EXPECT_FALSE(list.RenameItem(2, "Tail"));      // the placeholder keeps its text
  // Three rows make 0 to 2 the valid range, so -1 and 3 lie just outside it. The comparisons below
  // also show that the refused calls left no trace.
  EXPECT_FALSE(list.RenameItem(-1, "X"));
  EXPECT_FALSE(combo.RenameItem(3, "X"));
  EXPECT_TRUE(combo.RenameItem(2, "Tail"));  // the combo has no placeholder
  EXPECT_TRUE(list.RenameItem(1, "Key_C"));
  EXPECT_EQ(Rows(combo), "Title_A=5;Legend_B=6;Tail=0;");
  EXPECT_EQ(Rows(list), "Title_A=5;Key_C=6; =0;");
  // AddItem accepts a text that is already present; only renaming insists on a free name.
  list.AddItem("Title_A", 5);
  list.ReplaceItemData(5, 9);  // only the first row carrying 5
  EXPECT_EQ(Rows(list), "Title_A=9;Key_C=6; =0;Title_A=5;");
}

TEST_F(CustomControls, DroppingTellsTheParentFirstAndNeverMovesThePlaceholder) {
  QVGDragListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 200), &parent, 21816));
  Fill(list);
  // Going before row 2 would leave row 1 where it is, so the parent hears nothing either.
  list.Dropped(1, ScreenRow(list, 2));  // onto the row below: stays
  list.Dropped(3, ScreenRow(list, 0));  // the placeholder
  // The parent's client origin lies outside the list, which starts at (10, 10).
  CPoint outside(0, 0);
  parent.ClientToScreen(&outside);
  list.Dropped(0, outside);
  EXPECT_TRUE(parent.moves.empty());
  EXPECT_EQ(Rows(list), "A=1;B=2;C=3; =0;");

  list.Dropped(0, ScreenRow(list, 3));  // onto the placeholder: to just above it
  ASSERT_EQ(parent.moves.size(), 1u);
  EXPECT_EQ(parent.moves[0], std::make_pair(0, 3));
  EXPECT_EQ(Rows(list), "B=2;C=3;A=1; =0;");
  // The selection goes with the row: the target 3 was counted with A still at 0, so A now sits at
  // 2.
  EXPECT_EQ(list.GetCurSel(), 2);
  list.Dropped(2, ScreenRow(list, 0));
  EXPECT_EQ(parent.moves.back(), std::make_pair(2, 0));
  EXPECT_EQ(Rows(list), "A=1;B=2;C=3; =0;");
  EXPECT_EQ(list.GetCurSel(), 0);
}

TEST_F(CustomControls, ShiftArrowsMoveTheSelectedRowOnePlace) {
  QVGDragListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 200), &parent, 21816));
  Fill(list);
  list.SetFocus();
  // Sets Shift in the thread's keyboard state, where 0x80 is the bit for a key held down.
  // SendMessage returns only after the list has handled the key, so Shift can be cleared straight
  // afterwards and cannot leak into the next call.
  auto key = [&](UINT vk, BOOL shift) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(state);
    list.SendMessage(WM_KEYDOWN, vk, 1);
    state[VK_SHIFT] = 0;
    SetKeyboardState(state);
  };
  list.SetCurSel(1);
  key(VK_DOWN, TRUE);
  EXPECT_EQ(Rows(list), "A=1;C=3;B=2; =0;");
  EXPECT_EQ(list.GetCurSel(), 2);  // the selection follows the moved row
  key(VK_DOWN, TRUE);              // just above the placeholder: no move
  EXPECT_EQ(Rows(list), "A=1;C=3;B=2; =0;");
  // The refused move still lets the arrow act on the selection, which steps onto the placeholder.
  EXPECT_EQ(list.GetCurSel(), 3);
  list.SetCurSel(2);
  key(VK_UP, TRUE);
  EXPECT_EQ(Rows(list), "A=1;B=2;C=3; =0;");
  EXPECT_EQ(list.GetCurSel(), 1);
  // One place down from row 1 is announced as "before row 3", since "before row 2" would change
  // nothing. One place up from row 2 is simply "before row 1". The blocked presses add no entry.
  EXPECT_EQ(parent.moves, (std::vector<std::pair<int, int>>{{1, 3}, {2, 1}}));
  list.SetCurSel(0);
  key(VK_UP, TRUE);  // row 0 stays
  key(VK_DOWN, FALSE);  // a plain arrow only moves the selection
  EXPECT_EQ(Rows(list), "A=1;B=2;C=3; =0;");
  EXPECT_EQ(list.GetCurSel(), 1);
  EXPECT_EQ(parent.moves.size(), 2u);
}

TEST_F(CustomControls, TheSwatchIsARectangleOfItsColourInTheCurrentPen) {
  QVSwatchButton swatch;
  swatch.Color = RGB(10, 200, 30);
  CRecordingDC dc(40, 20);
  HGDIOBJ before = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_BRUSH);
  // The item rectangle is smaller than the 40 by 20 device context, so the recorded rectangle must
  // come from the item.
  DRAWITEMSTRUCT item{ODT_BUTTON, 21513, 0, ODA_DRAWENTIRE, 0, nullptr, dc.GetSafeHdc(), {0, 0, 20, 12}, 0};
  swatch.DrawItem(&item);
  // The brush selected for the fill has to be put back before DrawItem returns.
  EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_BRUSH), before);
  auto rects = dc.Calls("Rectangle");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0]->brushColor, RGB(10, 200, 30));
  // Black is the device context's default pen; the button selects none of its own.
  EXPECT_EQ(rects[0]->penColor, RGB(0, 0, 0));
  EXPECT_EQ(rects[0]->logical, (std::vector<LONG>{0, 0, 20, 12}));
}

TEST_F(CustomControls, TheTreeRemembersTheLastPointAndTheItemPressed) {
  QVGTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT, CRect(10, 10, 210, 210), &parent,
                          21514));
  HTREEITEM chart = tree.InsertItem("Chart");
  HTREEITEM components = tree.InsertItem("Components", chart);
  // The child has no rectangle until its parent item is expanded.
  tree.Expand(chart, TVE_EXPAND);
  CRect label;
  tree.GetItemRect(components, &label, TRUE);
  CPoint at = label.CenterPoint();
  tree.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  CPoint screen = at;
  tree.ClientToScreen(&screen);
  // The message carries client coordinates, but the tree keeps the point in screen coordinates.
  EXPECT_EQ(tree.GetLastPoint(), screen);
  tree.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
  EXPECT_EQ(tree.GetHitItem(), components);
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);  // a right press does not select
  tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  EXPECT_EQ(tree.GetHitItem(), components);
  EXPECT_EQ(tree.GetSelectedItem(), components);  // the tree's own handling still ran
  // This point lies below both items, so the press clears the item remembered before.
  tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 190));
  EXPECT_EQ(tree.GetHitItem(), nullptr);
}

TEST_F(CustomControls, ToolTipsForAControlAndForARectangleKeepTheirText) {
  CButton button;
  ASSERT_TRUE(button.Create("Color", WS_CHILD | WS_VISIBLE, CRect(20, 20, 100, 50), &parent, 21835));
  QVGToolTipCtrl tips;
  ASSERT_TRUE(tips.Create(&parent));
  CString text = "Background color";
  ASSERT_TRUE(tips.AddToolWindow(&button, text));
  text = "changed";  // the tip kept its own copy
  CRect area(150, 10, 200, 40);
  ASSERT_TRUE(tips.AddToolRect(&parent, "Preview", &area, 7));
  // A rectangle tool without an owner window is still accepted and counts as the third tool.
  ASSERT_TRUE(tips.AddToolRect(nullptr, "Nowhere", &area, 8));
  EXPECT_EQ(tips.GetToolCount(), 3);
  CString kept;
  tips.GetText(kept, &button);
  EXPECT_STREQ(kept, "Background color");
  // A tool is looked up by its size field, owner window and id together. The rectangle uses the id
  // passed to AddToolRect; the button's tool uses its window handle as the id, still with the
  // parent as owner.
  TOOLINFO ti{};
  ti.cbSize = sizeof ti;
  ti.hwnd = parent.m_hWnd;
  ti.uId = 7;
  ASSERT_TRUE(tips.SendMessage(TTM_GETTOOLINFO, 0, (LPARAM)&ti));
  EXPECT_EQ(ti.uFlags, TTF_SUBCLASS);
  EXPECT_EQ(CRect(ti.rect), area);
  ti.uId = (UINT_PTR)button.m_hWnd;
  ASSERT_TRUE(tips.SendMessage(TTM_GETTOOLINFO, 0, (LPARAM)&ti));
  EXPECT_EQ(ti.uFlags, TTF_IDISHWND | TTF_SUBCLASS);
  tips.DestroyWindow();
}

// The preview chart of a layout tile records what it was given.
class TileTest : public CustomControls {
protected:
  void SetUp() override {
    CustomControls::SetUp();
    ASSERT_TRUE(tile.Create("", WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_SUNKEN, CRect(10, 10, 130, 100), &parent,
                            21829));
    graph.SetUseCache(FALSE);
    tile.Graph = &graph;
    tile.Layout = &layout;
  }
  // The fixed 3 is the measurement that each component built from the entry must report.
  void Add(const char* name, int border, int shadow, int fill, int l, int t, int r, int b) {
    layout.Add(new QVGLayoutEntry{name, 3, border, shadow, fill, l, t, r, b});
  }
  // UpdateWindow paints before it returns, so the chart can be inspected right after.
  void Paint() {
    tile.Invalidate();
    tile.UpdateWindow();
  }
  QVGStatic tile;
  QVGraph graph;
  QVGLayout layout;
};

TEST_F(TileTest, PaintingBuildsTheLayoutInTheTilesColours) {
  Add("Background", 1, 2, 1, -1, -1, -1, -1);
  Add("title", 0, 0, 1, 2, 2, 98, 18);
  Add("display", 0, 0, 1, 2, 20, 98, 98);
  Add("Label", 0, 0, 1, 2, 2, 10, 10);  // not a kind a tile draws
  Add("Legend", 17, 0, 2, 75, 24, 94, 45);
  Paint();
  ASSERT_EQ(graph.GetComponentList()->GetCount(), 4);
  // The entries carry no colours, so these come from the tile. The style packs the fill into the
  // third hex digit, the shadow into the second and the border into the lowest: 1, 2 and 1 for the
  // background give 0x121. The legend's border 17 shows up as 1, giving 0x201.
  struct Expect {
    int type;
    COLORREF color;
    DWORD style;
  } expected[] = {{53527, RGB(125, 125, 0), 0x121}, {53529, RGB(255, 128, 64), 0x100},
                  {53528, RGB(235, 237, 211), 0x100}, {53530, RGB(255, 255, 0), 0x201}};
  // The filter -1 lets components of different types through, in the order of the layout.
  POSITION pos = graph.GetFirstComponentPosition(-1);
  for (const Expect& e : expected) {
    QVGraphComponent* c = graph.GetNextComponent(pos, -1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetType(), e.type);
    EXPECT_EQ(c->GetStyle()->GetFillColor(FALSE), e.color);
    EXPECT_EQ(c->GetStyle()->GetComponentStyle() & 0xFFFu, e.style);
    EXPECT_EQ(c->GetMeasurement(), 3);
  }
  // Each paint starts again from an empty chart.
  Paint();
  EXPECT_EQ(graph.GetComponentList()->GetCount(), 4);
  tile.Graph = nullptr;
  // The extra entry is of a kind the tile draws, so a rebuild would give five components. Four
  // shows that a tile without a chart leaves the old one alone.
  layout.Add(new QVGLayoutEntry{"Title", 3, 0, 0, 1, 0, 0, 10, 10});
  Paint();
  EXPECT_EQ(graph.GetComponentList()->GetCount(), 4);
}

TEST_F(TileTest, TheHighlightFrameIsDrawnOnceAndErasedByTheOtherState) {
  // The left edge of the frame, a dotted line 5 pixels inside the tile.
  auto pixel = [&] {
    CClientDC dc(&tile);
    std::vector<COLORREF> column;
    // Ten pixels are read because a dotted line has gaps, and a single pixel could fall into one.
    for (int y = 10; y < 20; ++y) column.push_back(dc.GetPixel(5, y));
    return column;
  };
  Paint();
  std::vector<COLORREF> plain = pixel();
  tile.SetHighlight(TRUE);
  std::vector<COLORREF> framed = pixel();
  EXPECT_NE(framed, plain);
  tile.SetHighlight(TRUE);  // no second frame, which would erase the first
  EXPECT_EQ(pixel(), framed);
  EXPECT_TRUE(tile.Highlight);
  tile.SetHighlight(FALSE);
  EXPECT_EQ(pixel(), plain);
  EXPECT_FALSE(tile.Highlight);
}

}  // namespace
