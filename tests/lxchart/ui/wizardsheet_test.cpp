/*
 * Runs the chart wizard's sheet through scripted dialog steps and checks its pages, its preview
 * and the chart it builds. A chart without components opens on the wizard steps (layout, chart
 * type, finish), while one with components opens directly on the configuration pages. The sheet
 * edits its own WorkingGraph, and the caller's chart changes when the graph is committed. Each
 * script is set up before the modal call, copies what it sees into locals and closes the sheet;
 * most checks follow after the call returns. Components are addressed by their position in the
 * chart's list, which is also their row in the pages' combo boxes.
 */
#include <string>
#include <vector>

#include "lxchart/components/qvgraphbackground.h"
#include "lxchart/components/qvgraphlegend.h"
#include "lxchart/components/qvgraphtitle.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/ui/cfinishpage.h"
#include "lxchart/ui/clayoutpage.h"
#include "lxchart/ui/cstandardchartpage.h"
#include "lxchart/ui/editor_support.h"
#include "lxchart/ui/qvgwizsheet.h"
#include "lxchart/ui/qvgwizview.h"
#include "lxchart/views/cgraphdoc.h"
#include "lxchart/views/qvgraphview.h"

namespace {

using Wizard = EditorTest;

// Returns the rows in display order, so a comparison checks both the names and their sequence.
std::vector<std::string> ComboTexts(CComboBox& combo) {
  std::vector<std::string> texts;
  for (int i = 0; i < combo.GetCount(); ++i) {
    CString t;
    combo.GetLBText(i, t);
    texts.push_back(t.GetString());
  }
  return texts;
}

// Walks the list from head to tail, the order in which components were added or moved. An empty
// list has a null head position and gives an empty vector.
std::vector<int> ComponentTypes(QVGraph& graph) {
  std::vector<int> types;
  CObList* list = graph.GetComponentList();
  for (POSITION pos = list->GetHeadPosition(); pos;) types.push_back(static_cast<QVGraphComponent*>(list->GetNext(pos))->GetType());
  return types;
}

CString Caption(CWnd* w) {
  CString text;
  w->GetWindowText(text);
  return text;
}

// A chart with a background, a display and a legend, and two groups of values.
void FillChart(QVGraph& chart) {
  // The order of the additions matters: tests rely on background 0, display 1 and legend 2, both
  // as CurrentComponent and as combo box rows.
  chart.AddComponent(new QVGraphBackground);
  auto* display = new QVGraphDisplay;
  display->GraphStyle.SetGraphType(0x00010000);
  display->SetMeasurement(QVG_PIXELS);
  display->SetRect(10, 10, 200, 150);
  chart.AddComponent(display);
  chart.AddComponent(new QVGraphLegend);
  // Each value tells its place: item i of group g holds 100 + 10 * g + i, so item 2 of group 1 is
  // 112. SetValue takes the item first, then the group.
  for (int g = 0; g < 2; ++g)
    for (int i = 0; i < 3; ++i) chart.SetValue(i, g, 100 + 10 * g + i, 0);
}

// Every call moves the sheet on to its next suffix. Calls 0 to 25 give A to Z; from 26 on the left
// letter runs through the alphabet before a fixed Z, up to ZZ at 51, and then a third letter is
// added: AZZ at 52.
TEST_F(Wizard, NameSuffixesRunFromAToZThenGrowOnTheLeft) {
  QVGraph chart;
  QVGWizSheet sheet(&chart, "Wizard");
  std::vector<std::string> suffixes;
  for (int i = 0; i < 54; ++i) suffixes.push_back(sheet.NextNameSuffix().GetString());
  EXPECT_EQ(suffixes[0], "A");
  EXPECT_EQ(suffixes[25], "Z");
  EXPECT_EQ(suffixes[26], "AZ");
  EXPECT_EQ(suffixes[27], "BZ");
  EXPECT_EQ(suffixes[51], "ZZ");
  EXPECT_EQ(suffixes[52], "AZZ");
}

TEST_F(Wizard, CommitWithoutDataReplacesComponentsAndKeepsTheCallersValues) {
  QVGraph caller;
  FillChart(caller);
  QVGraph working;
  working.AddComponent(new QVGraphTitle);
  // Differs from the caller's 100 at the same place, so the checks can tell whose value survived
  // the copy.
  working.SetValue(0, 0, -7, 0);
  QVGWizSheet sheet(&caller, "Wizard");
  sheet.CopyGraph(&working, &caller, FALSE);
  EXPECT_EQ(ComponentTypes(caller), (std::vector<int>{QVG_TITLE}));
  // A copied component must name the destination chart as its parent, not the working chart it
  // came from.
  EXPECT_EQ(static_cast<QVGraphComponent*>(caller.GetComponentList()->GetHead())->GetParent(), &caller);
  EXPECT_DOUBLE_EQ(caller.GetValue(0, 0), 100);
  EXPECT_DOUBLE_EQ(caller.GetValue(2, 1), 112);
  // With the data, the values follow as well.
  sheet.CopyGraph(&working, &caller, TRUE);
  EXPECT_DOUBLE_EQ(caller.GetValue(0, 0), -7);
}

TEST_F(Wizard, AnEmptyChartOpensOnTheLayoutStepAndEnterCancels) {
  QVGraph chart;
  QVGWizSheet sheet(&chart, "Kavrion Chart Wizard");
  CString caption;
  // Both flags start at the opposite of what is expected, so they pass only if the step really
  // read them from the sheet.
  bool onLayout = false, tracking = true;
  std::vector<int> layoutTypes;
  DialogScript script({[&](CWnd*) {
    caption = Caption(&sheet);
    onLayout = sheet.LayoutPage && sheet.GetActivePage() == sheet.LayoutPage;
    tracking = sheet.AllowTracking;
    layoutTypes = ComponentTypes(*sheet.WorkingGraph);
    // IDOK is the command a dialog receives for Enter. On the wizard steps it must end the sheet
    // with IDCANCEL, not finish it.
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
  }});
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_STREQ(caption, "Select a layout for your chart");
  EXPECT_TRUE(onLayout);
  EXPECT_FALSE(tracking);
  // The first layout is applied at once: background, title, display, legend.
  EXPECT_EQ(layoutTypes, (std::vector<int>{QVG_BACKGROUND, QVG_TITLE, QVG_DISPLAY, QVG_LEGEND}));
  // The layout was applied to the working graph only; after a cancel the caller's chart is still
  // empty.
  EXPECT_TRUE(ComponentTypes(chart).empty());
  EXPECT_EQ(script.Cancels(), 0);
}

TEST_F(Wizard, LayoutTilesPageSixAtATime) {
  QVGraph chart;
  QVGWizSheet sheet(&chart, "Wizard");
  bool prevDisabledFirst = false, moreDisabledLast = false;
  std::vector<bool> visibleLast;
  int firstLast = -1;
  std::vector<int> clickedTypes;
  DialogScript script({[&](CWnd*) {
    CLayoutPage* page = sheet.LayoutPage;
    // The first layout shown is 0 here, so there is nothing to page back to and the button must be
    // disabled.
    prevDisabledFirst = !page->GetDlgItem(IDC_WIZ_PREV_LAYOUTS)->IsWindowEnabled();
    // Tile 3 of the first six is layout 3: display on the right, title and legend on the left.
    page->OnLayoutClicked(IDC_WIZ_TILE_FIRST + 3);
    clickedTypes = ComponentTypes(*sheet.WorkingGraph);
    // Each call advances by six tiles, from 0 to 6 to 12. On the last page only tile 0 is visible,
    // which makes layout 12 the last one.
    page->OnNextLayouts();
    page->OnNextLayouts();
    firstLast = sheet.FirstLayout;
    moreDisabledLast = !page->GetDlgItem(IDC_WIZ_NEXT_LAYOUTS)->IsWindowEnabled();
    for (int n = 0; n < QVG_LAYOUT_TILES; ++n) visibleLast.push_back(page->Tile(n).IsWindowVisible() != FALSE);
    Click(&sheet, IDCANCEL);
  }});
  sheet.DoModal();
  EXPECT_TRUE(prevDisabledFirst);
  EXPECT_EQ(clickedTypes, (std::vector<int>{QVG_BACKGROUND, QVG_TITLE, QVG_DISPLAY, QVG_LEGEND}));
  EXPECT_EQ(firstLast, 12);
  EXPECT_TRUE(moreDisabledLast);
  EXPECT_EQ(visibleLast, (std::vector<bool>{true, false, false, false, false, false}));
  EXPECT_EQ(script.Cancels(), 0);
}

// Fills 4 groups of 5 items, so a vector chart type must reach all 20 items with its line end
// names, and a plain line type must take them away again.
TEST_F(Wizard, ChartTypeStepSetsTheDisplayAndVectorLineEnds) {
  QVGraph chart;
  for (int g = 0; g < 4; ++g)
    for (int i = 0; i < 5; ++i) chart.SetValue(i, g, i + g, 0);
  QVGWizSheet sheet(&chart, "Wizard");
  int listRows = 0;
  DWORD vectorType = 0;
  CString vectorName, lineName, caption;
  int itemsNamed = 0;
  DialogScript script({[&](CWnd*) {
    // One Next leads from the layout step to the chart type step; the page pointer is read only
    // after that.
    Click(&sheet, IDC_WIZ_NEXT);
    CStandardChartPage* page = sheet.StandardChartPage;
    caption = Caption(&sheet);
    listRows = page->ChartList.GetCount();
    page->ChartList.SetCurSel(page->ChartList.FindStringExact(-1, "Vector - anchor at tail"));
    // Setting the list's selection from code sends no notification, so the page's handler is
    // called directly to apply the chosen row.
    page->OnSelectChartType();
    QVGraphComponent* display = sheet.WorkingGraph->GetComponent(0, QVG_DISPLAY);
    // The type is kept in the masked bits of Style and compared unshifted. If the layout had
    // produced no display, 0 would make the check fail instead of crashing the step.
    vectorType = display ? display->GraphStyle.Style & QVG_GRAPHTYPE_MASK : 0;
    for (int g = 0; g < 4; ++g)
      for (int i = 0; i < 5; ++i)
        if (sheet.WorkingGraph->FindDataItem(i, g)->GetStyle()->ObjectName == "TAILA|ARROWA") ++itemsNamed;
    // The first item of the last group stands for the rest: it holds the line end names now and
    // must be empty after the change to "Line plot".
    vectorName = sheet.WorkingGraph->FindDataItem(0, 3)->GetStyle()->ObjectName;
    page->ChartList.SetCurSel(page->ChartList.FindStringExact(-1, "Line plot"));
    page->OnSelectChartType();
    lineName = sheet.WorkingGraph->FindDataItem(0, 3)->GetStyle()->ObjectName;
    Click(&sheet, IDCANCEL);
  }});
  sheet.DoModal();
  EXPECT_STREQ(caption, "Select the chart type");
  EXPECT_EQ(listRows, 46);
  EXPECT_EQ(vectorType, 0x002b0000u);
  EXPECT_EQ(itemsNamed, 20);
  EXPECT_STREQ(vectorName, "TAILA|ARROWA");
  EXPECT_STREQ(lineName, "");
  EXPECT_EQ(script.Cancels(), 0);
}

// Ending the sheet with Finish returns IDOK but leaves the caller's chart alone; the separate
// CommitGraph call writes the components into it.
TEST_F(Wizard, FinishCommitsOnlyWhenTheCallerAsks) {
  QVGraph chart;
  QVGWizSheet sheet(&chart, "Wizard");
  CString finishText;
  DialogScript script({[&](CWnd*) {
                         Click(&sheet, IDC_WIZ_NEXT);
                         Click(&sheet, IDC_WIZ_NEXT);
                         // Two clicks have led to the finish step, where the same button reads
                         // "Finish"; the third click ends the sheet.
                         finishText = Caption(&sheet.NextButton);
                         Click(&sheet, IDC_WIZ_NEXT);
                       }});
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_STREQ(finishText, "Finish");
  EXPECT_TRUE(ComponentTypes(chart).empty());
  // Called after the modal loop has ended, so the working graph has to outlive the sheet's window.
  sheet.CommitGraph(FALSE);
  EXPECT_EQ(ComponentTypes(chart), (std::vector<int>{QVG_BACKGROUND, QVG_TITLE, QVG_DISPLAY, QVG_LEGEND}));
  EXPECT_EQ(script.Cancels(), 0);
}

TEST_F(Wizard, AChartWithComponentsOpensOnTheGeneralPage) {
  MessageBoxLog boxes;
  QVGraph chart;
  FillChart(chart);
  QVGWizSheet sheet(&chart, "Wizard");
  std::vector<std::string> names, order;
  bool onGeneral = false;
  UINT timer = 0;
  CString tip;
  DialogScript script({[&](CWnd*) {
    onGeneral = sheet.GetActivePage() == &sheet.MainPage;
    names = ComboTexts(sheet.MainPage.ComponentCombo);
    // The Misc page's list has one row more than the combo boxes: a blank placeholder at the end,
    // which serves as the target for moving a component last.
    for (int i = 0; i < sheet.AdvancedPage.ComponentList.GetCount(); ++i) {
      CString t;
      sheet.AdvancedPage.ComponentList.GetText(i, t);
      order.push_back(t.GetString());
    }
    timer = sheet.TimerId;
    // The timer message is sent by hand, so the test need not wait for the interval before the
    // caption changes to a tip.
    sheet.SendMessage(WM_TIMER, sheet.TimerId, 0);
    tip = Caption(&sheet);
    Click(&sheet, IDCANCEL);
  }});
  sheet.DoModal();
  EXPECT_TRUE(onGeneral);
  EXPECT_EQ(names, (std::vector<std::string>{"Background_A", "Display_B", "Legend_C"}));
  EXPECT_EQ(order, (std::vector<std::string>{"Background_A", "Display_B", "Legend_C", " "}));
  EXPECT_NE(timer, 0u);
  // rfind with start position 0 can match only at the beginning, so this tests the prefix and
  // leaves the tip itself open.
  EXPECT_EQ(std::string(tip).rfind("Chart Wizard: ", 0), 0u);
  // Plain data are copied: the caller's values, not demonstration ones.
  EXPECT_TRUE(sheet.CopyData);
  // The working graph is still readable after the modal call has returned; item 2 of group 1 holds
  // 100 + 10 + 2.
  EXPECT_DOUBLE_EQ(sheet.WorkingGraph->GetValue(2, 1), 112);
  EXPECT_EQ(script.Cancels(), 0);
}

TEST_F(Wizard, DynamicDataGiveDemonstrationValues) {
  QVGraph chart;
  FillChart(chart);
  // One dynamic group out of two is enough to stop the copying of data for the whole chart.
  chart.GetGroup(1, TRUE)->SetDynamic(1);
  QVGWizSheet sheet(&chart, "Wizard");
  int groups = 0, items = 0;
  bool inRange = true;
  CString note;
  DialogScript script({[&](CWnd*) {
    // The caller has 2 groups of 3 items, so 4 groups of 10 can only be the demonstration data.
    groups = sheet.WorkingGraph->GetGroupCount();
    items = sheet.WorkingGraph->GetGroupSize(0, FALSE);
    for (int g = 0; g < 4; ++g)
      for (int i = 0; i < 10; ++i) {
        double v = sheet.WorkingGraph->GetValue(i, g);
        inRange = inRange && v >= 0 && v < 150;
      }
    // The annotation names the item first and the group second, in the same order as the arguments
    // of FindDataItem.
    note = sheet.WorkingGraph->FindDataItem(3, 2)->GetAnnotation(1);
    Click(&sheet, IDCANCEL);
  }});
  sheet.DoModal();
  EXPECT_FALSE(sheet.CopyData);
  EXPECT_EQ(groups, 4);
  EXPECT_EQ(items, 10);
  EXPECT_TRUE(inRange);
  EXPECT_STREQ(note, " (3, 2) ");
  EXPECT_EQ(script.Cancels(), 0);
}

TEST_F(Wizard, CloseAsksAndOnlyNoCloses) {
  QVGraph chart;
  FillChart(chart);
  QVGWizSheet sheet(&chart, "Wizard");
  std::vector<CString> questions;
  int answer = IDYES;
  // The handler reads answer by reference, so the script can change the reply between the two
  // attempts to close.
  auto previous = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
    questions.push_back(r.text);
    return answer;
  });
  bool openAfterYes = false;
  DialogScript script({[&](CWnd*) {
                         sheet.SendMessage(WM_SYSCOMMAND, 0xF060, 0);
                         // Must be read before the second attempt: Yes keeps the window, while the
                         // No that follows ends the modal call with IDCANCEL.
                         openAfterYes = sheet.GetSafeHwnd() != nullptr;
                         answer = IDNO;
                         sheet.SendMessage(WM_SYSCOMMAND, 0xF060, 0);
                       }});
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  // Restored before the ASSERT below, which may leave the test early; the handler refers to locals
  // that would then be gone.
  SetMessageBoxHandler(previous);
  EXPECT_TRUE(openAfterYes);
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_STREQ(questions[0], "Do you want to save your modifications?");
  EXPECT_EQ(script.Cancels(), 0);
}

