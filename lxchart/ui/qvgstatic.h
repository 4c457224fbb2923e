#pragma once
// A layout tile of the wizard's Layout page: it paints a miniature chart of
// one layout into its client area, each component kind in its own plain
// colour and without data. The tiles share one preview chart, which each
// repaint empties and fills again; the chart and the layout belong to the page.
#include "lxchart/ui/graphtypetables.h"
#include "platform/user/user.h"

class QVGraph;

class LXAPI QVGStatic : public CStatic {
public:
  ~QVGStatic() override = default;

  // Draws (or erases: the frame is drawn exclusive-or) the focus frame 5
  // pixels inside the tile; nothing when the tile is already in that state.
  virtual void SetHighlight(BOOL on);

  QVGraph* Graph = nullptr;
  QVGLayout* Layout = nullptr;
  COLORREF BackgroundColor = RGB(125, 125, 0);
  COLORREF TitleColor = RGB(255, 128, 64);
  COLORREF DisplayColor = RGB(235, 237, 211);
  COLORREF LegendColor = RGB(255, 255, 0);
  BOOL Highlight = FALSE;

protected:
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()
};
