#pragma once
// The base of every chart component: a measured rectangle, a style, a data
// scope, margins, a type id, a link to its chart and the draw context of the
// current draw. Draw runs four steps (background, shadow, border,
// foreground); a plain component draws only the first three.
#include <cstdint>
#include <unordered_map>

#include "lxchart/model/cscale.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphrect.h"
#include "lxchart/model/qvgraphstyle.h"
#include "platform/gdi/gdi.h"

class CStdioFile;
class QVGCompiledPolygon;
class QVGraphData;
class QVGraphLabel;

class LXAPI QVGraphComponent : public CObject {
  DECLARE_SERIAL(QVGraphComponent)
public:
  QVGraphComponent();
  ~QVGraphComponent() override;
  QVGraphComponent(const QVGraphComponent&) = delete;
  QVGraphComponent& operator=(const QVGraphComponent&) = delete;

  void Serialize(CArchive& ar) override;

  // Hooks for the codes without built-in drawing.
  virtual void DrawUserBorder() {}
  virtual void DrawUserShadow() {}
  virtual void DrawUserFill(CRgn* region, QVGraphStyle* style, int extra, int code);
  // Brush and pen by colour index.
  virtual int SetBrushIndex(int index, int colourCount);
  virtual int SetPenIndex(int index, int width, int unused = 0);
  virtual void UpdateContent() {}
  // Margins and tick size in device pixels while drawing; the stored values otherwise.
  virtual double GetMarginY();
  virtual double GetMarginX();
  virtual double GetTickSize();
  virtual void SetIndexStep(int step) { IndexStep = step; }
  virtual int GetIndexStep() { return IndexStep; }
  virtual void SetGroupStep(int step) { GroupStep = step; }
  virtual int GetGroupStep() { return GroupStep; }
  virtual void SetParent(QVGraph* parent);
  virtual void SetFillImage(const char* name);
  virtual void SetFillAngle(double angle) { GraphStyle.Angle = angle; }
  virtual void SetFillColors(COLORREF a, COLORREF b) { GraphStyle.SetColors(a, b); }
  virtual void SetGraphRect(const QVGraphRect& rect) { GraphRect = rect; }
  virtual void SetRect(double left, double top, double right, double bottom) {
    GraphRect.SetRect(left, top, right, bottom);
  }
  virtual void SetRect(LPCRECT rect) { GraphRect.SetRect(rect); }
  virtual QVGraphRect* GetGraphRect() { return &GraphRect; }
  virtual void GetRect(QVGraphRect* out) { *out = GraphRect; }
  virtual void GetRect(QVGraphRect* out, CDC* dc, CWnd* wnd);
  virtual void GetLastPixelRect(CRect* out);
  virtual void SetMeasurement(int type);
  virtual void Draw(CDC* dc, CWnd* wnd);
  virtual void FillPolygon(POINT* points, int count, QVGraphStyle* style, int code);
  virtual void DrawPolyline(POINT* points, int count, QVGraphStyle* style, int code);
  virtual void FrameRegion(CRgn* region, QVGraphStyle* style, int extra, int code);
  // FillArea over the region's bounding box.
  virtual void FillRect(CRgn* region, QVGraphStyle* style, int extra, int code);
  virtual void Invalidate(CWnd* wnd);
  // Template line: the base part is read and written here; each class adds its own part.
  virtual int ReadTemplateExtra(const char* text);
  virtual int ReadTemplateBase(const char* text);
  virtual void WriteTemplate(CStdioFile* file);
  virtual void WriteTemplateKeyword(CStdioFile*) {}
  virtual void WriteTemplateFont(CStdioFile*) {}
  virtual void WriteTemplateBase(CStdioFile* file);
  virtual void WriteTemplateExtra(CStdioFile*) {}
  virtual void OffsetPoints(POINT* points, int count, int dx, int dy);
  virtual void SetCountryCode(int code);
  virtual int GetCountryCode();
  virtual CSize GetPointsExtent(POINT* points, int count);
  virtual void EndDraw() { m_bInDraw = FALSE; }
  virtual void BeginDraw(CDC* dc, CWnd* wnd);
  virtual BOOL IsDrawing() { return m_bInDraw; }
  virtual CBitmap* LoadDefaultFillBitmap();
  virtual int GetBorderWidth();
  virtual int GetUserBorderWidth() { return 6; }
  virtual CRect GetInnerRect(CRect rect);
  virtual int LoadUserFillImage() { return 0; }
  // The chart's cached pen; without a chart, the component's own pen.
  virtual CPen* GetPen(int style, int width, COLORREF color);
  // Device resolution of dc over the screen's: 1 on the screen.
  virtual double GetPrintScaleY(CDC* dc);
  virtual double GetPrintScaleX(CDC* dc);
  virtual int GetChartCountryCode();
  virtual QVGCompiledPolygon* LoadPolygon(const char* name, const char* type);
  virtual BOOL IsCompound() { return FALSE; }
  virtual BOOL IsInRange(int index, int group);
  virtual void GetUserLinePen(CPen** out);
  virtual void GetScope(CRect* out);
  virtual void SetScope(int minIndex, int maxIndex, int minGroup, int maxGroup);
  virtual void SetScope(CRect scope) { SetScope(scope.left, scope.top, scope.right, scope.bottom); }
  virtual void ReservedHook() {}
  virtual void SetDefaultMargins();
  // The version a loaded component was written with; -1 for archives older than the stamp.
  virtual int GetSchemaVersion(CArchive& ar);
  virtual CScale* GetVersionStamp(CScale* out);
  virtual void RotatePoint(POINT* out, int x, int y, double angle, BOOL radians);
  virtual void DrawBackground();
  virtual void DrawBorder();
  virtual void DrawForeground() {}
  virtual void DrawShadow();

