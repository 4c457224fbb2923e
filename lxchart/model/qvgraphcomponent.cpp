#include "lxchart/model/qvgraphcomponent.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "lxchart/model/qvgraphexception.h"
#include "lxchart/model/qvgresolution.h"
#include "platform/core/archive.h"
#include "platform/core/scan.h"
#include "platform/core/stdiofile.h"
#include "platform/user/user.h"

IMPLEMENT_SERIAL(QVGraphComponent, CObject, VERSIONABLE_SCHEMA | 1)

const COLORREF QVGraphComponent::kIndexColors[16] = {
    0x0000FF, 0x008000, 0xFF0000, 0x00FFFF, 0xFFFF00, 0xFF00FF, 0x000080, 0x008080,
    0x800000, 0x800080, 0x0080FF, 0x80FF00, 0xFF0080, 0xFF8000, 0x8000FF, 0x00FF80,
};
// The style of index pens by (index >> 3) & 7; the last four repeat the first.
const int QVGraphComponent::kIndexPenStyles[8] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT,
                                                  PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT};
const int QVGraphComponent::kIndexHatches[8] = {HS_HORIZONTAL, HS_BDIAGONAL, HS_CROSS,    HS_DIAGCROSS,
                                                HS_FDIAGONAL,  HS_HORIZONTAL, HS_VERTICAL, HS_DIAGCROSS};

namespace {
const int kVersion = 3;

// Clears the in-draw flag however a draw step ends.
class InDrawScope {
public:
  explicit InDrawScope(BOOL& flag) : m_flag(flag) { m_flag = TRUE; }
  ~InDrawScope() { m_flag = FALSE; }
  InDrawScope(const InDrawScope&) = delete;
  InDrawScope& operator=(const InDrawScope&) = delete;

private:
  BOOL& m_flag;
};

void WriteFormatted(CStdioFile* file, const CString& text) { file->WriteString(text); }
}  // namespace

QVGraphComponent::QVGraphComponent() { GraphStyle.SetStyleKind(QVG_KIND_COMPONENT); }

QVGraphComponent::~QVGraphComponent() {
  delete TagLabel;
  while (!ObjectList.IsEmpty()) delete ObjectList.RemoveHead();
  m_pen.DeleteObject();
  delete m_pDefaultFillBitmap;
  delete m_pResourceFillBitmap;
}

void QVGraphComponent::SetParent(QVGraph* parent) {
  m_pParent = parent;
  GraphRect.SetGraph(parent);
  SetCountryCode(-1);
}

void QVGraphComponent::SetFillImage(const char* name) { GraphStyle.SetImage(name ? name : ""); }

void QVGraphComponent::GetRect(QVGraphRect* out, CDC*, CWnd*) { GetRect(out); }

void QVGraphComponent::GetLastPixelRect(CRect* out) {
  QVGraphRect r;
  GetRect(&r);
  r.GetCachedRect(out);
}

void QVGraphComponent::SetMeasurement(int type) {
  GraphRect.Type = type;
  SetDefaultMargins();
}

void QVGraphComponent::SetDefaultMargins() {
  switch (GraphRect.Type) {
    case QVG_MILLIMETRES:
      MarginX = MarginY = 5.0;
      TickSize = 2.5;
      break;
    case QVG_INCHES:
      MarginX = MarginY = 0.2;
      TickSize = 0.1;
      break;
    case QVG_PERCENT:
      MarginX = MarginY = 2.5;
      TickSize = 1.25;
      break;
    default:
      MarginX = MarginY = 10.0;
      TickSize = 5.0;
      break;
  }
}

void QVGraphComponent::BeginDraw(CDC* dc, CWnd* wnd) {
  m_bInDraw = TRUE;
  m_pDrawDC = dc;
  m_pDrawWnd = wnd;
}

void QVGraphComponent::Draw(CDC* dc, CWnd* wnd) {
  m_pDrawDC = dc;
  m_pDrawWnd = wnd;
  {
    InDrawScope inDraw(m_bInDraw);
    DrawBackground();
    DrawShadow();
    DrawBorder();
    DrawForeground();
  }
  Dirty = FALSE;
}

