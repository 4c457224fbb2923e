#pragma once
// Which display lies under a device point, and which data index, group and
// values the point stands for there. Reads the display's data rectangle,
// scope and ranges as the last draw left them.
#include "platform/core/geometry.h"
#include "platform/core/lists.h"
#include "platform/core/object.h"

class CWnd;
class QVGraph;
class QVGDisplayBase;
class QVGraphComponent;

enum QVGPositionFlags : DWORD {
  QVG_POS_HITMODE_MASK = 0x0000000F,
  QVG_POS_Y_VALID = 0x10,
  QVG_POS_X_VALID = 0x20,
  QVG_POS_GROUP_VALID = 0x40,
  QVG_POS_INDEX_VALID = 0x80,
  QVG_POS_KIND_MASK = 0x000F0000,
  QVG_POS_KIND_HORIZONTAL = 0x10000,
  QVG_POS_KIND_XY = 0x20000,
  QVG_POS_KIND_WEB = 0x30000,
  QVG_POS_KIND_POLAR = 0x40000,
};

class LXAPI QVGraphPosition : public CObject {
public:
  QVGraphPosition() = default;
  QVGraphPosition(QVGraph* chart, int x, int y, CWnd* view);
  ~QVGraphPosition() override;
  QVGraphPosition(const QVGraphPosition&) = delete;
  QVGraphPosition& operator=(const QVGraphPosition&) = delete;

  void Serialize(CArchive&) override {}

  virtual void SetPoint(int x, int y) { Point = CPoint(x, y); }
  virtual BOOL HasYValue() { return Flags & QVG_POS_Y_VALID; }
  virtual BOOL HasXValue() { return Flags & QVG_POS_X_VALID; }
  virtual BOOL HasIndex() { return Flags & QVG_POS_INDEX_VALID; }
  virtual BOOL HasGroup() { return Flags & QVG_POS_GROUP_VALID; }
  virtual void CalcCustomPosition(QVGraphComponent*) {}
  virtual void CalcPosition(QVGraphComponent* display);
  virtual void SelectDisplay(int n);
  virtual int GetHitMode() { return (int)(Flags & QVG_POS_HITMODE_MASK); }
  virtual DWORD GetMappingKind() { return Flags & QVG_POS_KIND_MASK; }
  // Changing the mode keeps what Display holds consistent with it: leaving
  // mode 2 gives up the list (keeping its first display for mode 1), and
  // entering it makes a list of the display held.
  virtual void SetHitMode(int mode);
  virtual void SetGroup(int group) { Group = group; }
  virtual int GetGroup() { return Group; }
  virtual void SetIndex(int index) { Index = index; }
  virtual int GetIndex() { return Index; }
  virtual void SetXValue(double v) { XValue = v; }
  virtual void SetYValue(double v) { YValue = v; }
  virtual double GetXValue() { return XValue; }
  virtual double GetYValue() { return YValue; }
  virtual CPtrList* GetDisplayList();
  virtual QVGraphComponent* GetDisplay();

  CWnd* GetView() const { return View; }
  CPoint GetPoint() const { return Point; }
  DWORD GetFlags() const { return Flags; }

protected:
  int Group = 0;
  int Index = 0;
  double YValue = 0.0;
  double XValue = 0.0;
  QVGraph* Chart = nullptr;
  DWORD Flags = 0;
  void* Display = nullptr;
  CWnd* View = nullptr;
  CPoint Point;

private:
  void MapVertical(QVGDisplayBase* d, int graph);
  void MapHorizontal(QVGDisplayBase* d, int graph);
  void MapXY(QVGDisplayBase* d, int graph);
  // Web and polar charts: distance from the centre and direction.
  void MapRadial(QVGDisplayBase* d, int graph);
};
