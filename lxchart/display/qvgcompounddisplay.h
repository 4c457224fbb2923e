#pragma once
// A plot area built from parts: four axis managers (bottom, top, left,
// right) around one data rectangle. Each axis takes its range and line from
// the display attached to it (or to its partner), measures itself in a first
// pass, the rectangle shrinks by the room the axes need, and everything is
// laid out again and drawn in the second pass. Opposite axes may be linked,
// so that one shows the other's range, scaled.
#include "lxchart/model/cscale.h"
#include "lxchart/model/qvgcompoundcomponent.h"
#include "platform/core/lists.h"

class QVGAxisManager;
class QVGDisplayBase;

class LXAPI QVGCompoundDisplay : public QVGCompoundComponent {
  DECLARE_SERIAL(QVGCompoundDisplay)
public:
  QVGCompoundDisplay();
  ~QVGCompoundDisplay() override;

  void Draw(CDC* dc, CWnd* wnd) override;
  void BeginFirstPass() override;
  void EndFirstPass() override;
  void BeginSecondPass() override;
  void Serialize(CArchive& ar) override;

  virtual void SetDisplayRect(int left, int top, int right, int bottom, BOOL fixed);
  // How a driving axis value becomes the following axis's when the pair's
  // factor is 0; the identity here.
  virtual double ConvertRightAxisValue(double value) { return value; }
  virtual double ConvertTopAxisValue(double value) { return value; }
  virtual void SetLinkTopAxis(int link) { LinkTopAxis = link; }
  virtual void SetLinkRightAxis(int link) { LinkRightAxis = link; }
  virtual void SetBottomDrivesTop(int drives) { BottomDrivesTop = drives; }
  virtual void SetLeftDrivesRight(int drives) { LeftDrivesRight = drives; }
  virtual void SetTopAxisFactor(double factor) { TopAxisFactor = factor; }
  virtual void SetRightAxisFactor(double factor) { RightAxisFactor = factor; }
  virtual int GetLinkTopAxis() { return LinkTopAxis; }
  virtual int GetLinkRightAxis() { return LinkRightAxis; }
  virtual int GetBottomDrivesTop() { return BottomDrivesTop; }
  virtual int GetLeftDrivesRight() { return LeftDrivesRight; }
  virtual double GetTopAxisFactor() { return TopAxisFactor; }
  virtual double GetRightAxisFactor() { return RightAxisFactor; }
  // The axis's labels record into list and its tick marks draw from it.
  virtual void AttachTickList(QVGAxisManager* axis, CPtrList* list);
  virtual void AttachBottomTickList() { AttachTickList(GetBottomAxis(), &BottomTicks); }
  virtual void AttachTopTickList() { AttachTickList(GetTopAxis(), &TopTicks); }
  virtual void AttachLeftTickList() { AttachTickList(GetLeftAxis(), &LeftTicks); }
  virtual void AttachRightTickList() { AttachTickList(GetRightAxis(), &RightTicks); }
  virtual QVGAxisManager* GetBottomAxis() { return GetAxis(0); }
  virtual QVGAxisManager* GetTopAxis() { return GetAxis(1); }
  virtual QVGAxisManager* GetLeftAxis() { return GetAxis(2); }
  virtual QVGAxisManager* GetRightAxis() { return GetAxis(3); }
  virtual void SetBottomAxisLabels(QVGraphComponent* c);
  virtual void SetTopAxisLabels(QVGraphComponent* c);
  virtual void SetLeftAxisLabels(QVGraphComponent* c);
  virtual void SetRightAxisLabels(QVGraphComponent* c);
  virtual void SetLeftAxisGrids(QVGraphComponent* c);
  virtual void SetRightAxisGrids(QVGraphComponent* c);
  virtual void SetBottomAxisGrids(QVGraphComponent* c);
  virtual void SetTopAxisGrids(QVGraphComponent* c);
  virtual void SetBottomAxisTicks(QVGraphComponent* c);
  virtual void SetTopAxisTicks(QVGraphComponent* c);
  virtual void SetLeftAxisTicks(QVGraphComponent* c);
  virtual void SetRightAxisTicks(QVGraphComponent* c);
  virtual void SetBottomAxisDisplay(QVGraphComponent* c);
  virtual void SetTopAxisDisplay(QVGraphComponent* c);
  virtual void SetLeftAxisDisplay(QVGraphComponent* c);
  virtual void SetRightAxisDisplay(QVGraphComponent* c);
  virtual void SetBottomAxisWatcher(QVGraphComponent* c);
  virtual void SetTopAxisWatcher(QVGraphComponent* c);
  virtual void SetLeftAxisWatcher(QVGraphComponent* c);
  virtual void SetRightAxisWatcher(QVGraphComponent* c);
  virtual void SetPairLeftWithBottom(int pair) { PairLeftWithBottom = pair; }
  virtual int GetPairLeftWithBottom() { return PairLeftWithBottom; }

  int LeftDrivesRight = 1;
  int BottomDrivesTop = 1;
  int PairLeftWithBottom = 1;
  CPtrList BottomTicks{10};
  CPtrList TopTicks{10};
  CPtrList LeftTicks{10};
  CPtrList RightTicks{10};
  int LinkTopAxis = 0;
  int LinkRightAxis = 0;
  double TopAxisFactor = 0.0;
  double RightAxisFactor = 0.0;

private:
  enum Side { kBottom = 0, kTop = 1, kLeft = 2, kRight = 3 };
  QVGAxisManager* GetAxis(int side);
  static void DeleteTicks(CPtrList& list);
  // Gives an axis a range from display, along its line; the linked partner
  // follows when this side drives.
  void GiveRange(int side, const CScale& range, QVGDisplayBase* display, BOOL depth);
  void SetAxisRange(int side, double min, double max, QVGDisplayBase* display, BOOL depth, BOOL follows);
  void GetAxisLine(int side, BOOL depth, CPoint* start, CPoint* end);
  void PlaceTitles();
  // The perpendicular axis that takes a display's second range.
  int PairedSide(int side);
  int m_dx = 0;
  int m_dy = 0;
};