double QVGraphComponent::ToDevicePixels(double v, int axis) {
  if (!m_bInDraw) return v;
  // The chart's context while it draws; a component drawing on its own
  // (previews, editors, tags) uses its own context, and the screen without one.
  CDC* dc = (m_pParent && m_pParent->GetCurrentDC()) ? m_pParent->GetCurrentDC() : m_pDrawDC;
  int resX = 0, resY = 0;
  QVGGetResolution(dc, &resX, &resY);
  const int res = axis == 0 ? resX : axis == 1 ? resY : (resX + resY) / 2;
  switch (GraphRect.Type) {
    case QVG_MILLIMETRES:
      return v * res / (double)25.4f;
    case QVG_INCHES:
      return v * res;
    case QVG_PERCENT: {
      CSize size(0, 0);
      if (m_pParent) m_pParent->GetSurfaceSize(&size);
      return v * (axis == 1 ? size.cy : size.cx) / 100.0;
    }
    default:
      if (dc && dc->IsPrinting()) return v * std::fmin(GetPrintScaleX(dc), GetPrintScaleY(dc));
      return v;
  }
}

void QVGraphComponent::ResolveDataScope(int minIndex, int maxIndex, int minGroup, int maxGroup) {
  QVGraph* chart = GetParent();
  auto resolve = [](int lo, int hi, int count, int* first, int* last) {
    if (lo < -1 || hi < -1) {
      *first = 0;
      *last = -1;
      return;
    }
    *first = lo == -1 ? 0 : lo;
    *last = hi == -1 ? count - 1 : std::min(hi, count - 1);
    if (*last < *first) *last = *first - 1;
  };
  resolve(minGroup, maxGroup, chart ? chart->GetGroupCount() : 0, &FirstGroup, &LastGroup);
  resolve(minIndex, maxIndex, chart ? chart->GetIndexCount() : 0, &FirstIndex, &LastIndex);
  GroupCount = LastGroup - FirstGroup + 1;
  IndexCount = LastIndex - FirstIndex + 1;
}

double QVGraphComponent::GetMarginX() { return ToDevicePixels(MarginX, 0); }
double QVGraphComponent::GetMarginY() { return ToDevicePixels(MarginY, 1); }
double QVGraphComponent::GetTickSize() { return ToDevicePixels(TickSize, 2); }

CRect QVGraphComponent::GetInnerRect(CRect rect) {
  const int border = GetBorderWidth();
  rect.DeflateRect(DeviceCoord(GetMarginX() + border), DeviceCoord(GetMarginY() + border));
  return rect;
}

void QVGraphComponent::GetScreenResolution(int* x, int* y) {
  if (m_nScreenResX <= 0 || m_nScreenResY <= 0) QVGGetResolution(nullptr, &m_nScreenResX, &m_nScreenResY);
  *x = m_nScreenResX;
  *y = m_nScreenResY;
}

double QVGraphComponent::GetPrintScaleX(CDC* dc) {
  int sx = 0, sy = 0, dx = 0, dy = 0;
  GetScreenResolution(&sx, &sy);
  QVGGetResolution(dc, &dx, &dy);
  return sx > 0 ? (double)dx / sx : 1.0;
}

double QVGraphComponent::GetPrintScaleY(CDC* dc) {
  int sx = 0, sy = 0, dx = 0, dy = 0;
  GetScreenResolution(&sx, &sy);
  QVGGetResolution(dc, &dx, &dy);
  return sy > 0 ? (double)dy / sy : 1.0;
}

CPen* QVGraphComponent::GetPen(int style, int width, COLORREF color) {
  if (m_pParent)
    if (CPen* cached = m_pParent->GetPen(style, width, color)) return cached;
  m_pen.DeleteObject();
  m_pen.CreatePen(style, width, color);
  return &m_pen;
}

void QVGraphComponent::GetUserLinePen(CPen** out) { *out = GetPen(PS_SOLID, 1, RGB(0, 0, 0)); }

