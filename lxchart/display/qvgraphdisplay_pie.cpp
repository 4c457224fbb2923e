// Pie charts: every value of the scope is one wedge of an ellipse, flat or
// tilted with side faces. Angles grow from the positive x direction, which is
// clockwise on the screen. The labels stand around the pie (or on the
// wedges); the pie is sized so that they fit in the data rectangle.
#include <algorithm>
#include <cmath>
#include <vector>

#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/components/scalelabeltext.h"
#include "lxchart/display/qvgraphdisplay.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphdatalist.h"

namespace {

constexpr double kPi = 3.1415926;
constexpr double kTwoPi = 6.2831852;
constexpr double kArcStep = 0.08726646111111111;  // 5 degrees between arc points
// A whole turn takes 72 steps; a wedge beyond a turn (negative values among
// the rest make the total small) ends its arc there.
constexpr int kMaxArcSteps = 73;
constexpr double kEmptyTotal = 2.220446e-16;

// scaled is the value times the pie's scale (see CollectWedges).
struct Wedge {
  QVGraphData* item;
  int group, index;
  double value, scaled, start, size;
};

// How far an exploded wedge moves out, in percent of the radii; its label
// moves out by the same share.
int ExplosionPercent(QVGraphData* item) {
  switch ((item->GetStyle()->StyleC & QVG_HIGHLIGHT_MASK) >> 8) {
    case 1:
    case 3: return 10;
    case 2: return 5;
    case 4: return 20;
    default: return 0;
  }
}

// The label modes of a data item (StyleC bits 4-7).
enum QVGPieLabelMode {
  QVG_PIELABEL_NONE = 0x00,
  QVG_PIELABEL_AUTOMATIC = 0x10,
  QVG_PIELABEL_VALUE = 0x20,
  QVG_PIELABEL_PERCENT = 0x30,
  QVG_PIELABEL_VALUE_PERCENT = 0x40,
  QVG_PIELABEL_TEXT = 0x50,
  QVG_PIELABEL_TEXT_VALUE = 0x60,
  QVG_PIELABEL_TEXT_VALUE_PERCENT = 0x70,
  QVG_PIELABEL_TEXT_PERCENT = 0x80,
};

void AddOffset(std::vector<POINT>& points, POINT offset) {
  for (POINT& p : points) {
    p.x += offset.x;
    p.y += offset.y;
  }
}

}  // namespace

void QVGraphDisplay::DrawIsoPie() { DrawPie(); }

QVGraphDisplay::PieEllipse QVGraphDisplay::GetPieEllipse(double r) {
  PieEllipse e{r, r, 0.0, 0, 0};
  if (GetGraphType() == ISO_PIE) {
    const double tilt = GraphStyle.XAngle * kPi / 180.0;
    e.ry = std::sin(tilt) * r;
    const double depth = GraphStyle.GetExplicitSize() ? GraphStyle.MaxHeight : e.ry * 0.5;
    e.dv = std::cos(tilt) * depth;
    // An angle or a height from a damaged archive must not spread NaN through the geometry.
    if (!std::isfinite(e.ry)) e.ry = r;
    if (!std::isfinite(e.dv)) e.dv = 0.0;
  }
  const CRect& d = DisplayRect;
  e.cx = (d.right - d.left) / 2 + d.left;
  e.cy = ToDevice((d.bottom - d.top) / 2 - e.dv * 0.5 + d.top);
  return e;
}

POINT QVGraphDisplay::GetPiePoint(const PieEllipse& e, double angle, double rx, double ry) const {
  return POINT{ToDevice(std::cos(angle) * rx + e.cx), ToDevice(std::sin(angle) * ry + e.cy)};
}

double QVGraphDisplay::GetPieLabelThreshold(double total, double scale) {
  if (!GraphStyle.GetManualRange() || !std::isfinite(MinRangeX)) return 0.0;
  if (MinRangeX > 0.0) return MinRangeX * scale;
  if (MinRangeX >= -100.0) return -MinRangeX / 100.0 * total;
  return 0.0;
}