TEST_F(Wizard, ComponentsAreAddedNamedMovedAndDeleted) {
  QVGraph chart;
  FillChart(chart);
  QVGWizSheet sheet(&chart, "Wizard");
  std::vector<std::string> afterAdd, afterMove;
  std::vector<int> chartAfterMove;
  int currentAfterDelete = 0;
  BOOL generalEnabled = TRUE;
  // Answers Yes to any question, so no message box can hold up the script while components are
  // deleted.
  auto previous = SetMessageBoxHandler([](const MessageBoxRequest&) { return IDYES; });
  DialogScript script({[&](CWnd*) {
    CAdvancedPage& misc = sheet.AdvancedPage;
    misc.ChoiceCombo.SetCurSel(misc.ChoiceCombo.FindStringExact(-1, "Title"));
    // Adding the same type twice must give two names. The suffixes go on after the three existing
    // components, hence Title_D and Title_E.
    sheet.AddComponent();
    sheet.AddComponent();
    afterAdd = ComboTexts(sheet.MainPage.ComponentCombo);
    // The first component onto the placeholder: to the end of the chart and of every list.
    sheet.MoveComponent(0, misc.ComponentList.GetCount() - 1);
    // The list box row is moved by a call of its own with the same indexes. Five components and
    // the placeholder make six rows, so row 0 goes to 5.
    misc.ComponentList.MoveItem(0, misc.ComponentList.GetCount() - 1);
    afterMove = ComboTexts(sheet.FillPage.ComponentCombo);
    chartAfterMove = ComponentTypes(*sheet.WorkingGraph);
    // Stops at one row because the placeholder stays in the list. Row 0 is selected anew on each
    // pass, since deleting a component shifts the remaining ones up.
    while (misc.ComponentList.GetCount() > 1) {
      misc.ComponentList.SetCurSel(0);
      sheet.DeleteComponent();
    }
    currentAfterDelete = sheet.CurrentComponent;
    generalEnabled = sheet.MainPage.GetDlgItem(IDC_WIZ_MEASURE)->IsWindowEnabled();
    Click(&sheet, IDCANCEL);
  }});
  sheet.DoModal();
  SetMessageBoxHandler(previous);
  EXPECT_EQ(afterAdd, (std::vector<std::string>{"Background_A", "Display_B", "Legend_C", "Title_D", "Title_E"}));
  EXPECT_EQ(afterMove, (std::vector<std::string>{"Display_B", "Legend_C", "Title_D", "Title_E", "Background_A"}));
  EXPECT_EQ(chartAfterMove, (std::vector<int>{QVG_DISPLAY, QVG_LEGEND, QVG_TITLE, QVG_TITLE, QVG_BACKGROUND}));
  // With no component left, no index is valid: the current component becomes -1 and the General
  // page's controls are disabled.
  EXPECT_EQ(currentAfterDelete, -1);
  EXPECT_FALSE(generalEnabled);
  EXPECT_EQ(script.Cancels(), 0);
}