int QVGraphComponent::SetBrushIndex(int index, int colourCount) {
  if (index == m_nBrushIndex && m_pIndexBrush && m_pIndexBrush->GetSafeHandle()) return 1;
  if (colourCount <= 0) colourCount = 16;
  const int64_t key = ((int64_t)index << 32) | (uint32_t)colourCount;
  // A chart of very many groups keeps no brush for each of them.
  auto found = m_indexBrushes.find(key);
  if (found == m_indexBrushes.end()) {
    if (m_indexBrushes.size() >= 256) m_indexBrushes.clear();
    found = m_indexBrushes.try_emplace(key).first;
  }
  CBrush& brush = found->second;
  if (!brush.GetSafeHandle()) {
    if (colourCount == 16) {
      if (index > 15 && (index & 0x70) != 0)
        brush.CreateHatchBrush(kIndexHatches[(index >> 4) & 7], kIndexColors[index & 15]);
      else
        brush.CreateSolidBrush(kIndexColors[index & 15]);
    } else {
      // Spread the indices over the whole colour range.
      const int slot = ((index % colourCount) + colourCount) % colourCount;
      brush.CreateSolidBrush((COLORREF)(slot * (16777215.0 / colourCount)));
    }
  }
  m_pIndexBrush = &brush;
  m_nBrushIndex = index;
  return 1;
}

int QVGraphComponent::SetPenIndex(int index, int width, int) {
  if (index == m_nPenIndex && width == m_nPenWidth && m_pIndexPen) return 1;
  m_pIndexPen = GetPen(kIndexPenStyles[(index >> 3) & 7], width, kIndexColors[index & 15]);
  m_nPenIndex = index;
  m_nPenWidth = width;
  return 1;
}

void QVGraphComponent::Invalidate(CWnd* wnd) {
  if (!wnd) return;
  // A window has the screen's resolution, so the rectangle resolves without
  // borrowing the window's context, and a draw in progress keeps its own.
  CRect r;
  GraphRect.GetDeviceRect(&r, nullptr, wnd);
  const int mode = m_pParent ? m_pParent->GetUpdateMode() : 1;
  if (mode == 1 || mode == 256) {
    wnd->InvalidateRect(&r, TRUE);
  } else if (mode == 16 && GraphStyle.GetShadowStyle() != 0) {
    const int code = (int)(GraphStyle.GetShadowStyle() >> 4);
    const int s = code == 1 ? 3 : code == 2 ? 8 : code == 3 ? 16 : 0;
    CRect right(r.right, r.top + s, r.right + s + 1, r.bottom + s + 1);
    CRect bottom(r.left + s, r.bottom, r.right + 1, r.bottom + s + 1);
    wnd->InvalidateRect(&right, TRUE);
    wnd->InvalidateRect(&bottom, TRUE);
  }
}

void QVGraphComponent::OffsetPoints(POINT* points, int count, int dx, int dy) {
  for (int i = 0; i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
}

void QVGraphComponent::SetCountryCode(int code) { m_nCountryCode = code == -1 ? GetCountryCode() : code; }

int QVGraphComponent::GetCountryCode() { return m_pParent ? m_pParent->GetCountryCode() : m_nCountryCode; }

int QVGraphComponent::GetChartCountryCode() { return m_pParent ? m_pParent->GetCountryCode() : m_nCountryCode; }

QVGCompiledPolygon* QVGraphComponent::LoadPolygon(const char* name, const char* type) {
  return m_pParent ? m_pParent->LoadPolygon(name, type) : nullptr;
}

CSize QVGraphComponent::GetPointsExtent(POINT* points, int count) {
  if (count <= 0) return CSize(0, 0);
  const CRect r = GetPointsRect(points, count);
  return CSize(r.right - r.left, r.bottom - r.top);
}

CRect QVGraphComponent::GetPointsRect(POINT* points, int count) {
  if (count <= 0) return CRect(0, 0, 0, 0);
  CRect r(points[0].x, points[0].y, points[0].x, points[0].y);
  for (int i = 1; i < count; ++i) {
    r.left = std::min<LONG>(r.left, points[i].x);
    r.top = std::min<LONG>(r.top, points[i].y);
    r.right = std::max<LONG>(r.right, points[i].x);
    r.bottom = std::max<LONG>(r.bottom, points[i].y);
  }
  return r;
}

double QVGraphComponent::GetDistance(int x1, int y1, int x2, int y2) {
  return std::fabs(std::hypot((double)x2 - x1, (double)y2 - y1));
}

double QVGraphComponent::GetAngle(int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) return 0.0;
  return std::atan2((double)y2 - y1, (double)x2 - x1);
}

