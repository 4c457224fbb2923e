#pragma once
// Chart views over a chart owned elsewhere: they show m_pExternalGraph
// (never deleting it), can live as free child windows without a document,
// delete themselves with their window when m_bAutoDelete is set, print
// through their own print loop after a page setup, and find the component
// under a point.
#include "lxchart/views/qvgraphview.h"

class QVGraphComponent;

class LXAPI QVEGraphView : public QVGraphView {
  DECLARE_DYNCREATE(QVEGraphView)
public:
  QVEGraphView();

  QVGraph* GetGraph() override { return m_pExternalGraph; }
  void OnDraw(CDC* dc) override;
  void ZoomOut(BOOL all) override;

  // A print job of the external chart; ID_FILE_PRINT_DIRECT goes without the print dialog.
  virtual void PrintChart();
  virtual void UpdateZoomOutUI(CCmdUI* ui);
  // The print page setup, and on OK a print.
  virtual void PageSetupAndPrint();
  virtual QVGraphComponent* ComponentFromPoint(int x, int y);

  // The component moved or resized with a tracker; not owned.
  QVGraphComponent* m_pTrackedComponent = nullptr;
  BOOL m_bAutoDelete = FALSE;
  // Not owned.
  QVGraph* m_pExternalGraph = nullptr;

protected:
  void PostNcDestroy() override;
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message);
  afx_msg void OnRButtonDown(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()
};
