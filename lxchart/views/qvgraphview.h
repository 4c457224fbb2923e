#pragma once
// The chart view: draws the chart of its CGraphDoc, zooms the plot displays
// under a rubber band (one zoom record per display and step, undone step by
// step or all at once), drags data points with the mouse and reports the
// values to its document, and shows a value tip when the mouse rests on a
// data point.
#include "lxchart/model/cobstack.h"
#include "lxchart/views/qvgprintsettings.h"
#include "lxchart/views/qvgraphtip.h"
#include "platform/user/user.h"

class CImageObject;
class QVGraph;
class QVGraphComponent;
class QVGraphFeedback;
class QVGraphPosition;

inline constexpr auto ID_CHART_ZOOM_OUT_ALL = 53500;
inline constexpr auto ID_CHART_ZOOM_OUT = 53506;
inline constexpr auto ID_CHART_SAVE_DIB = 53509;
inline constexpr auto ID_CHART_SAVE_JPEG = 53510;
inline constexpr auto ID_CHART_PAGE_SETUP = 53507;
inline constexpr auto ID_CHART_PRINT_SETUP = 53572;
inline constexpr auto ID_CHART_WIZARD = 53508;
inline constexpr auto ID_CHART_EXPLORER = 53505;
#ifndef ID_EDIT_COPY
#define ID_EDIT_COPY 57634
#endif
inline constexpr auto ID_TIMER_DATATIP = 3860;
inline constexpr auto DATATIP_DELAY = 1500;

// The question asked when a zoom rectangle covers both indices and groups.
inline constexpr auto IDD_SELECT_QUERY = 21564;
inline constexpr auto IDC_SELECT_INDICES = 21502;
inline constexpr auto IDC_SELECT_GROUPS = 21503;
inline constexpr auto IDC_SELECT_BOTH = 21504;

class LXAPI CSelectQuery : public CDialog {
public:
  explicit CSelectQuery(CWnd* parent = nullptr);
  // 0 indices only, 1 groups only, 2 both.
  int m_nChoice = -1;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()
};

class LXAPI QVGraphView : public CView, public QVGPrintSettings {
  DECLARE_DYNCREATE(QVGraphView)
public:
  QVGraphView();
  ~QVGraphView() override;

  virtual int SetDragFeedback(BOOL on);
  virtual BOOL GetDragFeedback();
  virtual int SetDataDrag(BOOL on);
  virtual BOOL GetDataDrag();
  virtual int SetZoomEnabled(BOOL on);
  virtual BOOL GetZoomEnabled();
  // Inverts the rubber-band shape for a new mouse point; inverting twice
  // restores the picture, so the chart is not redrawn while the band moves.
  virtual void DrawTrackingFeedback(int x, int y);
  // The shape of mapping kinds without a built-in one; the base draws none.
  virtual void DrawCustomTracking(int x, int y);
  virtual void DragDataPoint(UINT flags, int x, int y);
  virtual int SetDocumentNotify(BOOL on);
  virtual BOOL GetDocumentNotify();
  // The caller deletes the position.
  virtual QVGraphPosition* CreatePosition(QVGraph* chart, int x, int y);
  // The document's chart; NULL when the document is no CGraphDoc, and then
  // the view draws nothing and ignores the mouse.
  virtual QVGraph* GetGraph();
  virtual void ShowDataTip(QVGraphFeedback* hit);
  // Undoes one zoom step, or every step.
  virtual void ZoomOut(BOOL all);

  void OnDraw(CDC* dc) override;
  // Printing with the print settings (QVGPrintSettings).
  void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
  BOOL OnPreparePrinting(CPrintInfo* info) override;
  void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
  void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

  // Draws the chart into the whole bitmap, straight (not through the chart's
  // own off-screen picture), leaving the chart's surface as it was.
  virtual void DrawToBitmap(CDC* reference, CBitmap* bitmap);
  // The chart at the client area's size as a BMP or JPEG file; FALSE (with
  // a message) when the image cannot be made or written.
  virtual BOOL SaveAsDib(const char* path);
  virtual BOOL SaveAsJpeg(const char* path);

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
  // The chart wizard on this view's chart; its components come back on OK.
  afx_msg void OnChartWizard();
  // The chart explorer on this view's chart, which it edits in place.
  afx_msg void OnChartExplorer();
  afx_msg void OnPrintPageSetup();
  DECLARE_MESSAGE_MAP()

  // The client area drawn into a new bitmap, written through image.
  BOOL SaveAsImage(CImageObject* image, const char* path, const char* cannotCreate);

  void RestartTipTimer();
  // The zoom step of a released rubber band (the band already erased).
  void ZoomToBand(CPoint point);
  // Inverts one band shape of the given mapking kind with its end at `end`.
  void InvertBandShape(CDC* dc, DWORD kind, const CRect& dataRect, CPoint end);
  // The text of a dragged point's tip, after writing its values.
  CString WriteDraggedValues(QVGraphPosition* pos);
  // SetValue on the chart, reported to the document when asked to.
  void WriteDraggedValue(int index, int group, double value);

  QVGraphTip m_tip;
  CPoint m_ptBandStart;
  CPoint m_ptBandEnd;
  BOOL m_bRubberBand = FALSE;
  BOOL m_bPointPressed = FALSE;
  int m_nDragIndex = 0;
  int m_nDragGroup = 0;
  BOOL m_bDragPoint = FALSE;
  CPoint m_ptLast;
  BOOL m_bTipTimerArmed = FALSE;
  BOOL m_bZoomEnabled = TRUE;
  BOOL m_bDataDrag = TRUE;
  BOOL m_bDocumentNotify = TRUE;
  QVGraphComponent* m_pDisplayHit = nullptr;
  BOOL m_bDragFeedback = FALSE;
  CObStack m_zoomStack;
  CPalette m_palette;
};
