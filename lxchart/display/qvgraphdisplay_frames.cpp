// The classic frame (data-area fill, tick marks, grid lines, frame
// rectangle), its pseudo-3-D variant with back wall, left wall and floor, and
// the frames that reuse them.
#include "lxchart/components/qvgtickmarks.h"
#include "lxchart/display/qvgraphdisplay.h"

namespace {

// Selects a pen and a brush for a scope and puts the previous ones back.
class PenBrushRestorer {
public:
  // Selecting a stock object is how the previous one is obtained, so the scope starts with no pen
  // and no brush.
  explicit PenBrushRestorer(CDC* dc) : m_dc(dc) {
    m_pen = (CPen*)dc->SelectStockObject(NULL_PEN);
    m_brush = (CBrush*)dc->SelectStockObject(NULL_BRUSH);
  }
  ~PenBrushRestorer() {
    m_dc->SelectObject(m_pen);
    m_dc->SelectObject(m_brush);
  }
  PenBrushRestorer(const PenBrushRestorer&) = delete;
  PenBrushRestorer& operator=(const PenBrushRestorer&) = delete;

private:
  CDC* m_dc;
  CPen* m_pen;
  CBrush* m_brush;
};

// The list must hold POINT pointers. GetNext moves pos on before the visitor runs.
template <typename Visit>
void ForEachTick(CPtrList* list, Visit visit) {
  for (POSITION pos = list->GetHeadPosition(); pos;) visit(*static_cast<POINT*>(list->GetNext(pos)));
}

}  // namespace

// Reads the tick lists but does not fill them, so they must be ready beforehand. The fill comes
// first because it would cover everything else, and the frame comes last so that it lies over the
// ends of the grid lines.
void QVGraphDisplay::DrawClassicFrame() {
  CDC* dc = GetDrawDC();
  if (!dc) return;
  PenBrushRestorer restore(dc);
  const CRect r = DisplayRect;
  if (GraphStyle.GetFillDisplayArea()) {
    CBrush fill(GraphStyle.RGBColorA);
    dc->SelectObject(&fill);
    dc->SelectStockObject(NULL_PEN);
    // GDI leaves out the right and bottom edges of a rectangle, hence the + 1.
    dc->Rectangle(r.left, r.top, r.right + 1, r.bottom + 1);
    // Takes the local brush out of the context before it is destroyed at the end of this block;
    // the restorer would run too late for that.
    dc->SelectStockObject(NULL_BRUSH);
  }
  QVGraph* chart = GetParent();
  const int length = DeviceCoord(GetTickSize());
  auto ticks = [&](CPtrList* list) {
    if (list->IsEmpty()) return;
    QVGTickMarks marks;
    marks.SetParent(chart);
    marks.DrawPass = 1;
    marks.SetTickPoints(list);
    marks.SetTickLength(length);
    marks.SetMinorTickCount(0);
    marks.SetMajorTickColor(GraphStyle.RGBFrameColor);
    // Prefers the chart's current context and falls back to the one used for the rest of the
    // frame.
    marks.Draw(chart && chart->GetCurrentDC() ? chart->GetCurrentDC() : dc, GetDrawWnd());
  };
  if (GraphStyle.GetShowYTickMarks()) ticks(&YTickList);
  if (GraphStyle.GetShowTickMarks()) ticks(&XTickList);

  dc->SelectObject(GetPen(PS_SOLID, 1, GraphStyle.RGBGridColor));
  if (GraphStyle.GetShowYGridLines()) ForEachTick(&YTickList, [&](POINT p) {
      dc->MoveTo(r.left, p.y);
      dc->LineTo(r.right, p.y);
    });
  if (GraphStyle.GetShowXGridLines()) ForEachTick(&XTickList, [&](POINT p) {
      dc->MoveTo(p.x, r.bottom);
      dc->LineTo(p.x, r.top);
    });

  dc->SelectObject(GetPen(PS_SOLID, GraphStyle.FrameWidth, GraphStyle.RGBFrameColor));
  // Drawn as lines, so nothing inside is filled. LineTo omits its last pixel, which the next
  // stroke supplies, and the fourth stroke ends where the first began.
  dc->MoveTo(r.left, r.top);
  dc->LineTo(r.right, r.top);
  dc->LineTo(r.right, r.bottom);
  dc->LineTo(r.left, r.bottom);
  dc->LineTo(r.left, r.top);
}

