// The data-drawing primitives of every component: lines between data points,
// markers, symbols, bars and other data objects, line ends and value tags,
// with pens and brushes chosen by colour index.
#include <algorithm>
#include <cmath>

#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/model/qvgcompiledpolygon.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphcomponent.h"
#include "lxchart/model/qvgraphdata.h"
#include "lxchart/model/qvgraphexception.h"

namespace {

constexpr double kPi = 3.1415926;

// String-table ids of the automatic marker names, by colour index modulo 8.
constexpr UINT kAutoMarkerNames = 53546;

constexpr const char* kTemporaryTagName = "_KC_TEMPORARY_TAG_OBJECT_";
constexpr const char* kTagBlockName = "_KC_TAG_BLOCK_";

// Object types (Style bits 8-15).
enum {
  OBJ_NONE = 0,
  OBJ_AUTO = 1,
  OBJ_POINT = 2,
  OBJ_POINT_WIGET = 3,
  OBJ_LINE = 4,
  OBJ_BAR3D = 6,
  OBJ_POLYGON_BAR = 10,
  OBJ_LINE3D = 11,
  OBJ_CIRCLE_SYMBOL = 12,
  OBJ_SQUARE_SYMBOL = 13,
  OBJ_TRIANGLE_SYMBOL = 14,
  OBJ_STOCK_CIRCLE = 17,
  OBJ_LINE_WIGETS = 18,
  OBJ_VLINE = 19,
  OBJ_HLINE = 20,
  OBJ_INV_TRIANGLE_SYMBOL = 21,
  OBJ_DIAMOND_SYMBOL = 22
};

// Style packs two fields read here: the object type in bits 8 to 15 and the line type in the low
// four. A Style of 0x0C02 gives object type 12, the circle symbol, and line type 2.
int ObjectTypeOf(const QVGraphStyle* style) { return (style->Style >> 8) & 0xFF; }
int LineTypeOf(const QVGraphStyle* style) { return style->Style & 0xF; }
// Decides which types DrawDataLine and DrawWiget hand to DrawSymbol. A new symbol needs an entry
// here and a case in DrawSymbol, whose default shape is the circle.
bool IsSymbol(int type) {
  return type == OBJ_CIRCLE_SYMBOL || type == OBJ_SQUARE_SYMBOL || type == OBJ_TRIANGLE_SYMBOL ||
         type == OBJ_INV_TRIANGLE_SYMBOL || type == OBJ_DIAMOND_SYMBOL;
}

// Sizes come from styles that templates, archives and XML set freely; beyond
// this many pixels a size means nothing on any device, and keeping below it
// keeps every sum of sizes and coordinates inside an int.
constexpr double kMaxDeviceSize = 16777216.0;
int DeviceSize(double v) {
  // NaN has to go first: it compares false with both limits, so the clamp would let it through to
  // an undefined conversion to int. Other values are cut toward zero, so 7.9 gives 7 and 1e12
  // gives 16777216.
  if (!(v == v)) return 0;  // NaN
  return (int)std::clamp(v, -kMaxDeviceSize, kMaxDeviceSize);
}

CString AutoMarkerName(int index) {
  CString name;
  // The mask wraps the index, negative ones included, to 0 to 7: index 10 loads the third name. If
  // the name stays empty, DrawWiget draws no marker.
  name.LoadString(kAutoMarkerNames + (UINT)(index & 7));
  return name;
}

}  // namespace

// Changes the caller's style in place. The XOR inverts the colour, so black becomes white and a
// second call brings the colour back, but not the old width or line type.
void QVGraphComponent::HighlightLineStyle(QVGraphStyle* style) {
  style->RGBFrameColor ^= 0xFFFFFF;
  style->FrameWidth = 3;
  style->SetLineType(QVG_LINE_FRAMECOLOR);
}

void QVGraphComponent::HighlightWigetStyle(QVGraphStyle* style) {
  // The flag makes DrawWiget use the size below instead of the polygon's own scale. DrawWiget
  // multiplies it by ten, so a highlighted marker gets a box 30 pixels wide on the screen.
  style->StyleA |= QVG_A_EXPLICIT_SIZE;
  style->MaxHeight = 3.0;
  style->MaxWidth = 3.0;
}