TEST_F(Wizard, GeneralPageKeepsEdgesAtTheSurfaceAndShadowsByCode) {
  QVGraph chart;
  FillChart(chart);
  QVGWizSheet sheet(&chart, "Wizard");
  CString leftShown, shadowShown;
  double left = 0;
  DWORD shadow = 0;
  DialogScript script({[&](CWnd*) {
    CMainPage& page = sheet.MainPage;
    sheet.CurrentComponent = 1;  // the display
    // Loads the pages from the component at CurrentComponent. It has to run after the index is set
    // and before the fields are edited, or it would overwrite the new entries.
    sheet.OnComponentSelected();
    page.SetDlgItemText(IDC_WIZ_LEFT, "-5");
    page.ShadowCombo.SelectByData(3);
    Click(&sheet, ID_APPLY_NOW);
    page.GetDlgItemText(IDC_WIZ_LEFT, leftShown);
    // The combo box rows carry the component's pointer as item data; row 1 is the display.
    auto* display = reinterpret_cast<QVGraphComponent*>(page.ComponentCombo.GetItemData(1));
    left = display->GraphRect.Left;
    // The shadow code sits in bits 4 to 7 of ComponentStyle: code 3 is stored as 0x30, and
    // shifting right by 4 gives 3 again.
    shadow = (display->GraphStyle.ComponentStyle & QVG_SHADOW_MASK) >> 4;
    // Writes code 2 straight into the style, past the page. The refresh that follows must find the
    // matching row by its code and show "Medium".
    display->GraphStyle.ComponentStyle = (display->GraphStyle.ComponentStyle & ~0xF0u) | 0x20;
    sheet.OnComponentSelected();
    page.ShadowCombo.GetLBText(page.ShadowCombo.GetCurSel(), shadowShown);
    Click(&sheet, IDCANCEL);
  }});
  sheet.DoModal();
  // The entered -5 is held at -1, both in the field after Apply and in the stored rectangle.
  EXPECT_STREQ(leftShown, "-1");
  EXPECT_DOUBLE_EQ(left, -1);
  EXPECT_EQ(shadow, 3u);
  EXPECT_STREQ(shadowShown, "Medium");
  EXPECT_EQ(script.Cancels(), 0);
}

