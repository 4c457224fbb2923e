#pragma once
// Short lines across an axis: a major tick at every point of a scale's
// recorded tick positions and MinorTickRatio minor ticks between neighbours,
// the partial intervals before the first and after the last major tick
// filled as far as the clip rectangle allows. Owners mostly make one on the
// stack for each drawing of an axis; an axis manager may keep one as a child.
#include "lxchart/model/qvgraphcomponent.h"

class LXAPI QVGTickMarks : public QVGraphComponent {
  DECLARE_SERIAL(QVGTickMarks)
public:
  QVGTickMarks();

  void Serialize(CArchive& ar) override;
  // Draws only while the draw-pass flag is set.
  void Draw(CDC* dc, CWnd* wnd) override;

  // Moves both ends of segment a-b across it by the tick length.
  virtual void CalcTickLine(POINT* a, POINT* b);
  // out = (x, y) + (length, 0) rotated by angle (radians).
  virtual void OffsetPolar(POINT* out, int x, int y, int length, double angle);
  virtual void DrawTick(int x, int y, int length, double angle, int width, COLORREF color);
  virtual void SetMinorTickCount(int count) { MinorTickRatio = count; }
  virtual int GetMinorTickCount() { return MinorTickRatio; }
  virtual void SetMinorTickColor(COLORREF color) { RGBMinorTickColor = color; }
  virtual COLORREF GetMinorTickColor() { return RGBMinorTickColor; }
  virtual void SetMajorTickColor(COLORREF color) { RGBMajorTickColor = color; }
  virtual COLORREF GetMajorTickColor() { return RGBMajorTickColor; }
  virtual void SetMajorTickWidth(int width) { MajorTickWidth = width; }
  virtual void SetMinorTickWidth(int width) { MinorTickWidth = width; }
  virtual int GetMinorTickWidth() { return MinorTickWidth; }
  virtual int GetMajorTickWidth() { return MajorTickWidth; }
  // The list of POINT* stays the caller's (a scale's recorded positions) and
  // must outlive every drawing.
  virtual void SetTickPoints(CPtrList* points) { m_pTickPoints = points; }
  virtual CPtrList* GetTickPoints() { return m_pTickPoints; }
  virtual void SetTickSide(int side) { TickSide = side; }
  virtual int GetTickSide() { return TickSide; }
  virtual void SetTickLength(int length) { TickLength = length; }
  virtual int GetTickLength() { return TickLength; }
  virtual void SetMinorTickSize(double fraction) { MinorTickSize = fraction; }
  virtual double GetMinorTickSize() { return MinorTickSize; }
  // All 0: the first and last tick points bound the partial intervals.
  virtual void SetClipRect(RECT clip) { m_clip = clip; }
  virtual void GetClipRect(RECT* out) { *out = m_clip; }

  void DrawForeground() override;
  void DrawBackground() override {}
  void DrawBorder() override {}
  void DrawShadow() override {}

  int MinorTickWidth = 1;
  int MajorTickWidth = 1;
  COLORREF RGBMinorTickColor = 0;
  COLORREF RGBMajorTickColor = 0;
  int TickSide = 0;
  // Major tick length in pixels, negative to point the other way; not the
  // component's TickSize margin.
  int TickLength = 5;
  double MinorTickSize = 0.75;
  int MinorTickRatio = 0;

private:
  CPtrList* m_pTickPoints = nullptr;
  RECT m_clip{0, 0, 0, 0};
};
