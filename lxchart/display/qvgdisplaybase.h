#pragma once
// The plot area of a chart: what every chart type shares. The value ranges
// and their nice rounding, the user-fixed ranges, the data rectangle, the
// three axis-label components and the tick lists they fill, and the draw
// sequence (ranges, axes, frame, data). Which chart type draws is chosen by
// the graph type (Style bits 16-23) and the axis type (bits 24-31); every
// type-specific step is a virtual operation that does nothing here and is
// filled by QVGraphDisplay.
#include "lxchart/components/qvgraphtitle.h"
#include "lxchart/model/cscale.h"
#include "platform/core/lists.h"

class CStdioFile;

enum QVGGraphType : int {
  NONE = 0x00,
  LINE = 0x01,
  HBAR = 0x02,
  VBAR = 0x03,
  PIE = 0x04,
  HISTOGRAM = 0x05,
  AREA = 0x06,
  STOCK = 0x07,
  OSCILLISCOPE = 0x08,
  ISO_BAR = 0x09,
  ISO_AREA = 0x0A,
  STACK_VBAR = 0x0B,
  STACK_HBAR = 0x0C,
  ISO_PIE = 0x0D,
  STRATA = 0x0E,
  EX_VBAR = 0x0F,
  EX_HBAR = 0x10,
  RIBBON = 0x11,
  WEB = 0x12,
  XYSCATTERA = 0x13,
  XYSCATTERI = 0x14,
  XYSCATTERG = 0x15,
  TIMESPAN = 0x16,
  AREAWEB = 0x17,
  AREASTOCK = 0x18,
  FREESTYLE = 0x19,
  POLAR = 0x1A,
  AREAPOLAR = 0x1B,
  CANDLE = 0x1C,
  HILO_OPENCLOSE = 0x1D,
  GANTT = 0x1E,
  LINEONLY = 0x1F,
  XYSCATTERA_EX = 0x20,
  XYSCATTERI_EX = 0x21,
  XYSCATTERG_EX = 0x22,
  STEP = 0x23,
  STEPLO = 0x24,
  STRATAVBAR = 0x25,
  STRATAHBAR = 0x26,
  STRATAVBARG = 0x27,
  STRATAHBARG = 0x28,
  BUBBLE = 0x29,
  BUBBLE_AREA = 0x2A,
  VECTOR_TAIL = 0x2B,
  VECTOR_CENTER = 0x2C,
  VECTOR_OFFSET = 0x2D,
  SHADED_CANDLE = 0x2E,
  STRATAVBAR100 = 0x2F,
  STRATAHBAR100 = 0x30,
  STRATAVBARG100 = 0x31,
  STRATAHBARG100 = 0x32,
};

enum QVGAxisType : int {
  AXIS_NONE = 0x00,
  AXIS_AUTOMATIC = 0x01,
  AXIS_CLASSIC = 0x02,
  AXIS_RESERVED3 = 0x03,
  AXIS_ISO_RIBBON_SE = 0x04,
  AXIS_ISO_RIBBON_SW = 0x05,
  AXIS_STAGE_SE = 0x06,
  AXIS_STAGE_SW = 0x07,
  AXIS_RESERVED8 = 0x08,
  AXIS_PIE = 0x09,
  AXIS_YX = 0x0A,
  AXIS_ISO_CLASSIC = 0x0B,
  AXIS_CLASSIC_RIGHT = 0x0C,
  AXIS_ISO_CLASSIC_RIGHT = 0x0D,
  AXIS_WEB = 0x0E,
  AXIS_SCATTER = 0x0F,
  AXIS_ISO_YX = 0x10,
  AXIS_POLAR = 0x11,
  AXIS_DATE = 0x12,
  AXIS_DATE_RIGHT = 0x13,
  AXIS_ISO_DATE = 0x14,
  AXIS_ISO_DATE_RIGHT = 0x15,
  AXIS_ISO_DATE_YX = 0x16,
  AXIS_DATE_YX = 0x17,
  AXIS_GANTT = 0x18,
  AXIS_GANTT_DATE = 0x19,
  AXIS_SCATTER_DATE_X = 0x1A,
  AXIS_SCATTER_DATE_Y = 0x1B,
};

// Resource id of the bitmap an empty display may show.
inline constexpr auto QVG_EMPTY_DISPLAY_BITMAP = 21560;

class LXAPI QVGDisplayBase : public QVGraphTitle {
  DECLARE_DYNAMIC(QVGDisplayBase)
public:
  QVGDisplayBase();
  ~QVGDisplayBase() override;

  void Serialize(CArchive& ar) override;
  int ReadTemplateExtra(const char* text) override;
  void WriteTemplateKeyword(CStdioFile* file) override;
  void WriteTemplateExtra(CStdioFile* file) override;
  void DrawForeground() override;
  int CalcAutoFontSize() override;