TEST_F(Wizard, PreviewSnapsToTheGridAndPicksTheTopmostComponent) {
  QVGraph chart;
  FillChart(chart);
  auto* legend = static_cast<QVGraphComponent*>(chart.GetComponentList()->GetTail());
  legend->SetMeasurement(QVG_PIXELS);
  // The legend lies inside the display, so (60, 60) hits legend, display and background at once.
  // The legend is last in the list and must win; (2, 2) lies outside both upper components.
  legend->SetRect(50, 50, 120, 100);
  QVGWizSheet sheet(&chart, "Wizard");
  CRect a(13, 4, 40, 30), b(14, 4, 40, 30);
  int picked = 0, pickedBackground = 0;
  DialogScript script({[&](CWnd*) {
    QVGWizView* view = sheet.PreviewView;
    view->SnapRectToGrid(&a);
    view->SnapRectToGrid(&b);
    QVGraphComponent* top = view->ComponentFromPoint(60, 60);
    picked = top ? top->GetType() : 0;
    QVGraphComponent* corner = view->ComponentFromPoint(2, 2);
    pickedBackground = corner ? corner->GetType() : 0;
    Click(&sheet, IDCANCEL);
  }});
  sheet.DoModal();
  // Corners go to the nearest multiple of 9 and the size is kept. Left 13 is nearer to 9, so both
  // sides move by -4; left 14 is nearer to 18 and they move by +4, giving 44 on the right. Top 4
  // goes to 0.
  EXPECT_EQ(a, CRect(9, 0, 36, 26));
  EXPECT_EQ(b, CRect(18, 0, 44, 26));
  EXPECT_EQ(picked, QVG_LEGEND);
  EXPECT_EQ(pickedBackground, QVG_BACKGROUND);
  EXPECT_EQ(script.Cancels(), 0);
}

