/*
 * Runs the chart explorer dialog modally and checks what its tree shows and what its commands do
 * to the chart. The Explorer fixture points the dialog at a chart, and Run feeds it a list of
 * steps, each carried out when a dialog's message loop would otherwise wait. A step that opens
 * another dialog or a menu stays suspended inside that call while the following steps work on what
 * it opened. Commands act on the item last pressed in the tree, so Remember has to come before
 * Command. Tree items exist only while the dialog runs, so steps copy out what is compared
 * afterwards.
 */
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lxchart/components/qvgraphbackground.h"
#include "lxchart/components/qvgraphlabel.h"
#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/components/qvgraphtitle.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/ui/editor_support.h"
#include "lxchart/ui/qvgcomponentchoice.h"
#include "lxchart/ui/qvgraphcomponentproperties.h"
#include "lxchart/ui/qvgraphannotationedit.h"
#include "lxchart/ui/qvgrapheditdialog.h"
#include "lxchart/ui/qvgraphvalueedit.h"
#include "lxchart/views/cgraphdoc.h"
#include "lxchart/views/qvgraphview.h"

namespace {

// The tree below an item as "text{child,child}" lines, to compare whole shapes.
std::string Shape(const CTreeCtrl& tree, HTREEITEM item) {
  // A leaf is its bare text; an item with children adds them in braces by recursion, so a label
  // holding one text reads "Label{hello [ 1]}".
  std::string s = (const char*)tree.GetItemText(item);
  HTREEITEM child = tree.GetChildItem(item);
  if (!child) return s;
  s += "{";
  for (bool first = true; child; child = tree.GetNextSiblingItem(child), first = false)
    s += (first ? "" : ",") + Shape(tree, child);
  return s + "}";
}

// Direct children only, in tree order. The data lists come last under the root, which is why tests
// take back() to reach the last list.
std::vector<HTREEITEM> Children(const CTreeCtrl& tree, HTREEITEM item) {
  std::vector<HTREEITEM> all;
  for (HTREEITEM c = tree.GetChildItem(item); c; c = tree.GetNextSiblingItem(c)) all.push_back(c);
  return all;
}

// The chart's own list from head to tail. Members of a label block are shown in the tree but are
// not in this list, so indexes here and in the folder can differ.
std::vector<QVGraphComponent*> Components(QVGraph& chart) {
  std::vector<QVGraphComponent*> all;
  CObList* list = chart.GetComponentList();
  for (POSITION pos = list->GetHeadPosition(); pos;) all.push_back(static_cast<QVGraphComponent*>(list->GetNext(pos)));
  return all;
}

// The same dialog object can be run several times in one test, with the chart carrying the changes
// from one run to the next.
class Explorer : public EditorTest {
protected:
  QVGraph chart;
  QVGraphEditDialog explorer;

  void SetUp() override {
    EditorTest::SetUp();
    // Must be set before the dialog runs, because the tree is filled from this chart.
    explorer.Graph = &chart;
  }

