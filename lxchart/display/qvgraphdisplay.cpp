// The concrete display class and the helpers its chart families share.
#include "lxchart/display/qvgraphdisplay.h"

#include <algorithm>
#include <cmath>

#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"

// Holds what the chart families have in common when they plot: reading an item's value and style,
// placing and sizing bars, counting the items of a group in scope, and supplying label blocks.
// Values on a log scale are handled as log10, and the base value is given in the same terms.
IMPLEMENT_SERIAL(QVGraphDisplay, QVGDisplayBase, VERSIONABLE_SCHEMA | 1)

QVGraphDisplay::QVGraphDisplay() = default;
QVGraphDisplay::~QVGraphDisplay() = default;

BOOL QVGraphDisplay::GetPlotValue(QVGraphData* item, double* value) {
  // A null item leaves the output untouched; a value that is not finite has already been written
  // when FALSE comes back.
  if (!item || item->IsNull()) return FALSE;
  *value = item->GetValue(GraphStyle.GetLogScale());
  return std::isfinite(*value);
}

QVGraphStyle* QVGraphDisplay::GetItemStyle(QVGraphData* item, int group) {
  QVGraphStyle* style = item->GetStyle();
  if (style->Style != 0) return style;
  QVGraph* chart = GetParent();
  QVGraphDataList* list = chart ? chart->GetGroup(group, FALSE) : nullptr;
  return list ? list->GetStyle() : style;
}

double QVGraphDisplay::GetBaseValue() {
  // A minimum of 0.01 gives -2; one without a logarithm falls back to -3, which stands for 0.001.
  if (GraphStyle.GetLogScale()) return Scale.Min > 0.0 ? std::log10(Scale.Min) : -3.0;
  return Scale.Min;
}

double QVGraphDisplay::GetBarBaselineOffset(double pixelsPerUnit, double axisLength) {
  if (GraphStyle.GetLogScale()) return 0.0;
  if (Scale.Max <= 0.0) return axisLength;
  // With a range of -20 to 80 at 2 pixels per unit, bars start 40 pixels up.
  if (Scale.Min < 0.0 && Scale.Max > 0.0) return -Scale.Min * pixelsPerUnit;
  return 0.0;
}

double QVGraphDisplay::GetBarThickness(double share, BOOL alongX) {
  if (!GraphStyle.GetExplicitSize()) return share / 1.1;
  CDC* dc = GetDrawDC();
  const double scale = dc ? (alongX ? GetPrintScaleX(dc) : GetPrintScaleY(dc)) : 1.0;
  const double t = GraphStyle.MaxWidth * scale;
  // The negated test also catches NaN, which compares false with everything.
  return t > share || !(t >= 0.0) ? share : t;
}

int QVGraphDisplay::GetScopeItemCount(int group) {
  QVGraph* chart = GetParent();
  const int size = chart ? chart->GetGroupSize(group, FALSE) : 0;
  // Ten items with FirstIndex 4 and IndexCount 20 give 6. The inner max keeps the upper bound from
  // falling below 0, which std::clamp does not allow.
  return std::clamp(size - FirstIndex, 0, std::max(IndexCount, 0));
}

void QVGraphDisplay::TurnIntoBarChart() {
  GraphStyle.SetGraphType((DWORD)VBAR << 16);
  GraphStyle.SetAxisType((DWORD)AXIS_CLASSIC << 24);
  GraphStyle.StyleB = (GraphStyle.StyleB & ~0xFFu) | 1u;
  GraphStyle.Modified = 1;
}

QVGraphLabelBlock* QVGraphDisplay::GetPlainLabelBlock(BOOL aux) {
  QVGraphComponent* c = aux ? AuxScaleComponent : XScaleComponent;
  // A scale left from another chart type is a label block too, but draws an
  // axis of its own: these labels want a plain block.
  if (!c || c->GetRuntimeClass() != RUNTIME_CLASS(QVGraphLabelBlock)) {
    c = new QVGraphLabelBlock;
    if (aux)
      SetAuxScaleComponent(c);
    else
      SetXScaleComponent(c);
  }
  return static_cast<QVGraphLabelBlock*>(c);
}