TEST_F(Wizard, ConfigureTurnsTheStepsIntoTheConfigurationPages) {
  QVGraph chart;
  QVGWizSheet sheet(&chart, "Wizard");
  CString caption;
  std::vector<std::string> names;
  bool stepsGone = false, tracking = false, general = false;
  // Two steps are needed: the pages are exchanged after the click on Configure has been handled,
  // so the result can be read only when the sheet waits again.
  DialogScript script({[&](CWnd*) {
                         Click(&sheet, IDC_WIZ_NEXT);
                         Click(&sheet, IDC_WIZ_NEXT);
                         Click(sheet.FinishPage, IDC_WIZ_CONFIGURE);  // runs once the click is over
                       },
                       [&](CWnd*) {
                         caption = Caption(&sheet);
                         // The step pages' pointers must be null after the exchange, so that a
                         // test for null tells whether a step still exists.
                         stepsGone = !sheet.LayoutPage && !sheet.StandardChartPage && !sheet.FinishPage;
                         tracking = sheet.AllowTracking;
                         general = sheet.GetActivePage() == &sheet.MainPage;
                         names = ComboTexts(sheet.MainPage.ComponentCombo);
                         Click(&sheet, IDOK);
                       }});
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_TRUE(stepsGone);
  EXPECT_TRUE(tracking);
  EXPECT_TRUE(general);
  EXPECT_FALSE(sheet.WizardMode);
  // The names follow the order of the first layout, which puts the title before the display,
  // unlike FillChart.
  EXPECT_EQ(names, (std::vector<std::string>{"Background_A", "Title_B", "Display_C", "Legend_D"}));
  EXPECT_EQ(script.Cancels(), 0);
}