int QVGraphComponent::CompareAscending(const void* a, const void* b) {
  const double x = *static_cast<const double*>(a), y = *static_cast<const double*>(b);
  return x < y ? -1 : x > y ? 1 : 0;
}

int QVGraphComponent::CompareDescending(const void* a, const void* b) { return CompareAscending(b, a); }

int QVGraphComponent::CompareKeyAscending(const void* a, const void* b) {
  int x, y;
  memcpy(&x, static_cast<const char*>(a) + 4, sizeof x);
  memcpy(&y, static_cast<const char*>(b) + 4, sizeof y);
  return x < y ? -1 : x > y ? 1 : 0;
}

int QVGraphComponent::CompareKeyDescending(const void* a, const void* b) { return CompareKeyAscending(b, a); }

BOOL QVGraphComponent::IsInRange(int index, int group) {
  // -1 leaves that end of the index range open, so a first index alone
  // restricts from there on instead of excluding every index.
  const BOOL indexOk = (MinIndex == -1 || index >= MinIndex) && (MaxIndex == -1 || index <= MaxIndex);
  const BOOL groupOk = MaxGroup == -1 || (MinGroup <= group && group <= MaxGroup);
  return indexOk && groupOk;
}

void QVGraphComponent::GetScope(CRect* out) { out->SetRect(MinIndex, MaxIndex, MinGroup, MaxGroup); }

void QVGraphComponent::SetScope(int minIndex, int maxIndex, int minGroup, int maxGroup) {
  MinIndex = minIndex;
  MaxIndex = maxIndex;
  MinGroup = minGroup;
  MaxGroup = maxGroup;
  Dirty = TRUE;
}

void QVGraphComponent::RotatePoint(POINT* out, int x, int y, double angle, BOOL radians) {
  const double a = radians ? angle : angle / 180.0 * 3.1415926;
  out->x = DeviceCoord(std::floor(std::sin(a) * y + std::cos(a) * x + 0.5));
  out->y = DeviceCoord(std::floor(std::cos(a) * y - std::sin(a) * x + 0.5));
}

CScale* QVGraphComponent::GetVersionStamp(CScale* out) {
  out->Max = 0.0;
  out->Min = kVersion;
  out->Clean = 1;
  return out;
}

int QVGraphComponent::GetSchemaVersion(CArchive& ar) {
  // A damaged stamp may hold any number; it still reads as some version.
  if (ar.IsLoading() && Scale.IsClean() && Scale.Max < Scale.Min)
    return (int)std::clamp(Scale.Min, (double)INT_MIN, (double)INT_MAX);
  return -1;
}

void QVGraphComponent::Serialize(CArchive& ar) {
  GraphStyle.Serialize(ar);
  GraphRect.Serialize(ar);
  if (ar.IsStoring()) {
    // The archive carries the class's version where the range goes; the
    // range a display computed stays as it is.
    CScale stamp;
    GetVersionStamp(&stamp);
    stamp.Serialize(ar);
    ar << (LONG)HiLo << (LONG)MaxIndex << (LONG)MinIndex << (LONG)MaxGroup << (LONG)MinGroup;
    ar << TickSize << MarginY << MarginX;
    ar << (LONG)Type << (LONG)IndexStep << (LONG)GroupStep;
  } else {
    Scale.Serialize(ar);
    LONG v[5];
    ar >> v[0] >> v[1] >> v[2] >> v[3] >> v[4];
    HiLo = v[0];
    MaxIndex = v[1];
    MinIndex = v[2];
    MaxGroup = v[3];
    MinGroup = v[4];
    ar >> TickSize >> MarginY >> MarginX;
    LONG type = 0;
    ar >> type;
    Type = type;
    if (GetSchemaVersion(ar) > 1) {
      LONG indexStep = 1, groupStep = 1;
      ar >> indexStep >> groupStep;
      IndexStep = indexStep;
      GroupStep = groupStep;
    }
  }
}

int QVGraphComponent::ReadTemplateExtra(const char*) { return 0; }

void QVGraphComponent::WriteTemplate(CStdioFile* file) {
  WriteTemplateKeyword(file);
  WriteTemplateBase(file);
  WriteTemplateFont(file);
  WriteTemplateExtra(file);
  file->WriteString("\n");
}

