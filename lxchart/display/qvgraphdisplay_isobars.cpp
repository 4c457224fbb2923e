// The data of the 3-D chart types on the iso floor: boxes (ISO_BAR), roof
// bands with a side face per group (ISO_AREA), and roof bands alone (RIBBON).
// Groups are drawn in their sorted order along the floor's front edge, the
// indexes from the back of the floor to the front.
#include <cmath>
#include <vector>

#include "lxchart/display/qvgplotreader.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"

namespace {

// The shading patterns laid over the faces when the style asks for box bitmaps.
enum QVGBoxBitmap : UINT {
  QVG_BOX_LIGHT = 21557,
  QVG_BOX_LIGHTER = 21558,
  QVG_BOX_DARKER = 21559,
  QVG_BOX_DARKEST = 21561,
};

// The pattern brushes of one draw, loaded on first use and deleted with it.
// A module without one of the bitmaps shades nothing with it.
class BoxShading {
public:
  explicit BoxShading(CDC* dc) : m_dc(dc) {}
  // Lays a pattern over a face already filled. The tried flag is set before the load, so a bitmap
  // that fails to load is attempted once per draw and not again for each face.
  void Overlay(POINT* points, int count, UINT bitmap, int rop) {
    Pattern& p = m_patterns[Slot(bitmap)];
    if (!p.tried) {
      p.tried = true;
      p.ok = p.bitmap.LoadBitmap(bitmap) && p.brush.CreatePatternBrush(&p.bitmap);
    }
    if (!p.ok || !m_dc) return;
    // RestoreDC puts back the pen, colours and raster mode, and takes the brush out of the DC so
    // that it can be deleted with its Pattern.
    const int saved = m_dc->SaveDC();
    m_dc->SelectObject(&p.brush);
    m_dc->SelectStockObject(NULL_PEN);
    // GDI paints the 0 bits of a monochrome pattern in the text colour and the 1 bits in the
    // background colour. Under R2_MASKPEN the black bits darken and the white ones change nothing;
    // under R2_MERGEPEN it is the other way round.
    m_dc->SetTextColor(RGB(0, 0, 0));
    m_dc->SetBkColor(RGB(255, 255, 255));
    m_dc->SetROP2(rop);
    m_dc->Polygon(points, count);
    m_dc->RestoreDC(saved);
  }

private:
  struct Pattern {
    CBitmap bitmap;
    CBrush brush;
    bool tried = false, ok = false;
  };
  // Slot 3 takes QVG_BOX_DARKEST and anything unlisted. A new pattern needs its own case and a
  // larger m_patterns, or it shares whichever brush was loaded there first.
  static int Slot(UINT bitmap) {
    switch (bitmap) {
      case QVG_BOX_LIGHT: return 0;
      case QVG_BOX_LIGHTER: return 1;
      case QVG_BOX_DARKER: return 2;
      default: return 3;
    }
  }
  CDC* m_dc;
  Pattern m_patterns[4];
};

}  // namespace

// Fills g with the measures both iso charts draw from. On FALSE the call has already gone to
// DrawEmpty or TurnIntoBarChart, and the caller must stop, as g is not filled in.
BOOL QVGraphDisplay::BeginIsoData(IsoGeometry* g) {
  if (!HasDataToPlot() || !GetParent()) {
    DrawEmpty();
    return FALSE;
  }
  const int graph = GetGraphType();
  const BOOL bands = graph == ISO_AREA || graph == RIBBON;
  // A band joins two neighbouring indexes, so a single index would leave zero cells to divide by
  // below.
  if (Scale.Min < 0.0 || (bands && IndexCount < 2)) {
    TurnIntoBarChart();
    return FALSE;
  }
  g->d = GetPlacedIsoBaseRect(&g->F);
  const int axis = GetAxisType();
  // Both flags stay false for an axis type not listed here, and the callers then draw nothing.
  g->se = axis == AXIS_ISO_RIBBON_SE || axis == AXIS_STAGE_SE;
  g->sw = axis == AXIS_NONE || axis == AXIS_AUTOMATIC || axis == AXIS_ISO_RIBBON_SW || axis == AXIS_STAGE_SW;
  const double width = DisplayRect.Width();
  const double depth = DisplayRect.bottom - g->F.bottom;
  // With a nonzero d the cell width and group depth come from the style, scaled for printing.
  // Otherwise indexes share 60% of the width and groups 40%: at width 500 with 5 indexes, a bar
  // cell is 500 * 0.6 / 5 = 60 wide, while bands have only 4 cells of 75.
  if (g->d != 0) {
    CDC* dc = GetDrawDC();
    const double sx = dc ? GetPrintScaleX(dc) : 1.0;
    g->cw = sx * GraphStyle.MaxWidth;
    g->gs = sx * GraphStyle.MaxDepth;
    g->cv = depth / IndexCount;
  } else {
    const int cells = bands ? IndexCount - 1 : IndexCount;
    g->cw = width * 0.6 / cells;
    g->gs = width * 0.4 / GroupCount;
    g->cv = depth / cells;
  }
  g->ys = (g->F.bottom - g->F.top) / YSpan;
  g->base = GetBaseValue();
  GetIsoGroupOrder(&g->order);
  return TRUE;
}

