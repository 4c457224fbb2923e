#pragma once
// The scroll view over a chart owned elsewhere (the base of the wizard's
// preview): it shows m_pExternalGraph (never deleting it), can live as a
// free child window without a document, deletes itself with its window when
// m_bAutoDelete is set, prints through its own print loop after a page
// setup, and finds the component under a point. Unlike QVEGraphView a right
// click does not zoom out.
#include "lxchart/views/qvgscrollview.h"

class QVGraphComponent;

class LXAPI QVEScrollView : public QVGScrollView {
  DECLARE_DYNCREATE(QVEScrollView)
public:
  QVEScrollView();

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
  DECLARE_MESSAGE_MAP()
};
