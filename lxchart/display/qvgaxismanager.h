#pragma once
// One axis of a compound display: a compound of exactly six children, one
// per role (labels, tick marks, grid lines, data watcher, display, title),
// laid out along a line from its start point to its end point. A role not
// filled holds a placeholder that draws nothing. The compound display gives
// the axis its range, scope, steps and line; the axis turns them into its
// children's settings and says how much room it needs.
#include "lxchart/model/qvgcompoundcomponent.h"

class QVGDataWatcher;
class QVGDecimalScale;
class QVGGridLines;
class QVGTickMarks;
class QVGraphDisplay;

enum QVGAxisRole {
  QVG_AXIS_LABELS = 0,
  QVG_AXIS_TICKS = 1,
  QVG_AXIS_GRIDS = 2,
  QVG_AXIS_WATCHER = 3,
  QVG_AXIS_DISPLAY = 4,
  QVG_AXIS_TITLE = 5,
};

class LXAPI QVGAxisManager : public QVGCompoundComponent {
  DECLARE_SERIAL(QVGAxisManager)
public:
  QVGAxisManager();

  void Serialize(CArchive& ar) override;
  // The scope goes to every child; the axis keeps its own.
  void SetScope(int minIndex, int maxIndex, int minGroup, int maxGroup) override;
  using QVGraphComponent::SetScope;
  void BeginFirstPass() override;
  void BeginSecondPass() override { BeginFirstPass(); }

  // A present role is emptied (a placeholder takes its place); with remove
  // TRUE the child is deleted and NULL answered, else the caller owns it.
  virtual QVGraphComponent* RemoveTicks(BOOL remove);
  virtual QVGraphComponent* RemoveGrids(BOOL remove);
  virtual QVGraphComponent* RemoveWatcher(BOOL remove);
  virtual QVGraphComponent* RemoveLabels(BOOL remove);
  virtual QVGraphComponent* RemoveDisplay(BOOL remove);
  virtual QVGraphComponent* RemoveTitle(BOOL remove);
  virtual QVGGridLines* GetGrids();
  // Each setter deletes the role's previous child and owns the new one; NULL
  // changes nothing.
  virtual void SetGrids(QVGraphComponent* grids);
  virtual void SetAxisOption(int option) { AxisOption = option; }
  virtual int GetAxisOption() { return AxisOption; }
  virtual void SetAxisSide(int side);
  virtual void SetMinValue(double value);
  virtual void SetMaxValue(double value);
  virtual QVGDataWatcher* GetWatcher();
  virtual QVGTickMarks* GetTicks();
  virtual QVGDecimalScale* GetLabels();
  virtual QVGraphDisplay* GetDisplay();
  virtual QVGraphComponent* GetTitle();
  // Room across the axis in pixels: labels, ticks and title together.
  virtual int CalcAxisWidth();
  virtual int CalcAxisHeight();
  // A display draws no panel, axis labels, ticks or grid of its own here.
  virtual void SetDisplay(QVGraphComponent* display);
  virtual void SetStartPoint(int x, int y) { Point_Start = CPoint(x, y); }
  virtual void SetEndPoint(int x, int y) { Point_End = CPoint(x, y); }
  virtual CPoint GetStartPoint() { return Point_Start; }
  virtual CPoint GetEndPoint() { return Point_End; }
  virtual void SetTicks(QVGraphComponent* ticks);
  virtual void SetLabels(QVGraphComponent* labels);
  virtual void SetWatcher(QVGraphComponent* watcher);
  virtual void SetTitle(QVGraphComponent* title);

  int AxisOption = 0;
  int LabelsOK = 0;
  int TicksOK = 0;
  int GridsOK = 0;
  int WatcherOK = 0;
  int DisplayOK = 0;
  int TitleOK = 0;
  CPoint Point_End;
  CPoint Point_Start;

private:
  int& RoleFlag(int role);
  QVGraphComponent* RoleChild(int role);
  // The present role's child, else NULL.
  QVGraphComponent* Present(int role);
  void ReplaceRole(int role, QVGraphComponent* component);
  QVGraphComponent* RemoveRole(int role, BOOL remove);
  // A plain component with an empty rectangle and no panel: draws nothing.
  static QVGraphComponent* NewPlaceholder();
  // The tick length in pixels across the axis on the chart's current context.
  double GetScaledTickLength(QVGTickMarks* ticks);
  // The title's extent: its outline for a label, its rectangle otherwise.
  CRect GetTitleExtent();
};