  virtual void SetYScaleAutoFilled(BOOL v) { YScaleAutoFilled = v; }
  virtual BOOL GetYScaleAutoFilled() { return YScaleAutoFilled; }
  virtual void SetXScaleAutoFilled(BOOL v) { XScaleAutoFilled = v; }
  virtual BOOL GetXScaleAutoFilled() { return XScaleAutoFilled; }
  virtual void CalcRanges();
  virtual void SetXScaleComponent(QVGraphComponent* c) { ReplaceOwned(XScaleComponent, c); }
  virtual QVGraphComponent* GetXScaleComponent() { return XScaleComponent; }
  virtual void SetYScaleComponent(QVGraphComponent* c) { ReplaceOwned(YScaleComponent, c); }
  virtual QVGraphComponent* GetYScaleComponent() { return YScaleComponent; }
  virtual void SetAuxScaleComponent(QVGraphComponent* c) { ReplaceOwned(AuxScaleComponent, c); }
  virtual QVGraphComponent* GetAuxScaleComponent() { return AuxScaleComponent; }
  virtual double GetYSpan() { return YSpan; }
  virtual double GetXSpan() { return XSpan; }
  virtual void ResetDisplay();
  virtual void SetXScale(CScale scale) { UserXScale = scale; }
  virtual void SetYScale(CScale scale) { UserYScale = scale; }
  virtual CScale GetXScale() { return UserXScale; }
  virtual CScale GetYScale() { return UserYScale; }
  virtual void ResetXScale() { UserXScale.Reset(); }
  virtual void ResetYScale() { UserYScale.Reset(); }
  virtual RECT GetDataRect() { return DisplayRect; }
  virtual double GetMinRangeY() { return MinRangeY; }
  virtual double GetMaxRangeY() { return MaxRangeY; }
  virtual void SetMinRangeY(double v) { MinRangeY = v; }
  virtual void SetMaxRangeY(double v) { MaxRangeY = v; }
  virtual double GetMinRangeX() { return MinRangeX; }
  virtual double GetMaxRangeX() { return MaxRangeX; }
  virtual void SetMinRangeX(double v) { MinRangeX = v; }
  virtual void SetMaxRangeX(double v) { MaxRangeX = v; }
  virtual void SetDataRect(int left, int top, int right, int bottom, BOOL fixed);
  virtual void SetLastYScale(CScale scale) { LastYScale = scale; }
  virtual CScale GetLastYScale() { return LastYScale; }
  virtual void SetLastXScale(CScale scale) { LastXScale = scale; }
  virtual CScale GetLastXScale() { return LastXScale; }
  virtual void DrawData();
  virtual void DrawFrame();
  virtual void DrawAxes();
  virtual void DrawEmpty();
  virtual CPtrList* GetXTickList() { return &XTickList; }
  virtual CPtrList* GetYTickList() { return &YTickList; }
  virtual CPtrList* GetAuxTickList() { return &AuxTickList; }
  virtual void ClearTickList(CPtrList* list);
  virtual double GetYRangeFactor();
  virtual double GetXRangeFactor();
  virtual void GetYLabelStrings(double step, CStringList* out);
  virtual double GetYTickStep();
  virtual void FitScales();
  virtual void NiceDecimalRange(CScale* scale, double factor);
  virtual void NiceLogRange(CScale* scale, BOOL decades);
  virtual void NiceDateRange(CScale* scale, double factor);
  virtual void ResetSteps();
  virtual void CalcDefaultRange();

  // The type-specific steps. Each chart family overrides its own in
  // QVGraphDisplay; a family not built draws nothing for its codes.
  virtual void DrawUnknownFrame() {}
  virtual void DrawUnknownAxes() {}
  virtual void DrawUnknownType() {}
  virtual void CalcDataRange() {}
  virtual void CalcStandardRange() {}
  virtual void DrawClassicAxes() {}
  virtual void DrawClassicFrame() {}
  virtual void DrawIsoClassicFrame() {}
  virtual void DrawYXAxes() {}
  virtual void DrawYXFrame() {}
  virtual int CalcIsoBaseRect(RECT*) { return 0; }
  virtual void DrawIsoAxes() {}
  virtual void DrawIsoFrame() {}
  virtual void DrawPieLabels() {}
  virtual void DrawIsoPie() {}
  virtual void DrawPie() {}
  virtual void DrawVBar() {}
  virtual void DrawHBar() {}
  virtual void DrawStackVBar() {}
  virtual void DrawStackHBar() {}
  virtual void CalcExBarRange() {}
  virtual void DrawIsoBar() {}
  virtual void CalcPolarRange() {}
  virtual void DrawPolarAxes() {}
  virtual void DrawPolarGrid() {}
  virtual void DrawPolar() {}
  virtual void CalcStrataRange() {}
  virtual void DrawStrata() {}
  virtual void DrawStrataHBarGroupAxes() {}
  virtual void DrawStrataVBarGroupAxes() {}
  virtual void DrawStrataHBarGroup() {}
  virtual void DrawStrataVBarGroup() {}
  virtual void CalcStrataBarGroupRange() {}
  virtual void CalcStrataBarRange() {}
  virtual void DrawStrataHBar() {}
  virtual void DrawStrataVBar() {}
  virtual void DrawGanttAxes() {}
  virtual void DrawGantt() {}
  virtual void DrawWeb() {}
  virtual void DrawWebAxes() {}
  virtual void DrawWebGrid() {}
  virtual void CalcBubbleRange() {}
  virtual void DrawBubble() {}
  virtual void CalcVectorRange() {}
  virtual void DrawVector() {}
  virtual void CalcScatterRange() {}
  virtual void DrawScatter() {}
  virtual void DrawScatterAxes() {}
  virtual void DrawScatterFrame() {}
  virtual void DrawLineGraph() {}
  virtual void DrawStep() {}
  virtual void DrawCandle() {}
  virtual void DrawArea() {}
  virtual void DrawFreestyle() {}
  virtual void DrawStock() {}
  virtual void DrawIsoArea() {}

