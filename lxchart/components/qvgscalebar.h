#pragma once
// A stand-alone value axis in the chart's component list: a scale with an
// axis line, tick marks and grid lines across the plot, drawn in its own
// rectangle beside the display it follows. At every drawing it takes that
// display's range, scope, font and data rectangle. A bar never linked
// follows the nearest display before it in the component list.
#include "lxchart/components/qvgdecimalscale.h"

class QVGDisplayBase;

enum QVGScaleBarType {
  QVG_SCALEBAR_VERTICAL = 0,
  QVG_SCALEBAR_HORIZONTAL = 1,
  QVG_SCALEBAR_FREE = 2,
};

enum QVGScaleRangeMode {
  QVG_RANGE_DISPLAY = 0,
  QVG_RANGE_FACTOR = 1,
  QVG_RANGE_TRANSFORM = 2,
};

class LXAPI QVGScaleBar : public QVGDecimalScale {
  DECLARE_SERIAL(QVGScaleBar)
public:
  QVGScaleBar() = default;

  void Serialize(CArchive& ar) override;
  void Draw(CDC* dc, CWnd* wnd) override;
  void DrawBackground() override;
  void DrawBorder() override;
  void DrawForeground() override;
  void DrawShadow() override;
  void CalcOutline(POINT* out, int n) override;
  void OrientLabels() override;
  double GetOrientedLabelAngle() override { return GraphStyle.ZAngle; }

  // Grid lines across the linked display at the recorded tick positions.
  virtual void DrawTickLines();
  // The values of range mode 2; the identity here.
  virtual double TransformValue(double value) { return value; }
  // Scope, font, range and axis placement from the linked display, then the labels.
  virtual void SyncWithDisplay();
  // The nearest display before the bar in the chart's component list.
  virtual QVGDisplayBase* FindDisplay();
  // NULL unlinks; anything but a plot display leaves the link as it is.
  virtual void SetDisplay(CObject* display);
  // The linked display, else the one FindDisplay gives (not stored).
  virtual QVGDisplayBase* GetDisplay();

  int ShowAxis = 1;
  int ShowTick = 1;
  int ScaleType = QVG_SCALEBAR_VERTICAL;
  int AxisWidth = 2;
  COLORREF AxisColor = 0;
  int AxisPenStyle = 0;
  double RangeFactor = 1.0;
  int RangeMode = QVG_RANGE_DISPLAY;

protected:
  void GetLabelShift(double* dx, double* dy) override;
  // Labelled in percent when the linked display draws a 100 % strata type.
  BOOL IsPercentMode() override;
  // Steps of the scale bar's own rule, labels up to the bound exactly, and a
  // plain " 0 " (" 0 % ") at zero.
  double LabelStep(int textHeight, int length, BOOL percent) override;
  std::vector<QVGScaleMark> LabelMarks(double step) override;
  CString MarkText(const QVGScaleMark& mark, BOOL percent) override;
  // The linked display's pseudo-3-D depth in the bar's pixels; 0, 0 when flat.
  void GetDisplayDepth(int* dx, int* dy);
  // The scope and the font of the linked display.
  void TakeScopeAndFont();
  // PointStart and PointEnd along the display's data rectangle, by ScaleType.
  void PlaceAlongDisplay();

  QVGDisplayBase* LinkedDisplay = nullptr;
};
