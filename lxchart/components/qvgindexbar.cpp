#include "lxchart/components/qvgindexbar.h"

#include "lxchart/display/qvgdisplaybase.h"

IMPLEMENT_SERIAL(QVGIndexBar, QVGScaleBar, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(QVGGroupBar, QVGIndexBar, VERSIONABLE_SCHEMA | 1)

void QVGIndexBar::SyncWithDisplay() {
  if (!LinkedDisplay) return;
  TakeScopeAndFont();
  SetMinIndex(LinkedDisplay->MinIndex);
  SetMaxIndex(LinkedDisplay->MaxIndex);
  PlaceAlongDisplay();
  CreateLabels();
}

void QVGIndexBar::TakeDisplaySteps() {
  if (!LinkedDisplay) return;
  IndexStep = LinkedDisplay->IndexStep;
  GroupStep = LinkedDisplay->GroupStep;
}

void QVGIndexBar::CreateLabels() {
  TakeDisplaySteps();
  CreateIndexLabels(NodeAdjust);
}

void QVGGroupBar::CreateLabels() {
  TakeDisplaySteps();
  CreateGroupLabels(NodeAdjust);
}
