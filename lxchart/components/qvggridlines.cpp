#include "lxchart/components/qvggridlines.h"

#include "lxchart/components/axispoints.h"

IMPLEMENT_SERIAL(QVGGridLines, QVGraphComponent, VERSIONABLE_SCHEMA | 1)

namespace {

const int kGridVersion = 2;

enum LineShape { kNoLine, kPlain, kDepth, kDepthRightScale, kCustom };

LineShape VerticalShape(int axis) {
  switch (axis) {
    case 0x00: case 0x04: case 0x05: case 0x06: case 0x07: case 0x09: case 0x0E: case 0x11:
      return kNoLine;
    case 0x02: case 0x03: case 0x08: case 0x0A: case 0x0C: case 0x0F: case 0x12: case 0x13:
    case 0x17: case 0x18: case 0x19: case 0x1A: case 0x1B:
      return kPlain;
    case 0x0B: case 0x0D: case 0x10: case 0x14: case 0x15: case 0x16:
      return kDepth;
    default:
      return kCustom;
  }
}

LineShape HorizontalShape(int axis) {
  switch (axis) {
    case 0x0D: case 0x15:
      return kDepthRightScale;
    case 0x0B: case 0x10: case 0x14: case 0x16:
      return kDepth;
    default:
      return VerticalShape(axis);
  }
}

// The axis type an automatic one stands for, by graph type.
int AutomaticAxisType(int graph) {
  switch (graph) {
    case 0x02: case 0x0C: case 0x16: case 0x1E:
      return 0x0A;
    case 0x04: case 0x0D:
      return 0x09;
    case 0x09: case 0x0A: case 0x11:
      return 0x06;
    case 0x0F: case 0x10:
      return 0x0B;
    case 0x12: case 0x17: case 0x1A: case 0x1B:
      return 0x0E;
    default:
      return graph >= 0x01 && graph <= 0x32 ? 0x02 : 0x00;
  }
}

}  // namespace

QVGGridLines::QVGGridLines() { Type = QVG_GRIDLINES; }

CScale* QVGGridLines::GetVersionStamp(CScale* out) {
  QVGraphComponent::GetVersionStamp(out);
  out->Min = kGridVersion;
  return out;
}

void QVGGridLines::Serialize(CArchive& ar) {
  QVGraphComponent::Serialize(ar);
  if (ar.IsStoring()) {
    ar << (LONG)MajorGridStyle << (LONG)MinorGridStyle << (LONG)MajorGridWidth << (LONG)MinorGridWidth;
    ar << (DWORD)RGBMajorGridColor << (DWORD)RGBMinorGridColor << (LONG)Vertical << (LONG)MinorGridRatio;
  } else {
    LONG majorStyle, minorStyle, majorWidth, minorWidth, vertical;
    DWORD majorColor, minorColor;
    ar >> majorStyle >> minorStyle >> majorWidth >> minorWidth >> majorColor >> minorColor >> vertical;
    MajorGridStyle = majorStyle;
    MinorGridStyle = minorStyle;
    MajorGridWidth = majorWidth;
    MinorGridWidth = minorWidth;
    RGBMajorGridColor = majorColor;
    RGBMinorGridColor = minorColor;
    Vertical = vertical;
    if (GetSchemaVersion(ar) > 1) {
      LONG ratio;
      ar >> ratio;
      MinorGridRatio = ratio;
    }
  }
}

int QVGGridLines::GetGridAxisType() {
  const int axis = (int)((GraphStyle.Style >> 24) & 0xFF);
  if (axis != 0x01) return axis;
  return AutomaticAxisType((int)((GraphStyle.Style >> 16) & 0xFF));
}

CPen* QVGGridLines::ChoosePen(LOGPEN* logPen, int style, int width, COLORREF color, const DWORD* dashes,
                              int dashCount, CPen& owned) {
  if (logPen && owned.CreatePenIndirect(logPen)) return &owned;
  if (style == PS_USERSTYLE && dashes && dashCount > 0) {
    // A cosmetic pen takes width 1 only; wider dashed lines need a geometric pen.
    LOGBRUSH brush{BS_SOLID, color, 0};
    const int type = width > 1 ? PS_GEOMETRIC : PS_COSMETIC;
    if (owned.CreatePen(type | PS_USERSTYLE, width > 1 ? width : 1, &brush, dashCount, dashes)) return &owned;
  }
  // Without a chart there is no cache, and the component's one pen cannot
  // serve the major and the minor lines at once.
  if (!GetParent() && owned.CreatePen(style, width, color)) return &owned;
  return GetPen(style, width, color);
}