CString QVGraphDisplay::GetPieLabelText(QVGraphData* item, int group, int index, double value, double percent) {
  // The value format comes from templates and archives: only a format of one
  // double reaches printf, the rest of each text is put together here.
  const CString& format = GetXLabelFormat();
  const CString valueText = QVGFormatLabelValue(format.IsEmpty() ? "%g" : (const char*)format, value);
  CString share;
  share.Format("%.2f%%", percent);
  const int mode = (int)(item->GetStyle()->StyleC & QVG_LABELSTYLE_MASK);
  auto annotation = [&] { return GetParent()->GetDataText(group, index, 1); };
  switch (mode) {
    case QVG_PIELABEL_NONE: return CString();
    case QVG_PIELABEL_VALUE: return valueText;
    case QVG_PIELABEL_PERCENT: return share;
    case QVG_PIELABEL_TEXT: return annotation();
    case QVG_PIELABEL_TEXT_VALUE: return annotation() + " (" + valueText + ")";
    case QVG_PIELABEL_TEXT_VALUE_PERCENT: return annotation() + "=" + valueText + " (" + share + ")";
    case QVG_PIELABEL_TEXT_PERCENT: return annotation() + " (" + share + ")";
    default: return valueText + " (" + share + ")";  // automatic, value and percentage, unknown codes
  }
}

namespace {

// A scale for values whose total or angles would pass the largest double:
// a power of two, so that every share comes out as it would unscaled.
constexpr double kHugeValueScale = 0x1p-64;

// The wedges of the scope in group order, then index order, with their
// angles; the result is the total of their scaled values. Nothing is
// created: a missing item is a null one, and a plain item (one without an
// object) is given none: its wedge names the plain stand-in. Values that are
// not numbers are skipped like nulls, so that one of them cannot make the
// whole total a NaN. The scale is 1, or kHugeValueScale when values near the
// largest double could make the total or an angle infinite; every angle is
// finite.
double CollectWedges(QVGraphDisplay& d, QVGraph* chart, std::vector<Wedge>* out, double* scale, QVGraphData* plain) {
  out->clear();
  *scale = 1.0;
  double total = 0.0, largest = 0.0;
  if (!chart) return total;
  for (int j = 0; j < d.GroupCount; ++j) {
    const int g = d.FirstGroup + j;
    const int first = std::max(d.FirstIndex, 0);
    QVGraphDataList* list = chart->FindGroup(g);
    if (!list) continue;
    const int n = std::clamp((int)list->GetCount() - first, 0, std::max(d.IndexCount, 0));
    int index = first;
    list->VisitValues(first, (INT_PTR)first + n - 1, [&](double v, BOOL null, QVGraphData* item) {
      const int i = index++;
      if (null || !std::isfinite(v)) return;
      out->push_back({item ? item : plain, g, i, v, v, 0.0, 0.0});
      total += v;
      largest = std::max(largest, std::fabs(v));
    });
  }
  if (!std::isfinite(largest * kTwoPi / kEmptyTotal)) {
    *scale = kHugeValueScale;
    total = 0.0;
    for (Wedge& w : *out) total += w.scaled = w.value * kHugeValueScale;
  }
  double start = 0.0;
  if (total > kEmptyTotal) {
    for (Wedge& w : *out) {
      w.start = start;
      w.size = w.scaled * kTwoPi / total;
      start += w.size;
    }
  }
  return total;
}

}  // namespace

