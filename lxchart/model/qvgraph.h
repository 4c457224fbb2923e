#pragma once
// The chart: an ordered list of components drawn in list order (so list order
// is z-order), a data manager, a chart style, the pen, font and polygon
// caches, the off-screen bitmap and palette, a clip-region stack and the
// hit-test records. Components reach all of it through the virtual
// operations here.
#include "platform/core/collections.h"
#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/core/lists.h"
#include "platform/core/object.h"
#include "lxchart/model/cobstack.h"
#include "lxchart/model/qvgraphfeedback.h"
#include "lxchart/model/qvgraphstyle.h"
#include "platform/gdi/gdi.h"

class CWnd;
class CScale;
class QVGraphComponent;
class QVGCompiledPolygon;
class QVGDataManager;
class QVGraphData;
class QVGraphDataList;
class QVGraphAnnotationList;
namespace quorvane::plinth {
class IXMLArchive;
}

// Component type ids (string-table ids of the kind names).
enum QVGComponentType {
  QVG_COMPONENT = 53526,
  QVG_BACKGROUND = 53527,
  QVG_DISPLAY = 53528,
  QVG_TITLE = 53529,
  QVG_LEGEND = 53530,
  QVG_LABEL = 53531,
  QVG_LABELBLOCK = 53532,
  QVG_TEXTPANEL = 53533,
  QVG_DATAWATCHER = 53534,
  QVG_COMPOUND = 53535,
  QVG_COMPOUNDDISPLAY = 53537,
  QVG_AXISMANAGER = 53538,
  QVG_GRIDLINES = 53539,
  QVG_TICKMARKS = 53540,
  QVG_DECIMALSCALE = 53541,
  QVG_LOGSCALE = 53542,
  QVG_INDEXSCALE = 53543,
  QVG_GROUPSCALE = 53544,
  QVG_DATESCALE = 53545,
};

// Names of the data tags that data primitives append while the chart draws;
// the next draw removes them first.
inline constexpr char QVG_TEMPORARY_TAG_NAME[] = "_KC_TEMPORARY_TAG_OBJECT_";
inline constexpr char QVG_TAG_BLOCK_NAME[] = "_KC_TAG_BLOCK_";
// Prefix of the built-in polygon shapes ("_KC_STOCK_SHAPE_BOX" ...).
#define QVG_STOCK_SHAPE_PREFIX "_KC_STOCK_SHAPE_"

// Band height of banded printing, in device lines.
inline constexpr auto QVG_PRINT_BAND_HEIGHT = 128;

class LXAPI QVGraph : public CObject {
  DECLARE_SERIAL(QVGraph)
  friend class QVGraphFTR;
  friend class QVGraphLoad;
public:
  QVGraph();
  // A NULL manager is allowed: every data operation then answers 0 or nothing.
  QVGraph(QVGDataManager* manager, BOOL owned);
  ~QVGraph() override;
  QVGraph(const QVGraph&) = delete;
  QVGraph& operator=(const QVGraph&) = delete;

  void Serialize(CArchive& ar) override;

  // XML documents of the chart, under the object "Chart". Loading replaces
  // the components, the style and the data. A damaged document raises
  // CXMLArchiveException, a file that cannot be read or written
  // CFileException; a load that fails leaves the chart as it was.
  void XMLSerialize(quorvane::plinth::IXMLArchive& archive);
  void SaveXMLFile(const char* path);
  void LoadXMLFile(const char* path);
  CString SaveXMLText();
  void LoadXMLText(const char* text, size_t length);