void QVGraphDisplay::DrawYXFrame() { DrawClassicFrame(); }

// Draws nothing unless both axes have a range.
void QVGraphDisplay::DrawScatterFrame() {
  if (Scale.GetRange() > 2.220446e-16 && ScaleX.GetRange() > 2.220446e-16) DrawClassicFrame();
}

// DisplayRect encloses the whole solid: the back wall fills its upper right part and the left wall
// and floor take up dx and dy.
void QVGraphDisplay::DrawIsoClassicFrame() {
  CDC* dc = GetDrawDC();
  if (!dc) return;
  PenBrushRestorer restore(dc);
  int dx = 0, dy = 0;
  GetDepthOffsets(&dx, &dy);
  const int L = DisplayRect.left, T = DisplayRect.top, R = DisplayRect.right, B = DisplayRect.bottom;
  CPen* framePen = GetPen(PS_SOLID, GraphStyle.FrameWidth, GraphStyle.RGBFrameColor);
  if (GraphStyle.GetFillDisplayArea()) {
    CBrush fill(GraphStyle.RGBColorA);
    dc->SelectStockObject(NULL_PEN);
    dc->SelectObject(&fill);
    // The outline of both walls and the floor together. For a 200 by 100 rectangle with dx 20 and
    // dy 10, the back wall spans (20, 0) to (200, 90) and the floor's front edge runs from (0,
    // 100) to (180, 100).
    POINT hex[7] = {{L, B}, {L, T + dy}, {L + dx, T}, {R, T}, {R, B - dy}, {R - dx, B}, {L, B}};
    dc->Polygon(hex, 7);
  }
  dc->SelectObject(framePen);
  dc->SelectStockObject(NULL_BRUSH);
  const int axis = GetAxisType();
  const BOOL right = axis == AXIS_ISO_CLASSIC_RIGHT || axis == AXIS_ISO_DATE_RIGHT;
  const int length = DeviceCoord(GetTickSize());
  if (GraphStyle.GetShowYTickMarks()) ForEachTick(&YTickList, [&](POINT p) {
      if (right) {
        dc->MoveTo(R, p.y);
        dc->LineTo(R + length, p.y);
      } else {
        dc->MoveTo(L, p.y);
        dc->LineTo(L - length, p.y);
      }
    });
  if (GraphStyle.GetShowTickMarks()) ForEachTick(&XTickList, [&](POINT p) {
      dc->MoveTo(p.x, B);
      dc->LineTo(p.x, B + length);
    });

  dc->SelectObject(GetPen(PS_SOLID, 1, GraphStyle.RGBGridColor));
  // Ticks on the right lie on the back wall, so the line runs level to the corner and then down
  // the left wall. Ticks on the left lie on the front edge, so it climbs by dy first.
  if (GraphStyle.GetShowYGridLines()) ForEachTick(&YTickList, [&](POINT p) {
      if (right) {
        dc->MoveTo(R, p.y);
        dc->LineTo(L + dx, p.y);
        dc->LineTo(L, p.y + dy);
      } else {
        dc->MoveTo(L, p.y);
        dc->LineTo(L + dx, p.y - dy);
        dc->LineTo(R, p.y - dy);
      }
    });
  if (GraphStyle.GetShowXGridLines()) ForEachTick(&XTickList, [&](POINT p) {
      dc->MoveTo(p.x, B);
      dc->LineTo(p.x + dx, B - dy);
      dc->LineTo(p.x + dx, T);
    });

  // The pen is used again after another GetPen call, so GetPen must keep earlier pens valid. The
  // empty brush lets the grid show through the outlines.
  dc->SelectObject(framePen);
  dc->SelectStockObject(NULL_BRUSH);
  dc->Rectangle(L + dx, T, R + 1, B - dy + 1);
  POINT wall[5] = {{L, T + dy}, {L + dx, T}, {L + dx, B - dy}, {L, B}, {L, T + dy}};
  dc->Polygon(wall, 5);
  POINT floor[5] = {{L, B}, {L + dx, B - dy}, {R, B - dy}, {R - dx, B}, {L, B}};
  dc->Polygon(floor, 5);
}