void QVGraphComponent::HighlightObjectStyle(int, int, QVGraphStyle* style) {
  style->FrameWidth = 3;
  style->SetLineType(QVG_LINE_FRAMECOLOR);
  // A COLORREF keeps red in its low byte, so this is pure red. DrawDataObject passes a copy, which
  // keeps the highlight out of the stored style.
  style->RGBFrameColor = 0x0000FF;
}

// Type 1 returns the pen that the last SetPenIndex call chose, so that call must come first. Type
// 3 needs a bitmap and is handled in DrawLine; here it would come out as a solid line. Types above
// 8 may yield null.
CPen* QVGraphComponent::GetLinePen(QVGraphStyle* style, int type) {
  if (type == 1) return m_pIndexPen;
  if (type > 8) {
    CPen* pen = nullptr;
    GetUserLinePen(&pen);
    return pen;
  }
  int penStyle = PS_SOLID;
  switch (type) {
    case 5: penStyle = PS_DASH; break;
    case 6: penStyle = PS_DOT; break;
    case 7: penStyle = PS_DASHDOT; break;
    case 8: penStyle = PS_DASHDOTDOT; break;
    default: break;
  }
  return GetPen(penStyle, style->FrameWidth, style->RGBFrameColor);
}

void QVGraphComponent::DrawLine(int x1, int y1, int x2, int y2, QVGraphStyle* style, int index, int type,
                                QVGraphData*) {
  if (!IsDrawing()) return;
  QVGraphStyle defaultStyle;
  if (style == nullptr) style = &defaultStyle;
  CDC* dc = GetDrawDC();
  // Must run before GetLinePen, which returns the index pen for type 1.
  SetPenIndex(index, style->FrameWidth, 0);
  // A type of 0 defers to the style, and if that is 0 as well there is no line.
  if (type == 0) type = LineTypeOf(style);
  if (type == 0) return;
  // Keeps the gaps of dashed and dotted pens from being painted in the background colour.
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  if (ObjectTypeOf(style) == OBJ_LINE3D) {
    // The ribbon's depth comes from the component's own GraphStyle, not from the style passed in.
    // With depth 10, a line from (0,50) to (100,50) becomes the band (0,50), (10,40), (110,40),
    // (100,50).
    const int g = (GraphStyle.StyleA & QVG_A_EXPLICIT_SIZE) ? DeviceSize(GraphStyle.MaxDepth) : 10;
    POINT ribbon[5] = {{x1, y1}, {x1 + g, y1 - g}, {x2 + g, y2 - g}, {x2, y2}, {x1, y1}};
    // A copy, so that the index colour does not stay in the caller's style. The nonzero fill code
    // below overrides the style's own fill.
    QVGraphStyle solid(*style);
    solid.RGBColorA = GetIndexColor(index);
    FillPolygon(ribbon, 5, &solid, 0x20);
  } else {
    CPen* pen = nullptr;
    CPen pattern;
    CBitmap bitmap;
    if (type == 3) {
      // A pattern pen from the style's bitmap; without the bitmap there is
      // no pen and no line.
      if (!style->BitmapName.IsEmpty() && bitmap.LoadBitmap(style->BitmapName)) {
        LOGBRUSH brush{BS_PATTERN, 0, (ULONG_PTR)(HBITMAP)bitmap.GetSafeHandle()};
        if (pattern.CreatePen(PS_GEOMETRIC, style->FrameWidth, &brush)) pen = &pattern;
      }
    } else {
      pen = GetLinePen(style, type);
    }
    if (pen) {
      CPen* old = dc->SelectObject(pen);
      dc->MoveTo(x1, y1);
      dc->LineTo(x2, y2);
      // The old pen must be back before the local pattern pen is destroyed, since GDI does not
      // delete a pen that is still selected.
      dc->SelectObject(old);
    }
  }
  dc->SetBkMode(oldMode);
}