  // Presses the mouse on the item so that the tree remembers it.
  void Remember(HTREEITEM item) {
    // An item below a collapsed parent has no rectangle; this opens the parents and scrolls the
    // item into view so that it can be hit.
    explorer.Tree.EnsureVisible(item);
    CRect r;
    ASSERT_TRUE(explorer.Tree.GetItemRect(item, &r, TRUE));
    const CPoint p = r.CenterPoint();
    explorer.Tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    explorer.Tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    // A failed assertion leaves only this helper, not the step that called it.
    ASSERT_EQ(explorer.Tree.GetHitItem(), item);
  }
  // Returns only when the command is finished, including any dialog it opened, so the next line of
  // a step already sees the result.
  void Command(UINT id) { explorer.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
  void RightClick(HTREEITEM item) {
    Remember(item);
    // The notification header names the control but no item. The dialog depends on the item the
    // tree remembered, hence the press first.
    NMHDR header{explorer.Tree.m_hWnd, IDC_EXPLORER_TREE, NM_RCLICK};
    explorer.SendMessage(WM_NOTIFY, IDC_EXPLORER_TREE, (LPARAM)&header);
  }
  void DoubleClick(HTREEITEM item) {
    Remember(item);
    NMHDR header{explorer.Tree.m_hWnd, IDC_EXPLORER_TREE, NM_DBLCLK};
    explorer.SendMessage(WM_NOTIFY, IDC_EXPLORER_TREE, (LPARAM)&header);
  }
  // Valid only inside a step, once the dialog has built its tree.
  HTREEITEM Folder() const { return explorer.ComponentsItem; }
  // The n-th component item under the folder.
  HTREEITEM ComponentItem(size_t n) { return Children(explorer.Tree, Folder()).at(n); }

  // Runs the explorer; the steps work on the explorer and the dialogs it opens.
  void Run(std::vector<DialogScript::Step> steps) {
    // Added after the test's own steps to close the explorer. If another dialog is still active it
    // does nothing, the script runs out of steps, and its cancels make the check below fail.
    steps.push_back([this](CWnd* d) {
      if (d == &explorer) Click(d, IDCANCEL);
    });
    // The script installs its wait hook on construction and removes it on destruction, so it must
    // span the whole DoModal call.
    DialogScript script(steps);
    explorer.DoModal();
    EXPECT_EQ(script.Cancels(), 0);
  }
};

TEST_F(Explorer, TreeShowsAnnotationsComponentsAndData) {
  chart.SetLabelText("Sales", 1);
  // Each value spells out its place: 11.5 is group 1, index 1. A swapped group or index would show
  // in the tree.
  for (int group = 0; group < 2; ++group)
    for (int index = 0; index < 3; ++index) chart.SetValue(index, group, group * 10 + index + 0.5);
  chart.GetGroup(1, FALSE)->SetAnnotation(3, "second");
  chart.AddComponent(new QVGraphBackground);
  auto* label = new QVGraphLabel;
  label->SetTextForCountry(1, "hello");
  chart.AddComponent(label);
  auto* block = new QVGraphLabelBlock;
  block->AddLabel("a");
  chart.AddComponent(block);
  std::string shape;
  int chartKind = 0, valueKind = 0;
  Run({[&](CWnd*) {
    HTREEITEM root = explorer.Tree.GetRootItem();
    EXPECT_EQ(root, explorer.RootItem);
    shape = Shape(explorer.Tree, root);
    chartKind = explorer.GetItemKind(root);
    // The root's children are the chart's text, the Components folder and then the data lists, so
    // [2] is the first list. Its first child is a data item, and that item's child is the value.
    valueKind = explorer.GetItemKind(explorer.Tree.GetChildItem(explorer.Tree.GetChildItem(Children(explorer.Tree, root)[2])));
  }});
  // A block's member label is listed beside the block, right after it, and not below it. A list's
  // annotation follows its data items.
  EXPECT_EQ(shape,
            "Sales{Sales [ 1],Components{Background,Label{hello [ 1]},Label block,Label{a [ 1]}},"
            "Data list{Data item{Value [0.5]},Data item{Value [1.5]},Data item{Value [2.5]}},"
            "Data list{Data item{Value [10.5]},Data item{Value [11.5]},Data item{Value [12.5]},second [ 3]}}");
  EXPECT_EQ(chartKind, QVG_ITEM_CHART);
  EXPECT_EQ(valueKind, QVG_ITEM_VALUE);
}

TEST_F(Explorer, DoubleClickOnAValueEditsItInPlace) {
  chart.SetValue(0, 0, 1.0);
  chart.SetValue(1, 0, 2.0);
  CString text;
  double preset = 0;
  Run({[&](CWnd*) {
         HTREEITEM list = Children(explorer.Tree, explorer.RootItem).back();
         HTREEITEM value = explorer.Tree.GetChildItem(Children(explorer.Tree, list)[1]);
         // Comes back after the next step has closed the value editor, so the text read below is
         // already the new one.
         DoubleClick(value);
         text = explorer.Tree.GetItemText(value);
       },
       [&](CWnd* d) {
         auto* edit = dynamic_cast<QVGraphValueEdit*>(d);
         ASSERT_NE(edit, nullptr);
         // Read before typing, to show that the editor opens with the current value of index 1.
         preset = edit->Value;
         d->SetDlgItemText(IDC_GRAPH_VALUE, "7.5");
         Click(d, IDOK);
       }});
  EXPECT_EQ(preset, 2.0);
  EXPECT_EQ(chart.GetValue(1, 0), 7.5);
  EXPECT_STREQ(text, "Value [7.5]");
}

TEST_F(Explorer, OrderCommandsMoveTheComponentInTheDrawingOrder) {
  QVGraphComponent* a = new QVGraphBackground;
  QVGraphComponent* b = new QVGraphTitle;
  QVGraphComponent* c = new QVGraphLabel;
  chart.AddComponent(a);
  chart.AddComponent(b);
  chart.AddComponent(c);
  using Order = std::vector<QVGraphComponent*>;
  std::vector<Order> orders;
  // Each item is looked up afresh by position because the command before it may have changed the
  // order. The head of the list is the back of the drawing and the tail is the top.
  Run({[&](CWnd*) {
    Remember(ComponentItem(0));
    Command(ID_EXPLORER_BACK_ONE);  // the head has no predecessor
    orders.push_back(Components(chart));
    Remember(ComponentItem(2));
    Command(ID_EXPLORER_FORWARD_ONE);  // the tail has no successor
    orders.push_back(Components(chart));
    Remember(ComponentItem(0));
    Command(ID_EXPLORER_FORWARD_ONE);
    orders.push_back(Components(chart));
    // Row 2 is still c, so moving it back one turns b, a, c into b, c, a.
    Remember(ComponentItem(2));
    Command(ID_EXPLORER_BACK_ONE);
    orders.push_back(Components(chart));
    // Row 0 is b, which goes to the tail and gives c, a, b. It is then row 2, and sending it to
    // the back returns it to the head.
    Remember(ComponentItem(0));
    Command(ID_EXPLORER_BRING_TO_TOP);
    orders.push_back(Components(chart));
    Remember(ComponentItem(2));
    Command(ID_EXPLORER_SEND_TO_BACK);
    orders.push_back(Components(chart));
  }});
  ASSERT_EQ(orders.size(), 6u);
  EXPECT_EQ(orders[0], (Order{a, b, c}));
  EXPECT_EQ(orders[1], (Order{a, b, c}));
  EXPECT_EQ(orders[2], (Order{b, a, c}));
  EXPECT_EQ(orders[3], (Order{b, c, a}));
  EXPECT_EQ(orders[4], (Order{c, a, b}));
  EXPECT_EQ(orders[5], (Order{b, c, a}));
}

TEST_F(Explorer, DeleteRemovesListedComponentsButNotBlockMembers) {
  auto* block = new QVGraphLabelBlock;
  block->AddLabel("member");
  chart.AddComponent(block);
  chart.AddComponent(new QVGraphTitle);
  size_t items = 0;
  Run({[&](CWnd*) {
    Remember(ComponentItem(1));  // the member, listed after its block
    Command(ID_EXPLORER_DELETE);
    // The folder held the block, its member and the title; three items left means that the command
    // had no effect on the member. The title is therefore still at index 2.
    items = Children(explorer.Tree, Folder()).size();
    Remember(ComponentItem(2));
    Command(ID_EXPLORER_DELETE);
  }});
  EXPECT_EQ(items, 3u);
  EXPECT_EQ(block->GetLabelCount(), 1);
  EXPECT_EQ(Components(chart), std::vector<QVGraphComponent*>{block});
}

TEST_F(Explorer, AddComponentAppendsTheChosenKind) {
  chart.AddComponent(new QVGraphBackground);
  int preset = -1;
  size_t items = 0;
  Run({[&](CWnd*) {
         Remember(Folder());
         Command(ID_EXPLORER_ADD_COMPONENT);
         // Counted after the choice dialog has closed, so the new component is already in the
         // tree.
         items = Children(explorer.Tree, Folder()).size();
       },
       [&](CWnd* d) {
         auto* choice = dynamic_cast<QVGComponentChoice*>(d);
         ASSERT_NE(choice, nullptr);
         preset = choice->List.GetCurSel();
         // Row 4 is the label kind, as the type check at the end shows; row 0 is preselected.
         choice->List.SetCurSel(4);
         Click(d, IDOK);
       }});
  EXPECT_EQ(preset, 0);
  EXPECT_EQ(items, 2u);
  ASSERT_EQ(Components(chart).size(), 2u);
  EXPECT_NE(dynamic_cast<QVGraphLabel*>(Components(chart).back()), nullptr);
}

TEST_F(Explorer, AddTextAndAddLabelWriteThroughTheAnnotationEditor) {
  auto* label = new QVGraphLabel;
  auto* block = new QVGraphLabelBlock;
  chart.AddComponent(label);
  chart.AddComponent(block);
  chart.SetValue(0, 0, 4.0);
  // Starts as "x" so that an empty result can only come from the editor.
  CString presetText = "x";
  int presetCode = 0;
  // Builds a step that fills in the annotation editor and accepts it. The captured pointers refer
  // to string literals, which outlive the script.
  auto answer = [](const char* text, const char* code) {
    return [text, code](CWnd* d) {
      ASSERT_NE(dynamic_cast<QVGraphAnnotationEdit*>(d), nullptr);
      d->SetDlgItemText(IDC_ANNOTATION_TEXT, text);
      d->SetDlgItemText(IDC_ANNOTATION_CODE, code);
      Click(d, IDOK);
    };
  };
  Run({[&](CWnd*) {
         Remember(ComponentItem(0));
         Command(ID_EXPLORER_ADD_TEXT);
       },
       [&](CWnd* d) {
         auto* edit = dynamic_cast<QVGraphAnnotationEdit*>(d);
         ASSERT_NE(edit, nullptr);
         presetText = edit->Text;
         presetCode = edit->Code;
         // The step made by answer is called on the spot, because this step first has to read the
         // presets.
         answer("bonjour", "2")(d);
       },
       [&](CWnd*) {
         Remember(ComponentItem(1));
         Command(ID_EXPLORER_ADD_LABEL);
       },
       answer("new member", "5"),
       [&](CWnd*) {
         // With one group the last root item is its data list, so the annotation goes to that
         // list.
         Remember(Children(explorer.Tree, explorer.RootItem).back());
         Command(ID_EXPLORER_ADD_ANNOTATION);
       },
       answer("list note", "4"),
       [&](CWnd*) {
         Remember(ComponentItem(0));
         Command(ID_EXPLORER_ADD_TEXT);
       },
       [&](CWnd* d) { Click(d, IDCANCEL); }});
  EXPECT_STREQ(presetText, "");
  EXPECT_EQ(presetCode, 1);
  EXPECT_STREQ(label->GetLabelList()->GetAnnotation(2), "bonjour");
  ASSERT_EQ(block->GetLabelCount(), 1);
  // The new label's text is found under code 1, although 5 was entered in the editor.
  EXPECT_STREQ(block->GetLabel(0)->GetLabelList()->GetAnnotation(1), "new member");
  EXPECT_STREQ(chart.GetGroup(0, FALSE)->GetAnnotation(4), "list note");
}

TEST_F(Explorer, EditingAnAnnotationWritesToTheListThatHoldsIt) {
  chart.SetLabelText("Title text", 1);
  // The root's first child is the chart's own text, listed before the Components folder.
  Run({[&](CWnd*) { DoubleClick(explorer.Tree.GetChildItem(explorer.RootItem)); },
       [&](CWnd* d) {
         auto* edit = dynamic_cast<QVGraphAnnotationEdit*>(d);
         ASSERT_NE(edit, nullptr);
         EXPECT_STREQ(edit->Text, "Title text");
         EXPECT_EQ(edit->Code, 1);
         d->SetDlgItemText(IDC_ANNOTATION_CODE, "3");
         d->SetDlgItemText(IDC_ANNOTATION_TEXT, "Titel");
         Click(d, IDOK);
       }});
  // A changed code adds the text under the new code and keeps the old one.
  EXPECT_STREQ(chart.GetLabelText(1), "Title text");
  EXPECT_STREQ(chart.GetLabelText(3), "Titel");
}

TEST_F(Explorer, ChartItemEditorAppliesOnlyOnOk) {
  // Both settings start opposite to what the toggle step enters, so an applied edit shows in each
  // of them and a cancelled one in neither.
  chart.SetBackgroundDraw(FALSE);
  chart.SetFeedback(TRUE);
  // Makes a step that changes both boxes and then closes the editor with the given button, so the
  // two runs differ only in Cancel and OK.
  auto toggle = [](int button) {
    return [button](CWnd* d) {
      d->CheckDlgButton(21518, BST_CHECKED);
      d->CheckDlgButton(21535, BST_UNCHECKED);
      Click(d, button);
    };
  };
  Run({[&](CWnd*) { DoubleClick(explorer.RootItem); }, toggle(IDCANCEL)});
  EXPECT_FALSE(chart.GetBackgroundDraw());
  EXPECT_TRUE(chart.GetFeedback());
  Run({[&](CWnd*) { DoubleClick(explorer.RootItem); }, toggle(IDOK)});
  EXPECT_TRUE(chart.GetBackgroundDraw());
  EXPECT_FALSE(chart.GetFeedback());
}

// The process id keeps test processes running side by side from sharing files.
std::string TempPath(const char* name) {
  return "/tmp/lxchart_explorer_" + std::to_string(getpid()) + "_" + name;
}

// Binary mode keeps the carriage returns that the comparison expects. A file that cannot be opened
// reads as an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(Explorer, SavedComponentsReadBackAsTheComponentList) {
  const std::string empty = TempPath("empty.qgt"), saved = TempPath("saved.qgt");
  // Gives two steps: one asks for the save, the other answers the file dialog. The path is
  // captured by value because the steps run after this call has returned.
  auto saveAs = [this](const std::string& path) {
    return std::vector<DialogScript::Step>{[this](CWnd*) {
                                              Remember(Folder());
                                              Command(ID_EXPLORER_SAVE);
                                            },
                                            [path](CWnd* d) {
                                              d->SetDlgItemText(IDC_FILE_NAME, path.c_str());
                                              Click(d, IDOK);
                                            }};
  };
  Run(saveAs(empty));
  // Even without components the file has its header and end line, which makes it a valid template
  // to load below.
  EXPECT_EQ(ReadAll(empty), "//QVGraph template output system V1.0\r\n\r\n// End of template\r\n\r\n");