// Choosing the resource fill alone must not touch the component, as there is no name to load from
// yet. The fill type and the name are stored together on Apply.
TEST_F(Wizard, AResourceFillWaitsForItsName) {
  QVGraph chart;
  FillChart(chart);
  QVGWizSheet sheet(&chart, "Wizard");
  DWORD before = 0, afterChoice = 0, afterApply = 0;
  CString image;
  DialogScript script({[&](CWnd*) {
    sheet.SetActivePage(&sheet.FillPage);
    CFillStyle& fill = sheet.FillPage;
    auto* background = reinterpret_cast<QVGraphComponent*>(fill.ComponentCombo.GetItemData(0));
    before = background->GraphStyle.ComponentStyle & QVG_FILL_MASK;
    fill.CheckRadioButton(IDC_WIZ_FILL_NONE, IDC_WIZ_FILL_IMAGE, IDC_WIZ_FILL_NONE + QVGWF_RESOURCE);
    // Marking the radio button only changes its look; the click is what lets the page handle the
    // choice.
    Click(&fill, IDC_WIZ_FILL_NONE + QVGWF_RESOURCE);
    afterChoice = background->GraphStyle.ComponentStyle & QVG_FILL_MASK;
    fill.SetDlgItemText(IDC_WIZ_FILE_NAME, "PATTERN");
    Click(&sheet, ID_APPLY_NOW);
    afterApply = background->GraphStyle.ComponentStyle & QVG_FILL_MASK;
    image = background->GraphStyle.GetImage();
    Click(&sheet, IDCANCEL);
  }});
  sheet.DoModal();
  EXPECT_EQ(afterChoice, before);
  EXPECT_EQ(afterApply, 0x500u);
  EXPECT_STREQ(image, "PATTERN");
  EXPECT_EQ(script.Cancels(), 0);
}

TEST_F(Wizard, FontPageSetsTheTitleFont) {
  QVGraph chart;
  FillChart(chart);
  QVGWizSheet sheet(&chart, "Wizard");
  int style = 0, size = 0, justification = -1;
  CString face;
  BOOL backgroundFont = TRUE;
  DialogScript script({[&](CWnd*) {
    sheet.SetActivePage(&sheet.FontPage);
    CFontStyle& font = sheet.FontPage;
    // A background has no font, so the font controls must be disabled until another component is
    // selected.
    backgroundFont = font.GetDlgItem(IDC_WIZ_BOLD)->IsWindowEnabled();  // the background is selected
    sheet.CurrentComponent = 2;  // the legend
    sheet.OnComponentSelected();
    font.SetDlgItemText(IDC_WIZ_FACE_NAME, "Courier");
    font.SetDlgItemText(IDC_WIZ_SIZE, "14");
    font.CheckDlgButton(IDC_WIZ_BOLD, BST_CHECKED);
    font.CheckDlgButton(IDC_WIZ_UNDERLINE, BST_CHECKED);
    font.CheckRadioButton(IDC_WIZ_ALIGN_LEFT, IDC_WIZ_ALIGN_CENTER, IDC_WIZ_ALIGN_RIGHT);
    Click(&sheet, ID_APPLY_NOW);
    // Relies on the legend being a kind of QVGraphTitle, through which the font is read. The
    // stored pointer is a QVGraphComponent, so it is cast back to that type first.
    auto* legend = dynamic_cast<QVGraphTitle*>(reinterpret_cast<QVGraphComponent*>(font.ComponentCombo.GetItemData(2)));
    style = legend->GetFontStyle();
    size = legend->GetStoredFontSize();
    face = *legend->GetFaceName();
    justification = legend->GetJustification();
    Click(&sheet, IDCANCEL);
  }});
  sheet.DoModal();
  EXPECT_FALSE(backgroundFont);
  // Bold and underline were checked and nothing else, so exactly two bits are set.
  EXPECT_EQ(style, 0x05);
  EXPECT_EQ(size, 14);
  EXPECT_STREQ(face, "Courier");
  EXPECT_EQ(justification, 1);
  EXPECT_EQ(script.Cancels(), 0);
}