// Has a side effect: it chooses the index pen through SetPenIndex, as DrawLine does. Null tells
// DrawLines to go line by line, which also covers a line type of 0, where DrawLine then draws
// nothing.
CPen* QVGraphComponent::GetThinSolidPen(QVGraphStyle* style, int index, int type) {
  const int lineType = type == 0 ? LineTypeOf(style) : type;
  if (lineType == 0 || lineType == 3 || ObjectTypeOf(style) == OBJ_LINE3D) return nullptr;
  SetPenIndex(index, style->FrameWidth, 0);
  CPen* pen = GetLinePen(style, lineType);
  // Separate lines and one polyline set the same pixels only with a thin
  // solid pen: a pattern restarts with every line, a wide pen caps every
  // end instead of joining, and a width of 1 is thin only when a logical
  // unit is a pixel.
  LOGPEN logPen;
  // The order of the tests matters: logPen holds nothing until GetLogPen succeeds, so its fields
  // may be read only after that call.
  const bool thinSolid = pen && pen->GetSafeHandle() && pen->GetLogPen(&logPen) &&
                         (logPen.lopnStyle & PS_STYLE_MASK) == PS_SOLID &&
                         (logPen.lopnWidth.x == 0 || (logPen.lopnWidth.x == 1 && GetDrawDC()->GetMapMode() == MM_TEXT));
  return thinSolid ? pen : nullptr;
}

// Needs at least two points. With a wide pen, four points become three DrawLine calls; with a thin
// solid pen they become one polyline.
void QVGraphComponent::DrawLines(POINT* points, int count, QVGraphStyle* style, int index, int type,
                                 QVGraphData* item) {
  if (!IsDrawing() || points == nullptr || count < 2) return;
  QVGraphStyle defaultStyle;
  if (style == nullptr) style = &defaultStyle;
  CPen* pen = GetThinSolidPen(style, index, type);
  if (!pen) {
    for (int i = 1; i < count; ++i)
      DrawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, style, index, type, item);
    return;
  }
  CDC* dc = GetDrawDC();
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  CPen* old = dc->SelectObject(pen);
  dc->MoveTo(points[0]);
  // PolylineTo starts at the current position, so the first point goes to MoveTo and only the
  // other count - 1 are passed here.
  dc->PolylineTo(points + 1, count - 1);
  dc->SelectObject(old);
  dc->SetBkMode(oldMode);
}

// Picks the drawing for one segment by object type. The style must not be null, because it is read
// before DrawLine could put its default in place.
void QVGraphComponent::DrawDataLine(int x1, int y1, int x2, int y2, QVGraphStyle* style, int mode,
                                    QVGraphData* item) {
  // A style with QVG_LINE_SOLID is drawn with type 1, the index pen chosen by CurrentGroup. Any
  // other passes 0, which lets DrawLine read the line type from the style.
  const int lineType = LineTypeOf(style) == QVG_LINE_SOLID ? 1 : 0;
  auto line = [&] { DrawLine(x1, y1, x2, y2, style, CurrentGroup, lineType, item); };
  const int type = ObjectTypeOf(style);
  switch (type) {
    case OBJ_NONE:
      return;
    case OBJ_POINT:
      DrawWiget(x2, y2, style, nullptr);
      return;
    case OBJ_AUTO:
    case OBJ_POINT_WIGET:
    case OBJ_LINE_WIGETS: {
      line();
      // Mode 0 marks the start, 1 the end and 2 both. Joined segments can use 0 and finish with 2,
      // so that a shared point gets one marker. The null item keeps DrawWiget from drawing a tag.
      if (mode == 0 || mode == 2) DrawWiget(x1, y1, style, nullptr);
      if (mode == 1 || mode == 2) DrawWiget(x2, y2, style, nullptr);
      // In degrees and negated because device y grows downward: a line from (0,100) to (100,0)
      // rises to the right and gives 45. Both line ends get the same angle.
      const double a = -(std::atan2((double)(y2 - y1), (double)(x2 - x1)) * 180.0 / kPi);
      DrawLineEnd(x1, y1, style, 1, a);
      DrawLineEnd(x2, y2, style, 2, a);
      return;
    }
    case OBJ_LINE:
    case OBJ_LINE3D:
      line();
      // The item belongs to the second point, so its tag goes there.
      if (item) DrawTag(x2, y2, item);
      return;
    default:
      line();
      if (IsSymbol(type))
        DrawSymbol(x2, y2, style, item);
      else
        DrawUserObject(x2, y2, style, item);
      return;
  }
}