void QVGraphDisplay::DrawIsoBar() {
  IsoGeometry g;
  if (!BeginIsoData(&g)) return;
  if (!g.se && !g.sw) return;
  QVGraph* chart = GetParent();
  BoxShading shading(GetDrawDC());
  const BOOL bitmaps = GraphStyle.GetBoxBitmaps();
  const CRect& F = g.F;
  QVGPlotReader items(chart);
  for (int j = 0; j < (int)g.order.size(); ++j) {
    const int group = g.order[j];
    CurrentGroup = group;
    const int n = GetScopeItemCount(group);
    for (int u = 0; u < n; ++u) {
      QVGraphData* item = items.Read(FirstIndex + u, group);
      double value = 0.0;
      if (!GetPlotValue(item, &value)) continue;
      const double v = value - g.base;
      // A box stands on the whole cell u: (u + 1) * cv is its front edge, and taking cv off again
      // gives its back edge. A skipped null therefore leaves its cell empty.
      const int dy = ToDevice((u + 1) * g.cv);
      const int P = ToDevice((double)F.bottom + dy);
      const int Pt = ToDevice(P - v * g.ys);
      const int Pb = ToDevice(P - g.cv), Ptb = ToDevice(Pt - g.cv);
      const double dx = (double)ToDevice((u + 1) * g.cw);
      int x0, x1, xc, xg, x1g;
      // Corners step from the near front corner across the group, then back along the index. For
      // SW with F.left 100, gs 40, cw 30 and j = u = 0: x0 = 70, x1 = 110, xc = 140, xg = 100, so
      // the back corner meets F.left.
      if (g.se) {
        x0 = ToDevice(F.right + dx - j * g.gs);
        x1 = ToDevice(x0 - g.gs);
        xc = ToDevice(x1 - g.cw);
        xg = ToDevice(xc + g.gs);
        x1g = ToDevice(x1 + g.gs);
      } else {
        x0 = ToDevice(j * g.gs + F.left - dx);
        x1 = ToDevice(x0 + g.gs);
        xc = ToDevice(x1 + g.cw);
        xg = ToDevice(xc - g.gs);
        x1g = ToDevice(x1 - g.gs);
      }
      POINT front[] = {{x0, P}, {x1, P}, {x1, Pt}, {x0, Pt}, {x0, P}};
      POINT side[] = {{x1, P}, {x1, Pt}, {xc, Ptb}, {xc, Pb}, {x1, P}};
      POINT top[] = {{x1, Pt}, {xc, Ptb}, {xg, Ptb}, {x1g, Pt}, {x1, Pt}};
      QVGraphStyle* style = GetItemStyle(item, group);
      for (POINT* face : {front, side, top}) {
        chart->AddPolygonFeedback(face, 5, group, FirstIndex + u);
        FillPolygon(face, 5, style, 0);
        // Shading goes on between fill and outline, so the outline is not patterned. The side face
        // keeps its plain fill.
        if (bitmaps && face == front) shading.Overlay(face, 5, QVG_BOX_DARKER, R2_MASKPEN);
        if (bitmaps && face == top) shading.Overlay(face, 5, QVG_BOX_LIGHTER, R2_MERGEPEN);
        DrawPolyline(face, 5, style, 0);
      }
    }
  }
}

