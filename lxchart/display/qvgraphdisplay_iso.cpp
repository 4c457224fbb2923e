// The frame and axes of the 3-D chart types (iso bars, areas, ribbons) in an
// oblique projection: values rise vertically from a floor whose front edge
// carries the groups and whose depth carries the indexes. The base rectangle
// F is the back wall; its width is the length of the floor's front edge. The
// floor runs from F down to the left (SW orientations) or to the right (SE).
#include <algorithm>
#include <cmath>
#include <vector>

#include "lxchart/components/qvgdecimalscale.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphexception.h"

namespace {

constexpr double kEmptyRange = 2.220446e-16;

// Puts the drawing context's pen, brush and font back when the scope ends,
// also when a scale or label block raises.
class SavedState {
public:
  explicit SavedState(CDC* dc) : m_dc(dc), m_id(dc->SaveDC()) {}
  // Restoring by the saved number also discards states saved later and left open.
  ~SavedState() { m_dc->RestoreDC(m_id); }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

private:
  CDC* m_dc;
  int m_id;
};

// Stands for a label block without extent; the callers then leave the display rectangle alone.
BOOL IsAllZero(const RECT& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; }

template <typename Visit>
void ForEachTick(CPtrList* list, Visit visit) {
  for (POSITION pos = list->GetHeadPosition(); pos;) visit(*static_cast<POINT*>(list->GetNext(pos)));
}

// One grid line that bends where it passes from one face of the solid to the next.
void Polyline3(CDC* dc, int x1, int y1, int x2, int y2, int x3, int y3) {
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
  dc->LineTo(x3, y3);
}

}  // namespace

// Every other axis type gives FALSE, so FALSE alone does not prove a south-west frame;
// DrawIsoFrame tests for that separately.
BOOL QVGraphDisplay::IsIsoSouthEast() const {
  const int axis = GetAxisType();
  return axis == AXIS_ISO_RIBBON_SE || axis == AXIS_STAGE_SE;
}

// Writes the size of the back wall, still at the top left of DisplayRect, and returns a horizontal
// offset d. The default is 40 percent of the width and half the height with d = 0: 500 by 300
// gives 200 by 150. GetPlacedIsoBaseRect moves the result into place.
int QVGraphDisplay::CalcIsoBaseRect(RECT* out) {
  const CRect& D = DisplayRect;
  const double width = D.Width(), height = D.Height();
  CRect F(D.left, D.top, ToDevice(width * 0.4 + D.left), D.top + D.Height() / 2);
  int d = 0;
  if (GraphStyle.GetExplicitSize()) {
    CDC* dc = GetDrawDC();
    const double sx = dc ? GetPrintScaleX(dc) : 1.0, sy = dc ? GetPrintScaleY(dc) : 1.0;
    // a is the room for the floor's depth, one MaxWidth per index; b is the front edge, one
    // MaxDepth per group.
    const double a = sx * GraphStyle.MaxWidth * IndexCount;
    const double b = sy * GraphStyle.MaxDepth * GroupCount;
    // Sizes that do not fit (or are no numbers) keep the default rectangle.
    if (a >= 0.0 && b >= 0.0 && !(width * 0.6 < a) && height > 0.0) {
      // The front edge gets at most the width that the depth leaves over.
      const double m = b <= width - a ? b : width - a;
      // The floor's drop takes the same share of the height as a does of the width. With 500 by
      // 300, a = 100 and b = 150, the wall is 150 wide and 240 high, and d becomes 75.
      F.SetRect(D.left, D.top, ToDevice(D.left + m), ToDevice(D.top + (height - a / (width / height))));
      d = ToDevice(D.Width() / 2 - (a + b * 0.5));
    }
  }
  *out = F;
  return d;
}