  auto* title = new QVGraphTitle;
  title->SetTitle("Hello", QVG_JUSTIFY_LEFT);
  chart.AddComponent(new QVGraphBackground);
  chart.AddComponent(title);
  Run(saveAs(saved));
  const std::string text = ReadAll(saved);
  // Searching backwards from position 0 can only match at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(text.rfind("//QVGraph template output system V1.0\r\n\r\n", 0), 0u);
  EXPECT_NE(text.find("background"), std::string::npos);

  // Loading replaces every component, even with a template of no components.
  Run({[this](CWnd*) {
         Remember(Folder());
         Command(ID_EXPLORER_LOAD);
       },
       [&](CWnd* d) {
         d->SetDlgItemText(IDC_FILE_NAME, empty.c_str());
         Click(d, IDOK);
       }});
  EXPECT_TRUE(Components(chart).empty());
  Run({[this](CWnd*) {
         Remember(Folder());
         Command(ID_EXPLORER_LOAD);
       },
       [&](CWnd* d) {
         d->SetDlgItemText(IDC_FILE_NAME, saved.c_str());
         Click(d, IDOK);
       }});
  // The loaded components are checked by type and position through the chart, as they are new
  // objects and not the ones added above.
  ASSERT_EQ(Components(chart).size(), 2u);
  EXPECT_EQ(Components(chart)[0]->GetType(), QVG_BACKGROUND);
  EXPECT_EQ(Components(chart)[1]->GetType(), QVG_TITLE);
  std::remove(empty.c_str());
  std::remove(saved.c_str());
}

// The key goes in as keyboard input rather than as a message to one window, so an open menu's own
// loop receives it.
void Press(UINT key) {
  InjectKey(key, TRUE);
  InjectKey(key, FALSE);
}

TEST_F(Explorer, RightClickOffersTheCommandsOfTheItemKind) {
  chart.AddComponent(new QVGraphBackground);
  auto* block = new QVGraphLabelBlock;
  chart.AddComponent(block);
  chart.SetValue(0, 0, 1.0);
  BOOL editorOpened = FALSE;
  Run({[&](CWnd*) {
         // No menu opens here, so the call returns at once and the same step can go on to the next
         // item. Had one opened, the key steps below would have gone to it.
         RightClick(explorer.RootItem);  // the chart item has no menu
         RightClick(ComponentItem(0));   // Delete, Properties, -, Bring to top ...
       },
       [](CWnd*) { Press(VK_DOWN); },
       [](CWnd*) { Press(VK_RETURN); },
       [&](CWnd*) { RightClick(ComponentItem(0)); },  // the block: Delete, Properties, Add Label
       [](CWnd*) { Press('A'); },
       [&](CWnd* d) {
         editorOpened = dynamic_cast<QVGraphAnnotationEdit*>(d) != nullptr;
         d->SetDlgItemText(IDC_ANNOTATION_TEXT, "from the menu");
         Click(d, IDOK);
       }});
  EXPECT_EQ(Components(chart), std::vector<QVGraphComponent*>{block});
  EXPECT_TRUE(editorOpened);
  ASSERT_EQ(block->GetLabelCount(), 1);
}

TEST_F(Explorer, DoubleClickOnAComponentOpensItsPropertySheet) {
  auto* title = new QVGraphTitle;
  title->GraphStyle.ComponentStyle = 1;
  chart.AddComponent(title);
  int pages = 0;
  Run({[&](CWnd*) { DoubleClick(ComponentItem(0)); },
       [&](CWnd* d) {
         auto* sheet = dynamic_cast<QVGraphComponentProperties*>(d);
         ASSERT_NE(sheet, nullptr);
         pages = sheet->GetPageCount();
         // A property page's window is created when the page is first shown, so it must be active
         // before its radio buttons can be set.
         sheet->SetActivePage(&sheet->m_borderStyle);
         // The last of eight buttons is offset 7 from the first, and that offset is what the
         // lowest hex digit of the style holds after OK.
         sheet->m_borderStyle.CheckRadioButton(21521, 21528, 21528);
         Click(d, IDOK);
       }});
  EXPECT_EQ(pages, 5);
  EXPECT_EQ(title->GraphStyle.ComponentStyle & 0xFu, 7u);
}

TEST_F(Explorer, DoubleClickOnADataItemEditsItsStyle) {
  chart.SetValue(0, 0, 1.0);
  chart.SetValue(1, 0, 2.0);
  Run({[&](CWnd*) {
         HTREEITEM list = Children(explorer.Tree, explorer.RootItem).back();
         // The data item itself is pressed, not the value below it, which would open the value
         // editor.
         DoubleClick(Children(explorer.Tree, list)[1]);
       },
       [&](CWnd* d) {
         auto* sheet = dynamic_cast<QVGraphComponentProperties*>(d);
         ASSERT_NE(sheet, nullptr);
         // This page's controls can be used without activating it, since it is the page the sheet
         // opens on.
         EXPECT_FALSE(sheet->m_objStyle.GetDlgItem(21518)->IsWindowEnabled());
         sheet->m_objStyle.ObjectCombo.SetCurSel(5);
         sheet->m_objStyle.SetDlgItemText(21510, "3");
         Click(d, IDOK);
       }});
  QVGraphDataList* list = chart.GetGroup(0, FALSE);
  // The chosen row is stored from bit 8 upwards, so row 5 reads back as 0x500.
  EXPECT_EQ(list->GetItem(1)->GetStyle()->GetObjectType(), 5u << 8);
  EXPECT_EQ(list->GetItem(1)->GetStyle()->FrameWidth, 3);
  // The neighbouring item must not pick up the edited width.
  EXPECT_NE(list->GetItem(0)->GetStyle()->FrameWidth, 3);
}

TEST_F(EditorTest, TheChartViewsCommandExploresItsChart) {
  CMultiDocTemplate tmpl(0, RUNTIME_CLASS(CGraphDoc), RUNTIME_CLASS(CFrameWnd), RUNTIME_CLASS(QVGraphView));
  // With resource id 0 there is no string to load, so the document names are set by hand.
  tmpl.m_strDocStrings = "\nChart\nChart";
  auto* doc = static_cast<CGraphDoc*>(tmpl.OpenDocumentFile(nullptr, TRUE));
  ASSERT_NE(doc, nullptr);
  POSITION pos = doc->GetFirstViewPosition();
  CView* view = doc->GetNextView(pos);
  doc->m_graph.AddComponent(new QVGraphTitle);
  // Empties the update region, so that an update rectangle found later comes from the command and
  // not from the first showing of the view.
  view->ValidateRect(nullptr);
  QVGraph* explored = nullptr;
  // The script is used directly here, without Run, so this step must close the explorer itself.
  DialogScript script({[&](CWnd* d) {
    auto* explorer = dynamic_cast<QVGraphEditDialog*>(d);
    ASSERT_NE(explorer, nullptr);
    explored = explorer->Graph;
    EXPECT_EQ(Children(explorer->Tree, explorer->ComponentsItem).size(), 1u);
    Click(d, IDOK);
  }});
  // Returns after the explorer has closed, so both the captured chart and the view's update region
  // can be checked next.
  view->SendMessage(WM_COMMAND, ID_CHART_EXPLORER, 0);
  EXPECT_EQ(explored, &doc->m_graph);
  CRect update;
  EXPECT_TRUE(view->GetUpdateRect(&update));
  EXPECT_EQ(script.Cancels(), 0);
  // The template is a local object, so its documents and views must be closed before it goes out
  // of scope.
  tmpl.CloseAllDocuments(FALSE);
}

}  // namespace