  // Data drawing by data style (qvgraphcomponent_data.cpp): lines between
  // data points, markers, symbols, bars and other objects, line ends and tags.
  virtual void DrawDataLine(int x1, int y1, int x2, int y2, QVGraphStyle* style, int mode, QVGraphData* item);
  virtual void DrawLine(int x1, int y1, int x2, int y2, QVGraphStyle* style, int index, int type,
                        QVGraphData* item);
  // The segments between consecutive points, each as DrawLine draws it
  // (item: that of the last point). A thin solid pen strokes them in one
  // call, which sets the same pixels.
  virtual void DrawLines(POINT* points, int count, QVGraphStyle* style, int index, int type, QVGraphData* item);
  virtual void DrawDataObject(int left, int top, int right, int bottom, int group, int index, QVGraphStyle* style,
                              int type, QVGraphData* item);
  virtual void DrawWiget(int x, int y, QVGraphStyle* style, QVGraphData* item);
  virtual void DrawSymbol(int x, int y, QVGraphStyle* style, QVGraphData* item);
  virtual void DrawLineEnd(int x, int y, QVGraphStyle* style, int end, double angle);
  virtual void DrawTag(int x, int y, QVGraphData* item);
  virtual void DrawUserObject(int, int, QVGraphStyle*, QVGraphData*) {}
  virtual QVGraphLabel* CreateTagLabel();
  virtual void ApplyTagStyle(QVGraphStyle* style, QVGraphLabel* label);
  virtual void HighlightLineStyle(QVGraphStyle* style);
  virtual void HighlightWigetStyle(QVGraphStyle* style);
  virtual void HighlightObjectStyle(int index, int group, QVGraphStyle* style);

  // The fill routine: code 0 takes the fill from the style; an empty rect
  // with a clip region fills the region's bounding box.
  void FillArea(CRgn* clip, QVGraphStyle* style, int extra, int code, RECT rect);

  void SetMinIndex(int v) { MinIndex = v; Dirty = TRUE; }
  void SetMaxIndex(int v) { MaxIndex = v; Dirty = TRUE; }
  void SetMinGroup(int v) { MinGroup = v; Dirty = TRUE; }
  void SetMaxGroup(int v) { MaxGroup = v; Dirty = TRUE; }
  int GetMinIndex() const { return MinIndex; }
  int GetMaxIndex() const { return MaxIndex; }
  int GetMinGroup() const { return MinGroup; }
  int GetMaxGroup() const { return MaxGroup; }
  int GetMeasurement() const { return GraphRect.Type; }
  void SetComponentStyle(int word) { GraphStyle.ComponentStyle = (DWORD)word; }
  QVGraphStyle* GetStyle() { return &GraphStyle; }
  QVGraph* GetParent() const { return m_pParent; }
  CDC* GetDrawDC() const { return m_pDrawDC; }
  CWnd* GetDrawWnd() const { return m_pDrawWnd; }
  BOOL IsInCompound() const { return InCompound; }
  void SetInCompound(BOOL v) { InCompound = v ? 1 : 0; }
  int GetType() const { return Type; }

