#include "lxchart/components/qvglogbar.h"

IMPLEMENT_SERIAL(QVGLogBar, QVGScaleBar, VERSIONABLE_SCHEMA | 1)

void QVGLogBar::CreateLabels() {
  QVGLogRules rules;
  rules.narrowRatio = 3.0;
  rules.majorRatio = 9.8;
  CreateLogLabels(FALSE, rules);
}