// Draws a marker centred on a data point: it chooses a polygon name by object type, takes the
// polygon from the chart, sizes it, then fills and outlines it. Without a name, a chart or a
// polygon it draws nothing, not even the tag.
void QVGraphComponent::DrawWiget(int x, int y, QVGraphStyle* style, QVGraphData* item) {
  // Declared outside the test because style may point to it for the rest of the method, and
  // objectName below then refers into it.
  QVGraphStyle highlighted;
  if (style->StyleC & QVG_HIGHLIGHT_MASK) {
    highlighted = *style;
    HighlightWigetStyle(&highlighted);
    style = &highlighted;
  }
  const int type = ObjectTypeOf(style);
  const CString& objectName = style->ObjectName;
  const int bar = objectName.Find('|');
  CString name;
  switch (type) {
    case OBJ_NONE:
      return;
    case OBJ_AUTO:
      name = AutoMarkerName(CurrentGroup);
      break;
    case OBJ_POINT:
    case OBJ_POINT_WIGET:
      // The marker name is the part before the bar: "A|B" gives "A", while DrawLineEnd reads the
      // same string as the names of the two ends.
      name = bar > 0 ? objectName.Left(bar) : objectName;
      if (objectName.IsEmpty()) name = AutoMarkerName(CurrentGroup);
      break;
    case OBJ_LINE_WIGETS:
      // A "|" makes the name the line's two ends; the markers are then the
      // automatic ones.
      name = bar >= 0 ? AutoMarkerName(CurrentGroup) : objectName;
      break;
    default:
      if (IsSymbol(type)) {
        // DrawSymbol draws the tag itself, so the return also prevents a second one.
        DrawSymbol(x, y, style, item);
        return;
      }
      name = objectName;
      break;
  }
  if (name.IsEmpty()) return;
  QVGraph* chart = GetParent();
  if (chart == nullptr) return;
  QVGCompiledPolygon* polygon = nullptr;
  chart->GetPolygon(name, "WIGETS", &polygon, 0.0);
  if (polygon == nullptr) return;

  const int savedGroup = CurrentGroup;
  // Automatic markers repeat every eight groups, so the fill and outline run with the group
  // divided by eight: group 10 has marker 2 and draws as group 1. The full group must be back
  // before DrawTag, and on any new exit from here.
  CurrentGroup = CurrentGroup >> 3;
  const double scaleX = polygon->GetScaleX();
  const double scaleY = polygon->GetScaleY();
  CDC* dc = GetDrawDC();
  const bool printing = dc->IsPrinting() != FALSE;
  const POINT* points;
  if (style->StyleA & QVG_A_EXPLICIT_SIZE) {
    // An explicit size counts in units of ten pixels, so a MaxWidth of 1.5 gives 15. The height is
    // negated, which puts the box's top below its bottom: 3.0 gives y + 15 and y - 15.
    int w = DeviceSize(std::trunc(10 * style->MaxWidth));
    int h = DeviceSize(std::trunc(-10 * style->MaxHeight));
    if (printing) {
      w = DeviceSize(w * GetPrintScaleX(dc));
      h = DeviceSize(h * GetPrintScaleY(dc));
    }
    // Adding the full size to the first edge keeps odd sizes whole: a width of 15 runs from x - 7
    // to x + 8.
    const RECT box{x - w / 2, y - h / 2, x - w / 2 + w, y - h / 2 + h};
    points = polygon->CompileToRect(&box);
  } else {
    if (printing) {
      polygon->SetScaleX(scaleX * GetPrintScaleX(dc));
      polygon->SetScaleY(scaleY * GetPrintScaleX(dc));
    }
    points = polygon->CompileAt((float)x, (float)y);
  }
  const int count = polygon->GetPointCount();
  // The fill comes first so that it does not cover the outline.
  FillPolygon(const_cast<POINT*>(points), count, style, 0);
  DrawPolyline(const_cast<POINT*>(points), count, style, 0);
  // The chart hands out the same polygon again, so a printer scale left in it would carry over to
  // later markers.
  polygon->SetScaleX(scaleX);
  polygon->SetScaleY(scaleY);
  CurrentGroup = savedGroup;
  if (item) DrawTag(x, y, item);
}

