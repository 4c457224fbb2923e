#include "lxchart/model/qvgraphrect.h"

#include <cmath>

#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgresolution.h"
#include "platform/core/archive.h"

IMPLEMENT_SERIAL(QVGraphRect, CObject, VERSIONABLE_SCHEMA | 1)

namespace {
// Millimetres resolve with the single-precision 25.4, as the device units
// have always come out; the inverse uses the double.
const double kMillimetresPerInchF = (double)25.4f;

// Truncation toward zero that forgives the last bits of a quotient: a
// percent or millimetre edge written back from device pixels must resolve to
// the same pixel, not one short of it.
int TruncEdge(double v) {
  const double tolerance = 1e-9 * std::fmax(1.0, std::fabs(v));
  return DeviceCoord(v < 0 ? v - tolerance : v + tolerance);
}
}  // namespace

QVGraphRect::QVGraphRect(const RECT& rect)
    : Left(rect.left), Top(rect.top), Right(rect.right), Bottom(rect.bottom), m_deviceRect(rect) {}

void QVGraphRect::SetMeasurement(int type) {
  if (type != Type) m_deviceRect.SetRect(0, 0, 0, 0);
  Type = type;
}

void QVGraphRect::SetRect(double left, double top, double right, double bottom) {
  Left = left;
  Top = top;
  Right = right;
  Bottom = bottom;
  if (Type == QVG_PIXELS)
    m_deviceRect.SetRect(DeviceCoord(left), DeviceCoord(top), DeviceCoord(right), DeviceCoord(bottom));
  else
    m_deviceRect.SetRect(0, 0, 0, 0);
}

void QVGraphRect::SetRect(LPCRECT rect) { SetRect(rect->left, rect->top, rect->right, rect->bottom); }

CRect* QVGraphRect::GetDeviceRect(CRect* out, CDC* dc, CWnd*) {
  int dpiX = 0, dpiY = 0;
  QVGGetResolution(dc, &dpiX, &dpiY);
  CRect surface(0, 0, 0, 0);
  if (m_pGraph) surface = m_pGraph->GetDrawRect();
  const int sw = surface.Width(), sh = surface.Height();

  double fx = 1.0, fy = 1.0;
  switch (Type) {
    case QVG_MILLIMETRES:
      fx = dpiX / kMillimetresPerInchF;
      fy = dpiY / kMillimetresPerInchF;
      break;
    case QVG_INCHES:
      fx = dpiX;
      fy = dpiY;
      break;
    case QVG_PERCENT:
      fx = sw / 100.0;
      fy = sh / 100.0;
      break;
    default:
      break;
  }
  CRect r(TruncEdge(Left * fx), TruncEdge(Top * fy), TruncEdge(Right * fx), TruncEdge(Bottom * fy));
  if (Top == -1.0) r.top = 0;
  if (Left == -1.0) r.left = 0;
  if (Right == -1.0) r.right = sw;
  if (Bottom == -1.0) r.bottom = sh;
  if (m_pGraph && m_pGraph->IsSurfaceRectSet()) r.OffsetRect(surface.left, surface.top);
  m_deviceRect = r;
  *out = r;
  return out;
}

void QVGraphRect::SetFromDeviceRect(RECT* rect, CDC* dc) {
  int dpiX = 0, dpiY = 0;
  QVGGetResolution(dc, &dpiX, &dpiY);
  if (m_pGraph && m_pGraph->IsSurfaceRectSet()) {
    const CRect surface = m_pGraph->GetDrawRect();
    OffsetRect(rect, -surface.left, -surface.top);
  }
  switch (Type) {
    case QVG_MILLIMETRES:
      Left = rect->left / (dpiX / 25.4);
      Right = rect->right / (dpiX / 25.4);
      Top = rect->top / (dpiY / 25.4);
      Bottom = rect->bottom / (dpiY / 25.4);
      break;
    case QVG_INCHES:
      Left = (double)rect->left / dpiX;
      Right = (double)rect->right / dpiX;
      Top = (double)rect->top / dpiY;
      Bottom = (double)rect->bottom / dpiY;
      break;
    case QVG_PERCENT: {
      CSize size(0, 0);
      if (m_pGraph) m_pGraph->GetSurfaceSize(&size);
      // Without a surface there is nothing to take a percentage of.
      if (size.cx > 0) {
        Left = (double)rect->left / size.cx * 100.0;
        Right = (double)rect->right / size.cx * 100.0;
      }
      if (size.cy > 0) {
        Top = (double)rect->top / size.cy * 100.0;
        Bottom = (double)rect->bottom / size.cy * 100.0;
      }
      break;
    }
    default:
      Left = rect->left;
      Right = rect->right;
      Top = rect->top;
      Bottom = rect->bottom;
      break;
  }
  m_deviceRect = *rect;
}

void QVGraphRect::InflateLogical(double dx, double dy) {
  Left -= dx / 2;
  Right += dx / 2;
  Top -= dy / 2;
  Bottom += dy / 2;
  m_deviceRect.SetRect(0, 0, 0, 0);
}

void QVGraphRect::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << Left << Top << Right << Bottom << (LONG)Type;
  } else {
    LONG type = 0;
    ar >> Left >> Top >> Right >> Bottom >> type;
    Type = type;
  }
}
