/*
 * Shows the sheet's layouts as pages of small previews and rebuilds the working chart from the one
 * that is clicked. The sheet holds the layout table, the index of the first layout shown and the
 * chart, while the tiles hold the chosen colours. Each refresh of the previews also selects the
 * first tile, so opening the page, paging and choosing a colour all end in a rebuild. The tiles
 * are bound by the data exchange, which must run before they are filled.
 */
#include "lxchart/ui/clayoutpage.h"

#include "lxchart/components/qvgraphbackground.h"
#include "lxchart/components/qvgraphlegend.h"
#include "lxchart/components/qvgraphtitle.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/ui/qvgwizsheet.h"
#include "lxchart/ui/qvgwizview.h"
#include "lxchart/ui/wizardheading.h"

IMPLEMENT_DYNCREATE(CLayoutPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CLayoutPage, CPropertyPage)
  ON_CONTROL_RANGE(STN_CLICKED, IDC_WIZ_TILE_FIRST, IDC_WIZ_TILE_LAST, OnLayoutClicked)
  ON_CONTROL_RANGE(STN_CLICKED, IDC_WIZ_BACKGROUND_COLOR, IDC_WIZ_LEGEND_COLOR, OnChooseLayoutColor)
  ON_BN_CLICKED(IDC_WIZ_PREV_LAYOUTS, OnPrevLayouts)
  ON_BN_CLICKED(IDC_WIZ_NEXT_LAYOUTS, OnNextLayouts)
  ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

}  // namespace

CLayoutPage::CLayoutPage() : CPropertyPage(IDD_WIZ_LAYOUT) {}

QVGWizSheet* CLayoutPage::Wizard() const { return dynamic_cast<QVGWizSheet*>(GetParent()); }

void CLayoutPage::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  // Binds in reverse: with six tiles, Tiles[0] gets the last control and Tiles[5] the first.
  // Tile(n) undoes this, so code that means a screen position should go through it.
  for (int i = 0; i < QVG_LAYOUT_TILES; ++i) DDX_Control(dx, IDC_WIZ_TILE_LAST - i, Tiles[i]);
}

BOOL CLayoutPage::OnInitDialog() {
  BOOL result = CPropertyPage::OnInitDialog();
  // The base call has to come first, because its data exchange attaches the tiles that are filled
  // here.
  UpdatePreviews();
  QVGWizSheet* sheet = Wizard();
  const int count = sheet ? (int)sheet->Layouts.GetSize() : 0;
  const int first = sheet ? sheet->FirstLayout : 0;
  // With 14 layouts, a first index of 0 or 6 leaves more to show, since 6 and 12 are below 14. At
  // 12 the sum is 18 and the button goes off.
  if (CWnd* more = GetDlgItem(IDC_WIZ_NEXT_LAYOUTS)) more->EnableWindow(first + QVG_LAYOUT_TILES < count);
  if (CWnd* less = GetDlgItem(IDC_WIZ_PREV_LAYOUTS)) less->EnableWindow(first != 0);
  return result;
}

void CLayoutPage::UpdatePreviews() {
  QVGWizSheet* sheet = Wizard();
  if (!sheet) return;
  for (int n = 0; n < QVG_LAYOUT_TILES; ++n) {
    QVGStatic& tile = Tile(n);
    const int index = sheet->FirstLayout + n;
    if (index >= 0 && index < sheet->Layouts.GetSize()) {
      tile.Layout = sheet->Layouts[index];
      // The tiles share one preview chart and differ only in their layout.
      tile.Graph = &PreviewGraph;
      tile.Invalidate();
      tile.ShowWindow(SW_SHOW);
      // Acts as a click on the first tile, so the working chart follows the page of layouts on
      // show. It is skipped when that tile has no layout.
      if (n == 0) OnLayoutClicked(IDC_WIZ_TILE_FIRST);
    } else {
      // A last page with fewer layouts than tiles hides the rest: with 14 layouts, starting at 12,
      // tiles 2 to 5 disappear.
      tile.ShowWindow(SW_HIDE);
    }
  }
}

void CLayoutPage::OnPrevLayouts() {
  QVGWizSheet* sheet = Wizard();
  if (!sheet) return;
  sheet->FirstLayout -= QVG_LAYOUT_TILES;
  if (sheet->FirstLayout < 0) sheet->FirstLayout = 0;
  UpdatePreviews();
  CWnd* more = GetDlgItem(IDC_WIZ_NEXT_LAYOUTS);
  if (more) more->EnableWindow(TRUE);
  if (sheet->FirstLayout == 0) {
    // The focus moves before the other button is disabled; a disabled button that kept it would
    // leave the keyboard without a usable control.
    if (more) more->SetFocus();
    if (CWnd* less = GetDlgItem(IDC_WIZ_PREV_LAYOUTS)) less->EnableWindow(FALSE);
  }
}

void CLayoutPage::OnNextLayouts() {
  QVGWizSheet* sheet = Wizard();
  // Refuses to step past the end, so FirstLayout does not reach the table's size here.
  if (!sheet || sheet->FirstLayout + QVG_LAYOUT_TILES >= sheet->Layouts.GetSize()) return;
  sheet->FirstLayout += QVG_LAYOUT_TILES;
  UpdatePreviews();
  CWnd* less = GetDlgItem(IDC_WIZ_PREV_LAYOUTS);
  if (less) less->EnableWindow(TRUE);
  if (sheet->FirstLayout + QVG_LAYOUT_TILES >= sheet->Layouts.GetSize()) {
    if (CWnd* more = GetDlgItem(IDC_WIZ_NEXT_LAYOUTS)) more->EnableWindow(FALSE);
    if (less) less->SetFocus();
  }
}

