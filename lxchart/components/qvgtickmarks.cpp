#include "lxchart/components/qvgtickmarks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "lxchart/components/axispoints.h"

IMPLEMENT_SERIAL(QVGTickMarks, QVGraphComponent, VERSIONABLE_SCHEMA | 1)

QVGTickMarks::QVGTickMarks() { Type = QVG_TICKMARKS; }

void QVGTickMarks::Serialize(CArchive& ar) {
  QVGraphComponent::Serialize(ar);
  if (ar.IsStoring()) {
    ar << (LONG)MinorTickWidth << (LONG)MajorTickWidth << (DWORD)RGBMinorTickColor << (DWORD)RGBMajorTickColor;
    ar << (LONG)TickSide << (LONG)TickLength << MinorTickSize << (LONG)MinorTickRatio;
  } else {
    LONG minorWidth, majorWidth, side, length, ratio;
    DWORD minorColor, majorColor;
    double minorSize;
    ar >> minorWidth >> majorWidth >> minorColor >> majorColor >> side >> length >> minorSize >> ratio;
    MinorTickWidth = minorWidth;
    MajorTickWidth = majorWidth;
    RGBMinorTickColor = minorColor;
    RGBMajorTickColor = majorColor;
    TickSide = side;
    TickLength = length;
    MinorTickSize = minorSize;
    MinorTickRatio = ratio;
  }
}

void QVGTickMarks::Draw(CDC* dc, CWnd* wnd) {
  if (DrawPass) QVGraphComponent::Draw(dc, wnd);
}

void QVGTickMarks::OffsetPolar(POINT* out, int x, int y, int length, double angle) {
  POINT r;
  RotatePoint(&r, length, 0, angle, TRUE);
  out->x = x + r.x;
  out->y = y + r.y;
}

void QVGTickMarks::CalcTickLine(POINT* a, POINT* b) {
  double angle = GetAngle(a->x, a->y, b->x, b->y) - 1.5707963;
  if (TickSide) angle += 3.1415926;
  int length = std::max(QVGRoundToInt(GetTickLength() * GetMinorTickSize()), TickLength);
  OffsetPolar(a, a->x, a->y, length, angle);
  OffsetPolar(b, b->x, b->y, length, angle);
}

void QVGTickMarks::DrawTick(int x, int y, int length, double angle, int width, COLORREF color) {
  CDC* dc = GetDrawDC();
  if (!dc) return;
  CPen* old = dc->SelectObject(GetPen(PS_SOLID, width, color));
  POINT d;
  RotatePoint(&d, length, 0, angle, TRUE);
  dc->MoveTo(x, y);
  dc->LineTo(x + d.x, y + d.y);
  dc->SelectObject(old);
}

void QVGTickMarks::DrawForeground() {
  CDC* dc = GetDrawDC();
  if (!DrawPass || !dc || !m_pTickPoints || m_pTickPoints->IsEmpty()) return;
  QVGAxisPoints row(m_pTickPoints);
  const POINT p0 = row.First(), pl = row.Last();

  const double angle = GetAngle(p0.x, p0.y, pl.x, pl.y) + (TickSide ? 1.5707963 : -1.5707963);
  int major = TickLength;
  int minor = QVGRoundToInt(TickLength * MinorTickSize);
  if (IsInCompound() && dc->IsPrinting()) {
    double s = std::abs(pl.y - p0.y) <= std::abs(pl.x - p0.x) ? GetPrintScaleY(dc) : GetPrintScaleX(dc);
    major = QVGRoundToInt(TickLength * s);
    minor = QVGRoundToInt(TickLength * MinorTickSize * s);
  }

  // An empty clip rectangle is taken from the end points for this drawing
  // only, so that a later drawing with other points gets its own.
  RECT clip = m_clip;
  if (!clip.left && !clip.top && !clip.right && !clip.bottom) clip = {p0.x, p0.y, pl.x, pl.y};

  auto minorTick = [&](POINT at) {
    DrawTick(at.x, at.y, minor, angle, GetMinorTickWidth(), GetMinorTickColor());
  };
  POINT previous{};
  int k = 0;
  for (POSITION pos = m_pTickPoints->GetHeadPosition(); pos; ++k) {
    const POINT pk = *(POINT*)m_pTickPoints->GetNext(pos);
    DrawTick(pk.x, pk.y, major, angle, GetMajorTickWidth(), GetMajorTickColor());
    if (k > 0) {
      row.ForEachMinor(pk, previous, MinorTickRatio, minorTick);
    } else if (row.IsHorizontal()) {
      row.ForEachMinor(pk, row.Before(), MinorTickRatio, [&](POINT at) {
        if (at.x > clip.left) minorTick(at);
      });
    } else if (row.IsVertical()) {
      row.ForEachMinor(pk, row.Before(), MinorTickRatio, [&](POINT at) {
        if (at.y < clip.bottom) minorTick(at);
      });
    }
    previous = pk;
  }
  if (row.IsHorizontal()) {
    row.ForEachMinor(row.Beyond(), pl, MinorTickRatio, [&](POINT at) {
      if (at.x < clip.right) minorTick(at);
    });
  } else if (row.IsVertical()) {
    row.ForEachMinor(row.Beyond(), pl, MinorTickRatio, [&](POINT at) {
      if (at.y > clip.top) minorTick(at);
    });
  }
}
