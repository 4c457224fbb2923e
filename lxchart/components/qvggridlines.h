#pragma once
// The grid of a plot area: a major line through every tick position a scale
// recorded and MinorGridRatio minor lines between them, vertical for an X
// axis, horizontal for a Y axis, shaped by the axis type of the grid's own
// Style word (plain for flat axes, along the floor and up the back wall for
// the pseudo-3-D ones, nothing where an axis type has no grid).
#include "lxchart/model/qvgraphcomponent.h"

class LXAPI QVGGridLines : public QVGraphComponent {
  DECLARE_SERIAL(QVGGridLines)
public:
  QVGGridLines();

  void Serialize(CArchive& ar) override;
  CScale* GetVersionStamp(CScale* out) override;

  // The pens, dash arrays and position list stay the caller's and must
  // outlive every drawing.
  virtual void SetMajorStyleCount(int count) { m_nMajorDashCount = count; }
  virtual void SetMinorStyleCount(int count) { m_nMinorDashCount = count; }
  virtual int GetMajorStyleCount() { return m_nMajorDashCount; }
  virtual int GetMinorStyleCount() { return m_nMinorDashCount; }
  virtual void SetMinorCount(int count) { MinorGridRatio = count; }
  virtual int GetMinorCount() { return MinorGridRatio; }
  virtual void SetMinorLogPen(LOGPEN* pen) { m_pMinorLogPen = pen; }
  virtual void SetMajorLogPen(LOGPEN* pen) { m_pMajorLogPen = pen; }
  virtual void SetMajorStyleArray(DWORD* dashes) { m_pMajorDashes = dashes; }
  virtual void SetMinorStyleArray(DWORD* dashes) { m_pMinorDashes = dashes; }
  virtual LOGPEN* GetMinorLogPen() { return m_pMinorLogPen; }
  virtual LOGPEN* GetMajorLogPen() { return m_pMajorLogPen; }
  virtual DWORD* GetMajorStyleArray() { return m_pMajorDashes; }
  virtual DWORD* GetMinorStyleArray() { return m_pMinorDashes; }
  virtual void SetGridRect(int left, int top, int right, int bottom) { m_grid = {left, top, right, bottom}; }
  virtual void GetGridRect(RECT* out) { *out = m_grid; }
  virtual void SetVertical(BOOL vertical) { Vertical = vertical; }
  virtual BOOL GetVertical() { return Vertical; }
  virtual void SetTickList(CPtrList* positions) { m_pPositions = positions; }
  virtual void SetMajorColor(COLORREF color) { RGBMajorGridColor = color; }
  virtual void SetMinorColor(COLORREF color) { RGBMinorGridColor = color; }
  virtual void SetMajorWidth(int width) { MajorGridWidth = width; }
  virtual void SetMinorWidth(int width) { MinorGridWidth = width; }
  virtual void SetMajorStyle(int style) { MajorGridStyle = style; }
  virtual void SetMinorStyle(int style) { MinorGridStyle = style; }
  virtual COLORREF GetMajorColor() { return RGBMajorGridColor; }
  virtual COLORREF GetMinorColor() { return RGBMinorGridColor; }
  virtual int GetMajorWidth() { return MajorGridWidth; }
  virtual int GetMinorWidth() { return MinorGridWidth; }
  virtual int GetMajorStyle() { return MajorGridStyle; }
  virtual int GetMinorStyle() { return MinorGridStyle; }
  // Shapes of the axis types above the built-in ones.
  virtual void DrawCustomHorizontalLine(int, int) {}
  virtual void DrawCustomVerticalLine(int, int) {}
  // One line through (x, y); a non-null pen is selected for it.
  virtual void DrawHorizontalLine(int x, int y, CPen* pen);
  virtual void DrawVerticalLine(int x, int y, CPen* pen);

  void DrawForeground() override;
  void DrawBackground() override {}
  void DrawBorder() override {}
  void DrawShadow() override {}

  // The axis type the lines take their shape from: the Style word's, an
  // automatic one resolved by the graph type (0 when that has none). The
  // Style word itself is left as it is, so drawing never changes what is saved.
  int GetGridAxisType();

  int MinorGridRatio = 0;
  int MajorGridStyle = 0;
  int MinorGridStyle = 0;
  int MajorGridWidth = 1;
  int MinorGridWidth = 1;
  COLORREF RGBMajorGridColor = 0x808000;
  COLORREF RGBMinorGridColor = 0x808000;
  BOOL Vertical = FALSE;

private:
  CPen* ChoosePen(LOGPEN* logPen, int style, int width, COLORREF color, const DWORD* dashes, int dashCount,
                  CPen& owned);

  CPtrList* m_pPositions = nullptr;
  RECT m_grid{0, 0, 0, 0};
  LOGPEN* m_pMinorLogPen = nullptr;
  LOGPEN* m_pMajorLogPen = nullptr;
  DWORD* m_pMajorDashes = nullptr;
  DWORD* m_pMinorDashes = nullptr;
  int m_nMajorDashCount = 0;
  int m_nMinorDashCount = 0;
  // Resolved at the start of each drawing.
  int m_nAxisType = 0;
  int m_nDepthX = 0;
  int m_nDepthY = 0;
};