// d also selects the placement: 0 is treated as the default rectangle. In a south-west layout with
// a = 100 and d = 75 a wall 150 wide moves to 175, while the floor's front edge starts at 75. Axis
// types not listed keep the unmoved rectangle.
int QVGraphDisplay::GetPlacedIsoBaseRect(CRect* base) {
  const int d = CalcIsoBaseRect(base);
  switch (GetAxisType()) {
    case AXIS_ISO_RIBBON_SE:
    case AXIS_STAGE_SE: base->OffsetRect(d, 0); break;
    case AXIS_NONE:
    case AXIS_AUTOMATIC:
    case AXIS_ISO_RIBBON_SW:
    case AXIS_STAGE_SW:
      if (d != 0) {
        CDC* dc = GetDrawDC();
        const double sx = dc ? GetPrintScaleX(dc) : 1.0;
        base->OffsetRect(ToDevice(sx * IndexCount * GraphStyle.MaxWidth + d), 0);
      } else {
        // The back wall's right edge on the data rectangle's.
        base->OffsetRect(DisplayRect.Width() - base->Width(), 0);
      }
      break;
    default: break;
  }
  return d;
}

// Returns absolute group numbers, in their natural order unless sorting is on. Averages of 3, 9
// and 5 for groups 0, 1 and 2 then give 1, 2, 0. DrawIsoAxes relies on this list to put the right
// text at each place.
void QVGraphDisplay::GetIsoGroupOrder(std::vector<int>* groups) {
  groups->clear();
  QVGraph* chart = GetParent();
  struct Record {
    double average;
    int group;
  };
  std::vector<Record> records;
  records.reserve((size_t)std::max(GroupCount, 0));
  for (int i = 0; i < GroupCount; ++i) {
    const int g = FirstGroup + i;
    double average = chart ? chart->GetAverage(FirstIndex, LastIndex, g) : 0.0;
    // A group whose average is no number goes last; it must not break the sort.
    if (std::isnan(average)) average = -INFINITY;
    records.push_back({average, g});
  }
  if (GraphStyle.GetSortAreaGroups())
    std::sort(records.begin(), records.end(), [](const Record& x, const Record& y) { return x.average > y.average; });
  for (const Record& r : records) groups->push_back(r.group);
}