// Draws a symbol with plain GDI shapes instead of a named polygon. The outline and the interior
// share one colour, taken from the group index or from the style's RGBColorA.
void QVGraphComponent::DrawSymbol(int x, int y, QVGraphStyle* style, QVGraphData* item) {
  const int type = ObjectTypeOf(style);
  if (type == OBJ_NONE) return;
  CDC* dc = GetDrawDC();
  CPen ownPen;
  CBrush ownBrush;
  CPen* pen;
  CBrush* brush;
  // With this interior value both colours follow CurrentGroup; a component without a chart counts
  // 16 index colours.
  if ((style->Style & QVG_INTERIOR_MASK) == 0x10) {
    QVGraph* chart = GetParent();
    SetBrushIndex(CurrentGroup, chart ? chart->GetIndexColorCount() : 16);
    SetPenIndex(CurrentGroup, 1, 0);
    pen = m_pIndexPen;
    brush = m_pIndexBrush;
  } else {
    ownPen.CreatePen(PS_SOLID, 1, style->RGBColorA);
    ownBrush.CreateSolidBrush(style->RGBColorA);
    pen = &ownPen;
    brush = &ownBrush;
  }
  // Here MaxWidth is a radius in pixels, unlike in DrawWiget: 3.0 gives a symbol 6 across. Zero
  // and negative sizes are raised to 2, before the printer scale is applied.
  int r = (style->StyleA & QVG_A_EXPLICIT_SIZE) ? DeviceSize(style->MaxWidth) : 5;
  if (r <= 1) r = 2;
  // The printer's scale against the screen, as every other size here; no
  // window is needed for it.
  if (dc->IsPrinting()) r = DeviceSize(GetPrintScaleX(dc) * r);
  const int left = x - r, top = y - r, right = x + r, bottom = y + r;
  CPen* oldPen = pen ? dc->SelectObject(pen) : nullptr;
  CBrush* oldBrush = dc->SelectObject(brush);
  switch (type) {
    case OBJ_SQUARE_SYMBOL:
      dc->Rectangle(left, top, right, bottom);
      break;
    case OBJ_TRIANGLE_SYMBOL: {
      POINT p[4] = {{x, top}, {left, bottom}, {right, bottom}, {x, top}};
      dc->Polygon(p, 4);
      break;
    }
    case OBJ_INV_TRIANGLE_SYMBOL: {
      POINT p[4] = {{x, bottom}, {left, top}, {right, top}, {x, bottom}};
      dc->Polygon(p, 4);
      break;
    }
    case OBJ_DIAMOND_SYMBOL: {
      POINT p[5] = {{x, bottom}, {left, y}, {x, top}, {right, y}, {x, bottom}};
      dc->Polygon(p, 5);
      break;
    }
    default:
      dc->Ellipse(left, top, right, bottom);
      break;
  }
  // Both tools must leave the device context before ownPen and ownBrush are destroyed at the end
  // of the method.
  dc->SelectObject(oldBrush);
  if (oldPen) dc->SelectObject(oldPen);
  if (item) DrawTag(x, y, item);
}