void QVGGridLines::DrawVerticalLine(int x, int y, CPen* pen) {
  CDC* dc = GetDrawDC();
  if (!dc) return;
  CPen* old = pen ? dc->SelectObject(pen) : nullptr;
  const int h = m_grid.bottom - m_grid.top;
  switch (VerticalShape(m_nAxisType)) {
    case kNoLine:
      break;
    case kPlain:
      dc->MoveTo(x, y);
      dc->LineTo(x, y == m_grid.bottom ? m_grid.top : y + h);
      break;
    case kDepth:
    case kDepthRightScale:
      dc->MoveTo(x, y);
      if (y == m_grid.bottom) {
        dc->LineTo(x + m_nDepthX, y - m_nDepthY);
        dc->LineTo(x + m_nDepthX, m_grid.top);
      } else {
        dc->LineTo(x, y + h - m_nDepthY);
        dc->LineTo(x - m_nDepthX, y + h);
      }
      break;
    case kCustom:
      DrawCustomVerticalLine(x, y);
      break;
  }
  if (pen) dc->SelectObject(old);
}

void QVGGridLines::DrawHorizontalLine(int x, int y, CPen* pen) {
  CDC* dc = GetDrawDC();
  if (!dc) return;
  CPen* old = pen ? dc->SelectObject(pen) : nullptr;
  const int w = m_grid.right - m_grid.left;
  const LineShape shape = HorizontalShape(m_nAxisType);
  if ((shape == kDepth || shape == kDepthRightScale) && x == m_grid.left) {
    dc->MoveTo(x, y);
    dc->LineTo(x + m_nDepthX, y - m_nDepthY);
    dc->LineTo(m_grid.right, y - m_nDepthY);
  } else {
    switch (shape) {
      case kNoLine:
        break;
      case kPlain:
        dc->MoveTo(x, y);
        dc->LineTo(x == m_grid.left ? m_grid.right : x - w, y);
        break;
      case kDepth:
        dc->MoveTo(x, y);
        dc->LineTo(x - w + m_nDepthX, y);
        dc->LineTo(x - w, y + m_nDepthY);
        break;
      case kDepthRightScale:
        dc->MoveTo(x, y);
        dc->LineTo(x - w, y);
        dc->LineTo(x - w, y + m_nDepthY);
        break;
      case kCustom:
        DrawCustomHorizontalLine(x, y);
        break;
    }
  }
  if (pen) dc->SelectObject(old);
}

void QVGGridLines::DrawForeground() {
  CDC* dc = GetDrawDC();
  if (!DrawPass || !dc || !m_pPositions || m_pPositions->IsEmpty()) return;

  m_nAxisType = GetGridAxisType();
  const int depth = (GraphStyle.StyleA & QVG_A_EXPLICIT_SIZE) ? (int)GraphStyle.MaxDepth : 10;
  m_nDepthX = QVGRoundToInt(GetPrintScaleX(dc) * depth);
  m_nDepthY = QVGRoundToInt(GetPrintScaleY(dc) * depth);

  const int oldMode = dc->SetBkMode(TRANSPARENT);
  CPen ownedMajor, ownedMinor;
  CPen* major = ChoosePen(m_pMajorLogPen, MajorGridStyle, MajorGridWidth, RGBMajorGridColor, m_pMajorDashes,
                          m_nMajorDashCount, ownedMajor);
  CPen* minor = ChoosePen(m_pMinorLogPen, MinorGridStyle, MinorGridWidth, RGBMinorGridColor, m_pMinorDashes,
                          m_nMinorDashCount, ownedMinor);

  const QVGAxisPoints row(m_pPositions);
  const int n = MinorGridRatio;
  // A minor line keeps the other coordinate of the position it belongs to.
  auto line = [&](int x, int y) {
    if (Vertical)
      DrawVerticalLine(x, y, nullptr);
    else
      DrawHorizontalLine(x, y, nullptr);
  };
  POINT previous{};
  int k = 0;
  for (POSITION pos = m_pPositions->GetHeadPosition(); pos; ++k) {
    const POINT pk = *(POINT*)m_pPositions->GetNext(pos);
    CPen* old = dc->SelectObject(major);
    line(pk.x, pk.y);
    dc->SelectObject(old);
    if (n > 0) {
      old = dc->SelectObject(minor);
      const POINT q = k > 0 ? previous : row.Before(Vertical);
      QVGAxisPoints::ForEachMinor(pk, q, n, [&](POINT at) {
        if (Vertical && (k > 0 || at.x > m_grid.left)) line(at.x, pk.y);
        if (!Vertical && (k > 0 || at.y < m_grid.bottom)) line(pk.x, at.y);
      });
      dc->SelectObject(old);
    }
    previous = pk;
  }
  if (n > 0) {
    CPen* old = dc->SelectObject(minor);
    const POINT pl = row.Last();
    QVGAxisPoints::ForEachMinor(row.Beyond(Vertical), pl, n, [&](POINT at) {
      if (Vertical && at.x < m_grid.right) line(at.x, pl.y);
      if (!Vertical && at.y > m_grid.top) line(pl.x, at.y);
    });
    dc->SelectObject(old);
  }
  dc->SetBkMode(oldMode);
}