  // Automatic colours by colour index (0 to 15).
  static COLORREF GetIndexColor(int index) { return kIndexColors[index & 15]; }
  static double GetDistance(int x1, int y1, int x2, int y2);
  // Radians; 0 for two equal points.
  static double GetAngle(int x1, int y1, int x2, int y2);
  static CRect GetPointsRect(POINT* points, int count);
  static int CompareAscending(const void* a, const void* b);
  static int CompareDescending(const void* a, const void* b);
  // On the int that follows the first 4-byte member of a record.
  static int CompareKeyAscending(const void* a, const void* b);
  static int CompareKeyDescending(const void* a, const void* b);

  static const COLORREF kIndexColors[16];
  static const int kIndexPenStyles[8];
  static const int kIndexHatches[8];

  // Set to 1 by the chart before each top-level draw; compounds measure with 0.
  int DrawPass = 0;
  // Layout must be recomputed; cleared at the end of Draw.
  BOOL Dirty = TRUE;
  // Objects owned by the component.
  CObList ObjectList{10};
  int HiLo = 0;
  int MaxIndex = -1;
  int MinIndex = -1;
  int MaxGroup = -1;
  int MinGroup = -1;
  int IndexCount = 0;
  int LastIndex = 0;
  int FirstIndex = 0;
  int GroupCount = 0;
  int FirstGroup = 0;
  int LastGroup = 0;
  int IndexStep = 1;
  int GroupStep = 1;
  CScale Scale;
  CScale ScaleX;
  double TickSize = 5.0;
  double MarginY = 5.0;
  double MarginX = 5.0;
  QVGraphRect GraphRect;
  int CurrentGroup = 0;
  QVGraphStyle GraphStyle;
  int Type = 53526;
  BYTE InCompound = 0;

protected:
  // The polygon of that name on the object list (polygon bars).
  QVGCompiledPolygon* FindOwnPolygon(const char* name);
  // The pen DrawLine strokes a line type (1, 2, 4 to 8 or above 8) with;
  // SetPenIndex has chosen the index pen.
  CPen* GetLinePen(QVGraphStyle* style, int type);
  // The pen DrawLines strokes one polyline with for the style, index and
  // line type (0: the style's): a thin solid pen; NULL when it draws line by
  // line instead.
  CPen* GetThinSolidPen(QVGraphStyle* style, int index, int type);
  // The label DrawTag reuses for data tags; owned.
  QVGraphComponent* TagLabel = nullptr;
  // Unit conversion of a margin or tick size; axis 0 horizontal, 1 vertical, 2 the mean.
  double ToDevicePixels(double v, int axis);
  // The resolved scope from these ends and the chart's data: -1 leaves an
  // end open, an end beyond the data is cut to it (so a scope naming groups
  // that do not exist never makes a draw create them), and other negative
  // or crossing ends make the scope empty.
  void ResolveDataScope(int minIndex, int maxIndex, int minGroup, int maxGroup);
  // Resolution of the screen, read once.
  void GetScreenResolution(int* x, int* y);
  void DrawLinearShade(CDC* dc, const CRect& r, COLORREF a, COLORREF b, BOOL alongX);
  void DrawAngledShade(CDC* dc, const CRect& r, const QVGraphStyle* style);
  void DrawImage(CDC* dc, CBitmap* bitmap, const CRect& r, BOOL stretch);
  BOOL LoadResourceFillBitmap(const CString& name);
  void LoadImageFile(CDC* dc, const QVGraphStyle* style);

  int m_nBrushIndex = -1;
  int m_nPenIndex = -1;
  int m_nPenWidth = 0;
  int m_nCountryCode = 1;
  CPen m_pen;
  // The index brushes made so far, by index and colour count, and the one
  // SetBrushIndex chose: bars of alternating groups make no brush each.
  std::unordered_map<int64_t, CBrush> m_indexBrushes;
  CBrush* m_pIndexBrush = nullptr;
  BOOL m_bInDraw = FALSE;
  CWnd* m_pDrawWnd = nullptr;
  CDC* m_pDrawDC = nullptr;
  QVGraph* m_pParent = nullptr;
  CBitmap* m_pDefaultFillBitmap = nullptr;
  BOOL m_bImageLoaded = FALSE;
  CString m_strLoadedResource;
  CBitmap* m_pResourceFillBitmap = nullptr;
  int m_nScreenResX = 0;
  int m_nScreenResY = 0;
  CPen* m_pIndexPen = nullptr;
  // The image file the fill bitmap holds; styles with other names reload.
  CString m_strLoadedImage;
};
