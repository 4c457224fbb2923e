/*
 * Runs the wizard around one working chart: OnInitDialog builds the preview, copies the caller's
 * chart through a memory archive and opens either the step-by-step pages or the configuration
 * pages. Component pointers tie the parts together. They are the item data of the component combos
 * on three pages and of the list on the advanced page, so adding, moving, renaming and deleting
 * must keep these and the chart's own component list in step. Messages from the pages apply edits
 * to the selected component and repaint the preview, or reload the pages when the selection
 * changes.
 */
#include "lxchart/ui/qvgwizsheet.h"

#include <cstdlib>

#include "lxchart/model/qvgraphcomponent.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/ui/cfinishpage.h"
#include "lxchart/ui/clayoutpage.h"
#include "lxchart/ui/cstandardchartpage.h"
#include "lxchart/ui/qvgwizview.h"
#include "lxchart/xml/ftrregistration.h"
#include "platform/core/file.h"
#include "platform/core/msgbox.h"

IMPLEMENT_DYNAMIC(QVGWizSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(QVGWizSheet, CPropertySheet)
  ON_MESSAGE(WM_SYSCOMMAND, OnSysCommand)
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_TIMER()
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(ID_APPLY_NOW, OnApply)
  ON_COMMAND(IDC_WIZ_NEXT, OnNext)
  ON_COMMAND(IDC_WIZ_BACK, OnBack)
  ON_COMMAND(IDC_WIZ_CONFIGURE, Configure)
  ON_MESSAGE(QVGWM_COMPONENT_SELECTED, OnComponentSelected)
  ON_MESSAGE(QVGWM_SETTINGS_CHANGED, OnSettingsChanged)
  ON_MESSAGE(QVGWM_GRAPH_TYPE_CHANGED, OnGraphTypeChanged)
  ON_MESSAGE(QVGWM_AXIS_TYPE_CHANGED, OnAxisTypeChanged)
  ON_MESSAGE(QVGWM_COMPONENT_RENAMED, OnComponentRenamed)
END_MESSAGE_MAP()

namespace {

// The system command of the close box.

CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// Position of the caption tips, shared by every wizard of the process.
int g_captionTip = 0;
// String resource ids, shown one after another in the sheet's caption by OnTimer.
const UINT kCaptionTips[] = {53674, 53675, 53676, 53677, 53678};

}  // namespace

QVGWizSheet::QVGWizSheet(QVGraph* callerGraph, LPCTSTR caption, CWnd* parent, UINT selectPage, int previewWidth,
                         int previewHeight, BOOL copyData)
    : CPropertySheet(caption, parent, selectPage),
      PreviewWidth(previewWidth),
      PreviewHeight(previewHeight),
      CallerGraph(callerGraph),
      CopyData(copyData) {
  // The order of the pages is a contract: ApplyPage takes index 0 as the main page, 1 as fill and
  // 2 as font. Configure adds them again in the same order. The pages are members of the sheet, so
  // removing them from the tab control does not destroy them.
  EnableStackedTabs(FALSE);
  AddPage(&MainPage);
  AddPage(&FillPage);
  AddPage(&FontPage);
  AddPage(&AdvancedPage);
}

QVGWizSheet::~QVGWizSheet() {
  // The view goes first because it holds a plain pointer to WorkingGraph, which is deleted last.
  // The wizard pages may be null here, either never created or already deleted by Configure.
  if (PreviewView && PreviewView->GetSafeHwnd()) PreviewView->DestroyWindow();
  delete PreviewView;
  delete LayoutPage;
  delete StandardChartPage;
  delete FinishPage;
  delete WorkingGraph;
}

BOOL QVGWizSheet::OnInitDialog() {
  BOOL result = CPropertySheet::OnInitDialog();
  WorkingGraph = CreateGraph();

  CRect window;
  GetWindowRect(&window);
  // The sheet grows by 400 pixels to make room for the preview on its right. The etched frame is
  // 396 wide, from W - 3 to W + 393, and deflating it by 3 on each side leaves 390 by H - 36 for
  // the view.
  const int W = window.Width(), H = window.Height();
  SetWindowPos(nullptr, 0, 0, W + 400, H, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  FrameRect.SetRect(W - 3, 3, W + 393, H - 27);
  PreviewFrame.Create("", WS_CHILD | WS_VISIBLE | SS_ETCHEDFRAME, FrameRect, this, IDC_WIZ_FRAME);
  FrameRect.DeflateRect(3, 3);
  // A zero in either dimension replaces both with the size of the visible frame, so UseScrollView
  // then has the same size with or without scrolling.
  if (PreviewWidth == 0 || PreviewHeight == 0) {
    PreviewWidth = FrameRect.Width();
    PreviewHeight = FrameRect.Height();
  }

  PreviewView = new QVGWizView;
  PreviewView->SetDataDrag(TRUE);
  // The view is given the working chart before its window is created, so it has a chart from its
  // first message on.
  PreviewView->m_pExternalGraph = WorkingGraph;
  PreviewView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, FrameRect, this,
                      IDC_WIZ_PREVIEW);
  PreviewView->SetScrollSizes(MM_TEXT, CSize(FrameRect.Width(), FrameRect.Height()));
  WorkingGraph->SetSurfaceRect(0, 0, FrameRect.Width(), FrameRect.Height(), TRUE);

  CenterWindow();
  // The tip control has to exist before InitConfigPages, which registers the tips of the
  // configuration pages through AddToolTips.
  ToolTips.Create(this);
  ToolTips.Activate(TRUE);

  // Dynamic data cannot go through the memory archive; the wizard then shows
  // demonstration values and leaves the caller's data alone.
  if (CallerGraph->IsDynamic()) CopyData = FALSE;
  // CopyData is part of the loop condition, so the search ends at the first dynamic group. The
  // cleared flag stays cleared and later also limits CommitGraph.
  for (int g = 0; CopyData && g < CallerGraph->GetGroupCount(); ++g) {
    QVGraphDataList* list = CallerGraph->GetGroup(g, TRUE);
    if (list && list->IsDynamic()) CopyData = FALSE;
  }
  CopyGraph(CallerGraph, WorkingGraph, CopyData);
  if (!CopyData) GenerateDemoData();

  InitConfigPages();
  // A chart with components is complete at this point, with InitConfigPages having filled the
  // pages. What follows sets up wizard mode for an empty chart.
  if (WorkingGraph->GetComponentList()->GetCount() > 0) return result;

  AllowTracking = FALSE;
  CurrentGraphType = 0x00010000;
  // Both buttons are created hidden and at a provisional place; MoveOnto later puts them over the
  // sheet's own Apply and OK buttons.
  NextButton.Create(Text(53610) + " > ", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, CRect(0, 0, 75, 23), this, IDC_WIZ_NEXT);
  BackButton.Create(Text(53611) + " < ", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, CRect(0, 0, 75, 23), this, IDC_WIZ_BACK);
  // A newly created button uses the system font, so the sheet's font is passed on to make the two
  // match the buttons around them.
  const WPARAM font = (WPARAM)SendMessage(WM_GETFONT);
  NextButton.SendMessage(WM_SETFONT, font, TRUE);
  BackButton.SendMessage(WM_SETFONT, font, TRUE);

  LoadLayouts("LAYOUT", QVG_TABLE_TYPE);

  // The layout page is added and activated before the four configuration pages are removed, so the
  // sheet is never left without a page. Activation also creates the page's window, which the
  // GetDlgItem calls for the tips below depend on.
  LayoutPage = new CLayoutPage;
  AddPage(LayoutPage);
  SetActivePage(LayoutPage);
  RemovePage(&MainPage);
  RemovePage(&FillPage);
  RemovePage(&FontPage);
  RemovePage(&AdvancedPage);
  if (CWnd* tabs = GetTabControl()) tabs->ShowWindow(SW_HIDE);
  ShowButton(IDOK, FALSE);
  ShowButton(ID_APPLY_NOW, FALSE);
  MoveOnto(NextButton, ID_APPLY_NOW);
  NextButton.ShowWindow(SW_SHOW);

  static const UINT tips[][2] = {{IDC_WIZ_BACKGROUND_COLOR, 53612}, {IDC_WIZ_TITLE_COLOR, 53613},
                                 {IDC_WIZ_DISPLAY_COLOR, 53614},    {IDC_WIZ_LEGEND_COLOR, 53615},
                                 {IDC_WIZ_NEXT_LAYOUTS, 53616},     {IDC_WIZ_PREV_LAYOUTS, 53617}};
  for (const auto& tip : tips)
    if (CWnd* control = LayoutPage->GetDlgItem((int)tip[0])) ToolTips.AddToolWindow(control, Text(tip[1]));
  SetWindowText(Text(53618));
  return result;
}

void QVGWizSheet::GenerateDemoData() {
  // Fills four groups of ten points with values from 0 to 149. Each point found again is annotated
  // with its own index and group, for example " (3, 1) " for point 3 of group 1.
  for (int g = 0; g < 4; ++g) {
    for (int i = 0; i < 10; ++i) {
      WorkingGraph->SetValue(i, g, rand() % 150, 0);
      CString text;
      text.Format(" (%d, %d) ", i, g);
      if (QVGraphData* item = WorkingGraph->FindDataItem(i, g)) item->SetAnnotationText(text, FALSE, 1);
    }
  }
}

// Fills the configuration pages from the working chart. It runs once from OnInitDialog and again
// from Configure; with an empty chart it leaves the pages alone and WizardMode as it was, and it
// starts the caption timer only outside wizard mode.
BOOL QVGWizSheet::InitConfigPages() {
  if (WorkingGraph->GetComponentList()->GetCount() > 0) {
    WizardMode = FALSE;
    // A property page gets its window when it is first activated. Visiting all four creates the
    // controls that the tips, combos and lists below need, and ending with the main page leaves it
    // in front.
    SetActivePage(&AdvancedPage);
    SetActivePage(&FontPage);
    SetActivePage(&FillPage);
    SetActivePage(&MainPage);
    AddToolTips();

    LoadStyleTable(&MainPage.MeasurementCombo, "MEASUREMENT", QVG_TABLE_TYPE);
    LoadStyleTable(&MainPage.BorderCombo, "BORDERSTYLE", QVG_TABLE_TYPE);
    LoadStyleTable(&MainPage.ShadowCombo, "SHADOWSTYLE", QVG_TABLE_TYPE);
    LoadGraphTypes("GRAPH_TYPES", QVG_TABLE_TYPE);
    FillCustomGraphTypes(&MainPage.ChartTypeCombo);
    LoadStyleTable(&MainPage.LegendStyleCombo, "LEGENDSTYLE", QVG_TABLE_TYPE);
    LoadStyleTable(&MainPage.KeyStyleCombo, "KEYSTYLE", QVG_TABLE_TYPE);

    // The item data is the runtime class of the component kind, from which AddComponent later
    // creates the object.
    for (const QVGComponentTypeEntry& entry : g_componentTypeTable)
      AdvancedPage.ChoiceCombo.AddItem(Text(entry.TypeNameId), reinterpret_cast<DWORD_PTR>(entry.RuntimeClass));
    FillCustomComponentChoices(&AdvancedPage.ChoiceCombo);
    AdvancedPage.ChoiceCombo.SetCurSel(0);

    CObList* components = WorkingGraph->GetComponentList();
    BOOL first = TRUE;
    for (POSITION pos = components->GetHeadPosition(); pos;) {
      auto* component = static_cast<QVGraphComponent*>(components->GetNext(pos));
      // The name is made before the component enters the combo, since MakeComponentName looks
      // there for duplicates and would otherwise find the component itself.
      CString name = MakeComponentName(component);
      auto data = reinterpret_cast<DWORD_PTR>(component);
      MainPage.ComponentCombo.AddItem(name, data);
      FillPage.ComponentCombo.AddItem(name, data);
      FontPage.ComponentCombo.AddItem(name, data);
      AdvancedPage.ComponentList.AddItem(name, data);
      // Each component is listed, but only the first is selected and loaded into the pages.
      if (!first) continue;
      first = FALSE;
      CurrentComponent = 0;
      SelectInCombos(0);
      MainPage.EnableControls(CanEditComponent(component));
      FillPage.EnableControls(CanEditFill(component));
      FontPage.EnableControls(CanEditFont(component));
      LoadMainPage(component);
      LoadFillPage(component);
      LoadFontPage(component);
      MainPage.UpdateData(FALSE);
      FillPage.UpdateData(FALSE);
      FontPage.UpdateData(FALSE);
    }
    SetActivePage(&MainPage);
    // The blank last row with null data is a drop target for moving a component to the end.
    // InitNewComponent inserts above it, and DeleteComponent counts on it when it tests for an
    // empty chart.
    AdvancedPage.ComponentList.AddItem(" ", 0);
  }
  if (!WizardMode) TimerId = (UINT)SetTimer(IDT_WIZ_CAPTION_TIP, 3000, nullptr);
  return TRUE;
}

// Copies by serialising into memory and reading back, so the two charts share no component
// objects. With data the whole chart is written and the target reset; without, only the components
// are replaced and the target keeps its own data. Both archives must use the same choice, because
// the two formats are read by different functions.
void QVGWizSheet::CopyGraph(QVGraph* from, QVGraph* to, BOOL withData) {
  CMemFile memory(1024);
  {
    CArchive store(&memory, CArchive::store, 4096);
    if (withData)
      from->Serialize(store);
    else
      from->SerializeComponents(store);
    // Closing flushes the archive's buffer into the memory file, which has to be complete before
    // it is rewound and read.
    store.Close();
  }
  if (withData)
    to->ResetChart();
  else
    to->RemoveAllComponents();
  memory.SeekToBegin();
  {
    CArchive load(&memory, CArchive::load, 4096);
    if (withData)
      to->Serialize(load);
    else
      to->SerializeComponents(load);
    load.Close();
  }
  CObList* components = to->GetComponentList();
  // The components just loaded are attached to the target chart, as their parent must be the chart
  // that now holds them.
  for (POSITION pos = components->GetHeadPosition(); pos;)
    static_cast<QVGraphComponent*>(components->GetNext(pos))->SetParent(to);
}

// Data goes back only if it was copied in the first place. When CopyData is off the working chart
// holds demonstration values, and those must not replace the caller's data, whatever the argument
// says.
void QVGWizSheet::CommitGraph(BOOL withData) { CopyGraph(WorkingGraph, CallerGraph, withData && CopyData); }

QVGraph* QVGWizSheet::CreateGraph() { return new QVGraph; }

BOOL QVGWizSheet::CanEditComponent(QVGraphComponent*) { return TRUE; }
BOOL QVGWizSheet::CanEditFill(QVGraphComponent*) { return TRUE; }
BOOL QVGWizSheet::CanEditFont(QVGraphComponent* component) { return component->GetType() != QVG_BACKGROUND; }

void QVGWizSheet::FillCustomChartTypes(CListBox*) {}
void QVGWizSheet::OnLayoutsLoaded(QVGLayoutList*) {}
void QVGWizSheet::FillCustomAxisTypes(CComboBox*, int) {}
void QVGWizSheet::FillCustomGraphTypes(CComboBox*) {}
void QVGWizSheet::ApplyCustomAxisType(QVGraphComponent*, int) {}
void QVGWizSheet::ApplyCustomGraphType(QVGraphComponent*, int) {}
void QVGWizSheet::FillCustomComponentChoices(CComboBox*) {}

void QVGWizSheet::FillChartTypeList(CListBox* list) {
  QVGFillListFromGraphTypes(list, "GRAPH_TYPES", QVG_TABLE_TYPE);
  FillCustomChartTypes(list);
}

void QVGWizSheet::LoadLayouts(LPCSTR name, LPCSTR type) {
  QVGLoadLayoutTable(name, type, Layouts);
  OnLayoutsLoaded(&Layouts);
}

void QVGWizSheet::LoadStyleTable(CComboBox* combo, LPCSTR name, LPCSTR type) {
  QVGFillComboFromCodeTable(combo, name, type);
}

void QVGWizSheet::LoadGraphTypes(LPCSTR name, LPCSTR type) {
  QVGFillComboFromGraphTypes(&MainPage.ChartTypeCombo, name, type);
}

void QVGWizSheet::FillAxisTypes() {
  // The item data of the chosen chart type supplies both the code and the keyword that names its
  // axis table. With no selection, or an item without data, the axis combo stays as it is.
  int selected = MainPage.ChartTypeCombo.GetCurSel();
  if (selected < 0) return;
  auto* item = reinterpret_cast<QVGGraphTypeItem*>(MainPage.ChartTypeCombo.GetItemData(selected));
  if (!item) return;
  // Only codes up to 0x00320000 whose low 16 bits are zero have a table loaded: 0x00010000 passes,
  // 0x00010001 does not. The hook for derived wizards is called with either kind of code.
  if (item->Code >= 0 && item->Code <= 0x00320000 && (item->Code & 0xFFFF) == 0)
    LoadStyleTable(&MainPage.AxisCombo, item->Keyword, QVG_TABLE_TYPE);
  FillCustomAxisTypes(&MainPage.AxisCombo, item->Code);
}

void QVGWizSheet::ShowScopeControls(BOOL show) {
  static const int ids[] = {IDC_WIZ_SCOPE_BOX, 21809, 21810, 21811, 21812,
                            IDC_WIZ_MAXI,      IDC_WIZ_MING, IDC_WIZ_MAXG, IDC_WIZ_MINI};
  for (int id : ids) MainPage.ShowControl(id, show);
}

void QVGWizSheet::UseScrollView(BOOL use) {
  // Scrolling uses the requested preview size, otherwise the chart is fitted to the frame. The
  // view's scroll range and the chart's surface must get the same size, and tracking is stopped
  // because its positions belong to the old one.
  CSize size = use ? CSize(PreviewWidth, PreviewHeight) : CSize(FrameRect.Width(), FrameRect.Height());
  if (PreviewView) PreviewView->SetScrollSizes(MM_TEXT, size);
  WorkingGraph->SetSurfaceRect(0, 0, size.cx, size.cy, TRUE);
  if (PreviewView) PreviewView->StopTracking();
  RepaintPreview();
}

void QVGWizSheet::RepaintPreview() {
  if (PreviewView && PreviewView->GetSafeHwnd()) PreviewView->Invalidate(FALSE);
}

void QVGWizSheet::AddToolTips() {
  struct Tip {
    CWnd* page;
    int id;
    UINT text;
  };
  // The page is part of each entry because the same control id occurs on several pages, as
  // IDC_WIZ_COMPONENT does on three. A control that is not found is passed over.
  const Tip tips[] = {
      {&MainPage, IDC_WIZ_COMPONENT, 53623},      {&FillPage, IDC_WIZ_COMPONENT, 53623},
      {&FontPage, IDC_WIZ_COMPONENT, 53623},      {&MainPage, IDC_WIZ_MEASURE, 53624},
      {&MainPage, IDC_WIZ_BORDER, 53625},         {&MainPage, IDC_WIZ_SHADOW, 53626},
      {&MainPage, IDC_WIZ_LEFT, 53627},           {&MainPage, IDC_WIZ_RIGHT, 53628},
      {&MainPage, IDC_WIZ_TOP, 53629},            {&MainPage, IDC_WIZ_BOTTOM, 53630},
      {&MainPage, IDC_WIZ_MINI, 53631},           {&MainPage, IDC_WIZ_MAXI, 53632},
      {&MainPage, IDC_WIZ_MING, 53633},           {&MainPage, IDC_WIZ_MAXG, 53634},
      {&MainPage, IDC_WIZ_CHART_TYPE, 53635},     {&MainPage, IDC_WIZ_AXIS_TYPE, 53636},
      {&MainPage, IDC_WIZ_SHOW_ZERO, 53637},      {&MainPage, IDC_WIZ_RELATIVE_INDEX, 53638},
      {&MainPage, IDC_WIZ_XGRID, 53639},          {&MainPage, IDC_WIZ_YGRID, 53640},
      {&MainPage, IDC_WIZ_XTICKS, 53641},         {&MainPage, IDC_WIZ_YTICKS, 53642},
      {&MainPage, IDC_WIZ_USE_MAX_SIZE, 53668},   {&MainPage, IDC_WIZ_MAX_SIZE, 53669},
      {&MainPage, IDC_WIZ_WHOLE_INSIDE, 53670},   {&MainPage, IDC_WIZ_LEGEND_STYLE, 53643},
      {&MainPage, IDC_WIZ_KEY_STYLE, 53644},      {&MainPage, IDC_WIZ_KEY_FIRST, 53645},
      {&MainPage, IDC_WIZ_ROWS, 53646},           {&MainPage, IDC_WIZ_COLUMNS, 53647},
      {&MainPage, IDC_WIZ_KEY_SIZE, 53648},       {&MainPage, IDC_WIZ_PANEL_BODY, 53649},
      {&MainPage, IDC_WIZ_PANEL_TITLE, 53650},    {&MainPage, IDC_WIZ_USE_TITLE, 53651},
      {&MainPage, IDC_WIZ_BODY_RESIZE, 53652},    {&MainPage, IDC_WIZ_ORIENT_BOX, 53653},
      {&MainPage, IDC_WIZ_CHART_TITLE, 53654},    {&AdvancedPage, IDC_WIZ_ADD, 53655},
      {&AdvancedPage, IDC_WIZ_CHOICE, 53656},     {&AdvancedPage, IDC_WIZ_ORDER, 53657},
      {&AdvancedPage, IDC_WIZ_USE_SCROLLVIEW, 53658}, {&AdvancedPage, IDC_WIZ_SHOW_CONTENT, 53659},
      {&AdvancedPage, IDC_WIZ_SHOW_GRID, 53660},  {&AdvancedPage, IDC_WIZ_SNAP, 53661},
      {&AdvancedPage, IDC_WIZ_GRID_WIDTH, 53662}, {&AdvancedPage, IDC_WIZ_MOVE_HEAD, 53663},
      {&AdvancedPage, IDC_WIZ_MOVE_UP, 53664},    {&AdvancedPage, IDC_WIZ_MOVE_DOWN, 53665},
      {&AdvancedPage, IDC_WIZ_MOVE_END, 53666},   {&AdvancedPage, IDC_WIZ_DELETE, 53667},
  };
  for (const Tip& tip : tips)
    if (CWnd* control = tip.page->GetDlgItem(tip.id)) ToolTips.AddToolWindow(control, Text(tip.text));
}

void QVGWizSheet::ShowButton(int id, BOOL show) {
  if (CWnd* button = GetDlgItem(id)) button->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void QVGWizSheet::MoveOnto(CWnd& window, int id) {
  CWnd* place = GetDlgItem(id);
  if (!place || !window.GetSafeHwnd()) return;
  // GetWindowRect answers in screen coordinates, while MoveWindow on a child window expects the
  // client coordinates of its parent, the sheet.
  CRect r;
  place->GetWindowRect(&r);
  ScreenToClient(&r);
  window.MoveWindow(&r);
}

// Callers remove the previous page after this call, not before, so there is an active page at
// every moment of the change.
void QVGWizSheet::ActivatePage(CPropertyPage* page) {
  AddPage(page);
  SetActivePage(page);
}

// Goes from layout to standard chart to finish, choosing the step by the active page. Pages are
// created on first use and kept for going back; on the finish page the button acts as OK.
void QVGWizSheet::OnNext() {
  CPropertyPage* active = GetActivePage();
  if (LayoutPage && active == LayoutPage) {
    MoveOnto(BackButton, IDOK);
    BackButton.ShowWindow(SW_SHOW);
    if (!StandardChartPage) StandardChartPage = new CStandardChartPage;
    ActivatePage(StandardChartPage);
    RemovePage(LayoutPage);
    // The list is filled after activation, when its window exists, and emptied first so that a
    // repeated visit does not list the types twice.
    StandardChartPage->ChartList.ResetContent();
    FillChartTypeList(&StandardChartPage->ChartList);
    SetWindowText(Text(53619));
  } else if (StandardChartPage && active == StandardChartPage) {
    if (!FinishPage) FinishPage = new CFinishPage;
    ActivatePage(FinishPage);
    RemovePage(StandardChartPage);
    NextButton.SetWindowText(Text(53620));
    SetWindowText(Text(53679));
  } else if (FinishPage && active == FinishPage) {
    OnOK();
  }
}

void QVGWizSheet::OnBack() {
  CPropertyPage* active = GetActivePage();
  if (StandardChartPage && active == StandardChartPage) {
    ActivatePage(LayoutPage);
    RemovePage(StandardChartPage);
    BackButton.ShowWindow(SW_HIDE);
    SetWindowText(Text(53618));
  } else if (FinishPage && active == FinishPage) {
    // Undoes the step to the finish page: the chart list is filled anew and the Next button gets
    // its forward caption back, which OnNext had replaced.
    ActivatePage(StandardChartPage);
    RemovePage(FinishPage);
    StandardChartPage->ChartList.ResetContent();
    FillChartTypeList(&StandardChartPage->ChartList);
    NextButton.SetWindowText(Text(53610) + " >");
    ShowButton(IDOK, FALSE);
    MoveOnto(BackButton, IDOK);
    SetWindowText(Text(53619));
  }
}

// Leaves the wizard steps for the configuration pages, and is accepted only from the finish page.
void QVGWizSheet::Configure() {
  if (!FinishPage || GetActivePage() != FinishPage) return;
  AddPage(&MainPage);
  AddPage(&FillPage);
  AddPage(&FontPage);
  AddPage(&AdvancedPage);
  SetActivePage(&MainPage);
  RemovePage(FinishPage);
  // The layout and standard chart pages left the sheet in OnNext and the finish page on the line
  // above, so the sheet no longer refers to the objects deleted here. The null pointers keep
  // OnNext and OnBack from matching a page that is gone.
  delete LayoutPage;
  delete StandardChartPage;
  delete FinishPage;
  LayoutPage = nullptr;
  StandardChartPage = nullptr;
  FinishPage = nullptr;
  SetWindowText(Text(53680));
  BackButton.ShowWindow(SW_HIDE);
  NextButton.ShowWindow(SW_HIDE);
  if (CWnd* tabs = GetTabControl()) tabs->ShowWindow(SW_SHOW);
  if (CWnd* ok = GetDlgItem(IDOK)) {
    ok->SetWindowText(Text(53622));
    ok->ShowWindow(SW_SHOW);
  }
  ShowButton(ID_APPLY_NOW, TRUE);
  // The index is cleared first; InitConfigPages sets it to 0 if the chart has a component to show.
  CurrentComponent = -1;
  InitConfigPages();
  RepaintPreview();
  AllowTracking = TRUE;
}

void QVGWizSheet::OnOK() {
  CPropertyPage* active = GetActivePage();
  // From the finish page the sheet ends with IDOK directly, as there are no controls to apply. On
  // another page while WizardMode is set, OK counts as cancelling; in configuration mode the
  // active page's values are applied first.
  if (!FinishPage || active != FinishPage) {
    if (WizardMode) {
      EndDialog(IDCANCEL);
      return;
    }
    if (active) active->UpdateData(TRUE);
    ApplyPage(GetActiveIndex());
  }
  EndDialog(IDOK);
}

void QVGWizSheet::OnApply() {
  CPropertyPage* active = GetActivePage();
  if (!active) return;
  // UpdateData moves the controls' values into the page's members before ApplyPage hands them to
  // the component.
  active->UpdateData(TRUE);
  ApplyPage(GetActiveIndex());
  RepaintPreview();
  active->SetModified(FALSE);
}

// Turns a combo row into its component. An index outside the rows, including the -1 of an empty
// selection, gives null, which the callers test for.
QVGraphComponent* QVGWizSheet::ComboComponent(QVGComboBox& combo, int index) {
  if (index < 0 || index >= combo.GetCount()) return nullptr;
  return reinterpret_cast<QVGraphComponent*>(combo.GetItemData(index));
}

void QVGWizSheet::ApplyPage(int index) {
  QVGraphComponent* component = nullptr;
  switch (index) {
    case 0:
      if ((component = ComboComponent(MainPage.ComponentCombo, MainPage.ComponentCombo.GetCurSel()))) ApplyMainPage(component);
      break;
    case 1:
      if ((component = ComboComponent(FillPage.ComponentCombo, FillPage.ComponentCombo.GetCurSel()))) ApplyFillPage(component);
      break;
    case 2:
      if ((component = ComboComponent(FontPage.ComponentCombo, FontPage.ComponentCombo.GetCurSel()))) ApplyFontPage(component);
      break;
    // The advanced page has no values to apply; its commands change the chart directly.
    default:
      break;
  }
}

void QVGWizSheet::SelectInCombos(int index) {
  MainPage.ComponentCombo.SetCurSel(index);
  FillPage.ComponentCombo.SetCurSel(index);
  FontPage.ComponentCombo.SetCurSel(index);
}

LRESULT QVGWizSheet::OnComponentSelected(WPARAM, LPARAM) {
  // CurrentComponent decides, not the combo's own selection. The three pages are reloaded from
  // that one component and their combos set to its index, so they show the same component
  // whichever page is opened next.
  QVGraphComponent* component = ComboComponent(MainPage.ComponentCombo, CurrentComponent);
  if (CurrentComponent < 0 || !component) return 0;
  MainPage.EnableControls(CanEditComponent(component));
  LoadMainPage(component);
  MainPage.UpdateData(FALSE);
  MainPage.ComponentCombo.SetCurSel(CurrentComponent);
  FillPage.EnableControls(CanEditFill(component));
  LoadFillPage(component);
  FillPage.UpdateData(FALSE);
  FillPage.StartSwatch.Invalidate();
  FillPage.EndSwatch.Invalidate();
  FillPage.ComponentCombo.SetCurSel(CurrentComponent);
  FontPage.EnableControls(CanEditFont(component));
  LoadFontPage(component);
  FontPage.UpdateData(FALSE);
  FontPage.Swatch.Invalidate();
  FontPage.ComponentCombo.SetCurSel(CurrentComponent);
  return 0;
}

LRESULT QVGWizSheet::OnSettingsChanged(WPARAM, LPARAM) {
  ApplyPage(GetActiveIndex());
  RepaintPreview();
  return 0;
}

LRESULT QVGWizSheet::OnGraphTypeChanged(WPARAM, LPARAM) {
  QVGraphComponent* component = ComboComponent(MainPage.ComponentCombo, MainPage.ComponentCombo.GetCurSel());
  if (!component) return 0;
  // The axis types depend on the chart type, so the old list is dropped and refilled. The entry
  // with data 0x01000000 is then selected before the page is applied, so that the component is not
  // given a choice from the old list.
  MainPage.AxisCombo.ResetContent();
  FillAxisTypes();
  MainPage.AxisCombo.SelectByData(0x01000000);
  ApplyMainPage(component);
  RepaintPreview();
  return 0;
}

LRESULT QVGWizSheet::OnAxisTypeChanged(WPARAM, LPARAM) {
  if (QVGraphComponent* component = ComboComponent(MainPage.ComponentCombo, MainPage.ComponentCombo.GetCurSel())) {
    ApplyMainPage(component);
    RepaintPreview();
  }
  return 0;
}

LRESULT QVGWizSheet::OnComponentRenamed(WPARAM, LPARAM lParam) {
  QVGraphComponent* component = ComboComponent(MainPage.ComponentCombo, CurrentComponent);
  if (!component || !lParam) return 0;
  CString name(reinterpret_cast<const char*>(lParam));
  // The component takes the new name only if the main page's combo accepted it. The selection is
  // set again after each rename, and the list on the advanced page follows last.
  if (MainPage.ComponentCombo.RenameItem(CurrentComponent, name)) component->GraphStyle.ObjectName = name;
  MainPage.ComponentCombo.SetCurSel(CurrentComponent);
  FillPage.ComponentCombo.RenameItem(CurrentComponent, name);
  FillPage.ComponentCombo.SetCurSel(CurrentComponent);
  FontPage.ComponentCombo.RenameItem(CurrentComponent, name);
  FontPage.ComponentCombo.SetCurSel(CurrentComponent);
  OnComponentSelected();
  AdvancedPage.ComponentList.RenameItem(CurrentComponent, name);
  return 0;
}

CString QVGWizSheet::NextNameSuffix() {
  // Counts in the first character and grows at the front. The starting value, the character before
  // 'A', gives "A", then "B" up to "Z"; "Z" becomes "AZ", then "BZ", and "ZZ" becomes "AZZ". An
  // empty suffix also gives "A".
  const std::string& old = NameSuffix.str();
  std::string next;
  next.reserve(old.size() + 1);
  if (old.empty() || old[0] == 'Z') next.push_back('A');
  if (!old.empty() && old[0] != 'Z') next.push_back((char)(old[0] + 1));
  if (!old.empty()) next.append(old, old[0] == 'Z' ? 0 : 1, std::string::npos);
  NameSuffix = CString(std::move(next));
  return NameSuffix;
}

CString QVGWizSheet::MakeComponentName(QVGraphComponent* component) {
  CString name = component->GraphStyle.ObjectName;
  name.TrimLeft(' ');
  if (!name.IsEmpty()) {
    // A name already in the combo gets a suffix for display only, and the component's stored name
    // is unchanged. A blank name is replaced by the text for the component's type plus a suffix,
    // and that one is stored in the component.
    if (MainPage.ComponentCombo.FindStringExact(-1, name) >= 0) return name + "_" + NextNameSuffix();
    return name;
  }
  name = Text((UINT)component->GetType()) + "_" + NextNameSuffix();
  component->GraphStyle.ObjectName = name;
  return name;
}

void QVGWizSheet::InitNewComponent(const char* name, QVGraphComponent* component) {
  // The count is taken before the combos grow. Zero means the pages were showing no component, so
  // the new one must be selected and loaded, which also enables the controls.
  const int before = MainPage.ComponentCombo.GetCount();
  component->SetMeasurement(QVG_PIXELS);
  component->SetRect(10, 10, FrameRect.Width() / 2, FrameRect.Height() / 2);
  WorkingGraph->AddComponent(component);
  CString full = CString(name) + "_" + NextNameSuffix();
  component->GraphStyle.ObjectName = full;
  auto data = reinterpret_cast<DWORD_PTR>(component);
  MainPage.ComponentCombo.AddItem(full, data);
  FillPage.ComponentCombo.AddItem(full, data);
  FontPage.ComponentCombo.AddItem(full, data);
  if (before == 0) {
    SelectInCombos(0);
    CurrentComponent = 0;
    OnComponentSelected();
  }
  // New rows go above the blank last row: with three components there are four rows, so the new
  // one is inserted at index 3. An empty list would give -1, which is raised to 0.
  int placeholder = AdvancedPage.ComponentList.GetCount() - 1;
  if (placeholder < 0) placeholder = 0;
  int row = AdvancedPage.ComponentList.InsertString(placeholder, full);
  if (row >= 0) AdvancedPage.ComponentList.SetItemData(row, data);
}

void QVGWizSheet::AddComponent() {
  int selected = AdvancedPage.ChoiceCombo.GetCurSel();
  if (selected < 0) return;
  CString text;
  AdvancedPage.ChoiceCombo.GetLBText(selected, text);
  if (AfxMessageBox(Text(53601) + "\n" + text, MB_YESNO) != IDYES) return;
  auto* kind = reinterpret_cast<CRuntimeClass*>(AdvancedPage.ChoiceCombo.GetItemData(selected));
  CObject* object = kind ? kind->CreateObject() : nullptr;
  // The created object is used only if it really is a chart component; one of another kind is
  // deleted here, since nothing else owns it.
  auto* component = dynamic_cast<QVGraphComponent*>(object);
  if (!component) {
    delete object;
    return;
  }
  InitNewComponent(text, component);
  RepaintPreview();
}

void QVGWizSheet::MoveComponent(int from, int to) {
  QVGDragListBox& list = AdvancedPage.ComponentList;
  const int rows = list.GetCount();
  if (from < 0 || from >= rows || to < 0 || to >= rows) return;
  auto* a = reinterpret_cast<QVGraphComponent*>(list.GetItemData(from));
  auto* b = reinterpret_cast<QVGraphComponent*>(list.GetItemData(to));
  CObList* components = WorkingGraph->GetComponentList();
  // The blank row has null data, so dragging it finds no position and changes nothing.
  POSITION at = a ? components->Find(a) : nullptr;
  if (!at) return;
  // Dropping on the blank last row moves the component to the tail. Otherwise it goes in front of
  // the component at the target row: with A, B, C, moving row 0 to row 2 gives B, A, C.
  if (to == rows - 1) {
    components->RemoveAt(at);
    components->AddTail(a);
  } else {
    // The target is looked up before anything is removed, so a failed search leaves the chart's
    // list whole.
    POSITION before = b ? components->Find(b) : nullptr;
    if (!before) return;
    components->RemoveAt(at);
    components->InsertBefore(before, a);
  }
  for (QVGComboBox* combo : {&MainPage.ComponentCombo, &FillPage.ComponentCombo, &FontPage.ComponentCombo}) {
    // Moving shifts the indexes, so the selection is remembered by component pointer and restored
    // from it. CurrentComponent is then read back from the main page's combo.
    DWORD_PTR selected = combo->GetSelectedData();
    combo->MoveItem(from, to);
    combo->SelectByData(selected);
  }
  CurrentComponent = MainPage.ComponentCombo.GetCurSel();
  RepaintPreview();
}

void QVGWizSheet::DeleteComponent() {
  QVGDragListBox& list = AdvancedPage.ComponentList;
  if (MainPage.ComponentCombo.GetCount() == 0) return;
  int row = list.GetCurSel();
  if (row < 0) return;
  auto* component = reinterpret_cast<QVGraphComponent*>(list.GetItemData(row));
  if (!component) return;
  CString rowText;
  list.GetText(row, rowText);
  int type = component->GetType();
  // Labels, label blocks and compound displays are confirmed with a different question from the
  // other kinds.
  UINT question = (type == QVG_LABEL || type == QVG_LABELBLOCK || type == QVG_COMPOUNDDISPLAY) ? 53602 : 53600;
  if (AfxMessageBox(Text(question) + "\n" + rowText, MB_YESNO) != IDYES) return;

  auto data = reinterpret_cast<DWORD_PTR>(component);
  // The component leaves the combos and the list, and the pages are reloaded from another one,
  // before the object is deleted. In the reverse order the pages could still reach it through
  // their item data.
  MainPage.ComponentCombo.DeleteByData(data);
  FillPage.ComponentCombo.DeleteByData(data);
  FontPage.ComponentCombo.DeleteByData(data);
  list.DeleteByData(data);
  // Fewer than two rows means that only the blank row is left. The pages are then disabled;
  // otherwise the first component is selected.
  if (list.GetCount() < 2) {
    CurrentComponent = -1;
    MainPage.ComponentCombo.ResetContent();
    FillPage.ComponentCombo.ResetContent();
    FontPage.ComponentCombo.ResetContent();
    MainPage.EnableControls(FALSE);
    FillPage.EnableControls(FALSE);
    FontPage.EnableControls(FALSE);
  } else {
    CurrentComponent = 0;
    SelectInCombos(0);
    OnComponentSelected();
  }
  CObList* components = WorkingGraph->GetComponentList();
  // Taking the component out of the chart's list also ends the chart's hold on it, so it is
  // deleted here.
  if (POSITION at = components->Find(component)) {
    components->RemoveAt(at);
    delete component;
  }
  RepaintPreview();
}

// Closing from the system menu or the close box asks first; only No closes,
// and then nothing is committed.
LRESULT QVGWizSheet::OnSysCommand(WPARAM wParam, LPARAM) {
  // Windows uses the low four bits of the command internally, so they are masked off before the
  // comparison.
  if ((wParam & 0xFFF0) == SC_CLOSE) {
    OnClose();
    return 0;
  }
  return Default();
}

void QVGWizSheet::OnClose() {
  if (AfxMessageBox(53604, MB_YESNO) == IDNO) EndDialog(IDCANCEL);
}

void QVGWizSheet::OnTimer(UINT_PTR id) {
  if (id == TimerId && TimerId != 0) {
    CString caption("Chart Wizard: ");
    caption += Text(kCaptionTips[g_captionTip]);
    // The index wraps after the fifth text: 4 + 1 modulo 5 is 0.
    g_captionTip = (g_captionTip + 1) % (int)(sizeof(kCaptionTips) / sizeof(kCaptionTips[0]));
    SetWindowText(caption);
  }
  Default();
}

void QVGWizSheet::OnDestroy() {
  // The timer belongs to the window, so it is stopped while the handle still exists. A zero
  // TimerId makes OnTimer ignore a tick that arrives late.
  if (TimerId) KillTimer(TimerId);
  TimerId = 0;
  CPropertySheet::OnDestroy();
}
