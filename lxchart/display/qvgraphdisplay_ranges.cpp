// The value range over the data of the classic chart families, and the
// dispatch to each family's own range.
#include <cmath>

#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgitemcursor.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"

// Picks the range calculation for the chart type. HiLo has to be set before the dispatch because
// CalcStandardRange reads it. NONE leaves Scale as it was.
void QVGraphDisplay::CalcDataRange() {
  const int graph = GetGraphType();
  // Hi-lo ranges belong to the stock types only; a display that leaves them
  // stops including them.
  HiLo = (graph == STOCK || graph == AREASTOCK) ? 1 : 0;
  switch (graph) {
    case NONE: break;
    case HBAR:
    case VBAR:
    case STACK_VBAR:
    case STACK_HBAR:
      if (IsDepthAxisType(GetAxisType()))
        CalcExBarRange();
      else
        CalcStandardRange();
      break;
    case EX_VBAR:
    case EX_HBAR: CalcExBarRange(); break;
    case STRATA: CalcStrataRange(); break;
    case XYSCATTERA:
    case XYSCATTERI:
    case XYSCATTERG:
    case XYSCATTERA_EX:
    case XYSCATTERI_EX:
    case XYSCATTERG_EX: CalcScatterRange(); break;
    case POLAR:
    case AREAPOLAR: CalcPolarRange(); break;
    case STRATAVBAR:
    case STRATAHBAR:
    case STRATAVBAR100:
    case STRATAHBAR100: CalcStrataBarRange(); break;
    case STRATAVBARG:
    case STRATAHBARG:
    case STRATAVBARG100:
    case STRATAHBARG100: CalcStrataBarGroupRange(); break;
    case BUBBLE:
    case BUBBLE_AREA: CalcBubbleRange(); break;
    case VECTOR_TAIL:
    case VECTOR_CENTER:
    case VECTOR_OFFSET: CalcVectorRange(); break;
    default:
      // Depends on the numeric order of the chart type constants: a type not named above takes the
      // standard range up to STRATAHBARG100 and the default range beyond it.
      if (graph <= STRATAHBARG100)
        CalcStandardRange();
      else
        CalcDefaultRange();
      break;
  }
}

void QVGraphDisplay::CalcExBarRange() { CalcStandardRange(); }

// Shortcut that reads a group without visiting its items. TRUE means the group is done; FALSE
// means Scale is untouched and the caller must walk the items itself.
BOOL QVGraphDisplay::IncludePlainRange(QVGraphDataList* list, int count) {
  // A plain item's hi/lo range is its value, so hi-lo ranges add nothing.
  if (FirstIndex == 0 && count == list->GetCount()) {
    CScale range;
    INT_PTR nulls;
    if (!list->GetPlainRange(&range, &nulls)) return FALSE;
    if (!range.Clean) {
      Scale.Include(range.Min);
      Scale.Include(range.Max);
    }
    return TRUE;
  }
  if (!list->HasPlainItemsOnly()) return FALSE;
  const double* values = list->GetValueArray();
  for (INT_PTR i = FirstIndex; i < (INT_PTR)FirstIndex + count; ++i)
    if (!list->IsNullAt(i) && std::isfinite(values[i])) Scale.Include(values[i]);
  return TRUE;
}

// Starts from the data of the scope, then applies the limits if MinRangeY < MaxRangeY. With data 5
// to 50 and limits 10 to 80, clamping alone gives the overlap 10 to 50, a manual range alone gives
// 10 to 80, and both together give 5 to 80. With neither flag set the limits have no effect.
void QVGraphDisplay::CalcStandardRange() {
  Scale.Reset();
  const BOOL manual = GraphStyle.GetManualRange(), clamp = GraphStyle.GetClampRange() != 0;
  const BOOL limits = MinRangeY < MaxRangeY;
  QVGraph* chart = GetParent();
  // A manual range without clamping replaces the data range entirely, so the data is not read.
  if (!(manual && !clamp && limits) && chart) {
    for (int g = FirstGroup; g <= LastGroup; ++g) {
      QVGraphDataList* list = chart->GetGroup(g, FALSE);
      if (!list) continue;
      const int count = GetScopeItemCount(g);
      if (IncludePlainRange(list, count)) continue;
      QVGItemCursor items(list, FirstIndex);
      for (int i = 0; i < count; ++i) {
        QVGraphData* item = items.Next();
        // Null items are left out here, unlike the null magnitudes in CalcPolarRange.
        if (!item || item->IsNull()) continue;
        if (HiLo) {
          const CScale* hl = item->GetHiLoScale();
          // Both ends must be finite or the pair is dropped; the item's own value is still tested
          // separately. An item of 12 with a range of 10 to 15 contributes 10, 15 and 12.
          if (std::isfinite(hl->Min) && std::isfinite(hl->Max)) {
            Scale.Include(hl->Min);
            Scale.Include(hl->Max);
          }
        }
        // Values that are not numbers (imported text may hold them) take no part in a range.
        const double v = item->GetValue(FALSE);
        if (std::isfinite(v)) Scale.Include(v);
      }
    }
  }
  if (!limits) return;
  if (!manual && clamp) {
    const double lo = std::max(Scale.Min, MinRangeY), hi = std::min(Scale.Max, MaxRangeY);
    Scale.Reset();
    Scale.Include(lo);
    Scale.Include(hi);
  } else if (manual && !clamp) {
    Scale.Reset();
    Scale.Include(MinRangeY);
    Scale.Include(MaxRangeY);
  } else if (manual && clamp) {
    Scale.Include(MaxRangeY);
    Scale.Include(MinRangeY);
  }
}