// The ribbon types get just a floor; the automatic and stage types also get a back wall, a side
// wall and grid lines. An axis type that is neither south-east nor south-west draws nothing. The
// tick lists are only read here.
void QVGraphDisplay::DrawIsoFrame() {
  CDC* dc = GetDrawDC();
  if (!dc) return;
  const int axis = GetAxisType();
  const BOOL se = IsIsoSouthEast();
  const BOOL sw = axis == AXIS_AUTOMATIC || axis == AXIS_ISO_RIBBON_SW || axis == AXIS_STAGE_SW;
  if (!se && !sw) return;
  const BOOL walls = axis == AXIS_AUTOMATIC || axis == AXIS_STAGE_SW || axis == AXIS_STAGE_SE;

  CRect F;
  const int d = GetPlacedIsoBaseRect(&F);
  const int left = DisplayRect.left, right = DisplayRect.right, bottom = DisplayRect.bottom;
  CBrush fill;  // outlives the selection
  // Declared after the brush, so it is destroyed first and the context has let go of the brush by
  // the time that is deleted.
  SavedState saved(dc);
  CPen* framePen = GetPen(PS_SOLID, 1, GraphStyle.RGBFrameColor);
  dc->SelectObject(framePen);
  if (GraphStyle.GetFillDisplayArea()) {
    fill.CreateSolidBrush(GraphStyle.RGBColorA);
    dc->SelectObject(&fill);
  } else {
    dc->SelectStockObject(NULL_BRUSH);
  }

  if (walls) {
    dc->Rectangle(&F);
    // The side wall joins the back wall at wallX and comes forward to frontX. Its front edge is as
    // high as the back wall, which makes it a parallelogram.
    const int wallX = se ? F.right : F.left;
    const int frontX = se ? right - d : left + d;
    POINT wall[] = {{wallX, F.top}, {wallX, F.bottom}, {frontX, bottom}, {frontX, bottom - F.Height()}, {wallX, F.top}};
    dc->Polygon(wall, 5);
    if (GraphStyle.GetShowYTickMarks()) {
      const int t = DeviceCoord(GetTickSize());
      ForEachTick(&YTickList, [&](POINT p) {
        dc->MoveTo(p.x + t, p.y);
        dc->LineTo(p.x - t, p.y);
      });
    }
    dc->SelectObject(GetPen(PS_SOLID, 1, GraphStyle.RGBGridColor));
    if (GraphStyle.GetShowYGridLines()) ForEachTick(&YTickList, [&](POINT p) {
        // Moves a tick from the front edge to the back wall. With F.bottom 150 and bottom 300, a
        // tick at 200 continues at 50.
        const int y = p.y + F.bottom - bottom;
        if (se)
          Polyline3(dc, right - d, p.y, F.right, y, F.left, y);
        else
          Polyline3(dc, left + d, p.y, F.left, y, F.right, y);
      });
    if (GraphStyle.GetShowXGridLines()) ForEachTick(&XTickList, [&](POINT p) {
        const int x = se ? left + F.right + p.x - right - F.left : right + p.x + F.left - left - F.right;
        Polyline3(dc, p.x, bottom, x, F.bottom, x, F.top);
      });
    // DrawIsoAxes places the index labels 10 pixels outside the floor's edge and gives their block
    // this tick list; the 10 here takes that shift back. Changing one means changing the other.
    if (GraphStyle.GetShowZGridLines()) ForEachTick(&AuxTickList, [&](POINT p) {
        if (se)
          Polyline3(dc, p.x + 10, p.y, p.x + F.Width() + 10, p.y, p.x + F.Width() + 10, F.top + p.y - F.bottom);
        else
          Polyline3(dc, p.x - 10, p.y, F.left + p.x - F.right - 10, p.y, F.left + p.x - F.right - 10,
                    p.y + F.top - F.bottom);
      });
    dc->SelectObject(framePen);
  }
  if (se) {
    POINT floor[] = {{F.right, F.bottom}, {F.left, F.bottom}, {right + F.left - F.right - d, bottom}, {right - d, bottom},
                     {F.right, F.bottom}};
    dc->Polygon(floor, 5);
  } else {
    // The front edge has the width of the back wall, so the floor is a parallelogram running down
    // to the left.
    POINT floor[] = {{F.right, F.bottom}, {F.left, F.bottom}, {left + d, bottom}, {F.Width() + left + d, bottom},
                     {F.right, F.bottom}};
    dc->Polygon(floor, 5);
  }
}