// Draws a bar or other object in a rectangle, then the item's tag. A nonzero type overrides the
// style and is packed like Style, so 0x0600 asks for the 3-D bar. A missing polygon still lets the
// tag be drawn; object type 0 draws neither.
void QVGraphComponent::DrawDataObject(int l, int t, int r, int b, int group, int index, QVGraphStyle* style,
                                      int type, QVGraphData* item) {
  QVGraphStyle highlighted;
  if (style->StyleC & QVG_HIGHLIGHT_MASK) {
    highlighted = *style;
    HighlightObjectStyle(index, group, &highlighted);
    style = &highlighted;
  }
  // Corners may come in either order; the faces and tag positions below rely on l <= r and t <= b.
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  const int objectType = type == 0 ? ObjectTypeOf(style) : ((type >> 8) & 0xFF);
  const int cx = l + (r - l) / 2;
  const int cy = t + (b - t) / 2;
  QVGraph* chart = GetParent();
  CDC* dc = GetDrawDC();
  // A line type of 1 outlines with the solid black line.
  const int outline = LineTypeOf(style) == QVG_LINE_AUTO ? (int)QVG_LINE_SOLID : 0;
  // Shared by the flat shapes: it reports the polygon to the chart under its group and index, then
  // fills it and outlines it last.
  auto drawShape = [&](POINT* points, int n, int lineCode) {
    if (chart) chart->AddPolygonFeedback(points, n, group, index);
    FillPolygon(points, n, style, 0);
    DrawPolyline(points, n, style, lineCode);
  };
  switch (objectType) {
    case OBJ_NONE:
      return;
    case OBJ_BAR3D: {
      const double d = (GraphStyle.StyleA & QVG_A_EXPLICIT_SIZE) ? GraphStyle.MaxDepth : 10.0;
      // Adding 0.5 rounds to the nearest pixel: depth 10 at a scale of 1.26 gives 13. The depth is
      // the component's, as for the ribbon in DrawLine.
      const int dx = DeviceSize(GetPrintScaleX(dc) * d + 0.5);
      const int dy = DeviceSize(GetPrintScaleY(dc) * d + 0.5);
      // The top and side faces lean up and to the right. For a bar from (0,30) to (20,100) with
      // depth 10, the top is (0,30), (20,30), (30,20), (10,20) and the side ends at (20,100).
      POINT top[5] = {{l, t}, {r, t}, {r + dx, t - dy}, {l + dx, t - dy}, {l, t}};
      POINT side[5] = {{r, t}, {r + dx, t - dy}, {r + dx, b - dy}, {r, b}, {r, t}};
      POINT front[5] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
      const bool overlay = (GraphStyle.StyleA & QVG_A_BOX_BITMAPS) != 0;
      // Paints one face: the fill, then the optional pattern, and the outline last so that the
      // pattern does not cover it. A pattern id of 0, or a bitmap that fails to load, leaves the
      // plain fill.
      auto face = [&](POINT* points, UINT patternId, int rop) {
        if (chart) chart->AddPolygonFeedback(points, 5, group, index);
        FillPolygon(points, 5, style, 0);
        if (overlay && patternId) {
          CBitmap bitmap;
          if (bitmap.LoadBitmap(patternId)) {
            CBrush brush;
            brush.CreatePatternBrush(&bitmap);
            CBrush* oldBrush = dc->SelectObject(&brush);
            // The null pen stops the pattern polygon from drawing an edge of its own.
            CGdiObject* oldPen = dc->SelectStockObject(NULL_PEN);
            const int oldRop = dc->SetROP2(rop);
            dc->Polygon(points, 5);
            dc->SetROP2(oldRop);
            dc->SelectObject(oldPen);
            dc->SelectObject(oldBrush);
          }
        }
        DrawPolyline(points, 5, style, outline);
      };
      // The raster operations combine the pattern with the fill already there: merging sets colour
      // bits and can only lighten the top, while masking clears them and can only darken the side.
      // The front has no pattern, so its operation goes unused.
      face(top, 21558, R2_MERGEPEN);
      face(side, 21559, R2_MASKPEN);
      face(front, 0, R2_COPYPEN);
      break;
    }
    case OBJ_POLYGON_BAR: {
      // A polygon on the component's own list takes precedence over one of the same name from the
      // chart.
      QVGCompiledPolygon* polygon = FindOwnPolygon(style->ObjectName);
      // The chart's cache keeps the polygon by name, so a bar drawn again
      // reads no resource or file again.
      if (polygon == nullptr && chart) chart->GetPolygon(style->ObjectName, "POLYGON", &polygon, 0.0);
      if (polygon == nullptr) break;
      const RECT box{l, t, r, b};
      const POINT* points = polygon->CompileToRect(&box);
      drawShape(const_cast<POINT*>(points), polygon->GetPointCount(), outline);
      break;
    }
    case OBJ_STOCK_CIRCLE: {
      QVGCompiledPolygon* polygon = nullptr;
      if (chart) chart->GetPolygon("_KC_STOCK_SHAPE_CIRCLE", "", &polygon, 0.0);
      if (polygon == nullptr) break;
      const RECT box{l, t, r, b};
      const POINT* points = polygon->CompileToRect(&box);
      drawShape(const_cast<POINT*>(points), polygon->GetPointCount(), 0);
      break;
    }
    case OBJ_VLINE:
      // Only the middle of the rectangle is used, and type 0 takes the line type from the style.
      // The line runs from bottom to top, and GDI leaves out its last pixel.
      DrawLine(cx, b, cx, t, style, CurrentGroup, 0, item);
      break;
    case OBJ_HLINE:
      DrawLine(r, cy, l, cy, style, CurrentGroup, 0, item);
      break;
    // Every type without a case, the automatic one included, becomes a plain rectangle.
    default: {
      POINT box[5] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
      drawShape(box, 5, 0);
      break;
    }
  }
  if (item == nullptr) return;
  // The starting value is position 0, the middle of the left edge. Positions 1 to 7 go clockwise
  // from the top left corner and 8 is the centre; higher values keep the left edge.
  int x = l, y = cy;
  switch ((item->GetStyle()->StyleC >> 20) & 0xF) {
    case 1: x = l; y = t; break;
    case 2: x = cx; y = t; break;
    case 3: x = r; y = t; break;
    case 4: x = r; y = cy; break;
    case 5: x = r; y = b; break;
    case 6: x = cx; y = b; break;
    case 7: x = l; y = b; break;
    case 8: x = cx; y = cy; break;
    default: break;
  }
  DrawTag(x, y, item);
}

