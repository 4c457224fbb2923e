#pragma once
// The chart wizard's live preview: a scrolling view on the sheet's working
// chart, drawn off-screen so it does not flicker. In configure mode a
// Shift+click picks a component, which the user then moves or resizes with a
// rectangle tracker, optionally snapped to a grid; the sheet's pages follow.
// Commands copy, save and print the preview and append its layout to a file.
#include "lxchart/views/qvescrollview.h"
#include "lxchart/views/qvgrecttracker.h"
#include "lxchart/ui/wizardids.h"

class QVGWizSheet;

class LXAPI QVGWizView : public QVEScrollView {
  DECLARE_DYNCREATE(QVGWizView)
public:
  QVGWizView();

  void OnDraw(CDC* dc) override;
  QVGraphComponent* ComponentFromPoint(int x, int y) override;
  virtual void StopTracking();
  virtual void SnapRectToGrid(RECT* rect);
  virtual void ShowGrid(BOOL on);

  QVGraphComponent* TrackedComponent = nullptr;
  BOOL Tracking = FALSE;
  QVGRectTracker Tracker;
  BOOL GridShown = FALSE;

  afx_msg void OnCopyToClipboard();
  afx_msg void OnSaveAsBitmap();
  afx_msg void OnSaveAsJpeg();
  afx_msg void OnSaveLayout();
  afx_msg void OnWizardPrint();
  afx_msg void OnStopTracking();
  afx_msg void OnUpdateStopTracking(CCmdUI* ui);

protected:
  QVGWizSheet* Wizard() const;
  // The Misc page's grid width, at least 1.
  int GridWidth() const;
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  afx_msg void OnContextMenu(CWnd* wnd, CPoint point);
  afx_msg LRESULT OnTrackerChanged(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnTrackerAdjust(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

private:
  // The image of a layout's grid step.
  static int Snap(int v, int g);
  void SaveImage(BOOL jpeg);
};