  int GetGraphType() const { return (int)((GraphStyle.Style >> 16) & 0xFF); }
  int GetAxisType() const { return (int)((GraphStyle.Style >> 24) & 0xFF); }
  int GetGroupCount() const { return GroupCount; }
  BOOL GetRangesComputed() const { return RangesComputed; }
  void SetRangesComputed(BOOL v) { RangesComputed = v; }
  double GetXLabelStep() const { return XLabelStep; }
  double GetYLabelStep() const { return YLabelStep; }
  double GetAuxLabelStep() const { return AuxLabelStep; }
  void SetXLabelStep(double v) { XLabelStep = v; }
  void SetYLabelStep(double v) { YLabelStep = v; }
  void SetAuxLabelStep(double v) { AuxLabelStep = v; }
  const CString& GetXLabelFormat() const { return XLabelFormat; }
  const CString& GetYLabelFormat() const { return YLabelFormat; }
  const CString& GetAuxLabelFormat() const { return AuxLabelFormat; }
  void SetXLabelFormat(const char* f) { XLabelFormat = f; }
  void SetYLabelFormat(const char* f) { YLabelFormat = f; }
  void SetAuxLabelFormat(const char* f) { AuxLabelFormat = f; }

  // Graph types that plot an X value.
  static BOOL IsValueXType(int graphType);
  // Axis types with a pseudo-3-D depth.
  static BOOL IsDepthAxisType(int axisType);

  CScale UserYScale;
  CScale UserXScale;
  double MinRangeY = 0.0;
  double MaxRangeY = 0.0;
  double YSpan = 0.0;
  double MinRangeX = 0.0;
  double MaxRangeX = 0.0;
  double XSpan = 0.0;
  QVGraphComponent* XScaleComponent = nullptr;
  QVGraphComponent* YScaleComponent = nullptr;
  QVGraphComponent* AuxScaleComponent = nullptr;
  CPtrList YTickList{10};
  CPtrList XTickList{10};
  CPtrList AuxTickList{10};
  CRect DisplayRect;
  BOOL RangesComputed = FALSE;
  BOOL YScaleAutoFilled = FALSE;
  BOOL XScaleAutoFilled = FALSE;
  double XLabelStep = 0.0;
  double YLabelStep = 0.0;
  double AuxLabelStep = 0.0;
  CString XLabelFormat;
  CString YLabelFormat;
  CString AuxLabelFormat;
  CScale LastYScale;
  CScale LastXScale;

protected:
  // Resolves the data scope against the data without creating anything: -1
  // is unrestricted, a scope beyond the data is cut to it, and a reversed or
  // otherwise negative scope is empty.
  void ResolveScope();
  // Whether the resolved scope and the Y range leave anything to plot.
  BOOL HasDataToPlot() const;
  // A device coordinate from a double, clamped to the range the device can
  // address; NaN goes to the limit below.
  int ToDevice(double v) const { return ToDevice(v, m_deviceLimit); }
  // The same with the limit given, for a loop that keeps it at hand.
  static int ToDevice(double v, int limit) {
    const double low = -limit, high = limit;
    v = v >= low ? v : low;
    return (int)(v > high ? high : v);
  }
  int GetDeviceLimit() const { return m_deviceLimit; }
  BOOL IsDateYAxis();
  BOOL IsDateXAxis();
  // The pseudo-3-D depth in device pixels along x and y.
  void GetDepthOffsets(int* dx, int* dy);
  // Axis types that draw classic or YX axes with a pseudo-3-D depth.
  BOOL HasClassicDepth() const;
  BOOL HasYXDepth() const;
  // Moves the right edge left and the top edge down by the depth.
  void TakeDepth(double& right, double& top);

private:
  static void ReplaceOwned(QVGraphComponent*& slot, QVGraphComponent* c);
  void DrawAutomaticFrame();
  void DrawAutomaticAxes();
  int m_deviceLimit = 32719;
};
