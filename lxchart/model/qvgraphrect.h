#pragma once
// A component's rectangle in a measurement unit (pixels, millimetres, inches
// or percent of the chart surface), resolved to device pixels on the device
// context being drawn. An edge of exactly -1 stands for that edge of the
// surface, so a default rectangle covers the whole surface.
#include "platform/core/geometry.h"
#include "platform/core/object.h"

class CDC;
class CWnd;
class QVGraph;

enum QVGMeasurement {
  QVG_PIXELS = 0,
  QVG_MILLIMETRES = 1,
  QVG_INCHES = 2,
  QVG_PERCENT = 3,
};

class LXAPI QVGraphRect : public CObject {
  DECLARE_SERIAL(QVGraphRect)
public:
  QVGraphRect() = default;
  // Pixel mode with the rectangle's edges, no owner.
  explicit QVGraphRect(const RECT& rect);
  QVGraphRect(const QVGraphRect& other) = default;
  QVGraphRect& operator=(const QVGraphRect& other) = default;
  ~QVGraphRect() override = default;

  void Serialize(CArchive& ar) override;

  virtual QVGraph* SetGraph(QVGraph* graph) { return m_pGraph = graph; }
  virtual int GetMeasurement() const { return Type; }
  // A change of unit forgets the resolved rectangle.
  virtual void SetMeasurement(int type);
  virtual void SetRect(double left, double top, double right, double bottom);
  virtual void SetRect(LPCRECT rect);
  // Resolves on dc (the screen when NULL) against the owner's surface.
  virtual CRect* GetDeviceRect(CRect* out, CDC* dc, CWnd* wnd);
  virtual void GetCachedRect(CRect* out) const { *out = m_deviceRect; }
  virtual void SetFromDeviceRect(RECT* rect, CDC* dc, CWnd*) { SetFromDeviceRect(rect, dc); }

  // The inverse of GetDeviceRect. With an explicit chart surface the caller's
  // rectangle is moved into surface coordinates.
  void SetFromDeviceRect(RECT* rect, CDC* dc);
  void InflateLogical(double dx, double dy);
  double GetLogicalWidth() const { return Right - Left; }
  double GetLogicalHeight() const { return Bottom - Top; }
  QVGraph* GetGraph() const { return m_pGraph; }

  double Left = -1.0;
  double Top = -1.0;
  double Right = -1.0;
  double Bottom = -1.0;
  int Type = QVG_PIXELS;

private:
  QVGraph* m_pGraph = nullptr;
  CRect m_deviceRect{0, 0, 0, 0};
};