TEST_F(Wizard, TheChartViewsCommandBuildsItsChart) {
  CMultiDocTemplate tmpl(0, RUNTIME_CLASS(CGraphDoc), RUNTIME_CLASS(CFrameWnd), RUNTIME_CLASS(QVGraphView));
  tmpl.m_strDocStrings = "\nChart\nChart";
  auto* doc = static_cast<CGraphDoc*>(tmpl.OpenDocumentFile(nullptr, TRUE));
  ASSERT_NE(doc, nullptr);
  POSITION pos = doc->GetFirstViewPosition();
  CView* view = doc->GetNextView(pos);
  // A value of the document's own, which must survive the command: the wizard adds components but
  // leaves the data as they are.
  doc->m_graph.SetValue(0, 0, 42, 0);
  CString caption;
  DialogScript script({[&](CWnd* sheet) {
    caption = Caption(sheet);
    Click(sheet, IDC_WIZ_NEXT);
    Click(sheet, IDC_WIZ_NEXT);
    Click(sheet, IDC_WIZ_NEXT);
  }});
  // The command runs the sheet modally inside SendMessage, so the script has to exist already; the
  // call returns after its third Next.
  view->SendMessage(WM_COMMAND, ID_CHART_WIZARD, 0);
  EXPECT_STREQ(caption, "Select a layout for your chart");
  EXPECT_EQ(ComponentTypes(doc->m_graph), (std::vector<int>{QVG_BACKGROUND, QVG_TITLE, QVG_DISPLAY, QVG_LEGEND}));
  EXPECT_DOUBLE_EQ(doc->m_graph.GetValue(0, 0), 42);
  EXPECT_EQ(script.Cancels(), 0);
  // The template is a local object, so its documents are closed before it goes out of scope.
  tmpl.CloseAllDocuments(FALSE);
}

// The answer No to the question about candle data leads to the step line type. The second choice,
// a bubble type, must raise no question, which is why exactly one is expected.
TEST_F(Wizard, ACandleChartForOtherDataFallsBackToStepLines) {
  QVGraph chart;
  FillChart(chart);
  QVGWizSheet sheet(&chart, "Wizard");
  std::vector<CString> questions;
  auto previous = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
    questions.push_back(r.text);
    return IDNO;
  });
  DWORD stored = 0, bubble = 0;
  BOOL wholeShown = FALSE, wholeShownWithMaxSize = TRUE;
  CString shownType;
  DialogScript script({[&](CWnd*) {
    CMainPage& page = sheet.MainPage;
    sheet.CurrentComponent = 1;
    sheet.OnComponentSelected();
    auto* display = reinterpret_cast<QVGraphComponent*>(page.ComponentCombo.GetItemData(1));
    page.ChartTypeCombo.SetCurSel(page.ChartTypeCombo.FindStringExact(-1, "Candle chart style"));
    // Selecting a row from code does not notify the sheet, so the message for a changed type is
    // sent by hand.
    sheet.SendMessage(QVGWM_GRAPH_TYPE_CHANGED);
    stored = display->GraphStyle.Style & QVG_GRAPHTYPE_MASK;
    // Read back after the change, because the combo box must show the type that was stored, not
    // the one picked.
    page.ChartTypeCombo.GetLBText(page.ChartTypeCombo.GetCurSel(), shownType);
    page.ChartTypeCombo.SetCurSel(page.ChartTypeCombo.FindStringExact(-1, "Bubble Area"));
    sheet.SendMessage(QVGWM_GRAPH_TYPE_CHANGED);
    bubble = display->GraphStyle.Style & QVG_GRAPHTYPE_MASK;
    wholeShown = page.GetDlgItem(IDC_WIZ_WHOLE_INSIDE)->IsWindowVisible();
    page.CheckDlgButton(IDC_WIZ_USE_MAX_SIZE, BST_CHECKED);
    Click(&page, IDC_WIZ_USE_MAX_SIZE);
    // Using the maximum size hides the option again, so its visibility is read both before and
    // after the click.
    wholeShownWithMaxSize = page.GetDlgItem(IDC_WIZ_WHOLE_INSIDE)->IsWindowVisible();
    Click(&sheet, IDCANCEL);
  }});
  sheet.DoModal();
  SetMessageBoxHandler(previous);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(stored, 0x00240000u);
  EXPECT_STREQ(shownType, "Step chart line only");
  EXPECT_EQ(bubble, 0x002a0000u);
  EXPECT_TRUE(wholeShown);
  EXPECT_FALSE(wholeShownWithMaxSize);
  EXPECT_EQ(script.Cancels(), 0);
}