// Runs twice over the same three label blocks. Pass 0 has drawing switched off and takes the room
// the labels need from DisplayRect; pass 1 draws with what is left. The reduced DisplayRect stays
// in force after the return.
void QVGraphDisplay::DrawIsoAxes() {
  QVGraph* chart = GetParent();
  CDC* dc = GetDrawDC();
  CWnd* wnd = GetDrawWnd();
  if (!chart || !dc || GroupCount < 1 || IndexCount < 1 || !(Scale.GetRange() > kEmptyRange) ||
      GraphStyle.GetLabelStyle() == 0)
    return;
  SavedState saved(dc);
  dc->SelectObject(GetTitleFont());
  const BOOL se = IsIsoSouthEast();
  // A fixed display rectangle is not reduced, so its labels may reach beyond it.
  const BOOL measure = !GraphStyle.GetFixedDisplayRect();

  QVGDecimalScale* value = GetValueScale(FALSE);
  QVGraphLabelBlock* groupBlock = GetPlainLabelBlock(FALSE);
  QVGraphLabelBlock* indexBlock = GetPlainLabelBlock(TRUE);
  for (QVGraphComponent* c : {(QVGraphComponent*)value, (QVGraphComponent*)groupBlock}) {
    if (!c) continue;
    if (GraphStyle.GetLabelsFollowScope())
      c->SetScope(MinIndex, MaxIndex, MinGroup, MaxGroup);
    else
      c->SetScope(-1, -1, -1, -1);
  }
  auto copyFont = [&](QVGraphLabel* block) {
    block->SetFontSize(GetFontSize());
    block->SetFaceName(*GetFaceName());
    block->SetTextColor(GetTextColor());
    block->SetFontStyle(GetFontStyle());
  };
  // Read once, so both passes make the same choice about rebuilding the texts.
  const BOOL rebuild = Dirty;
  std::vector<int> order;

  try {
    for (int pass = 0; pass < 2; ++pass) {
      CRect F;
      // Worked out afresh in each pass, because pass 0 changes DisplayRect, on which it depends.
      const int d = GetPlacedIsoBaseRect(&F);
      CRect& D = DisplayRect;
      if (value) value->SetDrawEnabled(pass);
      // Negative values have no 3-D form: the data drawing turns the display into bars.
      if (Scale.Min < 0.0) ThrowGraphException(QVGERR_NO_DISPLAY_AREA);

      if (value && GraphStyle.GetShowYLabels()) {
        value->SetParent(chart);
        value->BeginDraw(dc, wnd);
        value->SetMinValue(Scale.Min);
        value->SetMaxValue(Scale.Max);
        copyFont(value);
        value->SetResolution(YLabelStep);
        if (!YLabelFormat.IsEmpty()) value->SetFormatString(YLabelFormat);
        value->SetLogTickPositions(TRUE);
        value->SetTickPositionList(&YTickList);
        value->SetAscending();
        const int x = se ? D.right : D.left;
        value->SetPointStart(CPoint(x, D.bottom));
        value->SetPointEnd(CPoint(x, D.bottom + F.top - F.bottom));
        value->SetLabelSide(se ? 1 : 0);
        value->MarginX = GetTickSize() * 5 * 0.25;
        value->CreateLabels();
        const int m = DeviceCoord(value->GetMarginX());
        value->Draw(dc, wnd);
        RECT B;
        value->GetBlockRect(&B);
        if (pass == 0 && measure && !IsAllZero(B)) {
          // The offset d is already free beside the solid, so just the part of the labels and
          // margin beyond it is taken. A width that would use up the whole rectangle is ignored.
          const int w = B.right + m - B.left - d;
          if (w > 0 && w < D.Width()) {
            if (se)
              D.right -= w;
            else
              D.left += w;
          }
          // The topmost label can stand above the rectangle; only that overhang is taken off.
          const int over = D.top - B.top;
          if (over > 0 && over < D.Height()) D.top += over;
        }
      }

      if (GraphStyle.GetShowZLabels()) {
        GetIsoGroupOrder(&order);
        // A sorted order depends on the current averages, so the texts are set again each time
        // even when nothing is marked dirty.
        const BOOL sorted = GraphStyle.GetSortAreaGroups();
        groupBlock->SetParent(chart);
        groupBlock->BeginDraw(dc, wnd);
        groupBlock->SetDrawEnabled(pass);
        // A new block has no texts yet, whatever the dirty mark says.
        if (rebuild || sorted || groupBlock->GetLabelCount() != GroupCount) {
          for (int k = 0; k < (int)order.size(); ++k) groupBlock->SetLabelText(chart->GetGroupText(order[k], 1), k, 1);
          while (groupBlock->GetLabelCount() > GroupCount) groupBlock->RemoveLastLabel();
        }
        copyFont(groupBlock);
        groupBlock->SetLogTickPositions(TRUE);
        groupBlock->SetTickPositionList(&XTickList);
        groupBlock->SetCheckOverlaps(TRUE);
        groupBlock->SetVector(0.0, 1.0);
        // Half a group cell, which puts the labels at cell centres: a front edge of 200 with 4
        // groups gives 25, 75, 125 and 175. The check at the top rules out a division by zero.
        const int s = F.Width() / GroupCount / 2;
        // Both branches start at the side of the value axis, so the first group in the order lies
        // next to it.
        if (se) {
          groupBlock->SetLocationPoint(QVG_ANCHOR_RIGHT);
          groupBlock->SetAngle(90.0);
          groupBlock->DistributeAlongLine(D.right - s, D.bottom + 5, D.right - F.Width() + s, D.bottom + 5);
        } else {
          groupBlock->SetLocationPoint(QVG_ANCHOR_LEFT);
          groupBlock->SetAngle(270.0);
          groupBlock->DistributeAlongLine(D.left + s, D.bottom + 5, D.left + F.Width() - s, D.bottom + 5);
        }
        groupBlock->Draw(dc, wnd);
        if (pass == 0 && measure) {
          RECT B;
          groupBlock->GetBlockRect(&B);
          const int h = B.bottom - B.top;
          // The full height of the labels comes off, and the index labels below already use the
          // new bottom edge.
          if (h < D.Height()) D.bottom -= h;
        }
      }

      if (GraphStyle.GetShowXLabels()) {
        indexBlock->SetParent(chart);
        indexBlock->BeginDraw(dc, wnd);
        indexBlock->SetDrawEnabled(pass);
        if (rebuild || indexBlock->GetLabelCount() != IndexCount) {
          const int code = chart->GetCountryCode();
          for (int j = 0; j < IndexCount; ++j) {
            // Looked up without creation: a missing item names nothing.
            QVGraphData* item = chart->ReadDataItem(FirstIndex + j, FirstGroup);
            // A missing item still sets an empty text, so that label j keeps standing for index j.
            indexBlock->SetLabelText(item ? (const char*)item->GetAnnotation(code) : "", j, 1);
          }
          while (indexBlock->GetLabelCount() > IndexCount) indexBlock->RemoveLastLabel();
        }
        copyFont(indexBlock);
        indexBlock->SetLogTickPositions(TRUE);
        indexBlock->SetTickPositionList(&AuxTickList);
        indexBlock->SetCheckOverlaps(TRUE);
        indexBlock->SetVector(1.0, 0.0);
        // Boxes are labelled in the middle of their cell, areas and ribbons on the index lines.
        const BOOL cells = GetGraphType() == ISO_BAR;
        if (se) {
          const int ex = cells ? (D.right - F.right) / IndexCount / 2 : 0;
          const int ey = cells ? (D.bottom - F.bottom) / IndexCount / 2 : 0;
          indexBlock->SetLocationPoint(QVG_ANCHOR_TOPRIGHT);
          indexBlock->DistributeAlongLine(d + ex + D.left - 10, F.bottom + ey, D.right + F.left - F.right - ex - d - 10,
                                          D.bottom - ey);
        } else {
          const int ex = cells ? (F.left - D.left) / IndexCount / 2 : 0;
          const int ey = cells ? (D.bottom - F.bottom) / IndexCount / 2 : 0;
          indexBlock->SetLocationPoint(QVG_ANCHOR_TOPLEFT);
          // Runs from the back wall to the front, first index at the back. With D 500 by 300, F
          // from 300 to 500 and 150 high, d = 0 and 5 indexes of boxes, ex is 30 and ey 15, so the
          // line goes from (480, 165) to (240, 285).
          indexBlock->DistributeAlongLine(D.right - ex - d + 10, F.bottom + ey, F.right + D.left + ex + d - F.left + 10,
                                          D.bottom - ey);
        }
        indexBlock->Draw(dc, wnd);
        RECT B;
        indexBlock->GetBlockRect(&B);
        if (pass == 0 && measure && !IsAllZero(B)) {
          if (se) {
            // Unlike the group labels, only what sticks out past the rectangle is taken off here.
            const int w = D.left - B.left;
            if (w > 0 && w < D.Width()) D.left += w;
          } else {
            const int w = B.right - D.right;
            if (w > 0 && w < D.Width()) D.right -= w;
          }
          const int h = B.bottom - D.bottom;
          if (h > 0 && h < D.Height()) D.bottom -= h;
        }
      }
    }
  } catch (QVGraphException* e) {
    // The display area used up (or negative values): the axes end here
    // without a message; any other error goes on.
    const int code = e->GetErrorCode();
    // The code has to be read before Delete, which ends the exception's life. Other errors
    // continue as a new exception with the same code.
    e->Delete();
    if (code != QVGERR_NO_DISPLAY_AREA) ThrowGraphException(code);
  }
}