void QVGraphComponent::WriteTemplateBase(CStdioFile* file) {
  const DWORD cs = GraphStyle.ComponentStyle;
  const int border = (int)(cs & 0xF), shadow = (int)((cs >> 4) & 0xF), fill = (int)((cs >> 8) & 0xF);
  CString text;
  text.Format("%g %g %g %g %d %d %d %d ", GraphRect.Left, GraphRect.Top, GraphRect.Right, GraphRect.Bottom,
              GraphRect.Type, border, fill, shadow);
  WriteFormatted(file, text);
  const COLORREF a = GraphStyle.RGBColorA, b = GraphStyle.RGBColorB;
  switch (fill) {
    case 1:
      text.Format("%d %d %d ", GetRValue(a), GetGValue(a), GetBValue(a));
      break;
    case 2:
    case 3:
      text.Format("%d %d %d %d %d %d ", GetRValue(a), GetGValue(a), GetBValue(a), GetRValue(b), GetGValue(b),
                  GetBValue(b));
      break;
    case 4:
      text.Format("%d %d %d %d %d %d %g ", GetRValue(a), GetGValue(a), GetBValue(a), GetRValue(b), GetGValue(b),
                  GetBValue(b), GraphStyle.Angle);
      break;
    case 5:
      text.Format("\"%s\" %d ", (const char*)GraphStyle.Image, GraphStyle.GetStretchImage() ? 1 : 0);
      break;
    default:
      return;
  }
  WriteFormatted(file, text);
}

int QVGraphComponent::ReadTemplateBase(const char* text) {
  float left = 0, top = 0, right = 0, bottom = 0;
  int measurement = 0, border = 0, fill = 0, shadow = 0, consumed = 0;
  if (LxScan(text, "%g %g %g %g %d %d %d %d %n", &left, &top, &right, &bottom, &measurement, &border, &fill,
             &shadow, &consumed) < 8)
    ThrowGraphException(QVGERR_COMPONENT_SYNTAX);
  // Each code has four bits of the style word; a wider one would change its neighbours.
  if (border < 0 || border > 15 || shadow < 0 || shadow > 15) ThrowGraphException(QVGERR_COMPONENT_SYNTAX);
  // An image file (fill 6) is never named by a template: the chart would
  // open whatever path outside text gave it.
  if ((unsigned)fill > 5) ThrowGraphException(QVGERR_FILL_SYNTAX);

  const char* rest = text + consumed;
  int c[6] = {0, 0, 0, 0, 0, 0};
  double angle = 0.0;
  CString image;
  int stretch = 0, extra = 0;
  switch (fill) {
    case 1:
      if (LxScan(rest, "%d %d %d %n", &c[0], &c[1], &c[2], &extra) != 3) ThrowGraphException(QVGERR_FILL_SYNTAX);
      break;
    case 2:
    case 3:
      if (LxScan(rest, "%d %d %d %d %d %d %n", &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &extra) != 6)
        ThrowGraphException(QVGERR_FILL_SYNTAX);
      break;
    case 4:
      // The writer gives the angle with its fraction.
      if (LxScan(rest, "%d %d %d %d %d %d %lg %n", &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &angle, &extra) != 7)
        ThrowGraphException(QVGERR_FILL_SYNTAX);
      break;
    case 5: {
      // A resource name: letters, digits, "-", "_", "." and blanks, so no
      // path can pass. The buffer holds the whole rest, so no width is needed.
      std::string name(strlen(rest) + 1, '\0');
      if (LxScan(rest, " \"%[0-9a-zA-Z-_. ]\" %d %n", name.data(), &stretch, &extra) != 2)
        ThrowGraphException(QVGERR_FILL_SYNTAX);
      image = name.c_str();
      break;
    }
    default:
      break;
  }

  SetRect(left, top, right, bottom);
  SetMeasurement(measurement);
  GraphStyle.ComponentStyle = (DWORD)(fill << 8 | shadow << 4 | border);
  SetFillColors(RGB(c[0] & 0xFF, c[1] & 0xFF, c[2] & 0xFF), RGB(c[3] & 0xFF, c[4] & 0xFF, c[5] & 0xFF));
  SetFillAngle(angle);
  SetFillImage(image);
  GraphStyle.SetStretchImage(stretch == 1);
  return consumed + extra;
}
