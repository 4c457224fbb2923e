#pragma once
// The chart wizard's first step: six miniature previews of the layout table,
// paged six at a time, and the colours of the four component kinds. A click
// on a tile rebuilds the working chart's components from that layout.
#include "lxchart/model/qvgraph.h"
#include "lxchart/ui/qvgstatic.h"
#include "lxchart/ui/wizardids.h"
#include "platform/user/user.h"

class QVGWizSheet;

inline constexpr auto QVG_LAYOUT_TILES = 6;

class LXAPI CLayoutPage : public CPropertyPage {
  DECLARE_DYNCREATE(CLayoutPage)
public:
  CLayoutPage();

  BOOL OnInitDialog() override;
  virtual void UpdatePreviews();

  // Tile n (left to right, top row first) stands on control IDC_WIZ_TILE_FIRST + n.
  QVGStatic& Tile(int n) { return Tiles[QVG_LAYOUT_TILES - 1 - n]; }
  // Bound to the controls from the last tile down to the first.
  QVGStatic Tiles[QVG_LAYOUT_TILES];
  QVGraph PreviewGraph;

  afx_msg void OnLayoutClicked(UINT id);
  afx_msg void OnChooseLayoutColor(UINT id);
  afx_msg void OnPrevLayouts();
  afx_msg void OnNextLayouts();

protected:
  void DoDataExchange(CDataExchange* dx) override;
  QVGWizSheet* Wizard() const;
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()
};