  // Hit-test records.
  virtual BOOL GetFeedbackState();
  // Template reader.
  virtual void ReportSyntaxError(const char* line);
  // Drawing surface without drawing.
  virtual void PrepareSurface(CDC* dc, CWnd* wnd);
  virtual int ClearDrawContext();
  // Font cache. size >= 0 is in points, a negative size is a device height.
  virtual HFONT GetFont(const char* face, int size, int flags, int angle, HDC hdc, const LOGFONT* logFont = nullptr);
  // Component list.
  virtual POSITION AddComponent(QVGraphComponent* component);
  // border, shadow and fill arrive already shifted into their bit positions
  // of the ComponentStyle word; graphType in bits 16-23, axisType in 24-31.
  virtual QVGraphComponent* CreateComponent(int typeId, int measurement, LPCRECT rect, int border, int shadow,
                                            int fill, int graphType, int axisType);
  // Pen cache.
  virtual CPen* GetPen(int style, int width, COLORREF color);
  // Polygon cache.
  virtual QVGCompiledPolygon* LoadPolygon(const char* name, const char* type);
  // Data forwarders; values are addressed by (index, group).
  virtual void SetValue(int index, int group, double value, int useDefaultStyle = 0);
  virtual void SetDataText(int index, int group, const char* text);
  virtual void SetGroupText(int group, const char* text, int replaceAll);
  virtual void SetDefaultDataStyle(const QVGraphStyle& style);
  virtual QVGraphStyle* GetDefaultDataStyle();
  virtual void SetIndexColorCount(int count);
  virtual int GetIndexColorCount();
  virtual void RemoveComponentsByName(const char* name);
  virtual QVGraphComponent* FindComponent(const char* name);
  virtual int GetPolygon(const char* name, const char* type, QVGCompiledPolygon** out, double angle);
  virtual void CreateDefaultPalette(CPalette* palette);
  virtual void SerializeComponents(CArchive& ar);
  virtual void AddPointFeedback(int x, int y, int group, int index);
  virtual void AddPointFeedbackEx(int x, int y, int group, int index, int tolerance);
  // AddPointFeedback for each point in turn, with the point's index: a
  // line's points, recorded a block at a time.
  void AddPointFeedbacks(const POINT* points, const int* indexes, int count, int group);
  virtual void ClearData();
  virtual void ResetDataCursor();
  // Clip helpers on the draw device context.
  virtual void SetClipPolygon(POINT* points, int count, int mode);
  virtual void SetClipRectPath(int left, int top, int right, int bottom, int mode);
  virtual void PopClipRegion();
  virtual void PushClipRegion();
  virtual void PrintBanded(CDC* dc, CWnd* wnd);
  virtual POSITION GetCurrentPosition();
  virtual QVGraphDataList* NewDataList();
  virtual QVGraphData* FindDataItem(int index, int group);
  virtual QVGraphData* GetDataItem(int index, int group);
  virtual CSize* GetSurfaceSize(CSize* size);
  virtual void SetDataManager(QVGDataManager* manager, BOOL owned);
  virtual void ShiftValue(int group, double value, BOOL atHead);
  virtual void AddRectFeedback(int left, int top, int right, int bottom, int group, int index);
  virtual void InvalidateComponents();
  virtual void ApplyStyleRange(int firstIndex, int lastIndex, int firstGroup, int lastGroup, const QVGraphStyle* style,
                               BOOL groupStyleToo);
  virtual void SetComponentMinIndex(int n, int value, int typeId);
  virtual void SetComponentMaxIndex(int n, int value, int typeId);
  virtual void SetComponentMinGroup(int n, int value, int typeId);
  virtual void SetComponentMaxGroup(int n, int value, int typeId);
  virtual double GetAverage(int firstIndex, int lastIndex, int group);
  virtual double GetGroupAverage(int group);
  virtual double GetIndexTotal(int index, int firstGroup, int lastGroup);
  virtual BOOL IsDynamic();
  virtual void RemoveAllComponents();
  virtual void SetLabelText(const char* text, int countryCode);
  virtual void InvalidateWindow(CWnd* wnd, int updateMode, int argument);
  virtual void ParseData(const char* text);
  virtual void ResetChart();
  virtual double GetGroupTotal(int group);
  virtual double GetRangeTotal(int firstGroup, int firstIndex, int lastGroup, int lastIndex);
  virtual int GetGroupSize(int group, BOOL create);
  virtual void ReadTemplate(const char* name);
  // Hook for template lines the reader does not accept; 0 declines the line.
  virtual int ReadCustomTemplateCommand(const char* line);
  virtual CString GetGroupText(int group, int countryCode);
  virtual CString GetDataText(int group, int index, int countryCode);
  virtual CString GetLabelText(int countryCode);
  virtual int GetGroupCount();
  virtual int GetIndexCount();
  virtual void GetDataRange(CScale* out, BOOL flag);
  virtual QVGraphDataList* GetGroup(int group, BOOL create);
  // The draw loop.
  virtual void DrawGraph(CDC* dc, CWnd* wnd);
  virtual QVGraphFeedback* HitTest(int x, int y);
  virtual void AddPolygonFeedback(POINT* points, int count, int group, int index);
  virtual double GetTotal();
  virtual BOOL GetBackgroundDraw();
  virtual BOOL GetFeedback();
  virtual void SetFeedback(BOOL enabled);
  virtual void SetBackgroundDraw(BOOL enabled);
  virtual QVGraphAnnotationList* GetLabelList();
  virtual CObList* GetFeedbackList();
  virtual CObList* GetComponentList();
  virtual QVGraphStyle* GetStyle();
  virtual double GetValue(int index, int group);
  // Enumeration; typeId -1 means any component.
  virtual QVGraphComponent* GetComponent(int n, int typeId);
  virtual QVGraphComponent* GetNextComponent(POSITION& pos, int typeId);
  virtual POSITION GetFirstComponentPosition(int typeId);
  virtual CPtrList* GetGroupList();
  virtual POSITION GetFirstGroupPosition();
  virtual QVGraphDataList* GetNextGroup(POSITION& pos);
  virtual void SetCountryCode(int code);
  virtual int GetCountryCode();
  virtual void SetBanding(BOOL banding);
  virtual BOOL GetBanding();
  virtual void SetPaletteDevice(BOOL paletteDevice);
  virtual BOOL GetPaletteDevice();
  virtual void SetUseCache(BOOL useCache);
  virtual BOOL GetUseCache();
  virtual CPalette* GetPalette();
  virtual void AlignSurface(RECT* surface, RECT page);