// Returns the first match, which stays owned by the list, or null. The list can hold other kinds
// of objects, so the cast skips those.
QVGCompiledPolygon* QVGraphComponent::FindOwnPolygon(const char* name) {
  for (POSITION pos = ObjectList.GetHeadPosition(); pos;) {
    CObject* object = ObjectList.GetNext(pos);
    auto* polygon = dynamic_cast<QVGCompiledPolygon*>(object);
    if (polygon && polygon->GetName() == name) return polygon;
  }
  return nullptr;
}

// Draws the shape at one end of a line. "A|B" puts A at end 1 and B at the other; a name without a
// bar has no end shapes, and an empty half leaves its end bare.
void QVGraphComponent::DrawLineEnd(int x, int y, QVGraphStyle* style, int end, double angle) {
  if (end == 0) return;
  const CString& objectName = style->ObjectName;
  const int bar = objectName.Find('|');
  if (bar < 0) return;
  const CString name = end == 1 ? objectName.Left(bar) : objectName.Mid(bar + 1);
  if (name.IsEmpty()) return;
  QVGraph* chart = GetParent();
  if (chart == nullptr) return;
  QVGCompiledPolygon* polygon = nullptr;
  chart->GetPolygon(name, "LINE_ENDS", &polygon, angle);
  if (polygon == nullptr) return;
  // The size is the data style's MaxDepth, whereas ribbons and 3-D bars take theirs from the
  // component. It becomes the polygon's scale in both directions.
  const double s = (style->StyleA & QVG_A_EXPLICIT_SIZE) ? style->MaxDepth : 10.0;
  const double scale = std::clamp(GetPrintScaleX(GetDrawDC()) * s, -kMaxDeviceSize, kMaxDeviceSize);
  const double scaleX = polygon->GetScaleX();
  const double scaleY = polygon->GetScaleY();
  polygon->SetScaleX(scale);
  polygon->SetScaleY(scale);
  const POINT* points = polygon->CompileAt((float)x, (float)y);
  const int count = polygon->GetPointCount();
  FillPolygon(const_cast<POINT*>(points), count, style, 0);
  DrawPolyline(const_cast<POINT*>(points), count, style, 0);
  // The cached polygon is shared: leave its scales as they were.
  polygon->SetScaleX(scaleX);
  polygon->SetScaleY(scaleY);
}

QVGraphLabel* QVGraphComponent::CreateTagLabel() { return new QVGraphLabel; }

// Gives the label a position code with its rotation taken out, using angles in steps of 45
// degrees. Position 2 is 270; with rotation 2, which is 90, that leaves 180 and code 8 - 4 = 4.
// Without rotation, positions 0 to 7 map to themselves.
void QVGraphComponent::ApplyTagStyle(QVGraphStyle* style, QVGraphLabel* label) {
  static const int kPositionAngle[8] = {0, 315, 270, 225, 180, 135, 90, 45};
  const DWORD saved = style->StyleC;
  const int position = (saved >> 20) & 0xF;
  const int rotation = (saved >> 24) & 0xF;
  const int p = position <= 7 ? kPositionAngle[position] : 0;
  const int r = rotation >= 1 && rotation <= 7 ? rotation * 45 : 0;
  int q = p - r;
  if (q < 0) q += 360;
  // A difference of 0 has to be kept apart, since 8 - 0 would give 8, which DrawTag treats as the
  // centre.
  const int code = (q % 45 == 0 && q >= 45 && q <= 315) ? 8 - q / 45 : 0;
  style->StyleC = (saved & ~QVG_TAGPOSITION_MASK) | ((DWORD)code << 20);
  label->ApplyStyleBits(style);
  // The style is the item's own, and DrawTag reads the position from it again afterwards, so the
  // changed code must not stay.
  style->StyleC = saved;
}

