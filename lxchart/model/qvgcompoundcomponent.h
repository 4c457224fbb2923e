#pragma once
// A component that owns an ordered list of child components and draws them
// inside its own rectangle, optionally on a panel of its own and optionally in
// two passes: a measuring pass (draw-pass flag 0) in which the children only
// lay themselves out, then a drawing pass (flag 1). Deferred children are
// drawn after all their siblings by the top-level compound.
#include "lxchart/model/qvgraphcomponent.h"

class LXAPI QVGCompoundComponent : public QVGraphComponent {
  DECLARE_SERIAL(QVGCompoundComponent)
  friend class QVGCompoundComponentFTR;
public:
  QVGCompoundComponent();
  ~QVGCompoundComponent() override;

  void Serialize(CArchive& ar) override;
  void Draw(CDC* dc, CWnd* wnd) override;
  void DrawForeground() override;
  // The compound's parent, then every child's.
  void SetParent(QVGraph* parent) override;
  BOOL IsCompound() override { return TRUE; }

  virtual void SetChildrenDirty();
  virtual void SetTopLevel(int topLevel) { TopLevel = topLevel; }
  virtual int GetTopLevel() { return TopLevel; }
  // Depth-first search for the n-th component of the type, counting on from
  // *counter so that one search can continue across several lists.
  virtual QVGraphComponent* FindComponentByType(int n, int typeId, int* counter);
  virtual CObList* GetComponentList() { return &ComponentList; }
  // The child takes the compound's chart as parent and is owned from now on.
  virtual void AddComponent(QVGraphComponent* component);
  virtual int GetDrawLocalForeground() { return DrawLocalForeground; }
  virtual int GetForegroundOrder() { return ForegroundOrder; }
  virtual void SetDrawLocalForeground(int draw) { DrawLocalForeground = draw; }
  virtual void SetForegroundOrder(int order) { ForegroundOrder = order; }
  virtual void SetDrawPanel(int draw) { DrawPanel = draw; }
  virtual int GetDrawPanel() { return DrawPanel; }
  virtual int GetAutoPanel() { return AutoPanel; }
  virtual void SetTwoPass(int twoPass) { TwoPass = twoPass; }
  virtual int GetTwoPass() { return TwoPass; }
  // Draws the deferred children of the whole subtree.
  virtual void DrawDeferredChildren();
  virtual void BeginFirstPass() {}
  virtual void BeginSecondPass() {}
  virtual void EndFirstPass() {}
  virtual void EndSecondPass() {}
  virtual void CalcAutoPanel() {}
  virtual void DrawOwnForeground() {}

  CRect GetDisplayRect() const { return DisplayRect; }
  void SetDisplayRect(const RECT& rect) { DisplayRect = rect; }

protected:
  // The component rectangle resolved on dc, less margins and border.
  void ResolveDisplayRect(CDC* dc);
  // The context children are drawn on, and one child's draw on it.
  CDC* ChildDC();
  void DrawChild(QVGraphComponent* child);

  CObList ComponentList{10};
  int TopLevel = 0;
  // Derived classes choose; a plain compound draws in one pass.
  int TwoPass = 0;
  int DrawLocalForeground = 0;
  int ForegroundOrder = 0;
  int AutoPanel = 0;
  int DrawPanel = 0;
  CRect DisplayRect;
};