  // The component being drawn; raises the invalid-argument exception when no
  // draw position is set.
  QVGraphComponent* GetCurrentComponent();
  // FindDataItem for one read made at once: a plain item answers a view of
  // it, valid for the next views of its group, and gets no object.
  QVGraphData* ReadDataItem(int index, int group);
  // The group when it exists and is visible, else NULL; never raises.
  QVGraphDataList* FindGroup(int group);

  void SetSurfaceRect(int left, int top, int right, int bottom, BOOL use) {
    m_explicitSurface.SetRect(left, top, right, bottom);
    m_explicitSurfaceSet = use;
  }
  CRect GetSurfaceRect() const { return m_explicitSurface; }
  BOOL IsSurfaceRectSet() const { return m_explicitSurfaceSet; }
  void SetSurfaceAlignment(int alignment) { m_surfaceAlignment = alignment; }
  int GetSurfaceAlignment() const { return m_surfaceAlignment; }

  // The draw context that components draw on: set by DrawGraph for its
  // duration and by PrepareSurface until ClearDrawContext.
  CDC* GetCurrentDC() const { return m_drawDC; }
  CWnd* GetCurrentWnd() const { return m_drawWnd; }
  BOOL IsDrawing() const { return m_inDraw; }
  // The surface rectangle of the current or last draw, in device units.
  CRect GetDrawRect() const { return m_surface; }
  // The page of a banded print.
  CRect GetPageRect() const { return m_page; }
  // 1 or 256: components invalidate their whole rectangle; 16: their shadow
  // strips only. 1 until the first InvalidateWindow.
  int GetUpdateMode() const { return m_updateMode; }
  BOOL IsInvalidationPending() const { return m_invalidationPending; }
  QVGDataManager* GetDataManager() const { return m_manager; }
  BOOL IsDataManagerOwned() const { return m_managerOwned; }
  BOOL GetIsEmpty() const { return m_isEmpty; }
  CObList* GetPolygonCache() { return &m_polygons; }

  // Cache keys: equal keys share one pen or font. A pen key is ten
  // characters for the usual styles and widths; a font height of 0 or more is
  // in points and is turned into a device height before it becomes the key.
  static CString MakePenKey(int style, int width, COLORREF color);
  static CString MakeFontKey(const char* face, int height, int flags, int angle);

  // Dash pattern of a geometric pen of this width and style; other styles
  // leave the outputs untouched.
  static void BuildDashPattern(int width, int style, DWORD* pattern, int* count);

  // The display's graph type (bits 16-23 of graphType) and axis type (bits
  // 24-31 of axisType) into the style word, which is marked modified.
  static void ApplyDisplayTypes(QVGraphStyle* style, int graphType, int axisType);

  // Whether some chart in the process is drawing (DrawGraph does not nest).
  static BOOL IsAnyChartDrawing();

protected:
  void DeleteFeedback();
  // Step of the draw loop: every component in list order on the target.
  void DrawComponents(CDC* target, CWnd* wnd);
  // The factory's table: a new component of the kind, not yet in the list.
  QVGraphComponent* NewComponentOfType(int typeId, int graphType, int axisType);

  BOOL m_componentsInvalidated = TRUE;
  int m_countryCode = 1;
  int m_invalidationArgument = 0;
  int m_updateMode = 1;
  BOOL m_invalidationPending = FALSE;
  BOOL m_backgroundDraw = TRUE;
  QVGraphStyle m_style;
  CObList m_components{10};
  QVGDataManager* m_manager;
  BOOL m_managerOwned;
  BOOL m_feedbackEnabled = TRUE;
  QVGFeedbackStore m_feedback{this};
  CRect m_surface;
  BOOL m_isEmpty = TRUE;
  BOOL m_useCache = FALSE;
  CMapStringToPtr m_pens{10};
  // The pen GetPen answered last, and what it was asked for: bars ask for
  // one pen after another. Pens live as long as the chart.
  struct LastPen {
    CPen* pen = nullptr;
    int style = 0, width = 0;
    COLORREF color = 0;
  } m_lastPen;
  CMap<CString, const char*, HFONT, HFONT> m_fonts{10};
  // The font GetFont answered last, and what it was asked for: the labels of
  // an axis ask for one font after another.
  struct LastFont {
    HFONT font = nullptr;
    CString face;
    int height = 0, flags = 0, angle = 0;
    bool hasLogFont = false;
    LOGFONT logFont{};
  } m_lastFont;
  CObList m_polygons{10};
  int m_indexColorCount = 16;
  BOOL m_paletteDevice = FALSE;
  CPalette m_palette;
  CObStack m_clipStack;  // of CRgn*, NULL for no clip region
  CRect m_page;
  BOOL m_banding = FALSE;
  POSITION m_currentPosition = nullptr;
  BOOL m_inDraw = FALSE;
  CWnd* m_drawWnd = nullptr;
  CDC* m_drawDC = nullptr;
  CRect m_bitmapRect;
  CBitmap m_bitmap;
  // What GetPen answers when a pen cannot be made: selects as nothing.
  CPen m_noPen;
  CRect m_explicitSurface;
  int m_surfaceAlignment = 0;
  BOOL m_explicitSurfaceSet = FALSE;

private:
  void Construct();
};
