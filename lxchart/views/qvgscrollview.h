#pragma once
// The scrolling twin of the chart view: the same zoom, point drag, value
// tips, printing and export on a fixed chart surface (1024 x 768 unless the
// chart has its own) that the user scrolls. Points it keeps are chart
// points: the client point plus the scroll position.
#include "lxchart/model/cobstack.h"
#include "lxchart/views/qvgprintsettings.h"
#include "lxchart/views/qvgraphtip.h"
#include "lxchart/views/qvgraphview.h"
#include "platform/user/user.h"

class QVGraph;
class QVGraphComponent;
class QVGraphFeedback;
class QVGraphPosition;

// The surface a chart without its own gets in a scroll view.
inline constexpr auto QVG_SCROLL_SURFACE_WIDTH = 1024;
inline constexpr auto QVG_SCROLL_SURFACE_HEIGHT = 768;

class LXAPI QVGScrollView : public CScrollView, public QVGPrintSettings {
  DECLARE_DYNCREATE(QVGScrollView)
public:
  QVGScrollView();
  ~QVGScrollView() override;

  // x and y are client points; the view adds the scroll position itself.
  virtual void DragDataPoint(UINT flags, int x, int y);
  virtual void DrawTrackingFeedback(int x, int y);
  virtual void ZoomOut(BOOL all);
  virtual void DrawToBitmap(CDC* reference, CBitmap* bitmap);
  virtual int SetDocumentNotify(BOOL on);
  virtual BOOL GetDocumentNotify();
  virtual int SetDragFeedback(BOOL on);
  virtual BOOL GetDragFeedback();
  virtual int SetDataDrag(BOOL on);
  virtual BOOL GetDataDrag();
  virtual int SetZoomEnabled(BOOL on);
  virtual BOOL GetZoomEnabled();
  virtual void DrawCustomTracking(int x, int y);
  virtual void ShowDataTip(QVGraphFeedback* hit);
  // The caller deletes the position; x and y are chart points.
  virtual QVGraphPosition* CreatePosition(QVGraph* chart, int x, int y);
  // The document's chart; NULL when the document is no CGraphDoc.
  virtual QVGraph* GetGraph();

  void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
  void OnInitialUpdate() override;
  void OnDraw(CDC* dc) override;
  BOOL OnPreparePrinting(CPrintInfo* info) override;
  void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
  void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

  BOOL CanZoomOut() const { return !m_zoomStack.IsEmpty(); }
  BOOL IsRubberBandActive() const { return m_bRubberBand; }
  BOOL IsDraggingPoint() const { return m_bDragPoint; }
  CPoint GetBandEnd() const { return m_ptBandEnd; }
  QVGraphTip& GetTip() { return m_tip; }

protected:
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnTimer(UINT_PTR id);
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg BOOL OnQueryNewPalette();
  afx_msg void OnPaletteChanged(CWnd* focusWnd);
  afx_msg void OnZoomOutAll();
  afx_msg void OnZoomOut();
  afx_msg void OnUpdateZoomOut(CCmdUI* ui);
  afx_msg void OnEditCopy();
  afx_msg void OnSaveAsDib();
  afx_msg void OnSaveAsJpeg();
  afx_msg void OnPageSetup();
  afx_msg void OnPrintPageSetup();
  afx_msg void OnChartExplorer();
  afx_msg void OnChartWizard();
  DECLARE_MESSAGE_MAP()

  // The client point as a chart point.
  CPoint ToChart(CPoint client) const { return client + GetDeviceScrollPosition(); }
  void RestartTipTimer();
  // The display a press or band belongs to: hit mode 1 the position's
  // display, hit mode 2 the last one holding the remembered drag point.
  QVGraphComponent* DisplayOf(QVGraphPosition* pos);
  // The client area drawn into a new bitmap, written through image.
  BOOL SaveClientImage(CImageObject* image, const char* path, const char* cannotCreate);
  // SetValue on the chart, reported to the document when asked to.
  void WriteDraggedValue(int index, int group, double value);

  BOOL m_bDataDrag = TRUE;
  CObStack m_zoomStack;
  BOOL m_bZoomEnabled = TRUE;
  QVGraphTip m_tip;
  BOOL m_bRubberBand = FALSE;
  BOOL m_bDragPoint = FALSE;
  BOOL m_bPointPressed = FALSE;
  BOOL m_bTipTimerArmed = FALSE;
  int m_nDragGroup = 0;
  int m_nDragIndex = 0;
  CPoint m_ptBandStart;
  CPoint m_ptBandEnd;
  CPoint m_ptLast;
  QVGraphComponent* m_pDisplayHit = nullptr;
  BOOL m_bDocumentNotify = TRUE;
  BOOL m_bDragFeedback = FALSE;
  CPalette m_palette;
};