// Writes an item's value, annotation or both beside a point. The tag kind in StyleC selects the
// text: 2 the value, 5 the annotation, 6 both; other kinds draw nothing. The chart's style then
// decides whether the label is drawn now or handed to the chart.
void QVGraphComponent::DrawTag(int x, int y, QVGraphData* item) {
  if (!IsDrawing() || item == nullptr) return;
  QVGraphStyle* style = item->GetStyle();
  const int kind = (style->StyleC >> 4) & 0xF;
  if (kind != 2 && kind != 5 && kind != 6) return;
  QVGraph* chart = GetParent();
  if (chart == nullptr) return;
  CDC* dc = GetDrawDC();
  // Made on first use and then reused until a branch below gives it away.
  if (TagLabel == nullptr) TagLabel = CreateTagLabel();
  auto* label = static_cast<QVGraphLabel*>(TagLabel);
  int ox = 10, oy = 10;
  if (dc->IsPrinting()) {
    ox = DeviceSize(10 * GetPrintScaleX(dc));
    oy = DeviceSize(10 * GetPrintScaleY(dc));
  }
  label->SetParent(chart);
  label->BeginDraw(dc, GetDrawWnd());
  ApplyTagStyle(style, label);

  // The value is read once: a dynamic buffer's item answers the next value
  // on every read.
  CString text;
  // Kind 5 does not read the value at all, so a dynamic buffer does not advance for a tag that
  // would not show it. For 12.5 and "Q1" the three texts are "12.5", "Q1" and "Q1 (12.5)".
  const double value = kind == 5 ? 0.0 : item->GetValue();
  const CString& annotation = item->GetAnnotation(GetChartCountryCode());
  if (kind == 2)
    text.Format("%g", value);
  else if (kind == 5)
    text = annotation;
  else
    text.Format("%s (%g)", (const char*)annotation, value);
  label->SetText(text);

  const int position = (style->StyleC >> 20) & 0xF;
  // The offset pushes the label away from the object on the side its position names: for a point
  // at (100,50) on the screen, position 2 gives (100,40). Position 8 stays on the point.
  switch (position) {
    case 0: label->SetPixelPosition(x - ox, y); break;
    case 1: case 2: case 3: label->SetPixelPosition(x, y - oy); break;
    case 4: label->SetPixelPosition(x + ox, y); break;
    case 5: case 6: case 7: label->SetPixelPosition(x, y + oy); break;
    case 8: label->SetPixelPosition(x, y); break;
    default: break;
  }
  label->CreateFont();

  // 2 adds each tag to the chart as a component, 3 gathers the tags in one block, and other values
  // draw the tag at once.
  switch ((chart->GetStyle()->StyleC >> 28) & 3) {
    case 2:
      label->GraphStyle.ObjectName = kTemporaryTagName;
      label->SetInCompound(1);
      chart->AddComponent(label);
      // The chart now holds this label. Without the reset, the next tag would overwrite its text
      // and position.
      TagLabel = nullptr;
      break;
    case 3: {
      // The block is looked up by name, so the first tag creates it and later tags join it.
      QVGraphComponent* found = chart->FindComponent(kTagBlockName);
      auto* block = dynamic_cast<QVGraphLabelBlock*>(found);
      if (block == nullptr) {
        block = new QVGraphLabelBlock;
        block->ApplyStyleBits(style);
        block->SetParent(chart);
        block->GraphStyle.ObjectName = kTagBlockName;
        block->SetCheckOverlaps(TRUE);
        DWORD& c = block->GraphStyle.StyleC;
        // Sets the four bits 4 to 7 to 0xA and keeps the rest: a low byte of 0x5F becomes 0xAF.
        // This must follow ApplyStyleBits, which brings in the tag's own style.
        c = (c | 0xA0u) & ~0x50u;
        DWORD& b = block->GraphStyle.StyleB;
        b = (b & ~QVG_B_BIT26) | (GraphStyle.StyleB & QVG_B_BIT26);
        chart->AddComponent(block);
      }
      static const double kVectors[9][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                            {1, 1},  {1, 0},   {-1, 1}, {1, -1}};
      // The field can hold up to 15 but the table has nine rows, so higher positions leave the
      // label's vector as it is.
      if (position <= 8) label->SetVector(kVectors[position][0], kVectors[position][1]);
      label->SetVectorStandard(FALSE);
      block->AddExistingLabel(label, TRUE);
      TagLabel = nullptr;
      break;
    }
    default:
      // The chart does not draw this label, so the flag it sets before a top-level draw is set
      // here. TagLabel is kept for the next tag.
      label->DrawPass = 1;
      label->SetInCompound(1);
      label->Draw(dc, GetDrawWnd());
      break;
  }
}