void QVGraphDisplay::DrawPieLabels() {
  // Without labels DrawPie takes its own radius.
  XSpan = 0.0;
  PieLabelsPlaced = FALSE;
  QVGraph* chart = GetParent();
  CDC* dc = GetDrawDC();
  CWnd* wnd = GetDrawWnd();
  if (!chart || !dc || GraphStyle.GetLabelStyle() == 0) return;
  std::vector<Wedge> wedges;
  double scale = 1.0;
  QVGraphData plain;
  const double total = CollectWedges(*this, chart, &wedges, &scale, &plain);
  if (!(total > kEmptyTotal)) return;
  const double threshold = GetPieLabelThreshold(total, scale);

  QVGraphLabelBlock* block = GetPlainLabelBlock(FALSE);
  block->SetParent(chart);
  block->BeginDraw(dc, wnd);
  block->SetCheckOverlaps(FALSE);
  if (GraphStyle.GetMoveXLabels()) {
    block->SetOverlapMode(QVG_OVERLAP_MOVE);
    block->SetCheckOverlaps(TRUE);
  }
  block->SetFontStyle(GetFontStyle());
  block->SetFaceName(*GetFaceName());
  block->SetFontSize(GetFontSize());
  block->SetJustification(GetJustification());
  block->SetTextColor(GetTextColor());

  const BOOL inside = GraphStyle.GetPieLabelsInside();
  const CRect& d = DisplayRect;
  double r = (inside ? 0.9 : 0.6) * 0.5 * std::min(d.Width(), d.Height());
  const double gap = inside ? -0.55 * r : GetTickSize() * 5 * 0.25 + 3.0;
  const BOOL tilted = GetGraphType() == ISO_PIE;

  for (int pass = 0; pass < 2; ++pass) {
    const PieEllipse e = GetPieEllipse(r);
    const CRect bounds(ToDevice(e.cx - r), ToDevice(e.cy - e.ry), ToDevice(e.cx + r + 1),
                       ToDevice(e.cy + e.ry + e.dv + 1));
    block->SetOccupiedRegion(nullptr);
    if (!inside) {
      // The labels keep off the pie itself.
      auto* pie = new CRgn;
      pie->CreateEllipticRgnIndirect(&bounds);
      block->SetOccupiedRegion(pie);
    }
    double largestFactor = 1.0;
    int n = 0;
    for (const Wedge& w : wedges) {
      const double mid = w.start + w.size / 2;
      const double factor = 1.0 + ExplosionPercent(w.item) / 100.0;
      largestFactor = std::max(largestFactor, factor);
      if (!(w.scaled > threshold)) continue;
      block->SetLabelText(GetPieLabelText(w.item, w.group, w.index, w.value, 100.0 / total * w.scaled), n, 1);
      QVGraphLabel* label = block->GetLabel(n++);
      if (!label) continue;
      const int x = ToDevice(std::cos(mid) * (factor * r + gap) + e.cx);
      int y = ToDevice(std::sin(mid) * (factor * e.ry + gap) + e.cy);
      if (tilted && y > e.cy) y = ToDevice(y + e.dv);
      label->SetPixelPosition(x, y);
      // The anchor faces the pie: the left edge of a label right of it, the top of one below it.
      double a = mid * 180.0 / kPi + 22.5;
      a = std::fmod(a, 360.0);
      if (a < 0.0) a += 360.0;
      label->SetLocationPoint(((int)(a / 45.0)) & 7);
      label->SetVectorAngle(mid * 180.0 / kPi);
      label->SetFontStyleWord(GetFontStyle());
      label->SetFaceName(*GetFaceName());
      label->SetFontSize(GetFontSize());
      label->SetJustification(GetJustification());
      label->SetTextColor(GetTextColor());
    }
    while (block->GetLabelCount() > n) block->RemoveLastLabel();

    if (pass == 0 || !inside) {
      block->SetDrawEnabled(pass);
      block->Draw(dc, wnd);
    }
    if (pass == 1) break;

    RECT b{};
    block->GetBlockRect(&b);
    CRect used = bounds;
    if (!(b.left == 0 && b.top == 0 && b.right == 0 && b.bottom == 0)) used.UnionRect(&used, &b);
    const int space = std::min({used.left - d.left, d.right - used.right, used.top - d.top, d.bottom - used.bottom});
    const double grow = (space - 1) / largestFactor;
    if (space >= 0 && grow <= GetTickSize()) {
      if (!inside) {
        block->SetDrawEnabled(TRUE);
        block->Draw(dc, wnd);
      }
      break;
    }
    // Grow into free room, or shrink where the labels stick out.
    r = std::max(1.0, r + grow);
  }
  XSpan = r;
  PieLabelsPlaced = TRUE;
}

