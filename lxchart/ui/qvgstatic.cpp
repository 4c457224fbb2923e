/*
 * Each paint empties the chart, turns every recognised layout entry into a new component with its
 * colour, rectangle and style word, and draws the result once. Entries with other names are
 * skipped, and a missing layout gives a chart without components. The focus frame is drawn apart
 * from painting, by SetHighlight.
 */
#include "lxchart/ui/qvgstatic.h"

#include "lxchart/components/qvgraphbackground.h"
#include "lxchart/components/qvgraphlegend.h"
#include "lxchart/components/qvgraphtitle.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraph.h"

BEGIN_MESSAGE_MAP(QVGStatic, CStatic)
  ON_WM_PAINT()
END_MESSAGE_MAP()

void QVGStatic::SetHighlight(BOOL on) {
  // Truth values are compared, not raw BOOLs: a second draw in the same state would erase the
  // frame.
  if ((on != 0) == (Highlight != 0)) return;
  Highlight = on;
  CRect frame;
  GetClientRect(&frame);
  frame.DeflateRect(5, 5);
  CClientDC dc(this);
  dc.DrawFocusRect(&frame);
}

void QVGStatic::OnPaint() {
  CPaintDC dc(this);
  if (!Graph) return;
  Graph->RemoveAllComponents();
  for (INT_PTR n = 0; Layout && n < Layout->GetSize(); ++n) {
    const QVGLayoutEntry* entry = Layout->GetAt(n);
    QVGraphComponent* component = nullptr;
    COLORREF color = 0;
    if (entry->Name.CompareNoCase("Background") == 0) {
      component = new QVGraphBackground;
      color = BackgroundColor;
    } else if (entry->Name.CompareNoCase("Title") == 0) {
      component = new QVGraphTitle;
      color = TitleColor;
    } else if (entry->Name.CompareNoCase("Display") == 0) {
      component = new QVGraphDisplay;
      color = DisplayColor;
    } else if (entry->Name.CompareNoCase("Legend") == 0) {
      component = new QVGraphLegend;
      color = LegendColor;
    } else {
      continue;
    }
    QVGraphStyle* style = component->GetStyle();
    style->SetFillColor(color, FALSE);
    component->SetMeasurement(entry->Measurement);
    CRect rect(entry->Left, entry->Top, entry->Right, entry->Bottom);
    component->SetRect(&rect);
    // The bits above the low twelve are kept; border, shadow and fill take four bits each. Border
    // 2, shadow 1 and fill 3 give 0x312.
    DWORD word = style->GetComponentStyle() & ~0xFFFu;
    word |= (DWORD)(entry->Border & 0xF) | (DWORD)(entry->Shadow & 0xF) << 4 | (DWORD)(entry->Fill & 0xF) << 8;
    style->SetComponentStyle(word);
    Graph->AddComponent(component);
  }
  Graph->DrawGraph(&dc, this);
}