void QVGraphDisplay::DrawIsoArea() {
  IsoGeometry g;
  if (!BeginIsoData(&g)) return;
  // Other axis types have no geometry for bands: nothing is drawn.
  if (!g.se && !g.sw) return;
  QVGraph* chart = GetParent();
  BoxShading shading(GetDrawDC());
  const BOOL bitmaps = GraphStyle.GetBoxBitmaps();
  const BOOL ribbon = GetGraphType() == RIBBON;
  const CRect& F = g.F;
  // One plotted point of the group: q is its place on the roof edge above the side face, ix and iy
  // its offsets along the floor, v its height above the base.
  struct Node {
    POINT q;
    int u, iy;
    double ix, v;
  };
  std::vector<Node> nodes;
  std::vector<POINT> outline;
  QVGPlotReader items(chart);
  for (int j = 0; j < (int)g.order.size(); ++j) {
    const int group = g.order[j];
    CurrentGroup = group;
    QVGraphDataList* list = chart->GetGroup(group, FALSE);
    if (!list) continue;
    QVGraphStyle* style = list->GetStyle();
    // Without this the first band would join on to the previous group's last point.
    nodes.clear();
    const int n = GetScopeItemCount(group);
    for (int u = 0; u < n; ++u) {
      double value = 0.0;
      // A null item leaves no gap: the roof joins its neighbours.
      if (!GetPlotValue(items.Read(FirstIndex + u, group), &value)) continue;
      const double v = value - g.base;
      // Points sit on the cell borders, not in cells, so u = 0 lies on the floor's back edge.
      const double ix = (double)ToDevice(u * g.cw);
      const int iy = ToDevice(u * g.cv);
      const int y = ToDevice(iy + F.bottom - v * g.ys);
      const int x = g.se ? ToDevice(F.right + ix - (j + 1) * g.gs) : ToDevice((j + 1) * g.gs + F.left - ix);
      nodes.push_back({{x, y}, u, iy, ix, v});
      if (nodes.size() < 2) continue;
      const Node& p = nodes[nodes.size() - 2];
      const Node& c = nodes.back();
      const POINT b0 = c.q;
      const POINT b1{g.se ? ToDevice(c.q.x + g.gs) : ToDevice(c.q.x - g.gs), c.q.y};
      const POINT b2{g.se ? ToDevice(F.right + p.ix - j * g.gs) : ToDevice(F.left + j * g.gs - p.ix), p.q.y};
      const POINT b3 = p.q;
      POINT band[] = {b0, b1, b2, b3, b0};
      // The split is halfway between the two plotted points, even across skipped nulls: with u = 2
      // null, the halves answer for 1 and 3.
      const POINT m12{(b1.x + b2.x) / 2, (b1.y + b2.y) / 2};
      const POINT m03{(b0.x + b3.x) / 2, (b0.y + b3.y) / 2};
      // Each half of the band answers for the point it touches.
      POINT nearHalf[] = {b0, b1, m12, m03, b0};
      POINT farHalf[] = {m03, m12, b2, b3, m03};
      chart->AddPolygonFeedback(nearHalf, 5, group, FirstIndex + c.u);
      chart->AddPolygonFeedback(farHalf, 5, group, FirstIndex + p.u);
      FillPolygon(band, 5, style, 0);
      if (bitmaps) {
        // Steep bands darker, flat ones lighter.
        const double r = g.cw / (std::fabs(c.v - p.v) * g.ys);
        // r is the cell width over the height change in pixels. A width of 60 with a change of 120
        // gives 0.5, the darker pattern; a change of 35 gives about 1.7, the light one. Equal
        // values divide by zero, which gives infinity and so the last branch.
        if (r < 0.3)
          shading.Overlay(band, 5, QVG_BOX_DARKEST, R2_MASKPEN);
        else if (r < 0.6)
          shading.Overlay(band, 5, QVG_BOX_DARKER, R2_MASKPEN);
        else if (r < 1.5)
          ;  // left as it is
        else if (r < 2.0)
          shading.Overlay(band, 5, QVG_BOX_LIGHT, R2_MERGEPEN);
        else
          shading.Overlay(band, 5, QVG_BOX_LIGHTER, R2_MERGEPEN);
      }
      DrawPolyline(band, 5, style, 0);
    }
    // From here on come the faces that close an area down to the floor. A group with a single
    // point has no band but still gets these.
    if (ribbon || nodes.empty()) continue;

    const Node& first = nodes.front();
    const Node& last = nodes.back();
    outline.clear();
    for (const Node& node : nodes) outline.push_back(node.q);
    // The outline returns along the floor, whose height differs at the two ends because iy grows
    // towards the front.
    outline.push_back({last.q.x, F.bottom + last.iy});
    outline.push_back({first.q.x, F.bottom + first.iy});
    outline.push_back(first.q);

    // The front end face, one group depth wide, hangs from the last plotted point, which need not
    // be the last index.
    const int e = g.se ? ToDevice(last.q.x + g.gs) : ToDevice(last.q.x - g.gs);
    const int floorY = ToDevice((double)F.bottom + last.iy);
    POINT end[] = {last.q, {e, last.q.y}, {e, floorY}, {last.q.x, floorY}, last.q};
    chart->AddPolygonFeedback(end, 5, group, FirstIndex + last.u);
    FillPolygon(end, 5, style, 0);
    if (bitmaps) shading.Overlay(end, 5, QVG_BOX_DARKEST, R2_MASKPEN);
    DrawPolyline(end, 5, style, 0);

    // The side face spans all the group's points, so it is recorded with -1 in place of an index.
    chart->AddPolygonFeedback(outline.data(), (int)outline.size(), group, -1);
    FillPolygon(outline.data(), (int)outline.size(), style, 0);
    DrawPolyline(outline.data(), (int)outline.size(), style, 0);
  }
}