void QVGraphDisplay::DrawPie() {
  if (Scale.Min < 0.0) {
    TurnIntoBarChart();
    return;
  }
  QVGraph* chart = GetParent();
  std::vector<Wedge> wedges;
  double scale = 1.0;
  QVGraphData plain;
  const double total = CollectWedges(*this, chart, &wedges, &scale, &plain);
  if (!(total > kEmptyTotal)) {
    DrawEmpty();
    return;
  }
  const CRect& d = DisplayRect;
  const int axis = GetAxisType();
  double r = 0.4 * std::min(d.Width(), d.Height());
  if ((axis == AXIS_PIE || axis == AXIS_AUTOMATIC) && std::isfinite(XSpan) && XSpan >= 1.0) r = XSpan;
  const PieEllipse e = GetPieEllipse(r);
  const int count = (int)wedges.size();

  std::vector<POINT> offsets(wedges.size());
  for (int s = 0; s < count; ++s) {
    const Wedge& w = wedges[s];
    const int p = ExplosionPercent(w.item);
    const double mid = w.start + w.size / 2;
    offsets[s] = POINT{ToDevice(std::cos(mid) * r * p / 100), ToDevice(std::sin(mid) * e.ry * p / 100)};
  }
  const POINT centre{e.cx, e.cy};
  auto lowered = [&](POINT p) { return POINT{p.x, ToDevice(p.y + e.dv)}; };

  if (r - e.ry >= 0.0001) {
    // Side faces, farther ones first so that nearer ones cover them. The cut
    // face at a wedge's start belongs to the wedge that ends there when it
    // lies right of the centre.
    struct Record {
      POINT p;
      int s;
    };
    std::vector<Record> records;
    records.reserve(wedges.size());
    for (int s = 0; s < count; ++s) records.push_back({GetPiePoint(e, wedges[s].start, r, e.ry), s});
    std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) { return a.p.y < b.p.y; });
    for (const Record& rec : records) {
      int w = rec.s;
      if (e.cx < rec.p.x) w = rec.s == 0 ? count - 1 : rec.s - 1;
      CurrentGroup = w;
      std::vector<POINT> face{centre, rec.p, lowered(rec.p), POINT{e.cx, ToDevice(e.cy + e.dv)}, centre};
      AddOffset(face, offsets[w]);
      QVGraphStyle* style = GetItemStyle(wedges[w].item, wedges[w].group);
      FillPolygon(face.data(), 5, style, 0);
      DrawPolyline(face.data(), 5, style, 0);
    }

    records.clear();
    for (int s = 0; s < count; ++s)
      records.push_back({GetPiePoint(e, wedges[s].start + wedges[s].size / 2, r, e.ry), s});
    std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) { return a.p.y < b.p.y; });
    std::vector<POINT> band;
    for (const Record& rec : records) {
      const Wedge& w = wedges[rec.s];
      CurrentGroup = rec.s;
      band.clear();
      // The front half of the rim only: the back half lies under the top faces.
      double k = w.size;
      for (int step = 0; step <= kMaxArcSteps && k > 0.0; ++step, k -= kArcStep) {
        if (std::sin(w.start + k) >= 0.0) band.push_back(GetPiePoint(e, w.start + k, r, e.ry));
        if (!(k > kArcStep)) break;
      }
      if (band.empty()) continue;
      band.push_back(GetPiePoint(e, w.start, r, e.ry));
      const size_t kept = band.size();
      for (size_t i = kept; i-- > 0;) band.push_back(lowered(band[i]));
      band.push_back(band[0]);
      QVGraphStyle* style = GetItemStyle(w.item, w.group);
      const int p = ExplosionPercent(w.item);
      if (p > 0) {
        AddOffset(band, offsets[rec.s]);
        // The cut edge the explosion lays open towards the viewer.
        const double edge = offsets[rec.s].x < 1 ? w.start : w.start + w.size;
        const POINT outer = GetPiePoint(e, edge, r, e.ry);
        const POINT inner = GetPiePoint(e, edge, r - r * p / 100, e.ry - e.ry * p / 100);
        std::vector<POINT> face{outer, inner, lowered(inner), lowered(outer), outer};
        AddOffset(face, offsets[rec.s]);
        chart->AddPolygonFeedback(face.data(), 5, w.group, w.index);
        FillPolygon(face.data(), 5, style, 0);
      }
      FillPolygon(band.data(), (int)band.size(), style, 0);
      DrawPolyline(band.data(), (int)band.size(), style, 0);
      chart->AddPolygonFeedback(band.data(), (int)band.size(), w.group, w.index);
    }
  }

  // Top faces in data order. A single wedge is a whole ellipse: no radius line.
  const BOOL single = count == 1;
  std::vector<POINT> face;
  for (int c = 0; c < count; ++c) {
    const Wedge& w = wedges[c];
    face.clear();
    face.push_back(centre);
    double k = w.size;
    face.push_back(GetPiePoint(e, w.start + k, r, e.ry));
    for (int step = 0; step < kMaxArcSteps && k > kArcStep; ++step) {
      k -= kArcStep;
      face.push_back(GetPiePoint(e, w.start + k, r, e.ry));
    }
    face.push_back(GetPiePoint(e, w.start, r, e.ry));
    face.push_back(centre);
    if (single) {
      face.front() = face[1];
      face.back() = face[1];
    }
    AddOffset(face, offsets[c]);
    CurrentGroup = c;
    QVGraphStyle* style = GetItemStyle(w.item, w.group);
    chart->AddPolygonFeedback(face.data(), (int)face.size(), w.group, w.index);
    FillPolygon(face.data(), (int)face.size(), style, 0);
    DrawPolyline(face.data(), (int)face.size(), style, 0);
  }

  // Labels of an earlier draw (the axes not drawn this time) are not shown.
  if (GraphStyle.GetPieLabelsInside() && PieLabelsPlaced) {
    if (auto* block = dynamic_cast<QVGraphLabelBlock*>(XScaleComponent)) {
      block->SetDrawEnabled(TRUE);
      block->Draw(GetDrawDC(), GetDrawWnd());
    }
  }
  PieLabelsPlaced = FALSE;
}