TEST_F(Wizard, MoveButtonsStopAtTheEndsOfTheList) {
  QVGraph chart;
  FillChart(chart);
  QVGWizSheet sheet(&chart, "Wizard");
  std::vector<int> afterDownAtEnd, afterUpAtTop, afterHead;
  DialogScript script({[&](CWnd*) {
    sheet.SetActivePage(&sheet.AdvancedPage);
    CAdvancedPage& misc = sheet.AdvancedPage;
    misc.ComponentList.SetCurSel(2);  // the row just above the placeholder
    Click(&misc, IDC_WIZ_MOVE_DOWN);
    // The placeholder is not a component, so row 2 is already the last place and moving down must
    // leave the chart unchanged.
    afterDownAtEnd = ComponentTypes(*sheet.WorkingGraph);
    misc.ComponentList.SetCurSel(0);
    Click(&misc, IDC_WIZ_MOVE_UP);
    afterUpAtTop = ComponentTypes(*sheet.WorkingGraph);
    // The selection is set again for every button, since a move may take it along. Row 2, the
    // legend, goes to the front and the other two keep their order.
    misc.ComponentList.SetCurSel(2);
    Click(&misc, IDC_WIZ_MOVE_HEAD);
    afterHead = ComponentTypes(*sheet.WorkingGraph);
    Click(&sheet, IDCANCEL);
  }});
  sheet.DoModal();
  const std::vector<int> original{QVG_BACKGROUND, QVG_DISPLAY, QVG_LEGEND};
  EXPECT_EQ(afterDownAtEnd, original);
  EXPECT_EQ(afterUpAtTop, original);
  EXPECT_EQ(afterHead, (std::vector<int>{QVG_LEGEND, QVG_BACKGROUND, QVG_DISPLAY}));
  EXPECT_EQ(script.Cancels(), 0);
}

TEST_F(Wizard, TrackerRectanglesSnapAndMoveTheTrackedComponent) {
  QVGraph chart;
  FillChart(chart);
  auto* legend = static_cast<QVGraphComponent*>(chart.GetComponentList()->GetTail());
  legend->SetMeasurement(QVG_PIXELS);
  QVGWizSheet sheet(&chart, "Wizard");
  CRect proposed(13, 4, 50, 33);
  CRect moved;
  CString leftShown;
  DialogScript script({[&](CWnd*) {
    QVGWizView* view = sheet.PreviewView;
    // The grid settings live on the Misc page and are set first, because the adjust message below
    // snaps by them.
    sheet.AdvancedPage.SnapToGrid = TRUE;
    sheet.AdvancedPage.GridWidth = 9;
    view->SendMessage(QVG_WM_TRACKER_ADJUST, 0, reinterpret_cast<LPARAM>(&proposed));
    auto* tracked = reinterpret_cast<QVGraphComponent*>(sheet.MainPage.ComponentCombo.GetItemData(2));
    // Puts the view into the state of a drag without using the mouse. The tracked component, the
    // flag and the current index must agree before the changed message is sent.
    view->TrackedComponent = tracked;
    view->Tracking = TRUE;
    sheet.CurrentComponent = 2;
    view->Tracker.m_rect = CRect(30, 40, 100, 90);
    // Takes the tracker's rectangle over into the component and refreshes the General page. 30 and
    // 40 are not multiples of 9, so the result also shows that nothing is snapped at this stage.
    view->SendMessage(QVG_WM_TRACKER_CHANGED);
    moved = CRect((int)tracked->GraphRect.Left, (int)tracked->GraphRect.Top, (int)tracked->GraphRect.Right,
                  (int)tracked->GraphRect.Bottom);
    sheet.MainPage.GetDlgItemText(IDC_WIZ_LEFT, leftShown);
    // Ends the drag that was set up by hand before the sheet is closed.
    view->StopTracking();
    Click(&sheet, IDCANCEL);
  }});
  sheet.DoModal();
  EXPECT_EQ(proposed, CRect(9, 0, 50, 33));  // only the top-left corner snaps
  EXPECT_EQ(moved, CRect(30, 40, 100, 90));
  EXPECT_STREQ(leftShown, "30");
  EXPECT_EQ(script.Cancels(), 0);
}

}  // namespace