void CLayoutPage::OnLayoutClicked(UINT id) {
  QVGWizSheet* sheet = Wizard();
  if (!sheet || id < IDC_WIZ_TILE_FIRST || id > IDC_WIZ_TILE_LAST) return;
  // The third tile on the page that starts at layout 6 gives 6 + 2 = 8.
  const int index = sheet->FirstLayout + (int)(id - IDC_WIZ_TILE_FIRST);
  if (index < 0 || index >= sheet->Layouts.GetSize()) return;
  QVGraph* graph = sheet->WorkingGraph;
  // Follows the range checks, so an identifier without a layout leaves the chart as it was.
  graph->RemoveAllComponents();
  // One tile can speak for all, because OnChooseLayoutColor writes a new colour to every tile.
  const QVGStatic& colours = Tile(0);
  QVGLayout* layout = sheet->Layouts[index];
  for (INT_PTR e = 0; e < layout->GetSize(); ++e) {
    QVGLayoutEntry* entry = layout->GetAt(e);
    QVGraphComponent* component = nullptr;
    if (entry->Name.CompareNoCase("Background") == 0) {
      component = new QVGraphBackground;
      component->GraphStyle.RGBColorA = colours.BackgroundColor;
    } else if (entry->Name.CompareNoCase("Title") == 0) {
      auto* title = new QVGraphTitle;
      title->GraphStyle.RGBColorA = colours.TitleColor;
      title->SetFont(title->GetStoredFontSize(), 0x10, *title->GetFaceName());
      graph->SetLabelText(Text(53529), 1);
      component = title;
    } else if (entry->Name.CompareNoCase("Display") == 0) {
      component = new QVGraphDisplay;
      component->GraphStyle.RGBColorA = colours.DisplayColor;
      // Only the bits inside the mask are passed on as the chart type.
      component->GraphStyle.SetGraphType((DWORD)sheet->CurrentGraphType & QVG_GRAPHTYPE_MASK);
      component->GraphStyle.SetAxisType(0x01000000);
    } else if (entry->Name.CompareNoCase("Legend") == 0) {
      auto* legend = new QVGraphLegend;
      legend->GraphStyle.RGBColorA = colours.LegendColor;
      legend->SetKeySize(8.0);
      // Replaces the low byte with 3 and keeps the higher bits.
      legend->GraphStyle.StyleB = (legend->GraphStyle.StyleB & ~0xFFu) | 3;
      legend->GraphStyle.MaxHeight = 3.0;
      component = legend;
    } else {
      continue;
    }
    component->SetMeasurement(entry->Measurement);
    component->SetRect(entry->Left, entry->Top, entry->Right, entry->Bottom);
    // Any positive fill becomes 1. This writes to the sheet's layout entry itself, so the change
    // outlasts this call.
    if (entry->Fill > 0) entry->Fill = 1;
    DWORD& word = component->GraphStyle.ComponentStyle;
    // Border takes bits 0 to 3, shadow bits 4 to 7 and fill bits 8 to 11; the bits above stay.
    // Border 2, shadow 1 and fill 1 give 0x112.
    word = (word & ~0xFFFu) | ((DWORD)entry->Border & 0xF) | (((DWORD)entry->Shadow << 4) & 0xF0) |
           (((DWORD)entry->Fill << 8) & 0xF00);
    graph->AddComponent(component);
  }
  sheet->RepaintPreview();
}

void CLayoutPage::OnChooseLayoutColor(UINT id) {
  auto colourOf = [id](QVGStatic& tile) -> COLORREF* {
    switch (id) {
      case IDC_WIZ_BACKGROUND_COLOR: return &tile.BackgroundColor;
      case IDC_WIZ_TITLE_COLOR: return &tile.TitleColor;
      case IDC_WIZ_DISPLAY_COLOR: return &tile.DisplayColor;
      case IDC_WIZ_LEGEND_COLOR: return &tile.LegendColor;
      default: return nullptr;
    }
  };
  // Tests the identifier before the dialog opens, so the pointer used in the loop below cannot be
  // null.
  if (!colourOf(Tile(0))) return;
  CColorDialog dialog(RGB(0, 0, 0));
  if (dialog.DoModal() != IDOK) return;
  for (QVGStatic& tile : Tiles) *colourOf(tile) = dialog.GetColor();
  Invalidate();
  // Rebuilds the working chart as well, through the selection of the first tile, which is how its
  // components get the new colour.
  UpdatePreviews();
  if (QVGWizSheet* sheet = Wizard()) sheet->RepaintPreview();
}

void CLayoutPage::OnPaint() {
  CPaintDC paint(this);
  QVGPaintWizardHeading(this, IDC_WIZ_LAYOUT_HEADING, 53608, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  const QVGStatic& first = Tile(0);
  // The order must match the control identifiers counted up from IDC_WIZ_BACKGROUND_COLOR, because
  // one index serves both.
  const COLORREF colours[] = {first.BackgroundColor, first.TitleColor, first.DisplayColor, first.LegendColor};
  for (int i = 0; i < 4; ++i) {
    CWnd* control = GetDlgItem(IDC_WIZ_BACKGROUND_COLOR + i);
    if (!control) continue;
    control->Invalidate();
    // Makes the control paint itself now. If its own painting came later, it would cover the
    // colour filled in below.
    control->UpdateWindow();
    CClientDC dc(control);
    CRect r;
    control->GetClientRect(&r);
    dc.FillSolidRect(&r, colours[i]);
  }
}
