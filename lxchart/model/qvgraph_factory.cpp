// The component factory: the one place where a component kind is made from
// its type id. Each kind answers NULL until its class is part of the library;
// its case is added here, in the order of this list:
//   QVG_BACKGROUND       QVGraphBackground
//   QVG_DISPLAY          QVGraphDisplay, its style through ApplyDisplayTypes
//   QVG_TITLE            QVGraphTitle
//   QVG_LEGEND           QVGraphLegend
//   QVG_LABEL            QVGraphLabel
//   QVG_LABELBLOCK       QVGraphLabelBlock
//   QVG_TEXTPANEL        QVGTextPanel
//   QVG_COMPOUNDDISPLAY  QVGCompoundDisplay with its default children
// Every other id (the data watcher and the plain compound component among
// them) is not made by the factory.
#include "lxchart/components/qvgraphbackground.h"
#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/components/qvgraphlegend.h"
#include "lxchart/components/qvgraphtitle.h"
#include "lxchart/components/qvgdecimalscale.h"
#include "lxchart/components/qvggridlines.h"
#include "lxchart/components/qvgindexscale.h"
#include "lxchart/components/qvgtickmarks.h"
#include "lxchart/components/qvgtextpanel.h"
#include "lxchart/display/qvgcompounddisplay.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphcomponent.h"

namespace {

QVGTickMarks* NewAxisTicks(int side) {
  auto* ticks = new QVGTickMarks;
  ticks->SetMajorTickColor(0);
  ticks->SetMinorTickCount(0);
  ticks->SetMajorTickWidth(1);
  ticks->SetTickSide(side);
  return ticks;
}

QVGGridLines* NewAxisGrids() {
  auto* grids = new QVGGridLines;
  grids->SetMajorColor(0x8000);
  grids->SetMajorStyle(0);
  grids->SetMinorCount(0);
  grids->SetMajorWidth(1);
  return grids;
}

// A display on the left axis, with labels, ticks and grid lines on the
// bottom (indexes) and left (values) axes.
QVGCompoundDisplay* NewCompoundDisplay(int graphType, int axisType) {
  auto* compound = new QVGCompoundDisplay;
  auto* display = new QVGraphDisplay;
  QVGraph::ApplyDisplayTypes(display->GetStyle(), graphType, axisType);
  compound->SetLeftAxisDisplay(display);
  auto* index = new QVGIndexScale;
  index->SetLabelSide(0);
  index->SetResolution(0.0);
  index->QVGraphLabel::SetLocationPoint(QVG_ANCHOR_TOP);
  compound->SetBottomAxisLabels(index);
  compound->SetBottomAxisTicks(NewAxisTicks(0));
  compound->SetBottomAxisGrids(NewAxisGrids());
  auto* values = new QVGDecimalScale;
  values->SetResolution(0.0);
  values->SetLabelSide(0);
  compound->SetLeftAxisLabels(values);
  compound->SetLeftAxisTicks(NewAxisTicks(1));
  compound->SetLeftAxisGrids(NewAxisGrids());
  return compound;
}

}  // namespace

QVGraphComponent* QVGraph::NewComponentOfType(int typeId, int graphType, int axisType) {
  switch (typeId) {
    case QVG_BACKGROUND: return new QVGraphBackground;
    case QVG_DISPLAY: {
      auto* display = new QVGraphDisplay;
      ApplyDisplayTypes(display->GetStyle(), graphType, axisType);
      return display;
    }
    case QVG_TITLE: return new QVGraphTitle;
    case QVG_LEGEND: return new QVGraphLegend;
    case QVG_LABEL: return new QVGraphLabel;
    case QVG_LABELBLOCK: return new QVGraphLabelBlock;
    case QVG_TEXTPANEL: return new QVGTextPanel;
    case QVG_COMPOUNDDISPLAY: return NewCompoundDisplay(graphType, axisType);
    default: return nullptr;
  }
}

void QVGraph::ApplyDisplayTypes(QVGraphStyle* style, int graphType, int axisType) {
  style->Style = (style->Style & 0x0000FFFFu) | ((DWORD)graphType & 0x00FF0000u) | ((DWORD)axisType & 0xFF000000u);
  style->Modified = 1;
}
